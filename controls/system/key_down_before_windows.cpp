#include "controls/key_down_before.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>

#include <windows.h>

namespace {

// Qt's scan code of a key message: bits 16 to 24 of its lParam (the extended-key flag included).
constexpr quint32 kScanCodeBits = 0x1FF;
constexpr LPARAM kWasDownBit = LPARAM(1) << 30;

// The state before the last key-down message of each scan code, read before Qt turns the message into an event.
class KeyDownWatcher : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)
            wasDown.insert(quint32(msg->lParam >> 16) & kScanCodeBits, (msg->lParam & kWasDownBit) != 0);
        return false;
    }
    QHash<quint32, bool> wasDown;
};

KeyDownWatcher* watcher = nullptr;

} // namespace

void watchPlatformKeyState()
{
    if (watcher)
        return;
    watcher = new KeyDownWatcher;
    QCoreApplication::instance()->installNativeEventFilter(watcher);
}

std::optional<bool> keyWasDownBefore(const QKeyEvent& press)
{
    if (!watcher || press.nativeScanCode() == 0)
        return std::nullopt;
    const auto found = watcher->wasDown.constFind(press.nativeScanCode());
    if (found == watcher->wasDown.cend())
        return std::nullopt;
    return *found;
}
