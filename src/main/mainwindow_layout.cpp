// MainWindow: the proportional layout of the window's controls, and the preview fitted again after a resize.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/proportionallayout.h"
#include "main/sharedstate.h"

#include <QListWidget>

namespace {

// The controls that follow the window, in the order they are moved; each is placed from its own record.
// The toolbar is laid out by the window itself.
const QStringList LayoutControls{
    "fraSize",      "txtWidth",      "cbQuick",       "SchemeButton3", "chkAspectRatio", "lblUnitsH",
    "lblUnitsW",    "txtHeight",     "lblWidth",      "lblHeight",     "Label4",         "lblQuick",
    "CheckBox1",    "SchemeButton1", "SchemeButton2", "ListView1",     "List1",          "Text1",
    "RadioButton1", "RadioButton2",  "RadioButton3",  "RadioButton4",  "RadioButton5",   "GroupBox1",
    "GroupBox2",    "Preview",       "GroupBox4",     "GroupBox5",     "Picture1"};

} // namespace

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// The proportions are those of the client area below the menu bar and toolbar, which is the inner size
// the first resize recorded.
void MainWindow::Form_Resize()
{
    ProportionalLayout::resizeControls(centralWidget(), LayoutControls);
    if (isMaximized() && List1->count() >= 1) renderPreviewAgain();
    if (!isMaximized() && !isMinimized()) renderPreviewAgain();
}

// Made from the selected file, read again: a picture the stepping buttons showed gives way to it.
void MainWindow::renderPreviewAgain()
{
    Picture1->setPicture(std::nullopt);
    Image1.reset();
    ProportionalLayout::resizeControl(Picture1, centralWidget());
    loadIntoImage1(SharedState::currentFilePath);
    fitImage1IntoPreview();
}
