// Picture: QImageReader over a descriptor that is known to be a regular file.
#include "core/picture.h"

#include "core/jpegsegments.h"
#include "core/picturebudget.h"
#include "core/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

#include <atomic>
#include <csetjmp>
#include <cstdio> // before jpeglib.h, which uses FILE
#include <vector>

#include <jpeglib.h>

namespace PictureFile {
namespace {

bool isVectorFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

std::optional<PictureBudget::JpegFrame> jpegFrameOf(const RegularFile::Reader &file);

// The descriptor owns the file; the QFile only borrows it for as long as the picture is read.
struct OpenPicture
{
    explicit OpenPicture(const QString &path) : descriptor(path)
    {
        if (descriptor.isOpen())
            file.open(descriptor.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        reader.setDevice(&file);
        reader.setAutoTransform(false);
        limitDecoderAllocation();
    }
    // A regular file in a format that is read as pixels.
    bool isPicture() { return file.isOpen() && !isVectorFormat(reader.format()); }
    // Its size in the file, from the JPEG header where there is one, else as the reader tells it.
    QSize ownSize()
    {
        if (isJpeg()) frame = jpegFrameOf(descriptor);
        return frame ? frame->size : reader.size();
    }
    bool isJpeg() { return reader.format() == "jpeg"; }
    // What decoding it at decodedSize (its own where invalid) takes; after ownSize().
    qint64 cost(QSize own, QSize decodedSize)
    {
        return PictureBudget::decodeCost(frame, isJpeg(), own, decodedSize);
    }

    RegularFile::Reader descriptor;
    QFile file;
    QImageReader reader;
    std::optional<PictureBudget::JpegFrame> frame;
};

// Whether a DQT or DHT payload is a whole number of well-formed tables, as the decoder checks them.
bool tablesAreWhole(uchar code, const uchar *payload, qint64 length)
{
    qint64 pos = 0;
    while (pos < length) {
        const uchar id = payload[pos];
        if (code == 0xDB) {
            if ((id & 0x0F) >= 4 || (id >> 4) > 1) return false;
            pos += 1 + ((id >> 4) ? 128 : 64);
        } else {
            if ((id & 0x0F) >= 4 || (id >> 4) > 1 || length - pos < 17) return false;
            qint64 count = 0;
            for (int i = 1; i <= 16; ++i)
                count += payload[pos + i];
            if (count > 256) return false;
            pos += 17 + count;
        }
    }
    return pos == length;
}

// The frame a JPEG header gives, read the way the decoder reads it up to its first scan: baseline, extended
// or progressive frames of 8-bit samples with sound tables, components and scan. Anything else (other
// frame types, fill data between markers, damage) gives no value, and the decoder itself decides.
template <typename Source> std::optional<PictureBudget::JpegFrame> frameFrom(Source &source)
{
    JpegSegments::Walker walker(source);
    if (!walker.startsWithSoi()) return std::nullopt;
    std::optional<PictureBudget::JpegFrame> frame;
    QByteArray componentIds;
    while (walker.next()) {
        const uchar code = walker.marker().code;
        if (JpegSegments::hasNoLength(code)) continue;
        if (!walker.skipPayload()) return std::nullopt;
        const JpegSegments::Marker &marker = walker.marker();
        const qint64 length = marker.end - marker.pos - 4;
        const bool isApp = code >= JpegSegments::App0 && code <= JpegSegments::App15;
        if (isApp || code == JpegSegments::Com) continue;
        const uchar *p = source.bytes(marker.pos + 4, length);
        if (!p) return std::nullopt;
        if (code == 0xDB || code == 0xC4) {
            if (!tablesAreWhole(code, p, length)) return std::nullopt;
        } else if (code == 0xDD) {
            if (length != 2) return std::nullopt;
        } else if (code >= 0xC0 && code <= 0xC2) {
            if (frame || length < 6) return std::nullopt;
            const int precision = p[0], height = (p[1] << 8) | p[2], width = (p[3] << 8) | p[4];
            const int components = p[5];
            if (precision != 8 || height == 0 || width == 0 || width > 65500 || height > 65500 ||
                components < 1 || components > 4 || length != 6 + 3 * components)
                return std::nullopt;
            PictureBudget::JpegFrame read;
            for (int i = 0; i < components; ++i) {
                const uchar id = p[6 + 3 * i], h = p[7 + 3 * i] >> 4, v = p[7 + 3 * i] & 0x0F;
                if (componentIds.contains(char(id)) || h < 1 || h > 4 || v < 1 || v > 4) return std::nullopt;
                componentIds.append(char(id));
                read.horizontal[i] = h;
                read.vertical[i] = v;
            }
            read.size = QSize(width, height);
            read.components = components;
            read.progressive = code == 0xC2;
            frame = read;
        } else if (code == JpegSegments::Sos) {
            const int count = length >= 1 ? p[0] : 0;
            if (!frame || count < 1 || count > 4 || length != 4 + 2 * count) return std::nullopt;
            QByteArray inScan;
            for (int i = 0; i < count; ++i) {
                const char id = char(p[1 + 2 * i]);
                if (!componentIds.contains(id) || inScan.contains(id)) return std::nullopt;
                inScan.append(id);
            }
            frame->firstScanHasAll = count == frame->components;
            return frame;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<PictureBudget::JpegFrame> jpegFrameOf(const RegularFile::Reader &file)
{
    JpegSegments::FileWindow source(file);
    return frameFrom(source);
}

// The category under which Qt's JPEG reader passes on libjpeg's messages.
constexpr char JpegCategory[] = "qt.gui.imageio.jpeg";

// libjpeg's warnings that the entropy-coded data stopped short: at a marker or the end of the file, or with
// restart markers missing.
bool tellsOfMissingData(const QString &message)
{
    return message.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("instead of RST"));
}

} // namespace

// libjpeg reports a picture that runs out of data only as a warning, which Qt's reader logs and then returns
// the picture as if whole: the log is the one place it shows (the reader reports no error, and its device
// ends where a whole file's does). These statics mirror a process-wide Qt hook: the message handler and the
// category filter are one chain for the whole process, so the link this adds to them is installed once and
// stays. The watch belongs to the decode that makes it; the hook reports, on the decoding thread, to the
// watch of that thread's decode.
struct DecoderMessages
{
    static inline thread_local MissingDataWatch *watch = nullptr;
    // Qt calls handle() and filter() on every thread from the moment each is installed, before install()
    // has stored what they pass on to: the flags tell the other threads when it is there.
    static inline QtMessageHandler previousHandler = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter = nullptr;
    static inline std::atomic<bool> handlerKnown = false, filterKnown = false;
    static inline thread_local bool installing = false;

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (watch && type == QtWarningMsg && context.category &&
            qstrcmp(context.category, JpegCategory) == 0 && tellsOfMissingData(message))
            watch->m_seen = true;
        handlerKnown.wait(false);
        if (previousHandler) previousHandler(type, context, message);
    }
    // Logging rules may turn the reader's warnings off; the watch must still hear them.
    static void filter(QLoggingCategory *category)
    {
        // Installing passes every category made so far through here before it knows the filter before.
        if (!installing) filterKnown.wait(false);
        if (previousFilter) previousFilter(category);
        if (qstrcmp(category->categoryName(), JpegCategory) == 0) category->setEnabled(QtWarningMsg, true);
    }
    static void install()
    {
        static const bool installed = [] {
            installing = true;
            previousHandler = qInstallMessageHandler(handle);
            handlerKnown = true;
            handlerKnown.notify_all();
            previousFilter = QLoggingCategory::installFilter(filter);
            filterKnown = true;
            filterKnown.notify_all();
            installing = false;
            return true;
        }();
        (void)installed;
    }
};

MissingDataWatch::MissingDataWatch() : m_outer(DecoderMessages::watch)
{
    DecoderMessages::install();
    DecoderMessages::watch = this;
}

MissingDataWatch::~MissingDataWatch()
{
    DecoderMessages::watch = m_outer;
    if (m_outer && m_seen) m_outer->m_seen = true;
}

void limitDecoderAllocation()
{
    // Qt's allocation limit is one setting for the whole process; this only sets it once.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(AllocationLimitMB);
        return true;
    }();
    (void)limited;
}

// Qt's own readers (icons, dialogs) read the limit unguarded on the GUI thread, so it is set there as the
// application starts, before any worker decodes.
Q_COREAPP_STARTUP_FUNCTION(limitDecoderAllocation)

std::optional<Picture> load(const QString &path, PictureBudget::Budget &budget)
{
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    QImageReader &reader = open.reader;
    const PictureBudget::Reservation reservation(open.cost(open.ownSize(), QSize()), budget);
    if (!reservation.granted()) return std::nullopt;
    Picture picture;
    picture.image = reader.read();
    if (picture.image.isNull()) return std::nullopt;
    const QByteArray format = reader.format();
    picture.type = (format == "ico" || format == "cur") ? Picture::Icon : Picture::Bitmap;
    return picture;
}

std::optional<ReducedPicture> loadReduced(const QString &path, PictureBudget::Budget &budget,
                                          const std::function<QSize(QSize)> &decodeSize)
{
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    QImageReader &reader = open.reader;
    ReducedPicture picture;
    picture.ownSize = open.ownSize();
    QSize size;
    if (picture.ownSize.isValid()) {
        constexpr qint64 limit = qint64(AllocationLimitMB) * 1024 * 1024;
        if (qint64(picture.ownSize.width()) * picture.ownSize.height() * 4 > limit) return std::nullopt;
        size = decodeSize(picture.ownSize);
        if (size.isValid() && size != picture.ownSize) reader.setScaledSize(size);
    }
    const PictureBudget::Reservation reservation(open.cost(picture.ownSize, size), budget);
    if (!reservation.granted()) return std::nullopt;
    picture.image = reader.read();
    if (picture.image.isNull()) return std::nullopt;
    if (!picture.ownSize.isValid()) picture.ownSize = picture.image.size();
    return picture;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the call
// into libjpeg that failed. Its warnings arrive through emit_message at level -1.
struct JpegRows::Decoder
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed;
    bool missingData = false;
    std::vector<uchar> row;

    static void fail(j_common_ptr info)
    {
        std::longjmp(static_cast<Decoder *>(info->client_data)->failed, 1);
    }
    static void warn(j_common_ptr info, int level)
    {
        if (level != -1) return;
        char text[JMSG_LENGTH_MAX];
        info->err->format_message(info, text);
        if (tellsOfMissingData(QString::fromLatin1(text)))
            static_cast<Decoder *>(info->client_data)->missingData = true;
    }
};

JpegRows::JpegRows(const QByteArray &data, QSize size) : m_decoder(std::make_unique<Decoder>())
{
    Decoder &d = *m_decoder;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = Decoder::fail;
    d.errors.emit_message = Decoder::warn;
    d.info.client_data = &d;
    if (setjmp(d.failed)) return;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const uchar *>(data.constData()), data.size());
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK || size.isEmpty()) return;
    if (d.info.jpeg_color_space == JCS_GRAYSCALE)
        d.info.out_color_space = JCS_GRAYSCALE;
    else if (d.info.jpeg_color_space == JCS_YCbCr || d.info.jpeg_color_space == JCS_RGB)
        d.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    else
        return;
    d.info.scale_num = 1;
    d.info.scale_denom = std::max(d.info.image_width / size.width(), 1u);
    jpeg_calc_output_dimensions(&d.info);
    if (QSize(d.info.output_width, d.info.output_height) != size) return;
    jpeg_start_decompress(&d.info);
    d.row.resize(qsizetype(d.info.output_width) * d.info.output_components);
    m_open = true;
}

JpegRows::~JpegRows()
{
    jpeg_destroy_decompress(&m_decoder->info);
}

bool JpegRows::isGrey() const
{
    return m_decoder->info.out_color_space == JCS_GRAYSCALE;
}

const uchar *JpegRows::nextRow()
{
    Decoder &d = *m_decoder;
    if (!m_open || d.info.output_scanline >= d.info.output_height) return nullptr;
    if (setjmp(d.failed)) {
        m_open = false;
        return nullptr;
    }
    JSAMPROW line = d.row.data();
    if (jpeg_read_scanlines(&d.info, &line, 1) != 1) return nullptr;
    return d.row.data();
}

bool JpegRows::sawMissingData() const
{
    return m_decoder->missingData;
}

std::optional<PictureBudget::JpegFrame> jpegFrame(const QByteArray &data)
{
    JpegSegments::ByteSource source(data);
    return frameFrom(source);
}

std::optional<QSize> readSize(const QString &path)
{
    RegularFile::Version version;
    return readSize(path, version);
}

std::optional<QSize> readSize(const QString &path, RegularFile::Version &version)
{
    // The decoder's own header read copies every saved segment (EXIF included) byte by byte; a JPEG header
    // also tells the format without asking every image plugin.
    {
        const RegularFile::Reader file(path);
        if (!file.isOpen()) return std::nullopt;
        version = file.version();
        if (const std::optional<PictureBudget::JpegFrame> frame = jpegFrameOf(file)) return frame->size;
    }
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    const QSize size = open.reader.size();
    if (!size.isValid()) return std::nullopt;
    return size;
}

} // namespace PictureFile
