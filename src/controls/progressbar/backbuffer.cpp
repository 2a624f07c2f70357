// BackBuffer: an off-screen picture that is only ever replaced by a larger one.
#include "controls/progressbar/backbuffer.h"

bool BackBuffer::ensure(int width, int height)
{
    const bool create =
        exists() ? width > m_image.width() || height > m_image.height() : width > 0 && height > 0;
    if (create) {
        // The old picture goes first, so that a failed allocation leaves no buffer rather than a stale one.
        release();
        if (width > 0 && height > 0) m_image = QImage(width, height, QImage::Format_RGB32);
    }
    return exists();
}
