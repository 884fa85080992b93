#include "undo_history.h"

#include "console/frm_kumite.h"
#include "console/text_splice.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/timer.h"

#include <QKeySequence>
#include <QShortcut>

// One step of the history on Qt's undo stack. Pushing a command runs its redo at once: the click has already
// done that, so the first one does nothing.
class BoutStep : public QUndoCommand {
  public:
    BoutStep(UndoHistory& history, UndoHistory::Step step) : history_(history), step_(std::move(step)) {}
    void undo() override { history_.apply(step_); }
    void redo() override
    {
        if (pushed_)
            history_.apply(step_);
        pushed_ = true;
    }

  private:
    UndoHistory& history_;
    UndoHistory::Step step_;
    bool pushed_ = false;
};

namespace {

// The undo keys, and whether each one redoes.
struct UndoKeyRow {
    QKeySequence keys;
    bool redo;
};

const UndoKeyRow kUndoKeys[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_Z), false},
    {QKeySequence(Qt::CTRL | Qt::Key_Y), true},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), true},
};
const QString kResetTip = QStringLiteral("%1 devuelve el encuentro borrado");

// The store's slot for the clock's texts, after the held fields'.
constexpr std::size_t kClockSlot = HeldFields::kCount;

} // namespace

UndoHistory::UndoHistory(frmKumite& console) : console_(console), fields_(console), texts_(HeldFields::kCount + 1)
{
    // Nothing on the stack is ever dropped for its age: an operator may take back the whole program's clicks.
    stack_.setUndoLimit(0);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::installKeys()
{
    for (const UndoKeyRow& row : kUndoKeys) {
        auto* shortcut = new QShortcut(row.keys, &console_);
        // As the function keys: wherever the focus is in the application, held back by a modal box. A text box
        // takes the keys first only while the operator is typing in it (TypingFocus).
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        if (row.redo)
            QObject::connect(shortcut, &QShortcut::activated, &console_, [this] { redo(); });
        else
            QObject::connect(shortcut, &QShortcut::activated, &console_, [this] { undo(); });
    }
    console_.Command1->setToolTip(kResetTip.arg(kUndoKeys[0].keys.toString(QKeySequence::PortableText)));
}

ClockReading UndoHistory::clockNow() const
{
    return {console_.lblTiempo->caption(), console_.Timer1->remainingInterval()};
}

void UndoHistory::writeClock(const ClockReading& clock)
{
    console_.lblTiempo->setCaption(clock.text); // the display mirrors it
    console_.Timer1->setRemainingInterval(clock.left);
}

std::uint32_t UndoHistory::keep(std::size_t field, const FieldValue& value)
{
    return HeldFields::isText(field) ? texts_.store(field, value.text) : value.number;
}

FieldValue UndoHistory::kept(std::size_t field, std::uint32_t value) const
{
    if (HeldFields::isText(field))
        return {0, texts_.text(value)};
    return {value, {}};
}

void UndoHistory::run(Undo undo, const std::function<void()>& handler)
{
    if (undo == Undo::No || clicking_ || (undo == Undo::WhenDeciding && !console_.nextStartClickDecides())) {
        handler();
        return;
    }
    clicking_ = true;
    before_ = fields_.readAll();
    clockBefore_ = clockNow();
    handler();
    clicking_ = false;

    Step step;
    const HeldFields::Values after = fields_.readAll();
    for (std::size_t i = 0; i < HeldFields::kCount; ++i)
        if (before_[i] != after[i])
            step.fields.push_back({std::uint8_t(i), keep(i, before_[i]), keep(i, after[i])});
    if (undo == Undo::WithClock && console_.lblTiempo->caption() != clockBefore_.text)
        step.clock = ClockChange{texts_.store(kClockSlot, clockBefore_.text), clockBefore_.left,
                                 console_.Timer1->runningTime(), timeUps_};
    // A click that changed nothing (a cancel on an empty log, senshu given twice) is no step to undo.
    if (step.fields.empty() && !step.clock)
        return;
    before_ = {};
    stack_.push(new BoutStep(*this, std::move(step)));
}

void UndoHistory::runTick(const std::function<void()>& tick)
{
    const bool wasRunning = console_.Timer1->enabled();
    if (!clicking_) {
        tick();
    } else {
        // Inside a click, behind its message box: what the tick changes counts for the click from after it.
        const HeldFields::Values beforeTick = fields_.readAll();
        tick();
        const HeldFields::Values afterTick = fields_.readAll();
        for (std::size_t i = 0; i < HeldFields::kCount; ++i)
            if (beforeTick[i] != afterTick[i])
                before_[i] = afterTick[i];
        clockBefore_ = clockNow();
    }
    if (wasRunning && !console_.Timer1->enabled())
        ++timeUps_; // the clock ran out on this tick
}

bool UndoHistory::undo()
{
    if (!stack_.canUndo() || clicking_)
        return false;
    pausedForUndo_ = stopClock();
    stack_.undo();
    pausedForUndo_ = false;
    return true;
}

bool UndoHistory::redo()
{
    if (!stack_.canRedo() || clicking_ || console_.Timer1->enabled())
        return false;
    stack_.redo();
    return true;
}

void UndoHistory::apply(Step& step)
{
    const HeldFields::Values now = fields_.readAll();
    const ClockReading clock = clockNow();
    std::array<bool, HeldFields::kCount> written{};
    Step back;

    for (const FieldChange& change : step.fields) {
        const std::size_t field = change.field;
        const FieldValue target = kept(field, change.target);
        FieldValue write;
        if (HeldFields::isMemo(field)) {
            // Typed into since: the step's own entry taken out of (or put back into) what was typed.
            const std::optional<QString> merged =
                mergeIntoTyped(kept(field, change.left).text, target.text, now[field].text);
            if (!merged)
                continue;
            write.text = *merged;
        } else {
            // A field something never undone has changed since keeps what it has now; so does one the pause
            // before this undo wrote, changed or not (a review on a running clock had opened the side frames).
            if (now[field] != kept(field, change.left) || (pausedForUndo_ && HeldFields::writtenByPause(field)))
                continue;
            write = target;
        }
        fields_.write(field, write);
        written[field] = true;
    }

    if (step.clock && step.clock->timeUps == timeUps_) {
        // Fought time is never given back: the clock comes back less what has run since. A text the countdown
        // cannot read holds no time to take off: it comes back as it was.
        const ClockReading target{texts_.text(step.clock->text), step.clock->left};
        const Nanoseconds ranSince = console_.Timer1->runningTime() - step.clock->ranAt;
        const std::optional<Nanoseconds> fightTime = fightTimeLeft(target);
        const ClockReading write =
            ranSince == Nanoseconds::zero() || !fightTime ? target : clockWithFightTime(*fightTime - ranSince);
        writeClock(write);
        back.clock =
            ClockChange{texts_.store(kClockSlot, clock.text), clock.left, console_.Timer1->runningTime(), timeUps_};
    }

    // Nothing but the step's fields moves: where a caption written back made the display's colour rule recolour
    // its indicator, the colours it had come back.
    const HeldFields::Values after = fields_.readAll();
    for (std::size_t i = 0; i < HeldFields::kCount; ++i)
        if (!written[i] && after[i] != now[i])
            fields_.write(i, now[i]);
    fields_.showNewestLogEntries();
    // The clock is stopped: a start button that says it runs says what the pause says.
    if (console_.nextStartClickPauses())
        console_.cmdIniciar_Click();

    // The way back: each field written, to what it held before, from what it holds now.
    for (std::size_t i = 0; i < HeldFields::kCount; ++i)
        if (written[i])
            back.fields.push_back({std::uint8_t(i), keep(i, now[i]), keep(i, fields_.read(i))});
    step = std::move(back);
}

bool UndoHistory::stopClock()
{
    if (!console_.Timer1->enabled())
        return false;
    // The pause a click on the start button gives, fight time and all. Should its caption ever not say pause on
    // a running clock, the clock is simply stopped.
    if (console_.nextStartClickPauses())
        console_.cmdIniciar->click();
    if (console_.Timer1->enabled())
        console_.Timer1->setEnabled(false);
    return true;
}
