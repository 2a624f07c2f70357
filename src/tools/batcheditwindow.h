// BatchEditWindow: the "Batch Edit" window, which writes one text into one tag of every JPEG file of a
// folder.
#pragma once

#include "tools/batchwindow.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class StyledButton;
class StyledProgressBar;
class TagSelector;
class TagTextBox;

namespace BatchEdit {
class Run;
}

class BatchEditWindow : public BatchWindow
{
    Q_OBJECT
public:
    explicit BatchEditWindow(QWidget *parent = nullptr);
    ~BatchEditWindow() override;

private:
    void abandonRun() override;
    void browseForFolder();
    void startRun();
    void writeNextFile();
    void endStopped();
    // The run ended at a file it could not write: the buttons come back and the user is told which file, why,
    // and how far the run got.
    void reportFailure();
    void setRunning(bool running);

    QLineEdit *m_folderBox = nullptr;
    StyledButton *m_browseButton = nullptr;
    TagTextBox *m_tagText = nullptr;
    QCheckBox *m_includeSubfoldersBox = nullptr;
    QGroupBox *m_optionsFrame = nullptr;
    TagSelector *m_tagSelector = nullptr;
    StyledButton *m_startButton = nullptr;
    StyledButton *m_stopButton = nullptr;
    StyledButton *m_cancelButton = nullptr;
    StyledProgressBar *m_progressBar = nullptr;
    QLabel *m_fileCountLabel = nullptr;
    QLabel *m_percentLabel = nullptr;

    std::unique_ptr<BatchEdit::Run> m_run;
    int m_unreadableNames = 0; // files of the run's folder left out for their names
};
