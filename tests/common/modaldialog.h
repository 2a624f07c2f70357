// answerModalDialog: lets a test act on the real modal dialog that the code under test is about to show.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// `step` runs on the dialog once it is shown (null when the modal window is not a Dialog). Whatever the step
// does, also when a check in it fails and returns early, the dialog is rejected afterwards if still open, so
// a test never hangs on a dialog left open.
template <typename Dialog> void answerModalDialog(std::function<void(Dialog *)> step)
{
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        step(qobject_cast<Dialog *>(modal));
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible()) dialog->reject();
    });
}
