// MousePointer: the controls' pointer numbers (0 default to 15 size all) as Qt cursor shapes.
#pragma once

#include <Qt>

// An unknown number shows the arrow.
Qt::CursorShape cursorShapeForPointer(int pointer);
