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

#include "platform/msgbox.h"

#include <QList>

class Form1;

namespace MainWindowFixture {

// What the program said while a test ran, and how often it ended.
struct Record
{
    QList<MsgBox::Call> messages;
    MsgBox::Result answer = MsgBox::Ok; // every message box is answered so
    int ends = 0;
};
// Starts a test: message boxes and the end of the program go to record until reset().
void record(Record &record);

// The main window as the program starts it: the windows registered, loaded through the registry, its
// start-up run and shown.
Form1 *open();
// Destroys every loaded window without running its closing steps, forgets the settings, the dialogs'
// answers and the clipboard, and resets the shared variables, so that the next test starts afresh.
void reset();
// Writes a value into the program's settings file.
void setSetting(const QString &section, const QString &key, const QString &value);

} // namespace MainWindowFixture
