/*
 * Reads and writes the console and display properties that undoable clicks change, by index into
 * one fixed table, through the same getters and setters the handlers use. The constructor resolves
 * each console row to its control once, by objectName. Display rows are resolved at each access,
 * because the display window may be created later, and until then they keep their design fore
 * colour from the display's layout. read and write switch on the row's property to pick the
 * control's type and accessor, and readAll snapshots every row in table order, so an index names
 * the same field in every snapshot.
 */
#include "held_fields.h"

#include "console/frm_kumite.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/text_box.h"
#include "display/frm_pantalla.h"

namespace {

// One row: a control found by name in one of two windows, and the one property of it that is held.
struct HeldField {
    enum class Window { Console, Display };
    enum class Property { Caption, ForeColor, BackColor, Text, Memo, Enabled, Visible };
    // Console rows are resolved once in the constructor; Display rows are looked up through the
    // display on every access.
    Window window;
    const char* control; // objectName
    Property property;
    bool writtenByPause = false; // the start button's pause writes it, whatever it held
};

using W = HeldField::Window;
using P = HeldField::Property;

// Every field a handler of an undoable click writes, but the clock, which an undo puts back by a rule of its own.
// The bout-time boxes the operator types into are not held: no handler writes them, but for "+" and "-", which
// empty a step they refuse.
// clang-format off
constexpr HeldField kHeld[] = {
    {W::Console, "cmdIniciar", P::Caption, true},
    {W::Console, "cmdIniciar", P::BackColor, true},
    {W::Console, "cmdIniciar", P::Enabled},
    {W::Console, "fraAca", P::Enabled, true},
    {W::Console, "fraAo", P::Enabled, true},
    {W::Console, "fraTiempo", P::Enabled},
    {W::Console, "fraResultado", P::Enabled},
    {W::Console, "cmdRevision", P::Visible},

    {W::Console, "lblAca", P::Caption},
    {W::Console, "lblAo", P::Caption},
    {W::Console, "txtAca", P::Memo},
    {W::Console, "txtAo", P::Memo},
    {W::Console, "txtFaltaAca", P::Memo},
    {W::Console, "txtFaltaAo", P::Memo},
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

    {W::Console, "txtSeg", P::Text},

    {W::Display, "lblPunto", P::ForeColor},
    {W::Display, "lblTipo", P::ForeColor},
};
// clang-format on

bool ownEnabled(const QWidget& widget)
{
    // Qt sets WA_ForceDisabled only on a widget that was disabled itself, not on one disabled
    // through its frame. So a penalty button inside a disabled fraAca still reads as enabled here,
    // and an undo restores the button's own flag.
    return !widget.testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

HeldFields::HeldFields(frmKumite& console) : console_(console)
{
    // A row added to kHeld without raising kCount in the header fails to compile here.
    static_assert(std::size(kHeld) == kCount);
    // Read only for display rows: each takes the fore colour of the layout row with the same name,
    // the last one if several match; with no match its entry stays zero.
    const FormLayout display = frmPantalla::layout();
    for (std::size_t i = 0; i < kCount; ++i) {
        const QString name = QString::fromLatin1(kHeld[i].control);
        if (kHeld[i].window == W::Console) {
            consoleControls_[i] = console.findChild<QObject*>(name);
            Q_ASSERT_X(consoleControls_[i], "HeldFields", kHeld[i].control);
        } else {
            // Until a caption is mirrored the display does not exist; it will show its design colours.
            for (const ControlRow& row : display.controls)
                if (name == QLatin1String(row.name))
                    displayDesignColours_[i] = row.fore;
        }
    }
}

bool HeldFields::isText(std::size_t field)
{
    const P property = kHeld[field].property;
    return property == P::Caption || property == P::Text || property == P::Memo;
}

bool HeldFields::isMemo(std::size_t field)
{
    return kHeld[field].property == P::Memo;
}

bool HeldFields::writtenByPause(std::size_t field)
{
    return kHeld[field].writtenByPause;
}

// Display rows are looked up again on every call, so a display created after the constructor is
// found; while it does not exist they give null.
QObject* HeldFields::control(std::size_t field) const
{
    if (kHeld[field].window == W::Console)
        return consoleControls_[field];
    frmPantalla* display = console_.display();
    return display ? display->mirrorOf(QString::fromLatin1(kHeld[field].control)) : nullptr;
}

QObject* HeldFields::textBox(std::size_t field) const
{
    const P property = kHeld[field].property;
    return property == P::Text || property == P::Memo ? control(field) : nullptr;
}

FieldValue HeldFields::read(std::size_t field) const
{
    QObject* object = control(field);
    switch (kHeld[field].property) {
    // A caption row is a Label, like lblAca, or otherwise a Button, like cmdIniciar.
    case P::Caption:
        if (auto* label = qobject_cast<Label*>(object))
            return {0, label->caption()};
        return {0, static_cast<Button*>(object)->caption()};
    case P::ForeColor:
        // A display row with no display reads its design colour, so a snapshot taken before the
        // display exists agrees with what the display will first show.
        return {object ? static_cast<Label*>(object)->foreColor().value() : displayDesignColours_[field], {}};
    case P::BackColor:
        return {static_cast<Button*>(object)->backColor().value(), {}};
    case P::Text:
    case P::Memo:
        return {0, dynamic_cast<TextBox*>(object)->text()};
    case P::Enabled:
        // A flag travels in number as 1 or 0.
        return {ownEnabled(*static_cast<QWidget*>(object)), {}};
    case P::Visible:
        // isHidden is the widget's own flag, so the value holds even while the console window or a
        // containing frame is not shown.
        return {!static_cast<QWidget*>(object)->isHidden(), {}};
    }
    return {};
}

// Callers can compare two snapshots with ==, which compares the 45 values one by one through
// FieldValue's defaulted ==.
HeldFields::Values HeldFields::readAll() const
{
    Values values;
    for (std::size_t i = 0; i < kCount; ++i)
        values[i] = read(i);
    return values;
}

void HeldFields::write(std::size_t field, const FieldValue& value)
{
    QObject* object = control(field);
    switch (kHeld[field].property) {
    case P::Caption:
        if (auto* label = qobject_cast<Label*>(object))
            label->setCaption(value.text);
        else
            static_cast<Button*>(object)->setCaption(value.text);
        break;
    case P::ForeColor:
        // With no display the colour is stored nowhere; the display shows its design colours once
        // it is created.
        if (object)
            static_cast<Label*>(object)->setForeColor(OleColor(value.number));
        break;
    case P::BackColor:
        static_cast<Button*>(object)->setBackColor(OleColor(value.number));
        break;
    case P::Text:
    case P::Memo: {
        // Written only when it differs, so a box keeps its cursor and its own undo where nothing changed.
        TextBox* box = dynamic_cast<TextBox*>(object);
        if (box->text() != value.text)
            box->setText(value.text);
        break;
    }
    case P::Enabled:
        static_cast<QWidget*>(object)->setEnabled(value.number != 0);
        break;
    case P::Visible:
        static_cast<QWidget*>(object)->setVisible(value.number != 0);
        break;
    }
}

void HeldFields::showNewestLogEntries()
{
    for (const Side* side : {&console_.aka(), &console_.ao()})
        side->log->showEnd();
}
