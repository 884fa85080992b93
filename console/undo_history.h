// The operator's undo and redo: a step for each undoable click, holding what that click changed.
#pragma once

#include "console/held_fields.h"
#include "console/text_store.h"
#include "console/undo_clock.h"

#include <QUndoStack>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class frmKumite;

// What a click does to the history, by its button's row in the console's table of events.
enum class Undo {
    No,          // the display's button; the clock's start, pause and resume (time that has run stays run)
    Yes,         // its changes to the held fields are a step
    WithClock,   // as Yes, and the clock it sets
    WhenDeciding // the start button: only its decision click is a step
};

// A step takes back what its click did, and only that. An undo writes back each field the click changed, as it
// was before the click, where it still holds what the click left; a field something never undone has changed
// since (a tick of the clock, typing, starting or pausing the clock) keeps what it has now, but for a point log,
// where the click's own entry is taken out of what was typed. The clock comes back less the fight time run
// since the click, unless it has run out since. A redo does the same the other way. The history is Qt's undo
// stack, in memory only; it lasts as long as the console.
class UndoHistory {
  public:
    explicit UndoHistory(frmKumite& console);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Runs a click's handler, and keeps a step when the click is an undoable one that changed something. A new
    // step drops the redo history.
    void run(Undo undo, const std::function<void()>& handler);
    // Runs a tick of the clock. A tick that comes while a click's message box is open is the clock's: what it
    // changes is no part of the click's step.
    void runTick(const std::function<void()>& tick);

    // Ctrl+Z: while the clock runs, first the pause the start button gives. False when there is nothing to undo.
    bool undo();
    // Ctrl+Y, Ctrl+Shift+Z: nothing while the clock runs. False when nothing was undone or the clock runs.
    bool redo();

    std::size_t undoSteps() const { return std::size_t(stack_.index()); }
    std::size_t redoSteps() const { return std::size_t(stack_.count() - stack_.index()); }

    // The keys, application-wide and once per press, and the reset button's tooltip that names the undo key.
    void installKeys();

  private:
    friend class BoutStep;
    using Nanoseconds = std::chrono::nanoseconds;

    // A field the step writes: the value it writes and the value it expects to find, both kept in the store
    // (texts) or as they are (colours, flags).
    struct FieldChange {
        std::uint8_t field;
        std::uint32_t target;
        std::uint32_t left;
    };
    // The clock the step puts back, less the fight time run since it was last taken or given back.
    struct ClockChange {
        std::uint32_t text; // in the store
        Nanoseconds left;   // of the second in progress
        Nanoseconds ranAt;
        std::uint64_t timeUps; // how many times the clock had run out then
    };
    struct Step {
        std::vector<FieldChange> fields;
        std::optional<ClockChange> clock;
    };

    // Takes a step back or forward: the same operation either way. The step then holds the way back.
    void apply(Step& step);
    std::uint32_t keep(std::size_t field, const FieldValue& value);
    FieldValue kept(std::size_t field, std::uint32_t value) const;
    ClockReading clockNow() const;
    void writeClock(const ClockReading& clock);
    // True when it paused the clock.
    bool stopClock();

    frmKumite& console_;
    HeldFields fields_;
    TextStore texts_;
    QUndoStack stack_;
    // A click in progress: the fields and the clock before it, moved on by the ticks inside it.
    bool clicking_ = false;
    HeldFields::Values before_;
    ClockReading clockBefore_;
    std::uint64_t timeUps_ = 0;
    // An undo that paused the clock first: what the pause wrote keeps what it has now.
    bool pausedForUndo_ = false;
};
