// What the console and the display must show after each operator event, worked out from the rules of the
// bout alone: it shares no code with the handlers, so a handler that breaks a rule disagrees with it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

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
            return *this;
        }
    };
    Tally tally;

    // ---- events ----
    // A click on a control: a button by name, or "lblAca". Returns false when the click cannot act (hidden,
    // disabled, or in a closed frame), and then nothing changes.
    bool click(const QString& name);
    // Where a control sits decides when it can be clicked.
    enum class Reach { AkaFrame, AoFrame, Start, TimeFrame, Review, Always, Never };
    static Reach reachOf(const QString& name);
    bool open(Reach reach) const;
    // The operator leaves this text in a box; false when the box cannot take the keyboard.
    bool type(const QString& box, const QString& text);
    bool typeable(const QString& box) const;
    // One tick of the running clock.
    void tick();
    void startEvent() { messages.clear(); }

    // ---- undo and redo ----
    // What a click leaves to undo, by the rules: nothing (the clock's start, pause and resume, the display's
    // button, a click that cannot act), the fields, or the fields and the clock's text, which the click sets.
    enum class Undo { No, Fields, FieldsAndClock };
    Undo undoOf(const QString& name) const;
    // The fields an undo gives back are the same in both: the bout-time boxes typed since, the running clock
    // and the clock's text (unless withClock) are not among them.
    bool sameBout(const BoutModel& other, bool withClock) const;
    // Ctrl+Z or Ctrl+Y back to an earlier or later state: its fields come back and the display mirrors them;
    // the clock stays stopped, and a start button that said it ran reads as the pause leaves it.
    void returnTo(const BoutModel& state, bool withClock);
    // What Ctrl+Z does first while the clock runs: the pause of the start button, or a plain stop when its
    // caption would not pause.
    void stopForUndo();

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

  private:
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
