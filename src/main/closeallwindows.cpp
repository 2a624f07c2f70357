// closeAllWindows: closing all windows through the registry of loaded windows.
#include "main/closeallwindows.h"

#include "platform/forms.h"

void closeAllWindows()
{
    for (int n = Forms::count(); n >= 1; --n) {
        const QList<QWidget *> windows = Forms::loaded();
        if (windows.size() < n) n = int(windows.size());
        if (n < 1) return;
        Forms::unload(windows.at(n - 1));
        if (Forms::count() == n) return;
    }
}
