// MousePointer: the table of pointer numbers.
#include "controls/common/mousepointer.h"

#include <iterator>

Qt::CursorShape cursorShapeForPointer(int pointer)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    // The index is the pointer number: 0, 1 and 4 all give the arrow, while 5 and 15 both give
    // size-all. Numbers below 0 or above 15 fall back to the arrow.
    return pointer >= 0 && pointer < int(std::size(shapes)) ? shapes[pointer] : Qt::ArrowCursor;
}
