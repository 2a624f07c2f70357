// FolderTreeView: opens the folder-browse dialog unseen, borrows its tree into the control, follows its
// selection, and gives the tree back when closed up.
#include "controls/foldertree/foldertreeview.h"

#include "controls/common/propertybag.h"
#include "controls/foldertree/treecheckboxes.h"
#include "platform/appcontext.h"
#include "platform/folderbrowser.h"
#include "platform/messagehook.h"
#include "platform/visualstyles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr int DefaultFolderFlags = 0x1005;
// What the dialog gets when the flags are 0: file-system folders only, with a status line.
constexpr int FallbackFolderFlags = FolderBrowser::ReturnOnlyFileSystemFolders | FolderBrowser::StatusText;

constexpr quint32 BlueBorder = 0xB99D7F;  // RGB(127, 157, 185)
constexpr quint32 OliveBorder = 0x69A18B; // RGB(139, 161, 105)
constexpr quint32 DisabledBorder = 0xC0C0C0;
constexpr quint32 White = 0xFFFFFF;

} // namespace

FolderTreeView::FolderTreeView(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Folder tree"));
    m_appearance = 1;
    m_theme = 0;
    setFolderFlags(DefaultFolderFlags);
}

FolderTreeView::~FolderTreeView()
{
    if (!m_active) return;
    closeUp();
    m_subclasser->stopAll();
    m_active = false;
}

void FolderTreeView::readProperties(const PropertyBag &bag)
{
    m_appearance = bag.readProperty("Appearance", 1).toInt();
    m_styles.checkBoxes = bag.readProperty("CheckBoxes", false).toBool();
    m_treeEnabled = bag.readProperty("Enabled", true).toBool();
    m_folderFlags = bag.readProperty("FolderFlags", DefaultFolderFlags).toInt();
    m_styles.fullRowSelect = bag.readProperty("FullRowSelect", false).toBool();
    m_styles.hasLines = bag.readProperty("HasLines", false).toBool();
    m_styles.hasButtons = bag.readProperty("HasButtons", true).toBool();
    m_styles.hideSelection = bag.readProperty("HideSelection", true).toBool();
    m_styles.hotTracking = bag.readProperty("HotTracking", true).toBool();
    m_path = bag.readProperty("Path", QString()).toString();
    m_root = bag.readProperty("Root", 0).toInt();
    m_theme = bag.readProperty("Theme", 0).toInt();

    if (!m_subclasser)
        m_subclasser = std::make_unique<WindowSubclasser>(
            [this](bool before, bool &handled, bool &, QWidget *window, QEvent *event) {
                onSubclassedEvent(before, handled, window, event);
            });
    m_active = true;
    if (parentWidget()) parentWidget()->setFocus();
}

void FolderTreeView::writeProperties(PropertyBag &bag) const
{
    bag.writeProperty("Appearance", m_appearance, 1);
    bag.writeProperty("CheckBoxes", m_styles.checkBoxes, false);
    bag.writeProperty("Enabled", m_treeEnabled, true);
    bag.writeProperty("FolderFlags", m_folderFlags, DefaultFolderFlags);
    bag.writeProperty("FullRowSelect", m_styles.fullRowSelect, false);
    bag.writeProperty("HasLines", m_styles.hasLines, false);
    bag.writeProperty("HasButtons", m_styles.hasButtons, true);
    bag.writeProperty("HideSelection", m_styles.hideSelection, true);
    bag.writeProperty("HotTracking", m_styles.hotTracking, true);
    bag.writeProperty("Path", m_path, QString());
    bag.writeProperty("Root", m_root, 0);
    bag.writeProperty("Theme", m_theme, 0);
}

// ---- properties

void FolderTreeView::setAppearance(int appearance)
{
    m_appearance = appearance;
    if (!m_settingAppearance) refresh();
    emit propertyChanged(QStringLiteral("Appearance"));
}

void FolderTreeView::setFolderFlags(int flags)
{
    m_folderFlags = flags;
    emit propertyChanged(QStringLiteral("FolderFlags"));
}

QString FolderTreeView::path() const
{
    return m_path.isEmpty() ? QString() : qualifyPath(m_path);
}

void FolderTreeView::setPath(const QString &path)
{
    m_path = path.isEmpty() ? QString() : qualifyPath(path);
    // The dialog reports the new selection, which stores the path again and raises PathChange.
    if (m_dialog) m_dialog->selectFolder(m_path);
    emit propertyChanged(QStringLiteral("Path"));
}

void FolderTreeView::setRoot(int root)
{
    m_root = root;
    closeUp();
    reset();
    refresh();
    emit propertyChanged(QStringLiteral("Root"));
}

bool FolderTreeView::isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString FolderTreeView::qualifyPath(const QString &path)
{
    return isFolder(path) && !path.endsWith(QLatin1Char('/')) ? path + QLatin1Char('/') : path;
}

namespace {

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

int FolderTreeView::itemList(AppContext &app, const QString &folder)
{
    const QString path = withoutTrailingSlash(QDir::cleanPath(folder));
    if (path.isEmpty() || path == QLatin1String("/")) return 0;
    QStringList &folders = app.itemListFolders;
    if (!folders.contains(path)) folders.append(path);
    return int(folders.indexOf(path)) + 1;
}

QString FolderTreeView::folderOfItemList(int itemList) const
{
    const AppContext *app = AppContext::of(this);
    if (!app) return QString();
    const QStringList &folders = app->itemListFolders;
    return itemList > 0 && itemList <= folders.size() ? folders[itemList - 1] : QString();
}

QString FolderTreeView::version(bool withDateTime)
{
    return withDateTime ? QStringLiteral("1.0.50 (10/28/2007 8:05:13 PM)") : QStringLiteral("1.0.50");
}

// ---- look

QString FolderTreeView::themeName() const
{
    // Qt's styles have no colour schemes: the default blue scheme stands for any visual style.
    return VisualStyles::available(AppContext::of(this)) ? QStringLiteral("NormalColor")
                                                         : QStringLiteral("None");
}

int FolderTreeView::themeAppearance(int theme, const QString &schemeName)
{
    if (schemeName == QLatin1String("None") || theme == 1) return 1;
    return theme == 5 ? -1 : 0;
}

quint32 FolderTreeView::themeBorderColor(int theme, const QString &schemeName, bool enabled)
{
    if (!enabled) return DisabledBorder;
    switch (theme) {
    case 0:
        if (schemeName == QLatin1String("NormalColor") || schemeName == QLatin1String("Metallic"))
            return BlueBorder;
        return schemeName == QLatin1String("HomeStead") ? OliveBorder : 0;
    case 2:
    case 4:
        return BlueBorder;
    case 3:
        return OliveBorder;
    default:
        return 0;
    }
}

void FolderTreeView::refresh()
{
    const QString name = themeName();
    const int look = themeAppearance(m_theme, name);
    if (look >= 0 && m_appearance != look) {
        m_settingAppearance = true;
        setAppearance(look);
        m_settingAppearance = false;
    }

    m_surface.resize(width(), height(), White);
    GdiRect client{0, 0, width(), height()};
    if (m_appearance != 0)
        client = m_surface.drawEdge(AppContext::of(this), client, Edge::Sunken, Edge::Rect);
    else
        m_surface.frameRect(client, themeBorderColor(m_theme, name, m_treeEnabled));

    // One pixel of the control's own face stays visible around the tree.
    if (m_tree) {
        m_tree->setGeometry(client.left + 1, client.top + 1, client.width() - 2, client.height() - 2);
        applyTreeStyles();
        m_tree->setEnabled(m_treeEnabled);
    }
    update();
}

void FolderTreeView::applyTreeStyles()
{
    if (!m_treeStyle) {
        m_treeStyle = new TreeStyleBits;
        m_treeStyle->setParent(this);
    }
    m_treeStyle->setChoices(m_styles);
    m_treeStyle->setChildlessTest([this](const QModelIndex &index) { return isChildless(index); });
    if (m_tree->style() != m_treeStyle) m_tree->setStyle(m_treeStyle);
    m_checkBoxes->setShown(m_styles.checkBoxes);
    // The top folder gets no button or line of its own.
    m_tree->setRootIsDecorated(false);
    m_tree->viewport()->setAttribute(Qt::WA_Hover, m_styles.hotTracking);
    m_tree->viewport()->update();
}

QFileSystemModel *FolderTreeView::folderModel() const
{
    return m_tree ? qobject_cast<QFileSystemModel *>(m_tree->model()) : nullptr;
}

// Looked at when the tree first draws the folder's button: the first folder inside ends the look, so only a
// folder without any reads its whole listing. Hidden folders count as the tree counts them: not at all.
bool FolderTreeView::isChildless(const QModelIndex &index) const
{
    const QFileSystemModel *model = folderModel();
    if (!model || !index.isValid()) return false;
    const QString folder = model->filePath(index);
    const auto known = m_childless.constFind(folder);
    if (known != m_childless.constEnd()) return *known;
    const bool childless = !QDirIterator(folder, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
    m_childless.insert(folder, childless);
    return childless;
}

// The tree shows Root's folder alone at its top; the top of the file system shows the whole tree.
void FolderTreeView::applyRoot()
{
    QFileSystemModel *model = folderModel();
    const QString folder = folderOfItemList(m_root);
    const QModelIndex top = folder.isEmpty() || !isFolder(folder) ? QModelIndex() : model->index(folder);
    m_top = top;
    if (!top.isValid()) return;
    m_tree->setRootIndex(top.parent());
    showTopAlone();
    m_tree->expand(top);
}

void FolderTreeView::showTopAlone()
{
    QFileSystemModel *model = folderModel();
    if (!model || !m_top.isValid()) return;
    const QModelIndex parent = m_top.parent();
    for (int row = 0; row < model->rowCount(parent); ++row)
        m_tree->setRowHidden(row, parent, model->index(row, 0, parent) != m_top);
}

void FolderTreeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface.image());
}

void FolderTreeView::resizeEvent(QResizeEvent *)
{
    refresh();
}

void FolderTreeView::showEvent(QShowEvent *)
{
    refresh();
    if (m_active) showBrowseDialog();
}

// ---- the borrowed tree

void FolderTreeView::reset()
{
    closeUp();
    refresh();
    if (!m_active) return;
    closeUp();
    showBrowseDialog();
}

void FolderTreeView::showBrowseDialog()
{
    if (m_dialog) return;
    // The host's closing ends the dialog with it.
    if (!m_host && window() != this) {
        m_host = window();
        m_subclasser->start(m_host);
        m_subclasser->addEvent(m_host, QEvent::Close, WindowSubclasser::After);
    }
    m_dialog = new FolderBrowseDialog(nullptr, QString(), QString(),
                                      m_folderFlags ? m_folderFlags : FallbackFolderFlags);
    m_dialog->setAttribute(Qt::WA_DontShowOnScreen);
    connect(m_dialog, &FolderBrowseDialog::initialized, this, &FolderTreeView::adoptTree);
    connect(m_dialog, &FolderBrowseDialog::selectionChanged, this, &FolderTreeView::followSelection);
    m_dialog->show();
}

void FolderTreeView::adoptTree()
{
    if (!m_dialog) return;
    m_dialog->hide();
    m_dialog->selectFolder(m_path);
    m_cancel = m_dialog->cancelButton();
    m_tree = m_dialog->tree();
    m_tree->setParent(this);
    m_tree->setFrameShape(QFrame::NoFrame);
    if (!m_checkBoxes) m_checkBoxes = new TreeCheckBoxes(this);
    m_lentDelegate = m_tree->itemDelegate();
    m_tree->setItemDelegate(m_checkBoxes);
    if (QFileSystemModel *model = folderModel()) {
        // A folder that gains or loses folders is looked at again; the folders beside Root's arrive later,
        // or move as they are sorted.
        const auto changed = [this](const QModelIndex &parent) {
            if (const QFileSystemModel *m = folderModel()) m_childless.remove(m->filePath(parent));
            showTopAlone();
        };
        m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        m_modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        m_modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this,
                                      &FolderTreeView::showTopAlone);
        applyRoot();
    }
    // Mouse presses reach the tree's viewport, not the tree; only the step before the tree matters.
    QWidget *viewport = m_tree->viewport();
    m_subclasser->start(viewport);
    m_subclasser->addEvent(viewport, QEvent::MouseButtonPress, WindowSubclasser::Before);
    m_subclasser->addEvent(viewport, QEvent::MouseButtonDblClick, WindowSubclasser::Before);
    m_tree->show();
    refresh();
    emit Status(QStringLiteral("SystemTreeView Initalized"));
}

void FolderTreeView::followSelection(const QString &path)
{
    m_path = path.isEmpty() ? QString() : qualifyPath(path);
    emit PathChange(m_path);
}

void FolderTreeView::closeUp()
{
    if (m_dialog && !m_tree) {
        // Still starting: nothing is lent yet, so the dialog just goes.
        m_dialog->disconnect(this);
        m_dialog->deleteLater();
        m_dialog = nullptr;
        return;
    }
    if (!m_tree) return;
    m_tree->setStyle(nullptr);
    m_tree->setItemDelegate(m_lentDelegate);
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_top = QPersistentModelIndex();
    if (m_dialog) {
        m_tree->setParent(m_dialog);
        m_dialog->disconnect(this);
        if (m_cancel) m_cancel->click();
        m_dialog->close();
        // Later: this may run inside one of the dialog's own notifications.
        m_dialog->deleteLater();
    } else {
        m_tree->deleteLater();
    }
    m_cancel = nullptr;
    m_tree = nullptr;
    m_dialog = nullptr;
    emit Status(QStringLiteral("SystemTreeView ShutDown"));
}

void FolderTreeView::onSubclassedEvent(bool before, bool &handled, QWidget *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click comes as an event of its own; the tree would select on it.
        if (before && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) handled = true;
        break;
    case QEvent::Close:
        // The host unloads only when it accepted its closing.
        if (event->isAccepted()) closeUp();
        break;
    default:
        break;
    }
}
