// MainWindow: the main window: file list, details view, preview, tag selector and the tag text box.
#pragma once

#include "core/imagefile.h"
#include "core/picture.h"
#include "main/cleardialog.h"
#include "main/filecommands.h"
#include "main/proportionallayout.h"
#include "main/resizepanel.h"
#include "main/sharedstate.h"
#include "platform/commondialog.h"
#include "platform/tagsaving.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <memory>
#include <optional>

class AppContext;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolBar;
class QTreeWidget;
class SchemeButton;
class TagSelector;
class TagTextBox;

class MainWindow : public QMainWindow, public FileListHost
{
    Q_OBJECT
public:
    explicit MainWindow(AppContext &app, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: the recent files, the stored options and the start folder; the start folder only once the
    // window has first been painted when startFolderAfterShowing is set.
    void restoreSettings(bool startFolderAfterShowing = false);

    // The editing controls: enabled exactly while the file list has entries, switched together.
    QList<QObject *> editingControls() const;
    void setEditingControlsEnabled(bool enabled) override;

    // The file list: what the file commands, the rename window and the dialogs use of the window.
    QWidget *hostWindow() override { return this; }
    QListWidget *fileList() override { return m_fileList; }
    QLabel *fileCountLabel() override { return m_fileCountLabel; }
    void removeCurrentFromList() override;
    void clearFileList() override;
    void showFileCount() override;
    // Selecting an entry in code acts like a click on it, the question about unsaved text included.
    void selectFile(int index) override;
    // A listed file was renamed: its entry, now the last, stays the selected one, and the text stays its own.
    void fileRenamed(const QString &from, const QString &to) override;
    // The selected entry's position (-1 when none) and path ("" when none).
    int selectedIndex() const;
    QString selectedPath() const;
    // Files and folders dropped on the list, as a file manager drops them.
    void addDroppedFiles(const QStringList &files);

    // The other controls a caller reads: the tag text box, the details view, the preview and the picture the
    // preview is fitted from, decoded for the preview box (at its own size when that is no larger).
    TagTextBox *tagText() const { return m_tagText; }
    QTreeWidget *detailsView() const { return m_detailsView; }
    PictureBox *previewBox() const { return m_previewBox; }
    const std::optional<Picture> &previewSource() const { return m_previewSource; }
    // The recent-file entries of the File menu, entry 0 the newest.
    const QList<QAction *> &recentFileActions() const { return m_recentFileActions; }

    // What the Clear window does to this window.
    ClearDialog::Actions clearActions();
    // What this window and the windows it opens agree on: the files in use, the stepping position, the last
    // picture size and Comments text, the search's tag.
    // The windows keep it while they are open, so it outlives this window where one of them refuses to close.
    std::shared_ptr<SharedState> sharedState() const { return m_shared; }

    // The file types of the Open and Import dialogs.
    static inline const QString JpegDialogFilter =
        QStringLiteral("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif");

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createToolbar();

    // Closing: true when the window may close; false when the user cancelled or the program ended at once.
    bool closeProgram();
    void exitProgram();

    // The file list and its details view.
    bool addFiles(const QStringList &paths);
    void sizeColumnsToContents(QTreeWidget *view);
    int rightClickedRow(QWidget *listWidget, float x, float y) const;
    bool pastedFiles(QStringList &files) const;
    void fileListPressed(Qt::MouseButton button, float x, float y);
    bool fileListDropEvent(QEvent *event);
    void showNoFiles();

    // Ways into the file list.
    void open();
    void addFolder();
    void loadStartFolder();
    void pasteFiles();

    // Selection, preview and picture stepping.
    void showSelectedFile();
    void selectionChanged();
    void showPreviousPicture();
    void showNextPicture();
    void stepPreview(int index);
    void viewFullScreen();
    void loadPreviewSource(const QString &path);
    void loadSelectedPreviewSource();
    void fitPictureIntoPreview();
    void showPictureSize();
    void renderPreviewAgain();

    // Reading and writing the chosen tag.
    void showTagRead(const ImageFile::TagRead &read, int tag);
    void showSelectedFileTag();
    // The tag was chosen on the tag selector.
    void tagChosen(int tag);
    // The text box holds an edit of a file the list still holds, not yet written.
    bool hasUnsavedText() const;
    // Before the text box's text is replaced: asks whether to save an unsaved edit into the file it came
    // from. False when the user cancelled or the save failed; the text then stays.
    bool textMayBeReplaced();
    // False, after saying why, when the tag could not be written; the text stays in the box.
    bool saveTag();
    void importTag();

    // The menus' and the toolbar's own commands; the others are above.
    void clearTagText();
    void saveTextAs();
    void undo();
    void cut();
    void copy();
    void paste();
    void selectAll();
    void chooseFont();
    void toUpperCase();
    void toLowerCase();
    void showUserGuide();
    void copyFile();
    void deleteFile();
    void renameFile();

    // The recent-file list of the File menu: the captions of m_recentFileActions are its only copy.
    void loadRecentFiles();
    void saveRecentFiles();
    void addToRecentFiles(const QString &path);
    int findRecentFile(const QString &path) const;
    void insertRecentFile(const QString &path);
    void moveRecentFileToTop(const QString &path, int index);
    void openRecentFile(int index);

    // The "New size" panel: quick size, coupled width and height, and Resize on the file whose tags are
    // edited.
    void connectNewSizePanel();
    ResizePanel::Controls sizePanel() const;
    void applyQuickSize();
    void resizeSelectedFile();

    // The window's size changed: the controls keep their shares of it and the preview is fitted again.
    void layOutControls();
    QList<QWidget *> layoutControls() const;
    // The client area and its controls at the design size, recorded when the window was made.
    ProportionalLayout::Records m_layoutRecords;

    QGroupBox *m_fileListFrame = nullptr; // "Drag and Drop Files"
    QListWidget *m_fileList = nullptr;
    QCheckBox *m_includeSubfoldersBox = nullptr;
    QLabel *m_fileCountLabel = nullptr;
    QGroupBox *m_previewFrame = nullptr;
    PictureBox *m_previewBox = nullptr;
    SchemeButton *m_previousPictureButton = nullptr;
    SchemeButton *m_nextPictureButton = nullptr;
    QGroupBox *m_tagSelectorFrame = nullptr; // "Options"
    TagSelector *m_tagSelector = nullptr;
    QGroupBox *m_newSizeFrame = nullptr;
    QLabel *m_quickSizeLabel = nullptr;
    QComboBox *m_quickSizeBox = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLineEdit *m_widthBox = nullptr;
    QLabel *m_widthUnitsLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    QLineEdit *m_heightBox = nullptr;
    QLabel *m_heightUnitsLabel = nullptr;
    QCheckBox *m_keepAspectBox = nullptr;
    SchemeButton *m_resizeButton = nullptr;
    QGroupBox *m_editFrame = nullptr; // " Edit "
    TagTextBox *m_tagText = nullptr;
    QGroupBox *m_propertiesFrame = nullptr;
    QTreeWidget *m_detailsView = nullptr;
    QToolBar *m_toolbar = nullptr;
    CommonDialog m_commonDialog;
    AppContext &m_app; // its registry opens the other windows
    std::shared_ptr<SharedState> m_shared = std::make_shared<SharedState>();
    // The picture of the previewed file, decoded for the preview box (at its own size when that is no
    // larger); every fit into the preview is made from it.
    std::optional<Picture> m_previewSource;
    // The file m_previewSource was decoded from, as it was then: a resize fits again from the picture held
    // only while the file is still that one.
    QString m_previewSourcePath;
    QDateTime m_previewSourceModified;
    qint64 m_previewSourceBytes = -1;

    // Menus.
    QMenu *m_fileMenu = nullptr;
    QAction *m_openAction = nullptr, *m_saveAction = nullptr, *m_saveAsAction = nullptr,
            *m_importAction = nullptr;
    QAction *m_recentFilesSeparator = nullptr;
    QMenu *m_recentFilesMenu = nullptr;
    QList<QAction *> m_recentFileActions;
    int m_lastRecentIndex = -1;
    QAction *m_exitAction = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_undoAction = nullptr, *m_cutAction = nullptr, *m_copyAction = nullptr,
            *m_pasteAction = nullptr, *m_selectAllAction = nullptr, *m_fontAction = nullptr,
            *m_findAction = nullptr, *m_findNextAction = nullptr, *m_replaceAction = nullptr;
    QAction *m_newAction = nullptr, *m_batchEditAction = nullptr;
    QMenu *m_viewMenu = nullptr;
    QAction *m_thumbnailsAction = nullptr, *m_fullScreenAction = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QAction *m_settingsAction = nullptr, *m_searchAction = nullptr, *m_dateTimeAction = nullptr;
    QMenu *m_wordCaseMenu = nullptr;
    QAction *m_upperCaseAction = nullptr, *m_lowerCaseAction = nullptr, *m_copyFileAction = nullptr,
            *m_renameAction = nullptr, *m_deleteAction = nullptr, *m_batchResizeAction = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_userGuideAction = nullptr, *m_aboutAction = nullptr;
    QMenu *m_fileListMenu = nullptr;
    QAction *m_pasteFilesAction = nullptr;

    bool m_loaded = false;
    bool m_startFolderPending = false; // read when the window is first painted
    int m_rowAtPress = -1;
    QPersistentModelIndex m_shownEntry; // the entry the selection step last showed; gone with the entry
    // The entry the user just declined to move to; a key selects it twice over, which asks once.
    QPersistentModelIndex m_declinedEntry;
    // Where the text box's text came from: the selected file, even where a thumbnail window chose another
    // picture since.
    TagSaving::ShownText m_shownText;
};
