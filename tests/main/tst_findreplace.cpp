// Tests of the find-and-replace rules: directions, whole text and remembered selection, case, replacing.
#include "main/findreplace.h"

#include <QTest>

using namespace FindReplace;

namespace {

// One row of Find Next: the text, the starting selection, the options and the direction.
struct SearchCase
{
    QString text;
    Selection selection;
    Options options;
    Direction direction;
    QString starts; // the starts selected by successive Find Next clicks, "-" where nothing was found
};

// One row of an edit. after is the selection expected once the change is applied, and state is
// what earlier searches saved.
struct EditCase
{
    QString text;
    Selection selection;
    Options options;
    QString replacement;
    QString result;
    Selection after;
    State state = {};
};

// Presses Find Next as the dialog does: each hit becomes the selection.
QString pressFindNext(const QString &text, Selection selection, const Options &options, Direction direction,
                      int clicks, State &state)
{
    // Each find starts from the selection the previous hit left, as the dialog's own selection
    // would.
    QStringList starts;
    for (int i = 0; i < clicks; ++i) {
        const Change c = find(text, selection, options, state, direction);
        // A result with no selection keeps the old one.
        if (c.selection) selection = *c.selection;
        starts.append(c.found ? QString::number(selection.start) : "-");
    }
    return starts.join(',');
}

// Builds a State as though an earlier selected-text search had saved this start and length.
State savedSelection(int start, int length)
{
    State s;
    s.selectionStartSaved = start;
    s.selectionLengthSaved = length;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(SearchCase)
Q_DECLARE_METATYPE(EditCase)

class TestFindReplace : public QObject
{
    Q_OBJECT
private slots:
    void findNextSteps_data()
    {
        QTest::addColumn<SearchCase>("c");
        const auto D = Direction::Down, U = Direction::Up, A = Direction::All;
        // Options are written as find text, match-case flag and selected-text flag.
        const Options ab{"ab"}, a{"a"}, aInSelection{"a", false, true};
        QTest::newRow("up needs the whole occurrence before the caret")
            << SearchCase{"abab", {3, 0}, ab, U, "0,-"};
        QTest::newRow("down starts after the selection, not at the caret's word")
            << SearchCase{"hello world hello", {2, 0}, {"hello"}, D, "12,-,-"};
        QTest::newRow("down from a selection skips it") << SearchCase{"aaa", {0, 1}, a, D, "1,2,-"};
        QTest::newRow("case ignored") << SearchCase{"xx ABC", {}, {"abc"}, D, "3"};
        QTest::newRow("case matched") << SearchCase{"xx ABC", {}, {"abc", true}, D, "-"};
        // All runs down from the caret (4, 6), turns at the end (4, 2, 0), then turns again (2,
        // 4).
        QTest::newRow("all turns at each end") << SearchCase{"a.a.a.a", {3, 0}, a, A, "4,6,4,2,0,2,4"};
        QTest::newRow("selected text down uses the region up")
            << SearchCase{"0123456789xaxa tail a", {10, 4}, aInSelection, D, "11,13,-,-"};
        QTest::newRow("selected text up")
            << SearchCase{"0123456789xaxa", {10, 4}, aInSelection, U, "13,11,-"};
        QTest::newRow("selected text all turns inside the selection")
            << SearchCase{"a123456789xaxa", {10, 4}, aInSelection, A, "11,13,13,11,11"};
        QTest::newRow("empty find text finds nothing") << SearchCase{"abc", {}, {""}, D, "-"};
        QTest::newRow("surrogate pairs count as two units")
            << SearchCase{QString::fromUtf8("\xF0\x9F\x98\x80x\xF0\x9F\x98\x80x"), {}, {"x"}, D, "2,5,-"};
    }
    void findNextSteps()
    {
        QFETCH(SearchCase, c);
        State state;
        // One click per listed start: the number of commas plus one.
        const int clicks = int(c.starts.count(',')) + 1;
        QCOMPARE(pressFindNext(c.text, c.selection, c.options, c.direction, clicks, state), c.starts);
    }

    // A whole-text search in between drops the region saved by the first search. The third search
    // then uses its own selection, 5 to 9, and finds 6 and 8 instead of 1 and 3.
    void wholeTextSearchForgetsTheSavedSelection()
    {
        const QString text = "xaxa xaxa";
        State state;
        Options options{"a", false, true};
        QCOMPARE(pressFindNext(text, {0, 4}, options, Direction::Down, 3, state), "1,3,-");
        options.selectedText = false;
        QCOMPARE(pressFindNext(text, {3, 1}, options, Direction::Down, 1, state), "6");
        options.selectedText = true;
        QCOMPARE(pressFindNext(text, {5, 4}, options, Direction::Down, 3, state), "6,8,-");
    }

    void replaceThenFindNext_data()
    {
        QTest::addColumn<EditCase>("c");
        QTest::newRow("lower-cased match is replaced")
            << EditCase{"xx ABC yy abc", {3, 3}, {"abc"}, "def", "xx def yy abc", {10, 3}};
        QTest::newRow("exact case required")
            << EditCase{"xx ABC yy abc", {3, 3}, {"abc", true}, "def", "xx ABC yy abc", {10, 3}};
        QTest::newRow("no match selected only finds")
            << EditCase{"abc abc", {0, 0}, {"abc"}, "z", "abc abc", {0, 3}};
        QTest::newRow("replacement holding the find text moves past it")
            << EditCase{"a b a", {0, 1}, {"a"}, "aa", "aa b a", {5, 1}};
        QTest::newRow("last one leaves the caret after it")
            << EditCase{"aa b a", {5, 1}, {"a"}, "aa", "aa b aa", {7, 0}};
    }
    void replaceThenFindNext()
    {
        QFETCH(EditCase, c);
        const Change change =
            replace(c.text, c.selection, c.options, c.replacement, c.state, Direction::Down);
        QCOMPARE(applied(c.text, change.edits), c.result);
        QCOMPARE(change.selection.value_or(Selection{-1, -1}), c.after);
    }

    void replaceAllEdits_data()
    {
        QTest::addColumn<EditCase>("c");
        // The current selection, 1 to 4, matters only to the rows that search within a selection.
        const Selection current{1, 3};
        QTest::newRow("whole text, any case") << EditCase{"A a b A", current, {"a"}, "x", "x x b x", {}};
        QTest::newRow("whole text, exact case")
            << EditCase{"A a b A", current, {"a", true}, "x", "A x b A", {}};
        QTest::newRow("replacement holding the find text")
            << EditCase{"aXa", current, {"a"}, "aa", "aaXaa", {}};
        // Matches don't overlap: "aa" at 0 and at 2 give "bb".
        QTest::newRow("no overlap") << EditCase{"aaaa", current, {"aa"}, "b", "bb", {}};
        QTest::newRow("empty replacement") << EditCase{"a-b-c", current, {"-"}, "", "abc", {}};
        const Options inSelection{"a", true, true};
        QTest::newRow("saved selection")
            << EditCase{"aaaaaaa", current, inSelection, "bb", "aabbbbbbaa", {8, 0}, savedSelection(2, 3)};
        QTest::newRow("current selection when none saved")
            << EditCase{"aaaaaaa", current, inSelection, "b", "abbbaaa", {4, 0}};
        QTest::newRow("unusable saved start")
            << EditCase{"aaaaaaa", current, inSelection, "b", "abbbaaa", {4, 0}, savedSelection(0, 5)};
        QTest::newRow("empty selection changes nothing")
            << EditCase{"aaa", {1, 0}, inSelection, "b", "aaa", {1, 0}};
    }
    void replaceAllEdits()
    {
        QFETCH(EditCase, c);
        const Change change = replaceAll(c.text, c.selection, c.options, c.replacement, c.state);
        QCOMPARE(applied(c.text, change.edits), c.result);
        QCOMPARE(change.selection.value_or(Selection{-1, -1}), c.after);
    }

    void lowerCasingKeepsOffsets()
    {
        // U+0130 lower-cases to two units as a string; compared unit by unit it stays one.
        const QString text = QString(QChar(0x130)) + "Ab";
        QCOMPARE(occurrences(text, "ab", false), QList<int>{1});
    }
};

QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
