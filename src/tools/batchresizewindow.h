// BatchResizeWindow: the "Batch Resize" window, which scales every JPEG file of a folder into another folder.
#pragma once

#include "core/picturebudget.h"
#include "main/resizepanel.h"
#include "main/sharedstate.h"

#include "tools/batchwindow.h"

#include <memory>

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class StyledButton;
class StyledProgressBar;

namespace BatchResize {
class Run;
}

// Idle while m_run is null; a run starts at startRun and goes on one file per event-loop turn,
// each writeNextFile queuing the next with a zero-delay timer, so Stop and the close box are
// handled between two files.
class BatchResizeWindow : public BatchWindow
{
    Q_OBJECT
public:
    // The previews and the run decode within budget.
    BatchResizeWindow(PictureBudget::Budget &budget, std::shared_ptr<SharedState> shared,
                      QWidget *parent = nullptr);
    ~BatchResizeWindow() override;

private:
    // Called from BatchWindow::closeEvent, not while the stop question is open; it drops the run,
    // so a writeNextFile already queued returns at once on the null m_run.
    void abandonRun() override;
    void createControls();
    void restoreSettings();
    void pickQuickSize(int index);
    void browseForSource();
    void browseForDestination();
    void showEntry(int row);
    // Signals of the list are blocked while it is rebuilt, so clearing and refilling it previews
    // no entry.
    QStringList loadSourceFiles(bool *tooManyOpen);
    void preview(const QString &path);
    void startRun();
    void writeNextFile();
    // stopped is true only when the user confirmed Stop: then the bar and both labels are reset
    // and hidden; at a normal end they keep the last file's progress.
    void endRun(bool stopped);
    void reportFailure();
    void setRunning(bool running);
    ResizePanel::Controls sizePanel() const;

    // Shared with the previews and every run, so it must outlive the window.
    PictureBudget::Budget &m_pictureBudget;
    // Holds the picture size that the quick-size percentages take, set by each successful preview.
    std::shared_ptr<SharedState> m_shared;
    QLineEdit *m_sourceBox = nullptr;
    StyledButton *m_sourceButton = nullptr;
    QLineEdit *m_destinationBox = nullptr;
    StyledButton *m_destinationButton = nullptr;
    QCheckBox *m_includeSubfoldersBox = nullptr;
    QCheckBox *m_keepExistingBox = nullptr;
    QCheckBox *m_keepAspectBox = nullptr;
    QGroupBox *m_sizeFrame = nullptr;
    QComboBox *m_quickSizeBox = nullptr;
    QLineEdit *m_widthBox = nullptr;
    QLineEdit *m_heightBox = nullptr;
    QListWidget *m_sourceList = nullptr;
    PictureBox *m_previewBox = nullptr;
    QLabel *m_fileCountLabel = nullptr;
    QLabel *m_percentLabel = nullptr;
    StyledProgressBar *m_progressBar = nullptr;
    StyledButton *m_resizeButton = nullptr;
    StyledButton *m_stopButton = nullptr;
    StyledButton *m_cancelButton = nullptr;

    // Resetting it ends the run before its next write; reportFailure reads failureMessage first.
    std::unique_ptr<BatchResize::Run> m_run;
    // Counted when a run starts and said after its end, or beside the "no picture files" message.
    int m_unreadableNames = 0; // files of the source folder left out for their names
};
