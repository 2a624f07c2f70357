// RenameFileDialog: the rename window over the main window's current file and file list.
#include "main/renamefiledialog.h"

#include "main/dialogcontrols.h"
#include "main/filecommands.h"
#include "main/pathparts.h"
#include "main/sharedstate.h"
#include "platform/renamefile.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace DialogControls;

namespace {

// Design-time state, in twips: the two fields between their framing lines, the buttons below.
constexpr int FormWidth = 6600, FormHeight = 2520;
struct LinePlace
{
    int left, top, width, height;
};
constexpr LinePlace LinePlaces[6] = {{120, 120, 6360, 15}, {120, 720, 6360, 15},  {120, 1320, 6360, 15},
                                     {120, 120, 15, 1215}, {1320, 120, 15, 1215}, {6465, 120, 15, 1215}};

} // namespace

RenameFileDialog::RenameFileDialog(FileListHost &host, QWidget *parent)
    : QWidget(parent), m_host(&host), m_hostWindow(host.hostWindow())
{
    setWindowTitle(QStringLiteral("Rename File"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);
    for (int i = 0; i < 6; ++i) {
        const LinePlace &p = LinePlaces[i];
        auto *line = new QFrame(this);
        line->setFrameShape(p.width > p.height ? QFrame::HLine : QFrame::VLine);
        Line[i] = placed(line, QStringLiteral("Line%1").arg(i + 1), p.left, p.top, p.width, p.height);
    }
    Label2 =
        placed(new QLabel(QStringLiteral("File Path:"), this), QStringLiteral("Label2"), 240, 300, 1000, 300);
    Text2 = placed(new QLineEdit(this), QStringLiteral("Text2"), 1440, 240, 4920, 375);
    Label1 =
        placed(new QLabel(QStringLiteral("File Name:"), this), QStringLiteral("Label1"), 240, 900, 1000, 300);
    Text1 = placed(new QLineEdit(this), QStringLiteral("Text1"), 1440, 840, 4920, 375);
    StyledButton2 =
        addButton(this, QStringLiteral("StyledButton2"), QStringLiteral("Save"), 3840, 1680, 1215, 495);
    StyledButton1 =
        addButton(this, QStringLiteral("StyledButton1"), QStringLiteral("Cancel"), 5160, 1680, 1215, 495);

    connect(Text1, &QLineEdit::textChanged, this, &RenameFileDialog::Text1_Change);
    Text2->installEventFilter(this);
    connect(StyledButton2, &StyledButton::Click, this, &RenameFileDialog::StyledButton2_Click);
    connect(StyledButton1, &StyledButton::Click, this, &RenameFileDialog::StyledButton1_Click);
    Form_Load();
}

void RenameFileDialog::Form_Load()
{
    const QString current = SharedState::currentFilePath;
    const PathParts parts = PathParts::of(current);
    RenameExtension = parts.extension;
    RenameFolderPath = parts.folder;
    Text2->setText(current);
    Text1->setText(parts.baseName);
    // An unchanged text raises no change of its own, and the new path must stand all the same.
    Text1_Change();
}

void RenameFileDialog::Text1_Change()
{
    RenameNewPath = RenameFolderPath + Text1->text() + QLatin1Char('.') + RenameExtension;
}

bool RenameFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text2 && event->type() == QEvent::FocusIn) SelectAllText(Text1);
    return QWidget::eventFilter(watched, event);
}

void RenameFileDialog::SelectAllText(QLineEdit *box)
{
    box->setSelection(0, int(box->text().size()));
}

void RenameFileDialog::StyledButton2_Click()
{
    // The list follows whether or not the rename went through; an existing file is never replaced.
    renameFileWithoutReplacing(SharedState::currentFilePath, RenameNewPath);
    ReplaceInMainList();
    close();
}

void RenameFileDialog::StyledButton1_Click()
{
    close();
}

void RenameFileDialog::ReplaceInMainList()
{
    if (!m_hostWindow) return;
    m_host->RemoveCurrentFromList();
    m_host->fileList()->addItem(RenameNewPath);
}
