// MainWindow: the proportional layout of the window's controls, and the preview fitted again after a resize.
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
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
    QList<QWidget *> controls{m_newSizeFrame,
                              m_widthBox,
                              m_quickSizeBox,
                              m_resizeButton,
                              m_keepAspectBox,
                              m_heightUnitsLabel,
                              m_widthUnitsLabel,
                              m_heightBox,
                              m_widthLabel,
                              m_heightLabel,
                              m_fileCountLabel,
                              m_quickSizeLabel,
                              m_includeSubfoldersBox,
                              m_previousPictureButton,
                              m_nextPictureButton,
                              m_detailsView,
                              m_fileList,
                              m_tagText};
    for (QRadioButton *option : m_tagSelector->options())
        controls.append(option);
    controls.append(
        {m_fileListFrame, m_editFrame, m_previewFrame, m_tagSelectorFrame, m_propertiesFrame, m_previewBox});
    return controls;
}

// The proportions are those of the client area below the menu bar and toolbar at its design size, which
// the window recorded when it was made (before it was fitted to the screen).
void MainWindow::layOutControls()
{
    const QList<QWidget *> controls = layoutControls();
    m_layoutRecords.resizeControls(centralWidget(), controls);
    ProportionalLayout::fitTexts(centralWidget(), controls);
    if (isMaximized() && m_fileList->count() >= 1) renderPreviewAgain();
    if (!isMaximized() && !isMinimized()) renderPreviewAgain();
}

// Made from the selected file, into the box as the layout pass placed it: a picture the stepping buttons
// showed gives way to it.
void MainWindow::renderPreviewAgain()
{
    m_previewBox->setPicture(std::nullopt);
    loadSelectedPreviewSource();
    fitPictureIntoPreview();
}
