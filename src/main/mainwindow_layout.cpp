// MainWindow: the proportional layout of the window's controls, and the preview fitted again after a resize.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/proportionallayout.h"
#include "main/sharedstate.h"

#include <QListWidget>

namespace {

// The controls that follow the window, in the order they are moved; each is placed from its own record.
// The toolbar is laid out by the window itself.
const QStringList LayoutControls{"newSizeFrame",
                                 "widthBox",
                                 "quickSizeBox",
                                 "resizeButton",
                                 "keepAspectBox",
                                 "heightUnitsLabel",
                                 "widthUnitsLabel",
                                 "heightBox",
                                 "widthLabel",
                                 "heightLabel",
                                 "fileCountLabel",
                                 "quickSizeLabel",
                                 "includeSubfoldersBox",
                                 "previousPictureButton",
                                 "nextPictureButton",
                                 "detailsView",
                                 "fileList",
                                 "tagText",
                                 "tagSelector1",
                                 "tagSelector2",
                                 "tagSelector3",
                                 "tagSelector4",
                                 "tagSelector5",
                                 "fileListFrame",
                                 "editFrame",
                                 "previewFrame",
                                 "tagSelectorFrame",
                                 "propertiesFrame",
                                 "previewBox"};

} // namespace

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOutControls();
}

// The proportions are those of the client area below the menu bar and toolbar at its design size, which
// the window recorded when it was made (before it was fitted to the screen).
void MainWindow::layOutControls()
{
    ProportionalLayout::resizeControls(centralWidget(), LayoutControls);
    if (isMaximized() && fileList_->count() >= 1) renderPreviewAgain();
    if (!isMaximized() && !isMinimized()) renderPreviewAgain();
}

// Made from the selected file: a picture the stepping buttons showed gives way to it.
void MainWindow::renderPreviewAgain()
{
    previewBox_->setPicture(std::nullopt);
    ProportionalLayout::resizeControl(previewBox_, centralWidget());
    loadSelectedPreviewSource();
    fitPictureIntoPreview();
}
