// ClearDialog: clears what its boxes name and, with the list emptied, puts the main window into its no-file
// state.
#include "main/cleardialog.h"

#include "main/dialogcontrols.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace DialogControls;

ClearDialog::ClearDialog(Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_actions(std::move(actions))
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

    connect(StyledButton1, &StyledButton::Click, this, &ClearDialog::StyledButton1_Click);
    connect(StyledButton2, &StyledButton::Click, this, &QWidget::close);
}

void ClearDialog::StyledButton1_Click()
{
    if (CheckBox1->isChecked() && m_actions.clearTagText) m_actions.clearTagText();
    if (CheckBox2->isChecked()) ClearFileList();
    const int count = m_actions.fileCount ? m_actions.fileCount() : 0;
    if (m_actions.setTotalFilesText)
        m_actions.setTotalFilesText(QStringLiteral("Total Files: %1").arg(count));
    if (count == 0 && m_actions.clearCurrentFilePath) m_actions.clearCurrentFilePath();
    close();
}

void ClearDialog::ClearFileList()
{
    if (m_actions.removeAllFiles) m_actions.removeAllFiles();
    // A deletion the list refused keeps the main window as it is.
    if (m_actions.fileCount && m_actions.fileCount() != 0) return;
    if (m_actions.enterNoFileState) m_actions.enterNoFileState();
}
