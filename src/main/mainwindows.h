// The windows of the main window's library, registered by name with the registry of loaded windows.
#pragma once

namespace MainWindows {

// Registers the factories of Form1, the settings window and the full-screen view.
void registerFactories();

} // namespace MainWindows
