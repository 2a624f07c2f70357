// Form11: clears what its boxes name and, with the list emptied, puts the main window into its no-file state.
#include "main/form11.h"

#include "main/dialogcontrols.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace DialogControls;

// m_main supplies the callbacks into the main window. Each one is tested before it is called, so a
// missing callback is skipped.
Form11::Form11(MainWindow mainWindow, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_main(std::move(mainWindow))
{
    setWindowTitle(QStringLiteral("Clear"));
    TwipsGeometry::setFixedSize(this, 3900, 1800);

    GroupBox1 = placed(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("GroupBox1"), 120, 120,
                       2280, 1455);
    CheckBox1 = placed(new QCheckBox(QStringLiteral("Tag text"), GroupBox1), QStringLiteral("CheckBox1"), 240,
                       405, 1815, 300);
    CheckBox1->setChecked(true);
    CheckBox2 = placed(new QCheckBox(QStringLiteral("ListBox"), GroupBox1), QStringLiteral("CheckBox2"), 240,
                       870, 1815, 300);

    StyledButton1 =
        addButton(this, QStringLiteral("StyledButton1"), QStringLiteral("OK"), 2580, 240, 1155, 375);
    StyledButton2 =
        addButton(this, QStringLiteral("StyledButton2"), QStringLiteral("Cancel"), 2580, 720, 1155, 375);

    connect(StyledButton1, &StyledButton::Click, this, &Form11::StyledButton1_Click);
    connect(StyledButton2, &StyledButton::Click, this, &QWidget::close);
}

void Form11::StyledButton1_Click()
{
    if (CheckBox1->isChecked() && m_main.clearTagText) m_main.clearTagText();
    if (CheckBox2->isChecked()) ClearFileList();
    // The count is read after both clears, so the total shows what remains. With no fileCount
    // callback the count is taken as 0.
    const int count = m_main.fileCount ? m_main.fileCount() : 0;
    if (m_main.setTotalFilesText) m_main.setTotalFilesText(QStringLiteral("Total Files: %1").arg(count));
    // The current file path is forgotten only when the list ends up empty.
    if (count == 0 && m_main.clearCurrentFilePath) m_main.clearCurrentFilePath();
    close();
}

void Form11::ClearFileList()
{
    if (m_main.removeAllFiles) m_main.removeAllFiles();
    // A deletion the list refused keeps the main window as it is.
    if (m_main.fileCount && m_main.fileCount() != 0) return;
    if (m_main.enterNoFileState) m_main.enterNoFileState();
}
