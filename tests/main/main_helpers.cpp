// Fixtures of the main window's tests.
#include "main_helpers.h"

#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/windowfactories.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <sys/stat.h>

namespace Fixtures {

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void typeText(QWidget *widget, const QString &text)
{
    // Characters below 0x80 go through keyClick with a char; any other character is sent with
    // Qt::Key_unknown and the character as the event's text, so a widget that reads the text still
    // receives it.
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool tabTo(const QWidget *target)
{
    // Each press goes to whatever widget holds the focus at that moment, so the focus walks the
    // chain; a null focus widget ends the walk with false, and twenty presses bound it when target
    // is never reached.
    for (int i = 0; i < 20 && !target->hasFocus(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused) return false;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return target->hasFocus();
}

void selectText(QPlainTextEdit *box, int start, int length)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    // The anchor stays at start and the cursor moves to start + length, so the selection runs
    // forwards: start 3, length 4 selects units 3 to 6.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

void clickOption(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace Fixtures

namespace MainWindowFixture {

namespace {

// Made by record() and dropped by reset(); path(), paths() and pictures() need record() to have
// run since the last reset(), or they use a null pointer.
std::unique_ptr<QTemporaryDir> folder;

} // namespace

void record(AppContext &app, Record &record)
{
    // The record is cleared first; both lambdas hold it by reference, so it must outlive the test
    // until reset() clears the responder.
    record = Record();
    app.messageBoxResponder = [&record](const MsgBox::Call &call) {
        record.messages.append(call);
        // The answer is read when each box is shown, so a test can change record.answer after
        // record().
        return record.answer;
    };
    app.windows.setEndHandler([&record] { ++record.ends; });
    // Replacing the pointer destroys any earlier QTemporaryDir, which removes its folder.
    folder = std::make_unique<QTemporaryDir>();
}

QStringList said(const Record &record)
{
    QStringList texts;
    for (const MsgBox::Call &call : record.messages)
        texts.append(call.prompt + " | " + call.title);
    return texts;
}

QString path(const QString &name)
{
    return folder->filePath(name);
}

QStringList paths(const QStringList &names)
{
    QStringList all;
    for (const QString &name : names)
        all.append(path(name));
    return all;
}

QStringList pictures(const QStringList &names)
{
    const QStringList all = paths(names);
    for (const QString &picture : all)
        Fixtures::writePicture(picture, 16, 12);
    return all;
}

MainWindow *open(AppContext &app)
{
    WindowFactories::registerMainLibrary(app);
    auto *window = app.windows.form<MainWindow>(Forms::Window::Main);
    // Settings are restored before the window is shown, in the order open() keeps for the
    // program's own start.
    window->restoreSettings();
    window->show();
    return window;
}

MainWindow *openWith(AppContext &app, const QStringList &paths)
{
    MainWindow *window = open(app);
    if (!paths.isEmpty()) window->addDroppedFiles(paths);
    return window;
}

void dropData(QWidget *target, const QMimeData &data)
{
    const QPoint where(10, 10);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // QVERIFY returns from this helper only, so a refused drag enter stops before the drop but the
    // calling test goes on unless it checks QTest::currentTestFailed().
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
}

void drop(MainWindow *window, const QStringList &paths)
{
    QByteArray list;
    // text/uri-list separates its URLs with CRLF; each path is percent-encoded by toEncoded.
    for (const QString &path : paths)
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    QMimeData data;
    data.setData("text/uri-list", list);
    dropData(window->fileList()->viewport(), data);
}

QSize sizeBoxes(const MainWindow *window)
{
    // toInt gives 0 for an empty box or text that is not a number.
    return QSize(control<QLineEdit>(window, "widthBox")->text().toInt(),
                 control<QLineEdit>(window, "heightBox")->text().toInt());
}

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QWidget *fromMenu(MainWindow *window, const char *action, Forms::Window form)
{
    control<QAction>(window, action)->trigger();
    QWidget *shown = AppContext::of(window)->windows.loadedForm(form);
    // qFatal ends the whole test program, not just the current test.
    if (!shown || !shown->isVisible()) qFatal("%s did not open", qPrintable(Forms::objectName(form)));
    return shown;
}

bool unloaded(const AppContext &app, Forms::Window window)
{
    // qWaitFor polls with its default timeout of five seconds and returns false if the form is
    // still loaded then.
    return QTest::qWaitFor([&app, window] { return !app.windows.loadedForm(window); });
}

Forms::Window windowNamed(const QString &objectName)
{
    for (int i = 0; i < Forms::WindowCount; ++i)
        if (Forms::objectName(Forms::Window(i)) == objectName) return Forms::Window(i);
    qFatal("no window is named %s", qPrintable(objectName));
}

void reset(AppContext &app)
{
    // Deleting skips closeEvent, so no closing step runs and nothing is asked or saved.
    for (QWidget *window : app.windows.loaded())
        delete window;
    QFile::remove(Settings::settingsFilePath(Settings::ProgramName));
    QFile::remove(Settings::settingsFilePath(Settings::ApplicationTitle));
    app.messageBoxResponder = nullptr;
    app.folderBrowserResponder = nullptr;
    app.commonDialogResponder = nullptr;
    QApplication::clipboard()->clear();
    folder.reset();
}

SharedState &shared(const AppContext &app)
{
    auto *window = app.windows.loadedForm<MainWindow>(Forms::Window::Main);
    if (!window) qFatal("no main window is loaded");
    return *window->sharedState();
}

MainWindow *restart(MainWindow *window)
{
    // The context is taken before close, since the window may be destroyed afterwards.
    AppContext &app = *AppContext::of(window);
    QPointer<MainWindow> guard(window);
    // The QPointer becomes null once the window is deleted; a refused close or a window still
    // alive after the wait gives null, and the new window opens only after the old one is gone.
    if (!window->close() || !QTest::qWaitFor([&guard] { return guard.isNull(); })) return nullptr;
    return open(app);
}

} // namespace MainWindowFixture
