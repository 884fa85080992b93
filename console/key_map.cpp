#include "key_map.h"

#include "console/frm_kumite.h"
#include "controls/button.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

// Laid out on the keyboard as the buttons lie on the console: Ao on the left, Aka on the right, the clock
// on the last key. Penalties, the bout time and the resets have no key: they are rare and deliberate.
// clang-format off
constexpr KeyMapRow kKeyMap[] = {
    {Qt::Key_F1, "cmdAoYuko"},
    {Qt::Key_F2, "cmdAoWazaAri"},
    {Qt::Key_F3, "cmdAoIppon"},
    {Qt::Key_F4, "cmdAnularAo"},
    {Qt::Key_F5, "cmdSenshuao"},
    {Qt::Key_F6, "cmdSenshuaca"},
    {Qt::Key_F7, "cmdAcaYuko"},
    {Qt::Key_F8, "cmdAcaWazaAri"},
    {Qt::Key_F9, "cmdAcaIppon"},
    {Qt::Key_F10, "cmdAnularAca"},
    {Qt::Key_F12, "cmdIniciar"},
};
// clang-format on

// Where the mouse could not click the button (hidden, disabled, or inside a disabled frame, which Qt counts
// as disabled), the key does nothing either. click() runs the button's own clicked signal, and so the same
// handler as a mouse click, without taking the keyboard focus as a mouse click would.
void clickIfClickable(Button* button)
{
    if (button->isVisible() && button->isEnabled())
        button->click();
}

} // namespace

std::span<const KeyMapRow> keyMap()
{
    return kKeyMap;
}

QString keyName(Qt::Key key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

void installKeyMap(frmKumite& console)
{
    for (const KeyMapRow& row : kKeyMap) {
        auto* button = console.findChild<Button*>(QString::fromLatin1(row.button));
        Q_ASSERT_X(button, "installKeyMap", row.button);
        button->setToolTip(keyName(row.key));

        // Owned by the console, so no key acts before the console exists (the splash) or while it is hidden.
        auto* shortcut = new QShortcut(QKeySequence(row.key), &console);
        // Wherever the keyboard focus is in the application: any console control, a text box (which types
        // nothing for a function key), the display window. Qt holds it back while a modal box is open.
        shortcut->setContext(Qt::ApplicationShortcut);
        // A held key is one press: the keyboard's auto-repeat is not another click.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] { clickIfClickable(button); });
    }
}
