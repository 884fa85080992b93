// Real input through the test's X server: xdotool's XTEST keys and clicks reach the window that has the X
// server's focus, as an operator's do, not the widget a test names.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// Runs xdotool against this test's X server, letting the event loop run meanwhile.
inline bool xdotool(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (program.isEmpty()) {
        qWarning("xdotool is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10'000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
