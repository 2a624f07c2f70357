// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/thumbnailoptionswindow.h"
#include "tools/thumbnailviewerwindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("ThumbnailViewerWindow"), [] { return new ThumbnailViewerWindow; });
    Forms::registerFactory(QStringLiteral("ThumbnailOptionsWindow"),
                           [] { return new ThumbnailOptionsWindow; });
}

} // namespace ToolFactories
