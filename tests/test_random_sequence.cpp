// A seeded random sequence of operator events driven into the real console and display: clicks (real mouse
// events) on whatever is shown, typed texts, function keys, and time passing while Timer1 runs, on a clock the
// test moves: whole seconds and parts of one, so ticks come as in the application. A message box stays open for
// a while too, and the running clock ticks behind it. Beside it runs BoutModel, which works out from the rules
// alone what every field must read; after every event the console's and the display's fields, what is left of
// the running second, the message boxes and what can be clicked are compared with it. Undo and redo are events
// too, and the model works out their result by the undo rule from what each click changed.
// Usage: test_random_sequence [--events N] [--seed S] [--events-per-console N] [--trace]
// The test command runs the default 100,000 events; the full run is --events 1000000.
#include "app/application_setup.h"
#include "console/undo_history.h"
#include "display/frm_pantalla.h"
#include "support/bout_model.h"
#include "support/console_fixture.h"
#include "support/fake_time_source.h"
#include "support/resident_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>

namespace {

constexpr long kDefaultEvents = 100'000;
constexpr long kDefaultEventsPerConsole = 5'000; // a fresh console now and then: creation and teardown too
constexpr long kPaintEvery = 250;                // let pending paints run, as an idle event loop would
constexpr long kMemoryMark = 10'000;
constexpr std::size_t kEventsShownOnFailure = 40;
constexpr int kTickShare = 45;       // per cent of the events while the clock runs: time passes
constexpr int kBoxOpenShare = 50;    // per cent of the message boxes that stay open a while, the clock running
constexpr int kLongestWaitMs = 3000; // the longest a message box stays open, or time passes in one event
constexpr int kWellFormedShare = 60; // per cent of the typed texts that an operator means
constexpr int kRareOdds = 5;         // a reset, or a stop of the running clock, is kept one time in this many
constexpr int kUndoShare = 5;        // per cent of the events: Ctrl+Z
constexpr int kRedoShare = 3;        // per cent of the events: Ctrl+Y or Ctrl+Shift+Z

// The function keys and the buttons they click, as the operator's key table has them; F11 is the display's
// full screen and changes no field.
constexpr std::pair<Qt::Key, const char*> kKeys[] = {
    {Qt::Key_F1, "cmdAoYuko"},     {Qt::Key_F2, "cmdAoWazaAri"},  {Qt::Key_F3, "cmdAoIppon"},
    {Qt::Key_F4, "cmdAnularAo"},   {Qt::Key_F5, "cmdSenshuao"},   {Qt::Key_F6, "cmdSenshuaca"},
    {Qt::Key_F7, "cmdAcaYuko"},    {Qt::Key_F8, "cmdAcaWazaAri"}, {Qt::Key_F9, "cmdAcaIppon"},
    {Qt::Key_F10, "cmdAnularAca"}, {Qt::Key_F11, nullptr},        {Qt::Key_F12, "cmdIniciar"},
};
// Keys reach only a window that is active. An active console is also exposed, and then every click repaints
// at once, several times slower: one console in this many is shown active and gets function keys among its
// events (the first one, so that a short run has keys too); the others are shown without the keyboard focus.
constexpr long kActiveConsoleEvery = 10;
constexpr int kKeyShare = 15; // per cent of an active console's events

const QStringList kTextBoxes = {"txtAca", "txtAo", "txtMin", "txtSegus", "txtSeg"};

// What operators type: valid values often, and everything else too.
QStringList typedTexts()
{
    // clang-format off
    QStringList texts = {"", " ", "  ", "-", "+", "1.5", "1e3", "99", "-5", "-1", "0", "00", "01", "02", "05",
                         "10", "15", "30", "59", "60", "5", "001", "abc", "1a", "a1", " / IPPON", "N", "xI", "O",
                         " / YUKO / WAZA-ARI", QString::fromUtf8("\u0661\u0662"), QString::fromUtf8("\uFF11\uFF15"),
                         QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001F94B 3"), QString(10'000, u'7'),
                         QString(10'000, u'N'), QStringLiteral("12:34"), QStringLiteral("\t9"), QStringLiteral("9\n9")};
    // clang-format on
    for (int i = 0; i < 60; i += 7)
        texts << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return texts;
}

int iconNumber(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return 0;
    case MessageBox::Icon::Critical:
        return 1;
    case MessageBox::Icon::Exclamation:
        return 2;
    }
    return -1;
}

QString hex(std::uint32_t colour)
{
    return QStringLiteral("0x%1").arg(colour, 0, 16);
}

// The console's and the display's controls the comparison reads, found once per console.
struct Controls {
    std::array<Label*, BoutModel::kMirroredCount> mirrored{};
    std::array<Label*, BoutModel::kMirroredCount> displayed{};
    std::array<Button*, 20> penalties{};
    std::array<TextBox*, 2> logs{};
    QList<Button*> buttons; // every button of the console
    QList<std::pair<Button*, BoutModel::Reach>> reach;
    QHash<QString, TextBox*> boxes;
};

class RandomSequence {
  public:
    RandomSequence(unsigned seed, bool trace, long eventsPerConsole)
        : random_(seed), trace_(trace), eventsPerConsole_(std::max(1L, eventsPerConsole)), texts_(typedTexts())
    {}

    // Runs the events; returns the failure, if any, as a message naming the event that caused it.
    std::optional<QString> run(long events)
    {
        for (long event = 0; event < events; ++event) {
            if (event % eventsPerConsole_ == 0)
                freshConsole();
            model_.startEvent();
            tookBack_ = false;
            f_->messages.shown.clear();
            const QString done = step();
            remember(event, done);
            if (const auto broken = check())
                return QStringLiteral("after event #%1 (the shortest failing prefix is %2 events): %3")
                    .arg(event)
                    .arg(event + 1)
                    .arg(*broken);
            if (event % kPaintEvery == 0)
                QCoreApplication::sendPostedEvents(); // paints, without letting the real timer tick at random
            if (event + 1 == kMemoryMark)
                residentAtMark_ = residentKiB();
        }
        return std::nullopt;
    }

    long residentAtMark() const { return residentAtMark_; }
    long keysPressed() const { return keys_; }
    long undos() const { return undos_; }
    long redos() const { return redos_; }
    const std::deque<QString>& lastEvents() const { return last_; }
    BoutModel::Tally finalTally()
    {
        tally_ += model_.tally;
        model_.tally = {};
        return tally_;
    }

  private:
    void freshConsole()
    {
        tally_ += model_.tally;
        f_.reset();
        f_ = std::make_unique<ConsoleFixture>();
        active_ = consoles_++ % kActiveConsoleEvery == 0;
        if (active_)
            f_->showActive();
        else
            f_->console().show();
        model_ = BoutModel();
        // The clock moves only when the test moves it, and it moves while a message box is open: the same
        // time for the console's box and the model's.
        auto time = std::make_unique<FakeTimeSource>();
        time_ = time.get();
        f_->console().Timer1->setTimeSource(std::move(time));
        f_->messages.whileOpen = [this](const RecordingMessageBox::Shown&) { passTime(boxOpenMs_); };
        model_.whileBoxOpen = [this] { model_.advance(boxOpenMs_); };
        c_ = Controls();
        for (int i = 0; i < BoutModel::kMirroredCount; ++i)
            c_.mirrored[i] = f_->console().findChild<Label*>(BoutModel::kMirroredNames[i]);
        for (int i = 0; i < 20; ++i)
            c_.penalties[i] = f_->console().findChild<Button*>(BoutModel::kPenaltyNames[i]);
        c_.buttons = f_->console().findChildren<Button*>();
        for (Button* button : c_.buttons)
            c_.reach.append({button, BoutModel::reachOf(button->objectName())});
        for (const QString& name : kTextBoxes)
            c_.boxes[name] = dynamic_cast<TextBox*>(f_->widget(name));
        c_.logs = {c_.boxes["txtAca"], c_.boxes["txtAo"]};
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool oneIn(int n) { return pick(n) == 0; }

    bool live(QWidget* control) const { return control->isVisibleTo(&f_->console()) && control->isEnabled(); }

    static void mouseClick(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }

    void passTime(int milliseconds) { time_->advance(std::chrono::milliseconds(milliseconds)); }

    // Time passes for the running clock: on to its next tick, or any time up to a few seconds.
    QString timePasses()
    {
        const int choice = pick(10);
        const int milliseconds = choice < 4   ? model_.partOfSecondLeft()
                                 : choice < 7 ? 1 + pick(999)
                                              : 1 + pick(kLongestWaitMs);
        passTime(milliseconds);
        model_.advance(milliseconds);
        return QStringLiteral("%1 ms pass").arg(milliseconds);
    }

    QString step()
    {
        // A message box this event shows stays open this long.
        boxOpenMs_ = pick(100) < kBoxOpenShare ? 1 + pick(kLongestWaitMs) : 0;
        // The clock ticks only while Timer1 runs, as in the application; a running bout mostly ticks.
        if (f_->timerRunning() && pick(100) < kTickShare)
            return timePasses();
        const int kind = pick(100);
        if (kind >= 100 - kUndoShare)
            return undo();
        if (kind >= 100 - kUndoShare - kRedoShare)
            return redo();
        if (kind < 8 && !f_->timerRunning() && f_->console().cmdIniciar->isEnabled()) {
            mouseClick(f_->console().cmdIniciar); // the operator's most frequent click: on with the bout
            model_.click("cmdIniciar");
            return "click cmdIniciar";
        }
        if (kind < 20)
            return typeText();
        if (kind < 22) {
            f_->click("lblAca");
            model_.click("lblAca");
            return "click lblAca";
        }
        if (kind < 25)
            return clickDeadButton();
        if (active_ && kind < 25 + kKeyShare)
            return pressKey();
        return clickLiveButton();
    }

    QString typeText()
    {
        QStringList boxes;
        for (const QString& name : kTextBoxes)
            if (live(c_.boxes[name]->widget()))
                boxes << name;
        const QString box = boxes[pick(int(boxes.size()))]; // the step box is always there
        const QString text = pick(100) < kWellFormedShare ? wellFormed(box) : texts_[pick(int(texts_.size()))];
        c_.boxes[box]->setText(text);
        if (!model_.type(box, text))
            failure_ = QStringLiteral("%1 took typed text, but the rules keep it closed").arg(box);
        return QStringLiteral("type %1 chars into %2: %3").arg(text.size()).arg(box, text.left(20));
    }

    // What an operator means to type: a short bout time, a step, an entry of the log, or a remark in the log
    // beside what the clicks wrote there (before it, after it, an entry as a click writes it, or the log's last letter
    // taken back).
    QString wellFormed(const QString& box)
    {
        if (box == "txtAca" || box == "txtAo") {
            const QString log = c_.boxes[box]->text();
            switch (pick(6)) {
            case 0:
                return log + " ok";
            case 1:
                return "ok " + log;
            case 2:
                return log.chopped(std::min<qsizetype>(1, log.size()));
            case 3:
                return log + " / YUKO"; // as a click would have written it
            default:
                break;
            }
        }
        static const QStringList minutes = {"00", "00", "01", "02"};
        static const QStringList seconds = {"00", "05", "10", "15", "16", "20", "30", "45", "59", "60"};
        static const QStringList steps = {"1", "5", "10", "15", "30", "59"};
        static const QStringList logs = {"", " / YUKO", " / IPPON / WAZA-ARI", "IPPON", "I"};
        const QStringList& choices = box == "txtMin"     ? minutes
                                     : box == "txtSegus" ? seconds
                                     : box == "txtSeg"   ? steps
                                                         : logs;
        return choices[pick(int(choices.size()))];
    }

    // A function key, pressed into the window that has the keyboard focus: it acts as a click on its button
    // where a click could act, and not at all otherwise; held down, its auto-repeat adds nothing.
    QString pressKey()
    {
        const auto& [key, button] = kKeys[pick(int(std::size(kKeys)))];
        QWindow* window = QGuiApplication::focusWindow();
        if (!window)
            failure_ = QStringLiteral("no window has the keyboard focus");
        else
            pressAndRelease(window, key, Qt::NoModifier, oneIn(4) ? 2 : 0);
        ++keys_;
        if (button)
            model_.click(button);
        else
            model_.displayExists = true; // F11 puts the display full screen, creating it first if need be
        return QStringLiteral("press %1%2%3")
            .arg(QKeySequence(key).toString(), button ? "" : " (no button)", boxOpen());
    }

    // A key as the window system delivers it, shortcuts first; held down, it repeats its press. Unlike
    // QTest::keyClick this runs no event loop, so the real Timer1 cannot tick in between.
    static void pressAndRelease(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, int autoRepeats)
    {
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
        for (int repeat = 0; repeat < autoRepeats; ++repeat)
            qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, QString(), true);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
    }

    // How long a message box of this event stays open, for the trace.
    QString boxOpen() const
    {
        return model_.messages.isEmpty() || boxOpenMs_ == 0 ? QString()
                                                            : QStringLiteral(" (box open %1 ms)").arg(boxOpenMs_);
    }

    // Ctrl+Z and Ctrl+Y, from the keyboard where the console has it and the operator is not typing in a box (there
    // the keys are the box's own); the same step of the console's history otherwise. The run types by setting a
    // box's text, which never makes it the operator's: a box holds the focus only where the program put it (a
    // decision disables the start button, which hands the focus on), and the keys must reach the bout from there.
    bool undoKeyReachesTheBout() const
    {
        if (!active_ || !QGuiApplication::focusWindow())
            return false;
        const auto* box = dynamic_cast<const TextBox*>(QApplication::focusWidget());
        return !box || !box->operatorTyping();
    }

    // Where an undo key was pressed, for the trace.
    static QString keyFrom()
    {
        const QWidget* focus = QApplication::focusWidget();
        return QStringLiteral(" by key on %1").arg(focus ? focus->objectName() : QStringLiteral("no control"));
    }

    QString undo()
    {
        const bool byKey = undoKeyReachesTheBout();
        if (byKey)
            pressAndRelease(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier, oneIn(4) ? 2 : 0);
        else
            f_->console().undoHistory().undo();
        ++undos_;
        tookBack_ = model_.undo();
        return QStringLiteral("undo%1 (%2 steps left)").arg(byKey ? keyFrom() : "").arg(model_.undoSteps());
    }

    QString redo()
    {
        const bool byKey = undoKeyReachesTheBout();
        const Qt::KeyboardModifiers keys = oneIn(2) ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
        const Qt::Key key = keys & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y;
        if (byKey)
            pressAndRelease(QGuiApplication::focusWindow(), key, keys, oneIn(4) ? 2 : 0);
        else
            f_->console().undoHistory().redo();
        ++redos_;
        tookBack_ = model_.redo();
        return QStringLiteral("redo%1 (%2 steps left)").arg(byKey ? keyFrom() : "").arg(model_.redoSteps());
    }

    // A click on a shown button that cannot act must change nothing.
    QString clickDeadButton()
    {
        QList<Button*> dead;
        for (Button* button : c_.buttons)
            if (button->isVisibleTo(&f_->console()) && !button->isEnabled())
                dead << button;
        if (dead.isEmpty())
            return clickLiveButton();
        Button* chosen = dead[pick(int(dead.size()))];
        mouseClick(chosen);
        model_.click(chosen->objectName());
        return "click (closed) " + chosen->objectName();
    }

    QString clickLiveButton()
    {
        QList<Button*> alive;
        for (Button* button : c_.buttons)
            if (live(button))
                alive << button;
        Button* chosen = nullptr;
        do {
            chosen = alive[pick(int(alive.size()))];
        } while (isRareNow(chosen->objectName()) && !oneIn(kRareOdds));
        const QString name = chosen->objectName();
        mouseClick(chosen);
        model_.click(name);
        return "click " + name + boxOpen();
    }

    // The reset, and stopping a running clock, end what the run is building up (a warning, a time up):
    // they come less often than the other buttons.
    bool isRareNow(const QString& name) const
    {
        if (name == "Command1" || (name == "cmdIniciar" && f_->timerRunning()))
            return true;
        const qsizetype penalty = BoutModel::kPenaltyNames.indexOf(name);
        return penalty >= 0 && penalty % 5 >= 3 &&
               !model_.sides[penalty / 10].given[penalty % 10]; // a disqualification
    }

    std::optional<QString> differs(QAnyStringView what, const QString& seen, const QString& expected) const
    {
        if (seen == expected)
            return std::nullopt;
        return QStringLiteral("%1 reads \"%2\", the rules give \"%3\"")
            .arg(what.toString(), seen.left(60), expected.left(60));
    }

    std::optional<QString> differs(QAnyStringView what, std::uint32_t seen, std::uint32_t expected) const
    {
        if (seen == expected)
            return std::nullopt;
        return QStringLiteral("%1 is %2, the rules give %3").arg(what.toString(), hex(seen), hex(expected));
    }

    std::optional<QString> differs(QAnyStringView what, bool seen, bool expected) const
    {
        if (seen == expected)
            return std::nullopt;
        return QStringLiteral("%1 is %2, the rules give %3")
            .arg(what.toString(), seen ? "true" : "false", expected ? "true" : "false");
    }

    std::optional<QString> check()
    {
        if (failure_)
            return std::exchange(failure_, std::nullopt);
        frmKumite& console = f_->console();
        const BoutModel& m = model_;
        for (int i = 0; i < BoutModel::kMirroredCount; ++i)
            if (auto d = differs(BoutModel::kMirroredNames[i], c_.mirrored[i]->caption(), m.caption[i]))
                return d;
        if (auto d = differs("txtAca", c_.logs[0]->text(), m.sides[0].log))
            return d;
        if (auto d = differs("txtAo", c_.logs[1]->text(), m.sides[1].log))
            return d;
        if (auto d = differs("fraAca enabled", console.fraAca->isEnabled(), m.sides[0].frameEnabled))
            return d;
        if (auto d = differs("fraAo enabled", console.fraAo->isEnabled(), m.sides[1].frameEnabled))
            return d;
        for (int i = 0; i < 20; ++i) {
            const bool given = m.sides[i / 10].given[i % 10];
            if (auto d = differs(BoutModel::kPenaltyNames[i], c_.penalties[i]->backColor().value(),
                                 given ? BoutModel::givenColour(i % 5) : 0x8000000Fu))
                return d;
        }
        if (auto d = differs("lblPunto's colour", console.lblPunto->foreColor().value(), m.puntoColour))
            return d;
        if (auto d = differs("lblTipo's colour", console.lblTipo->foreColor().value(), m.tipoColour))
            return d;
        if (auto d = differs("Timer1 running", console.Timer1->enabled(), m.timerRunning))
            return d;
        if (const int left = console.Timer1->remainingTime(); left != m.partOfSecondLeft())
            return QStringLiteral("Timer1 has %1 ms of its second left, the rules give %2 ms")
                .arg(left)
                .arg(m.partOfSecondLeft());
        if (auto d = differs("cmdIniciar", console.cmdIniciar->caption(), m.startCaption))
            return d;
        if (auto d = differs("cmdIniciar's colour", console.cmdIniciar->backColor().value(), m.startColour))
            return d;
        if (auto d = differs("cmdIniciar enabled", console.cmdIniciar->isEnabled(), m.startEnabled))
            return d;
        if (auto d = differs("fraTiempo enabled", console.fraTiempo->isEnabled(), m.timeFrameEnabled))
            return d;
        if (auto d = differs("fraResultado enabled", console.fraResultado->isEnabled(), m.resultEnabled))
            return d;
        if (auto d = differs("cmdRevision shown", console.cmdRevision->isVisibleTo(&console), m.reviewVisible))
            return d;
        if (auto d = differs("lblComGan", console.lblComGan->caption(), m.winnerName))
            return d;
        if (auto d = differs("lblGimGan", console.lblGimGan->caption(), m.winnerClub))
            return d;
        if (auto d = differs("txtMin", console.txtMin->text(), m.minutesBox))
            return d;
        if (auto d = differs("txtSegus", console.txtSegus->text(), m.secondsBox))
            return d;
        if (auto d = differs("txtSeg", console.txtSeg->text(), m.stepBox))
            return d;
        if (auto d = checkMessages())
            return d;
        if (auto d = checkLogsShowTheirEnd())
            return d;
        if (auto d = checkReach())
            return d;
        if (f_->applicationEnds != 0)
            return QStringLiteral("a handler ended the application");
        return checkDisplay();
    }

    std::optional<QString> checkMessages() const
    {
        QList<BoutModel::Message> shown;
        for (const RecordingMessageBox::Shown& box : f_->messages.shown)
            shown.append({box.text, box.title, iconNumber(box.icon)});
        if (shown == model_.messages)
            return std::nullopt;
        QStringList seen, expected;
        for (const auto& box : shown)
            seen << box.text;
        for (const auto& box : model_.messages)
            expected << box.text;
        return QStringLiteral("message boxes shown: [%1], the rules give [%2]")
            .arg(seen.join(" | "), expected.join(" | "));
    }

    // After an undo or a redo each point log shows its newest entry: the end of its text lies in its view.
    std::optional<QString> checkLogsShowTheirEnd() const
    {
        if (!tookBack_)
            return std::nullopt;
        for (TextBox* box : c_.logs) {
            const auto* log = static_cast<const QPlainTextEdit*>(box->widget());
            QTextCursor end(log->document());
            end.movePosition(QTextCursor::End);
            const QRect shown = log->viewport()->rect();
            const QRect newest = log->cursorRect(end);
            if (!shown.contains(newest))
                return QStringLiteral("%1 shows lines %2 to %3 of its text, its end is at %4 to %5")
                    .arg(log->objectName())
                    .arg(shown.top())
                    .arg(shown.bottom())
                    .arg(newest.top())
                    .arg(newest.bottom());
        }
        return std::nullopt;
    }

    // What the operator can click is what the rules leave open.
    std::optional<QString> checkReach() const
    {
        for (const auto& [button, reach] : c_.reach) {
            const bool expected = model_.open(reach);
            if (live(button) != expected)
                return differs(button->objectName() + " clickable", !expected, expected);
        }
        return std::nullopt;
    }

    std::optional<QString> checkDisplay()
    {
        frmPantalla* display = f_->console().display();
        if (auto d = differs("the display created", display != nullptr, model_.displayExists))
            return d;
        if (!display)
            return std::nullopt;
        if (!c_.displayed[0])
            for (int i = 0; i < BoutModel::kMirroredCount; ++i)
                c_.displayed[i] = display->findChild<Label*>(BoutModel::kMirroredNames[i]);
        for (int i = 0; i < BoutModel::kMirroredCount; ++i) {
            const QString shown = c_.displayed[i]->caption();
            if (shown != c_.mirrored[i]->caption() || shown != model_.displayCaption[i])
                return QStringLiteral("the display's %1 reads \"%2\", the console's \"%3\", the rules give \"%4\"")
                    .arg(BoutModel::kMirroredNames[i], shown.left(60), c_.mirrored[i]->caption().left(60),
                         model_.displayCaption[i].left(60));
        }
        if (auto d = differs("the display's lblPunto colour", c_.displayed[BoutModel::Punto]->foreColor().value(),
                             model_.displayPuntoColour))
            return d;
        return differs("the display's lblTipo colour", c_.displayed[BoutModel::Tipo]->foreColor().value(),
                       model_.displayTipoColour);
    }

    void remember(long event, const QString& done)
    {
        const QString line = QStringLiteral("#%1 %2").arg(event).arg(done);
        if (trace_)
            std::printf("%s\n", qPrintable(line));
        last_.push_back(line);
        if (last_.size() > kEventsShownOnFailure)
            last_.pop_front();
    }

    std::mt19937 random_;
    bool trace_;
    long eventsPerConsole_;
    QStringList texts_;
    std::unique_ptr<ConsoleFixture> f_;
    FakeTimeSource* time_ = nullptr; // the console's Timer1 runs on it
    int boxOpenMs_ = 0;
    bool tookBack_ = false; // this event undid or redid a step
    Controls c_;
    BoutModel model_;
    long undos_ = 0;
    long redos_ = 0;
    BoutModel::Tally tally_;
    std::optional<QString> failure_;
    long consoles_ = 0;
    long keys_ = 0;
    bool active_ = false; // this console has the keyboard focus and takes keys
    std::deque<QString> last_;
    long residentAtMark_ = 0;
};

// The offscreen platform cannot raise a window and says so on every "Activar Pantalla": thousands of
// identical lines that would bury a failure report. Every other message goes through.
QtMessageHandler defaultMessages = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    if (defaultMessages)
        defaultMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    defaultMessages = qInstallMessageHandler(dropRaiseWarnings);
    QApplication app(argc, argv);
    setUpApplication();
    long events = kDefaultEvents;
    unsigned seed = 1;
    bool trace = false;
    long eventsPerConsole = kDefaultEventsPerConsole;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--events" && i + 1 < args.size())
            events = args[++i].toLong();
        else if (args[i] == "--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (args[i] == "--events-per-console" && i + 1 < args.size())
            eventsPerConsole = args[++i].toLong();
        else if (args[i] == "--trace")
            trace = true;
    }
    std::printf("random sequence: seed %u, %ld events, a fresh console every %ld\n", seed, events, eventsPerConsole);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    RandomSequence sequence(seed, trace, eventsPerConsole);
    const auto failure = sequence.run(events);
    const double seconds = clock.elapsed() / 1000.0;
    if (failure) {
        std::printf("FAILED with seed %u %s\nlast events:\n", seed, qPrintable(*failure));
        for (const QString& line : sequence.lastEvents())
            std::printf("  %s\n", qPrintable(line));
        std::printf("0 passed, 1 failed\n");
        return 1;
    }
    const long resident = residentKiB();
    std::printf("clean: %ld events in %.1f s\n", events, seconds);
    const BoutModel::Tally t = sequence.finalTally();
    std::printf("exercised: %ld warnings, %ld time ups, %ld decisions, %ld wins by 8, %ld disqualifications, "
                "%ld withdrawals (%ld with the clock running), %ld cancels (%ld of typed logs), %ld reviews, %ld "
                "resets, %ld refused times, "
                "%ld ticks on a text the clock cannot count\n",
                t.warnings, t.timeUps, t.decisions, t.leadWins, t.disqualifications, t.withdrawals,
                t.withdrawalsWhileRunning, t.cancels, t.typedLogCancels, t.reviews, t.resets, t.refusals,
                t.frozenTicks);
    std::printf("function keys pressed: %ld; undo %ld times, redo %ld times\n", sequence.keysPressed(),
                sequence.undos(), sequence.redos());
    std::printf("undo rule: %ld ticks behind a click's message box, %ld fields kept as a tick, typing or the start "
                "button left them, %ld entries taken out of typed logs (%ld typed logs kept as typed), %ld clocks "
                "put back less the time fought, %ld stopped at zero, %ld kept after a time up\n",
                t.ticksInClicks, t.foreignKept, t.logsSpliced, t.logsKeptAsTyped, t.clocksLessFought, t.clocksAtZero,
                t.clocksKeptAfterTimeUp);
    if (events >= kMemoryMark)
        std::printf("resident memory: %ld KiB after %ld events, %ld KiB after %ld events, growth %ld KiB\n",
                    sequence.residentAtMark(), kMemoryMark, resident, events, resident - sequence.residentAtMark());
    std::printf("1 passed, 0 failed\n");
    return 0;
}
