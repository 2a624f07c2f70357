// PictureBudget: the one memory budget that every decode of the program takes its memory from, and what a
// decode costs as a picture's header tells it.
#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace PictureBudget {

// All the decodes running at one time (thumbnail loaders, batch resize, the preview) hold at most this much;
// a picture that alone would need more is too large to open.
inline constexpr qint64 Bytes = qint64(1024) * 1024 * 1024;

// What a JPEG frame header and its first scan tell about the decoder's work.
struct JpegFrame
{
    QSize size;
    int components = 0;
    std::array<int, 4> horizontal{}, vertical{}; // each component's sampling factors
    bool progressive = false;
    bool firstScanHasAll = true; // false: the components come in scans of their own
};

// The most memory that decoding a picture of ownSize at decodedSize (its own where invalid) takes. A JPEG
// whose header was read (frame) costs its decoded pixels, with libjpeg's reduction where the reader scales
// again, the rows libjpeg works on and, for a progressive picture or one whose components come in separate
// scans, libjpeg's buffer of all the picture's coefficients, which is as large as the whole picture however
// small the decode. Any other picture is counted as four bytes a pixel at its own size and, where it is
// reduced, at the decoded size too; a JPEG whose header could not be read as if it were progressive.
qint64 decodeCost(const std::optional<JpegFrame> &frame, bool isJpeg, QSize ownSize, QSize decodedSize);

// A budget of bytes that decodes reserve before they start and give back when they are done. A reservation
// that does not fit waits, in the order asked, until the earlier ones are given back; one larger than the
// whole budget is refused at once.
class Budget
{
public:
    explicit Budget(qint64 bytes) : m_bytes(bytes) {}

    // The program's budget of Bytes.
    static Budget &shared();

    qint64 bytes() const { return m_bytes; }
    qint64 inUse() const;
    int waiting() const;

private:
    friend class Reservation;
    bool reserve(qint64 bytes);
    void release(qint64 bytes);

    const qint64 m_bytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    qint64 m_inUse = 0;
    std::deque<quint64> m_queue;
    quint64 m_nextTicket = 0;
};

// A share of a budget held while it lives. A thread that already holds one is granted a second at once, so
// that a decode inside another never waits for itself.
class Reservation
{
public:
    Reservation(qint64 bytes, Budget &budget = Budget::shared());
    ~Reservation();
    Reservation(const Reservation &) = delete;
    Reservation &operator=(const Reservation &) = delete;

    // False when the budget could never hold it: nothing was reserved.
    bool granted() const { return m_granted; }

private:
    Budget &m_budget;
    qint64 m_bytes;
    bool m_granted = false;
    bool m_nested = false;
};

} // namespace PictureBudget
