// MainWindow: the "New size" panel, which rewrites the selected file at the size its boxes give.
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main/resizepanel.h"
#include "main/sharedstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The size last loaded by the picture loader: the panel's percentages and proportions refer to it.
QSize loadedPictureSize()
{
    return SharedState::pictureSize;
}

} // namespace

void MainWindow::connectNewSizePanel()
{
    ResizePanel::connectBoxes({quickSizeBox, widthBox, heightBox, keepAspectBox}, this, loadedPictureSize);
    connect(keepAspectBox, &QCheckBox::clicked, this,
            [this] { ResizePanel::aspectRatioClicked(keepAspectBox); });
    connect(resizeButton, &SchemeButton::Click, this, &MainWindow::resizeSelectedFile);
}

void MainWindow::applyQuickSize()
{
    ResizePanel::quickSizePicked({quickSizeBox, widthBox, heightBox, keepAspectBox},
                                 quickSizeBox->currentIndex(), loadedPictureSize());
}

// The file selected in the list is rewritten, whatever picture the stepping buttons show; the preview and
// the boxes keep what they show until the entry is selected again.
void MainWindow::resizeSelectedFile()
{
    ResizePanel::resizePicture(SharedState::tagFilePath, widthBox->text(), heightBox->text());
}
