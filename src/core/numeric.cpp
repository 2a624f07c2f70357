// Numeric helpers: rounding, checked conversions and twips.
#include "core/numeric.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace Numeric {
namespace {

template <typename Int> std::optional<Int> checkedInt(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    if (value < double(std::numeric_limits<Int>::min()) || value > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(value);
}

int logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? int(std::lround(dpi)) : 96;
}

// The windows are laid out for the desktop's default font. A larger application font makes every window
// larger in the same ratio, as a higher logical DPI would, so that its texts fit and its proportions stay;
// a smaller one leaves the layout as it is.
constexpr double DesignFontPoints = 9;

// Whole twips per pixel, as Windows counts them; truncating grows the layout at least as much as the font.
int twipsPerPixel(bool horizontal)
{
    return std::max(1, int(1440 / (logicalDpi(horizontal) * fontGrowth()) + 1e-9));
}

} // namespace

std::optional<int16_t> toInt16(double value)
{
    return checkedInt<int16_t>(roundHalfEven(value));
}

std::optional<int32_t> toInt32(double value)
{
    return checkedInt<int32_t>(roundHalfEven(value));
}

std::optional<int16_t> truncToInt16(double value)
{
    return checkedInt<int16_t>(std::trunc(value));
}

int twipsPerPixelX()
{
    return twipsPerPixel(true);
}

int twipsPerPixelY()
{
    return twipsPerPixel(false);
}

double fontGrowth()
{
    if (!qGuiApp) return 1;
    const QFont font = QGuiApplication::font();
    double points = font.pointSizeF();
    if (points <= 0) points = font.pixelSize() * 72.0 / logicalDpi(false);
    return std::max(1.0, points / DesignFontPoints);
}

int screenTwipsPerPixelX()
{
    return 1440 / logicalDpi(true);
}

int screenTwipsPerPixelY()
{
    return 1440 / logicalDpi(false);
}

int twipsToPixelsX(double twips)
{
    return int(roundHalfEven(twips / twipsPerPixelX()));
}

int twipsToPixelsY(double twips)
{
    return int(roundHalfEven(twips / twipsPerPixelY()));
}

double pixelsToTwipsX(double pixels)
{
    return pixels * twipsPerPixelX();
}

double pixelsToTwipsY(double pixels)
{
    return pixels * twipsPerPixelY();
}

} // namespace Numeric
