// What the console and the display must show after each operator event, worked out from the rules of the
// bout alone: it shares no code with the handlers, so a handler that breaks a rule disagrees with it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class BoutModel {
  public:
    enum SideIndex { Aka = 0, Ao = 1 };
    // The seven labels the display mirrors, in this order.
    enum Mirrored { Score0, Score1, Punto, Tipo, Tiempo, Senshu0, Senshu1, kMirroredCount };
    static const QStringList kMirroredNames; // "lblAca", "lblAo", "lblPunto", ...
    // A penalty button: its side, category (0 or 1) and step (0 Chukoku .. 4 Shikkaku).
    struct Penalty {
        SideIndex side;
        int category;
        int step;
    };
    static constexpr int kPenaltiesPerSide = 10;
    // The twenty penalty buttons' names, side by side, then category, then step: index of penaltyIndex().
    static const QStringList kPenaltyNames;
    static int penaltyIndex(const Penalty& p) { return p.side * kPenaltiesPerSide + p.category * 5 + p.step; }
    static std::uint32_t givenColour(int step);

    struct Message {
        QString text;
        QString title;
        int icon; // 0 information, 1 critical, 2 exclamation
        friend bool operator==(const Message&, const Message&) = default;
    };

    struct SideState {
        long long score = 0;
        QString log;
        std::array<bool, kPenaltiesPerSide> given{};
        bool frameEnabled = false;
    };

    // ---- the facts, as they must read ----
    std::array<SideState, 2> sides;
    std::array<QString, kMirroredCount> caption{"0", "0", "-", "-", "01:00", "", ""};
    std::uint32_t puntoColour = 0x000000;
    std::uint32_t tipoColour = 0x80000012;
    bool timerRunning = false;
    QString startCaption = "INICIAR";
    std::uint32_t startColour = 0x00C000;
    bool startEnabled = true;
    bool timeFrameEnabled = true;
    bool resultEnabled = false;
    bool reviewVisible = false;
    QString winnerName = "COMPETIDOR";
    QString winnerClub = "GIMNASIO";
    QString minutesBox = "01";
    QString secondsBox = "00";
    QString stepBox = "0";

    // The display: it exists once a mirrored caption has been written or "Activar Pantalla" clicked.
    bool displayExists = false;
    std::array<QString, kMirroredCount> displayCaption{"0", "0", "-", "-", "01:00", "", ""};
    std::uint32_t displayPuntoColour = 0x000000;
    std::uint32_t displayTipoColour = 0x80000012;

    // Message boxes shown by the last event, in order.
    QList<Message> messages;

    // What happened in the bout so far, for the run's summary of what it exercised.
    struct Tally {
        long warnings = 0, timeUps = 0, decisions = 0, leadWins = 0, disqualifications = 0, withdrawals = 0,
             cancels = 0, typedLogCancels = 0, reviews = 0, resets = 0, refusals = 0, frozenTicks = 0,
             withdrawalsWhileRunning = 0;
        // What the undo rule met: ticks while a click's message box was open, fields an undo or redo left as a
        // tick, typing or the start button had left them, typed logs the click's own entry was taken out of (or
        // kept as typed, where the typing overlapped it), and clocks put back less the time fought since, kept
        // after a time up, or stopped at zero.
        long ticksInClicks = 0, foreignKept = 0, logsSpliced = 0, logsKeptAsTyped = 0, clocksLessFought = 0,
             clocksKeptAfterTimeUp = 0, clocksAtZero = 0;

        // Adds another run's counts, as a sequence of several consoles sums its consoles'.
        Tally& operator+=(const Tally& t)
        {
            warnings += t.warnings;
            timeUps += t.timeUps;
            decisions += t.decisions;
            leadWins += t.leadWins;
            disqualifications += t.disqualifications;
            withdrawals += t.withdrawals;
            cancels += t.cancels;
            typedLogCancels += t.typedLogCancels;
            reviews += t.reviews;
            resets += t.resets;
            refusals += t.refusals;
            frozenTicks += t.frozenTicks;
            withdrawalsWhileRunning += t.withdrawalsWhileRunning;
            ticksInClicks += t.ticksInClicks;
            foreignKept += t.foreignKept;
            logsSpliced += t.logsSpliced;
            logsKeptAsTyped += t.logsKeptAsTyped;
            clocksLessFought += t.clocksLessFought;
            clocksKeptAfterTimeUp += t.clocksKeptAfterTimeUp;
            clocksAtZero += t.clocksAtZero;
            return *this;
        }
    };
    Tally tally;

    // ---- events ----
    // A click on a control: a button by name, or "lblAca". Returns false when the click cannot act (hidden,
    // disabled, or in a closed frame), and then nothing changes. An undoable click that changes a held field
    // or the clock's text is a step to undo, and drops what could be redone.
    bool click(const QString& name);
    // Where a control sits decides when it can be clicked.
    enum class Reach { AkaFrame, AoFrame, Start, TimeFrame, Review, Always, Never };
    static Reach reachOf(const QString& name);
    bool open(Reach reach) const;
    // The operator leaves this text in a box; false when the box cannot take the keyboard.
    bool type(const QString& box, const QString& text);
    bool typeable(const QString& box) const;
    // Time passes: the running clock ticks each time a second of its running time completes.
    void advance(int milliseconds);
    // What is left of the running second, in milliseconds: (0, 1000].
    int partOfSecondLeft() const { return secondLeftMs_; }
    // Runs while a message box is open, before the click goes on: the time the operator takes to close it.
    std::function<void()> whileBoxOpen;
    void startEvent() { messages.clear(); }

    // ---- undo and redo ----
    // Ctrl+Z: while the clock runs, first the pause the start button gives. False when there is nothing to undo.
    bool undo();
    // Ctrl+Y, Ctrl+Shift+Z: nothing while the clock runs. False when nothing was undone or the clock runs.
    bool redo();
    std::size_t undoSteps() const { return done_.size(); }
    std::size_t redoSteps() const { return undone_.size(); }

    // The clock's rule: the text one second later and what that second means, or nothing for a text the
    // clock cannot count.
    struct Countdown {
        QString text;
        bool warning = false; // 15 seconds left
        bool timeUp = false;  // both fields reached zero
    };
    static std::optional<Countdown> countDown(const QString& clock);
    // The number a text starts with, after blanks: sign, ASCII digits, a fraction; 0 when there is none.
    static double numberIn(const QString& text);

    // The clock as an undo puts it back: its text and what is left of its running second.
    struct ClockReading {
        QString text;
        int secondLeftMs = 1000;
        friend bool operator==(const ClockReading&, const ClockReading&) = default;
    };
    // The reading less the fight time run since it was taken: the exact remaining time (the text's seconds, less
    // one, plus the part of a second) made shorter, written as whole seconds rounded up; never below zero. A
    // text the countdown cannot read, or no time run, gives the reading back as it was.
    static ClockReading lessFought(const ClockReading& reading, long long foughtMs);

  private:
    // ---- the fields an undoable click can write, as the undo rule holds them ----
    enum Held {
        StartCaption,
        StartColour,
        StartEnabled,
        AkaFrame,
        AoFrame,
        TimeFrame,
        ResultEnabled,
        ReviewVisible,
        AkaScore,
        AoScore,
        AkaLog,
        AoLog,
        AkaSenshu,
        AoSenshu,
        FirstPenalty, // the twenty penalty marks, in the order of kPenaltyNames
        PuntoColour = FirstPenalty + 2 * kPenaltiesPerSide,
        PuntoCaption,
        TipoColour,
        TipoCaption,
        WinnerName,
        WinnerClub,
        StepBox,
        DisplayPuntoColour,
        DisplayTipoColour,
        kHeldCount
    };
    using Value = std::variant<bool, std::uint32_t, QString>;
    using Snapshot = std::array<Value, kHeldCount>;
    Value value(int field) const;
    void assign(int field, const Value& v);
    Snapshot snapshot() const;
    ClockReading clockReading() const { return {caption[Tiempo], secondLeftMs_}; }

    // What one click, undo or redo changed, and what the undo rule needs to take it back.
    struct FieldChange {
        int field;
        Value before;
        Value after;
    };
    struct Change {
        std::vector<FieldChange> fields;
        std::optional<ClockReading> clockBefore; // when it set the clock
        long long foughtMs = 0;                  // the fight time run when it ended
        long timeUps = 0;                        // the times the clock had run out when it ended
        long serial = 0;                         // when it ended, on the count of events
    };
    // An undoable click in progress: the fields as it found them, moved on by the ticks inside it.
    struct Recording {
        Snapshot before;
        std::optional<ClockReading> clockBefore;
    };

    // Runs what is never undone (a tick, typing, the clock's start, pause or resume) and marks the held fields
    // it changed; inside a click, those fields count for the click from their new values.
    void foreign(const std::function<void()>& event);
    bool changedSince(int field, long serial) const { return lastForeign_[field] > serial; }
    void act(const QString& name);
    bool undoable(const QString& name) const;
    // A click writes the clock's text; a new bout time begins on a full second.
    void setClock(const QString& text, bool newSecond);
    void show(const Message& message);
    // Takes a change back by the undo rule; returns what that changed, to be taken back in turn.
    Change takeBack(const Change& change);
    void takeBackLog(const FieldChange& change, bool typedSince);
    void takeBackClock(const Change& change, bool& written);
    void standStill();
    void tick();
    void stopForUndo();

    int secondLeftMs_ = 1000;
    bool pausedNow_ = false; // an undo paused the running clock first
    long long foughtMs_ = 0;
    long timeUps_ = 0;
    long serial_ = 0;
    std::array<long, kHeldCount> lastForeign_{};
    std::optional<Recording> recording_;
    std::vector<Change> done_;   // steps to undo, the last one last
    std::vector<Change> undone_; // undos to redo, the last one last

    void writeCaption(Mirrored field, const QString& text);
    void writeScore(SideIndex side, long long score);
    void indicate(std::uint32_t whoColour, const QString& who, std::uint32_t whatColour, const QString& what);
    void indicateSide(SideIndex side, const QString& what);
    void setFrames(bool enabled);
    void declareWinner(SideIndex winner);
    void award(SideIndex side, int points);
    void cancel(SideIndex side);
    void senshu(SideIndex side);
    void togglePenalty(const Penalty& p);
    void startStop();
    void decide();
    void setTime();
    void stepSeconds(int direction);
    void reset();
    void review();
};
