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
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tools/batchfiles.h"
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

} // namespace

BatchResizeWindow::BatchResizeWindow(PictureBudget::Budget &budget, std::shared_ptr<SharedState> shared,
                                     QWidget *parent)
    : BatchWindow(parent), m_pictureBudget(budget), m_shared(std::move(shared))
{
    setWindowTitle(QStringLiteral("Batch Resize"));
    TwipsGeometry::setFixedSize(this, FormWidth, FormHeight);
    createControls();

    ResizePanel::connectBoxes(sizePanel(), this, [this] { return m_shared->pictureSize(); });
    connect(m_keepAspectBox, &QCheckBox::clicked, this,
            [this] { CheckBoxValue::store(m_keepAspectBox, AspectSection, AspectKey); });
    connect(m_includeSubfoldersBox, &QCheckBox::clicked, this,
            [this] { CheckBoxValue::store(m_includeSubfoldersBox, SubfolderSection, SubfolderKey); });
    connect(m_sourceButton, &StyledButton::Click, this, &BatchResizeWindow::browseForSource);
    connect(m_destinationButton, &StyledButton::Click, this, &BatchResizeWindow::browseForDestination);
    // A click, the keyboard or an assistive tool: whatever selects an entry shows it.
    connect(m_sourceList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = m_sourceList->selectedItems();
        showEntry(selected.isEmpty() ? -1 : m_sourceList->row(selected.first()));
    });
    connect(m_resizeButton, &StyledButton::Click, this, &BatchResizeWindow::startRun);
    connect(m_stopButton, &StyledButton::Click, this, &BatchResizeWindow::requestStop);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);

    pickQuickSize(FullSizeItem);
    restoreSettings();
    m_stopButton->setEnabled(false);
    m_widthBox->clear();
    m_heightBox->clear();
}

BatchResizeWindow::~BatchResizeWindow()
{
    Forms::disconnectFromWidgets(this);
}

void BatchResizeWindow::createControls()
{
    m_sourceBox = placed(new QLineEdit(this), QStringLiteral("sourceBox"), 120, 142, 3360, 330);
    m_sourceBox->setAccessibleName(QStringLiteral("Source"));
    m_sourceButton =
        addButton(this, QStringLiteral("sourceButton"), QStringLiteral("Source"), 3585, 120, 1275, 375);
    m_destinationBox = placed(new QLineEdit(this), QStringLiteral("destinationBox"), 120, 622, 3360, 330);
    m_destinationBox->setAccessibleName(QStringLiteral("Destination"));
    m_destinationButton = addButton(this, QStringLiteral("destinationButton"), QStringLiteral("Destination"),
                                    3585, 600, 1275, 375);
    m_includeSubfoldersBox = placed(new QCheckBox(QStringLiteral("Include subfolders"), this),
                                    QStringLiteral("includeSubfoldersBox"), 120, 1110, 3000, 300);
    m_keepExistingBox = placed(new QCheckBox(QStringLiteral("Do not overwrite files"), this),
                               QStringLiteral("keepExistingBox"), 120, 1440, 3000, 300);

    m_sizeFrame = placed(new QGroupBox(QStringLiteral("New size"), this), QStringLiteral("sizeFrame"), 120,
                         1860, 4740, 1980);
    QLabel *quickSizeLabel =
        addLabel(m_sizeFrame, QStringLiteral("quickSizeLabel"), QStringLiteral("Quick size"), 240, 420, 1200);
    m_quickSizeBox = placed(new QComboBox(m_sizeFrame), QStringLiteral("quickSizeBox"), 1500, 375, 1335, 345);
    m_quickSizeBox->setEditable(true);
    m_quickSizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_quickSizeBox->addItems({"10%", "25%", "50%", "75%", "100%"});
    QLabel *widthLabel =
        addLabel(m_sizeFrame, QStringLiteral("widthLabel"), QStringLiteral("Width"), 240, 870, 1200);
    m_widthBox = placed(new QLineEdit(m_sizeFrame), QStringLiteral("widthBox"), 1500, 825, 1335, 345);
    addLabel(m_sizeFrame, QStringLiteral("widthUnitsLabel"), QStringLiteral("pixels"), 2955, 870, 900);
    QLabel *heightLabel =
        addLabel(m_sizeFrame, QStringLiteral("heightLabel"), QStringLiteral("Height"), 240, 1320, 1200);
    m_heightBox = placed(new QLineEdit(m_sizeFrame), QStringLiteral("heightBox"), 1500, 1275, 1335, 345);
    addLabel(m_sizeFrame, QStringLiteral("heightUnitsLabel"), QStringLiteral("pixels"), 2955, 1320, 900);
    m_keepAspectBox = placed(new QCheckBox(QStringLiteral("&Maintain aspect ratio"), m_sizeFrame),
                             QStringLiteral("keepAspectBox"), 240, 1650, 3000, 285);
    ResizePanel::nameByLabels(sizePanel(), quickSizeLabel, widthLabel, heightLabel);

    m_fileCountLabel = addLabel(this, QStringLiteral("fileCountLabel"), QString(), 120, 3990, 2400);
    m_percentLabel = addLabel(this, QStringLiteral("percentLabel"), QString(), 3660, 3990, 1200);
    m_percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An empty label shows nothing and is nothing for a screen reader to read out: each stays hidden until it
    // first says something.
    m_fileCountLabel->hide();
    m_percentLabel->hide();
    m_progressBar = placed(new StyledProgressBar(this), QStringLiteral("progressBar"), 120, 4320, 4740, 300);
    m_progressBar->setAccessibleName(QStringLiteral("Progress"));
    BatchProgress::restore(m_progressBar);
    m_progressBar->hide();

    m_sourceList = placed(new QListWidget(this), QStringLiteral("sourceList"), 5040, 120, 4200, 2160);
    m_sourceList->setAccessibleName(QStringLiteral("Files"));
    // A camera's paths are longer than the list is wide: each shows its start and its file name, and whole
    // as a tip.
    m_sourceList->setTextElideMode(Qt::ElideMiddle);
    m_sourceList->setItemDelegate(new ListWideEntries(m_sourceList));
    m_sourceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_previewBox = placed(new PictureBox(this), QStringLiteral("previewBox"), 5040, 2400, 4200, 2820);
    m_previewBox->setAccessibleName(QStringLiteral("Preview"));

    m_resizeButton =
        addButton(this, QStringLiteral("resizeButton"), QStringLiteral("Resize"), 5325, 5460, 1275, 375);
    m_stopButton =
        addButton(this, QStringLiteral("stopButton"), QStringLiteral("Stop"), 6645, 5460, 1275, 375);
    m_cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 7965, 5460, 1275, 375);
}

ResizePanel::Controls BatchResizeWindow::sizePanel() const
{
    return {m_quickSizeBox, m_widthBox, m_heightBox, m_keepAspectBox};
}

void BatchResizeWindow::restoreSettings()
{
    CheckBoxValue::setValue(m_keepAspectBox,
                            Settings::getSetting(Settings::ProgramName, AspectSection, AspectKey));
    CheckBoxValue::setValue(m_includeSubfoldersBox,
                            Settings::getSetting(Settings::ProgramName, SubfolderSection, SubfolderKey));
}

// Selecting an item in code raises no pick, so the rule runs here as a pick would run it.
void BatchResizeWindow::pickQuickSize(int index)
{
    m_quickSizeBox->setCurrentIndex(index);
    ResizePanel::quickSizePicked(sizePanel(), index, m_shared->pictureSize());
}

void BatchResizeWindow::abandonRun()
{
    m_run.reset();
}

void BatchResizeWindow::browseForSource()
{
    if (const std::optional<QString> folder = FolderPickers::browseForInputFolder(this))
        m_sourceBox->setText(*folder);
}

void BatchResizeWindow::browseForDestination()
{
    if (const std::optional<QString> folder = FolderPickers::browseForOutputFolder(this))
        m_destinationBox->setText(*folder);
}

// The clicked entry stays the one shown, with its own size in the boxes.
void BatchResizeWindow::showEntry(int row)
{
    m_previewBox->setPicture(std::nullopt);
    if (row < 0) return;
    const QString path = m_sourceList->item(row)->text();
    preview(path);
    if (!QFileInfo::exists(path)) return;
    m_quickSizeBox->setEnabled(true);
    pickQuickSize(FullSizeItem);
    m_widthBox->setText(QString::number(m_shared->pictureSize().width()));
    m_heightBox->setText(QString::number(m_shared->pictureSize().height()));
}

// Rebuilds the source list from the source folder and previews its first file, which gives the percentages
// their picture size; the selection and the size boxes stay as they are. Gives the files listed, and sets
// *tooManyOpen where a folder could not be read for want of a descriptor.
QStringList BatchResizeWindow::loadSourceFiles(bool *tooManyOpen)
{
    const QSignalBlocker blocker(m_sourceList);
    m_sourceList->clear();
    const QStringList files = BatchResize::listFiles(
        m_sourceBox->text(), CheckBoxValue::value(m_includeSubfoldersBox), tooManyOpen);
    for (const QString &file : files)
        (new QListWidgetItem(file, m_sourceList))->setToolTip(file);
    // Hidden only for being empty until now; once a run hid it, it stays so.
    const bool firstCount = m_fileCountLabel->text().isEmpty();
    m_fileCountLabel->setText(BatchProgress::countText(files.size()));
    if (firstCount) m_fileCountLabel->show();
    if (!files.isEmpty()) preview(files.first());
    return files;
}

// The picture in the preview box, and its own size as the size the percentages take.
void BatchResizeWindow::preview(const QString &path)
{
    int width = -1, height = -1;
    const std::optional<Picture> picture =
        PictureRendering::loadPicture(path, m_pictureBudget, width, height, White, false);
    if (picture) m_shared->setPictureSize(picture->ownSize);
    m_previewBox->setPicture(
        PictureRendering::scaledPicture(picture, m_previewBox->width(), m_previewBox->height(), White, true));
}

void BatchResizeWindow::setRunning(bool running)
{
    for (QWidget *input :
         std::initializer_list<QWidget *>{m_sourceList, m_sourceButton, m_destinationButton, m_resizeButton,
                                          m_heightBox, m_widthBox, m_quickSizeBox, m_cancelButton})
        input->setEnabled(!running);
    m_stopButton->setEnabled(running);
}

void BatchResizeWindow::startRun()
{
    const QString error = BatchResize::inputError(m_sourceBox->text(), m_destinationBox->text(),
                                                  m_widthBox->text(), m_heightBox->text());
    if (!error.isEmpty()) {
        MsgBox::show(error, MsgBox::Information, QStringLiteral("Error"), this);
        return;
    }
    m_run.reset();
    bool tooManyOpen = false;
    const QStringList files = loadSourceFiles(&tooManyOpen);
    if (tooManyOpen) {
        MsgBox::show(BatchFiles::tooManyOpenNote(m_sourceBox->text()), MsgBox::Information,
                     QStringLiteral("Error"), this);
        return;
    }
    m_unreadableNames = FolderScan::filesWithUnreadableNames(
        m_sourceBox->text(), CheckBoxValue::value(m_includeSubfoldersBox) == 1);
    const int count = int(files.size());
    if (count == 0) {
        BatchProgress::reset(m_progressBar);
        m_percentLabel->hide();
        MsgBox::show(QStringLiteral(" No picture files to resize. Please try again."), MsgBox::Information,
                     QStringLiteral("Error"), this);
        UnreadableNames::say(m_unreadableNames, this);
        return;
    }
    m_progressBar->show();
    m_progressBar->setMax(count);
    m_progressBar->setValue(0);
    m_percentLabel->hide(); // until the run's first file is done
    const QSize size(ResizePanel::pixelsOf(m_widthBox->text()), ResizePanel::pixelsOf(m_heightBox->text()));
    m_run = std::make_unique<BatchResize::Run>(files, m_destinationBox->text(), size, m_pictureBudget);
    startPolling();
    m_stopButton->setEnabled(true);
    m_fileCountLabel->show(); // the listing gave it the count
    writeNextFile();
}

// One file of the run; the next one follows once the events that came meanwhile (Stop) have run.
void BatchResizeWindow::writeNextFile()
{
    if (!m_run || m_run->atEnd()) return;
    setRunning(true);
    if (!goesOn(QStringLiteral("Picture Resizing..."))) {
        endRun(true);
        return;
    }
    const qsizetype index = m_run->next();
    if (m_run->writeNext(m_keepExistingBox->isChecked()) == BatchResize::FileOutcome::Failed) {
        reportFailure();
        return;
    }
    m_percentLabel->setText(BatchProgress::percentText(index, m_run->count()));
    m_percentLabel->show();
    BatchProgress::showFileDone(m_progressBar, index);
    if (m_run->atEnd()) {
        QStringList notes;
        if (m_run->namesTaken() > 0) notes.append(BatchResize::nameTakenNote(m_run->namesTaken()));
        if (m_run->kept() > 0) notes.append(BatchResize::keptNote(m_run->kept()));
        if (m_run->foreignLinks() > 0) notes.append(BatchFiles::foreignLinksNote(m_run->foreignLinks()));
        endRun(false);
        if (!notes.isEmpty())
            MsgBox::show(notes.join(u'\n'), MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle,
                         this);
        UnreadableNames::say(m_unreadableNames, this);
        return;
    }
    QTimer::singleShot(0, this, &BatchResizeWindow::writeNextFile);
}

void BatchResizeWindow::endRun(bool stopped)
{
    m_run.reset();
    if (stopped) {
        m_percentLabel->hide();
        m_fileCountLabel->hide();
        BatchProgress::reset(m_progressBar);
    }
    setRunning(false);
}

// The run ends at the file that failed; the window returns to its idle state with the bar and the labels
// where they stood, and says which file was not resized, or what is wrong with the destination.
void BatchResizeWindow::reportFailure()
{
    const QString message = m_run->failureMessage();
    m_run.reset();
    setRunning(false);
    MsgBox::show(message, MsgBox::Information, QStringLiteral("Error"), this);
}
