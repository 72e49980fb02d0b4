// Every window of the add-in and of the environment, opened offscreen at its designed size: no
// caption, label, tip or button text is wider than its control, no check box or option button
// is lower than its box, no control of a frame stands over the frame's lines or under its
// caption, and no picture control is blank. A picture of each window goes to test-output/ in the
// build folder for a person to look at.

#include "clonegen/procwindowseditproc.h"
#include "clonegen/procwindowsnewprocedure.h"
#include "core/about.h"
#include "core/hotbuttons.h"
#include "core/selectdirectory.h"
#include "core/splash.h"
#include "core/toolregistry.h"
#include "designers/showcode.h"
#include "editor/editclip.h"
#include "editor/finddialog.h"
#include "editor/replacedialog.h"
#include "ide/ui/instance.h"
#include "ide/ui/mainwindow.h"
#include "ide/ui/menumodel.h"
#include "platform/dialogs.h"
#include "platform/forms/control.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/look.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/sspanel.h"
#include "platform/text.h"
#include "platform/textviewer.h"
#include "registertools.h"
#include "testsupport/addinfixture.h"
#include "testsupport/formdriver.h"
#include "testsupport/testoutput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace forms = platform::forms;

// The text a person reads on a widget: access-key markers and rich-text tags taken out.
QString Shown(const QString& text, bool rich) {
    // Markup is parsed and only the text kept, so a label holding <b>Copy</b> is measured as Copy
    // and its tags add no width.
    if (rich) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return forms::WithoutAccessKeys(text);
}

QString Where(QWidget* window, QWidget* widget) {
    return window->objectName() + "." + widget->objectName();
}

// The clipped texts of one window as "window.control: "text" needs N px, has M".
class FitCheck {
public:
    // May run many times on the same window, as CheckPage does after each hover. Faults add up in
    // the list, and seen_ keeps a repeated one out.
    void Window(QWidget* window) {
        // Menus: a "-" line is a separator, never an item that reads "-".
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->text().trimmed() == "-") {
                    // The two zeros only fill the report's width fields. This fault is about the
                    // item's text, not its size.
                    Fault(window, menu, "-", 0, 0);
                }
            }
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // isVisibleTo leaves out controls on a tab page that is not the current one, which is
            // why CheckWithTips turns the pages before each check.
            if (w->isVisibleTo(window) && w->width() > 0) {
                Widget(window, w);
            }
        }
    }
    std::vector<std::string> faults;

private:
    void Widget(QWidget* window, QWidget* w) {
        Geometry(window, w);
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->pixmap().isNull()) {
                const bool rich =
                    label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                Text(window, w, Shown(label->text(), rich), label->contentsRect().width(),
                     label->wordWrap() ? label->contentsRect().height() : 0);
            }
        } else if (auto* panel = dynamic_cast<forms::SSPanel*>(w)) {
            Text(window, w, forms::WithoutAccessKeys(platform::toQt(panel->Caption())),
                 panel->contentsRect().width(), 0);
        } else if (auto* tool = qobject_cast<QToolButton*>(w);
                   tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                   !tool->icon().isNull()) {
            // a picture only: its text is the tip
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = button->rect();
            const QStyle::SubElement contents =
                qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                 : QStyle::SE_PushButtonContents;
            int room = button->style()->subElementRect(contents, &option, button).width();
            if (!button->icon().isNull()) {
                room -= button->iconSize().width() + 4;
            }
            Text(window, w, Shown(button->text(), false), room, 0);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            Text(window, w, Shown(frame->title(), false), frame->width() - 16, 0);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = Shown(tabs->tabText(i), false);
                const int needs = QFontMetrics(tabs->font()).horizontalAdvance(text) + 8;
                if (needs > tabs->tabRect(i).width()) {
                    Fault(window, w, text, needs, tabs->tabRect(i).width());
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            Text(window, w, edit->text(), edit->contentsRect().width() - 4, 0);
        }
        (void)fm;
    }

    // A check box or option button shows its whole box; a control of a frame stands inside its
    // lines and below its caption.
    void Geometry(QWidget* window, QWidget* w) {
        // A picture control (a help picture, a dialog's picture) shows its picture.
        if (auto* image = dynamic_cast<forms::Image*>(w); image && image->Picture().isNull()) {
            Place(window, w, "shows no picture");
        }
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            const int box = w->style()->pixelMetric(check ? QStyle::PM_IndicatorHeight
                                                          : QStyle::PM_ExclusiveIndicatorHeight,
                                                    nullptr, w);
            if (w->height() < box) {
                Place(window, w, QString("is %1 px high, its box %2").arg(w->height()).arg(box));
            }
        }
        auto* frame = dynamic_cast<forms::SSFrame*>(w->parentWidget());
        if (!frame || !w->isVisibleTo(window)) {
            return;
        }
        const int line = forms::FrameLineOffset(frame->font());
        const QFontMetrics fm(frame->font());
        const QRect caption(6, 0, fm.horizontalAdvance(frame->title()) + 8, fm.height());
        const QRect inside = frame->rect().adjusted(2, line + 2, -2, -2);
        const QRect g = w->geometry();
        if (!inside.contains(g)) {
            Place(window, w,
                  QString("stands over the lines of %1 (%2,%3 %4x%5 in %6x%7, top line at %8)")
                      .arg(frame->objectName())
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height())
                      .arg(frame->width())
                      .arg(frame->height())
                      .arg(line));
        } else if (!frame->title().isEmpty() && g.intersects(caption)) {
            Place(window, w, QString("stands under the caption of %1").arg(frame->objectName()));
        }
    }

    void Place(QWidget* window, QWidget* w, const QString& what) {
        const std::string line = QString("%1 %2").arg(Where(window, w), what).toStdString();
        if (seen_.insert(line).second) {
            faults.push_back(line);
        }
    }

    // A text on one line (height 0) or word-wrapped within width by height.
    void Text(QWidget* window, QWidget* w, const QString& text, int width, int height) {
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QFontMetrics fm(w->font());
        if (height > 0) {
            // Wraps the text at the given width in a rectangle far taller than a control, so the
            // height found is what the text needs. Its width exceeds the limit only when a piece
            // that can't be broken is too long for a line.
            const QRect needed =
                fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
            // One descent of extra height is allowed. With a height of 30 and a descent of 4, a
            // text 34 high passes and one 35 high is reported.
            if (needed.width() > width || needed.height() > height + fm.descent()) {
                Fault(window, w, text, needed.width(), width, needed.height(), height);
            }
            return;
        }
        int needs = 0;
        // Without wrapping only the line breaks in the text count, and the widest line decides.
        for (const QString& line : text.split('\n')) {
            needs = std::max(needs, fm.horizontalAdvance(line.trimmed()));
        }
        const int lines = static_cast<int>(text.count('\n')) + 1;
        // Height is tested only for several lines, against the whole widget: two lines of 15 need
        // 30, so a widget 28 high is reported.
        if (needs > width || (lines > 1 && lines * fm.height() > w->height())) {
            Fault(window, w, text, needs, width);
        }
    }

    void Fault(QWidget* window, QWidget* w, const QString& text, int needs, int has, int tall = 0,
               int high = 0) {
        QString line = QString("%1: \"%2\" needs %3 px, has %4")
                           .arg(Where(window, w), text.simplified())
                           .arg(needs)
                           .arg(has);
        if (tall > 0) {
            line += QString(" (%1 px high, has %2)").arg(tall).arg(high);
        }
        // The same fault turns up again after every hover, so a line goes into the list only when
        // the set did not hold it yet.
        if (seen_.insert(line.toStdString()).second) {
            faults.push_back(line.toStdString());
        }
    }

    std::set<std::string> seen_;
};

// Hovers every control of a window, so that each tip shows in its strip, checking the window
// after each.
void CheckPage(QWidget* window, FitCheck& check) {
    // The first check sees the window before this function has hovered anything.
    check.Window(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (dynamic_cast<forms::Control*>(w) && w->isVisibleTo(window) && w->width() > 0) {
            testsupport::MouseMove(w);
            check.Window(window);
        }
    }
}

// Every page of every tab control in turn.
void CheckWithTips(QWidget* window, FitCheck& check) {
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) {
        CheckPage(window, check);
        return;
    }
    // Tab controls are turned one at a time while the others stay on their current page, so two
    // controls of 3 and 4 pages give 7 passes, not 12.
    for (QTabWidget* tab : tabs) {
        const int was = tab->currentIndex();
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            CheckPage(window, check);
        }
        tab->setCurrentIndex(was);
    }
}

// A common dialog shown as the program shows it, not answered by the test's script.
void ShownUnscripted(int action) {
    platform::dialogs::UseScript(nullptr);
    platform::dialogs::CommonDialog dialog;
    dialog.Flags = platform::dialogs::cdlCFScreenFonts;
    dialog.Action(action);
    platform::dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
}

void Screenshot(QWidget* window, const QString& name) {
    window->grab().save(testsupport::TestOutputPath(name + ".png"), "PNG");
}

class WindowFit : public core::test::AddInTest {
protected:
    // The fonts are set before the environment and the tool bar are opened, because widths are
    // measured with each widget's own font. The tools are registered here so that RunTool can find
    // them.
    void SetUp() override {
        forms::UseEraFonts();
        app::RegisterTools();
        PrepareSample();
        OpenSample();
        ConnectAddIn();
        ShowToolBar();
    }
    void TearDown() override { CloseEnvironment(); }

    // Checks every shown top-level window not checked before and takes its picture; gives
    // how many it checked.
    int CheckShown() {
        int checked = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A window by its name; Qt's own dialogs by their class.
            const QString name =
                w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
            if (w->isVisible() && !done_.count(name.toStdString())) {
                done_.insert(name.toStdString());
                CheckWithTips(w, check);
                Screenshot(w, name);
                ++checked;
            }
        }
        return checked;
    }

    // Collects the faults of all windows, so that the test fails once at its end with the full
    // list instead of stopping at the first window.
    FitCheck check;
    std::set<std::string> done_;
};

TEST_F(WindowFit, EveryWindowShowsItsTextsWhole) {
    CheckShown(); // the environment's windows and the tool bar
    const char* const tools[] = {
        "frmErrorCleanup", "frmCloneGen",      "frmApperTab",   "frmTabOrder",
        "frmShowChanges",  "frmIFAnalyzer",    "frmMsgBox",     "frmInputBox",
        "frmCMDDesigner",  "frmHelpContextID", "frmImageClip",  "frmEdit32",
        "frmBookMark",     "frmMultiClips",    "frmCodeFinder", "frmIntVersion",
    };
    for (const char* tool : tools) {
        SCOPED_TRACE(tool);
        EXPECT_TRUE(core::RunTool(tool)) << tool;
        EXPECT_GT(CheckShown(), 0) << tool << " showed no window to check";
    }
    core::ShowAbout();
    core::ShowSplash();
    designers::ShowCode()->Show();
    clonegen::NewProcedure()->Show();
    ide->Model().ShowDesigner(ide->Model().FindComponent("frmMain"));
    CheckShown();
    // Modal windows wait for an answer: each is checked while it waits.
    const std::function<void()> modals[] = {
        [] { editor::ShowFind(""); },
        [] { editor::ShowReplace(); },
        [this] { ide->Run(ide::Command::Find); },
        [this] { ide->Run(ide::Command::Print); },
        [] {
            clonegen::frmEditProc::Display("Private Sub cmdOK_Click()\r\n    Unload Me\r\nEnd Sub");
        },
        [] { editor::EditClip("1", "Dim sMsg As String"); },
        [] { core::ShowSelectDirectory(); },
        // The colour and font dialogs as the add-in shows them, unscripted.
        [] { ShownUnscripted(platform::dialogs::CommonDialog::kColor); },
        [] { ShownUnscripted(platform::dialogs::CommonDialog::kFont); },
    };
    for (const auto& open : modals) {
        auto checked = std::make_shared<int>(0);
        QTimer::singleShot(0, [this, checked] {
            *checked = CheckShown();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        open();
        QApplication::processEvents(); // a window shown without a wait of its own
        EXPECT_GT(*checked, 0) << "a modal window showed nothing to check";
    }
    core::UnloadSplash();
    // The program's own viewer of a text file.
    auto* viewer = new platform::TextViewer("C:\\SAMPLE\\README.TXT", "Read me\r\n");
    viewer->show();
    EXPECT_GT(CheckShown(), 0) << "the viewer showed nothing to check";
    viewer->close();

    // The tool bar at its first place leaves the environment's menu bar free.
    QMenuBar* menus = ide->Main()->menuBar();
    const QRect menuBar(menus->mapToGlobal(QPoint(0, 0)), menus->size());
    EXPECT_FALSE(core::HotButtons()->frameGeometry().intersects(menuBar));

    std::string all;
    for (const std::string& f : check.faults) {
        all += f + "\n";
    }
    EXPECT_TRUE(check.faults.empty()) << all;
}

} // namespace
