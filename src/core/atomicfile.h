// AtomicFile: replacing a user's file so that it is never left missing, empty or partly written.
#pragma once

#include "core/regularfile.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <sys/vfs.h>

// Why a file was not written.
enum class WriteFailure {
    None,
    ReadOnly,    // the file, or its folder, may not be written by this user, or its owner could not be kept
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

// A file's new content: head, then tailSize bytes of the open file tailDescriptor from tailOffset on (the
// picture data a header edit carries over), which are never held in memory.
struct FileContent
{
    QByteArray head;
    int tailDescriptor = -1;
    qint64 tailOffset = 0;
    qint64 tailSize = 0;
    qint64 cloneBlock = -1; // cloneAlignment(tailDescriptor) where already asked, else -1
};

// The block size of the file system the open file lies on where it shares blocks between files (XFS,
// Btrfs) and has not refused to; 0 where it copies. Where a content's tail starts at the same place within a
// block in the new file as in the file it comes from, its whole blocks are then shared, not copied.
// The device and the file system's fstatfs, where given, are not asked again.
qint64 cloneAlignment(int descriptor, std::optional<dev_t> device = std::nullopt,
                      const struct statfs *fileSystem = nullptr);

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
WriteResult replaceFileAtomically(const QString &path, const FileContent &content,
                                  const std::function<bool(const QByteArray &)> &verify = {},
                                  const std::optional<RegularFile::Version> &read = std::nullopt);
// The same with all of the content in memory.
WriteResult replaceFileAtomically(const QString &path, const QByteArray &content,
                                  const std::function<bool(const QByteArray &)> &verify = {},
                                  const std::optional<RegularFile::Version> &read = std::nullopt);

// The steps every whole-file write shares: content goes to a new hidden temporary file in path's folder,
// named so that it is recognisably ours (its name fits however long path's own name is); prepare(descriptor,
// made), made its fstat when it was made, gives it its mode and owner; it is flushed and checked as above,
// and verify (when given) may refuse the head read back; then place(temporary) gives it its final name. The
// temporary is removed whenever a step fails; after a placing the folder is synced, and our own temporaries
// that a killed earlier run left there are removed (those whose lock no running write holds, see FolderSyncs
// for how often). When the disk is full they are removed at once and, where that made room, the write is made
// once more.
WriteResult
writeThroughTemporary(const QString &path, const FileContent &content,
                      const std::function<WriteFailure(int descriptor, const struct stat &made)> &prepare,
                      const std::function<bool(const QByteArray &)> &verify,
                      const std::function<WriteFailure(const QByteArray &temporary)> &place);

// One write through a temporary in three steps, so that a batch can overlap the waits of many: the
// constructor writes the temporary (content, then prepare) as writeThroughTemporary does; settle(), on any
// thread, syncs its data, reads it back and checks it; finish() gives it its name (place) where all went
// well, and syncs its folder as writeThroughTemporary does. Destroyed unfinished, it removes the temporary:
// the file stays as it was.
class PendingWrite
{
public:
    using Prepare = std::function<WriteFailure(int descriptor, const struct stat &made)>;
    using Verify = std::function<bool(const QByteArray &)>;
    using Place = std::function<WriteFailure(const QByteArray &temporary)>;

    PendingWrite(const QString &path, FileContent content, const Prepare &prepare, Verify verify,
                 Place place);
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
    QByteArray m_temporary;
    int m_fd = -1;
    WriteFailure m_failure = WriteFailure::None;
};

// The replacement replaceFileAtomically makes, as a PendingWrite; nothing when the file cannot be replaced
// (failure then says why). content's tail descriptor must stay open until the write is finished. named,
// where given, is what path names, known to be no symlink (it is then not asked again).
std::unique_ptr<PendingWrite> beginReplacing(const QString &path, const FileContent &content,
                                             PendingWrite::Verify verify,
                                             const std::optional<RegularFile::Version> &read,
                                             WriteFailure *failure, const struct stat *named = nullptr);

// The folder syncs of a batch of writes. While a Scope of it is open on a thread, the writes that thread
// makes sync each file's data as always but leave the sync of their folders to flush(), once a folder, so
// that a batch pays one sync a file and one a folder (Timing::AtFlush; AtOnce syncs them as without a
// scope). A crash before the flush can only lose a rename: the file then holds its old content, never a
// torn one. The temporaries that killed writes left are looked for once a folder in a batch, at every
// write outside one.
class FolderSyncs
{
public:
    enum class Timing { AtFlush, AtOnce };
    explicit FolderSyncs(Timing timing = Timing::AtFlush) : m_timing(timing) {}
    ~FolderSyncs() { flush(); }
    FolderSyncs(const FolderSyncs &) = delete;
    FolderSyncs &operator=(const FolderSyncs &) = delete;

    class Scope
    {
    public:
        explicit Scope(FolderSyncs &syncs);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        FolderSyncs *m_outer;
    };

    // Syncs the folders written since the last flush.
    void flush();
    // Whether the folder's sync is left to the open scope's flush; false when no scope is open on this
    // thread.
    static bool defer(const QByteArray &folder);
    // Whether a write placed in folder looks there for left temporaries: true outside a scope and at the
    // first call of the open scope's batch for the folder.
    static bool firstLookInto(const QByteArray &folder);

private:
    const Timing m_timing;
    QSet<QByteArray> m_folders;
    QSet<QByteArray> m_lookedInto;
};
