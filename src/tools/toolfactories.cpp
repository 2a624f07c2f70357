// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "platform/forms.h"
#include "tools/commentsearchwindow.h"
#include "tools/searchsettingswindow.h"

namespace ToolFactories {

void registerToolLibrary()
{
    Forms::registerFactory(QStringLiteral("CommentSearchWindow"), [] { return new CommentSearchWindow; });
    Forms::registerFactory(QStringLiteral("SearchSettingsWindow"), [] { return new SearchSettingsWindow; });
}

} // namespace ToolFactories
