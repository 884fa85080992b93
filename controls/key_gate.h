// The application's key gate: a held key is one press, whatever the platform's auto-repeat sends.
#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

// Watches every key event of the application and lets each physical press of a key through once; what a held
// key sends after it never reaches a shortcut, a button or a window, until a real release. It swallows:
// - presses the platform flags as auto-repeat (where the system itself says whether the key was already down, as
//   Windows does, by that: see controls/key_down_before.h);
// - presses of a key that is already down (no release seen since its press), as detectable auto-repeat sends;
// - the release/press pairs with one time stamp that an X server sends for a held key, which Qt does not always
//   flag: a release counts as real only once the next press of the key comes at another time. Only events that
//   carry the window system's key code are paired so; events a test posts inside the program carry none.
//
// A key is the physical key: the window system's scan code, so that a press and its release match whatever
// modifiers changed in between (Shift let go before Tab: Qt's press is Backtab, its release Tab). Events posted
// inside the program carry no scan code and are matched by Qt's key code.
// A release the gate never sees must not hold a key down: Qt delivers no key event to a window blocked by a modal
// box, nor any while another program has the keyboard. So the gate forgets which keys are down whenever a modal
// box opens or closes and whenever the application loses the keyboard: the next press of a key acts, unless it
// is flagged as a repeat or comes paired with a release at its time stamp. A key held down through a box that
// opens or closes is caught so on every platform Qt flags repeats on (Windows) or pairs them (X); only where a
// platform sends unflagged repeats without releases would its first repeat after the box act.
// A repeated press still reaches a box that takes typed text, as a keystroke but never as a shortcut, so a held
// Backspace goes on deleting there. Releases always pass.
//
// Shortcuts act on the ShortcutOverride event that Qt sends to the focus before the press: a swallowed press
// accepts it (the focus keeps the key, so no shortcut runs) and then swallows the press itself.
class KeyGate : public QObject {
    Q_OBJECT
  public:
    // Installs the gate on the application, once; later calls find it there.
    static KeyGate& install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit KeyGate(QObject* parent);

    // The scan code (tagged, to keep it apart from key codes), or Qt's key code for an event without one.
    using PhysicalKey = quint64;
    static PhysicalKey physicalKey(const QKeyEvent& event);

    // What the gate knows of one key. A press reaches the filter several times (the ShortcutOverride to the
    // window, to the focus and its parents, then the press itself), so its verdict is kept for every sighting.
    struct KeyState {
        bool down = false;
        int qtKey = 0;             // Qt's key code for the press
        quint64 pressedAt = 0;     // the time stamp of the press now holding the key down
        bool pressFlagged = false; // whether that press was flagged as auto-repeat
        bool pressPasses = false;  // the verdict on that press
        bool released = false;     // a release since that press, real unless a press follows at its time
        quint64 releasedAt = 0;
        bool releaseFromKeyboard = false; // it carried the window system's key code
    };

    bool passesPress(const QKeyEvent& press);
    void noteRelease(const QKeyEvent& release);

    QHash<PhysicalKey, KeyState> keys_;
};
