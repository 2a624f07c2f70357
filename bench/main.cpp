// glossmark-bench: runs the folder tools' per-file operations on every JPEG under a folder, and the main
// window's list fill, preview and resize, offscreen.
//
// The rows go to standard output and the timing to standard error, so a comparison can discard the one and
// keep the other. The files are gathered exactly as the windows gather them (scan with subfolders, then the
// JPEG name test), so the figures are those a user waits for.
#include "core/atomicfile.h"
#include "core/folderscan.h"
#include "core/imagefile.h"
#include "core/imagescale.h"
#include "main/filedetails.h"
#include "main/fullscreenview.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/resizepanel.h"
#include "main/windowfactories.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tools/batchedit.h"
#include "tools/batchfiles.h"
#include "tools/batchresize.h"
#include "tools/commentsearch.h"
#include "tools/thumbnails.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

int usage()
{
    std::fputs("usage: glossmark-bench read-tags DIR TAG\n"
               "       glossmark-bench write-tags DIR TAG TEXT\n"
               "       glossmark-bench details DIR\n"
               "       glossmark-bench batch-edit DIR TAG TEXT\n"
               "       glossmark-bench batch-resize [--keep-existing] [--full-decode] SRC DST WIDTH HEIGHT\n"
               "       glossmark-bench fill DIR\n"
               "       glossmark-bench preview FILE\n"
               "       glossmark-bench resize FILE W H\n"
               "       glossmark-bench thumbnails [--save OUT] [--full-decode] [--twice] DIR\n"
               "       glossmark-bench search [--case-sensitive] [--no-subfolders] DIR TAG WORDS\n"
               "       glossmark-bench quality REFERENCE PHOTO W H [PICTURE...]\n"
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
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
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
    useLargeOutputBuffer();
    for (const QString &path : files) {
        QString line = row(path);
        if (withPath) line = escaped(path.mid(prefix)) + u'\t' + line;
        printRow(line);
    }
    std::fflush(stdout);
    printTiming(files.size(), timer);
    return 0;
}

// The tag writer over the tree as a batch writes: the files ahead are written while each waits for the disk,
// each takes its new content in order once its data are synced, and each folder is synced once at the end.
// Unlike a batch edit it goes on after a file it cannot write.
int writeTags(const QString &folder, int tag, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList files = FolderScan::jpegFilesUnder(folder);
    const qsizetype prefix = FolderScan::withTrailingSlash(folder).size();
    useLargeOutputBuffer();
    WriteBatch batch;
    {
        ImageFile::TagWrites writes(batch);
        qsizetype begun = 0;
        for (const QString &path : files) {
            while (begun < files.size() && writes.begin(files.at(begun), tag, text))
                ++begun;
            const bool written = bool(writes.finishOldest());
            printRow(escaped(path.mid(prefix)) +
                     (written ? QLatin1String("\twritten") : QLatin1String("\tfailed")));
        }
    }
    batch.flush();
    std::fflush(stdout);
    printTiming(files.size(), timer);
    return 0;
}

// Whether a batch run's listing of folder is whole; where too many files were open for it, says so as the
// windows do.
bool listedWhole(const QString &folder, bool tooManyOpen)
{
    if (tooManyOpen) std::fprintf(stderr, "%s\n", qPrintable(BatchFiles::tooManyOpenNote(folder).trimmed()));
    return !tooManyOpen;
}

// The batch edit window's run with subfolders: it ends at the first file it cannot write. Each row goes out
// once its file has its new content (one write against the file's sync), so what was read of the output says
// how far the run got.
int batchEdit(const QString &folder, int tag, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    bool tooManyOpen = false;
    BatchEdit::Run run(BatchEdit::listFiles(folder, 1, &tooManyOpen));
    if (!listedWhole(folder, tooManyOpen)) return 1;
    const qsizetype prefix = FolderScan::withTrailingSlash(folder).size();
    while (!run.atEnd()) {
        const QString path = run.nextPath();
        const qsizetype passedOver = run.foreignLinks();
        const bool written = run.writeNext(tag, text);
        const char *outcome = run.foreignLinks() > passedOver ? "passed over"
                              : written                       ? "written"
                                                              : "failed";
        printRow(escaped(path.mid(prefix)) + u'\t' + QLatin1String(outcome));
        std::fflush(stdout);
    }
    printTiming(run.count(), timer);
    if (run.failed())
        std::fprintf(stderr, "the run ended at file %lld of %lld\n", static_cast<long long>(run.next() + 1),
                     static_cast<long long>(run.count()));
    else
        std::fputs("the run went to its end\n", stderr);
    return 0;
}

// The batch resize window's run with subfolders, its input checks first; it ends at the first file that
// fails. With --full-decode every picture is decoded at its own size, the slow way the reduced decode is
// measured against.
int batchResize(const QStringList &args, PictureBudget::Budget &budget)
{
    bool keepExisting = false, fullDecode = false;
    QStringList rest;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--keep-existing"))
            keepExisting = true;
        else if (arg == QLatin1String("--full-decode"))
            fullDecode = true;
        else
            rest.append(arg);
    }
    if (rest.size() != 4) return usage();
    const QString &source = rest[0], &destination = rest[1];
    const QString error = BatchResize::inputError(source, destination, rest[2], rest[3]);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error.trimmed()));
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const ImageScale::DecodingRule whole = [](QSize source, QSize) { return source; };
    bool tooManyOpen = false;
    const QStringList files = BatchResize::listFiles(source, 1, &tooManyOpen);
    if (!listedWhole(source, tooManyOpen)) return 1;
    BatchResize::Run run(files, destination,
                         QSize(ResizePanel::pixelsOf(rest[2]), ResizePanel::pixelsOf(rest[3])), budget, 0,
                         fullDecode ? whole : ImageScale::decodingSize);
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
        case BatchResize::FileOutcome::NameTaken:
            outcome = "name taken";
            break;
        case BatchResize::FileOutcome::PassedOver:
            outcome = "passed over";
            break;
        case BatchResize::FileOutcome::Failed:
            break;
        }
        printRow(escaped(path.mid(prefix)) + u'\t' + QLatin1String(outcome));
    }
    std::fflush(stdout);
    printTiming(run.count(), timer);
    return 0;
}

// One file's line of the thumbnails command, its box saved under out where given.
void printThumbnailLine(const QString &name, const std::optional<Thumbnails::Thumbnail> &thumbnail,
                        const QString &out)
{
    QString line = escaped(name) + u'\t';
    if (thumbnail) {
        line += QStringLiteral("made\t%1x%2")
                    .arg(thumbnail->drawnSize.width())
                    .arg(thumbnail->drawnSize.height());
        if (!out.isEmpty()) thumbnail->image.save(out + u'/' + name + QStringLiteral(".png"));
    } else {
        line += QStringLiteral("failed");
    }
    std::puts(line.toUtf8().constData());
}

// The thumbnail viewer's rebuild without its window: its listing of the folder, and the thumbnails made on
// the same worker threads, taken in list order. The box is drawn on the default button-face grey, since no
// window system is asked for the system colours.
// With --twice the rebuild runs a second time with what the first made kept, as a thumbnail window keeps it;
// the lines are those of the second, and both times and the cache's size go to standard error.
int makeThumbnails(const QStringList &args, PictureBudget::Budget &budget)
{
    QString folder, out;
    bool fullDecode = false, twice = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--save") && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == QLatin1String("--full-decode"))
            fullDecode = true;
        else if (args[i] == QLatin1String("--twice"))
            twice = true;
        else if (folder.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            folder = args[i];
        else
            return usage();
    }
    if (folder.isEmpty()) return usage();
    Thumbnails::Cache cache;
    const auto rebuild = [&](bool print) {
        const QStringList names = Thumbnails::viewerNames(folder);
        QStringList paths;
        for (const QString &name : names)
            paths.append(FolderScan::withTrailingSlash(folder) + name);
        Thumbnails::Loader loader(paths, budget, qRgb(240, 240, 240), fullDecode, {},
                                  twice ? &cache : nullptr);
        for (int i = 0; i < names.size(); ++i) {
            const std::optional<Thumbnails::Thumbnail> thumbnail = loader.take(i);
            if (print) printThumbnailLine(names[i], thumbnail, out);
        }
        return names.size();
    };
    QElapsedTimer timer;
    timer.start();
    if (twice) {
        rebuild(false);
        const double first = timer.nsecsElapsed() / 1e9;
        timer.restart();
        rebuild(true);
        std::fflush(stdout);
        std::fprintf(stderr, "first rebuild %.4f s\nsecond rebuild %.4f s\ncache held %.1f MiB\n", first,
                     timer.nsecsElapsed() / 1e9, cache.heldBytes() / 1048576.0);
        return 0;
    }
    const qsizetype count = rebuild(true);
    std::fflush(stdout);
    printTiming(count, timer);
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

// The seconds since timer started at the first paint of a widget, and at its first paint once ready() holds.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, const QElapsedTimer &timer, std::function<bool()> ready)
        : m_timer(timer), m_ready(std::move(ready))
    {
        widget->installEventFilter(this);
    }
    double first = -1, whenReady = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) return false;
        const double now = m_timer.nsecsElapsed() / 1e9;
        if (first < 0) first = now;
        if (whenReady < 0 && m_ready()) whenReady = now;
        return false;
    }

private:
    const QElapsedTimer &m_timer;
    std::function<bool()> m_ready;
};

// The main window as the program opens it, its settings in a folder of their own (so that the user's stay
// untouched), with DIR as its start folder read with subfolders when one is given.
MainWindow *openMainWindow(AppContext &context, const QString &startFolder)
{
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    if (!startFolder.isEmpty()) {
        Settings::saveSetting(Settings::ProgramName, "settings", "startpath", startFolder);
        Settings::saveSetting(Settings::ProgramName, "settings", "subfolder", "1");
    }
    // Nobody is there to answer a message box: it goes to standard error, taken as Return would take it.
    context.messageBoxResponder = [](const MsgBox::Call &call) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(call.title), qPrintable(call.prompt));
        return MsgBox::defaultAnswer(call.style);
    };
    WindowFactories::registerMainLibrary(context);
    return context.windows.form<MainWindow>(Forms::Window::Main);
}

// Runs the event loop until done() holds or a minute has passed.
bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// From creating the main window to its first paint, and to the first paint of the filled file list.
int fill(AppContext &context, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    MainWindow *window = openMainWindow(context, folder);
    PaintWatch windowPaint(window, timer, [] { return true; });
    PaintWatch listPaint(window->fileList()->viewport(), timer,
                         [window] { return window->fileList()->count() > 0; });
    window->restoreSettings(true);
    window->show();
    if (!runUntil([&] { return listPaint.whenReady >= 0; })) {
        std::fputs("the file list was never painted with its files\n", stderr);
        return 1;
    }
    std::printf("%d\n", window->fileList()->count());
    std::fprintf(stderr, "%d files in %.4f s (window painted at %.4f s)\n", window->fileList()->count(),
                 listPaint.whenReady, windowPaint.first);
    return 0;
}

// Min, median and max of the times, in seconds, and what the window holds for the preview.
void printSpread(const char *what, QList<double> times, const MainWindow *window)
{
    std::sort(times.begin(), times.end());
    const qint64 held = window->previewSource() ? window->previewSource()->image.sizeInBytes() : 0;
    std::fprintf(stderr, "%s: min %.4f s, median %.4f s, max %.4f s over %lld; preview from %.1f MB\n", what,
                 times.first(), times[times.size() / 2], times.last(), static_cast<long long>(times.size()),
                 held / 1048576.0);
}

// The main window showing file, selected from its list, and painted.
MainWindow *windowShowing(AppContext &context, const QString &file)
{
    MainWindow *window = openMainWindow(context, QString());
    window->restoreSettings();
    window->show();
    window->addDroppedFiles({file});
    runUntil([window] { return window->isVisible(); });
    return window->fileList()->count() == 1 ? window : nullptr;
}

constexpr int Rounds = 11;

// Selecting the file again, from the click to the painted preview; then the window resized with it
// selected, as a drag does, from its own size to twice it and back in steps, each to the painted preview.
int preview(AppContext &context, const QString &file)
{
    MainWindow *window = windowShowing(context, file);
    if (!window) return usage();
    QList<double> times;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        window->selectFile(0);
        window->previewBox()->repaint();
        times.append(timer.nsecsElapsed() / 1e9);
    }
    printSpread("select to painted", times, window);
    const QSize start = window->size();
    times.clear();
    for (int i = 1; i <= 2 * Rounds; ++i) {
        const double grown = 1 + double(i <= Rounds ? i : 2 * Rounds - i) / Rounds;
        QElapsedTimer timer;
        timer.start();
        window->resize(start * grown);
        QCoreApplication::sendPostedEvents();
        window->previewBox()->repaint();
        times.append(timer.nsecsElapsed() / 1e9);
    }
    printSpread("window resize to painted", times, window);
    return 0;
}

// The Resize button's rewrite of a copy of file at width x height pixels; the copy is made before the clock
// starts.
int resize(const QString &file, PictureBudget::Budget &budget, int width, int height)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("resized.jpg"));
    if (!QFile::copy(file, copy)) return usage();
    QElapsedTimer timer;
    timer.start();
    const ImageScale::Outcome outcome = ImageScale::resizeFile(copy, budget, width, height);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%s\n", outcome == ImageScale::Outcome::Resized ? "resized" : "failed");
    std::fprintf(stderr, "1 files in %.4f s\n", seconds);
    return outcome == ImageScale::Outcome::Resized ? 0 : 1;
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
    for (const QString &path : result.unreadable)
        printLine(QLatin1String("skipped\t") + escaped(path.mid(prefix)));
    std::fflush(stdout);
    std::fprintf(stderr, "%lld files in %.4f s (%.0f files/s), %lld hits\n",
                 static_cast<long long>(result.filesRead), seconds,
                 seconds > 0 ? result.filesRead / seconds : 0.0, static_cast<long long>(result.hits.size()));
    return 0;
}

// The luma of each pixel (ITU-R BT.601 weights, on 0 to 255), from 16 bits a channel where the picture has
// them.
std::vector<double> lumaOf(const QImage &image)
{
    const QImage wide = image.convertToFormat(QImage::Format_RGBX64);
    std::vector<double> luma;
    luma.reserve(qsizetype(wide.width()) * wide.height());
    for (int y = 0; y < wide.height(); ++y) {
        const QRgba64 *line = reinterpret_cast<const QRgba64 *>(wide.constScanLine(y));
        for (int x = 0; x < wide.width(); ++x)
            luma.push_back((0.299 * line[x].red() + 0.587 * line[x].green() + 0.114 * line[x].blue()) / 257);
    }
    return luma;
}

// How much fine detail a picture holds: the variance of its luma's Laplacian (each pixel against the mean of
// its four neighbours), over the pixels that have all four.
double detailOf(const std::vector<double> &luma, int width, int height)
{
    double sum = 0, squares = 0;
    const auto at = [&](int x, int y) { return luma[qsizetype(y) * width + x]; };
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const double laplacian = at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1) - 4 * at(x, y);
            sum += laplacian, squares += laplacian * laplacian;
        }
    const double count = double(width - 2) * (height - 2);
    return count > 0 ? squares / count - (sum / count) * (sum / count) : 0;
}

// The luma PSNR of a picture against the reference and its detail, as a row; "-" where the sizes differ.
void printQuality(const char *name, const QImage &picture, const std::vector<double> &reference, QSize size)
{
    if (picture.size() != size) {
        std::printf("%s\t-\t-\n", name);
        return;
    }
    const std::vector<double> luma = lumaOf(picture);
    double squares = 0;
    for (size_t i = 0; i < luma.size(); ++i)
        squares += (luma[i] - reference[i]) * (luma[i] - reference[i]);
    const double psnr = 10 * std::log10(255.0 * 255.0 * double(luma.size()) / std::max(squares, 1e-9));
    std::printf("%s\t%.2f\t%.0f\n", name, psnr, detailOf(luma, size.width(), size.height()));
}

// How close the pictures Glossmark makes of PHOTO at W x H come to REFERENCE (a float Lanczos scale of its
// whole decode, made elsewhere), and those of the PICTUREs other programs made: luma PSNR and fine detail,
// one row each. Glossmark's rows are the file that the main window's Resize and the batch resize write, and
// the full-screen view's picture (unencoded, as shown) on a screen that fits the photo to W x H.
int quality(const QStringList &args, PictureBudget::Budget &budget)
{
    if (args.size() < 4) return usage();
    const QImage referenceImage(args[0]);
    const QSize size(args[2].toInt(), args[3].toInt());
    QFile photoFile(args[1]);
    if (referenceImage.size() != size || !photoFile.open(QIODevice::ReadOnly)) return usage();
    const QByteArray photo = photoFile.readAll();
    const std::vector<double> reference = lumaOf(referenceImage);
    std::printf("reference\t-\t%.0f\n", detailOf(reference, size.width(), size.height()));
    // The main window's Resize and the batch resize make the same file.
    const ImageScale::ScaledJpeg scaled =
        ImageScale::scaledJpeg(photo, budget, size.width(), size.height(), false);
    printQuality("resize, batch resize", ImageScale::decode(scaled.content), reference, size);
    const std::optional<PictureFile::ReducedPicture> shown =
        PictureFile::loadReduced(args[1], budget, [size](QSize ownSize) {
            return PictureRendering::decodingSizeForBox(ownSize, size);
        });
    printQuality("full screen",
                 shown ? FullScreenView::fitImageToScreen(shown->image, QSizeF(size) * 15, shown->ownSize)
                       : QImage(),
                 reference, size);
    for (const QString &peer : args.mid(4))
        printQuality(qPrintable(QFileInfo(peer).fileName()), QImage(peer), reference, size);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool withWindows = argc > 1 && (!std::strcmp(argv[1], "fill") || !std::strcmp(argv[1], "preview"));
    if (withWindows && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder tools need no windows, and their start-up is part of what is measured.
    const std::unique_ptr<QCoreApplication> app = withWindows
                                                      ? std::make_unique<QApplication>(argc, argv)
                                                      : std::make_unique<QCoreApplication>(argc, argv);
    AppContext context;
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.value(0);

    if (command == QLatin1String("fill") && args.size() == 2) return fill(context, args[1]);
    if (command == QLatin1String("preview") && args.size() == 2) return preview(context, args[1]);
    if (command == QLatin1String("resize") && args.size() == 4)
        return resize(args[1], context.pictureBudget, args[2].toInt(), args[3].toInt());

    if (command == QLatin1String("read-tags") && args.size() == 3) {
        int tag = tagNumber(args[2]);
        if (!tag) return usage();
        // The paths come from the folder scan, which found each a regular file.
        return forEachJpeg(args[1], true, [tag](const QString &path) {
            return tagRow(ImageFile::readXpTag(path, tag, RegularFile::Check::Listed));
        });
    }
    if (command == QLatin1String("write-tags") && args.size() == 4) {
        int tag = tagNumber(args[2]);
        if (!tag) return usage();
        return writeTags(args[1], tag, args[3]);
    }
    if (command == QLatin1String("details") && args.size() == 2) {
        QSize lastPictureSize(0, 0);
        return forEachJpeg(args[1], false, [&lastPictureSize](const QString &path) {
            // A file that vanished after the scan gets no row in the window; one line per file is kept.
            const std::optional<FileDetails::DetailsRow> row = FileDetails::detailsRow(path, lastPictureSize);
            if (!row) return QStringLiteral("missing");
            lastPictureSize = QSize(row->width, row->height);
            return QStringList{escaped(row->name), QString::number(row->width), QString::number(row->height),
                               row->sizeText, escaped(row->modified)}
                .join(u'\t');
        });
    }
    if (command == QLatin1String("batch-edit") && args.size() == 4) {
        const int tag = tagNumber(args[2]);
        if (!tag) return usage();
        return batchEdit(args[1], tag, args[3]);
    }
    if (command == QLatin1String("batch-resize")) return batchResize(args.mid(1), context.pictureBudget);
    if (command == QLatin1String("thumbnails")) return makeThumbnails(args.mid(1), context.pictureBudget);
    if (command == QLatin1String("search")) return searchFolder(args.mid(1));
    if (command == QLatin1String("quality")) return quality(args.mid(1), context.pictureBudget);
    return usage();
}
