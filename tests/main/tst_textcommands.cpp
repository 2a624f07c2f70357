// Tests of the case changes, which keep every length, and of the name Save As writes to.
#include "main/textcommands.h"

#include <QTest>

class TestTextCommands : public QObject
{
    Q_OBJECT

private slots:
    void caseChangesKeepEveryLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ASCII") << "Mixed Case 1"
                               << "MIXED CASE 1"
                               << "mixed case 1";
        QTest::newRow("sharp s stays one unit") << "Straße"
                                                << "STRAßE"
                                                << "straße";
        QTest::newRow("accents and Greek") << "été Σσ"
                                           << "ÉTÉ ΣΣ"
                                           << "été σσ";
        QTest::newRow("emoji untouched") << "a😀b"
                                         << "A😀B"
                                         << "a😀b";
    }

    void caseChangesKeepEveryLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(TextCommands::toUpperPerUnit(text), upper);
        QCOMPARE(TextCommands::toLowerPerUnit(text), lower);
    }

    void saveAsNamesTheFileTxt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("picture extension") << "/d/photo.jpg"
                                           << "/d/photo.txt";
        QTest::newRow("no extension") << "/d/notes"
                                      << "/d/notes.txt";
        QTest::newRow("last extension only") << "/d/a.b.JPEG"
                                             << "/d/a.b.txt";
        QTest::newRow("dot in the folder") << "/d.v1/notes"
                                           << "/d.v1/notes.txt";
    }

    void saveAsNamesTheFileTxt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(TextCommands::textFilePath(chosen), written);
    }
};

QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
