// The model's undo and redo, worked out from the undo rule on the model's own fields: a step is what one click
// changed; an undo puts each of those fields back unless something never undone (a tick, typing, the clock's
// start, pause or resume) has changed it since, takes a click's entry out of a log typed into since, and puts
// the clock back less the fight time run since. A redo takes an undo back by the same rule.
#include "bout_model.h"

#include <vector>

namespace {

// A whole number of any length, as a clock's typed fields can be: decimal digits, the least significant first.
class Whole {
  public:
    explicit Whole(QStringView decimal)
    {
        for (qsizetype i = decimal.size(); i-- > 0;)
            digits_.push_back(decimal[i].unicode() - u'0');
        trim();
    }
    explicit Whole(unsigned long long value)
    {
        for (; value > 0; value /= 10)
            digits_.push_back(int(value % 10));
    }

    void multiply(int factor)
    {
        int carry = 0;
        for (int& digit : digits_) {
            const int product = digit * factor + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10)
            digits_.push_back(carry % 10);
        trim();
    }

    void add(const Whole& other)
    {
        digits_.resize(std::max(digits_.size(), other.digits_.size()) + 1, 0);
        int carry = 0;
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            const int sum = digits_[i] + (i < other.digits_.size() ? other.digits_[i] : 0) + carry;
            digits_[i] = sum % 10;
            carry = sum / 10;
        }
        trim();
    }

    // Takes `other` away; false, and nothing changed, when nothing would be left.
    bool subtract(const Whole& other)
    {
        if (!greaterThan(other))
            return false;
        int borrow = 0;
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            int difference = digits_[i] - (i < other.digits_.size() ? other.digits_[i] : 0) - borrow;
            borrow = difference < 0;
            digits_[i] = difference + 10 * borrow;
        }
        trim();
        return true;
    }

    // Divides by a small divisor; returns the remainder.
    int divide(int divisor)
    {
        int remainder = 0;
        for (std::size_t i = digits_.size(); i-- > 0;) {
            const int current = remainder * 10 + digits_[i];
            digits_[i] = current / divisor;
            remainder = current % divisor;
        }
        trim();
        return remainder;
    }

    QString text(qsizetype width) const
    {
        QString out;
        for (std::size_t i = digits_.size(); i-- > 0;)
            out += QChar(u'0' + digits_[i]);
        return out.size() >= width ? out : QString(width - out.size(), u'0') + out;
    }

  private:
    bool greaterThan(const Whole& other) const
    {
        if (digits_.size() != other.digits_.size())
            return digits_.size() > other.digits_.size();
        for (std::size_t i = digits_.size(); i-- > 0;)
            if (digits_[i] != other.digits_[i])
                return digits_[i] > other.digits_[i];
        return false;
    }
    void trim()
    {
        while (!digits_.empty() && digits_.back() == 0)
            digits_.pop_back();
    }

    std::vector<int> digits_;
};

// One edit between two texts: the common beginning kept, then `removed` characters of the first text replaced by
// `inserted` characters of the second, then the common end kept.
struct Splice {
    qsizetype at;
    qsizetype removed;
    qsizetype inserted;
};

Splice spliceBetween(const QString& from, const QString& to)
{
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype at = 0;
    while (at < shorter && from[at] == to[at])
        ++at;
    qsizetype end = 0;
    while (end < shorter - at && from[from.size() - 1 - end] == to[to.size() - 1 - end])
        ++end;
    return {at, from.size() - at - end, to.size() - at - end};
}

// A log typed into since a click: the click's own change (from `before` to `after`) taken out of the text now,
// what was typed kept; nothing when the typing went into the click's own text.
std::optional<QString> takeOut(const QString& before, const QString& after, const QString& now)
{
    const Splice own = spliceBetween(before, after);
    const Splice typed = spliceBetween(after, now);
    qsizetype start = own.at;
    qsizetype end = own.at + own.inserted;
    if (end <= typed.at) {
        // all before the typing: where it was
    } else if (start >= typed.at + typed.removed) {
        start += typed.inserted - typed.removed;
        end += typed.inserted - typed.removed;
    } else {
        return std::nullopt;
    }
    return now.left(start) + before.mid(own.at, own.removed) + now.mid(end);
}

} // namespace

BoutModel::ClockReading BoutModel::lessFought(const ClockReading& reading, long long foughtMs)
{
    if (foughtMs == 0 || !countDown(reading.text))
        return reading;
    const qsizetype colon = reading.text.indexOf(u':');
    // A field of more than 15 digits holds no time an undo can take fought time from: the clock comes back as it was.
    if (colon > 15 || reading.text.size() - colon - 1 > 15)
        return reading;
    // The exact time left is (whole - 1) s + the part of a second; less the time fought, rounded up to whole
    // seconds, it is that many seconds with what is left over as the new part of a second.
    const long long part = reading.secondLeftMs - foughtMs;
    const long long roundedUp = part > 0 ? (part + 999) / 1000 : -(-part / 1000);
    const long long lost = 1 - roundedUp; // whole seconds the text loses: at least 0
    Whole left(QStringView(reading.text).left(colon));
    left.multiply(60);
    left.add(Whole(QStringView(reading.text).mid(colon + 1)));
    if (!left.subtract(Whole(static_cast<unsigned long long>(lost))))
        return {QStringLiteral("00:00"), 1000};
    const int seconds = left.divide(60);
    return {left.text(2) + u':' + Whole(static_cast<unsigned long long>(seconds)).text(2), int(part + lost * 1000)};
}

// ---- the held fields ----

BoutModel::Value BoutModel::value(int field) const
{
    switch (field) {
    case StartCaption:
        return startCaption;
    case StartColour:
        return startColour;
    case StartEnabled:
        return startEnabled;
    case AkaFrame:
        return sides[Aka].frameEnabled;
    case AoFrame:
        return sides[Ao].frameEnabled;
    case TimeFrame:
        return timeFrameEnabled;
    case ResultEnabled:
        return resultEnabled;
    case ReviewVisible:
        return reviewVisible;
    case AkaScore:
        return caption[Score0];
    case AoScore:
        return caption[Score1];
    case AkaLog:
        return sides[Aka].log;
    case AoLog:
        return sides[Ao].log;
    case AkaSenshu:
        return caption[Senshu0];
    case AoSenshu:
        return caption[Senshu1];
    case PuntoColour:
        return puntoColour;
    case PuntoCaption:
        return caption[Punto];
    case TipoColour:
        return tipoColour;
    case TipoCaption:
        return caption[Tipo];
    case WinnerName:
        return winnerName;
    case WinnerClub:
        return winnerClub;
    case StepBox:
        return stepBox;
    case DisplayPuntoColour:
        return displayPuntoColour;
    case DisplayTipoColour:
        return displayTipoColour;
    default: {
        const int penalty = field - FirstPenalty;
        return sides[penalty / kPenaltiesPerSide].given[penalty % kPenaltiesPerSide];
    }
    }
}

// Written as a handler writes it: a mirrored caption reaches the display, which colours its indicator anew.
void BoutModel::assign(int field, const Value& v)
{
    const auto text = [&] { return std::get<QString>(v); };
    const auto colour = [&] { return std::get<std::uint32_t>(v); };
    const auto flag = [&] { return std::get<bool>(v); };
    switch (field) {
    case StartCaption:
        startCaption = text();
        break;
    case StartColour:
        startColour = colour();
        break;
    case StartEnabled:
        startEnabled = flag();
        break;
    case AkaFrame:
        sides[Aka].frameEnabled = flag();
        break;
    case AoFrame:
        sides[Ao].frameEnabled = flag();
        break;
    case TimeFrame:
        timeFrameEnabled = flag();
        break;
    case ResultEnabled:
        resultEnabled = flag();
        break;
    case ReviewVisible:
        reviewVisible = flag();
        break;
    case AkaScore:
    case AoScore: {
        const SideIndex side = field == AkaScore ? Aka : Ao;
        writeCaption(side == Aka ? Score0 : Score1, text());
        sides[side].score = text().toLongLong();
        break;
    }
    case AkaLog:
        sides[Aka].log = text();
        break;
    case AoLog:
        sides[Ao].log = text();
        break;
    case AkaSenshu:
        writeCaption(Senshu0, text());
        break;
    case AoSenshu:
        writeCaption(Senshu1, text());
        break;
    case PuntoColour:
        puntoColour = colour();
        break;
    case PuntoCaption:
        writeCaption(Punto, text());
        break;
    case TipoColour:
        tipoColour = colour();
        break;
    case TipoCaption:
        writeCaption(Tipo, text());
        break;
    case WinnerName:
        winnerName = text();
        break;
    case WinnerClub:
        winnerClub = text();
        break;
    case StepBox:
        stepBox = text();
        break;
    case DisplayPuntoColour:
        displayPuntoColour = colour();
        break;
    case DisplayTipoColour:
        displayTipoColour = colour();
        break;
    default: {
        const int penalty = field - FirstPenalty;
        sides[penalty / kPenaltiesPerSide].given[penalty % kPenaltiesPerSide] = flag();
    }
    }
}

BoutModel::Snapshot BoutModel::snapshot() const
{
    Snapshot all;
    for (int field = 0; field < kHeldCount; ++field)
        all[field] = value(field);
    return all;
}

namespace {

template <typename Snapshot, typename FieldChange>
std::vector<FieldChange> changesBetween(const Snapshot& before, const Snapshot& after)
{
    std::vector<FieldChange> changes;
    for (int field = 0; field < int(before.size()); ++field)
        if (before[field] != after[field])
            changes.push_back({field, before[field], after[field]});
    return changes;
}

} // namespace

// ---- events ----

void BoutModel::foreign(const std::function<void()>& event)
{
    const Snapshot before = snapshot();
    event();
    ++serial_;
    for (int field = 0; field < kHeldCount; ++field) {
        const Value now = value(field);
        if (now == before[field])
            continue;
        lastForeign_[field] = serial_;
        if (recording_)
            recording_->before[field] = now;
    }
}

bool BoutModel::undoable(const QString& name) const
{
    if (name == "cmdIniciar")
        return startCaption.startsWith(u'F'); // the decision; the start, pause and resume are never undone
    return name != "cmdPantalla" && name != "lblAca";
}

bool BoutModel::click(const QString& name)
{
    if (!open(reachOf(name)))
        return false;
    if (!undoable(name)) {
        foreign([&] { act(name); });
        return true;
    }
    recording_ = Recording{snapshot(), std::nullopt};
    act(name);
    const Recording made = std::move(*recording_);
    recording_.reset();
    Change step;
    step.fields = changesBetween<Snapshot, FieldChange>(made.before, snapshot());
    const bool clockTextChanged = made.clockBefore && made.clockBefore->text != caption[Tiempo];
    if (step.fields.empty() && !clockTextChanged)
        return true;
    step.clockBefore = made.clockBefore;
    step.foughtMs = foughtMs_;
    step.timeUps = timeUps_;
    step.serial = ++serial_;
    done_.push_back(std::move(step));
    undone_.clear();
    return true;
}

// ---- undo and redo ----

void BoutModel::stopForUndo()
{
    if (startCaption.startsWith(u'Y'))
        startStop();
    timerRunning = false;
}

bool BoutModel::undo()
{
    if (done_.empty())
        return false;
    if (timerRunning) {
        foreign([this] { stopForUndo(); });
        pausedNow_ = true;
    }
    Change step = std::move(done_.back());
    done_.pop_back();
    undone_.push_back(takeBack(step));
    pausedNow_ = false;
    return true;
}

bool BoutModel::redo()
{
    if (undone_.empty() || timerRunning)
        return false;
    Change undone = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(takeBack(undone));
    return true;
}

BoutModel::Change BoutModel::takeBack(const Change& change)
{
    const Snapshot before = snapshot();
    const ClockReading clockBefore = clockReading();
    std::array<bool, kHeldCount> putBack{};
    for (const FieldChange& field : change.fields) {
        // What the pause before this undo wrote stays, changed or not: the start button and the side frames.
        const bool writtenByThePause = pausedNow_ && (field.field == StartCaption || field.field == StartColour ||
                                                      field.field == AkaFrame || field.field == AoFrame);
        const bool changedSinceThen = changedSince(field.field, change.serial) || writtenByThePause;
        if (field.field == AkaLog || field.field == AoLog) {
            takeBackLog(field, changedSinceThen);
            continue;
        }
        if (changedSinceThen) {
            ++tally.foreignKept;
            continue;
        }
        putBack[field.field] = true;
        if (field.field != DisplayPuntoColour && field.field != DisplayTipoColour)
            assign(field.field, field.before);
    }
    bool clockWritten = false;
    if (change.clockBefore)
        takeBackClock(change, clockWritten);
    standStill();
    // The display's colour rule ran on the captions written back; what it made of them is not kept.
    for (const FieldChange& field : change.fields)
        if (putBack[field.field] && (field.field == DisplayPuntoColour || field.field == DisplayTipoColour))
            assign(field.field, field.before);
    for (const int field : {DisplayPuntoColour, DisplayTipoColour})
        if (!putBack[field])
            assign(field, before[field]);

    Change reverse;
    reverse.fields = changesBetween<Snapshot, FieldChange>(before, snapshot());
    if (clockWritten)
        reverse.clockBefore = clockBefore;
    reverse.foughtMs = foughtMs_;
    reverse.timeUps = timeUps_;
    reverse.serial = ++serial_;
    return reverse;
}

void BoutModel::takeBackLog(const FieldChange& change, bool typedSince)
{
    QString& log = sides[change.field == AkaLog ? Aka : Ao].log;
    if (!typedSince) {
        log = std::get<QString>(change.before);
        return;
    }
    const std::optional<QString> back = takeOut(std::get<QString>(change.before), std::get<QString>(change.after), log);
    if (!back) {
        ++tally.logsKeptAsTyped;
        return;
    }
    ++tally.logsSpliced;
    log = *back;
}

void BoutModel::takeBackClock(const Change& change, bool& written)
{
    if (timeUps_ > change.timeUps) {
        ++tally.clocksKeptAfterTimeUp; // time up is never undone
        return;
    }
    const long long fought = foughtMs_ - change.foughtMs;
    const ClockReading back = lessFought(*change.clockBefore, fought);
    if (back != *change.clockBefore)
        ++(back == ClockReading{"00:00", 1000} ? tally.clocksAtZero : tally.clocksLessFought);
    writeCaption(Tiempo, back.text);
    secondLeftMs_ = back.secondLeftMs;
    written = true;
}

void BoutModel::standStill()
{
    // A start button put back to "YAME !!!" on the stopped clock says what the pause says.
    if (startCaption.startsWith(u'Y'))
        startStop();
}
