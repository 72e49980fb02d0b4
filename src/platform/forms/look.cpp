/*
 * Draws the standard form controls from a Look, partly through the application's Qt style and
 * partly with plain lines and text. Functions that use the style first call Prepare, which fills
 * the style option and takes its colours from PaletteOf's cache, then add their own state flags
 * and hand the option to the style. The others paint in layers: background, edge, then caption, so
 * a later layer covers an earlier one. Painter state is saved and restored only where a clip or
 * the origin changes; elsewhere the font, pen or brush set here stays on the painter.
 */
#include "platform/forms/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>

#include <algorithm>
#include <map>
#include <tuple>

namespace platform::forms {

namespace {

// Asked for at each use and not kept, because QApplication::setStyle deletes the style it
// replaces.
QStyle* Style() {
    return QApplication::style();
}

// The palette a control of these colours is drawn with: fore and back in every role the style
// reads for text and faces; the box of a check box or an option button (whiteBox) stays white
// whatever the back colour. One palette for each set of colours, so that the style's cache of
// drawn faces serves every control of the same look.
const QPalette& PaletteOf(const Look& look, bool whiteBox = false) {
    // The fallback is worked out before the key is built, so a look without a window colour and
    // one whose window equals its back share an entry.
    const QColor window = look.window.isValid() ? look.window : look.back;
    static std::map<std::tuple<QRgb, QRgb, QRgb, bool, qint64>, QPalette> palettes;
    const QPalette& base = QApplication::palette();
    // The application palette's cacheKey is part of the key: once that palette changes, old
    // entries no longer match and new ones are built from the new base.
    const auto key = std::make_tuple(look.fore.rgba(), look.back.rgba(), window.rgba(), whiteBox,
                                     base.cacheKey());
    auto it = palettes.find(key);
    if (it == palettes.end()) {
        // Keeps the cache bounded. The test runs before the insertion, so the map holds at most
        // 257 palettes; the next new look empties it and starts again at one. Clearing ends the
        // life of references returned earlier, so a caller must copy the palette before asking for
        // another, as Prepare does.
        if (palettes.size() > 256) {
            palettes.clear();
        }
        QPalette palette = base;
        // The Disabled group keeps the application's own colours, so a disabled control is greyed
        // whatever its fore colour.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, look.fore);
            palette.setColor(group, QPalette::Text, look.fore);
            palette.setColor(group, QPalette::ButtonText, look.fore);
            palette.setColor(group, QPalette::Window, window);
            if (!whiteBox) {
                palette.setColor(group, QPalette::Base, look.back);
            }
            palette.setColor(group, QPalette::Button, look.back);
        }
        it = palettes.emplace(key, palette).first;
    }
    return it->second;
}

// Sets what the style options have in common. It assigns state outright, so callers must add their
// flags with |= after this call, or they are lost. The font goes to both the option and the
// painter: the style measures with the option's metrics but draws text with the painter's font.
template <class Option>
void Prepare(Option& option, const Look& look, QPainter& painter, bool whiteBox = false) {
    option.rect = look.rect;
    option.palette = PaletteOf(look, whiteBox);
    option.fontMetrics = QFontMetrics(look.font);
    option.state = look.enabled ? QStyle::State_Enabled : QStyle::State_None;
    option.direction = QApplication::layoutDirection();
    painter.setFont(look.font);
}

// For controls whose style drawing leaves the background alone. With opaque false nothing is
// painted and what lies beneath shows through.
void Fill(QPainter& painter, const Look& look) {
    if (look.opaque) {
        painter.fillRect(look.rect, look.back);
    }
}

// A disabled control ignores its fore colour and takes the application's disabled text colour.
QColor TextColor(const Look& look) {
    return look.enabled ? look.fore
                        : QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

// Values other than 1 and 2 fall back to left.
Qt::Alignment Horizontal(int alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Fills the field before drawing its edge, since the frame primitive draws only the border and the
// fill would cover it. The fill happens even when look.opaque is false.
void SunkenField(QPainter& painter, const Look& look) {
    QStyleOptionFrame frame;
    Prepare(frame, look, painter);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.frameShape = QFrame::StyledPanel;
    painter.fillRect(look.rect, look.back);
    Style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter);
}

// The style's frame width and one pixel of air: a frame width of 2 gives a margin of 3.
int FieldMargin() {
    return Style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
}

} // namespace

// There is no Fill here: the style paints the face itself, from the Button role that PaletteOf set
// to the back colour.
void DrawButton(QPainter& painter, const Look& look) {
    QStyleOptionButton option;
    Prepare(option, look, painter);
    option.state |= QStyle::State_Raised;
    option.text = look.caption;
    Style()->drawControl(QStyle::CE_PushButton, &option, &painter);
}

void DrawCheckBox(QPainter& painter, const Look& look) {
    Fill(painter, look);
    QStyleOptionButton option;
    Prepare(option, look, painter, true);
    // Values other than 1 and 2 show an empty box.
    option.state |= look.value == 1   ? QStyle::State_On
                    : look.value == 2 ? QStyle::State_NoChange
                                      : QStyle::State_Off;
    option.text = look.caption;
    Style()->drawControl(QStyle::CE_CheckBox, &option, &painter);
}

void DrawOptionButton(QPainter& painter, const Look& look) {
    Fill(painter, look);
    QStyleOptionButton option;
    Prepare(option, look, painter, true);
    option.state |= look.value != 0 ? QStyle::State_On : QStyle::State_Off;
    option.text = look.caption;
    Style()->drawControl(QStyle::CE_RadioButton, &option, &painter);
}

int FrameLineOffset(const QFont& font) {
    return QFontMetrics(font).height() / 2;
}

void DrawFrame(QPainter& painter, const Look& look) {
    Fill(painter, look);
    const QRect r = look.rect;
    const int y = r.top() + FrameLineOffset(look.font);
    // The rectangle starts at the caption's middle and is one pixel short at the right, which
    // leaves room for the light line. With rect 100 by 50 at the origin and an offset of 8, the
    // shadow outline covers columns 0 to 98 and rows 8 to 48, the light one columns 1 to 99 and
    // rows 9 to 49, as a one-pixel outline reaches one pixel beyond the size given to drawRect.
    const QPalette palette = QApplication::palette();
    // Etched: a shadow line with a light line inside it.
    const QRect line(r.left(), y, r.width() - 1, r.bottom() - y);
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 0, 0));
    if (look.caption.isEmpty()) {
        return;
    }
    painter.setFont(look.font);
    const QFontMetrics fm(look.font);
    const int gap = std::max(2, fm.horizontalAdvance(QLatin1Char(' ')) / 2);
    // Measured with the mnemonic flag, so the "&" of an access key adds no width. If a space is 4
    // pixels wide, gap is 2: the text starts 8 pixels from the left and the line is cleared from
    // pixel 6.
    QRect text = fm.boundingRect(QRect(r.left() + 6 + gap, r.top(), r.width(), fm.height()),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, look.caption);
    text.setTop(r.top());
    text.setHeight(fm.height());
    // Wipes the etched line behind the caption, so it must come after the outlines and before the
    // text. It uses the back colour even when the frame is not opaque.
    painter.fillRect(text.adjusted(-gap, 0, gap, 0), look.back);
    painter.setPen(TextColor(look));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, look.caption);
}

void DrawLabel(QPainter& painter, const Look& look) {
    Fill(painter, look);
    QRect inside = look.rect;
    if (look.border) {
        painter.setPen(look.fore);
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn one pixel larger than the size given, so one is taken off to keep
        // the right and bottom edges within rect.
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    if (look.caption.isEmpty()) {
        return;
    }
    QString text = look.caption;
    // A CR LF pair becomes one line break, so that the CR does not reach drawText as a character
    // of its own.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    painter.setFont(look.font);
    painter.setPen(TextColor(look));
    int flags = Horizontal(look.alignment) | Qt::AlignTop | Qt::TextShowMnemonic;
    if (look.wrap) {
        flags |= Qt::TextWordWrap;
    }
    painter.drawText(inside, flags, text);
}

void DrawTextBox(QPainter& painter, const Look& look) {
    const int margin = look.border ? FieldMargin() : 1;
    if (look.border) {
        SunkenField(painter, look);
    } else {
        painter.fillRect(look.rect, look.back);
    }
    QRect inside = look.rect.adjusted(margin, margin, -margin, -margin);
    if (look.scrollBars != 0) {
        const int bar = Style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // scrollBars is read as two bits: 1 horizontal, 2 vertical, so 3 gives both. Each bar then
        // stops short of the other: in a field 100 by 60 with bars 16 thick, the vertical one is
        // 16 by 44 and the horizontal one 84 by 16, and the corner keeps the field's back colour.
        if (look.scrollBars & 2) {
            Look v = look;
            v.rect = QRect(inside.right() - bar + 1, inside.top(), bar,
                           inside.height() - ((look.scrollBars & 1) ? bar : 0));
            v.back = QApplication::palette().color(QPalette::Button);
            DrawScrollBar(painter, v);
        }
        if (look.scrollBars & 1) {
            Look h = look;
            h.rect = QRect(inside.left(), inside.bottom() - bar + 1,
                           inside.width() - ((look.scrollBars & 2) ? bar : 0), bar);
            h.back = QApplication::palette().color(QPalette::Button);
            DrawScrollBar(painter, h);
        }
        // The text area gives up the space of the bars just drawn, so the text is aligned, wrapped
        // and clipped beside them.
        inside.adjust(0, 0, (look.scrollBars & 2) ? -bar : 0, (look.scrollBars & 1) ? -bar : 0);
    }
    if (look.caption.isEmpty()) {
        return;
    }
    painter.save();
    // Intersecting keeps a clip the caller has already set. Without the clip, long text would run
    // over the edge and the bars.
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setFont(look.font);
    painter.setPen(TextColor(look));
    // There is no mnemonic flag, unlike in a label: an "&" in the text shows as typed.
    int flags = Horizontal(look.alignment) | Qt::AlignTop;
    if (look.wrap) {
        flags |= Qt::TextWordWrap;
    }
    painter.drawText(inside, flags, look.caption);
    painter.restore();
}

void DrawListBox(QPainter& painter, const Look& look) {
    Look field = look;
    field.caption.clear();
    field.scrollBars = 0;
    SunkenField(painter, field);
    const QRect inside =
        look.rect.adjusted(FieldMargin(), FieldMargin(), -FieldMargin(), -FieldMargin());
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setFont(look.font);
    painter.setPen(TextColor(look));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, look.caption);
    painter.restore();
}

void DrawComboBox(QPainter& painter, const Look& look) {
    QStyleOptionComboBox option;
    Prepare(option, look, painter);
    option.editable = true;
    option.frame = true;
    option.currentText = look.caption;
    option.subControls = QStyle::SC_All;
    Style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    Style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter);
}

void DrawScrollBar(QPainter& painter, const Look& look) {
    QStyleOptionSlider option;
    Prepare(option, look, painter);
    // A square rect counts as horizontal.
    option.orientation = look.rect.width() >= look.rect.height() ? Qt::Horizontal : Qt::Vertical;
    if (option.orientation == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 10;
    option.singleStep = 1;
    option.sliderPosition = option.sliderValue = 0;
    option.subControls = QStyle::SC_All;
    // The style places a bar's arrows and slider as if it stood at the painter's origin.
    painter.save();
    // The translation reads the option's position, so it must come before that position is reset
    // to the origin.
    painter.translate(option.rect.topLeft());
    option.rect.moveTopLeft(QPoint(0, 0));
    Style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
    painter.restore();
}

void DrawPictureBox(QPainter& painter, const Look& look) {
    Fill(painter, look);
    if (look.border) {
        painter.setPen(QApplication::palette().color(QPalette::Dark));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(look.rect.adjusted(0, 0, -1, -1));
    }
}

void DrawPanel(QPainter& painter, const Look& look) {
    Fill(painter, look);
    const QPalette palette = QApplication::palette();
    const QRect r = look.rect.adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // The dark lines come after the light ones, so the two corners both pairs share, bottom left
    // and top right, end up dark.
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (!look.caption.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(TextColor(look));
        painter.drawText(look.rect.adjusted(2, 1, -2, -1),
                         Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, look.caption);
    }
}

// The name may be wider than the face and stick out on both sides. For a face 32 wide at 0 and a
// name of 56 pixels, width is 60 and the rectangle spans -14 to 45, with the same middle as the
// face. One empty row stays between face and name.
QRect IconNameRect(const Look& look) {
    const QFontMetrics fm(look.font);
    const int width = fm.horizontalAdvance(look.caption) + 4;
    return QRect(look.rect.center().x() - width / 2 + 1, look.rect.bottom() + 2, width,
                 fm.height());
}

void DrawIconControl(QPainter& painter, const Look& look, const QPixmap& picture,
                     const QRect& name) {
    // The caption is cleared for the button only, so that the name appears once, in its own
    // rectangle.
    Look face = look;
    face.caption.clear();
    DrawButton(painter, face);
    if (!picture.isNull()) {
        // The picture shrinks to leave 3 pixels on each side, keeping its proportions, but is
        // never enlarged. On a 32 by 32 face, a 48 by 24 picture becomes 26 by 13, while a 16 by
        // 16 one keeps its size.
        const QSize size = picture.size()
                               .scaled(look.rect.size() - QSize(6, 6), Qt::KeepAspectRatio)
                               .boundedTo(picture.size());
        QRect place(QPoint(), size);
        place.moveCenter(look.rect.center());
        painter.drawPixmap(place, picture);
    }
    if (!look.caption.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(TextColor(look));
        painter.drawText(name, Qt::AlignCenter, look.caption);
    }
}

} // namespace platform::forms
