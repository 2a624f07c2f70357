// closeAllWindows: closing all windows through the registry of loaded windows.
#include "main/closeallwindows.h"

void closeAllWindows(Forms::Registry &windows)
{
    for (int n = windows.count(); n >= 1; --n) {
        const QList<QWidget *> loaded = windows.loaded();
        if (loaded.size() < n) n = int(loaded.size());
        if (n < 1) return;
        windows.unload(loaded.at(n - 1));
        if (windows.count() == n) return;
    }
}
