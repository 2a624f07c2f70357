// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/batcheditwindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("BatchEditWindow"), [] { return new BatchEditWindow; });
}

} // namespace ToolFactories
