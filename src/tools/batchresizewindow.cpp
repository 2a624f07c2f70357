// BatchResizeWindow: the two folders, the size panel, the source list with its preview, and the run one
// file per event-loop turn while worker threads prepare the files ahead.
#include "tools/batchresizewindow.h"

#include "controls/progressbar/styledprogressbar.h"
#include "core/folderscan.h"
#include "main/checkboxvalue.h"
#include "main/dialogcontrols.h"
#include "main/folderpickers.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main/unreadablenames.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tools/batchprogress.h"
#include "tools/batchresize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

using namespace DialogControls;

namespace {

// Design-time geometry, in twips.
constexpr int FormWidth = 9360, FormHeight = 6060;
constexpr int FullSizeItem = 4; // "100%"
constexpr quint32 White = 0xFFFFFF;

const QString AspectSection = QStringLiteral("Aspect"), AspectKey = QStringLiteral("value");
const QString SubfolderSection = QStringLiteral("Check"), SubfolderKey = QStringLiteral("subfolder");

// Entries as wide as the list, whatever their text, so that the list elides a longer one rather than scroll.
class ListWideEntries : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width)
{
    return placed(new QLabel(caption, parent), name, left, top, width, 255);
}

// Stored at the click; a grey box stores nothing.
void storeOption(const QCheckBox *box, const QString &section, const QString &key)
{
    const int value = CheckBoxValue::value(box);
    if (value == 0 || value == 1)
        Settings::saveSetting(Settings::ProgramName, section, key, QString::number(value));
}

} // namespace

BatchResizeWindow::BatchResizeWindow(std::shared_ptr<SharedState> shared, QWidget *parent)
    : BatchWindow(parent), m_shared(std::move(shared))
{
    setWindowTitle(QStringLiteral("Batch Resize"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);
    createControls();

    ResizePanel::connectBoxes(sizePanel(), this, [this] { return m_shared->pictureSize(); });
    connect(keepAspectBox, &QCheckBox::clicked, this,
            [this] { storeOption(keepAspectBox, AspectSection, AspectKey); });
    connect(includeSubfoldersBox, &QCheckBox::clicked, this,
            [this] { storeOption(includeSubfoldersBox, SubfolderSection, SubfolderKey); });
    connect(sourceButton, &StyledButton::Click, this, &BatchResizeWindow::browseForSource);
    connect(destinationButton, &StyledButton::Click, this, &BatchResizeWindow::browseForDestination);
    // A click, the keyboard or an assistive tool: whatever selects an entry shows it.
    connect(sourceList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = sourceList->selectedItems();
        showEntry(selected.isEmpty() ? -1 : sourceList->row(selected.first()));
    });
    connect(resizeButton, &StyledButton::Click, this, &BatchResizeWindow::startRun);
    connect(stopButton, &StyledButton::Click, this, &BatchResizeWindow::requestStop);
    connect(cancelButton, &StyledButton::Click, this, &QWidget::close);

    pickQuickSize(FullSizeItem);
    restoreSettings();
    stopButton->setEnabled(false);
    widthBox->clear();
    heightBox->clear();
}

BatchResizeWindow::~BatchResizeWindow() = default;

void BatchResizeWindow::createControls()
{
    sourceBox = placed(new QLineEdit(this), QStringLiteral("sourceBox"), 120, 142, 3360, 330);
    sourceBox->setAccessibleName(QStringLiteral("Source"));
    sourceButton =
        addButton(this, QStringLiteral("sourceButton"), QStringLiteral("Source"), 3585, 120, 1275, 375);
    destinationBox = placed(new QLineEdit(this), QStringLiteral("destinationBox"), 120, 622, 3360, 330);
    destinationBox->setAccessibleName(QStringLiteral("Destination"));
    destinationButton = addButton(this, QStringLiteral("destinationButton"), QStringLiteral("Destination"),
                                  3585, 600, 1275, 375);
    includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), this),
                                  QStringLiteral("includeSubfoldersBox"), 120, 1110, 3000, 300);
    keepExistingBox = placed(new QCheckBox(QStringLiteral("Do not overwrite files"), this),
                             QStringLiteral("keepExistingBox"), 120, 1440, 3000, 300);

    sizeFrame = placed(new QGroupBox(QStringLiteral("New size"), this), QStringLiteral("sizeFrame"), 120,
                       1860, 4740, 1980);
    QLabel *quickSizeLabel =
        addLabel(sizeFrame, QStringLiteral("quickSizeLabel"), QStringLiteral("Quick size"), 240, 420, 1200);
    quickSizeBox = placed(new QComboBox(sizeFrame), QStringLiteral("quickSizeBox"), 1500, 375, 1335, 345);
    quickSizeBox->setEditable(true);
    quickSizeBox->setInsertPolicy(QComboBox::NoInsert);
    quickSizeBox->addItems({"10%", "25%", "50%", "75%", "100%"});
    QLabel *widthLabel =
        addLabel(sizeFrame, QStringLiteral("widthLabel"), QStringLiteral("Width"), 240, 870, 1200);
    widthBox = placed(new QLineEdit(sizeFrame), QStringLiteral("widthBox"), 1500, 825, 1335, 345);
    addLabel(sizeFrame, QStringLiteral("widthUnitsLabel"), QStringLiteral("pixels"), 2955, 870, 900);
    QLabel *heightLabel =
        addLabel(sizeFrame, QStringLiteral("heightLabel"), QStringLiteral("Height"), 240, 1320, 1200);
    heightBox = placed(new QLineEdit(sizeFrame), QStringLiteral("heightBox"), 1500, 1275, 1335, 345);
    addLabel(sizeFrame, QStringLiteral("heightUnitsLabel"), QStringLiteral("pixels"), 2955, 1320, 900);
    keepAspectBox = placed(new QCheckBox(QStringLiteral("&Maintain aspect ratio"), sizeFrame),
                           QStringLiteral("keepAspectBox"), 240, 1650, 3000, 285);
    ResizePanel::nameByLabels(sizePanel(), quickSizeLabel, widthLabel, heightLabel);

    fileCountLabel = addLabel(this, QStringLiteral("fileCountLabel"), QString(), 120, 3990, 2400);
    percentLabel = addLabel(this, QStringLiteral("percentLabel"), QString(), 3660, 3990, 1200);
    percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An empty label shows nothing and is nothing for a screen reader to read out: each stays hidden until it
    // first says something.
    fileCountLabel->hide();
    percentLabel->hide();
    progressBar = placed(new StyledProgressBar(this), QStringLiteral("progressBar"), 120, 4320, 4740, 300);
    progressBar->setAccessibleName(QStringLiteral("Progress"));
    BatchProgress::restore(progressBar);
    progressBar->hide();

    sourceList = placed(new QListWidget(this), QStringLiteral("sourceList"), 5040, 120, 4200, 2160);
    sourceList->setAccessibleName(QStringLiteral("Files"));
    // A camera's paths are longer than the list is wide: each shows its start and its file name, and whole
    // as a tip.
    sourceList->setTextElideMode(Qt::ElideMiddle);
    sourceList->setItemDelegate(new ListWideEntries(sourceList));
    sourceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewBox = placed(new PictureBox(this), QStringLiteral("previewBox"), 5040, 2400, 4200, 2820);
    previewBox->setAccessibleName(QStringLiteral("Preview"));

    resizeButton =
        addButton(this, QStringLiteral("resizeButton"), QStringLiteral("Resize"), 5325, 5460, 1275, 375);
    stopButton = addButton(this, QStringLiteral("stopButton"), QStringLiteral("Stop"), 6645, 5460, 1275, 375);
    cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 7965, 5460, 1275, 375);
}

ResizePanel::Controls BatchResizeWindow::sizePanel() const
{
    return {quickSizeBox, widthBox, heightBox, keepAspectBox};
}

void BatchResizeWindow::restoreSettings()
{
    CheckBoxValue::setValue(keepAspectBox,
                            Settings::getSetting(Settings::ProgramName, AspectSection, AspectKey));
    CheckBoxValue::setValue(includeSubfoldersBox,
                            Settings::getSetting(Settings::ProgramName, SubfolderSection, SubfolderKey));
}

// Selecting an item in code raises no pick, so the rule runs here as a pick would run it.
void BatchResizeWindow::pickQuickSize(int index)
{
    quickSizeBox->setCurrentIndex(index);
    ResizePanel::quickSizePicked(sizePanel(), index, m_shared->pictureSize());
}

void BatchResizeWindow::abandonRun()
{
    run.reset();
}

void BatchResizeWindow::browseForSource()
{
    if (const std::optional<QString> folder = FolderPickers::browseForInputFolder())
        sourceBox->setText(*folder);
}

void BatchResizeWindow::browseForDestination()
{
    if (const std::optional<QString> folder = FolderPickers::browseForOutputFolder())
        destinationBox->setText(*folder);
}

// The clicked entry stays the one shown, with its own size in the boxes.
void BatchResizeWindow::showEntry(int row)
{
    previewBox->setPicture(std::nullopt);
    if (row < 0) return;
    const QString path = sourceList->item(row)->text();
    int width = -1, height = -1;
    const std::optional<Picture> picture = PictureRendering::loadPicture(path, width, height, White, false);
    if (picture) m_shared->setPictureSize(picture->ownSize);
    previewBox->setPicture(
        PictureRendering::scaledPicture(picture, previewBox->width(), previewBox->height(), White, true));
    if (!QFileInfo::exists(path)) return;
    quickSizeBox->setEnabled(true);
    pickQuickSize(FullSizeItem);
    widthBox->setText(QString::number(m_shared->pictureSize().width()));
    heightBox->setText(QString::number(m_shared->pictureSize().height()));
}

// Rebuilds the source list and previews its first file, which gives the percentages their picture size; the
// selection and the size boxes stay as they are.
void BatchResizeWindow::loadSourceFiles()
{
    const QSignalBlocker blocker(sourceList);
    sourceList->clear();
    const QStringList files =
        BatchResize::listFiles(sourceBox->text(), CheckBoxValue::value(includeSubfoldersBox));
    for (const QString &file : files)
        (new QListWidgetItem(file, sourceList))->setToolTip(file);
    // Hidden only for being empty until now; once a run hid it, it stays so.
    const bool firstCount = fileCountLabel->text().isEmpty();
    fileCountLabel->setText(BatchProgress::countText(files.size()));
    if (firstCount) fileCountLabel->show();
    if (files.isEmpty()) return;
    int width = -1, height = -1;
    const std::optional<Picture> picture =
        PictureRendering::loadPicture(files.first(), width, height, White, false);
    if (picture) m_shared->setPictureSize(picture->ownSize);
    previewBox->setPicture(
        PictureRendering::scaledPicture(picture, previewBox->width(), previewBox->height(), White, true));
}

void BatchResizeWindow::setRunning(bool running)
{
    for (QWidget *input :
         std::initializer_list<QWidget *>{sourceList, sourceButton, destinationButton, resizeButton,
                                          heightBox, widthBox, quickSizeBox, cancelButton})
        input->setEnabled(!running);
    stopButton->setEnabled(running);
}

void BatchResizeWindow::startRun()
{
    const QString error = BatchResize::inputError(sourceBox->text(), destinationBox->text(), widthBox->text(),
                                                  heightBox->text());
    if (!error.isEmpty()) {
        MsgBox::show(error, MsgBox::Information, QStringLiteral("Error"), this);
        return;
    }
    run.reset();
    loadSourceFiles();
    unreadableNames = FolderScan::filesWithUnreadableNames(sourceBox->text(),
                                                           CheckBoxValue::value(includeSubfoldersBox) == 1);
    const int count = sourceList->count();
    if (count == 0) {
        BatchProgress::reset(progressBar);
        percentLabel->hide();
        MsgBox::show(QStringLiteral(" No picture files to resize. Please try again."), MsgBox::Information,
                     QStringLiteral("Error"), this);
        UnreadableNames::say(unreadableNames, this);
        return;
    }
    progressBar->show();
    progressBar->setMax(count);
    progressBar->setValue(0);
    QStringList files;
    for (int i = 0; i < count; ++i)
        files.append(sourceList->item(i)->text());
    const QSize size(ResizePanel::pixelsOf(widthBox->text()), ResizePanel::pixelsOf(heightBox->text()));
    run = std::make_unique<BatchResize::Run>(files, destinationBox->text(), size);
    startPolling();
    stopButton->setEnabled(true);
    fileCountLabel->setText(BatchProgress::countText(count));
    fileCountLabel->show();
    writeNextFile();
}

// One file of the run; the next one follows once the events that came meanwhile (Stop) have run.
void BatchResizeWindow::writeNextFile()
{
    if (!run || run->atEnd()) return;
    setRunning(true);
    if (!goesOn(QStringLiteral("Picture Resizing..."))) {
        endRun(true);
        return;
    }
    const qsizetype index = run->next();
    if (run->writeNext(keepExistingBox->isChecked()) == BatchResize::FileOutcome::Failed) {
        reportFailure();
        return;
    }
    percentLabel->setText(BatchProgress::percentText(index, run->count()));
    percentLabel->show();
    BatchProgress::showFileDone(progressBar, index);
    if (run->atEnd()) {
        QStringList notes;
        if (run->namesTaken() > 0) notes.append(BatchResize::nameTakenNote(run->namesTaken()));
        if (run->kept() > 0) notes.append(BatchResize::keptNote(run->kept()));
        endRun(false);
        if (!notes.isEmpty())
            MsgBox::show(notes.join(u'\n'), MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle,
                         this);
        UnreadableNames::say(unreadableNames, this);
        return;
    }
    QTimer::singleShot(0, this, &BatchResizeWindow::writeNextFile);
}

void BatchResizeWindow::endRun(bool stopped)
{
    run.reset();
    if (stopped) {
        percentLabel->hide();
        fileCountLabel->hide();
        BatchProgress::reset(progressBar);
    }
    setRunning(false);
}

// The run ends at the file that failed; the window returns to its idle state with the bar and the labels
// where they stood, and says which file was not resized, or what is wrong with the destination.
void BatchResizeWindow::reportFailure()
{
    const QString message = run->failureMessage();
    run.reset();
    setRunning(false);
    MsgBox::show(message, MsgBox::Information, QStringLiteral("Error"), this);
}
