// BatchWindow: what the two batch windows share of a run: the Stop flag, the stop question before the next
// file, and closing the window between two files.
#pragma once

#include <QWidget>

class BatchWindow : public QWidget
{
    Q_OBJECT
protected:
    explicit BatchWindow(QWidget *parent) : QWidget(parent, Qt::Window) {}

    // Stop only sets the flag; the run polls it before its next file.
    void requestStop() { m_stopRequested = true; }
    void startPolling() { m_stopRequested = false; }
    // Whether the run goes on with its next file: when Stop was pressed, the user is asked under title, and
    // No clears the flag.
    bool goesOn(const QString &title);

    // Closing during a run ends it between two files: the file last written is complete, and no other is
    // written. The window ends its run here.
    void closeEvent(QCloseEvent *event) override;
    virtual void abandonRun() = 0;

private:
    bool m_stopRequested = false;
    bool m_asking = false;
};
