// The main library's window factories.
#include "main/mainwindows.h"

#include "main/dialog1.h"
#include "main/form1.h"
#include "main/form10.h"
#include "main/form11.h"
#include "main/form6.h"
#include "main/frmfind.h"
#include "main/frmsplash.h"
#include "main/fullscreen.h"
#include "main/modpublic.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"

namespace {

// The dialogs that work on the main window find it loaded; without it they have nothing to act on.
Form1 *mainWindow()
{
    return qobject_cast<Form1 *>(Forms::loadedForm(QStringLiteral("Form1")));
}

TagTextBox *mainText()
{
    Form1 *form1 = mainWindow();
    return form1 ? form1->Text1 : nullptr;
}

} // namespace

namespace MainWindows {

void registerFactories()
{
    Forms::registerFactory(QStringLiteral("Form1"), [] { return new Form1; });
    Forms::registerFactory(QStringLiteral("Form6"), [] { return new Form6; });
    Forms::registerFactory(QStringLiteral("FullScreen"),
                           FullScreen::factory([] { return modPublic::PreviewFilePath; }));
    Forms::registerFactory(QStringLiteral("Dialog1"), [] { return new Dialog1(mainText()); });
    Forms::registerFactory(QStringLiteral("frmFind"), [] { return new frmFind(mainText()); });
    Forms::registerFactory(QStringLiteral("frmSplash"), [] { return new frmSplash; });
    Forms::registerFactory(QStringLiteral("Form11"), [] {
        Form1 *form1 = mainWindow();
        return new Form11(form1 ? form1->clearCallbacks() : Form11::MainWindow{});
    });
    Forms::registerFactory(QStringLiteral("Form10"), []() -> QWidget * {
        Form1 *form1 = mainWindow();
        return form1 ? new Form10(*form1) : nullptr;
    });
}

} // namespace MainWindows
