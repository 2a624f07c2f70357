// libFuzzer target: any bytes through the tag reader and writer; a write must read back and touch no other
// tag.
#include "platform/imagefile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace ImageFile;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int tag : XpTags)
        readXpTagFromBytes(bytes, tag);
    // The input's last byte picks the tag and the length of the text, so the fuzzer can steer both.
    const uint8_t pick = size ? data[size - 1] : 0;
    const int tag = XpTags[pick % 5];
    const QString text((pick / 5) * 7, QChar(u'a' + pick % 26));
    const std::optional<QByteArray> written = withXpTag(bytes, tag, text);
    if (written && !changesOnlyTag(bytes, *written, tag, text)) std::abort();
    return 0;
}
