// Tests of CommentSearch: which tag texts a keyword text matches, and which files a folder search visits.
#include "main/folderscan.h"
#include "platform/imagefile.h"
#include "tools/commentsearch.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeJpeg(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path, "JPEG"));
}

CommentSearch::Query queryFor(const QString &folder, const QString &keywords, bool caseSensitive = false)
{
    return {folder, keywords, ImageFile::XPComment, caseSensitive, false};
}

} // namespace

class TestCommentSearch : public QObject
{
    Q_OBJECT

private slots:
    void matchesWholeWords_data();
    void matchesWholeWords();
    void textOfTooManyPiecesHasNoWords();
    void listsInSearchOrder_data();
    void listsInSearchOrder();
    void unreadableFileEndsTheSearch();
};

void TestCommentSearch::matchesWholeWords_data()
{
    QTest::addColumn<QString>("tagText");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("hit");

    QTest::newRow("capitals find any case") << "at SunSet"
                                            << "SUNSET" << false << true;
    QTest::newRow("case sensitive: other case") << "at Sunset"
                                                << "sunset" << true << false;
    QTest::newRow("case sensitive: same case") << "at Sunset"
                                               << "Sunset" << true << true;
    QTest::newRow("trailing comma") << "sunset, beach"
                                    << "sunset" << false << false;
    QTest::newRow("plural") << "sunsets"
                            << "sunset" << false << false;
    QTest::newRow("semicolon-joined: one part") << "dog;cat"
                                                << "dog" << false << false;
    QTest::newRow("semicolon-joined: both") << "dog;cat"
                                            << "dog;cat" << false << true;
    QTest::newRow("two keywords, second present") << "beach"
                                                  << "sunset beach" << false << true;
    QTest::newRow("repeated blanks") << "  a   beach  "
                                     << "   beach " << false << true;
    QTest::newRow("blanks only") << "a b"
                                 << "   " << false << false;
    QTest::newRow("CR LF separates") << "night\r\nsky"
                                     << "sky" << false << true;
    QTest::newRow("lone LF does not") << "night\nsky"
                                      << "sky" << false << false;
    QTest::newRow("tab does not") << "night\tsky"
                                  << "sky" << false << false;
    QTest::newRow("CJK") << QString::fromUtf8("東京 タワー") << QString::fromUtf8("東京") << false << true;
    QTest::newRow("accented capitals")
        << QString::fromUtf8("ÉTÉ") << QString::fromUtf8("été") << false << true;
    QTest::newRow("no tag") << QString() << "sunset" << false << false;
}

// Through the search itself, so the lower-casing of both sides is part of what is checked.
void TestCommentSearch::matchesWholeWords()
{
    QFETCH(QString, tagText);
    QFETCH(QString, keywords);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, hit);
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.jpg");
    writeJpeg(file);
    if (!tagText.isNull()) QVERIFY(ImageFile::writeXpTag(file, ImageFile::XPComment, tagText));

    const CommentSearch::Result result = CommentSearch::search(queryFor(dir.path(), keywords, caseSensitive));
    QCOMPARE(result.outcome, CommentSearch::Outcome::Searched);
    QCOMPARE(result.filesRead, 1);
    QCOMPARE(result.hits, hit ? QStringList{file} : QStringList{});
}

// Too long for a tag of a JPEG file, so checked on the split alone.
void TestCommentSearch::textOfTooManyPiecesHasNoWords()
{
    const QString limit = QString(CommentSearch::MaxPieces - 1, u' ') + u'x';
    QCOMPARE(CommentSearch::splitWords(limit), QStringList{"x"});
    QCOMPARE(CommentSearch::splitWords(u' ' + limit), QStringList{});
}

void TestCommentSearch::listsInSearchOrder_data()
{
    QTest::addColumn<QString>("folderSuffix");
    QTest::addColumn<bool>("includeSubfolders");
    QTest::addColumn<QStringList>("listed");

    const QStringList alone{".hidden.jpg", "A.JPG", "b.jpeg", "c.jpg"};
    const QStringList withSubfolders{"A.JPG",      "b.jpeg", "c.jpg", "a sub/d.jpg", "a sub/deeper/e.JPG",
                                     "z sub/f.jpg"};
    QTest::newRow("folder alone") << "" << false << alone;
    QTest::newRow("folder alone, trailing slash") << "/" << false << alone;
    QTest::newRow("with subfolders") << "" << true << withSubfolders;
    QTest::newRow("with subfolders, trailing slash") << "/" << true << withSubfolders;
    QTest::newRow("missing folder") << "/missing" << true << QStringList{};
}

void TestCommentSearch::listsInSearchOrder()
{
    QFETCH(QString, folderSuffix);
    QFETCH(bool, includeSubfolders);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const char *name : {"c.jpg", "A.JPG", "b.jpeg", ".hidden.jpg", "x.Jpg", "notes.txt", "z sub/f.jpg",
                             "a sub/deeper/e.JPG", "a sub/d.jpg", ".hidden sub/g.jpg"})
        writeJpeg(dir.filePath(name));

    QStringList visited;
    CommentSearch::forEachJpegFile(dir.path() + folderSuffix, includeSubfolders, [&](const QString &path) {
        visited.append(path);
        return true;
    });
    QStringList expected;
    for (const QString &name : listed)
        expected.append(dir.path() + u'/' + name);
    QCOMPARE(visited, expected);
}

// A file that cannot be read as a picture stops the search where it stands, keeping the hits before it.
void TestCommentSearch::unreadableFileEndsTheSearch()
{
    QTemporaryDir dir;
    for (const char *name : {"a.jpg", "c.jpg"}) {
        writeJpeg(dir.filePath(name));
        QVERIFY(ImageFile::writeXpTag(dir.filePath(name), ImageFile::XPComment, "sunset"));
    }
    QFile broken(dir.filePath("b.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    const CommentSearch::Result result = CommentSearch::search(queryFor(dir.path(), "sunset"));
    QCOMPARE(result.hits, QStringList{dir.filePath("a.jpg")});
    QCOMPARE(result.endedAt, dir.filePath("b.jpg"));
    QCOMPARE(result.filesRead, 1);
}

QTEST_GUILESS_MAIN(TestCommentSearch)
#include "tst_commentsearch.moc"
