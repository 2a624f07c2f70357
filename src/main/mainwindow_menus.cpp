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

QAction *menuItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QMenu *subMenu(QMenu *parent, const char *name, const char *caption)
{
    QMenu *menu = parent->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu *topMenu(QMenuBar *bar, const char *name, const char *caption)
{
    QMenu *menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

constexpr int ToolbarIconSize = 24;

// Text boxes claim Del and Ctrl+Z, X, C, V and A before any shortcut sees them. The menus promise those keys
// to the window's commands whichever control has the focus, so a key that a usable command of the window
// takes is left to that command; with the command disabled or hidden the key reaches the focused control.
// The edit commands work on the tag text, so while another text field (a size box) has the focus their keys
// edit that field instead.
class CommandKeysFirst : public QObject
{
public:
    CommandKeysFirst(QWidget *window, QList<const QAction *> editCommands)
        : QObject(window), m_window(window), m_editCommands(std::move(editCommands))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        // The keypad's keys stand for the main ones, as the shortcut map takes them: the keypad Del is Del.
        const QKeyCombination key = static_cast<QKeyEvent *>(event)->keyCombination();
        const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
        const bool inOtherField = qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched);
        for (const QAction *action : m_window->findChildren<QAction *>()) {
            if (inOtherField && m_editCommands.contains(action)) continue;
            // A hidden action reports itself disabled, so hidden items never take their keys.
            if (action->isEnabled() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    QList<const QAction *> m_editCommands;
};

// The commands that need a listed file say so when the list is empty.
bool listHasFiles(QListWidget *list, QWidget *window)
{
    if (list->count() > 0) return true;
    MsgBox::show(QStringLiteral(" File not found."), MsgBox::OkOnly | MsgBox::Information,
                 QStringLiteral("Error"), window);
    return false;
}

} // namespace

void MainWindow::createMenus()
{
    // Never in the menu bar: the file list's popup.
    fileListMenu = new QMenu(QStringLiteral("Menu"), this);
    fileListMenu->setObjectName(QStringLiteral("fileListMenu"));
    pasteFilesAction = menuItem(fileListMenu, "pasteFilesAction", "Paste");
    connect(pasteFilesAction, &QAction::triggered, this, &MainWindow::pasteFiles);

    fileMenu = topMenu(menuBar(), "fileMenu", "File");
    newAction = menuItem(fileMenu, "newAction", "New", QKeySequence(Qt::CTRL | Qt::Key_N));
    newAction->setVisible(false);
    connect(newAction, &QAction::triggered, this, &MainWindow::clearTagText);
    openAction = menuItem(fileMenu, "openAction", "Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(openAction, &QAction::triggered, this, &MainWindow::open);
    fileMenu->addSeparator();
    saveAction = menuItem(fileMenu, "saveAction", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveTag);
    saveAsAction = menuItem(fileMenu, "saveAsAction", "Save As...");
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveTextAs);
    fileMenu->addSeparator();
    importAction = menuItem(fileMenu, "importAction", "Import", QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(importAction, &QAction::triggered, this, &MainWindow::importTag);
    recentFilesSeparator = fileMenu->addSeparator();
    recentFilesSeparator->setObjectName(QStringLiteral("recentFilesSeparator"));
    recentFilesMenu = subMenu(fileMenu, "recentFilesMenu", "Recent Files");
    recentFilesMenu->setEnabled(false);
    m_recentFileActions.append(menuItem(recentFilesMenu, "recentFileAction", "MRU FileList"));
    fileMenu->addSeparator();
    exitAction = menuItem(fileMenu, "exitAction", "Exit");
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitProgram);

    editMenu = topMenu(menuBar(), "editMenu", "Edit");
    undoAction = menuItem(editMenu, "undoAction", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, this, &MainWindow::undo);
    editMenu->addSeparator();
    cutAction = menuItem(editMenu, "cutAction", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(cutAction, &QAction::triggered, this, &MainWindow::cut);
    copyAction = menuItem(editMenu, "copyAction", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copyAction, &QAction::triggered, this, &MainWindow::copy);
    pasteAction = menuItem(editMenu, "pasteAction", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(pasteAction, &QAction::triggered, this, &MainWindow::paste);
    selectAllAction = menuItem(editMenu, "selectAllAction", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectAllAction, &QAction::triggered, this, &MainWindow::selectAll);
    editMenu->addSeparator();
    fontAction = menuItem(editMenu, "fontAction", "Font");
    connect(fontAction, &QAction::triggered, this, &MainWindow::chooseFont);
    editMenu->addSeparator();
    findAction = menuItem(editMenu, "findAction", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(findAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::FindReplace); });
    // Find Next and Replace do nothing, and no one reaches them.
    findNextAction = menuItem(editMenu, "findNextAction", "Find Next");
    findNextAction->setVisible(false);
    replaceAction = menuItem(editMenu, "replaceAction", "Replace");
    replaceAction->setVisible(false);
    editMenu->addSeparator();
    batchEditAction = menuItem(editMenu, "batchEditAction", "Batch Edit", QKeySequence(Qt::Key_F4));
    connect(batchEditAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::BatchEdit); });

    viewMenu = topMenu(menuBar(), "viewMenu", "View");
    thumbnailsAction = menuItem(viewMenu, "thumbnailsAction", "Thumbnails", QKeySequence(Qt::Key_F5));
    connect(thumbnailsAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::ThumbnailViewer); });
    fullScreenAction = menuItem(viewMenu, "fullScreenAction", "Full Screen", QKeySequence(Qt::Key_F2));
    connect(fullScreenAction, &QAction::triggered, this, &MainWindow::viewFullScreen);

    optionsMenu = topMenu(menuBar(), "optionsMenu", "Options");
    settingsAction = menuItem(optionsMenu, "settingsAction", "Settings", QKeySequence(Qt::Key_F6));
    connect(settingsAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::Settings); });
    searchAction = menuItem(optionsMenu, "searchAction", "Search Comments", QKeySequence(Qt::Key_F7));
    connect(searchAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::CommentSearch); });
    dateTimeAction =
        menuItem(optionsMenu, "dateTimeAction", "Insert Date and  Time", QKeySequence(Qt::Key_F8));
    connect(dateTimeAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::DateTime); });
    wordCaseMenu = subMenu(optionsMenu, "wordCaseMenu", "Change Case");
    upperCaseAction = menuItem(wordCaseMenu, "upperCaseAction", "Upper Case");
    connect(upperCaseAction, &QAction::triggered, this, &MainWindow::toUpperCase);
    lowerCaseAction = menuItem(wordCaseMenu, "lowerCaseAction", "Lower Case");
    connect(lowerCaseAction, &QAction::triggered, this, &MainWindow::toLowerCase);
    copyFileAction = menuItem(optionsMenu, "copyFileAction", "Copy File", QKeySequence(Qt::Key_F9));
    connect(copyFileAction, &QAction::triggered, this, &MainWindow::copyFile);
    renameAction = menuItem(optionsMenu, "renameAction", "Rename File", QKeySequence(Qt::Key_F11));
    connect(renameAction, &QAction::triggered, this, &MainWindow::renameFile);
    deleteAction = menuItem(optionsMenu, "deleteAction", "Delete File", QKeySequence(Qt::Key_Delete));
    connect(deleteAction, &QAction::triggered, this, &MainWindow::deleteFile);
    batchResizeAction = menuItem(optionsMenu, "batchResizeAction", "Batch Resize", QKeySequence(Qt::Key_F12));
    connect(batchResizeAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::BatchResize); });

    helpMenu = topMenu(menuBar(), "helpMenu", "Help");
    userGuideAction = menuItem(helpMenu, "userGuideAction", "User Guide", QKeySequence(Qt::Key_F1));
    connect(userGuideAction, &QAction::triggered, this, &MainWindow::showUserGuide);
    helpMenu->addSeparator();
    aboutAction = menuItem(helpMenu, "aboutAction", "About Glossmark");
    connect(aboutAction, &QAction::triggered, this, [] { Forms::show(Forms::Window::About); });

    new CommandKeysFirst(this, {undoAction, cutAction, copyAction, pasteAction, selectAllAction});
}

void MainWindow::createToolbar()
{
    toolbar = addToolBar(QStringLiteral("Commands"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button Qt shows for the buttons a narrow window has no room for.
    if (auto *more = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More"));
    toolbar->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
    // The buttons in order: key, caption, tooltip, the picture (the desktop icon theme's name for it, and the
    // program's own for where the theme has none) and the command.
    struct ToolbarButton
    {
        const char *key, *caption, *toolTip, *themeIcon, *ownIcon;
        std::function<void()> command;
    };
    const ToolbarButton buttons[] = {
        {"folder", "Add Folder", "Add JPEG files", "folder", "folder", [this] { addFolder(); }},
        {"thumb", "View", "View thumbnails", "view-preview", "thumb",
         [] { Forms::show(Forms::Window::ThumbnailViewer); }},
        {"font", "Font", "Font size", "preferences-desktop-font", "font",
         [this] { TextCommands::chooseFont(commonDialog, m_tagText, this); }},
        {"open", "Open", "Open file", "document-open", "open", [this] { open(); }},
        {"save", "Save", "Save comments", "document-save", "save",
         [this] {
             if (listHasFiles(m_fileList, this)) saveTag();
         }},
        {"remove", "Clear", "Clear comments", "edit-clear", "remove",
         [this] {
             if (listHasFiles(m_fileList, this)) Forms::show(Forms::Window::Clear);
         }},
        {"Search", "Search", "Search comments", "edit-find", "search",
         [] { Forms::show(Forms::Window::CommentSearch); }},
        {"Help", "Help", "Glossmark Help", "help-contents", "help", [this] { showUserGuide(); }},
    };
    for (const ToolbarButton &button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        const QIcon own =
            ToolbarIcons::icon(QString::fromLatin1(button.ownIcon), toolbar->palette(), ToolbarIconSize);
        QAction *action = toolbar->addAction(QIcon::fromTheme(QString::fromLatin1(button.themeIcon), own),
                                             QString::fromLatin1(button.caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        connect(action, &QAction::triggered, this, button.command);
    }
}

void MainWindow::clearTagText()
{
    m_tagText->setText(QString());
}

void MainWindow::saveTextAs()
{
    TextCommands::saveTextAs(commonDialog, m_tagText->text(), this);
}

void MainWindow::undo()
{
    m_tagText->undoLastEdit();
}

void MainWindow::cut()
{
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
    if (listHasFiles(m_fileList, this)) TextCommands::chooseFont(commonDialog, m_tagText, this);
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
    Shell::open(QCoreApplication::applicationDirPath() + QStringLiteral("/Glossmark.chm"));
}

void MainWindow::copyFile()
{
    FileCommands::copyFile(*this, m_shared->currentFilePath(), FolderPickers::browseForCopyFolder);
}

void MainWindow::deleteFile()
{
    FileCommands::deleteFile(*this, *m_shared);
}

void MainWindow::renameFile()
{
    if (FileCommands::canRename(*this)) Forms::show(Forms::Window::RenameFile);
}
