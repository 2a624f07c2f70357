// SharedState: what the main window and the windows it opens agree on. The main window makes the one
// instance and hands it to each window it opens; a window that follows a value connects to its signal.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>

class SharedState : public QObject
{
    Q_OBJECT
public:
    // The file whose tags are read and written and that the resize panel rewrites.
    const QString &tagFilePath() const { return m_tagFilePath; }
    void setTagFilePath(const QString &path);
    // The picture in the preview, and the one the full-screen view shows.
    const QString &previewFilePath() const { return m_previewFilePath; }
    void setPreviewFilePath(const QString &path);
    // The file that copy, delete and rename act on.
    const QString &currentFilePath() const { return m_currentFilePath; }
    void setCurrentFilePath(const QString &path);
    // Pixel size of the picture last loaded for a preview or listed; the resize boxes' percentages refer
    // to it.
    QSize pictureSize() const { return m_pictureSize; }
    void setPictureSize(QSize size);
    // The Comments text last read into a tag text box.
    const QString &tagCommentText() const { return m_tagCommentText; }
    void setTagCommentText(const QString &text);
    // The tag last chosen on the comment search; 0 before any was.
    int searchField() const { return m_searchField; }
    void setSearchField(int tag);
    // The list position from which the main window's picture stepping starts.
    int32_t previewIndex() const { return m_previewIndex; }
    void setPreviewIndex(int32_t index);

signals:
    void tagFilePathChanged(const QString &path);
    void previewFilePathChanged(const QString &path);
    void currentFilePathChanged(const QString &path);
    void pictureSizeChanged(QSize size);
    void tagCommentTextChanged(const QString &text);
    void searchFieldChanged(int tag);
    void previewIndexChanged(int32_t index);

private:
    QString m_tagFilePath;
    QString m_previewFilePath;
    QString m_currentFilePath;
    QSize m_pictureSize{0, 0};
    QString m_tagCommentText;
    int m_searchField = 0;
    int32_t m_previewIndex = 0;
};
