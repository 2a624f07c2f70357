// glossmark-bench: runs the folder tools' per-file operations on every JPEG under a folder, without windows.
//
// The rows go to standard output and the timing to standard error, so a comparison can discard the one and
// keep the other. The files are gathered exactly as the windows gather them (scan with subfolders, then the
// JPEG name test), so the figures are those a user waits for.
#include "main/filedetails.h"
#include "main/folderscan.h"
#include "platform/imagefile.h"
#include "tools/commentsearch.h"
#include "tools/thumbnails.h"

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
               "       glossmark-bench thumbnails [--save OUT] [--full-decode] DIR\n"
               "       glossmark-bench search [--case-sensitive] [--no-subfolders] DIR TAG WORDS\n"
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

void printTiming(qsizetype files, const QElapsedTimer &timer)
{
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
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (const QString &path : files) {
        QString line = row(path);
        if (withPath) line = escaped(path.mid(prefix)) + u'\t' + line;
        line += u'\n';
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    }
    std::fflush(stdout);
    printTiming(files.size(), timer);
    return 0;
}

// The thumbnail viewer's rebuild without its window: its listing of the folder, and the thumbnails made on
// the same worker threads, taken in list order. The box is drawn on the default button-face grey, since no
// window system is asked for the system colours.
int makeThumbnails(const QStringList &args)
{
    QString folder, out;
    bool fullDecode = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--save") && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == QLatin1String("--full-decode"))
            fullDecode = true;
        else if (folder.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            folder = args[i];
        else
            return usage();
    }
    if (folder.isEmpty()) return usage();
    QElapsedTimer timer;
    timer.start();
    const QStringList names = Thumbnails::viewerNames(folder);
    QStringList paths;
    for (const QString &name : names)
        paths.append(FolderScan::withTrailingSlash(folder) + name);
    Thumbnails::Loader loader(paths, qRgb(240, 240, 240), fullDecode);
    for (int i = 0; i < names.size(); ++i) {
        const std::optional<Thumbnails::Thumbnail> thumbnail = loader.take(i);
        QString line = escaped(names[i]) + u'\t';
        if (thumbnail) {
            line += QStringLiteral("made\t%1x%2")
                        .arg(thumbnail->drawnSize.width())
                        .arg(thumbnail->drawnSize.height());
            if (!out.isEmpty()) thumbnail->image.save(out + u'/' + names[i] + QStringLiteral(".png"));
        } else {
            line += QStringLiteral("failed");
        }
        std::puts(line.toUtf8().constData());
    }
    std::fflush(stdout);
    printTiming(names.size(), timer);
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

void printLine(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

// The comment search as its window runs it, without the window: the hits, then the file that ended the
// search when one did.
int searchFolder(QStringList args)
{
    CommentSearch::Query query;
    query.caseSensitive = args.removeAll(QStringLiteral("--case-sensitive")) > 0;
    query.includeSubfolders = args.removeAll(QStringLiteral("--no-subfolders")) == 0;
    if (args.size() != 3 || !(query.tag = tagNumber(args[1]))) return usage();
    query.folder = args[0];
    query.keywords = args[2];

    QElapsedTimer timer;
    timer.start();
    const CommentSearch::Result result = CommentSearch::search(query);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (result.outcome == CommentSearch::Outcome::NoKeywords) {
        std::fputs("no keywords\n", stderr);
        return 1;
    }
    if (result.outcome == CommentSearch::Outcome::NoFolder) {
        std::fputs("no such folder\n", stderr);
        return 1;
    }
    const qsizetype prefix = FolderScan::withTrailingSlash(query.folder).size();
    for (const QString &path : result.hits)
        printLine(escaped(path.mid(prefix)));
    if (!result.endedAt.isEmpty())
        printLine(QLatin1String("ended-at\t") + escaped(result.endedAt.mid(prefix)));
    std::fflush(stdout);
    std::fprintf(stderr, "%lld files in %.4f s (%.0f files/s), %lld hits\n",
                 static_cast<long long>(result.filesRead), seconds,
                 seconds > 0 ? result.filesRead / seconds : 0.0, static_cast<long long>(result.hits.size()));
    return 0;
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
    if (command == QLatin1String("thumbnails")) return makeThumbnails(args.mid(1));
    if (command == QLatin1String("search")) return searchFolder(args.mid(1));
    return usage();
}
