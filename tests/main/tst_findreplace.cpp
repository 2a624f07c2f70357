// Tests of the find-and-replace rules: directions, whole text and remembered selection, case, replacing.
#include "main/findreplace.h"

#include <QTest>

using namespace FindReplace;

Q_DECLARE_METATYPE(FindReplace::Direction)

namespace {

// Presses Find Next `clicks` times as the dialog does (each hit becomes the selection) and lists the
// starts selected, "-" where nothing was found.
QString pressFindNext(const QString &text, Selection selection, const Options &options, Direction direction,
                      int clicks, State &state)
{
    QStringList starts;
    for (int i = 0; i < clicks; ++i) {
        const Change c = find(text, selection, options, state, direction);
        if (c.selection) selection = *c.selection;
        starts.append(c.found ? QString::number(selection.start) : "-");
    }
    return starts.join(',');
}

} // namespace

class TestFindReplace : public QObject
{
    Q_OBJECT
private slots:
    void findNextSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("selectedText");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("starts");
        const auto D = Direction::Down, U = Direction::Up, A = Direction::All;
        QTest::newRow("up needs the whole occurrence before the caret")
            << "abab" << 3 << 0 << "ab" << false << false << U << "0,-";
        QTest::newRow("down starts after the selection, not at the caret's word")
            << "hello world hello" << 2 << 0 << "hello" << false << false << D << "12,-,-";
        QTest::newRow("down from a selection skips it")
            << "aaa" << 0 << 1 << "a" << false << false << D << "1,2,-";
        QTest::newRow("case ignored") << "xx ABC" << 0 << 0 << "abc" << false << false << D << "3";
        QTest::newRow("case matched") << "xx ABC" << 0 << 0 << "abc" << true << false << D << "-";
        QTest::newRow("all turns at each end")
            << "a.a.a.a" << 3 << 0 << "a" << false << false << A << "4,6,4,2,0,2,4";
        QTest::newRow("selected text down uses the region up")
            << "0123456789xaxa tail a" << 10 << 4 << "a" << false << true << D << "11,13,-,-";
        QTest::newRow("selected text up")
            << "0123456789xaxa" << 10 << 4 << "a" << false << true << U << "13,11,-";
        QTest::newRow("selected text all turns inside the selection")
            << "a123456789xaxa" << 10 << 4 << "a" << false << true << A << "11,13,13,11,11";
        QTest::newRow("empty find text finds nothing") << "abc" << 0 << 0 << "" << false << false << D << "-";
        QTest::newRow("surrogate pairs count as two units")
            << QString::fromUtf8("\xF0\x9F\x98\x80x\xF0\x9F\x98\x80x") << 0 << 0 << "x" << false << false << D
            << "2,5,-";
    }
    void findNextSteps()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, findText);
        QFETCH(bool, matchCase);
        QFETCH(bool, selectedText);
        QFETCH(Direction, direction);
        QFETCH(QString, starts);
        State state;
        const Options options{findText, matchCase, selectedText};
        const int clicks = int(starts.count(',')) + 1;
        QCOMPARE(pressFindNext(text, {start, length}, options, direction, clicks, state), starts);
    }

    void wholeTextSearchForgetsTheSavedSelection()
    {
        const QString text = "xaxa xaxa";
        State state;
        Options options{"a", false, true};
        QCOMPARE(pressFindNext(text, {0, 4}, options, Direction::Down, 3, state), "1,3,-");
        options.selectedText = false;
        QCOMPARE(pressFindNext(text, {3, 1}, options, Direction::Down, 1, state), "6");
        QCOMPARE(state.selectionLengthSaved, 0);
        options.selectedText = true;
        QCOMPARE(pressFindNext(text, {5, 4}, options, Direction::Down, 3, state), "6,8,-");
    }

    void replaceThenFindNext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::newRow("lower-cased match is replaced") << "xx ABC yy abc" << 3 << 3 << "abc"
                                                       << "def" << false << "xx def yy abc" << 10 << 3;
        QTest::newRow("exact case required") << "xx ABC yy abc" << 3 << 3 << "abc"
                                             << "def" << true << "xx ABC yy abc" << 10 << 3;
        QTest::newRow("no match selected only finds") << "abc abc" << 0 << 0 << "abc"
                                                      << "z" << false << "abc abc" << 0 << 3;
        QTest::newRow("replacement holding the find text moves past it")
            << "a b a" << 0 << 1 << "a"
            << "aa" << false << "aa b a" << 5 << 1;
        QTest::newRow("last one leaves the caret after it") << "aa b a" << 5 << 1 << "a"
                                                            << "aa" << false << "aa b aa" << 7 << 0;
    }
    void replaceThenFindNext()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, findText);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(QString, result);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        State state;
        const Change c =
            replace(text, {start, length}, {findText, matchCase, false}, replacement, state, Direction::Down);
        QCOMPARE(applied(text, c.edits), result);
        QVERIFY(c.selection.has_value());
        QCOMPARE(*c.selection, (Selection{selStart, selLength}));
    }

    void replaceAllEdits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("selectedText");
        QTest::addColumn<int>("savedStart"); // saved selection; the current one is (1, 3)
        QTest::addColumn<int>("savedLength");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::newRow("whole text, any case") << "A a b A"
                                              << "a"
                                              << "x" << false << false << 0 << 0 << "x x b x" << 0;
        QTest::newRow("whole text, exact case") << "A a b A"
                                                << "a"
                                                << "x" << true << false << 0 << 0 << "A x b A" << 0;
        QTest::newRow("replacement holding the find text") << "aXa"
                                                           << "a"
                                                           << "aa" << true << false << 0 << 0 << "aaXaa" << 0;
        QTest::newRow("no overlap") << "aaaa"
                                    << "aa"
                                    << "b" << true << false << 0 << 0 << "bb" << 0;
        QTest::newRow("empty replacement") << "a-b-c"
                                           << "-"
                                           << "" << true << false << 0 << 0 << "abc" << 0;
        QTest::newRow("saved selection") << "aaaaaaa"
                                         << "a"
                                         << "bb" << true << true << 2 << 3 << "aabbbbbbaa" << 8;
        QTest::newRow("current selection when none saved") << "aaaaaaa"
                                                           << "a"
                                                           << "b" << true << true << 0 << 0 << "abbbaaa" << 4;
        QTest::newRow("unusable saved start") << "aaaaaaa"
                                              << "a"
                                              << "b" << true << true << 0 << 5 << "abbbaaa" << 4;
    }
    void replaceAllEdits()
    {
        QFETCH(QString, text);
        QFETCH(QString, findText);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, selectedText);
        QFETCH(int, savedStart);
        QFETCH(int, savedLength);
        QFETCH(QString, result);
        QFETCH(int, caret);
        State state;
        state.selectionStartSaved = savedStart;
        state.selectionLengthSaved = savedLength;
        const Change c = replaceAll(text, {1, 3}, {findText, matchCase, selectedText}, replacement, state);
        QCOMPARE(applied(text, c.edits), result);
        QCOMPARE(*c.selection, (Selection{caret, 0}));
    }

    void replaceAllInAnEmptySelectionChangesNothing()
    {
        const Change c = replaceAll("aaa", {1, 0}, {"a", false, true}, "b", State{});
        QVERIFY(c.edits.isEmpty());
        QCOMPARE(*c.selection, (Selection{1, 0}));
    }

    void lowerCasingKeepsOffsets()
    {
        // U+0130 lower-cases to two units as a string; compared unit by unit it stays one.
        const QString text = QString(QChar(0x130)) + "Ab";
        QCOMPARE(occurrences(text, "ab", false), QList<int>{1});
        QVERIFY(matches("ABC", "abc", false));
        QVERIFY(!matches("ABC", "abc", true));
    }
};

QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
