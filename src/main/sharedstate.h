// SharedState: what the main window and the windows it opens agree on. The main window makes the one
// instance and hands it to each window it opens. The windows read a value when they need it; the one value a
// window follows, the search's hits, says when it changes.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

// What a comment search found: the full paths of its hits in the order found, and the tag it compared.
struct SearchHits
{
    QStringList paths;
    int tag = 0;
};

class SharedState : public QObject
{
    Q_OBJECT
public:
    // The file selected in the main window, whose tags it reads and writes and that its resize panel
    // rewrites. Only the main window sets it: a thumbnail window's picture is its own.
    const QString &tagFilePath() const { return m_tagFilePath; }
    void setTagFilePath(const QString &path) { m_tagFilePath = path; }
    // The picture in the preview, and the one the full-screen view shows.
    const QString &previewFilePath() const { return m_previewFilePath; }
    void setPreviewFilePath(const QString &path) { m_previewFilePath = path; }
    // The file that copy, delete and rename act on.
    const QString &currentFilePath() const { return m_currentFilePath; }
    void setCurrentFilePath(const QString &path) { m_currentFilePath = path; }
    // Pixel size of the picture last loaded for a preview or listed; the resize boxes' percentages refer
    // to it.
    QSize pictureSize() const { return m_pictureSize; }
    void setPictureSize(QSize size) { m_pictureSize = size; }
    // The Comments text last read into a tag text box.
    const QString &tagCommentText() const { return m_tagCommentText; }
    void setTagCommentText(const QString &text) { m_tagCommentText = text; }
    // The list position from which the main window's picture stepping starts.
    int32_t previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(int32_t index) { m_previewIndex = index; }
    // The hits of the last search; each search hands its own on, none as well as the same again.
    const SearchHits &searchHits() const { return m_searchHits; }
    void setSearchHits(const SearchHits &hits);

signals:
    void searchHitsChanged(const SearchHits &hits);

private:
    QString m_tagFilePath;
    QString m_previewFilePath;
    QString m_currentFilePath;
    QSize m_pictureSize{0, 0};
    QString m_tagCommentText;
    int32_t m_previewIndex = 0;
    SearchHits m_searchHits;
};
