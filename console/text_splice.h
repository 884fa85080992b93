// One edit of a text as a splice, and how an undo takes its own edit out of a text that was typed into since.
#pragma once

#include <QString>

#include <optional>

// The text from `at` on, `removed` characters long, replaced by `inserted`.
struct Splice {
    qsizetype at = 0;
    qsizetype removed = 0;
    QString inserted;
};

// The one splice that turns `from` into `to`: everything between their longest common beginning and, in what
// is left, their longest common end.
Splice spliceBetween(const QString& from, const QString& to);

// The text an undo or a redo writes into a box that holds `current`, where the action being taken back left
// `left` and the box should read `target`. Unchanged since: `target`. Typed into since (one splice from `left`
// to `current`, wholly before or wholly after the action's own splice from `left` to `target`): `current` with
// the action's splice made in it, so what was typed stays; at one place, the action's text goes first. Typed
// into the action's own text: nothing, the box keeps what it has.
std::optional<QString> mergeIntoTyped(const QString& left, const QString& target, const QString& current);
