// ProgressMath: the progress bar's value arithmetic and colour mixing, free of any drawing.
#pragma once

#include <QtGlobal>
#include <optional>

class AppContext;

namespace ProgressMath {

// How the bar's value arithmetic fails, numbered as Windows' run-time errors are.
enum class ValueError : int { None = 0, Overflow = 6, DivisionByZero = 11 };

// The percentage shown for a value: value x 100 / max + min, rounded half to even. Not clamped: the redraw
// lowers it to 100. A product or result outside 32 bits, and 0 / 0, overflow; another value over max 0
// divides by zero.
std::optional<qint32> percentageForValue(qint32 value, qint32 max, qint32 min, ValueError *error = nullptr);
// The value read back from a percentage. A positive min divides instead of being subtracted, so with one
// the value set does not come back; the hosts keep min 0. Empty outside 32 bits.
std::optional<qint32> valueForPercentage(qint32 percentage, qint32 max, qint32 min);

// A percentage as the redraw keeps it: never above 100, a negative one left as it is.
inline qint32 clampedPercentage(qint32 percentage)
{
    return percentage > 100 ? 100 : percentage;
}

// Mixes a colour (0x00BBGGRR, top byte ignored) towards white by amount (0 keeps it, 255 gives white).
quint32 lightenColor(quint32 color, int amount);
// amount / 255 of first mixed with the rest of second; both may name system colours, taken from app's.
quint32 blendColors(AppContext *app, quint32 first, quint32 second, int amount);

} // namespace ProgressMath
