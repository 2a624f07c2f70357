// glossmark-bench: runs the folder tools' per-file operations on every JPEG under a folder, without windows.
//
// The rows go to standard output and the timing to standard error, so a comparison can discard the one and
// keep the other. The files are gathered exactly as the windows gather them (scan with subfolders, then the
// JPEG name test), so the figures are those a user waits for.
#include "main/filedetails.h"
#include "main/folderscan.h"
#include "main/resizepanel.h"
#include "platform/imagefile.h"
#include "tools/batchedit.h"
#include "tools/batchresize.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

int usage()
{
    std::fputs("usage: glossmark-bench read-tags DIR TAG\n"
               "       glossmark-bench write-tags DIR TAG TEXT\n"
               "       glossmark-bench details DIR\n"
               "       glossmark-bench batch-edit DIR TAG TEXT\n"
               "       glossmark-bench batch-resize [--keep-existing] SRC DST WIDTH HEIGHT\n"
               "TAG is 40091 to 40095.\n",
               stderr);
    return 2;
}

// One row per line whatever the text holds: tab, CR, LF and backslash are written as \t \r \n \\.
QString escaped(const QString &text)
{
    const auto special = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n' || c == u'\\'; };
    // Most paths and texts need nothing, and a shared copy costs nothing.
    if (std::none_of(text.cbegin(), text.cend(), special)) return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The tag number, or 0 when arg names none of the five tags.
int tagNumber(const QString &arg)
{
    bool ok = false;
    const int tag = arg.toInt(&ok);
    for (int known : ImageFile::XpTags)
        if (ok && tag == known) return tag;
    return 0;
}

// Rows go out in large blocks: a line at a time would cost more than a tag read.
void useLargeOutputBuffer()
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void printRow(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

void printTime(const QElapsedTimer &timer, qsizetype files)
{
    std::fflush(stdout);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::fprintf(stderr, "%lld files in %.4f s (%.0f files/s)\n", static_cast<long long>(files), seconds,
                 seconds > 0 ? files / seconds : 0.0);
}

// Runs one operation per JPEG file under folder and prints its row, after the file's path relative to folder
// when withPath is set. The time includes the scan, as the windows' wait does.
int forEachJpeg(const QString &folder, bool withPath, const std::function<QString(const QString &)> &row)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList files = FolderScan::jpegFilesUnder(folder);
    const qsizetype prefix = FolderScan::withTrailingSlash(folder).size();
    useLargeOutputBuffer();
    for (const QString &path : files) {
        QString line = row(path);
        if (withPath) line = escaped(path.mid(prefix)) + u'\t' + line;
        printRow(line);
    }
    printTime(timer, files.size());
    return 0;
}

// The batch edit window's run with subfolders: it ends at the first file it cannot write.
int batchEdit(const QString &folder, int tag, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    BatchEdit::Run run(BatchEdit::listFiles(folder, 1));
    const qsizetype prefix = FolderScan::withTrailingSlash(folder).size();
    useLargeOutputBuffer();
    while (!run.atEnd()) {
        const QString path = run.nextPath();
        const bool written = run.writeNext(tag, text);
        printRow(escaped(path.mid(prefix)) +
                 (written ? QLatin1String("\twritten") : QLatin1String("\tfailed")));
    }
    printTime(timer, run.count());
    if (run.failed())
        std::fprintf(stderr, "the run ended at file %lld of %lld\n", static_cast<long long>(run.next() + 1),
                     static_cast<long long>(run.count()));
    else
        std::fputs("the run went to its end\n", stderr);
    return 0;
}

// The batch resize window's run with subfolders, its input checks first; it ends at the first file that
// fails.
int batchResize(const QStringList &args, bool keepExisting)
{
    const QString &source = args[0], &destination = args[1];
    const QString error = BatchResize::inputError(source, destination, args[2], args[3]);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error.trimmed()));
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    BatchResize::Run run(BatchResize::listFiles(source, 1), destination,
                         QSize(ResizePanel::pixelsOf(args[2]), ResizePanel::pixelsOf(args[3])));
    const qsizetype prefix = FolderScan::withTrailingSlash(source).size();
    useLargeOutputBuffer();
    while (!run.atEnd()) {
        const QString path = run.nextPath();
        const char *outcome = "failed";
        switch (run.writeNext(keepExisting)) {
        case BatchResize::FileOutcome::Written:
            outcome = "written";
            break;
        case BatchResize::FileOutcome::Skipped:
            outcome = "skipped";
            break;
        case BatchResize::FileOutcome::Failed:
            break;
        }
        printRow(escaped(path.mid(prefix)) + u'\t' + QLatin1String(outcome));
    }
    printTime(timer, run.count());
    return 0;
}

QString tagRow(const ImageFile::TagRead &read)
{
    switch (read.status) {
    case ImageFile::TagStatus::Present:
        return QLatin1String("present\t") + escaped(read.text);
    case ImageFile::TagStatus::Absent:
        return QStringLiteral("absent");
    case ImageFile::TagStatus::NotLoaded:
        break;
    }
    return QStringLiteral("not-loaded");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);

    if (command == QLatin1String("read-tags") && args.size() == 3) {
        int tag = tagNumber(args[2]);
        if (!tag) return usage();
        return forEachJpeg(args[1], true,
                           [tag](const QString &path) { return tagRow(ImageFile::readXpTag(path, tag)); });
    }
    if (command == QLatin1String("write-tags") && args.size() == 4) {
        int tag = tagNumber(args[2]);
        if (!tag) return usage();
        const QString text = args[3];
        return forEachJpeg(args[1], true, [tag, &text](const QString &path) {
            return ImageFile::writeXpTag(path, tag, text) ? QStringLiteral("written")
                                                          : QStringLiteral("failed");
        });
    }
    if (command == QLatin1String("batch-edit") && args.size() == 4) {
        const int tag = tagNumber(args[2]);
        if (!tag) return usage();
        return batchEdit(args[1], tag, args[3]);
    }
    if (command == QLatin1String("batch-resize")) {
        const bool keepExisting = args.value(1) == QLatin1String("--keep-existing");
        const QStringList rest = args.mid(keepExisting ? 2 : 1);
        if (rest.size() != 4) return usage();
        return batchResize(rest, keepExisting);
    }
    if (command == QLatin1String("details") && args.size() == 2) {
        return forEachJpeg(args[1], false, [](const QString &path) {
            // A file that vanished after the scan gets no row in the window; one line per file is kept.
            const std::optional<FileDetails::DetailsRow> row = FileDetails::detailsRow(path);
            if (!row) return QStringLiteral("missing");
            return QStringList{escaped(row->name), QString::number(row->width), QString::number(row->height),
                               row->sizeText, escaped(row->modified)}
                .join(u'\t');
        });
    }
    return usage();
}
