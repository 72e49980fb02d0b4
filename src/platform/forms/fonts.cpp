#include "platform/forms/fonts.h"

#include "platform/text.h"
#include "platform/windows.h"

#include <QApplication>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform::forms {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because std::tolower is undefined for negative values, which a
               // plain char above 127 can have.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct StandIn {
    const char* era;
    const char* installed;
};

// Liberation Sans Narrow comes close to the bitmap sans serifs' widths at the same pixel size;
// the condensed DejaVu is the second choice where it is missing.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans Narrow"},
    {"Small Fonts", "Liberation Sans Narrow"},
    {"System", "Liberation Sans Narrow"},
    {"Arial", "Liberation Sans"},
    {"Helv", "Liberation Sans Narrow"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

} // namespace

QString InstalledFamily(const std::string& family) {
    for (const StandIn& s : kStandIns) {
        if (SameName(family, s.era)) {
            return QString::fromLatin1(s.installed);
        }
    }
    return toQt(family);
}

// Points become twips, then pixels: 8.25 points are 165 twips, which gives 11 pixels at 15 twips a
// pixel and 14 at 12 (13.75 rounded). Both limits of 1 guard against a zero divisor and a zero
// font size.
int FontPixels(double points) {
    const int twipsPerPixel = std::max(1, windows::Screen().twipsPerPixelY);
    return std::max(1, static_cast<int>(std::lround(points * 20.0 / twipsPerPixel)));
}

QFont EraFont(const std::string& family, double points) {
    QFont font(InstalledFamily(family));
    const QString narrow = QString::fromLatin1("Liberation Sans Narrow");
    if (font.family() == narrow) {
        font.setFamilies({narrow, QString::fromLatin1("DejaVu Sans Condensed")});
    }
    font.setPixelSize(FontPixels(points));
    return font;
}

void UseEraFonts() {
    const QFont font = EraFont(kDefaultFontName, kDefaultFontSize);
    QApplication::setFont(font);
    // Tool tips keep a font of their own, so the application font alone would not reach them.
    QToolTip::setFont(font);
}

} // namespace platform::forms
