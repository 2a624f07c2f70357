// Pixel probes: checking a drawn surface at chosen points, reading a row of it, finding its ink.
#pragma once

#include "controls/common/gdisurface.h"

#include <QFileInfo>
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

// Compares a picture with the reviewed one kept under tests/ (reference, a path from there). A picture that
// differs is written to the build folder under the reference's file name, for a person to compare and, where
// the change is wanted, to copy over the reference.
inline void compareWithReference(const QImage &picture, const QString &reference)
{
    const QImage expected = QImage(QStringLiteral(GLOSSMARK_SOURCE_DIR "/tests/") + reference)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (actual == expected) return;
    const QString written = QStringLiteral(GLOSSMARK_BINARY_DIR "/") + QFileInfo(reference).fileName();
    actual.save(written);
    QString difference = QString("the size is %1 x %2, the reference's %3 x %4")
                             .arg(actual.width())
                             .arg(actual.height())
                             .arg(expected.width())
                             .arg(expected.height());
    if (actual.size() == expected.size()) {
        for (int y = 0, found = 0; y < actual.height() && !found; ++y)
            for (int x = 0; x < actual.width() && !found; ++x)
                if ((found = actual.pixel(x, y) != expected.pixel(x, y)))
                    difference = QString("(%1, %2) is #%3, the reference's #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                                     .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
    }
    QFAIL(qPrintable(QString("%1 differs from %2: %3").arg(written, reference, difference)));
}
