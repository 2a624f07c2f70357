// FindReplace: searching forward and back in the whole text or a remembered selection, and replacing.
#include "main/findreplace.h"

#include <algorithm>

namespace FindReplace {
namespace {

// Lower case unit by unit, so that every offset in the result is the same offset in the original.
QString lowered(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = c.toLower();
    return result;
}

struct Comparable
{
    QString text, find;
    Comparable(const QString &t, const QString &f, bool matchCase)
        : text(matchCase ? t : lowered(t)), find(matchCase ? f : lowered(f))
    {
    }
};

std::optional<int> firstIn(const QString &text, const QString &find, bool matchCase)
{
    // An empty find text finds nothing rather than matching at 0.
    if (find.isEmpty()) return std::nullopt;
    const Comparable c(text, find, matchCase);
    const qsizetype at = c.text.indexOf(c.find);
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}

std::optional<int> lastIn(const QString &text, const QString &find, bool matchCase)
{
    // The search runs back from text.size() - find.size(), the last start where the whole find
    // text fits, and the length guard keeps that start from going negative: "abcab" for "ab" finds
    // 3.
    if (find.isEmpty() || find.size() > text.size()) return std::nullopt;
    const Comparable c(text, find, matchCase);
    const qsizetype at = c.text.lastIndexOf(c.find, text.size() - find.size());
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}

// The part of the text that a region names; empty where it lies outside the text.
QString regionOf(const QString &text, int start, int length)
{
    if (start < 0 || length <= 0 || start >= text.size()) return {};
    return text.mid(start, length);
}

Selection clamped(Selection s, const QString &text)
{
    const int size = int(text.size());
    // Start goes into [0, size] and length into what remains: size 10 turns {8, 5} into {8, 2} and
    // {-3, 4} into {0, 4}.
    s.start = std::clamp(s.start, 0, size);
    s.length = std::clamp(s.length, 0, size - s.start);
    return s;
}

QList<Replacement> replacementsIn(const QString &text, Selection range, const Options &options,
                                  const QString &replacement)
{
    QList<Replacement> edits;
    const QString part = text.mid(range.start, range.length);
    const int findLength = int(options.findText.size());
    for (int at : occurrences(part, options.findText, options.matchCase))
        edits.append({range.start + at, findLength, replacement});
    return edits;
}

} // namespace

std::optional<int> findNext(const QString &text, Selection selection, const Options &options, State &state,
                            bool down)
{
    const QString &find = options.findText;
    if (!options.selectedText) {
        // A whole-text search forgets any saved selection, so the next search in the selected text
        // captures a fresh one.
        state.selectionStartSaved = state.selectionLengthSaved = 0;
        state.searchRegionStart = state.searchRegionLength = 0;
        if (down) {
            // Down starts after the selection, skipping the occurrence already selected: in "abab"
            // with {0, 2} it searches "ab" from 2 and returns 2. Up sees only text before the
            // selection start.
            const int from = std::min(selection.start + selection.length, int(text.size()));
            const auto at = firstIn(text.mid(from), find, options.matchCase);
            return at ? std::optional<int>(from + *at) : std::nullopt;
        }
        return lastIn(text.left(selection.start), find, options.matchCase);
    }

    // With nothing saved (both zero), the current selection becomes both the saved selection and
    // the region still to search.
    if (state.selectionStartSaved == 0 && state.selectionLengthSaved == 0) {
        state.selectionStartSaved = state.searchRegionStart = selection.start;
        state.selectionLengthSaved = state.searchRegionLength = selection.length;
    }
    const QString region = regionOf(text, state.searchRegionStart, state.searchRegionLength);
    const auto at = down ? firstIn(region, find, options.matchCase) : lastIn(region, find, options.matchCase);
    if (!at) return std::nullopt;
    const int start = state.searchRegionStart + *at;
    if (down) {
        // Down moves the region's start one unit past the match start, so overlapping occurrences
        // are found too: region {10, 8} with a hit at offset 3 returns 13 and leaves {14, 4}. Up
        // cuts the region to end where the match began.
        state.searchRegionStart += *at + 1;
        state.searchRegionLength -= *at + 1;
    } else {
        state.searchRegionLength = *at;
    }
    return start;
}

std::optional<int> findInDirection(const QString &text, Selection selection, const Options &options,
                                   State &state, Direction direction)
{
    if (direction != Direction::All)
        return findNext(text, selection, options, state, direction == Direction::Down);
    // All searches its current way first; on failure the region returns to the saved selection,
    // the way flips for later calls too, and one search runs the other way.
    if (const auto at = findNext(text, selection, options, state, state.searchDownward)) return at;
    state.searchRegionStart = state.selectionStartSaved;
    state.searchRegionLength = state.selectionLengthSaved;
    state.searchDownward = !state.searchDownward;
    return findNext(text, selection, options, state, state.searchDownward);
}

bool matches(const QString &selectedText, const QString &findText, bool matchCase)
{
    return matchCase ? selectedText == findText : lowered(selectedText) == lowered(findText);
}

QList<int> occurrences(const QString &text, const QString &findText, bool matchCase)
{
    QList<int> found;
    if (findText.isEmpty()) return found;
    const Comparable c(text, findText, matchCase);
    // Each search resumes after the end of the last hit, so "aaaa" for "aa" gives 0 and 2.
    for (qsizetype at = c.text.indexOf(c.find); at >= 0; at = c.text.indexOf(c.find, at + c.find.size()))
        found.append(int(at));
    return found;
}

QString applied(QString text, const QList<Replacement> &edits)
{
    // Edits run last to first so the earlier offsets still hold: "abab" with {0, 2, "x"} and {2,
    // 2, "yz"} becomes "abyz", then "xyz".
    for (auto e = edits.crbegin(); e != edits.crend(); ++e)
        text.replace(e->start, e->length, e->text);
    return text;
}

Change find(const QString &text, Selection selection, const Options &options, State &state,
            Direction direction)
{
    const auto at = findInDirection(text, selection, options, state, direction);
    if (!at) return {};
    return {{}, Selection{*at, int(options.findText.size())}, true};
}

Change replace(const QString &text, Selection selection, const Options &options, const QString &replacement,
               State &state, Direction direction)
{
    selection = clamped(selection, text);
    // When the selection is not the find text, Replace only does Find Next and edits nothing.
    if (!matches(text.mid(selection.start, selection.length), options.findText, options.matchCase))
        return find(text, selection, options, state, direction);

    const QList<Replacement> edits{{selection.start, selection.length, replacement}};
    // The search resumes in the edited text just after the replacement: {4, 3} replaced by "dog!"
    // puts the caret at 8.
    const Selection caret{selection.start + int(replacement.size()), 0};
    Change change = find(applied(text, edits), caret, options, state, direction);
    change.edits = edits;
    // If nothing further is found, the caret after the replacement is the selection and found
    // stays false.
    if (!change.selection) change.selection = caret;
    return change;
}

Change replaceAll(const QString &text, Selection selection, const Options &options,
                  const QString &replacement, const State &state)
{
    if (!options.selectedText) {
        const Selection whole{0, int(text.size())};
        // Replacing in the whole text leaves the caret at offset 0.
        return {replacementsIn(text, whole, options, replacement), Selection{}, false};
    }
    Selection range = selection;
    // The saved selection is used only when its start and length are both at least 1; otherwise
    // the current selection is.
    if (state.selectionStartSaved >= 1 && state.selectionLengthSaved >= 1)
        range = {state.selectionStartSaved, state.selectionLengthSaved};
    range = clamped(range, text);
    const QList<Replacement> edits = replacementsIn(text, range, options, replacement);
    int newLength = range.length;
    for (const Replacement &r : edits)
        newLength += int(r.text.size()) - r.length;
    return {edits, Selection{range.start + newLength, 0}, false};
}

} // namespace FindReplace
