// PictureBudget: reservations in arrival order under one mutex, and libjpeg's memory by its own arithmetic.
#include "core/picturebudget.h"

#include <algorithm>

namespace PictureBudget {
namespace {

constexpr qint64 BytesPerCoefficientBlock = 64 * 2; // 8 x 8 coefficients of 16 bits
constexpr qint64 PixelBytes = 4;

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

qint64 area(QSize size)
{
    return qint64(size.width()) * size.height();
}

// libjpeg's whole-picture coefficient buffer: each component's blocks, padded to whole MCUs.
qint64 coefficientBytes(const JpegFrame &frame)
{
    const int hMax = *std::max_element(frame.horizontal.begin(), frame.horizontal.begin() + frame.components);
    const int vMax = *std::max_element(frame.vertical.begin(), frame.vertical.begin() + frame.components);
    qint64 total = 0;
    for (int i = 0; i < frame.components; ++i) {
        const int h = frame.horizontal[i], v = frame.vertical[i];
        const qint64 columns = ceilDiv(ceilDiv(qint64(frame.size.width()) * h, hMax), 8);
        const qint64 rows = ceilDiv(ceilDiv(qint64(frame.size.height()) * v, vMax), 8);
        total += ceilDiv(columns, h) * h * ceilDiv(rows, v) * v * BytesPerCoefficientBlock;
    }
    return total;
}

// The size libjpeg decodes to for a reader asked for `wanted`: the largest of its reductions by 1/2, 1/4 or
// 1/8 that is still at least as large, which the reader then scales the rest of the way.
QSize libjpegSize(QSize own, QSize wanted)
{
    for (const int divisor : {8, 4, 2}) {
        const QSize reduced(int(ceilDiv(own.width(), divisor)), int(ceilDiv(own.height(), divisor)));
        if (reduced.width() >= wanted.width() && reduced.height() >= wanted.height()) return reduced;
    }
    return own;
}

} // namespace

qint64 decodeCost(const std::optional<JpegFrame> &frame, bool isJpeg, QSize ownSize, QSize decodedSize)
{
    if (ownSize.isEmpty()) return 0;
    const QSize decoded = decodedSize.isValid() ? decodedSize : ownSize;
    if (!isJpeg) return area(ownSize) * PixelBytes + (decoded != ownSize ? area(decoded) * PixelBytes : 0);
    JpegFrame assumed;
    if (frame) {
        assumed = *frame;
    } else {
        assumed.size = ownSize;
        assumed.components = 3;
        assumed.horizontal = assumed.vertical = {1, 1, 1, 1};
        assumed.progressive = true;
    }
    const QSize fromLibjpeg = libjpegSize(assumed.size, decoded);
    const qint64 pixelBytes = assumed.components == 1 ? 1 : PixelBytes;
    qint64 cost = area(fromLibjpeg) * pixelBytes;
    if (fromLibjpeg != decoded) cost += area(decoded) * pixelBytes;
    // A band of rows of 16 lines per component, for the samples, their upsampling and the colour conversion.
    cost += qint64(assumed.size.width() + 16) * 16 * assumed.components * 4;
    if (assumed.progressive || !assumed.firstScanHasAll) cost += coefficientBytes(assumed);
    return cost;
}

qint64 Budget::inUse() const
{
    const std::lock_guard lock(m_mutex);
    return m_inUse;
}

int Budget::waiting() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_queue.size());
}

Budget::Grant Budget::reserve(qint64 bytes, std::thread::id thread)
{
    std::unique_lock lock(m_mutex);
    if (int &held = m_heldByThread[thread]; held > 0) {
        ++held;
        return Grant::Nested;
    }
    const quint64 ticket = m_nextTicket++;
    m_queue.push_back(ticket);
    m_released.wait(lock, [&] { return m_queue.front() == ticket && m_inUse + bytes <= m_bytes; });
    m_queue.pop_front();
    m_inUse += bytes;
    ++m_heldByThread[thread];
    // The next in line may fit beside this one.
    m_released.notify_all();
    return Grant::Reserved;
}

void Budget::release(qint64 bytes, Grant grant, std::thread::id thread)
{
    const std::lock_guard lock(m_mutex);
    if (--m_heldByThread[thread] == 0) m_heldByThread.erase(thread);
    if (grant == Grant::Nested) return;
    m_inUse -= bytes;
    m_released.notify_all();
}

Reservation::Reservation(qint64 bytes, Budget &budget) : m_budget(budget), m_bytes(std::max<qint64>(bytes, 0))
{
    if (m_bytes > budget.bytes()) return;
    m_grant = budget.reserve(m_bytes, m_thread);
    m_granted = true;
}

Reservation::~Reservation()
{
    if (m_granted) m_budget.release(m_bytes, m_grant, m_thread);
}

} // namespace PictureBudget
