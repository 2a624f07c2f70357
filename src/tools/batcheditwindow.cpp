// BatchEditWindow: the folder, the text and the tag of a batch write, and the run one file per event-loop
// turn, so that Stop and edits of the text take effect between two files.
#include "tools/batcheditwindow.h"

#include "controls/progressbar/styledprogressbar.h"
#include "core/folderscan.h"
#include "core/imagefile.h"
#include "main/checkboxvalue.h"
#include "main/dialogcontrols.h"
#include "main/folderpickers.h"
#include "main/tagselector.h"
#include "main/tagtextbox.h"
#include "main/unreadablenames.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/tagsaving.h"
#include "tools/batchedit.h"
#include "tools/batchfiles.h"
#include "tools/batchprogress.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace DialogControls;

namespace {

// Design-time geometry, in twips.
constexpr int FormWidth = 6600, FormHeight = 4860;
// The tag options stand in one row, 60 twips apart, each as wide as designed for its caption; Subject and any
// other 1200 twips.
constexpr int FirstTagOptionLeft = 180, TagOptionGap = 60, TagOptionWidth = 1200;
int tagOptionWidth(int tag)
{
    switch (tag) {
    case ImageFile::XPComment:
        return 1440;
    case ImageFile::XPTitle:
        return 870;
    case ImageFile::XPAuthor:
        return 1110;
    case ImageFile::XPKeywords:
        return 1260;
    }
    return TagOptionWidth;
}

} // namespace

BatchEditWindow::BatchEditWindow(QWidget *parent) : BatchWindow(parent)
{
    setWindowTitle(QStringLiteral("Batch Edit"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);

    m_folderBox = placed(new QLineEdit(this), QStringLiteral("folderBox"), 120, 142, 4980, 330);
    m_folderBox->setAccessibleName(QStringLiteral("Folder"));
    m_browseButton =
        addButton(this, QStringLiteral("browseButton"), QStringLiteral("Browse"), 5205, 120, 1275, 375);
    m_tagText = placed(new TagTextBox(this), QStringLiteral("tagText"), 120, 600, 6360, 1380);
    m_tagText->setAccessibleName(QStringLiteral("Tag text"));
    m_includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), this),
                                    QStringLiteral("includeSubfoldersBox"), 120, 2070, 3000, 300);
    m_optionsFrame = placed(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("optionsFrame"),
                            120, 2430, 6360, 720);
    m_tagSelector = new TagSelector(m_optionsFrame, QStringLiteral("tagOption"));
    int left = FirstTagOptionLeft;
    for (int i = 0; i < ImageFile::TagCount; ++i) {
        const int width = tagOptionWidth(ImageFile::TagTable[i].number);
        TwipsGeometry::place(m_tagSelector->options()[size_t(i)], left, 330, width, 285);
        left += width + TagOptionGap;
    }
    m_tagSelector->choose(ImageFile::XPComment);

    m_progressBar = placed(new StyledProgressBar(this), QStringLiteral("progressBar"), 120, 3300, 6360, 300);
    m_progressBar->setAccessibleName(QStringLiteral("Progress"));
    BatchProgress::restore(m_progressBar);
    m_fileCountLabel = placed(new QLabel(this), QStringLiteral("fileCountLabel"), 120, 3720, 2400, 255);
    m_percentLabel = placed(new QLabel(QStringLiteral("percent"), this), QStringLiteral("percentLabel"), 5280,
                            3720, 1200, 255);
    m_percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Neither says anything before the first run.
    m_fileCountLabel->hide();
    m_percentLabel->hide();

    m_startButton =
        addButton(this, QStringLiteral("startButton"), QStringLiteral("Start"), 2565, 4260, 1275, 375);
    m_stopButton =
        addButton(this, QStringLiteral("stopButton"), QStringLiteral("Stop"), 3885, 4260, 1275, 375);
    m_stopButton->setEnabled(false);
    m_cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 5205, 4260, 1275, 375);

    connect(m_browseButton, &StyledButton::Click, this, &BatchEditWindow::browseForFolder);
    connect(m_startButton, &StyledButton::Click, this, &BatchEditWindow::startRun);
    connect(m_stopButton, &StyledButton::Click, this, &BatchEditWindow::requestStop);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);
}

BatchEditWindow::~BatchEditWindow() = default;

void BatchEditWindow::abandonRun()
{
    m_run.reset();
}

void BatchEditWindow::browseForFolder()
{
    if (const std::optional<QString> folder = FolderPickers::browseForFolder(this))
        m_folderBox->setText(*folder);
}

void BatchEditWindow::setRunning(bool running)
{
    m_stopButton->setEnabled(running);
    m_cancelButton->setEnabled(!running);
    m_startButton->setEnabled(!running);
}

void BatchEditWindow::startRun()
{
    m_run.reset();
    const QString folder = m_folderBox->text();
    if (!QFileInfo(folder).isDir()) {
        MsgBox::show(QStringLiteral("Invalid path. Please try again."), MsgBox::Information,
                     QStringLiteral("Error"), this);
        return;
    }
    const int subfolders = CheckBoxValue::value(m_includeSubfoldersBox);
    bool tooManyOpen = false;
    const QStringList files = BatchEdit::listFiles(folder, subfolders, &tooManyOpen);
    if (tooManyOpen) {
        MsgBox::show(BatchFiles::tooManyOpenNote(folder), MsgBox::Information, QStringLiteral("Error"), this);
        return;
    }
    m_unreadableNames = FolderScan::filesWithUnreadableNames(folder, subfolders == 1);
    if (files.isEmpty()) {
        BatchProgress::reset(m_progressBar);
        m_fileCountLabel->hide();
        MsgBox::show(QStringLiteral("No JPEG files found."), MsgBox::Information, Settings::ApplicationTitle,
                     this);
        UnreadableNames::say(m_unreadableNames, this);
        return;
    }
    m_fileCountLabel->setText(BatchProgress::countText(files.size()));
    m_fileCountLabel->show();
    // Nothing of this run is done yet.
    m_progressBar->setValue(0);
    m_percentLabel->hide();
    m_progressBar->setMax(qint32(files.size()));
    startPolling();
    m_run = std::make_unique<BatchEdit::Run>(files);
    writeNextFile();
}

// One file of the run; the next one follows once the events that came meanwhile (Stop) have run.
void BatchEditWindow::writeNextFile()
{
    if (!m_run || m_run->atEnd()) return;
    setRunning(true);
    if (!goesOn(QStringLiteral("Batch Editing..."))) {
        endStopped();
        return;
    }
    const qsizetype index = m_run->next();
    // A file that cannot be written ends the run there: the window says which file and why, and how far
    // the run got, and can be used again. The bar and the share show the files done.
    // The tag is read for every file: a change during the run applies to the files after it.
    if (!m_run->writeNext(m_tagSelector->chosenTag(), m_tagText->text())) {
        reportFailure();
        return;
    }
    BatchProgress::showFileDone(m_progressBar, index);
    m_percentLabel->setText(BatchProgress::percentText(index, m_run->count()));
    m_percentLabel->show();
    if (m_run->atEnd()) {
        const qsizetype foreignLinks = m_run->foreignLinks();
        m_run.reset();
        setRunning(false);
        if (foreignLinks > 0)
            MsgBox::show(BatchFiles::foreignLinksNote(foreignLinks), MsgBox::OkOnly | MsgBox::Information,
                         Settings::ApplicationTitle, this);
        UnreadableNames::say(m_unreadableNames, this);
        return;
    }
    QTimer::singleShot(0, this, &BatchEditWindow::writeNextFile);
}

void BatchEditWindow::reportFailure()
{
    const QString &path = m_run->nextPath();
    const QString message =
        QStringLiteral(" The tag could not be written into \"%1\": %2. %3 of %4 files "
                       "written; the others keep their tags.")
            .arg(path, TagSaving::whyNotWritten(m_run->failure(), path))
            .arg(m_run->next() - m_run->foreignLinks()) // those before it, less those passed over
            .arg(m_run->count());
    m_run.reset();
    setRunning(false);
    MsgBox::show(message, MsgBox::Information, QStringLiteral("Error"), this);
}

void BatchEditWindow::endStopped()
{
    m_run.reset();
    BatchProgress::reset(m_progressBar);
    m_fileCountLabel->hide();
    setRunning(false);
}
