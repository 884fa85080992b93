/*
 * Works out, from the bout's rules, what the console and the display must read after each operator
 * event. act() maps a control's name to one operation (award, cancel, senshu, penalty, start/stop,
 * time setting, reset, review), and reachOf(), open() and typeable() say whether that control can
 * take the click or the keyboard at all. Every caption goes through writeCaption(), which keeps
 * the console's caption and the display's copy together and recolours the display's indicator
 * whenever its Punto changes. advance() turns elapsed milliseconds into ticks, and tick() moves
 * the clock text on through countDown(), which counts on the digit strings themselves so that the
 * field widths stay as they were. Each operation also bumps a counter in tally.
 */
#include "bout_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Both indicator colours take this value whenever no side is named: a time warning, time up, a tie
// with no senshu, a reset.
constexpr std::uint32_t kNeutral = 0x80000012;
constexpr std::uint32_t kGreen = 0x00C000;
constexpr std::uint32_t kDarkYellow = 0x00C0C0;

// Per-side constants: the label text, the two indicator colours and the names of the side's
// controls, which act() and reachOf() compare against.
struct SideFacts {
    QString name;
    std::uint32_t sideColour;
    std::uint32_t actionColour;
    QString pointButtons[3]; // Yuko, Waza-ari, Ippon
    QString cancelButton;
    QString senshuButton;
    QString logBox;
};
// Indexed by SideIndex: entry 0 is Aka, entry 1 is Ao.
const SideFacts kSides[2] = {
    {"AKA",
     0x0000FF,
     0x0000C0,
     {"cmdAcaYuko", "cmdAcaWazaAri", "cmdAcaIppon"},
     "cmdAnularAca",
     "cmdSenshuaca",
     "txtAca"},
    {"AO", 0xFF0000, 0xC00000, {"cmdAoYuko", "cmdAoWazaAri", "cmdAoIppon"}, "cmdAnularAo", "cmdSenshuao", "txtAo"},
};

// points is what the award adds to the score, entry is appended to the side's log, and word goes
// on Tipo.
struct AwardFacts {
    int points;
    QString entry;
    QString word;
};
// Indexed by the award number 0..2, in the same order as pointButtons; the entries end in distinct
// letters (O, I, N), which is how cancel() tells them apart.
const AwardFacts kAwards[3] = {{1, " / YUKO", "YUKO"}, {2, " / WAZA-ARI", "WAZA-ARI"}, {3, " / IPPON", "IPPON"}};

// Indexed by penalty step; steps 3 and 4 disqualify in togglePenalty().
const QString kPenaltyWords[5] = {"CHUKOKU", "KEIKOKU", "HANSOKU-CHUI", "HANSOKU", "SHIKKAKU"};

BoutModel::SideIndex other(BoutModel::SideIndex side)
{
    return side == BoutModel::Aka ? BoutModel::Ao : BoutModel::Aka;
}

BoutModel::Mirrored scoreField(BoutModel::SideIndex side)
{
    return side == BoutModel::Aka ? BoutModel::Score0 : BoutModel::Score1;
}

BoutModel::Mirrored senshuField(BoutModel::SideIndex side)
{
    return side == BoutModel::Aka ? BoutModel::Senshu0 : BoutModel::Senshu1;
}

// An empty field is not digits, so countDown() refuses a clock such as ":30".
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// True on an empty view as well; countDown() only calls it after isDigits() has passed.
bool allZero(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// A non-zero decimal text less one, in as many digits as it had.
QString lessOne(QString digits)
{
    // Borrows from the right: "10" becomes "09" and "100" becomes "099". Callers check allZero()
    // first, so the loop always finds a non-zero digit.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'0') {
            digits[i] = QChar(digits[i].unicode() - 1);
            break;
        }
        digits[i] = u'9';
    }
    return digits;
}

QString padded(const QString& digits, qsizetype width)
{
    // Pads on the left and never cuts, so padded("1", 2) is "01" and padded("59", 1) stays "59".
    return digits.size() >= width ? digits : QString(width - digits.size(), u'0') + digits;
}

// A whole or fractional number as the shortest plain decimal text; a number too long to read (hundreds of
// digits) is written as 0.
QString decimalText(double value)
{
    // -0.0 compares equal to 0, so it also yields "0" rather than "-0".
    if (value == 0 || !std::isfinite(value))
        return "0";
    // Fifteen significant digits, so 8.0 gives "8" and 2.5 gives "2.5".
    return QString::number(value, 'g', 15);
}

} // namespace

// In the order of the Mirrored enum, so kMirroredNames[field] names that field's label.
const QStringList BoutModel::kMirroredNames = {"lblAca",    "lblAo",        "lblPunto",   "lblTipo",
                                               "lblTiempo", "lblSenshuaca", "lblSenshuao"};

// clang-format off
const QStringList BoutModel::kPenaltyNames = {
    "cmdChukokuC1Aka", "cmdKeikokuC1Aka", "cmdHansokuChuiC1Aka", "cmdHansokuC1Aka", "cmdSHIKca1Aka",
    "cmdChukokuC2Aka", "cmdKeikokuC2Aka", "cmdHansokuChuiC2Aka", "cmdHansokuC2Aka", "cmdSHIKca2Aka",
    "cmdChukokuC1Ao",  "cmdKeikokuC1Ao",  "cmdHansokuChuiC1Ao",  "cmdHansokuC1Ao",  "cmdSHIKca1Ao",
    "cmdChukokuC2Ao",  "cmdKeikokuC2Ao",  "cmdHansokuChuiC2Ao",  "cmdHansokuC2Ao",  "cmdSHIKc2Ao",
};
// clang-format on

std::uint32_t BoutModel::givenColour(int step)
{
    static constexpr std::uint32_t kColours[5] = {0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0xC000C0};
    // No range check: step must be 0..4.
    return kColours[step];
}

double BoutModel::numberIn(const QString& text)
{
    // Skips blanks, takes one sign, digits and at most one point, and stops at anything else: "
    // +12.5s" reads 12.5, "-" or "." alone read 0.
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    QString number;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        number += text[at++];
    bool anyDigit = false;
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            number += c;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            number += c;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    // A trailing point, as in "7.", gets a zero so the text parses as "7.0".
    if (number.endsWith(u'.'))
        number += u'0';
    return number.toDouble();
}

std::optional<BoutModel::Countdown> BoutModel::countDown(const QString& clock)
{
    // Splits at the first colon only, so "1:2:3" gives seconds "2:3", which are not digits, and
    // the clock cannot count.
    const qsizetype colon = clock.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QString minutes = clock.left(colon);
    const QString seconds = clock.mid(colon + 1);
    if (!isDigits(minutes) || !isDigits(seconds))
        return std::nullopt;
    Countdown next;
    if (allZero(minutes) && allZero(seconds)) {
        // Already at zero: one second past it, shown by its magnitude.
        next.text = minutes + u':' + padded("1", seconds.size());
        return next;
    }
    // Widths are kept: "01:00" borrows a minute and gives "00:59", and "10:05" gives "10:04".
    QString newMinutes = minutes;
    QString newSeconds;
    if (!allZero(seconds)) {
        newSeconds = lessOne(seconds);
    } else {
        newMinutes = lessOne(minutes);
        newSeconds = padded("59", seconds.size());
    }
    next.text = newMinutes + u':' + newSeconds;
    const bool noMinutes = allZero(newMinutes);
    // The warning fires on the tick that reaches exactly fifteen seconds with no minutes left
    // ("00:16" to "00:15"), and time up on the tick that reaches "00:00".
    next.warning = noMinutes && numberIn(newSeconds) == 15;
    next.timeUp = noMinutes && allZero(newSeconds);
    return next;
}

// ---- writes, each as the console makes it; a mirrored caption reaches the display at once ----

void BoutModel::writeCaption(Mirrored field, const QString& text)
{
    // Any mirrored write brings the display into being and copies the text to it at once.
    caption[field] = text;
    displayExists = true;
    displayCaption[field] = text;
    if (field != Punto)
        return;
    // The display colours its indicator from the new who and the what it shows at this moment.
    const QString& who = displayCaption[Punto];
    const QString& what = displayCaption[Tipo];
    if (who == "AKA") {
        displayPuntoColour = kSides[Aka].sideColour;
        displayTipoColour = kSides[Aka].actionColour;
    }
    if (who == "AO") {
        displayPuntoColour = kSides[Ao].sideColour;
        displayTipoColour = kSides[Ao].actionColour;
    }
    // Checked last, so it overrides a side: "TIEMPO" or an "ATOSHI..." Tipo give neutral. Any
    // other who ("-", "HANTEI") leaves the display's colours as they were.
    if (who.startsWith(u'T') || what.startsWith(QLatin1String("AT"))) {
        displayPuntoColour = kNeutral;
        displayTipoColour = kNeutral;
    }
}

void BoutModel::writeScore(SideIndex side, long long score)
{
    sides[side].score = score;
    writeCaption(scoreField(side), QString::number(score));
}

void BoutModel::indicate(std::uint32_t whoColour, const QString& who, std::uint32_t whatColour, const QString& what)
{
    // The colour is set before each caption, so the console's colour and text change together.
    puntoColour = whoColour;
    writeCaption(Punto, who);
    tipoColour = whatColour;
    writeCaption(Tipo, what);
}

void BoutModel::indicateSide(SideIndex side, const QString& what)
{
    indicate(kSides[side].sideColour, kSides[side].name, kSides[side].actionColour, what);
}

void BoutModel::setFrames(bool enabled)
{
    sides[Aka].frameEnabled = enabled;
    sides[Ao].frameEnabled = enabled;
}

void BoutModel::declareWinner(SideIndex winner)
{
    timerRunning = false;
    startCaption = "Iniciar";
    startColour = kGreen;
    setFrames(false);
    indicateSide(winner, "NO KACHI");
    winnerName = "COMPETIDOR";
    winnerClub = "GIMNASIO";
    startEnabled = false;
    resultEnabled = true;
    reviewVisible = true;
}

// ---- operations ----

void BoutModel::award(SideIndex side, int award)
{
    // award is 0..2. A lead of eight or more after the award ends the bout; for example, 5 to 0
    // followed by an Ippon makes 8 to 0.
    const AwardFacts& facts = kAwards[award];
    writeScore(side, sides[side].score + facts.points);
    sides[side].log += facts.entry;
    indicateSide(side, facts.word);
    if (sides[side].score - sides[other(side)].score >= 8) {
        ++tally.leadWins;
        declareWinner(side);
    }
}

void BoutModel::cancel(SideIndex side)
{
    QString& log = sides[side].log;
    // An empty log only brings up a message; the score stays as it is.
    if (log.isEmpty()) {
        show({kSides[side].name + " AUN NO HA GENERADO PUNTOS", kSides[side].name + " NO TIENE PUNTOS", 0});
        return;
    }
    // The first award whose entry ends in the log's last letter is the one taken back. A log
    // ending in any other letter changes nothing and shows no message.
    for (const AwardFacts& facts : kAwards) {
        if (log.back() != facts.entry.back())
            continue;
        ++tally.cancels;
        // A log typed by the operator can end in the right letter without holding the whole entry;
        // for example, "xN" counts as an Ippon and is cleared to nothing.
        if (!log.endsWith(facts.entry))
            ++tally.typedLogCancels;
        // A typed log shorter than the entry its letter stands for loses all it has.
        log.truncate(std::max<qsizetype>(0, log.size() - facts.entry.size()));
        writeScore(side, sides[side].score - facts.points);
        return;
    }
}

void BoutModel::senshu(SideIndex side)
{
    // Clearing the other side first leaves at most one SENSHU from these buttons.
    writeCaption(senshuField(other(side)), "");
    writeCaption(senshuField(side), "SENSHU");
}

void BoutModel::togglePenalty(const Penalty& p)
{
    // The side's ten marks are laid out category by category, five steps each.
    bool& given = sides[p.side].given[p.category * 5 + p.step];
    const SideFacts& facts = kSides[p.side];
    const bool giving = !given;
    given = giving;
    // Hansoku and Shikkaku: giving one hands the bout to the other side, and taking it back
    // reopens the bout with the clock stopped.
    if (p.step >= 3) {
        if (giving) {
            ++tally.disqualifications;
            indicateSide(p.side, kPenaltyWords[p.step]);
            declareWinner(other(p.side));
        } else {
            ++tally.withdrawals;
            if (timerRunning)
                ++tally.withdrawalsWhileRunning; // after a review of a running clock, which stops here
            timerRunning = false;
            tipoColour = facts.actionColour;
            writeCaption(Tipo, "-");
            startCaption = "Iniciar";
            startColour = kGreen;
            startEnabled = true;
            setFrames(true);
            puntoColour = facts.sideColour;
            writeCaption(Punto, facts.name);
            winnerName = "-";
            winnerClub = "-";
            resultEnabled = false;
        }
        return;
    }
    // Lesser steps only change the indicator: the penalty's word when given, "-" when taken back.
    if (giving) {
        indicateSide(p.side, kPenaltyWords[p.step]);
    } else {
        tipoColour = facts.actionColour;
        writeCaption(Tipo, "-");
    }
    // A category-2 step takes the side's senshu, but for Ao's Keikoku withdrawn.
    const bool keepsSenshu = p.side == Ao && p.category == 1 && p.step == 1 && !giving;
    if (p.category == 1 && !keepsSenshu)
        writeCaption(senshuField(p.side), "");
}

void BoutModel::startStop()
{
    // Only the first letter counts: I (Iniciar, INICIAR) or T (TSUZUKETE) starts, Y (YAME !!!)
    // pauses, and any other caption does nothing here.
    const QChar first = startCaption.isEmpty() ? QChar() : startCaption[0];
    if (first == u'I' || first == u'T') {
        setFrames(false);
        timerRunning = true;
        timeFrameEnabled = false;
        startCaption = "YAME !!!";
        startColour = kDarkYellow;
    } else if (first == u'Y') {
        timerRunning = false;
        startCaption = "TSUZUKETE";
        startColour = kGreen;
        setFrames(true);
    }
    // "FIN", left by time up, makes the next click on Start decide the bout.
    if (startCaption.startsWith(u'F'))
        decide();
}

void BoutModel::decide()
{
    ++tally.decisions;
    timerRunning = false;
    startCaption = "Iniciar";
    startColour = kGreen;
    setFrames(false);
    const long long aka = sides[Aka].score;
    const long long ao = sides[Ao].score;
    // A score difference decides the bout outright. On a tie, a SENSHU holder is named; with none,
    // the indicator reads HANTEI. Either way a tie leaves the result closed.
    if (aka != ao) {
        const SideIndex winner = aka > ao ? Aka : Ao;
        indicateSide(winner, "NO KACHI");
        winnerName = "COMPETIDOR";
        winnerClub = "GIMNASIO";
    }
    resultEnabled = true;
    if (aka == ao) {
        // Ao is checked before Aka, so if both labels read SENSHU, Aka's indication is the one
        // written last.
        if (caption[Senshu1] == "SENSHU")
            indicateSide(Ao, "NO KACHI");
        if (caption[Senshu0] == "SENSHU")
            indicateSide(Aka, "NO KACHI");
        if (caption[Senshu0].isEmpty() && caption[Senshu1].isEmpty())
            indicate(kNeutral, "HANTEI", kNeutral, "-");
        resultEnabled = false;
    }
    startEnabled = false;
    reviewVisible = true;
}

void BoutModel::setTime()
{
    // Accepts only two-character boxes with minutes above zero and seconds below 60 and not
    // negative: "10" and "00" set "10:00", while "00" and "30", or "5" and "00", are refused.
    const double minutes = numberIn(minutesBox);
    const double seconds = numberIn(secondsBox);
    if (minutes > 0 && seconds < 60 && !secondsBox.startsWith(u'-') && minutesBox.size() == 2 &&
        secondsBox.size() == 2) {
        setClock(minutesBox + u':' + secondsBox, true);
        return;
    }
    ++tally.refusals;
    show({"ERROR EN ASIGNACION DE VALORES", "ERROR", 1});
}

void BoutModel::stepSeconds(int direction)
{
    const double step = numberIn(stepBox);
    // Any step outside 1..59 is refused, and the step box is reset to "0".
    if (step < 1 || step > 59) {
        ++tally.refusals;
        show({"ERROR EN ASIGNACION DE VALORES", "ERROR", 1});
        stepBox = "0";
        return;
    }
    // The seconds are the whole field after the colon, the minutes field stays as it is; a text without a
    // colon has its two characters from the fourth on read as the seconds.
    const QString& clock = caption[Tiempo];
    const qsizetype colon = clock.indexOf(u':');
    const QString kept = colon < 0 ? clock.left(3) : clock.left(colon + 1);
    const QString field = colon < 0 ? clock.mid(3, 2) : clock.mid(colon + 1);
    // For example, "01:05" with a step of 3 gives "01:08". "01:05" minus 10 gives -5, which
    // becomes "00". The sum is not carried into the minutes.
    QString seconds = decimalText(numberIn(field) + direction * step);
    if (seconds.size() < 2)
        seconds.prepend(u'0');
    if (direction < 0 && seconds.startsWith(u'-'))
        seconds = "00";
    // false keeps what is left of the running second.
    setClock(kept + seconds, false);
}

void BoutModel::reset()
{
    // Scores, logs, penalty marks and both senshu labels are cleared. The clock is reset from the
    // boxes, starting on a full second.
    ++tally.resets;
    winnerName = "-";
    winnerClub = "-";
    resultEnabled = false;
    startEnabled = true;
    writeScore(Aka, 0);
    writeScore(Ao, 0);
    indicate(kNeutral, "-", kNeutral, "-");
    sides[Aka].log.clear();
    sides[Ao].log.clear();
    reviewVisible = false;
    timeFrameEnabled = true;
    setClock(minutesBox + u':' + secondsBox, true);
    for (SideState& side : sides)
        side.given.fill(false);
    writeCaption(Senshu1, "");
    writeCaption(Senshu0, "");
}

void BoutModel::review()
{
    ++tally.reviews;
    show({"Ha solicitado revision de los puntos de la pelea", "Puntos", 2});
    startEnabled = true;
    setFrames(true);
}

void BoutModel::setClock(const QString& text, bool newSecond)
{
    // Inside a click, only the first clock write records the reading, so clockBefore is the clock
    // as the click found it.
    if (recording_ && !recording_->clockBefore)
        recording_->clockBefore = clockReading();
    writeCaption(Tiempo, text);
    if (newSecond)
        secondLeftMs_ = 1000;
}

void BoutModel::show(const Message& message)
{
    // whileBoxOpen runs before the operation goes on, so time the caller lets pass there falls
    // inside the click.
    messages.append(message);
    if (whileBoxOpen)
        whileBoxOpen();
}

void BoutModel::advance(int milliseconds)
{
    // Only running time counts; a tick that runs the clock out stops it with a whole second to come.
    while (timerRunning && milliseconds >= secondLeftMs_) {
        milliseconds -= secondLeftMs_;
        foughtMs_ += secondLeftMs_;
        secondLeftMs_ = 1000;
        // recording_ is set only while an undoable click is in progress.
        if (recording_)
            ++tally.ticksInClicks;
        // A tick is never undone, so it runs as a foreign event.
        foreign([this] { tick(); });
    }
    if (timerRunning) {
        secondLeftMs_ -= milliseconds;
        foughtMs_ += milliseconds;
    }
}

void BoutModel::tick()
{
    if (!timerRunning)
        return;
    const std::optional<Countdown> next = countDown(caption[Tiempo]);
    // A clock text that countDown() cannot read stays frozen while the timer keeps running.
    if (!next) {
        ++tally.frozenTicks;
        return;
    }
    writeCaption(Tiempo, next->text);
    if (next->warning) {
        ++tally.warnings;
        puntoColour = kNeutral;
        tipoColour = kNeutral;
        writeCaption(Punto, "-");
        writeCaption(Tipo, "ATOSHI BARAKU");
    }
    if (next->timeUp) {
        ++tally.timeUps;
        ++timeUps_;
        timerRunning = false;
        // "FIN" starts with F, so the next click on Start goes to decide().
        startCaption = "FIN";
        puntoColour = kNeutral;
        tipoColour = kNeutral;
        // "TIEMPO" starts with T, so writeCaption() also turns the display's colours neutral.
        writeCaption(Punto, "TIEMPO");
        writeCaption(Tipo, "FINALIZADO");
        setFrames(true);
    }
}

// ---- what the operator can reach ----

BoutModel::Reach BoutModel::reachOf(const QString& name)
{
    // A penalty's index divided by ten gives its side, so each side's ten buttons sit in that
    // side's frame.
    const qsizetype penalty = kPenaltyNames.indexOf(name);
    for (int s = 0; s < 2; ++s) {
        const SideFacts& facts = kSides[s];
        if (name == facts.cancelButton || name == facts.pointButtons[0] || name == facts.pointButtons[1] ||
            name == facts.pointButtons[2] || (penalty >= 0 && penalty / kPenaltiesPerSide == s) ||
            (s == Aka && name == "lblAca"))
            return s == Aka ? Reach::AkaFrame : Reach::AoFrame;
    }
    if (name == "cmdIniciar")
        return Reach::Start;
    if (name == "cmdOki")
        return Reach::TimeFrame;
    if (name == "cmdRevision")
        return Reach::Review;
    if (name == "Command1" || name == "cmdPantalla" || name == "cmdSenshuaca" || name == "cmdSenshuao" ||
        name == "cmdPlus" || name == "cmdMinus")
        return Reach::Always;
    return Reach::Never; // the foul buttons and the winner panel's button are never shown
}

bool BoutModel::open(Reach reach) const
{
    switch (reach) {
    case Reach::AkaFrame:
        return sides[Aka].frameEnabled;
    case Reach::AoFrame:
        return sides[Ao].frameEnabled;
    case Reach::Start:
        return startEnabled;
    case Reach::TimeFrame:
        return timeFrameEnabled;
    case Reach::Review:
        return reviewVisible;
    case Reach::Always:
        return true;
    case Reach::Never:
        return false;
    }
    // Reached only by a value outside the enum.
    return false;
}

void BoutModel::act(const QString& name)
{
    // Each side's point, cancel and senshu buttons are tried first; a name that matches nothing
    // does nothing.
    for (int s = 0; s < 2; ++s) {
        const SideIndex side = SideIndex(s);
        for (int a = 0; a < 3; ++a)
            if (name == kSides[s].pointButtons[a]) {
                award(side, a);
                return;
            }
        if (name == kSides[s].cancelButton) {
            cancel(side);
            return;
        }
        if (name == kSides[s].senshuButton) {
            senshu(side);
            return;
        }
    }
    if (const qsizetype penalty = kPenaltyNames.indexOf(name); penalty >= 0) {
        // Index 13, "cmdHansokuC1Ao", gives side 13 / 10 = Ao, category (13 % 10) / 5 = 0 and step
        // 13 % 5 = 3.
        togglePenalty({SideIndex(penalty / kPenaltiesPerSide), int(penalty % kPenaltiesPerSide) / 5, int(penalty % 5)});
        return;
    }
    if (name == "cmdIniciar")
        startStop();
    else if (name == "cmdOki")
        setTime();
    else if (name == "cmdPlus")
        stepSeconds(+1);
    else if (name == "cmdMinus")
        stepSeconds(-1);
    else if (name == "Command1")
        reset();
    else if (name == "cmdRevision")
        review();
    else if (name == "cmdPantalla" || name == "lblAca")
        displayExists = true; // "Activar Pantalla" creates it; a click on Aka's score copies it again
}

bool BoutModel::typeable(const QString& box) const
{
    if (box == kSides[Aka].logBox)
        return sides[Aka].frameEnabled;
    if (box == kSides[Ao].logBox)
        return sides[Ao].frameEnabled;
    if (box == "txtMin" || box == "txtSegus")
        return timeFrameEnabled;
    // The step box takes the keyboard whatever state the bout is in; an unknown box never does.
    return box == "txtSeg";
}

bool BoutModel::type(const QString& box, const QString& text)
{
    if (!typeable(box))
        return false;
    // Only the five boxes accepted by typeable() get this far, so the last branch is always
    // txtSeg.
    QString& typedInto = box == kSides[Aka].logBox  ? sides[Aka].log
                         : box == kSides[Ao].logBox ? sides[Ao].log
                         : box == "txtMin"          ? minutesBox
                         : box == "txtSegus"        ? secondsBox
                                                    : stepBox;
    // Typing is never undone, so it runs as a foreign event.
    foreign([&] { typedInto = text; });
    return true;
}
