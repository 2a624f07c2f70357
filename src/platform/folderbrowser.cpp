// FolderBrowser: a modal folder-browse dialog: the caller's prompt over a tree of the file system's folders.
#include "platform/folderbrowser.h"

#include "platform/appcontext.h"
#include "platform/windowdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace FolderBrowser {

QString browse(QWidget *parent, const QString &prompt, const QString &startFolder, int flags)
{
    if (const AppContext *app = AppContext::of(parent); app && app->folderBrowserResponder)
        return app->folderBrowserResponder(prompt, startFolder);
    const WindowDialog<FolderBrowseDialog> owned(parent, prompt, startFolder, flags);
    FolderBrowseDialog &dialog = *owned;
    return owned.runModal() ? dialog.chosenFolder() : QString();
}

} // namespace FolderBrowser

namespace {

const QString RootFolder = QStringLiteral("/");

// Start folders come with a trailing separator; the tree names folders without one, the root excepted.
QString withoutTrailingSlash(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool isFolder(const QString &path)
{
    return QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

// What a user types or pastes: "~" stands for the home folder, and stray blanks around a pasted path go.
QString typedFolder(const QString &text)
{
    for (QString path : {text, text.trimmed()}) {
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
            path = QDir::homePath() + path.mid(1);
        path = QDir::cleanPath(path);
        if (isFolder(path)) return path;
    }
    return QString();
}

} // namespace

FolderBrowseDialog::FolderBrowseDialog(QWidget *parent, const QString &prompt, const QString &startFolder,
                                       int flags)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Browse For Folder"));
    resize(520, 440);

    auto *label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    // Folders only, without hidden ones, as a file manager shows them by default. A new folder is named in
    // place, so the model must let it be renamed; the tree itself starts no edit.
    m_model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model.setReadOnly(!(flags & FolderBrowser::NewFolderButton));
    m_model.setRootPath(RootFolder);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("folderTree"));
    m_tree->setAccessibleName(QStringLiteral("Folders"));
    m_tree->setModel(&m_model);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->hide();

    m_pathField = new QLineEdit(this);
    m_pathField->setObjectName(QStringLiteral("pathField"));
    auto *pathLabel = new QLabel(QStringLiteral("&Folder:"), this);
    pathLabel->setBuddy(m_pathField);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    if (flags & FolderBrowser::NewFolderButton) {
        m_newFolder = new QPushButton(QStringLiteral("Make &New Folder"), this);
        m_newFolder->setAutoDefault(false);
        m_newFolder->setObjectName(QStringLiteral("newFolder"));
        connect(m_newFolder, &QPushButton::clicked, this, &FolderBrowseDialog::makeNewFolder);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 3);
    layout->addWidget(createPlaces(), 1, 0);
    layout->addWidget(m_tree, 1, 1, 1, 2);
    layout->addWidget(pathLabel, 2, 0, Qt::AlignRight);
    layout->addWidget(m_pathField, 2, 1, 1, 2);
    if (m_newFolder) layout->addWidget(m_newFolder, 3, 0, Qt::AlignLeft);
    layout->addWidget(buttons, 3, 1, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderBrowseDialog::onCurrentChanged);
    // Every change of the field moves the tree, typed or not (pasted, or set by an assistive tool); only the
    // tree's own moves, which write the field, do not come back.
    connect(m_pathField, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_showingSelection) onPathEdited(text);
    });
    connect(&m_model, &QFileSystemModel::fileRenamed, this,
            [this](const QString &folder, const QString &, const QString &newName) {
                // The renamed folder may keep its place in the tree, and then the tree reports no change.
                const QString renamed = folder + QLatin1Char('/') + newName;
                const bool inPlace = m_model.filePath(m_tree->currentIndex()) == renamed;
                selectFolder(renamed);
                if (inPlace) onCurrentChanged(m_tree->currentIndex());
            });

    // The folders around the selected one arrive and get sorted in the background, pushing it out of
    // sight, and a renamed one is taken out and put back: keep it selected and in view until the user
    // takes over the tree.
    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(0);
    connect(&m_followTimer, &QTimer::timeout, this, [this] {
        const QModelIndex index = m_followed.isEmpty() ? QModelIndex() : m_model.index(m_followed);
        if (index.isValid()) {
            if (m_tree->currentIndex() != index) m_tree->setCurrentIndex(index);
            m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
        }
        placeNameEditor();
    });
    const auto follow = [this] {
        if (!m_followed.isEmpty() || m_nameEditor) m_followTimer.start();
    };
    connect(&m_model, &QFileSystemModel::rowsInserted, this, follow);
    connect(&m_model, &QFileSystemModel::rowsRemoved, this, follow);
    connect(&m_model, &QFileSystemModel::layoutChanged, this, follow);
    connect(&m_model, &QFileSystemModel::directoryLoaded, this, follow);
    m_treeViewport = m_tree->viewport();
    for (QObject *part : {static_cast<QObject *>(m_tree), static_cast<QObject *>(m_treeViewport),
                          static_cast<QObject *>(m_tree->verticalScrollBar())})
        part->installEventFilter(this);
    for (const QScrollBar *bar : {m_tree->verticalScrollBar(), m_tree->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &FolderBrowseDialog::placeNameEditor);

    const QString start = withoutTrailingSlash(startFolder);
    selectFolder(isFolder(start) ? start : RootFolder);
    // The root alone, folded, would show nothing to choose from.
    m_tree->expand(m_model.index(RootFolder));
}

FolderBrowseDialog::~FolderBrowseDialog()
{
    if (m_nameEditor) m_nameEditor->removeEventFilter(this);
    delete m_tree;
}

QWidget *FolderBrowseDialog::createPlaces()
{
    m_places = new QListWidget(this);
    m_places->setObjectName(QStringLiteral("places"));
    m_places->setAccessibleName(QStringLiteral("Places"));
    m_places->setMaximumWidth(150);
    m_places->setIconSize(QSize(16, 16));
    const auto add = [this](QStyle::StandardPixmap icon, const QString &name, const QString &path) {
        if (!isFolder(path)) return;
        auto *item = new QListWidgetItem(style()->standardIcon(icon), name, m_places);
        item->setData(Qt::UserRole, QDir::cleanPath(path));
    };
    const QString home = QDir::homePath();
    add(QStyle::SP_DirHomeIcon, QStringLiteral("Home"), home);
    const std::pair<QStandardPaths::StandardLocation, QString> usual[] = {
        {QStandardPaths::DesktopLocation, QStringLiteral("Desktop")},
        {QStandardPaths::DocumentsLocation, QStringLiteral("Documents")},
        {QStandardPaths::PicturesLocation, QStringLiteral("Pictures")},
        {QStandardPaths::DownloadLocation, QStringLiteral("Downloads")},
    };
    for (const auto &[location, name] : usual) {
        // Where the user has no such folder, the desktop names the home folder itself.
        const QString path = QStandardPaths::writableLocation(location);
        if (QDir::cleanPath(path) != QDir::cleanPath(home))
            add(location == QStandardPaths::DesktopLocation ? QStyle::SP_DesktopIcon : QStyle::SP_DirIcon,
                name, path);
    }
    add(QStyle::SP_DriveHDIcon, QStringLiteral("File System"), RootFolder);
    const auto go = [this](QListWidgetItem *item) { selectFolder(item->data(Qt::UserRole).toString()); };
    connect(m_places, &QListWidget::itemClicked, this, go);
    connect(m_places, &QListWidget::itemActivated, this, go);
    return m_places;
}

QString FolderBrowseDialog::chosenFolder() const
{
    return m_ok->isEnabled() ? typedFolder(m_pathField->text()) : QString();
}

void FolderBrowseDialog::selectFolder(const QString &path)
{
    const QString folder = withoutTrailingSlash(path);
    if (!isFolder(folder)) return;
    const QModelIndex index = m_model.index(folder);
    if (!index.isValid()) return;
    m_followed = m_model.filePath(index);
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        m_tree->expand(i);
    m_tree->setCurrentIndex(index);
    m_followTimer.start();
}

void FolderBrowseDialog::onCurrentChanged(const QModelIndex &current)
{
    const QString path = current.isValid() ? m_model.filePath(current) : QString();
    // The user's own moves stop the following first; any other move away from a folder still there is the
    // model reshuffling its rows, and the folder is selected again.
    if (!m_followed.isEmpty() && path != m_followed && isFolder(m_followed)) {
        m_followTimer.start();
        return;
    }
    if (!m_typing) {
        m_showingSelection = true;
        m_pathField->setText(path);
        m_showingSelection = false;
    }
    m_ok->setEnabled(!path.isEmpty());
    if (m_newFolder) m_newFolder->setEnabled(!path.isEmpty() && QFileInfo(path).isWritable());
    m_places->setCurrentRow(-1);
    for (int row = 0; row < m_places->count(); ++row)
        if (m_places->item(row)->data(Qt::UserRole).toString() == path) m_places->setCurrentRow(row);
    emit selectionChanged(path);
}

void FolderBrowseDialog::onPathEdited(const QString &text)
{
    const QString folder = typedFolder(text);
    // OK and New Folder take what the field names: nothing while it names no folder.
    m_ok->setEnabled(!folder.isEmpty());
    if (m_newFolder) m_newFolder->setEnabled(!folder.isEmpty() && QFileInfo(folder).isWritable());
    if (folder.isEmpty()) return;
    m_typing = true;
    selectFolder(folder);
    m_typing = false;
    m_ok->setEnabled(true);
}

// The new folder goes into the folder the field names, which the tree shows selected.
void FolderBrowseDialog::makeNewFolder()
{
    const QString fieldFolder = typedFolder(m_pathField->text());
    const QModelIndex parent = fieldFolder.isEmpty() ? QModelIndex() : m_model.index(fieldFolder);
    if (!parent.isValid()) return;
    const QDir folder(fieldFolder);
    QString name = QStringLiteral("New Folder");
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("New Folder (%1)").arg(n);
    const QModelIndex created = m_model.mkdir(parent, name);
    if (!created.isValid()) {
        QApplication::beep();
        return;
    }
    selectFolder(folder.filePath(name));
    startNaming(folder.filePath(name));
}

// The name is typed into an editor of the dialog's own, laid over the folder's row: the tree's item editor
// would close, or take the name back, whenever the model reports the new folder late or re-sorts its rows.
void FolderBrowseDialog::startNaming(const QString &path)
{
    m_namedFolder = path;
    m_nameEditor = new QLineEdit(QFileInfo(path).fileName(), m_tree->viewport());
    m_nameEditor->setObjectName(QStringLiteral("folderNameEditor"));
    m_nameEditor->selectAll();
    m_nameEditor->installEventFilter(this);
    // The focus going to another control of the dialog (a click elsewhere) ends the naming; another window
    // taking it (a busy desktop's notice, a menu) leaves the editor open.
    connect(qApp, &QApplication::focusChanged, m_nameEditor, [this](QWidget *, QWidget *now) {
        if (now && now != m_nameEditor && now->window() == this) finishNaming(true);
    });
    placeNameEditor();
    m_nameEditor->show();
    m_nameEditor->setFocus(Qt::OtherFocusReason);
}

void FolderBrowseDialog::placeNameEditor()
{
    if (!m_nameEditor) return;
    const QModelIndex index = m_model.index(m_namedFolder);
    QStyleOptionViewItem option;
    option.initFrom(m_tree);
    option.rect = m_tree->visualRect(index);
    // While the model has the folder out of its rows, the editor stays where it was.
    if (!option.rect.isValid()) return;
    const int icon = m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tree);
    option.decorationSize = m_tree->iconSize().isValid() ? m_tree->iconSize() : QSize(icon, icon);
    // Over the name's own place, as the tree's item editor would lie.
    m_tree->itemDelegate()->updateEditorGeometry(m_nameEditor, option, index);
}

void FolderBrowseDialog::finishNaming(bool rename)
{
    QLineEdit *editor = m_nameEditor;
    if (!editor) return;
    m_nameEditor = nullptr;
    const QString name = editor->text();
    editor->hide();
    editor->deleteLater();
    m_tree->setFocus(Qt::OtherFocusReason);
    // A name the folder cannot take leaves it as it was made; the model's rename selects the renamed one.
    if (rename && name != QFileInfo(m_namedFolder).fileName())
        m_model.setData(m_model.index(m_namedFolder), name);
}

void FolderBrowseDialog::stopFollowing()
{
    m_followed.clear();
    m_followTimer.stop();
}

void FolderBrowseDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_followTimer.start();
    if (!m_initialized) {
        m_initialized = true;
        QTimer::singleShot(0, this, &FolderBrowseDialog::initialized);
    }
}

bool FolderBrowseDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Esc end the naming only, never the dialog.
    if (watched == m_nameEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                finishNaming(key != Qt::Key_Escape);
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    if (watched == m_treeViewport && event->type() == QEvent::Resize) placeNameEditor();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        stopFollowing();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
