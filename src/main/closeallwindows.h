// closeAllWindows: closing every loaded window, as the program's end does.
#pragma once

#include "platform/forms.h"

// Closes the loaded windows, the most recently loaded first, each running its own closing steps, until one
// refuses to close.
void closeAllWindows(Forms::Registry &windows);
