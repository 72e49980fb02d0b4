/*
 * Puts the program's message boxes, input boxes and common dialogs on screen through Qt, or
 * answers them from a queue when a script is set. Each question is recorded first; then Scripted()
 * decides whether take() pops the next queued answer or a modal Qt dialog runs. The queue, the
 * record, the script's callback and the folder last used share one DialogsState. The file dialog
 * takes and returns Windows paths and works on Linux paths inside.
 */
#include "platform/dialogs.h"

#include "platform/fs.h"
#include "platform/help.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"
#include "vbrt/runtime.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

namespace platform::dialogs {

// Needed before exec(), since Qt hides a visible widget when its window flags change. Without the
// flag a modal dialog could open behind a window that stays on top and block the program unseen.
void AboveEveryWindow(QWidget& dialog) {
    if (windows::AnyTopmost()) {
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
}

namespace {

// One queued answer. The type says which field counts, and a file path travels in text. Cancel is
// the default type and fits every kind of dialog.
struct Answer {
    enum Type { Button, Text, File, Color, Font, Printer, Cancel } type = Cancel;
    int button = 0;
    std::string text;
    uint32_t rgb = 0;
    dialogs::Font font;
    int copies = 1;
};

struct DialogsState {
    std::function<void(const std::string&)> onUnexpected; // set: scripted
    std::deque<Answer> answers;
    // Grows with every recorded dialog, scripted or not, until ScriptQueue::clear() empties it.
    std::vector<Asked> asked;
    std::string fileFolder; // where the next file dialog opens; "" for the current folder
};

DialogsState& state() {
    return vbrt::ModuleState<DialogsState>();
}

bool fits(Answer::Type type, Kind kind) {
    switch (type) {
    case Answer::Button:
        return kind == Kind::MsgBox;
    case Answer::Text:
        return kind == Kind::InputBox;
    case Answer::File:
        return kind == Kind::Open || kind == Kind::Save;
    case Answer::Color:
        return kind == Kind::Color;
    case Answer::Font:
        return kind == Kind::Font;
    case Answer::Printer:
        return kind == Kind::Printer;
    case Answer::Cancel:
        return true;
    }
    return false;
}

// Gives text such as: message box "Title": prompt. For a file dialog the part after the colon is
// the filter, because Action records that as the text.
std::string describe(const Asked& a) {
    std::string s = std::string(KindName(a.kind)) + " \"" + a.title + "\"";
    if (!a.text.empty()) {
        s += ": " + a.text;
    }
    return s;
}

// The reference stays good while more answers are added at the back of the deque, but not once
// take() has popped this one. The callers fill in their field at once and drop it.
Answer& queue(Answer::Type type) {
    Answer& a = state().answers.emplace_back();
    a.type = type;
    return a;
}

void record(const Asked& asked) {
    state().asked.push_back(asked);
}

// The scripted answer to a dialog just recorded; nullopt (taken as a cancel) when the script
// holds none that fits.
std::optional<Answer> take(const Asked& asked) {
    DialogsState& st = state();
    // Call this only when Scripted() is true: onUnexpected is called without a test, and an empty
    // std::function throws.
    if (st.answers.empty()) {
        st.onUnexpected("Unexpected " + describe(asked) + " (no answer queued)");
        return std::nullopt;
    }
    Answer answer = std::move(st.answers.front());
    st.answers.pop_front();
    // The answer is off the queue by now, so one of the wrong kind is used up and does not hold up
    // the dialogs after it.
    if (!fits(answer.type, asked.kind)) {
        st.onUnexpected("Unexpected " + describe(asked) + " (the next answer is for another kind)");
        return std::nullopt;
    }
    return answer;
}

// The answer of a box closed without a button: Cancel, else No, Abort or OK.
int escapeAnswer(int flags) {
    // The low four bits choose the button set. The three sets named here have no Cancel button,
    // the others do. Values that name no set do not get this far from MsgBox, because Buttons()
    // raises for them first.
    switch (flags & 0xF) {
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    case vbOKOnly:
        return vbOK;
    default:
        return vbCancel;
    }
}

QMessageBox::StandardButton qtButton(int answer) {
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    // Only vbNo is left for this branch, as Buttons() yields no further values.
    default:
        return QMessageBox::No;
    }
}

int showMessageBox(const std::string& prompt, int flags, const std::string& title) {
    QMessageBox box;
    box.setWindowTitle(toQt(title));
    // By default Qt guesses the format, and a prompt that contains markup could lose its tags and
    // show as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(prompt));
    switch (flags & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const std::vector<int> answers = Buttons(flags);
    // Runs parallel to answers: one index gives both the Qt button and the value to return for it.
    std::vector<QAbstractButton*> buttons;
    for (int a : answers) {
        buttons.push_back(box.addButton(qtButton(a)));
    }
    // Bits 8 and 9 hold the index of the default button: 0x100 gives 1, the second button. An
    // index beyond the set, such as 2 for Yes and No, falls back to the first.
    const size_t def = static_cast<size_t>((flags & 0x300) >> 8);
    box.setDefaultButton(static_cast<QPushButton*>(buttons[def < buttons.size() ? def : 0]));
    if (flags & vbSystemModal) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    AboveEveryWindow(box);
    box.exec();
    // The clicked button is found by its pointer, so the caller gets the vb value and not Qt's own
    // code.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) {
            return answers[i];
        }
    }
    return escapeAnswer(flags);
}

// "Text (*.txt;*.log)|*.txt;*.log|All|*.*" as Qt name filters; a lone entry is its own pattern.
QStringList qtFilters(const std::string& filter) {
    QStringList parts = toQt(filter).split(QLatin1Char('|'));
    QStringList out;
    // Entries go in pairs, description and patterns. The first pair of the example above ends as
    // "Text (*.txt *.log)": Qt reads the patterns from the parentheses and wants blanks between
    // them, not semicolons.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : description;
        if (description.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        const qsizetype paren = description.lastIndexOf(QLatin1Char('('));
        // The description's own pattern list is cut off, or it would stand there twice. With paren
        // > 0 a description that starts with its only parenthesis is kept, as the cut would leave
        // nothing of it.
        if (paren > 0 && description.endsWith(QLatin1Char(')'))) {
            description = description.left(paren).trimmed();
        }
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The two-argument arg() fills both places in one pass, so a "%2" inside a description is
        // not replaced.
        out << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns : description,
                                             patterns);
    }
    return out;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // Adds a backslash only where the folder does not end in one: "C:\" and "a.txt" give
    // "C:\a.txt", not a doubled separator.
    return folder + (!folder.empty() && folder.back() == '\\' ? "" : "\\") + name;
}

// The folder part of a Windows path ("C:\\" for a file in the root).
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('\\');
    // In "C:\a.txt" the last backslash is at 2, and three characters are kept because "C:" without
    // it means the drive's current folder. In "C:\Proj\a.txt" it is at 7, which gives "C:\Proj".
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 2 ? 3 : slash);
}

// Where a file dialog opens: the folder its file name gives, else the folder last used (or set
// for the project), else the current folder; a bare name is proposed in that folder.
std::string startPath(const std::string& fileName) {
    const bool hasFolder = fileName.find_first_of("\\/:") != std::string::npos;
    std::string folder = state().fileFolder;
    try {
        // The remembered folder may have been removed since it was stored.
        if (folder.empty() || !fs::DirExists(folder)) {
            folder = fs::CurDir();
        }
        // A name with a folder or drive of its own is resolved by itself; the remembered folder
        // plays no part.
        if (hasFolder) {
            return fs::ToLinux(fs::FullPath(fileName));
        }
        return fs::ToLinux(fileName.empty() ? folder : fs::FullPath(JoinPath(folder, fileName)));
    } catch (const vbrt::VbError&) {
        // A name that cannot be resolved must not keep the dialog from opening, so it starts in
        // the current folder.
        return fs::ToLinux(fs::CurDir());
    }
}

std::string windowsName(const QString& linuxPath) {
    return fs::ToWindows(QFile::encodeName(linuxPath).toStdString());
}

// A typed path that names no drive of the program.
void PathNotFound(QWidget& dialog, const std::string& typed) {
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         toQt(typed + "\nPath not found.\nCheck the path and try again."));
}

// Where the folder lists of a file dialog keep each folder's address.
constexpr int kUrlRole = Qt::UserRole + 1;

// Names the folders of a list of the dialog (the folder box, the places) as Windows paths, now
// and whenever the dialog names them anew.
void NameFoldersAsWindowsPaths(QFileDialog& dialog, QAbstractItemModel* folders, bool full) {
    if (!folders) {
        return;
    }
    // Captures by value, because the lambda lives on as a slot after this function returns. The
    // dialog is the context object of the connections, so they end with it.
    auto name = [folders, full] {
        for (int row = 0; row < folders->rowCount(); ++row) {
            const QModelIndex index = folders->index(row, 0);
            const QUrl url = folders->data(index, kUrlRole).toUrl();
            // Rows without a local address keep the text Qt gave them.
            if (!url.isLocalFile() || url.toLocalFile().isEmpty()) {
                continue;
            }
            const QString path = toQt(windowsName(url.toLocalFile()));
            const QString text = full || path.size() <= 3 ? path : QFileInfo(path).fileName();
            // setData emits dataChanged, which runs this lambda again. The comparison ends that:
            // the nested pass finds the text already in place.
            if (folders->data(index, Qt::DisplayRole) != text) {
                folders->setData(index, text, Qt::DisplayRole);
                folders->setData(index, path, Qt::ToolTipRole);
            }
        }
    };
    name();
    QObject::connect(folders, &QAbstractItemModel::dataChanged, &dialog, name);
    QObject::connect(folders, &QAbstractItemModel::rowsInserted, &dialog, name);
}

// A file dialog in the program's Windows paths: its folders are named as Windows paths, and
// the name box is read as typed (a name, a drive path, a path from the drive's root or one
// relative to the folder shown), also while it has the focus.
class WindowsFileDialog : public QFileDialog {
public:
    WindowsFileDialog(const QString& title) : QFileDialog(nullptr, title) {
        // The widgets looked up by name in this class belong to Qt's own dialog; a native one
        // would have none of them.
        setOption(QFileDialog::DontUseNativeDialog);
        if (auto* lookIn = findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
            NameFoldersAsWindowsPaths(*this, lookIn->model(), true);
        }
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            connect(edit, &QLineEdit::textChanged, this, [this] { offerTypedPath(); });
        }
    }

    // The sidebar's places: drive C: and the Linux root, drive Z:.
    void namePlaces() {
        // showFileDialog calls this after setSidebarUrls, when the two places are already in the
        // model.
        if (auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"))) {
            NameFoldersAsWindowsPaths(*this, sidebar->model(), false);
        }
    }

    // Open or Save is offered for a typed path that names a file or folder the dialog can take.
    void offerTypedPath() {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept =
            buttons ? buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                                 : QDialogButtonBox::Save)
                    : nullptr;
        if (!edit || !accept) {
            return;
        }
        const std::optional<QString> target = typedPath(fromQt(edit->text().trimmed()));
        if (!target) {
            return; // the dialog's own rule
        }
        const QFileInfo info(*target);
        // ExistingFile mode needs the target itself to exist. AnyFile also takes a new name,
        // provided that its folder exists.
        accept->setEnabled(info.exists() || (fileMode() == AnyFile && info.absoluteDir().exists()));
    }

    // The Linux path of what the name box holds; nullopt for an empty box, patterns and
    // several quoted names, which the dialog reads itself; "" for a path on no drive.
    std::optional<QString> typedPath(const std::string& typed) const {
        if (typed.empty() || typed.find_first_of("*?\"") != std::string::npos) {
            return std::nullopt;
        }
        try {
            const std::string here = windowsName(directory().absolutePath());
            // The cast matters for accented letters: they are negative where char is signed, and
            // isalpha is undefined for such values.
            const bool drive = typed.size() >= 2 && typed[1] == ':' &&
                               std::isalpha(static_cast<unsigned char>(typed[0]));
            // With "C:\Proj" shown, "D:\x" stays as it is, "\x" becomes "C:\x" and "x" becomes
            // "C:\Proj\x".
            std::string full = typed;
            if (!drive && (typed[0] == '\\' || typed[0] == '/')) {
                full = here.substr(0, 2) + typed;
            } else if (!drive) {
                full = JoinPath(here, typed);
            }
            return QFile::decodeName(fs::ToLinux(fs::FullPath(full)).c_str());
        } catch (const vbrt::VbError&) {
            // An empty string inside a filled optional: accept() reports it as a path not found,
            // whereas nullopt leaves the box to Qt.
            return QString();
        }
    }

    void accept() override {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Without a name box typed is empty and typedPath gives nullopt, so edit is not null where
        // it is used further down.
        const std::string typed = edit ? fromQt(edit->text().trimmed()) : std::string();
        const std::optional<QString> target = typedPath(typed);
        if (!target) {
            QFileDialog::accept();
            return;
        }
        if (target->isEmpty()) {
            PathNotFound(*this, typed);
            return;
        }
        // A folder is entered instead of returned: the dialog stays open there with an empty box.
        if (QFileInfo(*target).isDir()) {
            setDirectory(*target);
            edit->clear();
            return;
        }
        // The whole path in the box: what the dialog then takes is this file, not the typed
        // text joined to the folder shown.
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
            if (view->objectName() != QLatin1String("sidebar") && view->selectionModel()) {
                view->selectionModel()->clearSelection();
            }
        }
        // Set after the selections are cleared, so that whatever the clearing does to the box is
        // overwritten.
        edit->setText(*target);
        QFileDialog::accept();
    }
};

// The print dialog with the output file named as a Windows path; the printer takes it back as
// the Linux path.
class WindowsPrintDialog : public QPrintDialog {
public:
    explicit WindowsPrintDialog(QPrinter* printer) : QPrintDialog(printer) {
        if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename"))) {
            auto name = [file] {
                // A Linux path starts with "/" and its Windows form with a drive letter, so the
                // textChanged that setText sends finds nothing left to do.
                if (file->text().startsWith(QLatin1Char('/'))) {
                    file->setText(toQt(windowsName(file->text())));
                }
            };
            name();
            connect(file, &QLineEdit::textChanged, this, name); // a file chosen by browsing
        }
    }
    void accept() override {
        if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename"))) {
            const std::string typed = fromQt(file->text().trimmed());
            if (!typed.empty() && typed[0] != '/') {
                try {
                    // With signals on, textChanged would turn the Linux path straight back into a
                    // Windows one before QPrintDialog::accept() reads the box.
                    const QSignalBlocker quiet(file);
                    file->setText(QFile::decodeName(fs::ToLinux(fs::FullPath(typed)).c_str()));
                } catch (const vbrt::VbError&) {
                    PathNotFound(*this, typed);
                    // Returning without the base accept() keeps the dialog open, so the path can
                    // be corrected.
                    return;
                }
            }
        }
        QPrintDialog::accept();
    }
};

bool showFileDialog(CommonDialog& d, bool open, const std::string& title) {
    WindowsFileDialog dlg(toQt(title));
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(open && (d.Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
    if (!open && !(d.Flags & cdlOFNOverwritePrompt)) {
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QStringList filters = qtFilters(d.Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1: 2 selects filters[1]. Zero or a number beyond the list
        // selects the first filter.
        const qsizetype index =
            d.FilterIndex >= 1 && d.FilterIndex <= filters.size() ? d.FilterIndex - 1 : 0;
        dlg.selectNameFilter(filters[index]);
    }
    const QFileInfo info(QFile::decodeName(startPath(d.FileName).c_str()));
    // startPath gives a folder when no name is proposed. Otherwise the name need not exist: its
    // folder is opened and the name is put in the box.
    if (info.isDir()) {
        dlg.setDirectory(info.absoluteFilePath());
    } else {
        dlg.setDirectory(info.absolutePath());
        dlg.selectFile(info.fileName());
    }
    AboveEveryWindow(dlg);
    dlg.setSidebarUrls({QUrl::fromLocalFile(QFile::decodeName(fs::RootDir().c_str())),
                        QUrl::fromLocalFile(QStringLiteral("/"))});
    dlg.namePlaces();
    // Up to here d is only read, so a cancel leaves FileName and FilterIndex as they were.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        return false;
    }
    d.FileName = windowsName(dlg.selectedFiles().first());
    if (!filters.isEmpty()) {
        d.FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    }
    return true;
}

// Red is the lowest byte and blue the third: red 255, green 128, blue 0 gives 0x0080FF.
// QColor::rgb() has red and blue the other way round, so it cannot stand in here.
uint32_t toRgb(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

// The inverse of toRgb; bits above the third byte are ignored.
QColor fromRgb(uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

std::string defaultTitle(Kind kind) {
    switch (kind) {
    case Kind::Open:
        return "Open";
    case Kind::Save:
        return "Save As";
    case Kind::Color:
        return "Color";
    case Kind::Font:
        return "Font";
    case Kind::Printer:
        return "Print";
    default:
        return vbrt::App().Title;
    }
}

} // namespace

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::MsgBox:
        return "message box";
    case Kind::InputBox:
        return "input box";
    case Kind::Open:
        return "open dialog";
    case Kind::Save:
        return "save dialog";
    case Kind::Color:
        return "colour dialog";
    case Kind::Font:
        return "font dialog";
    case Kind::Printer:
        return "printer dialog";
    }
    return "dialog";
}

// The order counts: the default button's index in the flags is an index into this list.
std::vector<int> Buttons(int flags) {
    switch (flags & 0xF) {
    case vbOKOnly:
        return {vbOK};
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        // Error 5, invalid procedure call, for low-bit values that name no button set.
        vbrt::Raise(5);
    }
}

int MsgBox(const std::string& prompt, int flags, const std::string& title) {
    // Comes first so that bad flags raise before the box is recorded or a queued answer is used
    // up.
    const std::vector<int> buttons = Buttons(flags);
    const Asked asked{Kind::MsgBox, title.empty() ? vbrt::App().Title : title, flags, prompt};
    record(asked);
    if (!Scripted()) {
        return showMessageBox(prompt, flags, asked.title);
    }
    std::optional<Answer> answer = take(asked);
    if (!answer || answer->type == Answer::Cancel) {
        return escapeAnswer(flags);
    }
    // A scripted answer must be a button of this box. A vbYes queued for a box with only OK is
    // reported, and the box then counts as closed without a button.
    if (std::find(buttons.begin(), buttons.end(), answer->button) == buttons.end()) {
        state().onUnexpected("Answer " + std::to_string(answer->button) + " is no button of " +
                             describe(asked));
        return escapeAnswer(flags);
    }
    return answer->button;
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    const Asked asked{Kind::InputBox, title.empty() ? vbrt::App().Title : title, 0, prompt};
    record(asked);
    if (!Scripted()) {
        QInputDialog dlg;
        dlg.setWindowTitle(toQt(asked.title));
        dlg.setLabelText(toQt(prompt));
        dlg.setTextValue(toQt(defaultText));
        AboveEveryWindow(dlg);
        // A cancel gives the same "" as an empty text that is accepted, so a caller cannot tell
        // the two apart.
        return dlg.exec() == QDialog::Accepted ? fromQt(dlg.textValue()) : std::string();
    }
    std::optional<Answer> answer = take(asked);
    // defaultText has no effect in a scripted run: a queued text is returned as it is, and a
    // cancel or an unfitting answer gives "".
    return answer && answer->type == Answer::Text ? answer->text : std::string();
}

bool CommonDialog::Action(int action) {
    // Indexed by action - 1, so the order must follow the action numbers from kOpen to kPrinter.
    static constexpr Kind kinds[] = {Kind::Open, Kind::Save, Kind::Color, Kind::Font,
                                     Kind::Printer};
    // Help asks nothing: it is not recorded and uses up no queued answer.
    if (action == kHelp) {
        help::Show(HelpFile, HelpCommand, HelpContext);
        cancelled_ = false;
        return true;
    }
    if (action < kOpen || action > kPrinter) {
        vbrt::Raise(380);
    }
    const Kind kind = kinds[action - 1];
    // The flags must name a source of fonts. This error, like the one for an unknown action, is
    // raised before anything is recorded.
    if (kind == Kind::Font && !(Flags & (cdlCFScreenFonts | cdlCFPrinterFonts))) {
        vbrt::Raise(24574, "No fonts exist.");
    }
    const Asked asked{kind, DialogTitle.empty() ? defaultTitle(kind) : DialogTitle, Flags,
                      kind == Kind::Open || kind == Kind::Save ? Filter : std::string()};
    record(asked);

    bool ok = false;
    if (Scripted()) {
        std::optional<Answer> answer = take(asked);
        // take() passes on only answers that fit this kind or cancel it, so the field read below
        // is the one that was queued.
        ok = answer && answer->type != Answer::Cancel;
        if (ok) {
            switch (kind) {
            case Kind::Open:
            case Kind::Save:
                FileName = answer->text;
                break;
            case Kind::Color:
                Color = answer->rgb;
                break;
            case Kind::Font:
                FontName = answer->font.name;
                FontSize = answer->font.size;
                FontBold = answer->font.bold;
                FontItalic = answer->font.italic;
                FontUnderline = answer->font.underline;
                FontStrikethru = answer->font.strikethru;
                break;
            case Kind::Printer:
                Copies = answer->copies;
                break;
            default:
                break;
            }
        }
    } else if (kind == Kind::Open || kind == Kind::Save) {
        ok = showFileDialog(*this, kind == Kind::Open, asked.title);
    } else if (kind == Kind::Color) {
        // Color is the starting colour only when cdlCCRGBInit is set; otherwise the dialog starts
        // with black. After a cancel, chosen is an invalid QColor and Color keeps its value.
        const QColor initial = Flags & cdlCCRGBInit ? fromRgb(Color) : QColor(Qt::black);
        QColorDialog dlg(initial);
        dlg.setWindowTitle(toQt(asked.title));
        AboveEveryWindow(dlg);
        const QColor chosen = dlg.exec() == QDialog::Accepted ? dlg.selectedColor() : QColor();
        ok = chosen.isValid();
        if (ok) {
            Color = toRgb(chosen);
        }
    } else if (kind == Kind::Font) {
        QFont initial(FontName.empty() ? QStringLiteral("Sans Serif") : toQt(FontName));
        // Qt accepts only point sizes above 0, so an unset size starts at 10.
        initial.setPointSizeF(FontSize > 0 ? FontSize : 10);
        initial.setBold(FontBold);
        initial.setItalic(FontItalic);
        initial.setUnderline(FontUnderline);
        initial.setStrikeOut(FontStrikethru);
        QFontDialog dlg(initial);
        dlg.setWindowTitle(toQt(asked.title));
        AboveEveryWindow(dlg);
        ok = dlg.exec() == QDialog::Accepted;
        const QFont chosen = dlg.selectedFont();
        if (ok) {
            FontName = fromQt(chosen.family());
            FontSize = chosen.pointSizeF();
            FontBold = chosen.bold();
            FontItalic = chosen.italic();
            FontUnderline = chosen.underline();
            FontStrikethru = chosen.strikeOut();
        }
    } else {
        // A temporary printer for the dialog to edit; of its settings, only the number of copies
        // is carried back.
        QPrinter printer;
        printer.setCopyCount(Copies > 0 ? Copies : 1);
        WindowsPrintDialog dlg(&printer);
        dlg.setWindowTitle(toQt(asked.title));
        AboveEveryWindow(dlg);
        if (Max > 0) {
            dlg.setMinMax(Min, Max);
        }
        ok = dlg.exec() == QDialog::Accepted;
        if (ok) {
            Copies = printer.copyCount();
        }
    }
    if (ok && (kind == Kind::Open || kind == Kind::Save)) {
        try {
            // Remembers the folder for the next file dialog, in scripted runs too. FullPath comes
            // first because a bare name has no folder part for FolderOf to cut out.
            SetFileFolder(FolderOf(fs::FullPath(FileName)));
        } catch (const vbrt::VbError&) {
            // a name the program cannot place leaves the folder as it was
        }
    }
    // Set before the raise, so that it already holds when a caller handles the error. Without
    // CancelError the caller learns of a cancel from the false result.
    cancelled_ = !ok;
    if (cancelled_ && CancelError) {
        vbrt::Raise(cdlCancel);
    }
    return ok;
}

void SetFileFolder(const std::string& folder) {
    // Stored unchecked; startPath falls back to the current folder when this one is empty or does
    // not exist.
    state().fileFolder = folder;
}

// An empty function switches back to real dialogs. Answers and records already held stay until
// clear().
void UseScript(std::function<void(const std::string&)> onUnexpected) {
    state().onUnexpected = std::move(onUnexpected);
}

bool Scripted() {
    return static_cast<bool>(state().onUnexpected);
}

// Like the calls below, adds one answer at the back and returns the queue, so a chain reads in the
// order of the dialogs: answer(vbYes).file(path) serves a message box and then a file dialog.
ScriptQueue& ScriptQueue::answer(int button) {
    queue(Answer::Button).button = button;
    return *this;
}

ScriptQueue& ScriptQueue::input(const std::string& text) {
    queue(Answer::Text).text = text;
    return *this;
}

ScriptQueue& ScriptQueue::file(const std::string& path) {
    queue(Answer::File).text = path;
    return *this;
}

ScriptQueue& ScriptQueue::color(uint32_t rgb) {
    queue(Answer::Color).rgb = rgb;
    return *this;
}

ScriptQueue& ScriptQueue::font(const Font& font) {
    queue(Answer::Font).font = font;
    return *this;
}

ScriptQueue& ScriptQueue::printer(int copies) {
    queue(Answer::Printer).copies = copies;
    return *this;
}

ScriptQueue& ScriptQueue::cancel() {
    queue(Answer::Cancel);
    return *this;
}

const std::vector<Asked>& ScriptQueue::asked() const {
    return state().asked;
}

// More than 0 after a scripted run means that queued answers were not used up.
size_t ScriptQueue::pending() const {
    return state().answers.size();
}

// The callback and the remembered file folder stay, so the program is still scripted afterwards.
void ScriptQueue::clear() {
    state().answers.clear();
    state().asked.clear();
}

// The methods above work on state() and not on the object, so one static instance serves all
// callers.
ScriptQueue& Script() {
    static ScriptQueue queue;
    return queue;
}

} // namespace platform::dialogs
