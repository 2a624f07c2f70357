// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/commentsearchwindow.h"
#include "tools/searchresultswindow.h"
#include "tools/searchsettingswindow.h"
#include "tools/thumbnailoptionswindow.h"
#include "tools/thumbnailviewerwindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("CommentSearchWindow"), [] { return new CommentSearchWindow; });
    Forms::registerFactory(QStringLiteral("SearchSettingsWindow"), [] { return new SearchSettingsWindow; });
    Forms::registerFactory(QStringLiteral("SearchResultsWindow"), [] { return new SearchResultsWindow; });
    Forms::registerFactory(QStringLiteral("ThumbnailViewerWindow"), [] { return new ThumbnailViewerWindow; });
    Forms::registerFactory(QStringLiteral("ThumbnailOptionsWindow"),
                           [] { return new ThumbnailOptionsWindow; });
}

} // namespace ToolFactories
