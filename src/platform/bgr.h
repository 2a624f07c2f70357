// Bgr: packed 0x00BBGGRR colours, as Windows and the controls keep them, and their conversion for Qt.
#pragma once

#include <QColor>
#include <QtGlobal>
#include <algorithm>

namespace Bgr {

constexpr int red(quint32 c)
{
    return int(c & 0xFFu);
}
constexpr int green(quint32 c)
{
    return int((c >> 8) & 0xFFu);
}
constexpr int blue(quint32 c)
{
    return int((c >> 16) & 0xFFu);
}

// RGB(r, g, b): an argument above 255 counts as 255, one below 0 as 0.
constexpr quint32 rgb(int r, int g, int b)
{
    const auto clamp = [](int v) { return quint32(std::clamp(v, 0, 255)); };
    return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}

inline QRgb toQRgb(quint32 c)
{
    return qRgb(red(c), green(c), blue(c));
}
inline quint32 fromQRgb(QRgb c)
{
    return rgb(qRed(c), qGreen(c), qBlue(c));
}
inline QColor toQColor(quint32 c)
{
    return QColor(red(c), green(c), blue(c));
}

} // namespace Bgr
