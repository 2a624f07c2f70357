// WindowFactories: each window of the main library made on the main window it works on.
#include "main/windowfactories.h"

#include "main/aboutwindow.h"
#include "main/checkboxaccessible.h"
#include "main/cleardialog.h"
#include "main/datetimedialog.h"
#include "main/findreplacedialog.h"
#include "main/fullscreenview.h"
#include "main/mainwindow.h"
#include "main/renamefiledialog.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"

#include <QAccessibleWidget>

namespace {

// The dialogs that work on the main window find it loaded; without it they have nothing to act on.
MainWindow *mainWindow()
{
    return qobject_cast<MainWindow *>(Forms::loadedForm(Forms::Window::Main));
}

TagTextBox *mainText()
{
    MainWindow *window = mainWindow();
    return window ? window->tagText() : nullptr;
}

// Assistive tools see the small windows as dialogs named by their titles, as Windows' own dialogs are,
// and the full-screen view as a window, not as a bare client area.
QAccessibleInterface *smallWindowAccessible(const QString &className, QObject *object)
{
    static const QStringList smallWindows{
        QString::fromLatin1(SettingsWindow::staticMetaObject.className()),
        QString::fromLatin1(RenameFileDialog::staticMetaObject.className()),
        QString::fromLatin1(ClearDialog::staticMetaObject.className()),
        QString::fromLatin1(DateTimeDialog::staticMetaObject.className()),
        QString::fromLatin1(FindReplaceDialog::staticMetaObject.className()),
        QString::fromLatin1(AboutWindow::staticMetaObject.className()),
    };
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow()) return nullptr;
    if (className == QLatin1String(FullScreenView::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (!smallWindows.contains(className)) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Dialog);
}

} // namespace

namespace WindowFactories {

void registerMainLibrary()
{
    QAccessible::installFactory(smallWindowAccessible);
    QAccessible::installFactory(CheckBoxAccessible::factory);
    Forms::registerFactory(Forms::Window::Main, [] { return new MainWindow; });
    Forms::registerFactory(Forms::Window::Settings, [] { return new SettingsWindow; });
    Forms::registerFactory(Forms::Window::FullScreen, FullScreenView::factory([] {
                               MainWindow *window = mainWindow();
                               return window ? window->sharedState()->previewFilePath() : QString();
                           }));
    Forms::registerFactory(Forms::Window::DateTime, [] { return new DateTimeDialog(mainText()); });
    Forms::registerFactory(Forms::Window::FindReplace, [] { return new FindReplaceDialog(mainText()); });
    Forms::registerFactory(Forms::Window::About, [] { return new AboutWindow; });
    Forms::registerFactory(Forms::Window::Clear, [] {
        MainWindow *window = mainWindow();
        return new ClearDialog(window ? window->clearActions() : ClearDialog::Actions{});
    });
    Forms::registerFactory(Forms::Window::RenameFile, []() -> QWidget * {
        MainWindow *window = mainWindow();
        return window ? new RenameFileDialog(*window, window->sharedState()) : nullptr;
    });
}

} // namespace WindowFactories
