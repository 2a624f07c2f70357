// ToolFactories: the folder tools' windows, registered with the registry of loaded windows.
#pragma once

class AppContext;

namespace ToolFactories {

// Registers the factories of the windows that work on a whole folder: the comment search and its results,
// the thumbnail viewer and its options, batch edit and batch resize.
// Each window is made with what it needs of app, whose registry holds them.
void registerToolLibrary(AppContext &app);

} // namespace ToolFactories
