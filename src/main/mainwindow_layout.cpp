// MainWindow: the proportional layout of the window's controls, and the preview fitted again after a resize.
#include "main/mainwindow.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/picturebox.h"
#include "main/proportionallayout.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/tagtextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOutControls();
}

// The controls that follow the window, in the order they are moved; each is placed from its own record.
// The toolbar is laid out by the window itself.
QList<QWidget *> MainWindow::layoutControls() const
{
    QList<QWidget *> controls{newSizeFrame,
                              widthBox,
                              quickSizeBox,
                              resizeButton,
                              keepAspectBox,
                              heightUnitsLabel,
                              widthUnitsLabel,
                              heightBox,
                              widthLabel,
                              heightLabel,
                              fileCountLabel_,
                              quickSizeLabel,
                              includeSubfoldersBox,
                              previousPictureButton,
                              nextPictureButton,
                              detailsView_,
                              fileList_,
                              tagText_};
    for (QRadioButton *option : tagSelector_->options())
        controls.append(option);
    controls.append({fileListFrame, editFrame, previewFrame, tagSelectorFrame, propertiesFrame, previewBox_});
    return controls;
}

// The proportions are those of the client area below the menu bar and toolbar at its design size, which
// the window recorded when it was made (before it was fitted to the screen).
void MainWindow::layOutControls()
{
    layoutRecords_.resizeControls(centralWidget(), layoutControls());
    if (isMaximized() && fileList_->count() >= 1) renderPreviewAgain();
    if (!isMaximized() && !isMinimized()) renderPreviewAgain();
}

// Made from the selected file: a picture the stepping buttons showed gives way to it.
void MainWindow::renderPreviewAgain()
{
    previewBox_->setPicture(std::nullopt);
    layoutRecords_.resizeControl(previewBox_, centralWidget());
    loadSelectedPreviewSource();
    fitPictureIntoPreview();
}
