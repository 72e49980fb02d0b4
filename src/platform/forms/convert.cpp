/*
 * Translates between Qt's values and those of the language: lengths, colours, mouse and shift
 * masks, key codes, typed characters and captions with access keys. The functions keep no state;
 * lengths depend on the current screen's twips per pixel and system colours on the application's
 * palette. The two key functions answer different questions about one event: which key it was, and
 * which character it types. In both, 0 means there is nothing to report, and the controls then
 * skip their handlers.
 */
#include "platform/forms/convert.h"

#include "platform/text.h"
#include "platform/windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include <cmath>
#include <utility>

namespace platform::forms {

int PixelsX(double twips) {
    // Rounds to the nearest pixel, halves away from zero: at 15 twips per pixel, 100 twips are
    // 6.67 and give 7. The way back is not rounded, so 7 pixels give 105 twips, not 100.
    return static_cast<int>(std::lround(twips / windows::Screen().twipsPerPixelX));
}

int PixelsY(double twips) {
    return static_cast<int>(std::lround(twips / windows::Screen().twipsPerPixelY));
}

double TwipsX(double pixels) {
    return pixels * windows::Screen().twipsPerPixelX;
}

double TwipsY(double pixels) {
    return pixels * windows::Screen().twipsPerPixelY;
}

QColor ToQColor(long color) {
    // The high bit marks a system colour and the low byte selects it: 0x80000012 gives 0x12, the
    // button text. An index not listed falls back to the window colour.
    if (color & 0x80000000L) {
        QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
        case 0x05: // window background
            return palette.color(QPalette::Base);
        case 0x08: // window text
            return palette.color(QPalette::Text);
        case 0x0F: // button face
            return palette.color(QPalette::Button);
        case 0x12: // button text
            return palette.color(QPalette::ButtonText);
        case 0x11: // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 0x0D: // highlight
            return palette.color(QPalette::Highlight);
        case 0x0E: // highlight text
            return palette.color(QPalette::HighlightedText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte, the reverse of the usual RRGGBB order: 0xFF8000 is red 0, green
    // 128, blue 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

long FromQColor(const QColor& color) {
    // Alpha is dropped and the high bit stays clear, so a system colour that went through ToQColor
    // comes back as a plain RGB value.
    return static_cast<long>(color.red()) | (static_cast<long>(color.green()) << 8) |
           (static_cast<long>(color.blue()) << 16);
}

int ButtonOf(Qt::MouseButtons buttons) {
    int out = 0;
    if (buttons & Qt::LeftButton) {
        out |= 1;
    }
    if (buttons & Qt::RightButton) {
        out |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        out |= 4;
    }
    return out;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int out = 0;
    if (modifiers & Qt::ShiftModifier) {
        out |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        out |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        out |= 4;
    }
    return out;
}

int KeyCodeOf(const QKeyEvent& event) {
    int key = event.key();
    // Letters give their capital's code whatever the shift state. The ranges work by offset: F5 is
    // 112 + 4 = 116.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return 'A' + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return '0' + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) {
        return 112 + (key - Qt::Key_F1);
    }
    // Punctuation: the key that types it on a US keyboard.
    static const std::pair<int, int> punctuation[] = {
        {'!', '1'}, {'@', '2'}, {'#', '3'},  {'$', '4'}, {'%', '5'}, {'^', '6'},  {'&', '7'},
        {'*', '8'}, {'(', '9'}, {')', '0'},  {';', 186}, {':', 186}, {'=', 187},  {'+', 187},
        {',', 188}, {'<', 188}, {'-', 189},  {'_', 189}, {'.', 190}, {'>', 190},  {'/', 191},
        {'?', 191}, {'`', 192}, {'~', 192},  {'[', 219}, {'{', 219}, {'\\', 220}, {'|', 220},
        {']', 221}, {'}', 221}, {'\'', 222}, {'"', 222}};
    // Qt names the key by the character it types, so shifted and unshifted characters need entries
    // of their own that share a code: ';' and ':' both give 186.
    for (auto [ch, code] : punctuation) {
        if (key == ch) {
            return code;
        }
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is Tab, and ShiftOf tells the two apart.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int KeyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z) {
        // Ctrl with a letter types a control character: Ctrl+C is 1 + 2 = 3. This must come before
        // the next test, which gives 0 for other keys held with Ctrl or Alt.
        return 1 + (event.key() - Qt::Key_A);
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return 0;
    }
    QString text = event.text();
    if (text.size() != 1 || text[0].unicode() < 32) {
        return 0;
    }
    std::string bytes = fromQt(text);
    // A character that takes more than one byte in the converted text has no KeyAscii. The
    // unsigned cast keeps codes from 128 to 255 from turning negative.
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
}

QString CharOfAscii(int ascii) {
    // Only the low eight bits of the code are used.
    return toQt(std::string(1, static_cast<char>(ascii)));
}

QString WithoutAccessKeys(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A pair is consumed as one, so "Save && E&xit" becomes "Save & Exit". A lone
            // ampersand at the end vanishes too.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out.append('&');
                ++i;
            }
            continue;
        }
        out.append(caption[i]);
    }
    return out;
}

QString AccessKeyHtml(const QString& caption) {
    QString out;
    bool underlined = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QString c(caption[i]);
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            c = QString(caption[i]);
            // The first marked character alone is underlined; later marks are dropped and their
            // characters shown plainly. Text is escaped piece by piece, so a "<" in a caption is
            // not read as a tag.
            if (caption[i] != '&' && !underlined) {
                underlined = true;
                out += "<u>" + c.toHtmlEscaped() + "</u>";
                continue;
            }
        } else if (caption[i] == '&') {
            continue;
        }
        out += caption[i] == '\n' ? QString("<br>") : c.toHtmlEscaped();
    }
    return out;
}

bool HasAccessKey(const QString& caption) {
    // The bound leaves out a final ampersand, which marks nothing. Pairs are skipped whole: in
    // "&&&x" the first two are text and the third marks x.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                return true;
            }
            ++i;
        }
    }
    return false;
}

} // namespace platform::forms
