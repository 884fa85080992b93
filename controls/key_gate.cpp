#include "key_gate.h"

#include "controls/key_down_before.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A line or text box being typed into: a held key types on there, as in any other program.
bool focusTakesTypedText()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

// A press the system says is a first one, which Qt flagged as a repeat from the releases it missed: its flag is put
// right, so that the buttons and shortcuts, which ignore repeats, take it. QKeyEvent keeps the flag protected.
struct RepeatFlag : QKeyEvent {
    static void clear(QEvent& event) { static_cast<RepeatFlag&>(event).m_autoRepeat = 0; }
};

} // namespace

KeyGate::KeyGate(QObject* parent) : QObject(parent) {}

KeyGate& KeyGate::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    Q_ASSERT_X(application, "KeyGate::install", "the application comes first");
    if (auto* gate = application->findChild<KeyGate*>(QString(), Qt::FindDirectChildrenOnly))
        return *gate;
    auto* gate = new KeyGate(application);
    application->installEventFilter(gate);
    watchPlatformKeyState();
    return *gate;
}

bool KeyGate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (!passesPress(static_cast<const QKeyEvent&>(*event))) {
            event->accept(); // the focus keeps the key, so no shortcut runs; the press follows, and stops here
            return true;
        }
        if (static_cast<const QKeyEvent*>(event)->isAutoRepeat())
            RepeatFlag::clear(*event);
        break;
    case QEvent::KeyPress:
        if (!passesPress(static_cast<const QKeyEvent&>(*event))) {
            if (!focusTakesTypedText())
                return true;
        } else if (static_cast<const QKeyEvent*>(event)->isAutoRepeat()) {
            RepeatFlag::clear(*event);
        }
        break;
    case QEvent::KeyRelease:
        noteRelease(static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        // A modal box opened or closed: Qt delivers no key event to a window the box blocks, and the press that
        // opened the box is often released before the box has the keyboard. Start afresh.
        keys_.clear();
        break;
    case QEvent::ApplicationStateChange:
        // Keys released while another program has the keyboard are never seen: start afresh.
        if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            keys_.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

KeyGate::PhysicalKey KeyGate::physicalKey(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0)
        return (PhysicalKey(1) << 32) | event.nativeScanCode();
    return PhysicalKey(event.key());
}

bool KeyGate::passesPress(const QKeyEvent& press)
{
    if (press.key() == 0 || press.key() == Qt::Key_unknown)
        return true;
    KeyState& key = keys_[physicalKey(press)];
    const quint64 at = press.timestamp();
    // The system's own word on the key where it gives one decides alone; else Qt's flag and what the gate has seen.
    const std::optional<bool> wasDown = keyWasDownBefore(press);
    const bool flagged = wasDown.value_or(press.isAutoRepeat());
    if (key.down && !key.released && key.pressedAt == at && key.pressFlagged == flagged)
        return key.pressPasses; // the same press, seen again on its way

    const bool fromKeyboard = press.nativeScanCode() != 0;
    const bool repeatPair = key.released && key.releaseFromKeyboard && fromKeyboard && key.releasedAt == at;
    const bool stillDown = key.down && !key.released;
    const bool passes = wasDown ? !*wasDown : !flagged && !repeatPair && !stillDown;
    key = KeyState{
        .down = true, .qtKey = press.key(), .pressedAt = at, .pressFlagged = flagged, .pressPasses = passes};
    return passes;
}

void KeyGate::noteRelease(const QKeyEvent& release)
{
    if (release.isAutoRepeat())
        return; // the platform says the key is still held
    const auto note = [&release](KeyState& key) {
        key.released = true;
        key.releasedAt = release.timestamp();
        key.releaseFromKeyboard = release.nativeScanCode() != 0;
    };
    // Noted even where its press was not seen (since a box opened, say): a press at its time stamp is a repeat.
    note(keys_[physicalKey(release)]);
    if (release.nativeScanCode() != 0)
        return;
    // A release posted inside the program names no physical key: it releases every key pressed as its key.
    for (KeyState& key : keys_)
        if (key.down && key.qtKey == release.key())
            note(key);
}
