// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"

namespace ToolFactories {

void registerToolLibrary()
{
}

} // namespace ToolFactories
