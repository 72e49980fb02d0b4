/*
 * Shows one component's code in a scrolling editor below two combo boxes, one for the object and
 * one for the procedure. Text, caret and selection belong to the environment's model: the Refresh
 * methods and paintEvent read them from there, and the widgets keep no copy of the text. Mouse
 * input and combo choices become calls on the model, while keys go to the owning instance. The
 * window holds its component weakly, so its Refresh and combo handlers lock it first and return if
 * it is gone.
 */
#include "ide/ui/codewindow.h"

#include "ide/ui/instance.h"
#include "ide/ui/textedit.h"
#include "platform/text.h"
#include "vbrt/lines.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ide {

namespace {

const char* const kGeneral = "(General)";
const char* const kDeclarations = "(declarations)";

// The lines the window shows: after a final line end, and in an empty text, an empty line.
std::vector<std::string> ShownLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const vbrt::PhysicalLine& line : vbrt::SplitPhysicalLines(text)) {
        lines.emplace_back(line.text);
    }
    if (text.empty() || text.back() == '\n') {
        lines.emplace_back();
    }
    return lines;
}

} // namespace

Key KeyOf(const QKeyEvent& event) {
    Key k;
    // Qt reports Shift+Tab as Key_Backtab. It is turned into Tab with shift set, so users of Key
    // have one code to test.
    k.code = event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
    Qt::KeyboardModifiers m = event.modifiers();
    k.shift = m & Qt::ShiftModifier || event.key() == Qt::Key_Backtab;
    k.ctrl = m & Qt::ControlModifier;
    k.alt = m & Qt::AltModifier;
    std::string text = platform::fromQt(event.text());
    // Only a single printable byte becomes typed text. Control codes, such as the 0x01 of Ctrl+A
    // or the 0x7f of Delete, are left to be recognised by k.code.
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7f) {
        k.text = text[0];
    }
    return k;
}

CodeEditor::CodeEditor(CodeWindow& window) : QAbstractScrollArea(&window), window_(window) {
    setObjectName("txtCode");
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
}

void CodeEditor::Refresh() {
    auto component = window_.Module();
    if (!component) {
        return;
    }
    Environment& model = window_.Owner().Model();
    std::string text = model.ShownText(component);
    int lines = static_cast<int>(LineCountOf(text));
    int lineHeight = fontMetrics().height();
    int visible = std::max(1, viewport()->height() / std::max(1, lineHeight));
    // The vertical bar counts lines and the horizontal one pixels. With 100 lines and 20 visible
    // the range is 0 to 80, so the last page ends at the last line. The ranges must be set before
    // the caret is brought into view, because setValue clamps to them.
    verticalScrollBar()->setRange(0, std::max(0, lines - visible));
    verticalScrollBar()->setPageStep(visible);
    int widest = 0;
    for (const std::string& line : ShownLines(text)) {
        widest = std::max(widest, static_cast<int>(line.size()));
    }
    int charWidth = std::max(1, fontMetrics().horizontalAdvance('M'));
    horizontalScrollBar()->setRange(0, std::max(0, (widest + 2) * charWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // Keep the caret in sight.
    int caretLine = static_cast<int>(ToLineColumn(text, model.View(component).caret).line);
    int first = verticalScrollBar()->value();
    if (caretLine < first) {
        verticalScrollBar()->setValue(caretLine);
    } else if (caretLine >= first + visible) {
        verticalScrollBar()->setValue(caretLine - visible + 1);
    }
    viewport()->update();
}

void CodeEditor::paintEvent(QPaintEvent*) {
    auto component = window_.Module();
    if (!component) {
        return;
    }
    Environment& model = window_.Owner().Model();
    std::string text = model.ShownText(component);
    const CodeView& view = model.View(component);
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().base());
    QFontMetrics fm = fontMetrics();
    int lh = fm.height();
    int cw = std::max(1, fm.horizontalAdvance('M'));
    int first = verticalScrollBar()->value();
    int x0 = 4 - horizontalScrollBar()->value();
    std::vector<std::string> lines = ShownLines(text);
    size_t selStart = view.SelStart(), selEnd = view.SelStart() + view.SelLength();
    size_t lineStart = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t len = lines[i].size();
        int y = (static_cast<int>(i) - first) * lh;
        if (y > viewport()->height()) {
            break;
        }
        if (static_cast<int>(i) >= first) {
            // Clips the selection to this line and its line end. For a line of 5 characters at
            // offset 10 and a selection from 12 to 30, a is 12 and b is 17; from is 2 and to is 6,
            // which paints three characters and one more cell for the selected line end.
            size_t a = std::max(selStart, lineStart), b = std::min(selEnd, lineStart + len + 2);
            if (a < b) {
                int from = static_cast<int>(a - lineStart);
                int to = static_cast<int>(std::min(b - lineStart, len + 1));
                p.fillRect(x0 + from * cw, y, std::max(1, to - from) * cw, lh,
                           palette().highlight());
            }
            p.setPen(palette().text().color());
            p.drawText(x0, y + fm.ascent(), platform::toQt(lines[i]));
            LineColumn caret = ToLineColumn(text, view.caret);
            if (caret.line == i && hasFocus()) {
                p.drawLine(x0 + static_cast<int>(caret.column) * cw, y,
                           x0 + static_cast<int>(caret.column) * cw, y + lh - 1);
            } else if (caret.line == i) {
                p.fillRect(x0 + static_cast<int>(caret.column) * cw, y, 1, lh, palette().text());
            }
        }
        // Steps over the line end, two characters for CR LF and otherwise one. On the last line
        // the position equals text.size(), which compare still accepts.
        lineStart += len + (text.compare(lineStart + len, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Inverse of the layout in paintEvent: the 4 is the same left margin, and the scroll values are
// added back, lines vertically and pixels horizontally.
size_t CodeEditor::PositionAt(const QPoint& point) const {
    auto component = window_.Module();
    if (!component) {
        return 0;
    }
    std::string text = window_.Owner().Model().ShownText(component);
    QFontMetrics fm = fontMetrics();
    int line = std::max(0, point.y() / std::max(1, fm.height()) + verticalScrollBar()->value());
    // Half a cell is added so that a click goes to the nearer character boundary. With cells of 8
    // pixels and no scrolling, x = 17 is 13 pixels into the text, and (13 + 4) / 8 gives column 2.
    int column = std::max(
        0, (point.x() - 4 + horizontalScrollBar()->value() + fm.horizontalAdvance('M') / 2) /
               std::max(1, fm.horizontalAdvance('M')));
    // A click below the last line means the end of the text.
    if (static_cast<size_t>(line) >= LineCountOf(text)) {
        return text.size();
    }
    return ToPosition(text, static_cast<size_t>(line), static_cast<size_t>(column));
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
    auto component = window_.Module();
    if (!component || event->button() != Qt::LeftButton) {
        return;
    }
    window_.Owner().ActivateChild(&window_);
    Environment& model = window_.Owner().Model();
    size_t pos = PositionAt(event->position().toPoint());
    // With Shift the old anchor stays and the selection grows or shrinks to the click; without it
    // anchor and caret coincide, which leaves an empty selection.
    size_t anchor = event->modifiers() & Qt::ShiftModifier ? model.View(component).anchor : pos;
    model.SetSelection(component, anchor, pos);
}

void CodeEditor::mouseMoveEvent(QMouseEvent* event) {
    auto component = window_.Module();
    if (!component || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    Environment& model = window_.Owner().Model();
    // Dragging moves only the caret end; the anchor stays where the press put it.
    model.SetSelection(component, model.View(component).anchor,
                       PositionAt(event->position().toPoint()));
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    auto component = window_.Module();
    if (!component) {
        return;
    }
    if (event->modifiers() & Qt::AltModifier) {
        QAbstractScrollArea::keyPressEvent(event); // menus are the main window's
        return;
    }
    window_.Owner().ActivateChild(&window_);
    window_.Owner().Press(KeyOf(*event)); // shortcuts of the menus, then the editing keys
}

// Returning false stops Qt from moving the focus on Tab and Shift+Tab, so both arrive in
// keyPressEvent.
bool CodeEditor::focusNextPrevChild(bool) {
    return false;
} // Tab is typed

// component must not be null, as its name is read here. The combo boxes and the editor are created
// as children of this window, so Qt deletes them with it.
CodeWindow::CodeWindow(Instance& instance, std::shared_ptr<Component> component)
    : instance_(instance), component_(component) {
    setObjectName(platform::toQt("Code_" + component->name));
    resize(560, 380); // the environment places it
    objects_ = new QComboBox(this);
    objects_->setObjectName("cboObject");
    procs_ = new QComboBox(this);
    procs_->setObjectName("cboProc");
    editor_ = new CodeEditor(*this);
    auto* top = new QHBoxLayout;
    top->addWidget(objects_, 1);
    top->addWidget(procs_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(editor_, 1);
    // Qt emits activated only when the user picks an entry, not when code sets the index.
    connect(objects_, &QComboBox::activated, this, &CodeWindow::ObjectChosen);
    connect(procs_, &QComboBox::activated, this, &CodeWindow::ProcChosen);
    // Must come last, as it fills the widgets created above.
    Refresh();
}

void CodeWindow::Refresh() {
    auto component = component_.lock();
    if (!component) {
        return;
    }
    // Makes ObjectChosen and ProcChosen return at once while the lists are rebuilt, so that
    // filling them cannot change what the model shows.
    refreshing_ = true;
    setWindowTitle(platform::toQt(component->name + " (Code)"));
    Environment& model = instance_.Model();
    const CodeView& view = model.View(component);
    ProcedureOwner shown = view.procedure.empty() ? ProcedureOwner{kGeneral, kDeclarations}
                                                  : component->OwnerOf(view.procedure);
    // The objects: (General), then those that own procedures, in the order of the code.
    std::vector<std::string> objects{kGeneral};
    std::vector<std::string> procedures = component->code.ProcedureNames();
    for (const std::string& name : procedures) {
        std::string owner = component->OwnerOf(name).object;
        if (std::find(objects.begin(), objects.end(), owner) == objects.end()) {
            objects.push_back(owner);
        }
    }
    objects_->clear();
    for (const std::string& o : objects) {
        objects_->addItem(platform::toQt(o));
    }
    objects_->setCurrentIndex(static_cast<int>(
        std::find(objects.begin(), objects.end(), shown.object) - objects.begin()));
    procs_->clear();
    // procSections_ runs parallel to the entries of procs_: each addItem below is paired with a
    // push_back of its section number, which ProcChosen looks up by index.
    procSections_.clear();
    if (shown.object == kGeneral) {
        procs_->addItem(kDeclarations);
        procSections_.push_back(0);
    }
    // Section 0 holds the declarations, so the procedure at position i of the names is section i +
    // 1.
    for (size_t i = 0; i < procedures.size(); ++i) {
        ProcedureOwner owner = component->OwnerOf(procedures[i]);
        if (owner.object == shown.object) {
            // A Property Get and its Let share a name: the entry says which it is.
            const std::string& kind = component->code.Sections()[i + 1].kind;
            // "Property " has 9 characters, so the kind "Property Get" gives the suffix "
            // [PropGet]".
            const std::string which =
                kind.rfind("Property ", 0) == 0 ? " [Prop" + kind.substr(9) + "]" : "";
            procs_->addItem(platform::toQt(owner.procedure + which));
            procSections_.push_back(i + 1);
        }
    }
    // The entry of the section shown: a Property Get and Let share a name.
    auto at = std::find(procSections_.begin(), procSections_.end(), model.ShownSection(component));
    // Index -1 leaves the box without a choice when the section shown is not among its entries.
    procs_->setCurrentIndex(
        at == procSections_.end() ? -1 : static_cast<int>(at - procSections_.begin()));
    editor_->Refresh();
    refreshing_ = false;
}

// Goes to the first procedure of the chosen object in code order. For (General) the empty name is
// passed, which Refresh shows as the declarations.
void CodeWindow::ObjectChosen(int index) {
    auto component = component_.lock();
    if (refreshing_ || !component || index < 0) {
        return;
    }
    std::string object = platform::fromQt(objects_->itemText(index));
    if (object == kGeneral) {
        instance_.Model().ShowCode(component, "");
        return;
    }
    for (const std::string& name : component->code.ProcedureNames()) {
        if (component->OwnerOf(name).object == object) {
            instance_.Model().ShowCode(component, name);
            return;
        }
    }
}

void CodeWindow::ProcChosen(int index) {
    auto component = component_.lock();
    if (refreshing_ || !component || index < 0 || index >= static_cast<int>(procSections_.size())) {
        return;
    }
    // The section number is passed rather than the name, since a name may stand for both a
    // Property Get and its Let.
    instance_.Model().ShowSection(component, procSections_[static_cast<size_t>(index)]);
}

void CodeWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps Qt from closing the widget itself; what happens to the window
    // is left to the instance.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
