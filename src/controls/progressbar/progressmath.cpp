// ProgressMath: value to percentage and back, and the colour mixing of the progress bar's styles.
#include "controls/progressbar/progressmath.h"

#include "core/numeric.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <limits>

namespace ProgressMath {

std::optional<qint32> percentageForValue(qint32 value, qint32 max, qint32 min, ValueError *error)
{
    const auto fail = [error](ValueError e) -> std::optional<qint32> {
        if (error) *error = e;
        return std::nullopt;
    };
    if (error) *error = ValueError::None;
    // The product is taken in 64 bits so value x 100 can be checked against the 32-bit range
    // before use: a value of 30,000,000 gives 3,000,000,000, above qint32's maximum, and fails as
    // Overflow.
    const qint64 scaled = qint64(value) * 100;
    if (scaled > std::numeric_limits<qint32>::max() || scaled < std::numeric_limits<qint32>::min())
        return fail(ValueError::Overflow);
    if (max == 0) return fail(scaled == 0 ? ValueError::Overflow : ValueError::DivisionByZero);
    // Example: value 50, max 200, min 10 gives 5000 / 200 + 10 = 35; a result the conversion
    // cannot fit in 32 bits comes back empty and is reported as Overflow.
    const std::optional<qint32> percentage = Numeric::toInt32(double(scaled) / max + min);
    return percentage ? percentage : fail(ValueError::Overflow);
}

std::optional<qint32> valueForPercentage(qint32 percentage, qint32 max, qint32 min)
{
    // With min 0 or below the divisor is 1, so percentage 25 and max 200 give 25 / 100 x 200 = 50,
    // the value that produced it.
    const double divisor = min > 0 ? min : 1;
    return Numeric::toInt32(percentage / 100.0 * max / divisor);
}

quint32 lightenColor(quint32 color, int amount)
{
    // Integer arithmetic truncates: channel 200 with amount 100 gives 155 x 200 / 255 = 121, plus
    // 100 = 221.
    const auto mix = [amount](int channel) { return (255 - amount) * channel / 255 + amount; };
    return Bgr::rgb(mix(Bgr::red(color)), mix(Bgr::green(color)), mix(Bgr::blue(color)));
}

quint32 blendColors(AppContext *app, quint32 first, quint32 second, int amount)
{
    // Translated first, so a colour naming a system colour is split into the channels it stands
    // for.
    first = SysColors::translate(app, first);
    second = SysColors::translate(app, second);
    const auto mix = [amount](int a, int b) {
        // Amount 255 keeps all of a, amount 0 all of b; the sum is rounded half to even.
        return int(Numeric::roundHalfEven((255 - amount) * b / 255.0 + a * amount / 255.0));
    };
    return Bgr::rgb(mix(Bgr::red(first), Bgr::red(second)), mix(Bgr::green(first), Bgr::green(second)),
                    mix(Bgr::blue(first), Bgr::blue(second)));
}

} // namespace ProgressMath
