// Module15: closing every open window.
#pragma once

namespace Module15 {

// Closes the loaded windows, the most recently loaded first, each running its own closing steps, until one
// refuses to close.
void UnloadAllForms();

} // namespace Module15
