#include "x_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace XInput {

namespace {
QString xdotoolProgram()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (program.isEmpty())
        qWarning("xdotool is not installed (scripts/install-deps.sh installs it)");
    return program;
}
} // namespace

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kPatience))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool xdotool(const QStringList& arguments)
{
    const QString program = xdotoolProgram();
    return !program.isEmpty() && run(program, arguments);
}

QProcess* startXdotool(const QStringList& arguments, QObject* parent)
{
    const QString program = xdotoolProgram();
    if (program.isEmpty())
        return nullptr;
    auto* process = new QProcess(parent);
    process->start(program, arguments);
    return process;
}

} // namespace XInput

KeyWatch::KeyWatch(Qt::Key key) : key_(key)
{
    qApp->installEventFilter(this);
}

KeyWatch::~KeyWatch()
{
    qApp->removeEventFilter(this);
}

bool KeyWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false; // a key event is seen once at its window, then again at each widget on its way
    const bool press = event->type() == QEvent::ShortcutOverride;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (press && key->key() == key_) {
        ++presses;
        repeats += key->isAutoRepeat() ? 1 : 0;
        unflaggedPresses += key->isAutoRepeat() ? 0 : 1;
    }
    if (!press && key->key() == Qt::Key_Shift)
        ++markers;
    return false;
}

bool allKeysArrived(KeyWatch& watch)
{
    const int before = watch.markers;
    return XInput::xdotool({"key", "Shift_L"}) &&
           QTest::qWaitFor([&] { return watch.markers > before; }, XInput::kPatience);
}
