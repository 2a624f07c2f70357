// BatchResize: every JPEG file of a folder scaled to one size into another folder, without windows.
#pragma once

#include "core/atomicfile.h"
#include "core/imagescale.h"

#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

template <typename Result> class LookAhead;

namespace BatchResize {

// The JPEG files of the source folder as typed (see BatchFiles), the folder alone with its names after the
// text and one more "/" in every case.
QStringList listFiles(const QString &source, int subfolders, bool *tooManyOpen = nullptr);

// The message of the first input the Resize command refuses, or "" when it can start. A size box that holds
// no size is named as the main window's Resize names it.
QString inputError(const QString &source, const QString &destination, const QString &widthText,
                   const QString &heightText);

// Where a source file's picture goes: the destination folder, "/" and the file's own name.
QString destinationPath(const QString &destination, const QString &source);

enum class FileOutcome {
    Written,    // the destination file holds the scaled picture
    Skipped,    // the destination file exists and is to be kept: it is untouched
    Failed,     // the source cannot be read or scaled, the destination cannot be written or is one of the
                // run's own sources: nothing was written
    NameTaken,  // an earlier picture of the run was written under the same name (from another subfolder):
                // that one stays
    PassedOver, // the source is reached through a link that another user made: it is not read
};

// A source's picture as the run writes it: empty where it could not be read or scaled.
struct ScaledPicture
{
    QByteArray content;
    bool foreignLink = false; // not read: see FileOutcome::PassedOver
    ImageScale::Outcome outcome = ImageScale::Outcome::NotFound; // why content is empty
    mode_t permissions = 0;                                        // the source's
};

// What the end of a run says about the pictures it left out because an earlier one had their name.
QString nameTakenNote(qsizetype count);
// What the end of a run says about the pictures it did not write because "Do not overwrite files" kept the
// files of their names.
QString keptNote(qsizetype count);

// One run over its files in list order. Worker threads read, decode, scale and encode the files ahead of the
// writes, but every file is written here, by writeNext, in order, so a run that is left (or destroyed)
// between two writes writes nothing more. A destination is replaced atomically or not at all, and gets no
// permission bit its source lacks (after the umask). A destination folder that holds one of the sources
// fails the run before its first write. The workers' decodes share the program's decode budget, so large
// pictures wait for each other.
class Run
{
public:
    // threads 0 takes one worker per core. Each picture is decoded at the size decodeAt gives, within budget.
    Run(QStringList files, QString destination, QSize size, PictureBudget::Budget &budget, int threads = 0,
        ImageScale::DecodingRule decodeAt = ImageScale::decodingSize);
    ~Run();
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    qsizetype count() const { return m_files.size(); }
    qsizetype next() const { return m_next; }
    const QString &nextPath() const { return m_files.at(m_next); }
    bool atEnd() const { return m_next >= m_files.size() || m_failed; }
    bool failed() const { return m_failed; }
    // How many pictures the run left out so far because an earlier one was written under their name.
    qsizetype namesTaken() const { return m_namesTaken; }
    // How many it left out because a file of their name was kept.
    qsizetype kept() const { return m_kept; }
    // How many it passed over because they are links that another user made.
    qsizetype foreignLinks() const { return m_foreignLinks; }
    // Once a file failed: what went wrong, the source picture named where it could not be resized, the
    // destination where that is what is wrong.
    QString failureMessage() const;

    // Writes the next file's picture, waiting for it to be ready, and moves on. With keepExisting an
    // existing destination file is skipped. A file written by this run is never replaced. A failure ends
    // the run.
    FileOutcome writeNext(bool keepExisting);

private:
    enum class Failure { None, Source, DestinationIsSource, NotWritten };
    Failure write(const ScaledPicture &picture, bool keepExisting, FileOutcome &outcome);

    QStringList m_files;
    QString m_destination;
    qsizetype m_heldSource = -1;     // the first source that lies in the destination folder, if any
    bool m_allInDestination = false; // every source lies there
    mode_t m_umasked = 0;            // the bits the umask lets a new file have
    std::unique_ptr<LookAhead<ScaledPicture>> m_pipeline;
    WriteBatch m_batch{WriteBatch::Timing::AtOnce}; // one look for left temporaries a run
    QSet<QString> m_written;                        // the destinations this run wrote
    qsizetype m_namesTaken = 0;
    qsizetype m_kept = 0;
    qsizetype m_foreignLinks = 0;
    qsizetype m_next = 0;
    bool m_failed = false;
    Failure m_failure = Failure::None;
    ImageScale::Outcome m_notResized = ImageScale::Outcome::Resized; // why, where the source failed
};

} // namespace BatchResize
