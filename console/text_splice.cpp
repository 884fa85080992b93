/*
 * Finds the single splice between two texts, then uses two such splices to write an undo or redo
 * into a box the operator has typed into since.
 */
#include "text_splice.h"

#include <algorithm>

Splice spliceBetween(const QString& from, const QString& to)
{
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype begin = 0;
    while (begin < shorter && from[begin] == to[begin])
        ++begin;
    qsizetype end = 0;
    // The bound stops the common end from overlapping the common beginning: "aa" to "aaa" gives
    // begin 2 and end 0, so the splice is {2, 0, "a"}.
    while (end < shorter - begin && from[from.size() - 1 - end] == to[to.size() - 1 - end])
        ++end;
    return {begin, from.size() - begin - end, to.mid(begin, to.size() - begin - end)};
}

std::optional<QString> mergeIntoTyped(const QString& left, const QString& target, const QString& current)
{
    if (current == left)
        return target;
    const Splice own = spliceBetween(left, target);
    const Splice typed = spliceBetween(left, current);
    qsizetype at = -1;
    if (typed.at >= own.at + own.removed)
        at = own.at; // typed after the action's text: it stands where it stood
    else if (typed.at + typed.removed <= own.at)
        at = own.at + typed.inserted.size() - typed.removed; // typed before it: moved by what was typed
    // This is still -1 when the typed splice overlaps the action's own.
    if (at < 0)
        return std::nullopt;
    QString merged = current;
    merged.replace(at, own.removed, own.inserted);
    return merged;
}
