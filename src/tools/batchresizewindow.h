// BatchResizeWindow: the "Batch Resize" window, which scales every JPEG file of a folder into another folder.
#pragma once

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

class BatchResizeWindow : public BatchWindow
{
    Q_OBJECT
public:
    explicit BatchResizeWindow(std::shared_ptr<SharedState> shared, QWidget *parent = nullptr);
    ~BatchResizeWindow() override;

private:
    void abandonRun() override;
    void createControls();
    void restoreSettings();
    void pickQuickSize(int index);
    void browseForSource();
    void browseForDestination();
    void showEntry(int row);
    void loadSourceFiles();
    void startRun();
    void writeNextFile();
    void endRun(bool stopped);
    void reportFailure();
    void setRunning(bool running);
    ResizePanel::Controls sizePanel() const;

    std::shared_ptr<SharedState> m_shared;
    QLineEdit *sourceBox = nullptr;
    StyledButton *sourceButton = nullptr;
    QLineEdit *destinationBox = nullptr;
    StyledButton *destinationButton = nullptr;
    QCheckBox *includeSubfoldersBox = nullptr;
    QCheckBox *keepExistingBox = nullptr;
    QCheckBox *keepAspectBox = nullptr;
    QGroupBox *sizeFrame = nullptr;
    QComboBox *quickSizeBox = nullptr;
    QLineEdit *widthBox = nullptr;
    QLineEdit *heightBox = nullptr;
    QListWidget *sourceList = nullptr;
    PictureBox *previewBox = nullptr;
    QLabel *fileCountLabel = nullptr;
    QLabel *percentLabel = nullptr;
    StyledProgressBar *progressBar = nullptr;
    StyledButton *resizeButton = nullptr;
    StyledButton *stopButton = nullptr;
    StyledButton *cancelButton = nullptr;

    std::unique_ptr<BatchResize::Run> run;
    int unreadableNames = 0; // files of the source folder left out for their names
};
