// BatchWindow: the stop question, and the close box during a run.
#include "tools/batchwindow.h"

#include "platform/msgbox.h"

#include <QCloseEvent>

bool BatchWindow::goesOn(const QString &title)
{
    if (!m_stopRequested) return true;
    m_asking = true;
    const MsgBox::Result answer = MsgBox::show(QStringLiteral("Do you want to stop the process?"),
                                               MsgBox::YesNo | MsgBox::Question, title, this);
    m_asking = false;
    if (answer == MsgBox::Yes) return false;
    m_stopRequested = false;
    return true;
}

void BatchWindow::closeEvent(QCloseEvent *event)
{
    // The question is modal; the run's step that asked it must find its window when it returns.
    if (m_asking) {
        event->ignore();
        return;
    }
    abandonRun();
    event->accept();
}
