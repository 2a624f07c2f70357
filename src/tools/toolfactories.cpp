// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/batcheditwindow.h"
#include "tools/batchresizewindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("BatchEditWindow"), [] { return new BatchEditWindow; });
    Forms::registerFactory(QStringLiteral("BatchResizeWindow"), [] { return new BatchResizeWindow; });
}

} // namespace ToolFactories
