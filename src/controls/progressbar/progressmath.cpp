// ProgressMath: value to percentage and back, and the colour mixing of the progress bar's styles.
#include "controls/progressbar/progressmath.h"

#include "platform/numeric.h"
#include "platform/syscolors.h"

#include <limits>

namespace ProgressMath {
namespace {

int channel(quint32 color, int index)
{
    return int((color >> (8 * index)) & 0xFFu);
}

quint32 fromChannels(int red, int green, int blue)
{
    return quint32(red) + quint32(green) * 256u + quint32(blue) * 65536u;
}

} // namespace

std::optional<qint32> percentageForValue(qint32 value, qint32 max, qint32 min)
{
    const qint64 scaled = qint64(value) * 100;
    if (scaled > std::numeric_limits<qint32>::max() || scaled < std::numeric_limits<qint32>::min())
        return std::nullopt;
    if (max == 0) return std::nullopt;
    return Numeric::toInt32(double(scaled) / max + min);
}

std::optional<qint32> valueForPercentage(qint32 percentage, qint32 max, qint32 min)
{
    const double divisor = min > 0 ? min : 1;
    return Numeric::toInt32(percentage / 100.0 * max / divisor);
}

quint32 lightenColor(quint32 color, int amount)
{
    int mixed[3];
    for (int i = 0; i < 3; ++i)
        mixed[i] = qMin((255 - amount) * channel(color, i) / 255 + amount, 255);
    return fromChannels(mixed[0], mixed[1], mixed[2]);
}

quint32 blendColors(quint32 first, quint32 second, int amount)
{
    first = SysColors::translate(first);
    second = SysColors::translate(second);
    int mixed[3];
    for (int i = 0; i < 3; ++i) {
        const double value = (255 - amount) * channel(second, i) / 255.0 + channel(first, i) * amount / 255.0;
        mixed[i] = int(Numeric::roundHalfEven(value));
    }
    return fromChannels(mixed[0], mixed[1], mixed[2]);
}

quint32 gradientColor(quint32 first, quint32 last, int steps, int i)
{
    // The per-line step is kept in single precision: the colours of long gradients depend on it.
    int mixed[3];
    for (int c = 0; c < 3; ++c) {
        const float start = float(channel(first, c));
        const float step = steps == 0 ? 0.0f : (float(channel(last, c)) - start) / float(steps);
        mixed[c] = int(Numeric::roundHalfEven(double(start) + double(step) * i));
    }
    return fromChannels(mixed[0], mixed[1], mixed[2]);
}

} // namespace ProgressMath
