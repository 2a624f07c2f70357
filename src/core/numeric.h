// Numeric helpers: rounding and conversions with the semantics the windows' arithmetic relies on.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace Numeric {

// Round to the nearest whole number, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}
inline float roundHalfEven(float value)
{
    return std::nearbyintf(value);
}

// Conversions to integers that round half to even and fail where the value does not fit.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
// Conversion to a 16-bit value that truncates toward zero, failing where it does not fit.
std::optional<int16_t> truncToInt16(double value);

// Twips: 1440 per inch of the screen's logical DPI, and fewer per pixel where the application font is larger
// than the 9 points the windows are laid out for. At 96 dpi and 9 points, as in the tests, a pixel is 15.
int twipsPerPixelX();
int twipsPerPixelY();
// How much larger than the 9 points the application font is (1 where it is not larger): a window's own
// font sizes grow by it as its layout does.
double fontGrowth();
// The screen's own twips per pixel, whatever the font.
int screenTwipsPerPixelX();
int screenTwipsPerPixelY();
// A length in twips as whole pixels, rounded half to even.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

} // namespace Numeric
