// AppContext: the state the whole application shares, owned by one object that main() makes (a test makes
// its own) and hands to each window it opens; a window's widgets find it through their parents: the registry
// of loaded windows, the decode budget, the answers that stand in for the user at dialogs, the system colour
// table, the visual-styles switch, the watchers of the Esc key and of the focus window, the folder tree's
// item lists, and the screen, pointer and text engine a test gives.
#pragma once

#include "core/picturebudget.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/keystate.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/syscolors.h"
#include "platform/windowactivation.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

// The controls' text engine, known here by name only.
class TextEngine;

class AppContext
{
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // Gives the window (or a control a test makes on its own) this object, for it and every widget inside it.
    void adopt(QWidget *window);
    // The object of the nearest of the widget and its parents that was given one, as a widget inherits its
    // parent's palette; null where none was (a control painted on its own, a box opened from no window).
    static AppContext *of(const QWidget *widget);

    // The windows' factories and the windows loaded from them.
    Forms::Registry windows{*this};

    // The memory every decode of the program reserves before it starts: the windows hand it to their loaders
    // and runs.
    PictureBudget::Budget pictureBudget{PictureBudget::Bytes};

    // Seams for tests: where one is set, it answers in place of the real dialog or desktop program.
    MsgBox::Responder messageBoxResponder;
    CommonDialog::Responder commonDialogResponder;
    FolderBrowser::Responder folderBrowserResponder;
    Shell::OpenHandler openHandler;

    // The system colours as SysColors reads and sets them, seeded from the application palette on first use,
    // and the palette (its cache key) they last followed.
    std::optional<std::array<quint32, SysColors::Count>> systemColours;
    std::optional<qint64> followedPalette;

    // The folders the folder tree's item lists stand for while the program runs, item list 1 first.
    QStringList itemListFolders;

    // The screen as a test gives it: the room it leaves a window and the scale of its pixels over the
    // desktop's at 96 dpi. Empty and 0 leave them to the screen.
    QSize screenRoom;
    double screenScale = 0;

    // The engine that draws every control's text in place of its font's, as a test gives it; null leaves the
    // text to the fonts.
    std::shared_ptr<const TextEngine> textEngine;

    // Where the pointer is on the screen, as a test gives it; empty leaves it to the cursor.
    std::function<QPoint()> pointerPosition;

    // Whether a visual style can be used; on by default, switched off like Windows' classic look.
    bool visualStyles = true;

    // Made by KeyState::watchKeyboard() and WindowActivation::watchFocus() on first use.
    std::unique_ptr<KeyState::EscapeWatcher> escapeWatcher;
    std::unique_ptr<WindowActivation::FocusHistory> focusHistory;

private:
    // The widgets given this object, which forget it when it goes.
    QList<QPointer<QWidget>> m_adopted;
};
