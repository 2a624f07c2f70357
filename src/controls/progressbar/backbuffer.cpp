// BackBuffer: an off-screen surface that is only ever replaced by a larger one.
#include "controls/progressbar/backbuffer.h"

bool BackBuffer::ensure(int width, int height)
{
    const bool create =
        exists() ? width > m_surface.width() || height > m_surface.height() : width > 0 && height > 0;
    if (create) {
        // The old surface goes first, so that a failed allocation leaves no buffer rather than a stale one.
        release();
        if (width > 0 && height > 0) m_surface.resize(width, height);
    }
    return exists();
}
