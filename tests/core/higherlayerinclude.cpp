// Compiled with the core library's include folders only, by the layering test: the core's own header is
// found, a header of the platform library is not.
#include "core/numeric.h"
#include "platform/msgbox.h"
