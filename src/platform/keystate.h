// KeyState: whether a key is held down or was pressed since the last query, as a window asks on activation.
#pragma once

#include <QObject>

class AppContext;

namespace KeyState {

inline constexpr int VirtualKeyEscape = 27;
// The answer's bits: the key is down now, and it went down since the previous query of the same key.
inline constexpr int KeyDown = 0x8000, PressedSinceLastQuery = 0x0001;

// The one application-wide filter that records the presses and releases of Esc; the AppContext holds it.
class EscapeWatcher : public QObject
{
public:
    bool down = false;
    bool pressedSinceQuery = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Starts watching the keyboard of the whole program for app; key presses before this are not seen. Called
// again it does nothing.
void watchKeyboard(AppContext &app);

// The state of the key (Esc is the only key watched): 0 when it is up and was not pressed since the last
// query. Clears the pressed-since bit.
int asyncKeyState(const AppContext &app, int virtualKey);

} // namespace KeyState
