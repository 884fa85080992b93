// Builds the console with a recording message box and drives it only through its controls, by name.
#pragma once

#include "console/frm_kumite.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/ole_color.h"
#include "controls/text_box.h"
#include "controls/timer.h"

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

class ConsoleFixture {
public:
    // The console labels whose captions the display mirrors, in the display's order.
    static inline const QStringList kMirrored = {"lblAca",    "lblAo",        "lblPunto",   "lblTipo",
                                                 "lblTiempo", "lblSenshuaca", "lblSenshuao"};

    ConsoleFixture();
    ~ConsoleFixture();

    frmKumite& console() { return *console_; }
    RecordingMessageBox messages;
    int applicationEnds = 0; // how often a handler ended the application

    QWidget* widget(const QString& name) const; // a control of the console
    // A real mouse click in the middle of the control: a gated or disabled control ignores it.
    void click(const QString& name);
    void clickRepeatedly(const QString& name, int times);
    // A way into a state of the bout, as the operator gets there: a name is a click on that control, "tick:N"
    // N ticks of the clock.
    void play(const QStringList& steps);
    // The console shown with the keyboard focus in its window, as the operator has it. Keys reach the
    // console only while it is shown, and only one console may be shown at a time, or no key acts.
    void showActive();
    // A key pressed and released as the window system delivers it: into the window that has the focus.
    void press(Qt::Key key);
    // Tick the clock handler directly; no test waits a second.
    void tick(int times = 1);
    // Both side frames open, as a pause, time up or a review leaves them.
    void openSideFrames();
    // The review request as the operator makes it: a real click on "REV", whose message the recording box
    // closes at once. False, and nothing clicked, while "REV" is hidden or disabled.
    [[nodiscard]] bool requestReview();

    // Caption of a label, button or frame; text of a text box.
    QString caption(const QString& name) const;
    void setText(const QString& name, const QString& text); // as the operator would leave a text box
    OleColor backColor(const QString& name) const;
    OleColor foreColor(const QString& name) const;
    bool enabled(const QString& name) const;  // the control reacts (its own flag and every container's)
    bool visible(const QString& name) const;  // shown whenever the window is
    bool timerRunning() const;
    // Where a multi-line box's last character stands: inside the visible area, or the scroll bar has hidden it.
    bool endInView(const QString& name) const;

    // The caption of the display's label of that name; the display must exist.
    QString displayCaption(const QString& name) const;
    OleColor displayForeColor(const QString& name) const;

private:
    std::unique_ptr<frmKumite> console_;
};
