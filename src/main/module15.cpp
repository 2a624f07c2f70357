// Module15: closing all windows through the registry of loaded windows.
#include "main/module15.h"

#include "platform/forms.h"

namespace Module15 {

void UnloadAllForms()
{
    for (int n = Forms::count(); n >= 1; --n) {
        const QList<QWidget *> windows = Forms::loaded();
        if (windows.size() < n) n = int(windows.size());
        if (n < 1) return;
        Forms::unload(windows.at(n - 1));
        if (Forms::count() == n) return;
    }
}

} // namespace Module15
