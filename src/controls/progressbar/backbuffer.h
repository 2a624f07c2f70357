// BackBuffer: the off-screen picture a control draws into before it reaches the screen in one copy.
#pragma once

#include <QImage>

class BackBuffer
{
public:
    // Makes sure a buffer of at least width x height exists. A missing one is made once both are positive;
    // an existing one is made again at the new size only when one of them exceeds it, so the buffer never
    // shrinks while the control does. Returns whether a buffer exists afterwards.
    bool ensure(int width, int height);
    void release() { m_image = QImage(); }

    bool exists() const { return !m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};
