// MainWindow: the "New size" panel, which rewrites the selected file at the size its boxes give.
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main/resizepanel.h"
#include "platform/appcontext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void MainWindow::connectNewSizePanel()
{
    // The panel's percentages and proportions refer to the size last loaded.
    ResizePanel::connectBoxes(sizePanel(), this, [this] { return m_shared->pictureSize(); });
    connect(m_keepAspectBox, &QCheckBox::clicked, this,
            [this] { ResizePanel::aspectRatioClicked(m_keepAspectBox); });
    connect(m_resizeButton, &SchemeButton::Click, this, &MainWindow::resizeSelectedFile);
}

ResizePanel::Controls MainWindow::sizePanel() const
{
    return {m_quickSizeBox, m_widthBox, m_heightBox, m_keepAspectBox};
}

void MainWindow::applyQuickSize()
{
    ResizePanel::quickSizePicked(sizePanel(), m_quickSizeBox->currentIndex(), m_shared->pictureSize());
}

// The file selected in the list is rewritten, whatever picture the stepping buttons show; the preview and
// the boxes keep what they show until the entry is selected again.
void MainWindow::resizeSelectedFile()
{
    ResizePanel::resizePicture(m_shared->tagFilePath(), m_app.pictureBudget, m_widthBox->text(),
                               m_heightBox->text(), this);
}
