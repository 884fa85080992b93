// A seeded random sequence of operator events driven into the real console and display: clicks (real mouse
// events) on whatever is visible and enabled, typed texts, ticks. After every event it checks what must
// always hold. Usage: test_random_sequence [--events N] [--seed S] [--events-per-console N] [--trace]
// The test command runs the default 100,000 events; the full run is --events 1000000.
#include "app/application_setup.h"
#include "scoreboard/number_text.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

constexpr long kDefaultEvents = 100'000;
constexpr long kDefaultEventsPerConsole = 5'000; // a fresh console now and then: creation and teardown too
constexpr long kPaintEvery = 250;                // let pending paints run, as an idle event loop would
constexpr long kMemoryMark = 10'000;
constexpr std::size_t kEventsShownOnFailure = 40;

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

// The colour a penalty button shows when its penalty is given.
std::uint32_t givenColour(const QString& button)
{
    if (button.startsWith("cmdChukoku"))
        return 0xFFC0FF;
    if (button.startsWith("cmdKeikoku"))
        return 0xFF80FF;
    if (button.startsWith("cmdHansokuChui"))
        return 0xFF00FF;
    return 0xC000C0; // Hansoku and Shikkaku
}

double loggedPoints(const QString& log)
{
    return log.count(" / YUKO") * 1.0 + log.count(" / WAZA-ARI") * 2.0 + log.count(" / IPPON") * 3.0;
}

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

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
    const std::deque<QString>& lastEvents() const { return last_; }

  private:
    void freshConsole()
    {
        f_.reset();
        f_ = std::make_unique<ConsoleFixture>();
        f_->console().show();
        buttons_ = f_->console().findChildren<Button*>();
        typedLog_ = {};
        previousClock_.clear();
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    QString step()
    {
        f_->messages.shown.clear(); // the recorder answers every box at once; keep it from growing
        const int kind = pick(100);
        if (kind < 22) {
            previousClock_ = f_->caption("lblTiempo");
            f_->tick();
            return "tick";
        }
        previousClock_.clear();
        if (kind < 32) {
            QStringList boxes;
            for (const QString& name : kTextBoxes)
                if (f_->visible(name) && f_->enabled(name))
                    boxes << name;
            if (boxes.isEmpty())
                return "nothing to type into";
            const QString box = boxes[pick(int(boxes.size()))];
            const QString text = texts_[pick(int(texts_.size()))];
            f_->setText(box, text);
            if (box == "txtAca")
                typedLog_[0] = true;
            if (box == "txtAo")
                typedLog_[1] = true;
            return QStringLiteral("type %1 chars into %2: %3").arg(text.size()).arg(box, text.left(20));
        }
        if (kind < 34) {
            f_->click("lblAca");
            return "click lblAca";
        }
        QList<Button*> live;
        for (Button* button : buttons_)
            if (button->isVisibleTo(&f_->console()) && button->isEnabled())
                live << button;
        Button* chosen = live[pick(int(live.size()))];
        const QString name = chosen->objectName();
        f_->click(name);
        if (name == "Command1" || name == "cmdFinalizar")
            typedLog_ = {};
        return "click " + name;
    }

    std::optional<QString> check() const
    {
        if (f_->console().display())
            for (const QString& name : ConsoleFixture::kMirrored)
                if (f_->displayCaption(name) != f_->caption(name))
                    return QStringLiteral("display %1 reads \"%2\", console \"%3\"")
                        .arg(name, f_->displayCaption(name), f_->caption(name));
        if (f_->caption("lblSenshuaca") == "SENSHU" && f_->caption("lblSenshuao") == "SENSHU")
            return QStringLiteral("both sides hold senshu");
        for (const Side* side : {&f_->console().aka(), &f_->console().ao()})
            for (Button* button : side->penaltyButtons) {
                const std::uint32_t colour = button->backColor().value();
                if (colour != SystemColour::ButtonFace.value() && colour != givenColour(button->objectName()))
                    return QStringLiteral("%1 shows colour 0x%2").arg(button->objectName()).arg(colour, 0, 16);
            }
        const Side* sides[] = {&f_->console().aka(), &f_->console().ao()};
        for (int i = 0; i < 2; ++i)
            if (!typedLog_[i] && readNumber(sides[i]->score->caption()) != loggedPoints(sides[i]->log->text()))
                return QStringLiteral("%1 scores %2 but its log holds \"%3\"")
                    .arg(sides[i]->name, sides[i]->score->caption(), sides[i]->log->text());
        static const QRegularExpression clockForm(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
        if (!previousClock_.isEmpty() && clockForm.match(previousClock_).hasMatch() &&
            !clockForm.match(f_->caption("lblTiempo")).hasMatch())
            return QStringLiteral("a tick turned \"%1\" into \"%2\"").arg(previousClock_, f_->caption("lblTiempo"));
        return std::nullopt;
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
    QList<Button*> buttons_;
    std::array<bool, 2> typedLog_{};
    QString previousClock_;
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
    if (events >= kMemoryMark)
        std::printf("resident memory: %ld KiB after %ld events, %ld KiB after %ld events, growth %ld KiB\n",
                    sequence.residentAtMark(), kMemoryMark, resident, events, resident - sequence.residentAtMark());
    std::printf("1 passed, 0 failed\n");
    return 0;
}
