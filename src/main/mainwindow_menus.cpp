// MainWindow: the menu bar, the toolbar Tb_Main and the commands that work on the tag text box and the
// current file.
#include "main/mainwindow.h"

#include "main/cleardialog.h"
#include "main/folderpickers.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/textcommands.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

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

void separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The toolbar's buttons in order: key, caption, tooltip, picture.
struct ToolbarButton
{
    const char *key, *caption, *toolTip;
    QStyle::StandardPixmap picture;
};
constexpr ToolbarButton ToolbarButtons[] = {
    {"folder", "Add Folder", "Add JPEG files", QStyle::SP_DirOpenIcon},
    {"thumb", "View", "View thumbnails", QStyle::SP_FileDialogContentsView},
    {"font", "Font", "Font size", QStyle::SP_FileDialogDetailedView},
    {"open", "Open", "Open file", QStyle::SP_DialogOpenButton},
    {"save", "Save", "Save comments", QStyle::SP_DialogSaveButton},
    {"remove", "Clear", "Clear comments", QStyle::SP_DialogResetButton},
    {"Search", "Search", "Search comments", QStyle::SP_FileDialogInfoView},
    {"Help", "Help", "Glossmark Help", QStyle::SP_DialogHelpButton},
};

// Text boxes claim Del and Ctrl+Z, X, C, V and A before any shortcut sees them. The menus promise those keys
// to the window's commands whichever control has the focus, so a key that a usable command of the window
// takes is left to that command; with the command disabled or hidden the key reaches the focused control.
class CommandKeysFirst : public QObject
{
public:
    explicit CommandKeysFirst(QWidget *window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : m_window->findChildren<QAction *>()) {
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
};

// Shows the window's single instance without blocking the main window. The folder tools' windows are
// registered by the program that holds them; where none is, their commands show nothing.
void showForm(const QString &name)
{
    if (QWidget *window = Forms::form(name)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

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
    menu = new QMenu(QStringLiteral("Menu"), this);
    menu->setObjectName(QStringLiteral("menu"));
    pastefile = menuItem(menu, "pastefile", "Paste");
    connect(pastefile, &QAction::triggered, this, &MainWindow::pastefile_Click);

    mnuFile = topMenu(menuBar(), "mnuFile", "File");
    mnuNew = menuItem(mnuFile, "mnuNew", "New", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuNew->setVisible(false);
    connect(mnuNew, &QAction::triggered, this, &MainWindow::mnuNew_Click);
    mnuOpen = menuItem(mnuFile, "mnuOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOpen, &QAction::triggered, this, &MainWindow::mnuOpen_Click);
    separator(mnuFile, "mnuspace2");
    mnuSave = menuItem(mnuFile, "mnuSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSave, &QAction::triggered, this, &MainWindow::mnuSave_Click);
    mnuSaveAs = menuItem(mnuFile, "mnuSaveAs", "Save As...");
    connect(mnuSaveAs, &QAction::triggered, this, &MainWindow::mnuSaveAs_Click);
    separator(mnuFile, "mnuspace3");
    mnuImport = menuItem(mnuFile, "mnuImport", "Import", QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(mnuImport, &QAction::triggered, this, &MainWindow::mnuImport_Click);
    mnuspace = mnuFile->addSeparator();
    mnuspace->setObjectName(QStringLiteral("mnuspace"));
    mnurecent = subMenu(mnuFile, "mnurecent", "Recent Files");
    mnurecent->setEnabled(false);
    mnuMRU.append(menuItem(mnurecent, "mnuMRU", "MRU FileList"));
    separator(mnuFile, "mnuBlank8");
    mnuexit = menuItem(mnuFile, "mnuexit", "Exit");
    connect(mnuexit, &QAction::triggered, this, &MainWindow::mnuexit_Click);

    mnuEdit = topMenu(menuBar(), "mnuEdit", "Edit");
    mnuUndo = menuItem(mnuEdit, "mnuUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuUndo, &QAction::triggered, this, &MainWindow::mnuUndo_Click);
    separator(mnuEdit, "mnublank7");
    mnuCut = menuItem(mnuEdit, "mnuCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuCut, &QAction::triggered, this, &MainWindow::mnuCut_Click);
    mnuCopy = menuItem(mnuEdit, "mnuCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuCopy, &QAction::triggered, this, &MainWindow::mnuCopy_Click);
    mnuPaste = menuItem(mnuEdit, "mnuPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(mnuPaste, &QAction::triggered, this, &MainWindow::mnuPaste_Click);
    mnuSelectall = menuItem(mnuEdit, "mnuSelectall", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuSelectall, &QAction::triggered, this, &MainWindow::mnuSelectall_Click);
    separator(mnuEdit, "mnuBlank2");
    mnuFont = menuItem(mnuEdit, "mnuFont", "Font");
    connect(mnuFont, &QAction::triggered, this, &MainWindow::mnuFont_Click);
    separator(mnuEdit, "mnublank6");
    mnuFind = menuItem(mnuEdit, "mnuFind", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(mnuFind, &QAction::triggered, this, [] { showForm(QStringLiteral("FindReplaceDialog")); });
    // Find Next and Replace do nothing, and no one reaches them.
    mnuNext = menuItem(mnuEdit, "mnuNext", "Find Next");
    mnuNext->setVisible(false);
    mnuReplace = menuItem(mnuEdit, "mnuReplace", "Replace");
    mnuReplace->setVisible(false);
    separator(mnuEdit, "mnuLast");
    mnuBatchProcessing = menuItem(mnuEdit, "mnuBatchProcessing", "Batch Edit", QKeySequence(Qt::Key_F4));
    connect(mnuBatchProcessing, &QAction::triggered, this,
            [] { showForm(QStringLiteral("BatchEditWindow")); });

    mnuview = topMenu(menuBar(), "mnuview", "View");
    mnuthumb = menuItem(mnuview, "mnuthumb", "Thumbnails", QKeySequence(Qt::Key_F5));
    connect(mnuthumb, &QAction::triggered, this, [] { showForm(QStringLiteral("ThumbnailViewerWindow")); });
    mnuFullscreen = menuItem(mnuview, "mnuFullscreen", "Full Screen", QKeySequence(Qt::Key_F2));
    connect(mnuFullscreen, &QAction::triggered, this, &MainWindow::mnuFullscreen_Click);

    mnuOptions = topMenu(menuBar(), "mnuOptions", "Options");
    mnuSettings = menuItem(mnuOptions, "mnuSettings", "Settings", QKeySequence(Qt::Key_F6));
    connect(mnuSettings, &QAction::triggered, this, [] { showForm(QStringLiteral("SettingsWindow")); });
    mnuSearch = menuItem(mnuOptions, "mnuSearch", "Search Comments", QKeySequence(Qt::Key_F7));
    connect(mnuSearch, &QAction::triggered, this, [] { showForm(QStringLiteral("CommentSearchWindow")); });
    date = menuItem(mnuOptions, "date", "Insert Date and  Time", QKeySequence(Qt::Key_F8));
    connect(date, &QAction::triggered, this, [] { showForm(QStringLiteral("DateTimeDialog")); });
    mnuWordCase = subMenu(mnuOptions, "mnuWordCase", "Change Case");
    mnuUpperCase = menuItem(mnuWordCase, "mnuUpperCase", "Upper Case");
    connect(mnuUpperCase, &QAction::triggered, this, &MainWindow::mnuUpperCase_Click);
    mnuLowerCase = menuItem(mnuWordCase, "mnuLowerCase", "Lower Case");
    connect(mnuLowerCase, &QAction::triggered, this, &MainWindow::mnuLowerCase_Click);
    mnuCopyFile = menuItem(mnuOptions, "mnuCopyFile", "Copy File", QKeySequence(Qt::Key_F9));
    connect(mnuCopyFile, &QAction::triggered, this, &MainWindow::mnuCopyFile_Click);
    mnuRename = menuItem(mnuOptions, "mnuRename", "Rename File", QKeySequence(Qt::Key_F11));
    connect(mnuRename, &QAction::triggered, this, &MainWindow::mnuRename_Click);
    mnuDelete = menuItem(mnuOptions, "mnuDelete", "Delete File", QKeySequence(Qt::Key_Delete));
    connect(mnuDelete, &QAction::triggered, this, &MainWindow::mnuDelete_Click);
    mnuResize = menuItem(mnuOptions, "mnuResize", "Batch Resize", QKeySequence(Qt::Key_F12));
    connect(mnuResize, &QAction::triggered, this, [] { showForm(QStringLiteral("BatchResizeWindow")); });

    mnuHelp = topMenu(menuBar(), "mnuHelp", "Help");
    mnuContents = menuItem(mnuHelp, "mnuContents", "User Guide", QKeySequence(Qt::Key_F1));
    connect(mnuContents, &QAction::triggered, this, &MainWindow::mnuContents_Click);
    separator(mnuHelp, "mnuBlank3");
    mnuBlank5 = menuItem(mnuHelp, "mnuBlank5", "About Glossmark");
    connect(mnuBlank5, &QAction::triggered, this, [] { showForm(QStringLiteral("AboutWindow")); });

    new CommandKeysFirst(this);
}

void MainWindow::createToolbar()
{
    Tb_Main = addToolBar(QStringLiteral("Tb_Main"));
    Tb_Main->setObjectName(QStringLiteral("Tb_Main"));
    Tb_Main->setMovable(false);
    Tb_Main->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButton &button : ToolbarButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction *action =
            Tb_Main->addAction(style()->standardIcon(button.picture), QString::fromLatin1(button.caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        connect(action, &QAction::triggered, this, [this, key] { Tb_Main_ButtonClick(key); });
    }
    tbFolder = Tb_Main->findChild<QAction *>(QStringLiteral("folder"));
    tbOpen = Tb_Main->findChild<QAction *>(QStringLiteral("open"));
}

void MainWindow::Tb_Main_ButtonClick(const QString &key)
{
    if (key == QLatin1String("folder")) {
        AddFolder();
    } else if (key == QLatin1String("thumb")) {
        showForm(QStringLiteral("ThumbnailViewerWindow"));
    } else if (key == QLatin1String("font")) {
        TextCommands::chooseFont(CommonDialog1, Text1, this);
    } else if (key == QLatin1String("open")) {
        mnuOpen_Click();
    } else if (key == QLatin1String("save")) {
        if (listHasFiles(List1, this)) SaveSelectedTag();
    } else if (key == QLatin1String("remove")) {
        if (listHasFiles(List1, this)) showForm(QStringLiteral("ClearDialog"));
    } else if (key == QLatin1String("Search")) {
        showForm(QStringLiteral("CommentSearchWindow"));
    } else if (key == QLatin1String("Help")) {
        mnuContents_Click();
    }
}

void MainWindow::mnuNew_Click()
{
    Text1->setText(QString());
}

void MainWindow::mnuSaveAs_Click()
{
    TextCommands::saveTextAs(CommonDialog1, Text1->text(), this);
}

void MainWindow::mnuUndo_Click()
{
    TextCommands::undo(Text1);
}

void MainWindow::mnuCut_Click()
{
    TextCommands::cut(Text1);
}

void MainWindow::mnuCopy_Click()
{
    TextCommands::copy(Text1);
}

void MainWindow::mnuPaste_Click()
{
    TextCommands::paste(Text1);
}

void MainWindow::mnuSelectall_Click()
{
    TextCommands::selectAll(Text1);
}

void MainWindow::mnuFont_Click()
{
    if (listHasFiles(List1, this)) TextCommands::chooseFont(CommonDialog1, Text1, this);
}

void MainWindow::mnuUpperCase_Click()
{
    TextCommands::upperCase(Text1);
}

void MainWindow::mnuLowerCase_Click()
{
    TextCommands::lowerCase(Text1);
}

void MainWindow::mnuContents_Click()
{
    Shell::open(QCoreApplication::applicationDirPath() + QStringLiteral("/Glossmark.chm"));
}

void MainWindow::mnuCopyFile_Click()
{
    FileCommands::copyFile(*this, SharedState::currentFilePath, SharedState::copyTargetFolder,
                           FolderPickers::browseForCopyFolder);
}

void MainWindow::mnuDelete_Click()
{
    FileCommands::deleteFile(*this, SharedState::currentFilePath);
}

void MainWindow::mnuRename_Click()
{
    if (FileCommands::canRename(*this)) showForm(QStringLiteral("RenameFileDialog"));
}
