// SearchResultsWindow: the "Search Results" window: the hits of the last comment search as thumbnails, one
// tag of the clicked hit to read, edit and save, the hit's editor, full-screen view and the options window.
#pragma once

#include "tools/thumbnailwindow.h"

class SearchResultsWindow : public ThumbnailWindow
{
    Q_OBJECT
public:
    SearchResultsWindow(AppContext &app, std::shared_ptr<SharedState> shared, QWidget *parent = nullptr);

    // Rebuilds the grid from the hits of the last search.
    void refreshThumbnails();
    // Opens the selected hit with the desktop's program for it.
    void openSelectedFile();

protected:
    bool event(QEvent *event) override;

private:
    void rebuildOnActivation();
    // Rebuilds from the hits; with askAboutEdit false, a rebuild that would replace an edit is not made.
    void rebuild(bool askAboutEdit);
    void showOptions();
    // Tells the user which hits the rebuild could not show.
    void sayUnshown(const QStringList &unmade);

    SearchHits m_hits; // as the search handed them on
    bool m_shownBefore = false;
    QStringList m_unshownSaid; // the hits last said to be unshown
};
