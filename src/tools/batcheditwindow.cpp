// BatchEditWindow: the folder, the text and the tag of a batch write, and the run one file per event-loop
// turn, so that Stop and edits of the text take effect between two files.
#include "tools/batcheditwindow.h"

#include "controls/progressbar/styledprogressbar.h"
#include "core/folderscan.h"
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

    folderBox = placed(new QLineEdit(this), QStringLiteral("folderBox"), 120, 142, 4980, 330);
    folderBox->setAccessibleName(QStringLiteral("Folder"));
    browseButton =
        addButton(this, QStringLiteral("browseButton"), QStringLiteral("Browse"), 5205, 120, 1275, 375);
    tagText = placed(new TagTextBox(this), QStringLiteral("tagText"), 120, 600, 6360, 1380);
    tagText->setAccessibleName(QStringLiteral("Tag text"));
    includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), this),
                                  QStringLiteral("includeSubfoldersBox"), 120, 2070, 3000, 300);
    optionsFrame = placed(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("optionsFrame"), 120,
                          2430, 6360, 720);
    tagSelector = new TagSelector(optionsFrame, QStringLiteral("tagOption"));
    int left = FirstTagOptionLeft;
    for (int i = 0; i < ImageFile::TagCount; ++i) {
        const int width = tagOptionWidth(ImageFile::TagTable[i].number);
        TwipsGeometry::place(tagSelector->options()[size_t(i)], left, 330, width, 285);
        left += width + TagOptionGap;
    }
    tagSelector->choose(ImageFile::XPComment);

    progressBar = placed(new StyledProgressBar(this), QStringLiteral("progressBar"), 120, 3300, 6360, 300);
    progressBar->setAccessibleName(QStringLiteral("Progress"));
    BatchProgress::restore(progressBar);
    fileCountLabel = placed(new QLabel(this), QStringLiteral("fileCountLabel"), 120, 3720, 2400, 255);
    percentLabel = placed(new QLabel(QStringLiteral("percent"), this), QStringLiteral("percentLabel"), 5280,
                          3720, 1200, 255);
    percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Neither says anything before the first run.
    fileCountLabel->hide();
    percentLabel->hide();

    startButton =
        addButton(this, QStringLiteral("startButton"), QStringLiteral("Start"), 2565, 4260, 1275, 375);
    stopButton = addButton(this, QStringLiteral("stopButton"), QStringLiteral("Stop"), 3885, 4260, 1275, 375);
    stopButton->setEnabled(false);
    cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 5205, 4260, 1275, 375);

    connect(browseButton, &StyledButton::Click, this, &BatchEditWindow::browseForFolder);
    connect(startButton, &StyledButton::Click, this, &BatchEditWindow::startRun);
    connect(stopButton, &StyledButton::Click, this, &BatchEditWindow::requestStop);
    connect(cancelButton, &StyledButton::Click, this, &QWidget::close);
}

BatchEditWindow::~BatchEditWindow() = default;

void BatchEditWindow::abandonRun()
{
    run.reset();
}

void BatchEditWindow::browseForFolder()
{
    if (const std::optional<QString> folder = FolderPickers::browseForFolder()) folderBox->setText(*folder);
}

void BatchEditWindow::setRunning(bool running)
{
    stopButton->setEnabled(running);
    cancelButton->setEnabled(!running);
    startButton->setEnabled(!running);
}

void BatchEditWindow::startRun()
{
    run.reset();
    const QString folder = folderBox->text();
    if (!QFileInfo(folder).isDir()) {
        MsgBox::show(QStringLiteral("Invalid path. Please try again."), MsgBox::Information,
                     QStringLiteral("Error"), this);
        return;
    }
    const int subfolders = CheckBoxValue::value(includeSubfoldersBox);
    const QStringList files = BatchEdit::listFiles(folder, subfolders);
    unreadableNames = FolderScan::filesWithUnreadableNames(folder, subfolders == 1);
    if (files.isEmpty()) {
        BatchProgress::reset(progressBar);
        fileCountLabel->hide();
        MsgBox::show(QStringLiteral("No JPEG files found."), MsgBox::Information, Settings::ApplicationTitle,
                     this);
        UnreadableNames::say(unreadableNames, this);
        return;
    }
    fileCountLabel->setText(BatchProgress::countText(files.size()));
    fileCountLabel->show();
    progressBar->setMax(qint32(files.size()));
    startPolling();
    run = std::make_unique<BatchEdit::Run>(files);
    writeNextFile();
}

// One file of the run; the next one follows once the events that came meanwhile (Stop) have run.
void BatchEditWindow::writeNextFile()
{
    if (!run || run->atEnd()) return;
    setRunning(true);
    if (!goesOn(QStringLiteral("Batch Editing..."))) {
        endStopped();
        return;
    }
    const qsizetype index = run->next();
    BatchProgress::showFileDone(progressBar, index);
    percentLabel->setText(BatchProgress::percentText(index, run->count()));
    percentLabel->show();
    // A file that cannot be written ends the run there: the window says which file and why, and how far
    // the run got, and can be used again.
    // The tag is read for every file: a change during the run applies to the files after it.
    if (!run->writeNext(tagSelector->chosenTag(), tagText->text())) {
        reportFailure(run->nextPath(), run->failure(), index - run->foreignLinks(), run->count());
        return;
    }
    if (run->atEnd()) {
        const qsizetype foreignLinks = run->foreignLinks();
        run.reset();
        setRunning(false);
        if (foreignLinks > 0)
            MsgBox::show(BatchEdit::foreignLinksNote(foreignLinks), MsgBox::OkOnly | MsgBox::Information,
                         Settings::ApplicationTitle, this);
        UnreadableNames::say(unreadableNames, this);
        return;
    }
    QTimer::singleShot(0, this, &BatchEditWindow::writeNextFile);
}

void BatchEditWindow::reportFailure(QString path, ImageFile::TagWriteFailure failure, qsizetype written,
                                    qsizetype count)
{
    run.reset();
    setRunning(false);
    MsgBox::show(QStringLiteral(" The tag could not be written into \"%1\": %2. %3 of %4 files written; "
                                "the others keep their tags.")
                     .arg(path, TagSaving::whyNotWritten(failure, path))
                     .arg(written)
                     .arg(count),
                 MsgBox::Information, QStringLiteral("Error"), this);
}

void BatchEditWindow::endStopped()
{
    run.reset();
    BatchProgress::reset(progressBar);
    fileCountLabel->hide();
    setRunning(false);
}
