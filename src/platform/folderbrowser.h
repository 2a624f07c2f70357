// FolderBrowser: the folder-browse dialog with a prompt and a preselected start folder.
#pragma once

#include <QDialog>
#include <QFileSystemModel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QTreeView>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace FolderBrowser {

// Dialog flags, numbered as Windows numbers them. Only NewFolderButton changes what the dialog offers:
// every folder of the tree is a file-system folder, and there are no computers to browse for.
enum Flag : int {
    ReturnOnlyFileSystemFolders = 0x1,
    StatusText = 0x4,
    NewFolderButton = 0x40,
    BrowseForComputer = 0x1000,
};

// The chosen folder's full path, or "" when cancelled.
QString browse(QWidget *parent, const QString &prompt, const QString &startFolder, int flags = 0);

// A test's answer to the dialog, set on the AppContext: it gets the prompt and start folder and returns the
// choice.
using Responder = std::function<QString(const QString &prompt, const QString &startFolder)>;

} // namespace FolderBrowser

// The file system's folders by name alone: columns that were only hidden would still reach screen readers.
class FolderNameModel : public QFileSystemModel
{
public:
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.column() > 0 ? 0 : 1;
    }
};

// The dialog itself: the prompt, the usual places, the folder tree, a path field to type or paste a folder
// into, and OK/Cancel (with New Folder when asked). browse() runs it modally; the folder tree control opens
// one unseen and borrows its tree.
class FolderBrowseDialog : public QDialog
{
    Q_OBJECT
public:
    // A start folder that does not exist (or none) selects the file system's root, so OK is usable.
    FolderBrowseDialog(QWidget *parent, const QString &prompt, const QString &startFolder, int flags = 0);
    // The tree goes before the model it shows, while this dialog's members still exist for its signals.
    ~FolderBrowseDialog() override;

    // The folder the path field names, once it names one.
    QString chosenFolder() const;
    // Selects the folder and keeps it in view; a path that names no folder changes nothing.
    void selectFolder(const QString &path);

    QTreeView *tree() const { return m_tree; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // Once shown: the dialog is ready to take selectFolder().
    void initialized();
    // The tree's current folder changed: its path, or "" when nothing is selected.
    void selectionChanged(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createPlaces();
    void onCurrentChanged(const QModelIndex &current);
    void onPathEdited(const QString &text);
    void makeNewFolder();
    void stopFollowing();
    // The new folder's name, typed in place until Return, Esc or a click elsewhere ends it.
    void startNaming(const QString &path);
    void placeNameEditor();
    void finishNaming(bool rename);

    FolderNameModel m_model;
    // A tree lent to a folder tree control may go with that control.
    QPointer<QTreeView> m_tree;
    // Its viewport, known without asking the tree, which its events may come from while it is destroyed.
    QWidget *m_treeViewport = nullptr;
    QLineEdit *m_pathField = nullptr;
    QListWidget *m_places = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_newFolder = nullptr;
    QPointer<QLineEdit> m_nameEditor; // while a new folder is named
    QString m_namedFolder;
    // The folder selected for the user, kept selected and in view while the folders around it load.
    QString m_followed;
    QTimer m_followTimer;
    bool m_typing = false;
    bool m_showingSelection = false; // the field is being set from the tree
    bool m_initialized = false;
};
