// Replays the seed corpus of odd files (the fuzzer's starting point) through the tag reader and writer.
// A file's name says how it reads: "notloaded-", "absent-" or "present-"; what is present reads as Exiv2
// reads it, and a write changes nothing else Exiv2 reads.
#include "core/imagefile.h"
#include "exiv2_helpers.h"

#include "common/testfiles.h"

#include <QDir>
#include <QTest>

using namespace ImageFile;

class TestTagCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replaysTheCorpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(GLOSSMARK_SOURCE_DIR "/tests/core/corpus");
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 20);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    void replaysTheCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = TestFiles::contentOf(path);
        const QString name = QFileInfo(path).fileName();
        const TagStatus expected = name.startsWith("notloaded-") ? TagStatus::NotLoaded
                                   : name.startsWith("absent-")  ? TagStatus::Absent
                                                                 : TagStatus::Present;
        QCOMPARE(readXpTagFromBytes(bytes, XPTitle).status, expected);
        const QString text(400, QChar(u'é'));
        const Exiv2Oracle::Dump original = Exiv2Oracle::dump(bytes);
        for (int tag : XpTags) {
            QCOMPARE(readXpTag(path, tag), readXpTagFromBytes(bytes, tag));
            if (expected == TagStatus::Present)
                QCOMPARE(readXpTagFromBytes(bytes, tag), Exiv2Oracle::xpRead(original, tag));
            const std::optional<QByteArray> written = withXpTag(bytes, tag, text);
            QCOMPARE(withXpTag(bytes, tag, text), written); // the same every time
            if (expected == TagStatus::NotLoaded || !name.endsWith(".jpg")) QVERIFY(!written);
            if (!written) continue;
            const Exiv2Oracle::Dump dump = Exiv2Oracle::dump(*written);
            if (!dump.ok) continue;
            QCOMPARE(Exiv2Oracle::xpRead(dump, tag), (TagRead{TagStatus::Present, text}));
            // All else Exiv2 read is still there (a loop of IFDs may now lead it to the old IFD0 as well).
            for (const Exiv2Oracle::Datum &datum : Exiv2Oracle::without(original, tag).exif)
                QVERIFY(Exiv2Oracle::without(dump, tag).exif.contains(datum));
        }
    }
};

QTEST_MAIN(TestTagCorpus)
#include "tst_tagcorpus.moc"
