// FindReplace: the search and replace rules of the find dialog, on a text and its selection, with no widgets.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace FindReplace {

// Offsets count UTF-16 units from 0, as a text box's selection does.
struct Selection
{
    int start = 0;
    int length = 0;
    bool operator==(const Selection &) const = default;
};

struct Options
{
    QString findText;
    bool matchCase = false;    // otherwise both sides are compared lower-cased
    bool selectedText = false; // search the remembered selection instead of the whole text
};

// The positions of the direction box.
enum class Direction { All = 0, Down = 1, Up = 2 };

// What the dialog remembers between searches.
struct State
{
    bool searchDownward = true;   // the current way of a search in direction All
    int selectionStartSaved = 0;  // the selection captured by the first search in the selected text;
    int selectionLengthSaved = 0; // (0, 0) when none is saved
    int searchRegionStart = 0;    // the part of it still to be searched
    int searchRegionLength = 0;
};

// One search step in the given way. The start of the occurrence found (its length is the find text's), or
// nothing; the state is updated either way.
std::optional<int> findNext(const QString &text, Selection selection, const Options &options, State &state,
                            bool down);
// Find Next with the chosen direction: All runs to one end, then turns and runs back.
std::optional<int> findInDirection(const QString &text, Selection selection, const Options &options,
                                   State &state, Direction direction);

// Whether the selected text is the find text under the comparison rule.
bool matches(const QString &selectedText, const QString &findText, bool matchCase);
// Every occurrence, left to right, without overlap.
QList<int> occurrences(const QString &text, const QString &findText, bool matchCase);

// A change to the text: `length` units at `start` become `text`.
struct Replacement
{
    int start = 0;
    int length = 0;
    QString text;
    bool operator==(const Replacement &) const = default;
};

// What a command does to the text box: edits (positions in the text before any of them, none
// overlapping, in order) and the selection afterwards, when it changes.
struct Change
{
    QList<Replacement> edits;
    std::optional<Selection> selection;
    bool found = false; // the command selected an occurrence
};

// The text with the edits made.
QString applied(QString text, const QList<Replacement> &edits);

// Find Next.
Change find(const QString &text, Selection selection, const Options &options, State &state,
            Direction direction);
// Replace: the selection, when it is the find text, becomes the replacement; then Find Next from there.
Change replace(const QString &text, Selection selection, const Options &options, const QString &replacement,
               State &state, Direction direction);
// Replace All in the whole text, or in the saved selection (the current one when none is saved).
Change replaceAll(const QString &text, Selection selection, const Options &options,
                  const QString &replacement, const State &state);

} // namespace FindReplace
