/*
 * Turns a form's design into a flat list of items, each with its rectangle, clip and look worked
 * out, then paints that list and lets the mouse select and move controls. Refresh rebuilds the
 * list through Build and Describe when the design or its revision differs from the one last built;
 * paintEvent and Draw work from the list alone. The items stand in drawing order with a container
 * before what it holds, and painting, hit testing and the marking of moving items all rest on that
 * order. Press, Drag and Release share the moving flags and shift_, and the controls get their new
 * places at Release.
 */
#include "ide/ui/designerwindow.h"

#include "ide/ui/codewindow.h"
#include "ide/ui/instance.h"
#include "ide/ui/toolpictures.h"
#include "platform/forms/convert.h"
#include "platform/forms/fonts.h"
#include "platform/forms/sstab.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/variant.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace ide {

namespace {

namespace forms = platform::forms;

// Rounds to the nearest pixel: at 15 twips a pixel, 1215 twips give 81 and 100 give 7. Places and
// sizes are rounded separately.
int PixelsX(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelX));
}
int PixelsY(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelY));
}

// A missing property and a value that doesn't convert to a string both come back as empty text, so
// callers need no error handling of their own.
std::string TextOf(const DesignControl& c, const char* property) {
    if (!c.HasProperty(property)) {
        return "";
    }
    try {
        return vbrt::CStr(c.Get(property));
    } catch (const vbrt::VbError&) {
        return "";
    }
}

// The fallback stands in both for a property the control lacks and for a value that is no number,
// so one odd value in a form can't stop the whole window from being built.
double Number(const DesignControl& c, const char* property, double fallback = 0) {
    if (!c.HasProperty(property)) {
        return fallback;
    }
    try {
        return vbrt::CDbl(c.Get(property));
    } catch (const vbrt::VbError&) {
        return fallback;
    }
}

// The fallback passes through Number, so it serves the same two cases. The rounding takes halves
// away from zero: 2.5 gives 3.
int Whole(const DesignControl& c, const char* property, int fallback = 0) {
    return static_cast<int>(std::lround(Number(c, property, fallback)));
}

// A colour property as the designer draws it; fallback when the control has none.
QColor ColorOf(const DesignControl& c, const char* property, const QColor& fallback) {
    if (!c.HasProperty(property)) {
        return fallback;
    }
    return forms::ToQColor(static_cast<long>(Number(c, property)));
}

// The control's font, on the fonts installed here; fallback (its container's) when the file
// gives it none. Controls of one font share one QFont.
QFont FontOf(const DesignControl& c, const QFont& fallback) {
    // Lives as long as the program and is shared by all designer windows. Entries are never
    // removed; the map grows by one for each distinct font met.
    static std::map<std::string, QFont> fonts;
    const PropertyEntry* own = c.FindEntry("Font");
    if (!own || !own->IsGroup()) {
        return fallback;
    }
    // One part that fails to read gives up the whole font for the container's, rather than mixing
    // the two.
    try {
        const std::string name = vbrt::CStr(c.GetFont("Name"));
        const double size = vbrt::CDbl(c.GetFont("Size"));
        const bool bold = vbrt::CBool(c.GetFont("Bold"));
        const bool italic = vbrt::CBool(c.GetFont("Italic"));
        const bool underline = vbrt::CBool(c.GetFont("Underline"));
        const bool strike = vbrt::CBool(c.GetFont("Strikethrough"));
        // The pixel size follows the screen's twips a pixel.
        const std::string key = name + '|' + std::to_string(size) + '|' +
                                std::to_string(platform::windows::Screen().twipsPerPixelY) +
                                char('0' + bold) + char('0' + italic) + char('0' + underline) +
                                char('0' + strike);
        // The key holds everything the font is made from. Its last four digits are bold, italic,
        // underline and strikethrough, so bold alone ends it with 1000. An attribute added below
        // must join the key too, or two different fonts would share an entry.
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            QFont f = forms::EraFont(name, size);
            f.setBold(bold);
            f.setItalic(italic);
            f.setUnderline(underline);
            f.setStrikeOut(strike);
            it = fonts.emplace(key, f).first;
        }
        return it->second;
    } catch (const vbrt::VbError&) {
        return fallback; // a control without a font
    }
}

// A control that shows nothing at run time: one without a size (a timer), or a custom control
// whose file gives it none (a common dialog).
bool ShowsNothing(const DesignControl& c) {
    // A custom control is judged by the entries in its file and not by its size; either one of
    // Width and Height is enough for it to count as shown.
    if (c.Kind().custom) {
        return !c.FindEntry("Width") && !c.FindEntry("Height");
    }
    return c.Width() <= 0 || c.Height() <= 0;
}

// The toolbox picture of a control that shows nothing at run time.
QPixmap IconOf(const DesignControl& c) {
    QPixmap picture = ToolPicture(c.Kind().className);
    return picture.isNull() ? ToolPicture("Custom") : picture;
}

// Border style 1 and numbers outside the list draw solid.
Qt::PenStyle PenOf(int borderStyle) {
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Fill style 0 is solid, while 1 and unknown numbers leave the inside empty. A caller reading a
// missing property must therefore default to 1, as Describe does, or the shape would be filled.
Qt::BrushStyle BrushOf(int fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::FDiagPattern;
    case 5:
        return Qt::BDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

// The form must not be null here, as its name is read at once. Afterwards it is reached through
// form_.lock(), so the window doesn't keep it alive and each method has to allow for its being
// gone.
DesignerWindow::DesignerWindow(Instance& instance, std::shared_ptr<Component> form)
    : instance_(instance), form_(form) {
    setObjectName(platform::toQt(form->name));
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

void DesignerWindow::Refresh() {
    auto form = form_.lock();
    const FormDesign* design = form ? form->design.get() : nullptr;
    // The pointer tells a replaced design from the old one, the revision an edited one. With no
    // design the test fails on purpose, so the code below empties the window.
    if (design && design == builtDesign_ && design->Revision() == builtRevision_) {
        return; // nothing changed that it shows
    }
    // A drag under way is dropped, because its flags live in items that are about to be thrown
    // away.
    moving_.clear();
    shift_ = QPoint();
    dragging_ = pressed_ = false;
    items_.clear();
    index_.clear();
    selected_.clear();
    builtDesign_ = design;
    if (menuBar_) {
        // At the next turn of the event loop: its own handler may be running.
        menuBar_->hide();
        menuBar_->deleteLater();
        menuBar_ = nullptr;
    }
    // Build raises this again when the form has menus; without the reset a form that lost its
    // menus would keep the gap.
    top_ = 0;
    if (design) {
        builtRevision_ = design->Revision();
        Build(*design);
        // Has to follow Build: selected_ was emptied above, and the rectangles to repaint are
        // looked up in the new index_.
        RefreshSelection();
    }
    update();
}

void DesignerWindow::Build(const FormDesign& design) {
    const DesignControl& root = design.Root();
    std::string caption = TextOf(root, "Caption");
    setWindowTitle(platform::toQt(caption.empty() ? root.Name() : caption));
    back_ = ColorOf(root, "BackColor", palette().color(QPalette::Window));
    QStringList menus;
    // Just the root's own children are looked at, so submenus stay out of the bar.
    for (const auto& child : root.Children()) {
        if (child->IsMenu()) {
            menus << forms::AccessKeyHtml(platform::toQt(TextOf(*child, "Caption")));
        }
    }
    if (!menus.isEmpty()) {
        // The form's menu bar: the captions of its top menus, access keys underlined.
        auto* bar = new QLabel(menus.join("&nbsp;&nbsp;&nbsp;"), this);
        bar->setObjectName("menubar");
        bar->setTextFormat(Qt::RichText);
        bar->setIndent(6);
        // The height of the strip above the client area. Item places, the background and the
        // window's height all count from it.
        top_ = bar->sizeHint().height() + 4;
        menuBar_ = bar;
    }
    // The client area at its twips size (the outer size when the form gives none).
    int w = PixelsX(Number(root, "ClientWidth"));
    int h = PixelsY(Number(root, "ClientHeight"));
    // If either measure is missing, both are replaced, so an inner width is never paired with an
    // outer height.
    if (w <= 0 || h <= 0) {
        w = PixelsX(root.Width());
        h = PixelsY(root.Height());
    }
    // A form with no usable size at all gets 320 by 240. The menu bar's height comes on top, so
    // the client area keeps its full size.
    resize(w > 0 ? w : 320, (h > 0 ? h : 240) + top_);
    // Done on the first build alone, so later rebuilds leave the window where the user has put it.
    // It must come after resize, since PlaceOnScreen reads the window's width and height.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen(root);
    }
    // The explicit show is needed on a rebuild: a child widget created in a window already visible
    // stays hidden until shown.
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), top_);
        menuBar_->show();
    }
    const QFont formFont = FontOf(root, font());
    // Depth first in the file's order, containers before what they hold: the order of
    // drawing. A stack of the containers' children still to take, without recursion.
    const QRect client(0, top_, width(), height() - top_);
    // One container being walked: its index in items_, or -1 for the form itself, and the next of
    // its children to take.
    struct Level {
        const DesignControl* container;
        int item;
        size_t next;
    };
    std::vector<Level> stack{{&root, -1, 0}};
    while (!stack.empty()) {
        // This reference is good until the push_back at the end of the loop, which may move the
        // stack's storage. The index of the next child is advanced before that.
        Level& level = stack.back();
        const auto& children = level.container->Children();
        if (level.next >= children.size()) {
            stack.pop_back();
            continue;
        }
        const std::shared_ptr<DesignControl>& child = children[level.next++];
        if (child->IsMenu()) {
            continue;
        }
        int parent = level.item;
        // A control's place is relative to its container, and the container's rectangle is already
        // in window coordinates, so adding its corner is enough at any depth.
        QPoint origin = parent < 0 ? client.topLeft() : items_[parent].rect.topLeft();
        Item item;
        item.control = child;
        item.raw = child.get();
        item.parent = parent;
        const DesignControl& c = *child;
        if (c.Kind().className == "Line" && !c.Kind().custom) {
            item.kind = Kind::Line;
            double x1 = Number(c, "X1"), y1 = Number(c, "Y1");
            double x2 = Number(c, "X2"), y2 = Number(c, "Y2");
            // The ends may be given in any order, so the corners are sorted first. The extra pixel
            // added below is taken off again in Draw: ends at 0 and 10 pixels give a width of 12
            // here and 11 there, whose edges are exactly 0 and 10.
            QRect r(QPoint(PixelsX(std::min(x1, x2)), PixelsY(std::min(y1, y2))),
                    QPoint(PixelsX(std::max(x1, x2)), PixelsY(std::max(y1, y2))));
            item.rect = r.adjusted(0, 0, 1, 1).translated(origin);
            // Tells which diagonal of the rectangle the line follows. From (0,0) to (10,10) both
            // comparisons agree and it falls to the right; from (10,0) to (0,10) they differ and
            // it rises. For a level or upright line both diagonals are the same, so ties do no
            // harm.
            item.outline.down = (x1 < x2) == (y1 < y2);
        } else {
            int cw = PixelsX(c.Width());
            int ch = PixelsY(c.Height());
            if (ShowsNothing(c)) {
                item.kind = Kind::Icon;
                cw = ch = 28;
            }
            item.rect = QRect(origin + QPoint(PixelsX(c.Left()), PixelsY(c.Top())), QSize(cw, ch));
        }
        // The parent's clip already holds the limits of its own containers, so one intersection
        // per level keeps a control inside all of them.
        item.clip = parent < 0 ? client : items_[parent].rect & items_[parent].clip;
        // Font and background come down from the container, whose item has been described already
        // because it precedes what it holds.
        if (parent < 0) {
            Describe(item, c, formFont, back_);
        } else {
            Describe(item, c, items_[parent].look.font, items_[parent].look.back);
        }
        // Taken before the push, when the size is still the index the item will get.
        index_[item.raw] = items_.size();
        items_.push_back(std::move(item));
        if (!c.Children().empty()) { // a container, or a custom control holding others
            int at = static_cast<int>(items_.size()) - 1;
            stack.push_back({&c, at, 0});
        }
    }
    SpreadIconNames();
}

// Icons side by side would write their names over each other: a name that meets an earlier
// one moves down below it, so each shows whole.
void DesignerWindow::SpreadIconNames() {
    // Positions in items_ of the icons, in drawing order; an earlier icon keeps its name's place
    // and a later one gives way.
    std::vector<size_t> icons;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind == Kind::Icon) {
            icons.push_back(i);
        }
    }
    if (icons.size() > 256) {
        return; // a form of that many is no layout to read names from
    }
    for (size_t k = 0; k < icons.size(); ++k) {
        Item& item = items_[icons[k]];
        QRect& name = item.outline.name;
        // Repeats until a full pass moves nothing, since stepping clear of one name may run into
        // another already checked. It ends because a name moves only downwards. With three names
        // 12 pixels high, all at top 40, the second goes to 52 and the third to 52 and then 64.
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j = 0; j < k; ++j) {
                const QRect& other = items_[icons[j]].outline.name;
                if (name.intersects(other)) {
                    name.moveTop(other.bottom() + 1);
                    moved = true;
                }
            }
        }
        // paintEvent decides by this rectangle whether to draw the item, so it has to take in the
        // name's new place.
        item.painted = item.rect | name;
    }
}

// What the control shows, from its properties, as the runtime shows them.
void DesignerWindow::Describe(Item& item, const DesignControl& c, const QFont& ambient,
                              const QColor& behind) {
    const QPalette& pal = palette();
    forms::Look& look = item.look;
    look.rect = item.rect;
    look.font = FontOf(c, ambient);
    look.fore = ColorOf(c, "ForeColor", pal.color(QPalette::WindowText));
    look.back = ColorOf(c, "BackColor", pal.color(QPalette::Button));
    // As the runtime shades a control from its container until it is given a colour.
    look.window = c.FindEntry("BackColor") ? look.back : behind;
    // A control without the property counts as enabled; -1 is Basic's True.
    look.enabled = Number(c, "Enabled", -1) != 0;
    look.alignment = Whole(c, "Alignment");
    // Right for everything except icons, whose names reach outside their rectangle.
    item.painted = item.rect;
    // An intrinsic class, or the 3-D custom control that the runtime draws the same way.
    const std::string& className = c.Kind().className;
    // Compares a custom control with the second name and an intrinsic one with the first, so a
    // custom class that happens to be called Label isn't drawn as a label.
    auto is = [&](const char* intrinsic, const char* custom = "") {
        return className == (c.Kind().custom ? custom : intrinsic);
    };
    auto caption = [&c](const char* property) { return platform::toQt(TextOf(c, property)); };
    // An icon ignores the control's own colours, font and Enabled. The caption and font are set
    // before IconNameRect is asked, as it works from this look.
    if (item.kind == Kind::Icon) {
        look.caption = platform::toQt(c.Name());
        look.font = forms::EraFont("Small Fonts", 6.75);
        look.fore = pal.color(QPalette::WindowText);
        look.back = pal.color(QPalette::Button);
        look.enabled = true;
        item.picture = IconOf(c);
        item.outline.name = forms::IconNameRect(look);
        item.painted = item.rect | item.outline.name;
        return;
    }
    // Build has set the kind and direction of a line already; just the pen is left to fill in.
    if (is("Line")) {
        item.outline.color = ColorOf(c, "BorderColor", pal.color(QPalette::WindowText));
        item.outline.width = std::max(1, Whole(c, "BorderWidth", 1));
        item.outline.style = PenOf(Whole(c, "BorderStyle", 1));
        return;
    }
    if (is("CommandButton", "SSCommand")) {
        item.kind = Kind::Button;
        look.caption = caption("Caption");
    } else if (is("CheckBox", "SSCheck")) {
        item.kind = Kind::Check;
        look.caption = caption("Caption");
        look.value = Whole(c, "Value");
    } else if (is("OptionButton", "SSOption")) {
        item.kind = Kind::Option;
        look.caption = caption("Caption");
        // Reduced to 0 or 1, as True arrives as -1. A check box keeps its number, which can also
        // be 2 for greyed.
        look.value = Number(c, "Value") != 0;
    } else if (is("Frame", "SSFrame")) {
        item.kind = Kind::Frame;
        look.caption = caption("Caption");
    } else if (is("Label")) {
        item.kind = Kind::Label;
        look.caption = caption("Caption");
        look.opaque = Whole(c, "BackStyle", 1) != 0;
        look.border = Whole(c, "BorderStyle") != 0;
        look.wrap = Number(c, "AutoSize") == 0;
    } else if (is("TextBox")) {
        item.kind = Kind::TextBox;
        look.caption = caption("Text");
        const bool multi = Number(c, "MultiLine") != 0;
        look.scrollBars = multi ? Whole(c, "ScrollBars") : 0;
        // Bit 1 of ScrollBars is the horizontal bar, and text that can scroll sideways isn't
        // wrapped: 1 and 3 turn wrapping off, 0 and 2 leave it on. A single-line box has neither
        // bars nor wrapping.
        look.wrap = multi && !(look.scrollBars & 1);
        look.border = Whole(c, "BorderStyle", 1) != 0;
    } else if (is("ListBox") || is("FileListBox") || is("DirListBox")) {
        item.kind = Kind::ListBox;
        look.caption = platform::toQt(c.Name());
    } else if (is("ComboBox") || is("DriveListBox")) {
        item.kind = Kind::ComboBox;
        look.caption = is("ComboBox") ? caption("Text") : QStringLiteral("c:");
    } else if (is("HScrollBar") || is("VScrollBar")) {
        item.kind = Kind::ScrollBar;
    } else if (is("Image")) {
        item.kind = Kind::Image;
    } else if (is("Shape")) {
        item.kind = Kind::Shape;
        item.outline.shape = Whole(c, "Shape");
        item.outline.color = ColorOf(c, "BorderColor", pal.color(QPalette::WindowText));
        item.outline.width = std::max(1, Whole(c, "BorderWidth", 1));
        item.outline.style = PenOf(Whole(c, "BorderStyle", 1));
        item.outline.fill = BrushOf(Whole(c, "FillStyle", 1));
        item.outline.fillColor = ColorOf(c, "FillColor", Qt::black);
        look.opaque = Whole(c, "BackStyle") != 0;
    } else if (is("PictureBox")) {
        item.kind = Kind::Picture;
        look.border = Whole(c, "BorderStyle", 1) != 0;
    } else if (is("", "SSTab")) {
        // A tab control: a tab for each of Tabs, the current one (Tab) showing Caption.
        item.kind = Kind::Tabs;
        // At least one tab is kept, which also keeps the upper bound of the next clamp from
        // falling below zero.
        const int tabs = std::clamp(Whole(c, "Tabs", 3), 1, 32);
        const int current = std::clamp(Whole(c, "Tab"), 0, tabs - 1);
        // Drawn by the runtime's own tab control: a form holds few of them.
        forms::SSTab stamp(nullptr, "stamp");
        stamp.setFont(look.font);
        stamp.resize(item.rect.size());
        stamp.SetTabs(tabs);
        for (int i = 0; i < tabs; ++i) {
            // The tab's own caption comes first, then the control's Caption for the current tab,
            // then a made-up one such as "Tab 2", counted from 0.
            std::string text = TextOf(c, ("TabCaption(" + std::to_string(i) + ")").c_str());
            if (text.empty()) {
                text = i == current && c.HasProperty("Caption") ? TextOf(c, "Caption")
                                                                : "Tab " + std::to_string(i);
            }
            stamp.SetTabCaption(i, text);
        }
        stamp.SetTab(current);
        stamp.setAttribute(Qt::WA_DontShowOnScreen); // laid out as shown, never on the screen
        stamp.show();
        // The picture outlives the tab control, which is destroyed at the end of this branch; Draw
        // then merely copies it to the window.
        item.picture = stamp.grab();
    } else {
        // A data control, a 3-D panel, a custom control: a panel with its caption, or its
        // name when it has no caption.
        item.kind = Kind::Panel;
        look.caption = caption("Caption");
        // An intrinsic control without a caption stays blank.
        if (look.caption.isEmpty() && c.Kind().custom) {
            look.caption = platform::toQt(c.Name());
        }
    }
}

// At the form's saved place, moved into the screen where that place is off it, frame and all.
void DesignerWindow::PlaceOnScreen(const DesignControl& root) {
    const auto& screen = platform::windows::Screen();
    const QMargins frame = platform::windows::FrameMargins();
    int x = PixelsX(root.Left()), y = PixelsY(root.Top());
    // The outer size as the file gives it, or as the window manager frames the window.
    const int w = std::max(PixelsX(root.Width()), width() + frame.left() + frame.right());
    const int h = std::max(PixelsY(root.Height()), height() + frame.top() + frame.bottom());
    // The lower bound is applied last, so a window wider than the screen starts at its left edge.
    // On a screen 1024 wide, a window of 300 saved at 900 moves to 724; one of 1200 would come to
    // -176 and goes to 0.
    x = std::max(0, std::min(x, screen.widthPixels - w));
    y = std::max(0, std::min(y, screen.heightPixels - h));
    move(x, y);
}

// Compares the design's selection with the one last drawn and repaints the controls that joined or
// left it, without rebuilding any item.
void DesignerWindow::RefreshSelection() {
    auto form = form_.lock();
    std::unordered_set<const DesignControl*> now;
    if (form && form->design) {
        for (DesignControl* c : form->design->Selection()) {
            now.insert(c);
        }
    }
    std::vector<QRect> changed;
    for (const DesignControl* c : now) {
        if (!selected_.count(c) && index_.count(c)) {
            changed.push_back(items_[index_.at(c)].rect);
        }
    }
    // selected_ may hold pointers to controls that no longer exist. They are compared as keys and
    // never followed.
    for (const DesignControl* c : selected_) {
        if (!now.count(c) && index_.count(c)) {
            changed.push_back(items_[index_.at(c)].rect);
        }
    }
    selected_ = std::move(now);
    // Past this many rectangles, one full repaint replaces the separate ones.
    if (changed.size() > 64) {
        update();
        return;
    }
    for (const QRect& r : changed) {
        update(r);
    }
}

bool DesignerWindow::IsSelected(const DesignControl* control) const {
    return selected_.count(control) != 0;
}

// In window coordinates, leaving out any drag under way. A control without an item, such as a menu
// or the form itself, gives a null rectangle.
QRect DesignerWindow::PlaceOf(const DesignControl* control) const {
    auto it = index_.find(control);
    return it == index_.end() ? QRect() : items_[it->second].rect;
}

// Searches from the last item drawn to the first, so the topmost control wins and a child is found
// before its container. The clip test keeps a part cut off by the container from being hit.
int DesignerWindow::ItemAt(const QPoint& point) const {
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (item.rect.contains(point) && item.clip.contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer carries no ownership: it is good only while the design keeps the control, so a
// caller shouldn't store it.
DesignControl* DesignerWindow::ControlAt(const QPoint& point) const {
    int i = ItemAt(point);
    return i < 0 ? nullptr : items_[i].control.lock().get();
}

void DesignerWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(QRect(0, top_, width(), height() - top_) & area, back_);
    for (const Item& item : items_) {
        QPoint shift = item.moving ? shift_ : QPoint();
        QRect clip = item.clip;
        // A control dragged on its own stays clipped to its container, which stands still; the
        // clip travels along only when the container moves too.
        if (item.moving && item.parent >= 0 && items_[item.parent].moving) {
            clip.translate(shift); // inside a container that moves with it
        }
        QRect shown = item.painted.translated(shift) & clip;
        if (shown.intersects(area)) {
            p.setClipRect(clip);
            Draw(p, item, shift);
        }
    }
}

void DesignerWindow::Draw(QPainter& p, const Item& item, const QPoint& shift) const {
    const QRect box = item.rect.translated(shift);
    // An outline drawn with a one-pixel pen covers a pixel more than its rectangle's width and
    // height, so this one is smaller by that pixel to stay inside the box.
    const QRect r = box.adjusted(0, 0, -1, -1);
    // A copy, because the rectangle has to follow the drag while the item keeps its resting place.
    forms::Look look = item.look;
    look.rect = box;
    switch (item.kind) {
    case Kind::Button:
        forms::DrawButton(p, look);
        break;
    case Kind::Check:
        forms::DrawCheckBox(p, look);
        break;
    case Kind::Option:
        forms::DrawOptionButton(p, look);
        break;
    case Kind::Frame:
        forms::DrawFrame(p, look);
        break;
    case Kind::Label:
        forms::DrawLabel(p, look);
        break;
    case Kind::TextBox:
        forms::DrawTextBox(p, look);
        break;
    case Kind::ListBox:
        forms::DrawListBox(p, look);
        break;
    case Kind::ComboBox:
        forms::DrawComboBox(p, look);
        break;
    case Kind::ScrollBar:
        forms::DrawScrollBar(p, look);
        break;
    case Kind::Panel:
        forms::DrawPanel(p, look);
        break;
    case Kind::Picture:
        forms::DrawPictureBox(p, look);
        break;
    case Kind::Icon:
        forms::DrawIconControl(p, look, item.picture, item.outline.name.translated(shift));
        break;
    case Kind::Image:
        // Nothing shows at run time without a picture: a dotted outline finds it.
        p.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    case Kind::Tabs:
        p.drawPixmap(box.topLeft(), item.picture);
        break;
    case Kind::Shape: {
        const Outline& o = item.outline;
        QRect shape = r;
        // The odd shapes have equal sides: the largest square that fits, centred. A box of 200 by
        // 100 gives a square or circle of 100.
        if (o.shape == 1 || o.shape == 3 || o.shape == 5) {
            const int side = std::min(r.width(), r.height());
            shape = QRect(0, 0, side, side);
            shape.moveCenter(r.center());
        }
        QPainterPath path;
        if (o.shape == 2 || o.shape == 3) {
            path.addEllipse(shape);
        } else if (o.shape == 4 || o.shape == 5) {
            // A sixth of the shorter side, so a side of 60 gives corners of radius 10.
            const double radius = std::min(shape.width(), shape.height()) / 6.0;
            path.addRoundedRect(shape, radius, radius);
        } else {
            path.addRect(shape);
        }
        // Background, then pattern, then outline: the background shows between the lines of a
        // hatch, and the border stays on top of both.
        if (look.opaque) {
            p.fillPath(path, look.back);
        }
        if (o.fill != Qt::NoBrush) {
            p.fillPath(path, QBrush(o.fillColor, o.fill));
        }
        if (o.style != Qt::NoPen) {
            p.strokePath(path, QPen(o.color, o.width, o.style));
        }
        break;
    }
    case Kind::Line:
        p.setPen(QPen(item.outline.color, item.outline.width, item.outline.style));
        p.drawLine(item.outline.down ? r.topLeft() : r.bottomLeft(),
                   item.outline.down ? r.bottomRight() : r.topRight());
        break;
    }
    // Drawn last so the handles lie over the control. There are eight, the middle of the three by
    // three grid being left out; a box 100 wide has them at 0, 48 and 95.
    if (IsSelected(item.raw)) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette().highlight());
        const int s = 5;
        const int w = box.width(), h = box.height();
        for (int x : {0, w / 2 - s / 2, w - s}) {
            for (int y : {0, h / 2 - s / 2, h - s}) {
                if (x != w / 2 - s / 2 || y != h / 2 - s / 2) {
                    p.drawRect(box.left() + x, box.top() + y, s, s);
                }
            }
        }
    }
}

// Settles the selection and marks what a drag would move. No control changes place yet, so a plain
// click leaves the layout as it was.
void DesignerWindow::Press(DesignControl* control, const QPoint& global, bool ctrl) {
    auto form = form_.lock();
    if (!form || !form->design) {
        return;
    }
    instance_.ActivateChild(this);
    FormDesign& design = *form->design;
    // Ctrl toggles the one control. Without it, pressing a control already selected keeps the
    // whole selection, so that a group can be dragged by any member.
    if (ctrl) {
        if (IsSelected(control)) {
            design.RemoveFromSelection(control);
        } else {
            design.AddToSelection(control);
        }
    } else if (!IsSelected(control)) {
        design.Select({control});
    }
    instance_.Model().Touch(form, Change::Selection);
    // The selected controls move, and what they hold with them.
    moving_.clear();
    std::unordered_set<const DesignControl*> chosen;
    for (DesignControl* c : design.Selection()) {
        if (index_.count(c)) {
            chosen.insert(c);
            moving_.push_back(design.Shared(c));
        }
    }
    // A single pass is enough for any depth of nesting, because a container's flag is set before
    // the items it holds are reached.
    for (Item& item : items_) {
        item.moving = chosen.count(item.raw) || (item.parent >= 0 && items_[item.parent].moving);
    }
    shift_ = QPoint();
    pressAt_ = global;
    pressed_ = true;
    dragging_ = false;
}

void DesignerWindow::Drag(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    QPoint d = global - pressAt_;
    // Keeps a slightly shaky click from moving anything: a step of (1,1) counts 2 and is ignored,
    // (2,1) counts 3 and starts the drag. Once started, coming back near the press point doesn't
    // end it.
    if (!dragging_ && d.manhattanLength() < 3) {
        return;
    }
    dragging_ = true;
    // The whole distance from the press point, not the step since the last event, so skipped mouse
    // events lose nothing.
    shift_ = d;
    update();
}

void DesignerWindow::Release(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    // Takes in the final position first, as the button may come up beyond the last move event
    // reported.
    Drag(global);
    pressed_ = false;
    auto form = form_.lock();
    // A click that never became a drag ends here with the design untouched.
    if (!dragging_ || !form) {
        return;
    }
    dragging_ = false;
    QPoint d = global - pressAt_;
    shift_ = QPoint();
    const auto& screen = platform::windows::Screen();
    std::vector<std::weak_ptr<DesignControl>> moving = std::move(moving_);
    for (Item& item : items_) {
        item.moving = false;
    }
    for (const auto& weak : moving) {
        // The control may have been deleted since the press, as the list holds weak pointers.
        auto control = weak.lock();
        if (!control) {
            continue;
        }
        try {
            // The pixels moved are turned back into twips and added to the old place: at 15 twips
            // a pixel, a drag of 10 pixels takes Left from 1200 to 1350.
            control->Set("Left", Value(static_cast<vbrt::Long>(std::lround(control->Left()) +
                                                               d.x() * screen.twipsPerPixelX)));
            control->Set("Top", Value(static_cast<vbrt::Long>(std::lround(control->Top()) +
                                                              d.y() * screen.twipsPerPixelY)));
        } catch (const vbrt::VbError&) {
            // a control without a place of its own (a line) stays where it was
        }
    }
    // Called once after all the controls are set, so a group's move is reported as one change.
    instance_.Model().Touch(form, Change::Design);
    update();
}

// A left press on a control goes to Press; on empty ground it clears the selection. Other buttons
// on a control are accepted without effect, and on empty ground they just activate the window.
void DesignerWindow::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    int i = ItemAt(at);
    if (i >= 0) {
        if (event->button() == Qt::LeftButton) {
            if (auto control = items_[i].control.lock()) {
                Press(control.get(), event->globalPosition().toPoint(),
                      event->modifiers() & Qt::ControlModifier);
            }
        }
        event->accept();
        return;
    }
    auto form = form_.lock();
    instance_.ActivateChild(this);
    if (form && form->design && event->button() == Qt::LeftButton) {
        form->design->ClearSelection();
        instance_.Model().Touch(form, Change::Selection);
    }
}

void DesignerWindow::mouseMoveEvent(QMouseEvent* event) {
    // Harmless with no button held, since Drag returns at once unless a press came first. Global
    // coordinates match those stored by Press.
    Drag(event->globalPosition().toPoint());
    event->accept();
}

void DesignerWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Release(event->globalPosition().toPoint());
    }
    event->accept();
}

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
    // Left to Qt's default handling, which passes the key on to the parent widget instead of
    // running it as a command here.
    if (event->modifiers() & Qt::AltModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    instance_.ActivateChild(this);
    instance_.Press(KeyOf(*event)); // Cut, Copy, Paste, F7 ...
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    // Qt must not close the window by itself; the instance is asked to, and it decides what
    // becomes of the window.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
