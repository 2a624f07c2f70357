// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/thumbnailoptionswindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("ThumbnailOptionsWindow"),
                           [] { return new ThumbnailOptionsWindow; });
}

} // namespace ToolFactories
