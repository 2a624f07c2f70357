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

void MainWindow::connectResizePanel()
{
    const ResizePanel::Controls panel{cbQuick, txtWidth, txtHeight, chkAspectRatio};
    ResizePanel::installKeyFilters(panel);
    connect(cbQuick, &QComboBox::activated, this, &MainWindow::cbQuick_Click);
    connect(cbQuick->lineEdit(), &QLineEdit::textEdited, this,
            [panel] { ResizePanel::quickSizeTyped(panel, loadedPictureSize()); });
    // Every change, typed or set by code, couples the other box while the aspect ratio is kept.
    connect(txtWidth, &QLineEdit::textChanged, this,
            [panel] { ResizePanel::sizeChanged(panel, true, loadedPictureSize()); });
    connect(txtHeight, &QLineEdit::textChanged, this,
            [panel] { ResizePanel::sizeChanged(panel, false, loadedPictureSize()); });
    connect(chkAspectRatio, &QCheckBox::clicked, this,
            [this] { ResizePanel::aspectRatioClicked(chkAspectRatio); });
    connect(SchemeButton3, &SchemeButton::Click, this, &MainWindow::SchemeButton3_Click);
}

void MainWindow::cbQuick_Click()
{
    ResizePanel::quickSizePicked({cbQuick, txtWidth, txtHeight, chkAspectRatio}, cbQuick->currentIndex(),
                                 loadedPictureSize());
}

// The file selected in the list is rewritten, whatever picture the stepping buttons show; the preview and
// the boxes keep what they show until the entry is selected again.
void MainWindow::SchemeButton3_Click()
{
    ResizePanel::resizePicture(SharedState::tagFilePath, txtWidth->text(), txtHeight->text());
}
