// Tests of CommentSearch: which tag texts a keyword text matches, and which files a folder search visits.
#include "main/main_helpers.h"
#include "platform/imagefile.h"
#include "tools/commentsearch.h"

#include <QTemporaryDir>
#include <QTest>

class TestCommentSearch : public QObject
{
    Q_OBJECT

private slots:
    void matchesWholeWords_data()
    {
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("hit");
        const auto matchRow = [](const char *name, const QString &tagText, const QString &keywords,
                                 bool caseSensitive, bool hit) {
            QTest::newRow(name) << tagText << keywords << caseSensitive << hit;
        };
        matchRow("capitals find any case", "at SunSet", "SUNSET", false, true);
        matchRow("accented capitals", "ÉTÉ", "été", false, true);
        matchRow("case sensitive: other case", "at Sunset", "sunset", true, false);
        matchRow("trailing comma", "sunset, beach", "sunset", false, false);
        matchRow("semicolon-joined: one part", "dog;cat", "dog", false, false);
        matchRow("two keywords, second present", "beach", "sunset beach", false, true);
        matchRow("repeated blanks", "  a   beach  ", "   beach ", false, true);
        matchRow("blanks only", "a b", "   ", false, false);
        matchRow("CR LF separates", "night\r\nsky", "sky", false, true);
        matchRow("lone LF does not", "night\nsky", "sky", false, false);
        matchRow("no tag", QString(), "sunset", false, false);
    }
    // Through the search itself, so that the lower-casing of both sides is checked with the match.
    void matchesWholeWords()
    {
        QFETCH(QString, tagText);
        QFETCH(QString, keywords);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, hit);
        QTemporaryDir dir;
        const QString file = dir.filePath("photo.jpg");
        Fixtures::writePicture(file, 8, 8);
        if (!tagText.isNull()) QVERIFY(ImageFile::writeXpTag(file, ImageFile::XPComment, tagText));

        const auto result =
            CommentSearch::search({dir.path(), keywords, ImageFile::XPComment, caseSensitive, false});
        QCOMPARE(result.filesRead, 1);
        QCOMPARE(result.hits, hit ? QStringList{file} : QStringList{});
    }

    // Too long for a tag of a JPEG file, so checked on the split alone.
    void textOfTooManyPiecesHasNoWords()
    {
        const QString limit = QString(CommentSearch::MaxPieces - 1, u' ') + u'x';
        QCOMPARE(CommentSearch::splitWords(limit), QStringList{"x"});
        QCOMPARE(CommentSearch::splitWords(u' ' + limit), QStringList{});
    }

    void listsInSearchOrder_data()
    {
        QTest::addColumn<QString>("folderSuffix");
        QTest::addColumn<bool>("includeSubfolders");
        QTest::addColumn<QStringList>("listed");
        const QStringList alone{".hidden.jpg", "A.JPG", "b.jpeg", "c.jpg"};
        const QStringList deep{"A.JPG",      "b.jpeg", "c.jpg", "a sub/d.jpg", "a sub/deeper/e.JPG",
                               "z sub/f.jpg"};
        QTest::newRow("folder alone") << "" << false << alone;
        QTest::newRow("with subfolders") << "" << true << deep;
    }
    void listsInSearchOrder()
    {
        QFETCH(QString, folderSuffix);
        QFETCH(bool, includeSubfolders);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const char *name : {"c.jpg", "A.JPG", "b.jpeg", ".hidden.jpg", "x.Jpg", "notes.txt",
                                 "z sub/f.jpg", "a sub/deeper/e.JPG", "a sub/d.jpg", ".hidden sub/g.jpg"})
            Fixtures::writePicture(dir.filePath(name), 8, 8);

        QStringList visited;
        CommentSearch::forEachJpegFile(dir.path() + folderSuffix, includeSubfolders,
                                       [&](const QString &path) {
                                           visited.append(path.mid(dir.path().size() + 1));
                                           return true;
                                       });
        QCOMPARE(visited, listed);
    }

    // A file that cannot be read as a picture stops the search where it stands, keeping the hits before it.
    void unreadableFileEndsTheSearch()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "c.jpg"})
            QVERIFY(ImageFile::writeXpTag(Fixtures::writePicture(dir.filePath(name), 8, 8),
                                          ImageFile::XPComment, "sunset"));
        Fixtures::writeText(dir.filePath("b.jpg"));

        const auto result = CommentSearch::search({dir.path(), "sunset", ImageFile::XPComment, false, false});
        QCOMPARE(result.hits, QStringList{dir.filePath("a.jpg")});
        QCOMPARE(result.endedAt, dir.filePath("b.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestCommentSearch)
#include "tst_commentsearch.moc"
