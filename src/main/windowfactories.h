// WindowFactories: the main library's windows, registered with the registry of loaded windows.
#pragma once

class AppContext;

namespace WindowFactories {

// Registers the factories of MainWindow and of the windows it opens: settings, full-screen view, date and
// time, find and replace, about, clear and rename; and how assistive tools see the small ones. Called once
// the application exists. Each window is made with what it needs of app, whose registry holds them.
void registerMainLibrary(AppContext &app);

} // namespace WindowFactories
