// Tests of CommentSearch: which tag texts a keyword text matches, and which files a folder search visits.
#include "core/imagefile.h"
#include "main/main_helpers.h"
#include "tools/commentsearch.h"

#include <QTemporaryDir>
#include <QTest>

class TestCommentSearch : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets

private slots:
    void matchesWholeWords_data()
    {
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("hit");
        // Keeps each row on one line; its arguments follow the column order above.
        const auto matchRow = [](const char *name, const QString &tagText, const QString &keywords,
                                 bool caseSensitive, bool hit) {
            QTest::newRow(name) << tagText << keywords << caseSensitive << hit;
        };
        matchRow("capitals find any case", "at SunSet", "SUNSET", false, true);
        matchRow("accented capitals", "ÉTÉ", "été", false, true);
        matchRow("case sensitive: other case", "at Sunset", "sunset", true, false);
        matchRow("trailing comma", "sunset, beach", "sunset", false, false);
        matchRow("two keywords, second present", "beach", "sunset beach", false, true);
        matchRow("repeated blanks", "  a   beach  ", "   beach ", false, true);
        matchRow("blanks only", "a b", "   ", false, false);
        matchRow("CR LF separates", "night\r\nsky", "sky", false, true);
        matchRow("lone LF does not", "night\nsky", "sky", false, false);
        // A null tag text makes the test write no comment tag at all, so the picture has none to
        // match.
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
        // The test checks isNull and not isEmpty, so only the "no tag" row skips the write.
        if (!tagText.isNull()) QVERIFY(ImageFile::writeXpTag(file, ImageFile::XPComment, tagText));
        const auto result =
            CommentSearch::search({dir.path(), keywords, ImageFile::XPComment, caseSensitive, false});
        // The one picture is read whether or not it hits, so filesRead is 1 in every row.
        QCOMPARE(result.filesRead, 1);
        QCOMPARE(result.hits, hit ? QStringList{file} : QStringList{});
    }

    // The expected lists put a folder's own files before its subfolders. A hidden file is listed
    // only in the row without subfolders, and a hidden subfolder is never entered.
    void listsInSearchOrder_data()
    {
        QTest::addColumn<bool>("includeSubfolders");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("folder alone, hidden files too")
            << false << QStringList{".hidden.jpg", "A.JPG", "b.jpeg", "c.jpg"};
        QTest::newRow("with subfolders, hidden ones left out")
            << true
            << QStringList{"A.JPG", "b.jpeg", "c.jpg", "a sub/d.jpg", "a sub/deeper/e.JPG", "z sub/f.jpg"};
    }
    void listsInSearchOrder()
    {
        QFETCH(bool, includeSubfolders);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        // The files are created out of order, so the order of the visits comes from the search and
        // not from creation.
        for (const char *name : {"c.jpg", "A.JPG", "b.jpeg", ".hidden.jpg", "x.Jpg", "notes.txt",
                                 "z sub/f.jpg", "a sub/deeper/e.JPG", "a sub/d.jpg", ".hidden sub/g.jpg"})
            Fixtures::writePicture(dir.filePath(name), 8, 8);
        QStringList visited;
        CommentSearch::forEachJpegFile(dir.path(), includeSubfolders, [&](const QString &path) {
            // Cutting the folder path and its separator leaves relative names: "<dir>/a sub/d.jpg"
            // becomes "a sub/d.jpg", which is the form the rows use.
            visited.append(path.mid(dir.path().size() + 1));
            // Returning true lets the walk go on to the next file.
            return true;
        });
        QCOMPARE(visited, listed);
    }
};

// No window is shown here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestCommentSearch)
#include "tst_commentsearch.moc"
