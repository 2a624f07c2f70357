// ThumbnailWindow: what both thumbnail windows share: the toolbar with the file count and the progress bar,
// the thumbnail grid and its rebuild, the tag text with its tag options and Save, the status bar with its
// progress panel, the smallest size and the placement written to the INI file on closing.
#pragma once

#include "main/sharedstate.h"
#include "platform/tagsaving.h"
#include "tools/thumbnails.h"

#include <QMainWindow>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <initializer_list>
#include <memory>

class AppContext;
class ProgressPanel;
class QAction;
class QLabel;
class QToolBar;
class SchemeButton;
class StyledProgressBar;
class TagSelector;
class TagTextBox;
class ThumbnailGrid;

class ThumbnailWindow : public QMainWindow
{
    Q_OBJECT
public:
    ThumbnailWindow(AppContext &app, std::shared_ptr<SharedState> shared, const QString &caption,
                    QWidget *parent = nullptr);
    ~ThumbnailWindow() override;

    ThumbnailGrid *grid() const { return m_grid; }
    TagTextBox *tagText() const { return m_tagText; }
    // The status bar's second panel: a folder or the selected file.
    QString statusText() const;
    // The tag options beside the text box; none is checked at first.
    TagSelector *tagSelector() const { return m_tagSelector; }
    // The button last clicked, 0 after each rebuild.
    int selectedThumbnailIndex() const { return m_selectedIndex; }
    // The picture chosen here, whose tag the text box shows; "" when none is.
    const QString &chosenFile() const { return m_shown.path; }
    bool isRebuilding() const { return m_rebuild != nullptr; }

    // A count as the windows show it: digits grouped by the locale's thousands separator.
    static QString formatCount(qint64 count);

protected:
    AppContext &m_app; // its registry opens the full-screen view and the other windows
    // The state this window shares with the main window; the picture chosen here is this window's own.
    std::shared_ptr<SharedState> m_shared;

    struct ToolbarButton
    {
        const char *key, *caption, *toolTip;
        QStyle::StandardPixmap picture;
        std::function<void()> command;
        // The program's own picture, drawn in the toolbar's caption colour, in place of the style's.
        const char *ownPicture = nullptr;
    };
    // The toolbar's buttons, in order; a click runs the button's command.
    void addToolbarButtons(std::initializer_list<ToolbarButton> buttons);
    QIcon toolbarIcon(const ToolbarButton &button) const;

    // What a rebuild shows besides the grid, where the two windows differ.
    struct RebuildSteps
    {
        QString firstCountText = QStringLiteral("Total Files:"); // followed at once by the file count
        bool showFirstAtStart = true;
        // Runs for file i after the progress bar has moved; false ends the rebuild there.
        std::function<bool(int i)> beforeFile;
        // Runs once the grid is rebuilt, with the number of thumbnails made.
        std::function<void(int made)> afterAll;
        // Runs after it with the files that made no thumbnail (their pictures could not be read), none too.
        std::function<void(const QStringList &unmade)> afterUnmade;
        // False: a rebuild that would replace an edit is not made, and nothing is asked.
        bool askAboutEdit = true;
    };
    // Starts rebuilding the grid from the files, one button per file that loads (with the file's tag), then
    // checks the first button, which selects it, and runs afterAll. An edit of the text is kept, with its
    // picture chosen, where that picture is among the files; otherwise it is saved or given up first, or the
    // grid stays as it is. The pictures are decoded on worker
    // threads; the rebuild goes on from the event loop, so the window's events run after each file's progress
    // and while the next picture is not made. A rebuild asked for while one runs replaces it; closing the
    // window ends it. A window that is not shown builds nothing.
    void showThumbnails(const QStringList &paths, const QStringList &tags, const RebuildSteps &steps);

    // The click on a thumbnail: its file becomes this window's picture and its chosen tag fills the text box.
    // An edit of another picture is saved or given up first; false where the user kept it, and with it the
    // picture it belongs to.
    bool selectFile(int index, const QString &path);
    // The chosen tag of the picture into the text box; a file that cannot be read leaves the box as it is.
    void showSelectedTag();
    // Writes the text box into the chosen tag of the picture the text came from.
    void saveTag();
    // Before the text box's text is replaced: an edit not yet written is saved or given up, or kept (false).
    bool editMayBeReplaced();
    // The picture in the full-screen view, or failureMessage.
    void openFullScreen(const QString &path, const QString &failureMessage);

    void setStatusText(const QString &text);
    QLabel *countLabel() const { return m_countLabel; }
    ProgressPanel *progressPanel() const { return m_progressPanel; }
    SchemeButton *saveButton() const { return m_saveButton; }

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createCountAndProgress();
    void createTagControls(QWidget *parent);
    void tagChosen(int tag);
    void readTagIntoText(bool clearFirst);
    bool hasEdit() const;
    void writePlacement();

    // The rebuild's steps, in order; each goes on to the next directly or from the event loop.
    void countFiles();
    void showFileProgress();
    void takeThumbnail();
    void finishRebuild();
    // Ends the rebuild under way, if any, where it stands.
    void stopRebuild();
    // A call that runs step from the event loop, unless the rebuild it was made for has ended by then. It may
    // be called on any thread.
    std::function<void()> later(void (ThumbnailWindow::*step)());

    QToolBar *m_toolbar = nullptr;
    QToolBar *m_progressTools = nullptr;
    int m_captionedButtonWidth = 0; // the first button's, with its caption beside its picture
    QLabel *m_countLabel = nullptr;
    StyledProgressBar *m_progressBar = nullptr;
    ThumbnailGrid *m_grid = nullptr;
    TagTextBox *m_tagText = nullptr;
    TagSelector *m_tagSelector = nullptr;
    SchemeButton *m_saveButton = nullptr;
    QLabel *m_statusPanel = nullptr;
    ProgressPanel *m_progressPanel = nullptr;
    int m_selectedIndex = 0;
    // Where the text box's text came from, the picture chosen here: Save writes only there.
    TagSaving::ShownText m_shown;
    // The file of each thumbnail button, in order.
    QStringList m_buttonFiles;
    // A rebuild over files unchanged since the last one decodes none of them again.
    Thumbnails::Cache m_made;
    struct Rebuild;
    std::unique_ptr<Rebuild> m_rebuild; // while a rebuild runs
    quint64 m_rebuilds = 0; // the rebuilds begun, so that a step left from an ended one does nothing
};
