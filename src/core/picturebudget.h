// PictureBudget: the one memory budget that every decode of the program takes its memory from, and what a
// decode costs as a picture's header tells it.
#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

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
// whole budget is refused at once. The program's own, of Bytes, is its application object's, which hands it
// to every window and run that decodes.
class Budget
{
public:
    explicit Budget(qint64 bytes) : m_bytes(bytes) {}
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;

    qint64 bytes() const { return m_bytes; }
    qint64 inUse() const;
    int waiting() const;

private:
    friend class Reservation;
    // Reserves bytes for the thread: at once, and without bytes of its own, where the thread holds a
    // reservation of this budget already (Nested); else when its turn has come and the bytes are free.
    enum class Grant { Reserved, Nested };
    Grant reserve(qint64 bytes, std::thread::id thread);
    void release(qint64 bytes, Grant grant, std::thread::id thread);

    const qint64 m_bytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    qint64 m_inUse = 0;
    std::deque<quint64> m_queue;
    quint64 m_nextTicket = 0;
    std::map<std::thread::id, int> m_heldByThread; // how many reservations of it each thread holds
};

// A share of a budget held while it lives, on the thread that made it. A thread that already holds one of
// the same budget is granted a second at once, so that a decode inside another never waits for itself.
class Reservation
{
public:
    Reservation(qint64 bytes, Budget &budget);
    ~Reservation();
    Reservation(const Reservation &) = delete;
    Reservation &operator=(const Reservation &) = delete;

    // False when the budget could never hold it: nothing was reserved.
    bool granted() const { return m_granted; }

private:
    Budget &m_budget;
    qint64 m_bytes;
    std::thread::id m_thread = std::this_thread::get_id();
    bool m_granted = false;
    Budget::Grant m_grant = Budget::Grant::Reserved;
};

} // namespace PictureBudget
