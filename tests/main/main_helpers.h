// Fixtures of the main window's tests: small pictures and folders made at test time, and the main window
// started, fed and closed as the program does.
#pragma once

#include "core/file_helpers.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class MainWindow;
class SharedState;
class QListWidget;
class QMimeData;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace Fixtures {

// The texts of a list's entries, in order.
QStringList entries(const QListWidget *list);
// Types the text into the widget key by key, as a keyboard does, letters beyond ASCII too; "\n" is Return.
void typeText(QWidget *widget, const QString &text);
// Presses Tab in the focused control until the focus reaches target, as a keyboard user does; false where
// it does not within twenty presses.
bool tabTo(const QWidget *target);
// Selects `length` units from `start`, as the user does with the mouse.
void selectText(QPlainTextEdit *box, int start, int length);
// Clicks the option's round button, where a click always lands on it.
void clickOption(QRadioButton *option);

} // namespace Fixtures

namespace MainWindowFixture {

// What the program said while a test ran, and how often it ended.
struct Record
{
    QList<MsgBox::Call> messages;
    MsgBox::Result answer = MsgBox::Ok; // every message box is answered so
    int ends = 0;
};
// Starts a test: message boxes and the end of the program go to record until reset(), and the test gets
// a folder of its own. The test object holds the AppContext app they are set on, which the helpers below
// are given or find through the window they are given.
void record(AppContext &app, Record &record);
// The boxes shown, each as "prompt | title".
QStringList said(const Record &record);
// A path in the test's own folder; path("") is the folder itself.
QString path(const QString &name);
// The paths of these names in the test's folder.
QStringList paths(const QStringList &names);
// Pictures of 16 x 12 pixels in the test's folder; their paths.
QStringList pictures(const QStringList &names);

// The main window as the program starts it: the windows registered, loaded through the registry, its
// start-up run and shown.
MainWindow *open(AppContext &app);
// The main window with these files dropped on its list, which selects the last one.
MainWindow *openWith(AppContext &app, const QStringList &paths);
// Drops the data on the widget as a drag from another program ends there; the test fails where the widget
// refuses it.
void dropData(QWidget *target, const QMimeData &data);
// Drops the files on the list as a file manager does, with a URI list.
void drop(MainWindow *window, const QStringList &paths);
// Makes the window the active one, as a click on it does; false where it does not become active.
bool activate(QWidget *window);
// The window's control of that name; the test stops where it has none.
template <typename Control> Control *control(const QObject *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}
// The Width and Height boxes of the New size panel.
QSize sizeBoxes(const MainWindow *window);
// The window of that name as the main window's menu command (its action's name) opens it; the test stops
// where it does not show.
QWidget *fromMenu(MainWindow *window, const char *action, Forms::Window form);
// Waits until the window of that name is unloaded.
bool unloaded(const AppContext &app, Forms::Window window);
// The registry's window whose loaded instance carries that object name; fails the test where none does.
Forms::Window windowNamed(const QString &objectName);
// Destroys every loaded window without running its closing steps (the state they share goes with the main
// window), and forgets the settings, the dialogs' answers, the clipboard and the test's folder.
void reset(AppContext &app);
// The state the loaded main window shares with the windows it opens.
SharedState &shared(const AppContext &app);
// Closes the main window as the user does, with nothing to save, waits until it is gone and starts the
// program again; the settings stay. Null when the window did not close.
MainWindow *restart(MainWindow *window);

} // namespace MainWindowFixture
