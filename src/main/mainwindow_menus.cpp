// MainWindow: the menu bar, the toolbar and the commands that work on the tag text box and the
// current file.
#include "main/mainwindow.h"

#include "main/cleardialog.h"
#include "main/folderpickers.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/textcommands.h"
#include "main/toolbaricons.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

// Adds a captioned item named after name so it can be found by object name; the shortcut defaults
// to none.
QAction *menuItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// A menu of the menu bar or a submenu of a menu.
template <typename Parent> QMenu *namedMenu(Parent *parent, const char *name, const char *caption)
{
    QMenu *menu = parent->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Used both as the toolbar's icon size and as the size the program's own icons are drawn at.
constexpr int ToolbarIconSize = 24;

// Text boxes claim Del and Ctrl+Z, X, C, V and A before any shortcut sees them. The menus promise those keys
// to the window's commands whichever control has the focus, so a key that a usable command of the window
// takes is left to that command; with the command disabled or hidden the key reaches the focused control.
// The edit commands work on the tag text, so while another text field (a size box) has the focus their keys
// edit that field instead.
class CommandKeysFirst : public QObject
{
public:
    // Parented to the window, so it is destroyed with it. Installed on the application, it sees
    // every widget's shortcut check before the widget does, and the window test below drops those
    // of other windows.
    CommandKeysFirst(QWidget *window, QList<const QAction *> editCommands)
        : QObject(window), m_window(window), m_editCommands(std::move(editCommands))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Passes on every event except the shortcut check of a widget inside this window.
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        // The keypad's keys stand for the main ones, as the shortcut map takes them: the keypad Del is Del.
        const QKeyCombination key = static_cast<QKeyEvent *>(event)->keyCombination();
        // For example, keypad Del arrives as Del with the keypad modifier and matches the Delete
        // shortcut once that modifier is masked out.
        const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
        // A line edit or combo box with the focus counts as another field.
        const bool inOtherField = qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched);
        // Every action below the window is searched on each check, the file list's popup included.
        for (const QAction *action : m_window->findChildren<QAction *>()) {
            if (inOtherField && m_editCommands.contains(action)) continue;
            // A hidden action reports itself disabled, so hidden items never take their keys.
            if (action->isEnabled() && action->shortcut() == pressed) {
                // The check stays ignored and the widget never sees it, so the shortcut map takes
                // the key.
                event->ignore();
                return true;
            }
        }
        // No usable command has the key, so the focused control keeps it.
        return false;
    }

private:
    QWidget *m_window;
    QList<const QAction *> m_editCommands;
};

// The commands that need a listed file say so when the list is empty.
bool listHasFiles(QListWidget *list, QWidget *window)
{
    // Otherwise shows File not found and returns false.
    if (list->count() > 0) return true;
    MsgBox::show(QStringLiteral(" File not found."), MsgBox::OkOnly | MsgBox::Information,
                 QStringLiteral("Error"), window);
    return false;
}

// The command that shows the registered window.
std::function<void()> showing(Forms::Registry &windows, Forms::Window window)
{
    // The window is looked up and shown each time the command runs, not when the command is made.
    // The registry is captured by reference and must outlive every connection made with this
    // command.
    return [&windows, window] { windows.show(window); };
}

} // namespace

void MainWindow::createMenus()
{
    // Never in the menu bar: the file list's popup.
    m_fileListMenu = new QMenu(QStringLiteral("Menu"), this);
    m_fileListMenu->setObjectName(QStringLiteral("fileListMenu"));
    m_pasteFilesAction = menuItem(m_fileListMenu, "pasteFilesAction", "Paste");
    connect(m_pasteFilesAction, &QAction::triggered, this, &MainWindow::pasteFiles);

    m_fileMenu = namedMenu(menuBar(), "fileMenu", "File");
    m_newAction = menuItem(m_fileMenu, "newAction", "New", QKeySequence(Qt::CTRL | Qt::Key_N));
    // Hidden, so CommandKeysFirst leaves Ctrl+N to the focused control.
    m_newAction->setVisible(false);
    connect(m_newAction, &QAction::triggered, this, &MainWindow::clearTagText);
    m_openAction = menuItem(m_fileMenu, "openAction", "Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_openAction, &QAction::triggered, this, &MainWindow::open);
    m_fileMenu->addSeparator();
    m_saveAction = menuItem(m_fileMenu, "saveAction", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::saveTag);
    m_saveAsAction = menuItem(m_fileMenu, "saveAsAction", "Save As...");
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindow::saveTextAs);
    m_fileMenu->addSeparator();
    m_importAction = menuItem(m_fileMenu, "importAction", "Import", QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_importAction, &QAction::triggered, this, &MainWindow::importTag);
    m_recentFilesSeparator = m_fileMenu->addSeparator();
    m_recentFilesSeparator->setObjectName(QStringLiteral("recentFilesSeparator"));
    m_recentFilesMenu = namedMenu(m_fileMenu, "recentFilesMenu", "Recent Files");
    // The submenu starts disabled, with one placeholder entry.
    m_recentFilesMenu->setEnabled(false);
    m_recentFileActions.append(menuItem(m_recentFilesMenu, "recentFileAction", "MRU FileList"));
    m_fileMenu->addSeparator();
    m_exitAction = menuItem(m_fileMenu, "exitAction", "Exit");
    connect(m_exitAction, &QAction::triggered, this, &MainWindow::exitProgram);

    m_editMenu = namedMenu(menuBar(), "editMenu", "Edit");
    // Undo, Cut, Copy, Paste and Select All act on the tag text box whatever has the focus, unless
    // a size box has it.
    m_undoAction = menuItem(m_editMenu, "undoAction", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undoAction, &QAction::triggered, this, &MainWindow::undo);
    m_editMenu->addSeparator();
    m_cutAction = menuItem(m_editMenu, "cutAction", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(m_cutAction, &QAction::triggered, this, &MainWindow::cut);
    m_copyAction = menuItem(m_editMenu, "copyAction", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(m_copyAction, &QAction::triggered, this, &MainWindow::copy);
    m_pasteAction = menuItem(m_editMenu, "pasteAction", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(m_pasteAction, &QAction::triggered, this, &MainWindow::paste);
    m_selectAllAction =
        menuItem(m_editMenu, "selectAllAction", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(m_selectAllAction, &QAction::triggered, this, &MainWindow::selectAll);
    m_editMenu->addSeparator();
    m_fontAction = menuItem(m_editMenu, "fontAction", "Font");
    connect(m_fontAction, &QAction::triggered, this, &MainWindow::chooseFont);
    m_editMenu->addSeparator();
    m_findAction = menuItem(m_editMenu, "findAction", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(m_findAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::FindReplace));
    // Find Next and Replace do nothing, and no one reaches them.
    m_findNextAction = menuItem(m_editMenu, "findNextAction", "Find Next");
    m_findNextAction->setVisible(false);
    m_replaceAction = menuItem(m_editMenu, "replaceAction", "Replace");
    m_replaceAction->setVisible(false);
    m_editMenu->addSeparator();
    // Function keys and Del are taken from any control of the window while their commands are
    // enabled; only the five edit commands yield to a size box.
    m_batchEditAction = menuItem(m_editMenu, "batchEditAction", "Batch Edit", QKeySequence(Qt::Key_F4));
    connect(m_batchEditAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::BatchEdit));

    m_viewMenu = namedMenu(menuBar(), "viewMenu", "View");
    m_thumbnailsAction = menuItem(m_viewMenu, "thumbnailsAction", "Thumbnails", QKeySequence(Qt::Key_F5));
    connect(m_thumbnailsAction, &QAction::triggered, this,
            showing(m_app.windows, Forms::Window::ThumbnailViewer));
    m_fullScreenAction = menuItem(m_viewMenu, "fullScreenAction", "Full Screen", QKeySequence(Qt::Key_F2));
    connect(m_fullScreenAction, &QAction::triggered, this, &MainWindow::viewFullScreen);

    m_optionsMenu = namedMenu(menuBar(), "optionsMenu", "Options");
    m_settingsAction = menuItem(m_optionsMenu, "settingsAction", "Settings", QKeySequence(Qt::Key_F6));
    // Like Find and Batch Edit, this command only shows a registered window.
    connect(m_settingsAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::Settings));
    m_searchAction = menuItem(m_optionsMenu, "searchAction", "Search Comments", QKeySequence(Qt::Key_F7));
    connect(m_searchAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::CommentSearch));
    m_dateTimeAction =
        menuItem(m_optionsMenu, "dateTimeAction", "Insert Date and  Time", QKeySequence(Qt::Key_F8));
    connect(m_dateTimeAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::DateTime));
    m_wordCaseMenu = namedMenu(m_optionsMenu, "wordCaseMenu", "Change Case");
    m_upperCaseAction = menuItem(m_wordCaseMenu, "upperCaseAction", "Upper Case");
    connect(m_upperCaseAction, &QAction::triggered, this, &MainWindow::toUpperCase);
    m_lowerCaseAction = menuItem(m_wordCaseMenu, "lowerCaseAction", "Lower Case");
    connect(m_lowerCaseAction, &QAction::triggered, this, &MainWindow::toLowerCase);
    m_copyFileAction = menuItem(m_optionsMenu, "copyFileAction", "Copy File", QKeySequence(Qt::Key_F9));
    connect(m_copyFileAction, &QAction::triggered, this, &MainWindow::copyFile);
    m_renameAction = menuItem(m_optionsMenu, "renameAction", "Rename File", QKeySequence(Qt::Key_F11));
    connect(m_renameAction, &QAction::triggered, this, &MainWindow::renameFile);
    // Delete is not among those five edit commands, so while it is enabled, Del deletes the file
    // even from a size box.
    m_deleteAction = menuItem(m_optionsMenu, "deleteAction", "Delete File", QKeySequence(Qt::Key_Delete));
    connect(m_deleteAction, &QAction::triggered, this, &MainWindow::deleteFile);
    m_batchResizeAction =
        menuItem(m_optionsMenu, "batchResizeAction", "Batch Resize", QKeySequence(Qt::Key_F12));
    connect(m_batchResizeAction, &QAction::triggered, this,
            showing(m_app.windows, Forms::Window::BatchResize));

    m_helpMenu = namedMenu(menuBar(), "helpMenu", "Help");
    m_userGuideAction = menuItem(m_helpMenu, "userGuideAction", "User Guide", QKeySequence(Qt::Key_F1));
    connect(m_userGuideAction, &QAction::triggered, this, &MainWindow::showUserGuide);
    m_helpMenu->addSeparator();
    m_aboutAction = menuItem(m_helpMenu, "aboutAction", "About Glossmark");
    connect(m_aboutAction, &QAction::triggered, this, showing(m_app.windows, Forms::Window::About));

    // Owned by the window as its parent. The list names the commands whose keys a size box keeps.
    new CommandKeysFirst(this, {m_undoAction, m_cutAction, m_copyAction, m_pasteAction, m_selectAllAction});
}

void MainWindow::createToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Commands"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    // A fixed toolbar with captions under the icons.
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button Qt shows for the buttons a narrow window has no room for.
    if (auto *more = m_toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More"));
    m_toolbar->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
    // The buttons in order: key, caption, tooltip, the picture (the desktop icon theme's name for it, and the
    // program's own for where the theme has none) and the command.
    struct ToolbarButton
    {
        // Plain C strings, turned into QString in the loop below.
        const char *key, *caption, *toolTip, *themeIcon, *ownIcon;
        std::function<void()> command;
    };
    // Save and Clear first require a listed file; the toolbar's Font calls TextCommands directly,
    // without the check the menu's Font makes.
    const ToolbarButton buttons[] = {
        {"folder", "Add Folder", "Add JPEG files", "folder", "folder", [this] { addFolder(); }},
        {"thumb", "View", "View thumbnails", "view-preview", "thumb",
         showing(m_app.windows, Forms::Window::ThumbnailViewer)},
        {"font", "Font", "Font size", "preferences-desktop-font", "font",
         [this] { TextCommands::chooseFont(m_commonDialog, m_tagText, this); }},
        {"open", "Open", "Open file", "document-open", "open", [this] { open(); }},
        {"save", "Save", "Save comments", "document-save", "save",
         [this] {
             if (listHasFiles(m_fileList, this)) saveTag();
         }},
        {"remove", "Clear", "Clear comments", "edit-clear", "remove",
         [this] {
             if (listHasFiles(m_fileList, this)) m_app.windows.show(Forms::Window::Clear);
         }},
        {"Search", "Search", "Search comments", "edit-find", "search",
         showing(m_app.windows, Forms::Window::CommentSearch)},
        {"Help", "Help", "Glossmark Help", "help-contents", "help", [this] { showUserGuide(); }},
    };
    // One action per entry in array order, each named by its key.
    for (const ToolbarButton &button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        // Built from the toolbar's palette; QIcon::fromTheme uses it only when the theme has no
        // icon of that name.
        const QIcon own =
            ToolbarIcons::icon(QString::fromLatin1(button.ownIcon), m_toolbar->palette(), ToolbarIconSize);
        QAction *action = m_toolbar->addAction(QIcon::fromTheme(QString::fromLatin1(button.themeIcon), own),
                                               QString::fromLatin1(button.caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        // The window is the context object, so the connection ends with it; each command is copied
        // into its connection.
        connect(action, &QAction::triggered, this, button.command);
    }
}

void MainWindow::clearTagText()
{
    // Run by the hidden New item.
    m_tagText->setText(QString());
}

void MainWindow::saveTextAs()
{
    // Saves the tag box's text as it is now, through the shared common dialog.
    TextCommands::saveTextAs(m_commonDialog, m_tagText->text(), this);
}

void MainWindow::undo()
{
    m_tagText->undoLastEdit();
}

void MainWindow::cut()
{
    // Cut, Copy, Paste, Select All and both case changes go to TextCommands with the tag box; undo
    // goes to the box itself.
    TextCommands::cut(m_tagText);
}

void MainWindow::copy()
{
    TextCommands::copy(m_tagText);
}

void MainWindow::paste()
{
    TextCommands::paste(m_tagText);
}

void MainWindow::selectAll()
{
    TextCommands::selectAll(m_tagText);
}

void MainWindow::chooseFont()
{
    // The menu's Font needs a listed file.
    if (listHasFiles(m_fileList, this)) TextCommands::chooseFont(m_commonDialog, m_tagText, this);
}

void MainWindow::toUpperCase()
{
    TextCommands::upperCase(m_tagText);
}

void MainWindow::toLowerCase()
{
    TextCommands::lowerCase(m_tagText);
}

void MainWindow::showUserGuide()
{
    // The help file is looked for beside the program's executable.
    Shell::open(QCoreApplication::applicationDirPath() + QStringLiteral("/Glossmark.chm"), this);
}

void MainWindow::copyFile()
{
    // Copies the current file, not the selected one, with the folder picker passed as the way to
    // choose a destination.
    FileCommands::copyFile(*this, m_shared->currentFilePath(), FolderPickers::browseForCopyFolder);
}

void MainWindow::deleteFile()
{
    // Given the shared state rather than a path.
    FileCommands::deleteFile(*this, *m_shared);
}

void MainWindow::renameFile()
{
    // The Rename window opens only when canRename agrees.
    if (FileCommands::canRename(*this)) m_app.windows.show(Forms::Window::RenameFile);
}
