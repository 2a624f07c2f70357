// Glossmark: starts the application and opens the main window.
#include "main/mainwindow.h"
#include "main/windowfactories.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tools/toolfactories.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppContext context;
    // The program ends when the last loaded window is unloaded, or at once when asked, not when the last
    // visible window closes: hidden windows such as the settings window stay loaded.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowFactories::registerMainLibrary(context);
    ToolFactories::registerToolLibrary(context);

    // A settings file that could not be read would read as defaults and be replaced by the first save: it
    // is put aside, and the user told, before any window reads its settings.
    for (const QString &appName : {Settings::ProgramName, Settings::ApplicationTitle})
        if (const std::optional<QString> said = Settings::keepUnreadableAside(appName))
            MsgBox::show(*said, MsgBox::OkOnly | MsgBox::Exclamation, QString(), nullptr);

    auto *window = context.windows.form<MainWindow>(Forms::Window::Main);
    window->restoreSettings(true);
    window->show();
    return app.exec();
}
