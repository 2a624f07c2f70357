// BackBuffer: the off-screen surface a control draws into before it reaches the screen in one copy.
#pragma once

#include "controls/common/gdisurface.h"

class BackBuffer
{
public:
    // Makes sure a buffer exists for a client area of width x height. A missing one is made once both are
    // positive; an existing one is made again at the new size only when one of them exceeds it, so the
    // buffer never shrinks while the control does. Returns whether a buffer exists afterwards.
    bool ensure(int width, int height);
    void release() { m_surface = GdiSurface(); }

    bool exists() const { return !m_surface.image().isNull(); }
    QSize size() const { return m_surface.image().size(); }
    GdiSurface &surface() { return m_surface; }
    const GdiSurface &surface() const { return m_surface; }

private:
    GdiSurface m_surface;
};
