// MsgBox: message boxes with Windows' choices of buttons and icon, behind a seam that tests answer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace MsgBox {

// The buttons a box offers, the icon it shows and which button is the default.
enum Buttons : int { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum Icon : int { NoIcon, Critical, Question, Exclamation, Information };
enum DefaultButton : int { DefaultButton1, DefaultButton2, DefaultButton3 };
enum Result : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// A box's buttons, icon and default button, written as in `OkOnly | Information`; either part alone stands
// for itself with the other's first value.
struct Style
{
    Buttons buttons = OkOnly;
    Icon icon = NoIcon;
    DefaultButton defaultButton = DefaultButton1;

    constexpr Style() = default;
    constexpr Style(Buttons b) : buttons(b) {}
    constexpr Style(Icon i) : icon(i) {}
    constexpr Style(Buttons b, Icon i, DefaultButton d = DefaultButton1)
        : buttons(b), icon(i), defaultButton(d)
    {
    }
    bool operator==(const Style &) const = default;
};
constexpr Style operator|(Buttons buttons, Icon icon)
{
    return {buttons, icon};
}
constexpr Style operator|(Style style, DefaultButton defaultButton)
{
    return {style.buttons, style.icon, defaultButton};
}

struct Call
{
    QString prompt;
    Style style;
    QString title; // the title shown: the given one, or the application title when none was given
};

// Shows the box modally and returns the button chosen. Closing the box counts as Cancel where there is a
// Cancel button, otherwise as the only or first button. The box is modal to parent, the window it is opened
// from (or, where none is given, the application's), whose application object's responder may answer it.
Result show(const QString &prompt, Style style, const QString &title, QWidget *parent);

// The button that Return chooses in a box of this style: its default button.
Result defaultAnswer(Style style);

// A test's stand-in for the user, set on the AppContext: every box is answered by it instead of being shown.
using Responder = std::function<Result(const Call &)>;

} // namespace MsgBox
