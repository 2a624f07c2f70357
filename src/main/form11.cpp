// Form11: clears what its boxes name and, with the list emptied, puts the main window into its no-file state.
#include "main/form11.h"

#include "controls/styledbutton/styledbutton.h"
#include "main/twipsgeometry.h"

#include <QCheckBox>
#include <QGroupBox>

Form11::Form11(MainWindow mainWindow, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_main(std::move(mainWindow))
{
    setWindowTitle(QStringLiteral("Clear"));
    TwipsGeometry::setFixedSize(this, 3900, 1800);

    GroupBox1 = new QGroupBox(QStringLiteral("Options"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    TwipsGeometry::place(GroupBox1, 120, 120, 2280, 1455);
    CheckBox1 = new QCheckBox(QStringLiteral("Tag text"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    TwipsGeometry::place(CheckBox1, 240, 405, 1815, 300);
    CheckBox2 = new QCheckBox(QStringLiteral("ListBox"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    TwipsGeometry::place(CheckBox2, 240, 870, 1815, 300);

    StyledButton1 = new StyledButton(this);
    StyledButton1->setObjectName(QStringLiteral("StyledButton1"));
    StyledButton1->setCaption(QStringLiteral("OK"));
    TwipsGeometry::place(StyledButton1, 2580, 240, 1155, 375);
    StyledButton2 = new StyledButton(this);
    StyledButton2->setObjectName(QStringLiteral("StyledButton2"));
    StyledButton2->setCaption(QStringLiteral("Cancel"));
    TwipsGeometry::place(StyledButton2, 2580, 720, 1155, 375);

    connect(StyledButton1, &StyledButton::Click, this, &Form11::StyledButton1_Click);
    connect(StyledButton2, &StyledButton::Click, this, &QWidget::close);
}

void Form11::StyledButton1_Click()
{
    if (CheckBox1->isChecked() && m_main.clearTagText) m_main.clearTagText();
    if (CheckBox2->isChecked()) ClearFileList();
    const int count = m_main.fileCount ? m_main.fileCount() : 0;
    if (m_main.setTotalFilesText) m_main.setTotalFilesText(QStringLiteral("Total Files: %1").arg(count));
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
