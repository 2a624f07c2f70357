// Pixel probes: checking a drawn surface at chosen points, reading a row of it, finding its ink.
#pragma once

#include "controls/common/gdisurface.h"

#include <QList>
#include <QTest>

// A point of a surface and the colour expected there (0x00BBGGRR).
struct Probe
{
    int x, y;
    quint32 colour;
};
using Probes = QList<Probe>;
Q_DECLARE_METATYPE(Probes)

// Records a failure, naming the point and the colour found, at the first probe that differs.
inline void comparePixels(const GdiSurface &s, const Probes &probes)
{
    for (const auto &[x, y, colour] : probes)
        QVERIFY2(s.pixel(x, y) == colour, qPrintable(QString("(%1, %2) is %3, expected %4")
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(s.pixel(x, y), 6, 16, QChar('0'))
                                                         .arg(colour, 6, 16, QChar('0'))));
}

// The colours of `count` pixels of row y from column x on.
inline QList<quint32> pixelRow(const GdiSurface &s, int y, int x, qsizetype count)
{
    QList<quint32> row;
    for (int i = 0; i < count; ++i)
        row.append(s.pixel(x + i, y));
    return row;
}

// The points that differ from the ground, in row order.
inline QList<QPoint> inked(const GdiSurface &s, quint32 ground = 0xFFFFFF)
{
    QList<QPoint> points;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != ground) points.append(QPoint(x, y));
    return points;
}
