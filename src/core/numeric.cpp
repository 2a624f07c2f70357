// Numeric helpers: rounding, checked conversions and twips.
#include "core/numeric.h"

#include <QGuiApplication>
#include <QScreen>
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
    return 1440 / logicalDpi(true);
}

int twipsPerPixelY()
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
