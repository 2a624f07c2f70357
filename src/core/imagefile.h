// ImageFile: the XP tags of a picture file, read from and written into its EXIF IFD0 in place.
#pragma once

#include "core/regularfile.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>

class QThreadPool;
class WriteBatch;

namespace ImageFile {

// The tag numbers of the XP tags.
enum XpTag : int {
    XPTitle = 40091,
    XPComment = 40092,
    XPAuthor = 40093,
    XPKeywords = 40094,
    XPSubject = 40095,
};

// The XP tags the program reads and writes: each one's number and caption, in the order every tag selector
// lists them. Every window, selector and message takes the tag set from here.
struct TagDescription
{
    int number;
    const char *caption;
};
inline constexpr TagDescription TagTable[] = {
    {XPComment, "Comments"}, {XPTitle, "Title"},       {XPSubject, "Subject"},
    {XPAuthor, "Author"},    {XPKeywords, "Keywords"},
};
inline constexpr int TagCount = int(std::size(TagTable));
// The tag numbers, in the table's order.
inline constexpr std::array<int, TagCount> XpTags = [] {
    std::array<int, TagCount> numbers{};
    for (int i = 0; i < TagCount; ++i)
        numbers[size_t(i)] = TagTable[i].number;
    return numbers;
}();
// The tag's position in the table; -1 for a number that is no XP tag.
constexpr int tagIndex(int tag)
{
    for (int i = 0; i < TagCount; ++i)
        if (TagTable[i].number == tag) return i;
    return -1;
}
// The tag as the tag selectors name it; its number for a number that is no XP tag.
QString tagCaption(int tag);

// NotLoaded: the file cannot be read or is no picture at all. Absent: a picture without the tag (every
// picture that is not a JPEG, and a JPEG whose EXIF is missing or corrupt). Present: text holds the tag's
// value.
enum class TagStatus { NotLoaded, Absent, Present };
struct TagRead
{
    TagStatus status = TagStatus::NotLoaded;
    QString text;
    bool operator==(const TagRead &) const = default;
};

// Why a tag was not written, as a user would be told.
enum class TagWriteFailure {
    None,
    ReadOnly,    // the file is marked read-only, or this user may not write it or its folder
    Ownership,   // its owner or group is one this user cannot give a rewritten copy
    Vanished,    // the file is no longer there
    NotJpeg,     // no JPEG, or one whose header or EXIF data is too broken to write into
    NoRoom,      // the EXIF segment would pass its 64 KiB
    DiskFull,    // there is no room on the disk for the new file
    TooManyOpen, // the program (or the whole system) has as many files open as it may
    WriteError,  // the disk refused the bytes or the written file did not read back as it should
    Changed,     // another program changed or replaced the file while it was being written
    ForeignLink, // a batch reaches the file through a symlink that another user made: it is not followed
};
struct TagWriteResult
{
    TagWriteFailure failure = TagWriteFailure::None;
    explicit operator bool() const { return failure == TagWriteFailure::None; }
};

// Reads one XP tag, touching only the leading segments of the file (never the compressed picture data).
// A path that a folder listing gave as a regular file may be read without asking what it is first
// (RegularFile::Check::Listed).
TagRead readXpTag(const QString &path, int tag, RegularFile::Check check = RegularFile::Check::AtOpen);
// Sets one XP tag of a JPEG file and replaces the file atomically; a failure leaves the file as it was. It
// takes its turn among the writers of the file (RegularFile::Use::Turn): another writer's change is never
// lost, and where it cannot wait for that turn (this process holds another) the write fails as Changed. The
// new header is padded so that the picture data keep their place within a block of cloneBlock bytes, where
// that is given (0: not padded); else within a block of the file system where it shares blocks
// (cloneAlignment).
TagWriteResult writeXpTag(const QString &path, int tag, const QString &text,
                          std::optional<qint64> cloneBlock = std::nullopt);

// Tag writes into many files whose waits for the disk overlap, all of one WriteBatch. Each write begun reads
// its file's header, builds the new one and writes the temporary at once; the temporaries' data syncs,
// read-backs and checks run on a small pool of threads, handed over a few at a time; finishOldest() waits for
// the oldest write begun and gives its file the new content, so the files take their new content strictly
// in the order begun, each only once its own data are on the disk, and each as writeXpTag would. Discarded
// or destroyed, it waits for the syncs in flight and renames nothing more: those files stay as they were. A
// file reached through a symlink that another user made (RegularFile::wayTo) is not written: its write
// finishes with ForeignLink.
class TagWrites
{
public:
    static constexpr int MostInFlight = 64; // temporaries written and not yet renamed, at most
    static constexpr int SyncThreads = 8;

    // batch must outlive the writes.
    explicit TagWrites(WriteBatch &batch);
    ~TagWrites();
    TagWrites(const TagWrites &) = delete;
    TagWrites &operator=(const TagWrites &) = delete;

    // The writes begun and not yet finished.
    qsizetype begun() const { return m_slots.size(); }
    // Begins writing text into the tag of the file at path (a write that cannot begin counts as begun, and
    // finishes with its failure). Nothing is begun, and false returned, where the window is full, the file is
    // one a write begun is writing already or another writer has its turn, or the disk has no room, or the
    // program no descriptor, for one more while others are in flight: it can be begun once the oldest is
    // finished (a run waits for a file's turn only while it holds none, so that two runs that take files in
    // different orders never wait for each other). Each write in flight holds its file's turn until the
    // rename, on the original's descriptor, and two descriptors (the original and its temporary); together
    // they take at most a quarter of the program's descriptor limit, so that the rest of the program keeps
    // what it needs.
    bool begin(const QString &path, int tag, const QString &text);
    // The oldest write's outcome, once its file has its new content or kept its old one; there must be one.
    TagWriteResult finishOldest();
    void discard();

private:
    struct Slot;
    struct Group;
    void handOver();

    WriteBatch &m_batch;
    std::unique_ptr<QThreadPool> m_pool;
    std::deque<std::unique_ptr<Slot>> m_slots;
    std::shared_ptr<Group> m_gathering; // the writes begun since the last hand-over
    int m_window;
    // Writes handed to a thread together, synced one after another: as many groups in flight as threads, so
    // that as many syncs run at once, with one wake-up of a thread for each group.
    int m_together = 1;
};

// The same on a whole file's bytes.
TagRead readXpTagFromBytes(const QByteArray &file, int tag);
// The file's bytes with the tag set; nothing when the bytes are no JPEG the tag can be written into, and then
// failure (when given) says why. valuesRead, where given, counts the values read from the EXIF data.
std::optional<QByteArray> withXpTag(const QByteArray &file, int tag, const QString &text,
                                    TagWriteFailure *failure = nullptr, qint64 *valuesRead = nullptr);

// Whether after holds before's tags with tag set to text as any reader sees it (up to a first NUL), the
// other four tags as they were, and all else of before's EXIF data as it was: IFD0's other entries, and every
// other IFD, value and data block (the thumbnail) in its place.
bool changesOnlyTag(const QByteArray &before, const QByteArray &after, int tag, const QString &text);

// The first EXIF APP1 segment of a JPEG file (marker, length and payload), read the way readXpTag reads it;
// empty when the file is no well-formed JPEG or has no EXIF segment.
QByteArray readExifSegment(const QString &path);

// The bytes a tag value holds for text: its UTF-16LE code units and one NUL code unit.
QByteArray encodeXpValue(const QString &text);
// The text of a tag value: UTF-16LE code units up to the first NUL; a last odd byte is ignored.
QString decodeXpValue(const char *bytes, qsizetype size);

} // namespace ImageFile
