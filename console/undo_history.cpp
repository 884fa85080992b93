#include "undo_history.h"

#include "console/frm_kumite.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "display/frm_pantalla.h"

#include <QKeySequence>
#include <QShortcut>
#include <QVarLengthArray>

namespace {

// One property of one control whose value a record holds.
struct HeldField {
    enum class Window { Console, Display };
    enum class Property { Caption, ForeColor, BackColor, Text, Enabled, Visible };
    Window window;
    const char* control; // objectName
    Property property;
};

// The undo keys, and whether each one redoes.
struct UndoKeyRow {
    QKeySequence keys;
    bool redo;
};

using W = HeldField::Window;
using P = HeldField::Property;

// Every field a handler of an undoable click writes, and nothing the operator types: the bout-time boxes
// keep what was typed in them. The order is the order of the writes back: where the bout stands first, the
// indicator's colours before its captions as the handlers write them, the display's indicator colours last,
// over what its colour rule made of the captions.
// clang-format off
constexpr HeldField kHeld[] = {
    {W::Console, "cmdIniciar", P::Caption},
    {W::Console, "cmdIniciar", P::BackColor},
    {W::Console, "cmdIniciar", P::Enabled},
    {W::Console, "fraAca", P::Enabled},
    {W::Console, "fraAo", P::Enabled},
    {W::Console, "fraTiempo", P::Enabled},
    {W::Console, "fraResultado", P::Enabled},
    {W::Console, "cmdRevision", P::Visible},

    {W::Console, "lblAca", P::Caption},
    {W::Console, "lblAo", P::Caption},
    {W::Console, "txtAca", P::Text},
    {W::Console, "txtAo", P::Text},
    {W::Console, "txtFaltaAca", P::Text},
    {W::Console, "txtFaltaAo", P::Text},
    {W::Console, "lblSenshuaca", P::Caption},
    {W::Console, "lblSenshuao", P::Caption},

    {W::Console, "cmdChukokuC1Aka", P::BackColor},
    {W::Console, "cmdKeikokuC1Aka", P::BackColor},
    {W::Console, "cmdHansokuChuiC1Aka", P::BackColor},
    {W::Console, "cmdHansokuC1Aka", P::BackColor},
    {W::Console, "cmdSHIKca1Aka", P::BackColor},
    {W::Console, "cmdChukokuC2Aka", P::BackColor},
    {W::Console, "cmdKeikokuC2Aka", P::BackColor},
    {W::Console, "cmdHansokuChuiC2Aka", P::BackColor},
    {W::Console, "cmdHansokuC2Aka", P::BackColor},
    {W::Console, "cmdSHIKca2Aka", P::BackColor},
    {W::Console, "cmdChukokuC1Ao", P::BackColor},
    {W::Console, "cmdKeikokuC1Ao", P::BackColor},
    {W::Console, "cmdHansokuChuiC1Ao", P::BackColor},
    {W::Console, "cmdHansokuC1Ao", P::BackColor},
    {W::Console, "cmdSHIKca1Ao", P::BackColor},
    {W::Console, "cmdChukokuC2Ao", P::BackColor},
    {W::Console, "cmdKeikokuC2Ao", P::BackColor},
    {W::Console, "cmdHansokuChuiC2Ao", P::BackColor},
    {W::Console, "cmdHansokuC2Ao", P::BackColor},
    {W::Console, "cmdSHIKc2Ao", P::BackColor},

    {W::Console, "lblPunto", P::ForeColor},
    {W::Console, "lblPunto", P::Caption},
    {W::Console, "lblTipo", P::ForeColor},
    {W::Console, "lblTipo", P::Caption},
    {W::Console, "lblComGan", P::Caption},
    {W::Console, "lblGimGan", P::Caption},

    {W::Console, "lblTiempo", P::Caption}, // written back only for an action that set it
    {W::Console, "txtSeg", P::Text},       // "+" and "-" empty a step they refuse

    {W::Display, "lblPunto", P::ForeColor},
    {W::Display, "lblTipo", P::ForeColor},
};
// clang-format on

const char* const kClockField = "lblTiempo";
const UndoKeyRow kUndoKeys[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_Z), false},
    {QKeySequence(Qt::CTRL | Qt::Key_Y), true},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), true},
};
const QString kResetTip = QStringLiteral("%1 devuelve el encuentro borrado");

// Short texts (scores, indicator words, clock texts) are kept once however often they recur.
constexpr qsizetype kShortText = 16;
// A long text is rebuilt from at most this many links, so an undo never walks the whole history, and the log of
// a bout that never ends is kept whole only once every so many changes.
constexpr std::uint32_t kMaxLinks = 1024;

bool ownEnabled(const QWidget& widget)
{
    return !widget.testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

UndoHistory::UndoHistory(frmKumite& console) : console_(console)
{
    static_assert(std::size(kHeld) == kFieldCount);
    const FormLayout display = frmPantalla::layout();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const QString name = QString::fromLatin1(kHeld[i].control);
        if (kHeld[i].window == W::Console) {
            consoleControls_[i] = console.findChild<QObject*>(name);
            Q_ASSERT_X(consoleControls_[i], "UndoHistory", kHeld[i].control);
        } else {
            // Until a caption is mirrored the display does not exist; it will show its design colours.
            for (const ControlRow& row : display.controls)
                if (name == QLatin1String(row.name))
                    displayDesignColours_[i] = row.fore;
        }
        if (name == QLatin1String(kClockField))
            clockField_ = i;
    }
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::installKeys()
{
    for (const UndoKeyRow& row : kUndoKeys) {
        auto* shortcut = new QShortcut(row.keys, &console_);
        // As the function keys: wherever the focus is in the application, held back by a modal box. A text box
        // with the focus takes its own undo keys first, as everywhere on the desktop.
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        if (row.redo)
            QObject::connect(shortcut, &QShortcut::activated, &console_, [this] { redo(); });
        else
            QObject::connect(shortcut, &QShortcut::activated, &console_, [this] { undo(); });
    }
    console_.Command1->setToolTip(kResetTip.arg(kUndoKeys[0].keys.toString(QKeySequence::PortableText)));
}

void UndoHistory::run(Undo undo, const std::function<void()>& handler)
{
    if (undo == Undo::No || running_ || (undo == Undo::WhenDeciding && !console_.nextStartClickDecides())) {
        handler();
        return;
    }
    running_ = true;
    Record before = capture();
    before.withClock = undo == Undo::WithClock;
    handler();
    const Record after = capture();
    running_ = false;
    // A click that changed nothing (a cancel on an empty log, senshu given twice) is no step to undo.
    if (sameBout(before, after, before.withClock))
        return;
    undo_.push_back(std::move(before));
    redo_.clear();
}

bool UndoHistory::undo()
{
    if (undo_.empty() || running_)
        return false;
    stopClock();
    step(undo_, redo_);
    return true;
}

bool UndoHistory::redo()
{
    if (redo_.empty() || running_ || console_.Timer1->enabled())
        return false;
    step(redo_, undo_);
    return true;
}

void UndoHistory::step(std::deque<Record>& from, std::deque<Record>& to)
{
    // The fields as they are now go the other way, to come back by the opposite key; the clock's text with
    // them only when the step sets it.
    const Record target = std::move(from.back());
    from.pop_back();
    Record now = capture();
    now.withClock = target.withClock;
    restore(target, target.withClock);
    to.push_back(std::move(now));
}

void UndoHistory::stopClock()
{
    if (!console_.Timer1->enabled())
        return;
    // The pause a click on the start button gives, fight time and all. Should its caption ever not say pause on
    // a running clock, the clock is simply stopped: the record written back next sets the button.
    if (console_.nextStartClickPauses())
        console_.cmdIniciar->click();
    if (console_.Timer1->enabled())
        console_.Timer1->setEnabled(false);
}

QObject* UndoHistory::control(std::size_t field) const
{
    if (kHeld[field].window == W::Console)
        return consoleControls_[field];
    frmPantalla* display = console_.display();
    return display ? display->mirrorOf(QString::fromLatin1(kHeld[field].control)) : nullptr;
}

UndoHistory::Record UndoHistory::capture()
{
    Record record;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        QObject* object = control(i);
        std::uint32_t& value = record.values[i];
        switch (kHeld[i].property) {
        case P::Caption:
            if (auto* label = qobject_cast<Label*>(object))
                value = store(i, label->caption());
            else
                value = store(i, static_cast<Button*>(object)->caption());
            break;
        case P::ForeColor:
            value = object ? static_cast<Label*>(object)->foreColor().value() : displayDesignColours_[i];
            break;
        case P::BackColor:
            value = static_cast<Button*>(object)->backColor().value();
            break;
        case P::Text:
            value = store(i, dynamic_cast<TextBox*>(object)->text());
            break;
        case P::Enabled:
            value = ownEnabled(*static_cast<QWidget*>(object));
            break;
        case P::Visible:
            value = !static_cast<QWidget*>(object)->isHidden();
            break;
        }
    }
    return record;
}

void UndoHistory::restore(const Record& record, bool withClock)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i == clockField_ && !withClock)
            continue;
        QObject* object = control(i);
        const std::uint32_t value = record.values[i];
        switch (kHeld[i].property) {
        case P::Caption: {
            const QString caption = text(value);
            if (auto* label = qobject_cast<Label*>(object))
                label->setCaption(caption); // the display mirrors it, as after a handler's write
            else
                static_cast<Button*>(object)->setCaption(caption);
            last_[i] = {value, caption};
            break;
        }
        case P::ForeColor:
            if (object)
                static_cast<Label*>(object)->setForeColor(OleColor(value));
            break;
        case P::BackColor:
            static_cast<Button*>(object)->setBackColor(OleColor(value));
            break;
        case P::Text: {
            // Written only when it differs, so a box keeps its cursor and its own undo where nothing changed.
            const QString written = text(value);
            TextBox* box = dynamic_cast<TextBox*>(object);
            if (box->text() != written)
                box->setText(written);
            last_[i] = {value, written};
            break;
        }
        case P::Enabled:
            static_cast<QWidget*>(object)->setEnabled(value != 0);
            break;
        case P::Visible:
            static_cast<QWidget*>(object)->setVisible(value != 0);
            break;
        }
    }
    // The clock is stopped: a start button that says it runs says what the pause says.
    if (console_.nextStartClickPauses())
        console_.cmdIniciar_Click();
}

bool UndoHistory::sameBout(const Record& a, const Record& b, bool withClock) const
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (a.values[i] != b.values[i] && (withClock || i != clockField_))
            return false;
    return true;
}

std::uint32_t UndoHistory::store(std::size_t field, const QString& text)
{
    LastText& last = last_[field];
    if (last.node != kNoText && last.text == text)
        return last.node;
    std::uint32_t node = kNoText;
    if (text.size() <= kShortText) {
        auto found = short_.constFind(text);
        if (found == short_.cend()) {
            node = std::uint32_t(nodes_.size());
            nodes_.push_back({kNoText, 0, 0, text});
            short_.insert(text, node);
        } else {
            node = *found;
        }
    } else {
        qsizetype kept = 0;
        const qsizetype common = std::min(last.text.size(), text.size());
        while (kept < common && last.text[kept] == text[kept])
            ++kept;
        node = std::uint32_t(nodes_.size());
        if (last.node != kNoText && kept > 0 && nodes_[last.node].depth < kMaxLinks)
            nodes_.push_back({last.node, std::uint32_t(kept), nodes_[last.node].depth + 1, text.mid(kept)});
        else
            nodes_.push_back({kNoText, 0, 0, text});
    }
    last = {node, text};
    return node;
}

QString UndoHistory::text(std::uint32_t node) const
{
    QVarLengthArray<std::uint32_t, 64> chain;
    for (std::uint32_t at = node; at != kNoText; at = nodes_[at].parent)
        chain.append(at);
    QString whole = nodes_[chain.back()].tail;
    for (qsizetype i = chain.size() - 1; i-- > 0;) {
        const TextNode& link = nodes_[chain[i]];
        whole.truncate(link.kept);
        whole += link.tail;
    }
    return whole;
}
