/*
 * Starts xdotool either directly as a child process or, where none is found on the path, detached
 * through /bin/sh, which writes the exit status to a file. Xdotool::finished() polls whichever of
 * the two was used, and records success and error text once. run() and xdotool() wait for their
 * process with the event loop running, for at most kPatience. KeyWatch counts key events at window
 * level only, and allKeysArrived() taps Shift and waits for that count of releases to rise.
 */
#include "x_input.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace XInput {

namespace {
// Where the system has no xdotool of its own but a Unix shell answers at /bin/sh, it is a Windows build under
// Wine, which starts the shell, and the shell the X server's xdotool.
const QString kUnixShell = QStringLiteral("/bin/sh");

QString xdotoolProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}
} // namespace

Xdotool::Xdotool(const QStringList& arguments, QObject* parent) : QObject(parent)
{
    if (const QString program = xdotoolProgram(); !program.isEmpty()) {
        process_ = new QProcess(this);
        process_->start(program, arguments);
        return;
    }
    // The process id plus a counter gives each run its own status file, so two runs in one process
    // never read each other's status.
    static int runs = 0;
    statusFile_ = QStringLiteral("xdotool-%1-%2.status").arg(QCoreApplication::applicationPid()).arg(++runs);
    // A status file left over from earlier would otherwise make finished() report at once.
    QFile::remove(statusFile_);
    // In the script "$0" is the status file and "$@" the arguments; echo ends the status with a
    // newline, which finished() waits for.
    if (!QFile::exists(kUnixShell) ||
        !QProcess::startDetached(
            kUnixShell,
            QStringList{"-c", "PATH=/usr/local/bin:/usr/bin:/bin:$PATH xdotool \"$@\"; echo $? >\"$0\"", statusFile_} +
                arguments)) {
        qWarning("xdotool is not installed (scripts/install-deps.sh installs it)");
        finished_ = true;
        error_ = QStringLiteral("no xdotool");
    }
}

Xdotool::~Xdotool()
{
    if (!statusFile_.isEmpty())
        QFile::remove(statusFile_);
}

bool Xdotool::finished()
{
    if (finished_)
        return true;
    if (process_) {
        if (process_->state() != QProcess::NotRunning)
            return false;
        // A crash counts as failure even where the exit code reads 0.
        succeeded_ = process_->exitStatus() == QProcess::NormalExit && process_->exitCode() == 0;
        error_ = QString::fromLocal8Bit(process_->readAllStandardError());
    } else {
        QFile status(statusFile_);
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray written = status.readAll();
        if (!written.endsWith('\n'))
            return false; // the shell is still writing it
        succeeded_ = written.trimmed() == "0";
        error_ = QStringLiteral("exit status ") + QString::fromLatin1(written.trimmed());
    }
    finished_ = true;
    return true;
}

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
    // The runner has no parent and ends with this function, and its destructor removes any status
    // file.
    Xdotool run(arguments, nullptr);
    return QTest::qWaitFor([&] { return run.finished(); }, kPatience) && run.succeeded();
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
    // The ShortcutOverride stands for the press because it reaches the window before the KeyPress.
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
    // Reading the count before the tap means only the release of this tap can satisfy the wait.
    const int before = watch.markers;
    return XInput::xdotool({"key", "Shift_L"}) &&
           QTest::qWaitFor([&] { return watch.markers > before; }, XInput::kPatience);
}
