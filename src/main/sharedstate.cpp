// SharedState: each value set, and its signal raised when it changed.
#include "main/sharedstate.h"

namespace {

// Stores value in field; true when that changed it.
template <typename T> bool changed(T &field, const T &value)
{
    if (field == value) return false;
    field = value;
    return true;
}

} // namespace

void SharedState::setTagFilePath(const QString &path)
{
    if (changed(m_tagFilePath, path)) emit tagFilePathChanged(path);
}

void SharedState::setPreviewFilePath(const QString &path)
{
    if (changed(m_previewFilePath, path)) emit previewFilePathChanged(path);
}

void SharedState::setCurrentFilePath(const QString &path)
{
    if (changed(m_currentFilePath, path)) emit currentFilePathChanged(path);
}

void SharedState::setPictureSize(QSize size)
{
    if (changed(m_pictureSize, size)) emit pictureSizeChanged(size);
}

void SharedState::setTagCommentText(const QString &text)
{
    if (changed(m_tagCommentText, text)) emit tagCommentTextChanged(text);
}

void SharedState::setSearchField(int tag)
{
    if (changed(m_searchField, tag)) emit searchFieldChanged(tag);
}

void SharedState::setPreviewIndex(int32_t index)
{
    if (changed(m_previewIndex, index)) emit previewIndexChanged(index);
}
