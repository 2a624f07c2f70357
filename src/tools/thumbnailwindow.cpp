// ThumbnailWindow: the controls and procedures the thumbnail viewer and the search results window share.
#include "tools/thumbnailwindow.h"

#include "controls/progressbar/styledprogressbar.h"
#include "controls/schemebutton/schemebutton.h"
#include "core/imagefile.h"
#include "core/numeric.h"
#include "core/picture.h"
#include "main/dialogcontrols.h"
#include "main/fullscreenview.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/tagtextbox.h"
#include "main/twipsgeometry.h"
#include "platform/events.h"
#include "platform/forms.h"
#include "platform/inifile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/tagsaving.h"
#include "tools/batchprogress.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnails.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Design-time geometry, in twips: the window's inner area, the count and the progress bar on the toolbar,
// and the tag text box, the tag options and Save below the grid.
constexpr int ClientWidth = 9705, ClientHeight = 6570;
constexpr int CountWidth = 2175, CountHeight = 285;
constexpr int ProgressWidth = 2055, ProgressHeight = 255;
constexpr int TagTextHeight = 2055, TagOptionsWidth = 1000, Margin = 120;
constexpr int SaveWidth = 1095, SaveHeight = 375;
// The smallest outer size, in pixels of the screen; a larger application font grows it with the layout.
constexpr int SmallestWidth = 346, SmallestHeight = 378;

QSize twips(int width, int height)
{
    return {Numeric::twipsToPixelsX(width), Numeric::twipsToPixelsY(height)};
}

QSize smallestSize()
{
    return twips(SmallestWidth * Numeric::screenTwipsPerPixelX(),
                 SmallestHeight * Numeric::screenTwipsPerPixelY());
}

} // namespace

ThumbnailWindow::ThumbnailWindow(std::shared_ptr<SharedState> shared, const QString &caption, QWidget *parent)
    : QMainWindow(parent), m_shared(std::move(shared))
{
    setWindowTitle(caption);
    m_toolbar = addToolBar(QStringLiteral("Tools"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button Qt shows for the items a narrow toolbar has no room for.
    if (auto *more = m_toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More"));
        // At the smallest window the buttons may all go behind it, to leave the count and the progress bar
        // their room.
        m_toolbar->setMinimumWidth(more->sizeHint().width() +
                                   2 * m_toolbar->style()->pixelMetric(QStyle::PM_ToolBarItemMargin) +
                                   m_toolbar->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth) * 2);
    }
    createCountAndProgress();

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_grid = new ThumbnailGrid(client);
    m_grid->setObjectName(QStringLiteral("thumbnailGrid"));
    m_grid->setAccessibleName(QStringLiteral("Thumbnails"));
    column->addWidget(m_grid, 1);
    auto *tagControls = new QWidget(client);
    tagControls->setObjectName(QStringLiteral("tagControls"));
    createTagControls(tagControls);
    column->addWidget(tagControls);

    // The first panel never says anything: a space of its width, nothing for a screen reader to read out.
    auto *firstPanel = new QWidget(this);
    firstPanel->setMinimumWidth(twips(1200, 0).width());
    statusBar()->addWidget(firstPanel);
    // The progress panel lies over the second panel; nothing shows it again once a rebuild has hidden it.
    auto *secondPanel = new QWidget(this);
    auto *stack = new QGridLayout(secondPanel);
    stack->setContentsMargins(0, 0, 0, 0);
    m_statusPanel = new QLabel(secondPanel);
    m_statusPanel->setObjectName(QStringLiteral("statusPanel"));
    m_statusPanel->hide();
    stack->addWidget(m_statusPanel, 0, 0);
    m_progressPanel = new ProgressPanel(secondPanel);
    m_progressPanel->setObjectName(QStringLiteral("progressPanel"));
    m_progressPanel->setAccessibleName(QStringLiteral("Progress"));
    stack->addWidget(m_progressPanel, 0, 0);
    statusBar()->addWidget(secondPanel, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setAccessibleName(QStringLiteral("Status"));

    TwipsGeometry::openWithinScreen(this, twips(ClientWidth, ClientHeight));
}

void ThumbnailWindow::createTagControls(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    const int margin = Numeric::twipsToPixelsX(Margin);
    row->setContentsMargins(margin, margin, margin, margin);
    m_tagText = new TagTextBox(parent);
    m_tagText->setObjectName(QStringLiteral("tagText"));
    m_tagText->setAccessibleName(QStringLiteral("Tag text"));
    m_tagText->setFixedHeight(twips(0, TagTextHeight).height());
    row->addWidget(m_tagText, 1);
    auto *options = new QVBoxLayout;
    m_tagSelector = new TagSelector(parent, QStringLiteral("tagSelector"));
    for (QRadioButton *option : m_tagSelector->options()) {
        option->setMinimumWidth(twips(TagOptionsWidth, 0).width());
        options->addWidget(option);
    }
    connect(m_tagSelector, &TagSelector::clicked, this, &ThumbnailWindow::showSelectedTag);
    // An assistive tool or the keyboard chooses a tag without a click: the text box must show that tag, or
    // Save would write the old text into it. Choices made while the window is built read nothing.
    connect(m_tagSelector, &TagSelector::chosen, this, [this] {
        if (isVisible()) showSelectedTag();
    });
    row->addLayout(options);
    m_saveButton = new SchemeButton(parent);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // Save is the colour-scheme button type of the windows' command buttons.
    DialogControls::setUpSchemeButton(m_saveButton, 4, QStringLiteral("Save"));
    m_saveButton->setFixedSize(twips(SaveWidth, SaveHeight));
    connect(m_saveButton, &SchemeButton::Click, this, &ThumbnailWindow::saveTag);
    row->addWidget(m_saveButton, 0, Qt::AlignVCenter);
}

// The count and the progress bar stand at the right on a toolbar of their own, which keeps its size: in a
// window too narrow for everything, the buttons go behind the toolbar's "more" button, not these two.
void ThumbnailWindow::createCountAndProgress()
{
    m_progressTools = addToolBar(QStringLiteral("Progress"));
    m_progressTools->setObjectName(QStringLiteral("progressToolbar"));
    m_progressTools->setMovable(false);
    auto *box = new QWidget(m_progressTools);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_countLabel = new QLabel(QStringLiteral("Total Files: 0"), box);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setMinimumSize(twips(CountWidth, CountHeight));
    row->addWidget(m_countLabel);
    m_progressBar = new StyledProgressBar(box);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setAccessibleName(QStringLiteral("Progress"));
    BatchProgress::restore(m_progressBar);
    m_progressBar->setFixedSize(twips(ProgressWidth, ProgressHeight));
    row->addWidget(m_progressBar);
    m_progressTools->addWidget(box);
}

void ThumbnailWindow::addToolbarButtons(std::initializer_list<ToolbarButton> buttons)
{
    for (const ToolbarButton &b : buttons) {
        auto *action =
            new QAction(style()->standardIcon(b.picture), QString::fromLatin1(b.caption), m_toolbar);
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(b.toolTip));
        connect(action, &QAction::triggered, this, [this, key] { toolbarButtonClicked(key); });
        m_toolbar->addAction(action);
    }
    if (QWidget *first = m_toolbar->widgetForAction(m_toolbar->actions().value(0)))
        m_captionedButtonWidth = first->sizeHint().width();
}

QString ThumbnailWindow::statusText() const
{
    return m_statusPanel->text();
}

void ThumbnailWindow::setStatusText(const QString &text)
{
    m_statusPanel->setText(text);
    // Empty, it shows nothing and is nothing to read out.
    m_statusPanel->setVisible(!text.isEmpty());
}

QString ThumbnailWindow::formatCount(qint64 count)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count);
}

int ThumbnailWindow::showThumbnails(const QStringList &paths, const QStringList &tags,
                                    const RebuildSteps &steps)
{
    // A rebuild asked for while one runs (from its event processing) would take its buttons from under it.
    if (m_rebuilding) return 0;
    m_rebuilding = true;
    m_closeRequested = false;
    // The window may be closed by an event the rebuild lets run: it closes at once, but is deleted only
    // once the loop that works on it is over.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (steps.showFirstAtStart) {
        m_grid->button(0)->show();
        m_grid->canvas()->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->removeThumbnails();
    Events::doEvents();

    const int n = int(paths.size());
    m_countLabel->setText(steps.firstCountText + formatCount(n));
    m_progressBar->setMax(n);
    int count = 0;
    {
        // The window goes on answering while a picture decodes: each one made wakes this loop.
        QEventLoop waiting;
        m_waiting = &waiting;
        Thumbnails::Loader loader(
            paths, Thumbnails::buttonFace(), false,
            [&waiting] { QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection); },
            &m_made, Thumbnails::windowBoxSize());
        for (int i = 0; i < n && !m_closeRequested; ++i) {
            BatchProgress::showFileDone(m_progressBar, i);
            if (steps.beforeFile && !steps.beforeFile(i)) break;
            if (m_closeRequested) break;
            std::optional<std::optional<Thumbnails::Thumbnail>> made;
            while (!(made = loader.tryTake(i)) && !m_closeRequested)
                waiting.exec();
            if (!made) break;
            const std::optional<Thumbnails::Thumbnail> &thumbnail = *made;
            if (!thumbnail) continue;
            m_grid->setThumbnail(count, thumbnail->image, tags.value(i));
            ++count;
        }
        m_waiting = nullptr;
    }
    m_progressPanel->hide();
    if (count > 0) {
        m_grid->checkFirstThumbnail();
    } else {
        // The picture of the rebuild before is no result of this one: it is not shown nor chosen, so that
        // Save cannot write into it.
        m_grid->showNoThumbnail();
        m_tagText->setText(QString());
        setStatusText(QString());
        m_textSource.clear();
    }
    m_selectedIndex = 0;
    m_grid->layOut();
    m_grid->canvas()->show();
    m_countLabel->setText(QStringLiteral("Total Files: ") + formatCount(count));
    QApplication::restoreOverrideCursor();
    m_rebuilding = false;
    setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    if (m_closeRequested && deleteOnClose) deleteLater();
    return count;
}

void ThumbnailWindow::selectFile(int index, const QString &path)
{
    m_tagText->setText(QString());
    m_shared->tagCommentText.clear();
    setStatusText(path);
    m_selectedIndex = index;
    m_shared->tagFilePath = path;
    m_textSource = path;
    readTagIntoText(false);
}

void ThumbnailWindow::showSelectedTag()
{
    readTagIntoText(true);
}

void ThumbnailWindow::readTagIntoText(bool clearFirst)
{
    const int tag = m_tagSelector->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(m_shared->tagFilePath, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    if (clearFirst) {
        m_tagText->setText(QString());
        m_textSource = m_shared->tagFilePath;
    }
    if (tag == 0 || read.status != ImageFile::TagStatus::Present) return;
    m_tagText->setText(read.text);
    if (tag == ImageFile::XPComment) m_shared->tagCommentText = read.text;
}

void ThumbnailWindow::saveTag()
{
    const int tag = m_tagSelector->chosenTag();
    if (tag == 0) {
        MsgBox::show(QStringLiteral(" Nothing was saved: choose the tag to write the text into."),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    if (m_textSource.isEmpty()) {
        MsgBox::show(QStringLiteral(" Nothing was saved: no picture is chosen."),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    // Another window may have chosen another tag file since the text was read: the text stays here.
    if (m_shared->tagFilePath != m_textSource) {
        MsgBox::show(QStringLiteral(" Nothing was saved: the text was read from %1, not from the file now "
                                    "chosen, %2.")
                         .arg(m_textSource, m_shared->tagFilePath),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    TagSaving::saveOrSayWhy(m_shared->tagFilePath, tag, m_tagText->text(), this);
}

void ThumbnailWindow::openFullScreen(const QString &path, const QString &failureMessage)
{
    m_shared->previewFilePath = path;
    if (!FullScreenView::openOn(path))
        MsgBox::show(failureMessage, MsgBox::OkOnly, Settings::ApplicationTitle, this);
}

void ThumbnailWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    // One correction per resize: the next resize event corrects the height.
    const QSize frame = frameGeometry().size() - size();
    const QSize smallest = smallestSize();
    if (frameGeometry().width() < smallest.width())
        resize(smallest.width() - frame.width(), height());
    else if (frameGeometry().height() < smallest.height())
        resize(width(), smallest.height() - frame.height());
    // Where not even the first button has room for its caption, the buttons show their pictures alone
    // rather than a cut caption.
    const int buttonsRoom = width() - m_progressTools->sizeHint().width() - m_toolbar->minimumWidth();
    m_toolbar->setToolButtonStyle(buttonsRoom < m_captionedButtonWidth ? Qt::ToolButtonIconOnly
                                                                       : Qt::ToolButtonTextUnderIcon);
}

void ThumbnailWindow::closeEvent(QCloseEvent *event)
{
    writePlacement();
    if (m_rebuilding) m_closeRequested = true;
    if (m_waiting) m_waiting->quit();
    event->accept();
}

void ThumbnailWindow::writePlacement()
{
    const QString section = QStringLiteral("Main");
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect frame = frameGeometry();
        const int x = Numeric::twipsPerPixelX(), y = Numeric::twipsPerPixelY();
        const QString position = QStringLiteral("%1, %2, %3, %4")
                                     .arg(frame.left() * x)
                                     .arg(frame.top() * y)
                                     .arg(frame.width() * x)
                                     .arg(frame.height() * y);
        IniFile::writeValue(section, QStringLiteral("Window Position"), position);
    }
    IniFile::writeValue(section, QStringLiteral("Maximized"),
                        isMaximized() ? QStringLiteral("True") : QStringLiteral("False"));
}
