// Real input through the X server a screen test runs on: xdotool's XTEST keys and clicks reach the program as an
// operator's keyboard and mouse do, with the server's own auto-repeat, focus and time stamps. And what of that
// input reaches the application, seen ahead of the key gate.
#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

namespace XInput {

constexpr int kPatience = 10'000; // ms; the machine is shared

// Runs a program to its end, the event loop running meanwhile; true where it exited normally with 0.
bool run(const QString& program, const QStringList& arguments);
// xdotool against this test's X server, to its end; false, with a warning, where it is not installed.
bool xdotool(const QStringList& arguments);

// One run of xdotool, started at once; for input that may open a modal box, whose event loop then runs the
// rest. The Windows build under Wine finds no xdotool of its own, but Wine starts the Unix one by its path,
// through /bin/sh; Wine tells such a program's caller neither its end nor its exit status, so the shell writes
// the status to a file (in the working directory, which both see) that finished() looks for.
class Xdotool : public QObject {
  public:
    Xdotool(const QStringList& arguments, QObject* parent);
    ~Xdotool() override;
    bool finished();
    bool succeeded() const { return succeeded_; } // once finished
    QString errorText() const { return error_; }

  private:
    QProcess* process_ = nullptr;
    QString statusFile_;
    bool finished_ = false;
    bool succeeded_ = false;
    QString error_;
};

} // namespace XInput

// Counts the key events that reach the application's windows from the X server, before the key gate sees them:
// every press of one key as it first arrives (the ShortcutOverride Qt sends the window before a press), and the
// releases of the marker key that allKeysArrived() sends.
class KeyWatch : public QObject {
  public:
    explicit KeyWatch(Qt::Key key); // installed last, so ahead of the gate
    ~KeyWatch() override;
    int presses = 0;          // every press of the key the server sent
    int repeats = 0;          // those Qt marked as auto-repeat
    int unflaggedPresses = 0; // those it did not: each would act without the gate
    int markers = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Qt::Key key_;
};

// Every event the server sent before the marker key's release has reached the application by then. The marker
// is a tap of the left Shift, which no control acts on. Its release must reach a window that is not blocked by
// a modal box, or it is lost as any other key would be.
bool allKeysArrived(KeyWatch& watch);
