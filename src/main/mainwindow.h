// MainWindow: the main window: file list, details view, preview, tag selector and the tag text box.
#pragma once

#include "main/cleardialog.h"
#include "main/filecommands.h"
#include "platform/commondialog.h"
#include "platform/picture.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <optional>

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
class QRadioButton;
class QToolBar;
class QTreeWidget;
class SchemeButton;
class TagTextBox;

class MainWindow : public QMainWindow, public FileListHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Start-up and closing.
    void Form_Load();
    void Form_Unload(bool &cancel);
    void mnuexit_Click();

    // The editing controls: enabled exactly while the file list has entries, switched together.
    QList<QObject *> EditingControls() const;
    void setEditingControlsEnabled(bool enabled);

    // The file list and its details view.
    void AddFileToList(const QString &path);
    void AutoSizeColumns(QTreeWidget *view);
    void RemoveCurrentFromList();
    void ClearFileList();
    int GetRClickedItem(QWidget *myList, float x, float y) const;
    bool GetPastedFileData(QStringList &theFiles) const;
    void List1_MouseDown(Qt::MouseButton button, float x, float y);
    void showFileCount();
    // Selecting an entry in code acts like a click on it.
    void selectEntry(int index);
    // The selected entry's position (-1 when none) and path ("" when none).
    int ListIndex() const;
    QString selectedPath() const;

    // Ways into the file list.
    void mnuOpen_Click();
    void AddFolder();
    void LoadStartFolder();
    void List1_OLEDragDrop(const QStringList &files);
    void pastefile_Click();

    // Selection, preview and picture stepping.
    void List1_Click();
    void SchemeButton1_Click();
    void SchemeButton2_Click();
    void mnuFullscreen_Click();

    // Reading and writing the chosen tag.
    int chosenTag() const;
    void ShowSelectedTag();
    void ShowPreviewTag();
    void ReadSavedTagText();
    void SaveSelectedTag();
    void SaveSelectedTagOnClose() { SaveSelectedTag(); }
    void mnuSave_Click() { SaveSelectedTag(); }
    void mnuImport_Click();

    // The file types of the Open and Import dialogs.
    static inline const QString JpegDialogFilter =
        QStringLiteral("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif");

    // The menus' and the toolbar's own commands; the others are above.
    void mnuNew_Click();
    void mnuSaveAs_Click();
    void mnuUndo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuSelectall_Click();
    void mnuFont_Click();
    void mnuUpperCase_Click();
    void mnuLowerCase_Click();
    void mnuContents_Click();
    void mnuCopyFile_Click();
    void mnuDelete_Click();
    void mnuRename_Click();
    // Dispatches on the button's key, compared exactly.
    void Tb_Main_ButtonClick(const QString &key);

    // What the file commands and the rename window use of the window.
    QWidget *hostWindow() override { return this; }
    QListWidget *fileList() override { return List1; }
    QLabel *fileCountLabel() override { return Label4; }

    // The recent-file list of the File menu: the captions of mnuMRU are its only copy, entry 0 the newest.
    int MruHighIndex = -1;
    void LoadRecentFiles();
    void SaveRecentFiles();
    void AddToRecentFiles(const QString &path);
    int FindRecentFile(const QString &path) const;
    void InsertRecentFile(const QString &path);
    void MoveRecentFileToTop(const QString &path, int index);
    void mnuMRU_Click(int index);

    // The resize panel: quick size, coupled width and height, and Resize on the file whose tags are edited.
    void cbQuick_Click();
    void SchemeButton3_Click();

    // What the Clear window does to this window.
    ClearDialog::Actions clearActions();

    // The window's size changed: the controls keep their shares of it and the preview is fitted again.
    void Form_Resize();

    // Controls, by their design-time names.
    QGroupBox *GroupBox1 = nullptr; // "Drag and Drop Files"
    QListWidget *List1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label4 = nullptr;
    QGroupBox *Preview = nullptr;
    PictureBox *Picture1 = nullptr;
    SchemeButton *SchemeButton1 = nullptr; // "Previous picture"
    SchemeButton *SchemeButton2 = nullptr; // "Next picture"
    QGroupBox *GroupBox4 = nullptr;        // "Options": the tag selector
    std::array<QRadioButton *, 5> RadioButton{};
    QGroupBox *fraSize = nullptr; // "New size"
    QLabel *lblQuick = nullptr;
    QComboBox *cbQuick = nullptr;
    QLabel *lblWidth = nullptr;
    QLineEdit *txtWidth = nullptr;
    QLabel *lblUnitsW = nullptr;
    QLabel *lblHeight = nullptr;
    QLineEdit *txtHeight = nullptr;
    QLabel *lblUnitsH = nullptr;
    QCheckBox *chkAspectRatio = nullptr;
    SchemeButton *SchemeButton3 = nullptr; // "Resize"
    QGroupBox *GroupBox2 = nullptr;        // " Edit "
    TagTextBox *Text1 = nullptr;
    QGroupBox *GroupBox5 = nullptr; // "Properties"
    QTreeWidget *ListView1 = nullptr;
    QToolBar *Tb_Main = nullptr;
    CommonDialog CommonDialog1;
    // The picture of the previewed file at its own size; every fit into the preview is made from it.
    std::optional<Picture> Image1;

    // Menus.
    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuImport = nullptr;
    QAction *mnuspace = nullptr;
    QMenu *mnurecent = nullptr;
    QList<QAction *> mnuMRU;
    QAction *mnuexit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuUndo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr,
            *mnuSelectall = nullptr, *mnuFont = nullptr, *mnuFind = nullptr, *mnuNext = nullptr,
            *mnuReplace = nullptr;
    QAction *mnuNew = nullptr, *mnuBatchProcessing = nullptr;
    QMenu *mnuview = nullptr;
    QAction *mnuthumb = nullptr, *mnuFullscreen = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuSettings = nullptr, *mnuSearch = nullptr, *date = nullptr;
    QMenu *mnuWordCase = nullptr;
    QAction *mnuUpperCase = nullptr, *mnuLowerCase = nullptr, *mnuCopyFile = nullptr, *mnuRename = nullptr,
            *mnuDelete = nullptr, *mnuResize = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuContents = nullptr, *mnuBlank5 = nullptr;
    QMenu *menu = nullptr; // the file list's popup
    QAction *pastefile = nullptr;
    QAction *tbFolder = nullptr, *tbOpen = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createToolbar();
    bool addFiles(const QStringList &paths);
    void showNoFiles();
    void loadIntoImage1(const QString &path);
    void fitImage1IntoPreview();
    void showPictureSize();
    void stepPreview(int index);
    void readTagIntoText1(const QString &path);
    bool list1DropEvent(QEvent *event);
    void connectResizePanel();
    void renderPreviewAgain();

    bool loaded_ = false;
    int rowAtPress_ = -1;
};
