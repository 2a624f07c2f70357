// ClearDialog: clears what its boxes name and, with the list emptied, puts the main window into its no-file
// state.
#include "main/cleardialog.h"

#include "main/dialogcontrols.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace DialogControls;

// Any member of Actions may be empty, and each one is checked before it is called.
ClearDialog::ClearDialog(Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_actions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Clear"));
    TwipsGeometry::setFixedSize(this, 3900, 1800);

    m_optionsFrame = placed(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("optionsFrame"),
                            120, 120, 2280, 1455);
    m_tagTextBox = placed(new QCheckBox(QStringLiteral("Tag text"), m_optionsFrame),
                          QStringLiteral("tagTextBox"), 240, 405, 1815, 300);
    // Tag text starts ticked and the file list unticked, so OK alone clears only the text.
    m_tagTextBox->setChecked(true);
    m_fileListBox = placed(new QCheckBox(QStringLiteral("ListBox"), m_optionsFrame),
                           QStringLiteral("fileListBox"), 240, 870, 1815, 300);

    m_okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 2580, 240, 1155, 375);
    m_cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 2580, 720, 1155, 375);

    connect(m_okButton, &StyledButton::Click, this, &ClearDialog::clear);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);
}

void ClearDialog::clear()
{
    if (m_tagTextBox->isChecked() && m_actions.clearTagText) m_actions.clearTagText();
    if (m_fileListBox->isChecked()) clearFileList();
    // The count is read after both clearings. With no fileCount, it is taken as 0, so the label
    // reads "Total Files: 0".
    const int count = m_actions.fileCount ? m_actions.fileCount() : 0;
    if (m_actions.setTotalFilesText)
        m_actions.setTotalFilesText(QStringLiteral("Total Files: %1").arg(count));
    // The current path is kept when files remain: for example, with the list option unticked and 3
    // files listed, only the text is cleared.
    if (count == 0 && m_actions.clearCurrentFilePath) m_actions.clearCurrentFilePath();
    close();
}

void ClearDialog::clearFileList()
{
    if (m_actions.removeAllFiles) m_actions.removeAllFiles();
    // A deletion the list refused keeps the main window as it is.
    if (m_actions.fileCount && m_actions.fileCount() != 0) return;
    if (m_actions.enterNoFileState) m_actions.enterNoFileState();
}
