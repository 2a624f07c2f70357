// MsgBox: message boxes with Windows' button and icon codes, behind a seam that tests answer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace MsgBox {

// Style = one Buttons value plus one Icon value (plus DefaultButton2/3).
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
enum Result : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Call
{
    QString prompt;
    int style = 0;
    QString title; // the title shown: the given one, or the application title when none was given
};

// Shows the box modally and returns the button chosen. Closing the box counts as Cancel where there is a
// Cancel button, otherwise as the only or first button.
Result show(const QString &prompt, int style = OkOnly, const QString &title = QString(),
            QWidget *parent = nullptr);

// Tests install a responder: every box is answered by it instead of being shown. An empty function restores
// the real boxes.
using Responder = std::function<Result(const Call &)>;
void setResponder(Responder responder);

} // namespace MsgBox
