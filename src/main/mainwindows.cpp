// The main library's window factories.
#include "main/mainwindows.h"

#include "main/form1.h"
#include "main/form6.h"
#include "main/fullscreen.h"
#include "main/modpublic.h"
#include "platform/forms.h"

namespace MainWindows {

// Each name maps to a factory that builds a new window on every call; FullScreen's factory gets a
// function returning modPublic::PreviewFilePath when called, not its value at registration.
void registerFactories()
{
    Forms::registerFactory(QStringLiteral("Form1"), [] { return new Form1; });
    Forms::registerFactory(QStringLiteral("Form6"), [] { return new Form6; });
    Forms::registerFactory(QStringLiteral("FullScreen"),
                           FullScreen::factory([] { return modPublic::PreviewFilePath; }));
}

} // namespace MainWindows
