// Fixtures of the main window's tests: small pictures and folders made at test time.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QListWidget;

namespace Fixtures {

// Writes a width x height JPEG (or any format Qt writes, by the suffix) of one colour; the path back.
QString writePicture(const QString &path, int width, int height, QColor color = Qt::red,
                     const char *format = "JPEG");
// Writes text bytes that are no picture.
QString writeText(const QString &path, const QByteArray &bytes = "not a picture");
// Makes a FIFO; false where the file system cannot hold one.
bool makeFifo(const QString &path);
// The texts of a list's entries, in order.
QStringList entries(const QListWidget *list);

} // namespace Fixtures
