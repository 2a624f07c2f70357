// RenameFileDialog: the rename window over the main window's current file and file list.
#include "main/renamefiledialog.h"

#include "core/renamefile.h"
#include "main/dialogcontrols.h"
#include "main/filecommands.h"
#include "main/pathparts.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>

using namespace DialogControls;

namespace {

// Design-time state, in twips: the two fields between their framing lines, the buttons below.
constexpr int FormWidth = 6600, FormHeight = 2520;
struct FrameLinePlace
{
    int left, top, width, height;
};
constexpr FrameLinePlace FrameLinePlaces[6] = {{120, 120, 6360, 15},  {120, 720, 6360, 15},
                                               {120, 1320, 6360, 15}, {120, 120, 15, 1215},
                                               {1320, 120, 15, 1215}, {6465, 120, 15, 1215}};

} // namespace

RenameFileDialog::RenameFileDialog(FileListHost &host, std::shared_ptr<SharedState> shared, QWidget *parent)
    : QWidget(parent), m_host(&host), m_shared(std::move(shared)), m_hostWindow(host.hostWindow())
{
    setWindowTitle(QStringLiteral("Rename File"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);
    m_pathLabel = placed(new QLabel(QStringLiteral("File Path:"), this), QStringLiteral("pathLabel"), 240,
                         300, 1000, 300);
    m_pathBox = placed(new QLineEdit(this), QStringLiteral("pathBox"), 1440, 240, 4920, 375);
    m_nameLabel = placed(new QLabel(QStringLiteral("File Name:"), this), QStringLiteral("nameLabel"), 240,
                         900, 1000, 300);
    m_nameBox = placed(new QLineEdit(this), QStringLiteral("nameBox"), 1440, 840, 4920, 375);
    m_pathLabel->setBuddy(m_pathBox);
    m_nameLabel->setBuddy(m_nameBox);
    m_saveButton =
        addButton(this, QStringLiteral("saveButton"), QStringLiteral("Save"), 3840, 1680, 1215, 495);
    m_cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 5160, 1680, 1215, 495);

    connect(m_nameBox, &QLineEdit::textChanged, this, &RenameFileDialog::updateNewPath);
    m_pathBox->installEventFilter(this);
    connect(m_saveButton, &StyledButton::Click, this, &RenameFileDialog::save);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);
    showCurrentFile();
}

// The framing lines are only drawn: they are nothing a screen reader should read out.
void RenameFileDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const auto &[left, top, width, height] : FrameLinePlaces)
        painter.fillRect(TwipsGeometry::toPixels(left, top, width, height), palette().windowText());
}

void RenameFileDialog::showCurrentFile()
{
    const QString current = m_shared->currentFilePath();
    const PathParts parts = PathParts::of(current);
    m_extension = parts.extension;
    m_folderPath = parts.folder;
    m_pathBox->setText(current);
    m_nameBox->setText(parts.baseName);
    // An unchanged text raises no change of its own, and the new path must stand all the same.
    updateNewPath();
}

// A file without extension gets no dot.
QString RenameFileDialog::newFileName() const
{
    return m_extension.isEmpty() ? m_nameBox->text() : m_nameBox->text() + QLatin1Char('.') + m_extension;
}

void RenameFileDialog::updateNewPath()
{
    m_newPath = m_folderPath + newFileName();
}

bool RenameFileDialog::isValidName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('.')) || fileName.endsWith(QLatin1Char('.')) ||
        fileName.endsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : fileName)
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c)) return false;
    // The names of devices, whatever extension follows and however written.
    static const QRegularExpression deviceName(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9]) *$"),
                                               QRegularExpression::CaseInsensitiveOption);
    return !deviceName.match(fileName.section(QLatin1Char('.'), 0, 0)).hasMatch();
}

bool RenameFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pathBox && event->type() == QEvent::FocusIn) selectAllText(m_nameBox);
    return QWidget::eventFilter(watched, event);
}

void RenameFileDialog::selectAllText(QLineEdit *box)
{
    box->setSelection(0, int(box->text().size()));
}

// A name that Windows would refuse, that would hide the file here (a leading dot) or move it out of its
// folder, or a rename that did not happen, leaves the file and its entry as they were: the entry must keep
// naming the file it stands for. An existing file is never replaced.
void RenameFileDialog::save()
{
    const QString current = m_shared->currentFilePath();
    if (!isValidName(newFileName())) {
        MsgBox::show(QLatin1Char('"') + m_newPath + QStringLiteral("\" is not valid file name."),
                     MsgBox::OkOnly, Settings::ApplicationTitle, this);
        return;
    }
    if (m_newPath != current && !renameFileWithoutReplacing(current, m_newPath)) {
        const QString reason = QFileInfo::exists(m_newPath)  ? QStringLiteral("a file of that name exists")
                               : !QFileInfo::exists(current) ? QStringLiteral("the file is no longer there")
                                                             : QStringLiteral("the file system refused it");
        MsgBox::show(QStringLiteral(" The file could not be renamed to \"%1\": %2.").arg(m_newPath, reason),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    replaceInFileList();
    close();
}

void RenameFileDialog::replaceInFileList()
{
    if (!m_hostWindow) return;
    const QString current = m_shared->currentFilePath();
    m_host->removeCurrentFromList();
    m_host->fileList()->addItem(m_newPath);
    m_host->fileRenamed(current, m_newPath);
}
