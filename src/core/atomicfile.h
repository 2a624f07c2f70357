// AtomicFile: replacing a user's file so that it is never left missing, empty or partly written.
#pragma once

#include "core/regularfile.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <sys/vfs.h>

// Why a file was not written.
enum class WriteFailure {
    None,
    ReadOnly,    // the file, or its folder, may not be written by this user
    Ownership,   // the file's owner or group is one this user cannot give the new file
    Vanished,    // nothing (or no regular file) is there any more
    Changed,     // another program changed or replaced the file since it was read
    DiskFull,    // no room for the new file on the disk (or in this user's quota)
    TooManyOpen, // this program (or the whole system) has as many files open as it may
    WriteError,  // the disk refused the bytes, or they did not read back as written
    Refused,     // the verification refused the bytes read back
};
struct WriteResult
{
    WriteFailure failure = WriteFailure::None;
    explicit operator bool() const { return failure == WriteFailure::None; }
};

class WriteBatch;

// The steps that put a write on the disk, in the order they are made: a temporary's data synced, the
// temporary given the file's name, a folder synced. Where writeStepSeen is set (tests do), it is told of each
// with the temporary's name (the folder's, with a trailing slash, for a folder's sync), on the thread that
// made it.
enum class WriteStep { DataSynced, Renamed, FolderSynced };
inline void (*writeStepSeen)(WriteStep step, const QByteArray &name) = nullptr;

// How much of the end of carried-over data is compared after the copy: the end of the picture data and any
// trailer behind it.
inline constexpr qint64 TailEndChecked = 64 * 1024;

// A file's new content: head, then tailSize bytes of the open file tailDescriptor from tailOffset on (the
// picture data a header edit carries over), which are not held in memory (but for the first of them in
// tailStart and the last TailEndChecked in tailEnd, where they were read already). The file written keeps the
// extended attributes of tailDescriptor where one is given (it is then the version of the file that was
// read), else of the file at its path.
struct FileContent
{
    QByteArray head;
    int tailDescriptor = -1;
    qint64 tailOffset = 0;
    qint64 tailSize = 0;
    qint64 cloneBlock = -1;  // cloneAlignment(tailDescriptor) where already asked, else -1
    QByteArray tailEnd = {}; // the tail's last min(tailSize, TailEndChecked) bytes, where read, else empty
    // The tail's first bytes, where read (written with the head where they lie before the tail's first whole
    // block, which is shared), else empty.
    QByteArray tailStart = {};
};

// The block size of the file system the open file lies on where it shares blocks between files (XFS,
// Btrfs); 0 where it copies. Where a content's tail starts at the same place within a block in the new file
// as in the file it comes from, its whole blocks are then shared, not copied.
qint64 cloneAlignment(int descriptor);

// Whether this user may replace the file at path: its owner has write permission (Windows' read-only mark,
// which binds whoever runs the program) and the system lets this user write it.
bool mayReplace(const QString &path);

// Replaces the content of the existing regular file at path with content.
// The new bytes go to a temporary file in the same folder and are flushed; its length is checked, its head
// read back (verify, when given, sees the head as read back and may refuse it) and the tail's last 64 KiB
// compared with the source's; only then is the temporary renamed over the file and the change synced to
// disk. The file keeps its whole mode (setuid and setgid bits too), its owner and group and
// its extended attributes (its ACLs among them); where the owner or group cannot be kept the file is not
// touched rather than given away. A symlink is written through to its target. A missing file is not created;
// a file the caller may not write, or whose owner has no write permission (whoever runs the program), is not
// touched. Just before the rename the file must still be the one read: `read` when given (the version the
// content was made from), else the one found when the call began. On any failure, or a refusal, the original
// stays byte-identical. A hard link to the file keeps the old content: the rename gives the name a new file.
// batch, where given, is the batch the write belongs to (see WriteBatch).
WriteResult replaceFileAtomically(const QString &path, const FileContent &content,
                                  const std::function<bool(const QByteArray &)> &verify = {},
                                  const std::optional<RegularFile::Version> &read = std::nullopt,
                                  WriteBatch *batch = nullptr);
// The same with all of the content in memory.
WriteResult replaceFileAtomically(const QString &path, const QByteArray &content,
                                  const std::function<bool(const QByteArray &)> &verify = {},
                                  const std::optional<RegularFile::Version> &read = std::nullopt,
                                  WriteBatch *batch = nullptr);

// The steps every whole-file write shares: content goes to a new hidden temporary file in path's folder,
// named so that it is recognisably ours (its name fits however long path's own name is) and readable by this
// user alone (like, where given, is a file whose owner, group and permission bits the temporary is to have:
// it is made with those bits where it gets that owner and group); prepare(descriptor, made), made its fstat
// when it was made, gives it its mode and owner; it is flushed and checked as above, and verify (when given)
// may refuse the head read back; then place(temporary) gives it its final name. The temporary is removed
// whenever a step fails; after a placing the folder is synced. Before the temporary is made, our own
// temporaries that a killed earlier run left in the folder are removed (those whose lock no running write
// holds; once a folder in a batch). When the disk is full they are removed at once and, where that made room,
// the write is made once more.
WriteResult
writeThroughTemporary(const QString &path, const FileContent &content,
                      const std::function<WriteFailure(int descriptor, const struct stat &made)> &prepare,
                      const std::function<bool(const QByteArray &)> &verify,
                      const std::function<WriteFailure(const QByteArray &temporary)> &place,
                      WriteBatch *batch = nullptr, const struct stat *like = nullptr);

// One write through a temporary in three steps, so that a batch can overlap the waits of many: the
// constructor writes the temporary (content, then prepare) as writeThroughTemporary does; settle(), on any
// thread, syncs its data, reads it back and checks it; finish() gives it its name (place) where all went
// well, and syncs its folder as writeThroughTemporary does. Destroyed unfinished, it removes the temporary:
// the file stays as it was. The batch, where given, must outlive it.
class PendingWrite
{
public:
    using Prepare = std::function<WriteFailure(int descriptor, const struct stat &made)>;
    using Verify = std::function<bool(const QByteArray &)>;
    using Place = std::function<WriteFailure(const QByteArray &temporary)>;

    PendingWrite(const QString &path, FileContent content, const Prepare &prepare, Verify verify, Place place,
                 WriteBatch *batch = nullptr, const struct stat *like = nullptr);
    ~PendingWrite();
    PendingWrite(const PendingWrite &) = delete;
    PendingWrite &operator=(const PendingWrite &) = delete;

    // The first step's failure, or settle()'s once it ran.
    WriteFailure failure() const { return m_failure; }
    void settle();
    WriteResult finish();

private:
    void discard();

    FileContent m_content;
    Verify m_verify;
    Place m_place;
    WriteBatch *m_batch;
    QByteArray m_temporary;
    int m_fd = -1;
    WriteFailure m_failure = WriteFailure::None;
};

// What a caller that opened a file knows of it: its stat, and whether it was opened for writing (so that
// this user may write it).
struct OpenedFile
{
    struct stat status;
    bool writable = false;
};

// The replacement replaceFileAtomically makes, as a PendingWrite; nothing when the file cannot be replaced
// (failure then says why). content's tail descriptor must stay open until the write is finished. named,
// where given, is the file path names, known to be no symlink (it is then not asked again).
std::unique_ptr<PendingWrite> beginReplacing(const QString &path, const FileContent &content,
                                             PendingWrite::Verify verify,
                                             const std::optional<RegularFile::Version> &read,
                                             WriteFailure *failure, const OpenedFile *named = nullptr,
                                             WriteBatch *batch = nullptr);

// What the writes of one batch (a batch edit's run, a batch resize's run) share, handed to each of them:
// - the syncs of their folders: with Timing::AtFlush each file's data are synced as always but the sync of
//   its folder is left to flush(), once a folder, so that a batch pays one sync a file and one a folder
//   (AtOnce syncs each folder as a single write does). A crash before the flush can only lose a rename: the
//   file then holds its old content, never a torn one;
// - the folders already looked into for temporaries that killed writes left (once a folder a batch);
// - what the file system of each device tells: its block size for sharing blocks (one fstatfs a device),
//   and whether it refused to share them (XFS made without reflink), so that it is not asked again;
// - this user's ids and each folder's stat, which tell whether a temporary gets the owner and group of the
//   file it replaces, and can be made with its mode.
// Used from one thread at a time.
class WriteBatch
{
public:
    enum class Timing { AtFlush, AtOnce };
    explicit WriteBatch(Timing timing = Timing::AtFlush) : m_timing(timing) {}
    ~WriteBatch() { flush(); }
    WriteBatch(const WriteBatch &) = delete;
    WriteBatch &operator=(const WriteBatch &) = delete;

    // Syncs the folders written since the last flush.
    void flush();

    // For the writers. Whether the folder's sync is left to flush().
    bool deferSync(const QByteArray &folder);
    // Whether a write into folder looks there for left temporaries: at the batch's first write there.
    bool firstLookInto(const QByteArray &folder);
    // cloneAlignment() of the open file on device; 0 where its file system refused to share blocks.
    qint64 cloneAlignment(int descriptor, dev_t device);
    void refuseClones(dev_t device);
    uid_t user();
    gid_t group();
    // The folder's stat (all zero where it cannot be asked).
    const struct stat &folderStatus(const QByteArray &folder);

private:
    const Timing m_timing;
    QSet<QByteArray> m_folders;
    QSet<QByteArray> m_lookedInto;
    std::map<dev_t, qint64> m_cloneBlocks;
    std::optional<uid_t> m_user;
    std::optional<gid_t> m_group;
    std::map<QByteArray, struct stat> m_folderStatus;
};
