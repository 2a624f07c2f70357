// MsgBox: QMessageBox with Windows' choices of buttons and icon.
#include "platform/msgbox.h"

#include "platform/appcontext.h"
#include "platform/settings.h"
#include "platform/windowdialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace MsgBox {
namespace {

// Both switches below fall through to {Ok} for OkOnly and for any value outside the enum, so the
// vector is never empty; defaultAnswer and show rely on that when they take front().
std::vector<Result> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case OkCancel:
        return {Ok, Cancel};
    case AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case YesNoCancel:
        return {Yes, No, Cancel};
    case YesNo:
        return {Yes, No};
    case RetryCancel:
        return {Retry, Cancel};
    case OkOnly:
        break;
    }
    return {Ok};
}

// A value outside the enum falls back to QMessageBox::Ok.
QMessageBox::StandardButton standardButton(Result r)
{
    switch (r) {
    case Ok:
        return QMessageBox::Ok;
    case Cancel:
        return QMessageBox::Cancel;
    case Abort:
        return QMessageBox::Abort;
    case Retry:
        return QMessageBox::Retry;
    case Ignore:
        return QMessageBox::Ignore;
    case Yes:
        return QMessageBox::Yes;
    case No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Exclamation has no Qt namesake and is shown as QMessageBox::Warning.
QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Critical:
        return QMessageBox::Critical;
    case Question:
        return QMessageBox::Question;
    case Exclamation:
        return QMessageBox::Warning;
    case Information:
        return QMessageBox::Information;
    case NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Result defaultAnswer(Style style)
{
    const std::vector<Result> results = buttonsOf(style.buttons);
    const size_t defaultIndex = size_t(style.defaultButton);
    // The default button counts into the button list, with the first button as the fallback. For
    // example, YesNo with DefaultButton3 gives index 2 against 2 buttons, so Yes.
    return defaultIndex < results.size() ? results[defaultIndex] : results.front();
}

Result show(const QString &prompt, Style style, const QString &title, QWidget *parent)
{
    // With a responder set on the parent's AppContext, no box is built and the responder's answer
    // is returned as it stands.
    const Call call{prompt, style, title.isEmpty() ? Settings::ApplicationTitle : title};
    if (const AppContext *app = AppContext::of(parent); app && app->messageBoxResponder)
        return app->messageBoxResponder(call);

    // NoButton starts the box empty, so it holds only the buttons added below, in buttonsOf order.
    const WindowDialog<QMessageBox> owned(iconOf(style.icon), call.title, prompt, QMessageBox::NoButton,
                                          parent);
    QMessageBox &box = *owned;
    const std::vector<Result> results = buttonsOf(style.buttons);
    std::vector<QPushButton *> buttons;
    for (Result r : results)
        buttons.push_back(box.addButton(standardButton(r)));
    const size_t defaultIndex = size_t(style.defaultButton);
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
    box.exec();
    // A click is looked for only while owned.alive() holds; otherwise the fallbacks below decide.
    for (size_t i = 0; owned.alive() && i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return results[i];
    // With no matching click, a YesNoCancel box gives Cancel and a YesNo box gives Yes.
    for (Result r : results)
        if (r == Cancel) return Cancel;
    return results.front();
}

} // namespace MsgBox
