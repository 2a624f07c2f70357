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
#include "main/toolbaricons.h"
#include "main/twipsgeometry.h"
#include "platform/appcontext.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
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

// Names the button Qt shows for the items a narrow toolbar has no room for; returns it.
QToolButton *nameMoreButton(QToolBar *toolbar)
{
    auto *more = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (more) more->setAccessibleName(QStringLiteral("More"));
    return more;
}

} // namespace

ThumbnailWindow::ThumbnailWindow(AppContext &app, std::shared_ptr<SharedState> shared, const QString &caption,
                                 QWidget *parent)
    : QMainWindow(parent), m_app(app), m_shared(std::move(shared))
{
    setWindowTitle(caption);
    m_toolbar = addToolBar(QStringLiteral("Tools"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (QToolButton *more = nameMoreButton(m_toolbar)) {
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

    TwipsGeometry::openWithinScreen(m_app, this, twips(ClientWidth, ClientHeight));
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
    // An assistive tool or the keyboard chooses a tag without a click: the text box must show that tag, or
    // Save would write the old text into it. Choices made while the window is built read nothing.
    connect(m_tagSelector, &TagSelector::chosen, this, [this](int tag) {
        if (isVisible()) tagChosen(tag);
    });
    // A click on the option already checked reads its tag again, but keeps an edit, which is of that tag.
    connect(m_tagSelector, &TagSelector::clicked, this, [this] {
        if (!hasEdit()) showSelectedTag();
    });
    row->addLayout(options);
    m_saveButton = new SchemeButton(parent);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // Save is the colour-scheme button type of the windows' command buttons.
    DialogControls::setUpSchemeButton(m_saveButton, SchemeButtonType::LightPanel, QStringLiteral("Save"));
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
    nameMoreButton(m_progressTools);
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

// The program's own picture, or the style's picture centred in a square of the toolbar's icon size, at one
// and at two screen pixels a pixel: a picture the style has only smaller would make its button lower, its
// caption out of line with the others.
QIcon ThumbnailWindow::toolbarIcon(const ToolbarButton &button) const
{
    const QSize square = m_toolbar->iconSize();
    if (button.ownPicture)
        return ToolbarIcons::icon(QString::fromLatin1(button.ownPicture), m_toolbar->palette(),
                                  square.width());
    const QIcon drawn = style()->standardIcon(button.picture);
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap full(square * scale);
        full.fill(Qt::transparent);
        full.setDevicePixelRatio(scale);
        const QPixmap own = drawn.pixmap(square, scale);
        const QSizeF size = own.deviceIndependentSize();
        const QPointF corner((square.width() - size.width()) / 2, (square.height() - size.height()) / 2);
        QPainter painter(&full);
        painter.drawPixmap(QRectF(corner, size), own, own.rect());
        painter.end();
        icon.addPixmap(full);
    }
    return icon;
}

void ThumbnailWindow::addToolbarButtons(std::initializer_list<ToolbarButton> buttons)
{
    for (const ToolbarButton &b : buttons) {
        auto *action = new QAction(toolbarIcon(b), QString::fromLatin1(b.caption), m_toolbar);
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(b.toolTip));
        connect(action, &QAction::triggered, this, b.command);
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

struct ThumbnailWindow::Rebuild
{
    QStringList paths, tags;
    RebuildSteps steps;
    std::unique_ptr<Thumbnails::Loader> loader{}; // from the count on
    int next = 0;                                 // the file taken next
    QStringList made{};                           // the files of the thumbnails made
    QStringList unmade{};                         // the files that made none
};

ThumbnailWindow::~ThumbnailWindow()
{
    stopRebuild();
}

void ThumbnailWindow::showThumbnails(const QStringList &paths, const QStringList &tags,
                                     const RebuildSteps &steps)
{
    if (isVisible() && hasEdit() && !paths.contains(m_shown.path) &&
        !(steps.askAboutEdit && editMayBeReplaced()))
        return;
    stopRebuild();
    // Closed, or on its way to being closed by the handler that asks.
    if (!isVisible()) return;
    if (steps.showFirstAtStart) {
        m_grid->button(0)->show();
        m_grid->canvas()->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->removeThumbnails();
    m_rebuild.reset(new Rebuild{paths, tags, steps});
    ++m_rebuilds;
    // The window's events run once before the count.
    later (&ThumbnailWindow::countFiles)();
}

std::function<void()> ThumbnailWindow::later(void (ThumbnailWindow::*step)())
{
    return [this, step, run = m_rebuilds] {
        QMetaObject::invokeMethod(
            this,
            [this, step, run] {
                if (m_rebuild && run == m_rebuilds) (this->*step)();
            },
            Qt::QueuedConnection);
    };
}

void ThumbnailWindow::countFiles()
{
    Rebuild &r = *m_rebuild;
    const int n = int(r.paths.size());
    m_countLabel->setText(r.steps.firstCountText + formatCount(n));
    m_progressBar->setMax(n);
    // Each thumbnail made calls for the next one to be taken.
    r.loader = std::make_unique<Thumbnails::Loader>(
        r.paths, m_app.pictureBudget, Thumbnails::buttonFace(&m_app), false,
        later(&ThumbnailWindow::takeThumbnail), &m_made, Thumbnails::windowBoxSize());
    showFileProgress();
}

// The progress of the file taken next; the window's events run before it is taken.
void ThumbnailWindow::showFileProgress()
{
    Rebuild &r = *m_rebuild;
    if (r.next == r.paths.size()) return finishRebuild();
    BatchProgress::showFileDone(m_progressBar, r.next);
    if (r.steps.beforeFile) {
        // A copy: what it lets run may close the window or begin another rebuild, which ends this one.
        const std::function<bool(int)> beforeFile = r.steps.beforeFile;
        const quint64 run = m_rebuilds;
        const bool goOn = beforeFile(r.next);
        if (!m_rebuild || run != m_rebuilds) return;
        if (!goOn) return finishRebuild();
    }
    later (&ThumbnailWindow::takeThumbnail)();
}

void ThumbnailWindow::takeThumbnail()
{
    Rebuild &r = *m_rebuild;
    std::optional<std::optional<Thumbnails::Thumbnail>> made = r.loader->tryTake(r.next);
    if (!made) return; // still being made: the loader calls again
    if (const std::optional<Thumbnails::Thumbnail> &thumbnail = *made) {
        m_grid->setThumbnail(r.made.size(), thumbnail->image, r.tags.value(r.next));
        r.made.append(r.paths[r.next]);
    } else {
        r.unmade.append(r.paths.at(r.next));
    }
    ++r.next;
    showFileProgress();
}

void ThumbnailWindow::finishRebuild()
{
    const std::unique_ptr<Rebuild> r = std::move(m_rebuild);
    m_progressPanel->hide();
    m_buttonFiles = r->made;
    m_selectedIndex = 0;
    const int made = int(r->made.size());
    const int edited = hasEdit() ? int(m_buttonFiles.indexOf(m_shown.path)) : -1;
    if (edited >= 0) {
        // The edit stays, its picture chosen.
        const QSignalBlocker blocker(m_grid->button(edited));
        m_grid->button(edited)->setChecked(true);
        m_selectedIndex = edited;
    } else if (made > 0) {
        m_grid->checkFirstThumbnail();
    } else {
        // The picture of the rebuild before is no result of this one: it is not shown nor chosen, so that
        // Save cannot write into it. An edit of it (whose picture no longer loads) is saved or given up
        // first; one the user keeps stays with its file's path.
        m_grid->showNoThumbnail();
        if (editMayBeReplaced()) {
            m_tagText->setText(QString());
            setStatusText(QString());
            m_shown = {};
        }
    }
    m_grid->layOut();
    m_grid->canvas()->show();
    m_countLabel->setText(QStringLiteral("Total Files: ") + formatCount(made));
    QApplication::restoreOverrideCursor();
    if (r->steps.afterAll) r->steps.afterAll(made);
    if (r->steps.afterUnmade) r->steps.afterUnmade(r->unmade);
}

void ThumbnailWindow::stopRebuild()
{
    if (!m_rebuild) return;
    m_rebuild.reset(); // waits for the pictures being decoded
    QApplication::restoreOverrideCursor();
}

bool ThumbnailWindow::selectFile(int index, const QString &path)
{
    // A click on the picture the edit belongs to keeps the edit.
    if (path == m_shown.path && hasEdit()) {
        m_selectedIndex = index;
        return true;
    }
    if (!editMayBeReplaced()) {
        // The picture the edit belongs to stays chosen.
        if (ThumbnailButton *edited = m_grid->button(int(m_buttonFiles.indexOf(m_shown.path)))) {
            const QSignalBlocker blocker(edited);
            edited->setChecked(true);
        }
        return false;
    }
    m_tagText->setText(QString());
    m_shared->setTagCommentText(QString());
    setStatusText(path);
    m_selectedIndex = index;
    m_shown = {path, m_tagSelector->chosenTag(), {}, QString()};
    readTagIntoText(false);
    return true;
}

void ThumbnailWindow::showSelectedTag()
{
    readTagIntoText(true);
}

// An edit not yet written is saved or given up before the chosen tag replaces it. While the question is open
// the options show the tag the text belongs to; Cancel keeps that choice.
void ThumbnailWindow::tagChosen(int tag)
{
    if (hasEdit()) {
        m_tagSelector->chooseQuietly(m_shown.tag);
        if (!editMayBeReplaced()) return;
        m_tagSelector->chooseQuietly(tag);
    }
    showSelectedTag();
}

void ThumbnailWindow::readTagIntoText(bool clearFirst)
{
    const int tag = m_tagSelector->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(m_shown.path, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    if (clearFirst) m_tagText->setText(QString());
    if (tag != 0 && read.status == ImageFile::TagStatus::Present) {
        m_tagText->setText(read.text);
        if (tag == ImageFile::XPComment) m_shared->setTagCommentText(read.text);
    }
    m_shown = {m_shown.path, tag, read, m_tagText->text()};
}

bool ThumbnailWindow::hasEdit() const
{
    return !m_shown.path.isEmpty() && m_tagText->text() != m_shown.asShown;
}

bool ThumbnailWindow::editMayBeReplaced()
{
    return !hasEdit() || TagSaving::editMayBeReplaced(m_shown, m_tagText->text(), this);
}

void ThumbnailWindow::saveTag()
{
    const int tag = m_tagSelector->chosenTag();
    if (tag == 0) {
        MsgBox::show(QStringLiteral(" Nothing was saved: choose the tag to write the text into."),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    if (m_shown.path.isEmpty()) {
        MsgBox::show(QStringLiteral(" Nothing was saved: no picture is chosen."),
                     MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, this);
        return;
    }
    TagSaving::saveShownText(m_shown, tag, m_tagText->text(), this);
}

void ThumbnailWindow::openFullScreen(const QString &path, const QString &failureMessage)
{
    m_shared->setPreviewFilePath(path);
    if (!FullScreenView::openOn(m_app.windows, m_app.pictureBudget, path))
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
    stopRebuild();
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
