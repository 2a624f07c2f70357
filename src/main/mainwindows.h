// The windows of the main window's library, registered by name with the registry of loaded windows.
#pragma once

namespace MainWindows {

// Registers the factories of Form1 and of the windows it opens: settings, full-screen view, date and time,
// find and replace, about and clear.
void registerFactories();

} // namespace MainWindows
