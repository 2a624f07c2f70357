// WindowFactories: each window of the main library made on the main window it works on.
#include "main/windowfactories.h"

#include "main/aboutwindow.h"
#include "main/checkboxaccessible.h"
#include "main/cleardialog.h"
#include "main/comboboxaccessible.h"
#include "main/datetimedialog.h"
#include "main/findreplacedialog.h"
#include "main/fullscreenview.h"
#include "main/mainwindow.h"
#include "main/renamefiledialog.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/appcontext.h"

#include <QAccessibleWidget>

namespace {

// The dialogs that work on the main window find it loaded; without it they have nothing to act on.
MainWindow *mainWindow(const AppContext &app)
{
    return app.windows.loadedForm<MainWindow>(Forms::Window::Main);
}

TagTextBox *mainText(const AppContext &app)
{
    MainWindow *window = mainWindow(app);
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

void registerMainLibrary(AppContext &app)
{
    QAccessible::installFactory(smallWindowAccessible);
    QAccessible::installFactory(CheckBoxAccessible::factory);
    QAccessible::installFactory(ComboBoxAccessible::factory);
    Forms::Registry &windows = app.windows;
    windows.registerFactory(Forms::Window::Main, [&app] { return new MainWindow(app); });
    windows.registerFactory(Forms::Window::Settings, [] { return new SettingsWindow; });
    windows.registerFactory(Forms::Window::FullScreen, FullScreenView::factory(app.pictureBudget, [&app] {
                                MainWindow *window = mainWindow(app);
                                return window ? window->sharedState()->previewFilePath() : QString();
                            }));
    windows.registerFactory(Forms::Window::DateTime, [&app] { return new DateTimeDialog(mainText(app)); });
    windows.registerFactory(Forms::Window::FindReplace,
                            [&app] { return new FindReplaceDialog(mainText(app)); });
    windows.registerFactory(Forms::Window::About, [] { return new AboutWindow; });
    windows.registerFactory(Forms::Window::Clear, [&app] {
        MainWindow *window = mainWindow(app);
        return new ClearDialog(window ? window->clearActions() : ClearDialog::Actions{});
    });
    windows.registerFactory(Forms::Window::RenameFile, [&app]() -> QWidget * {
        MainWindow *window = mainWindow(app);
        return window ? new RenameFileDialog(*window, window->sharedState()) : nullptr;
    });
}

} // namespace WindowFactories
