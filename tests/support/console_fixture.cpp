/*
 * Builds the kumite console with the recording message box, then reads and drives its controls by
 * object name. Any name that finds no control, or finds one of the wrong kind, stops the run with
 * qFatal. Clicks go through QTest as real mouse events, keys go into whichever window holds the
 * focus, and clock ticks call the timer handler directly. The application-end handler counts ends
 * for as long as the console lives.
 */
#include "console_fixture.h"

#include "controls/application_end.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "display/frm_pantalla.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

ConsoleFixture::ConsoleFixture()
{
    // Set before the console is built, so no end the console raises goes uncounted.
    setApplicationEndHandler([this] { ++applicationEnds; });
    console_ = std::make_unique<frmKumite>(messages);
}

ConsoleFixture::~ConsoleFixture()
{
    // The console is destroyed while the counting handler, which captures this, is still set; only
    // then is the handler cleared.
    console_.reset();
    setApplicationEndHandler({});
}

QWidget* ConsoleFixture::widget(const QString& name) const
{
    // findChild searches all descendants by object name; callers use the result unchecked, so a
    // miss stops the run here.
    auto* found = console_->findChild<QWidget*>(name);
    if (!found)
        qFatal("no control named %s on the console", qPrintable(name));
    return found;
}

void ConsoleFixture::click(const QString& name)
{
    QWidget* target = widget(name);
    // The point is the centre of the control's own rect, in its local coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void ConsoleFixture::clickRepeatedly(const QString& name, int times)
{
    for (int i = 0; i < times; ++i)
        click(name);
}

void ConsoleFixture::play(const QStringList& steps)
{
    for (const QString& step : steps) {
        // For "tick:3" the text after the five-character prefix, "3", is the count; a count that
        // is not a number reads as 0 and ticks nothing.
        if (step.startsWith(QLatin1String("tick:")))
            tick(step.mid(5).toInt());
        else
            click(step);
    }
}

void ConsoleFixture::showActive()
{
    console_->show();
    if (!QTest::qWaitForWindowExposed(console_.get()))
        qFatal("the console was never shown");
    console_->activateWindow();
    if (!QTest::qWaitForWindowActive(console_.get()))
        qFatal("the console never took the keyboard focus");
}

void ConsoleFixture::press(Qt::Key key)
{
    // The key goes to whatever window has the focus, which need not be the console.
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        qFatal("no window has the keyboard focus");
    QTest::keyClick(window, key);
}

void ConsoleFixture::tick(int times)
{
    // Runs the handler synchronously, whether or not Timer1 is enabled.
    for (int i = 0; i < times; ++i)
        console_->Timer1_Timer();
}

void ConsoleFixture::openSideFrames()
{
    console_->fraAca->setEnabled(true);
    console_->fraAo->setEnabled(true);
}

bool ConsoleFixture::requestReview()
{
    // Checked first, because a click on a hidden or disabled control does nothing and the caller
    // could not tell.
    if (!visible("cmdRevision") || !enabled("cmdRevision"))
        return false;
    click("cmdRevision");
    return true;
}

QString ConsoleFixture::caption(const QString& name) const
{
    QWidget* control = widget(name);
    if (auto* label = qobject_cast<Label*>(control))
        return label->caption();
    if (auto* button = qobject_cast<Button*>(control))
        return button->caption();
    if (auto* frame = qobject_cast<Frame*>(control))
        return frame->caption();
    if (auto* box = dynamic_cast<TextBox*>(control))
        return box->text();
    qFatal("%s has no caption", qPrintable(name));
}

void ConsoleFixture::setText(const QString& name, const QString& text)
{
    auto* box = dynamic_cast<TextBox*>(widget(name));
    if (!box)
        qFatal("%s is not a text box", qPrintable(name));
    box->setText(text);
}

OleColor ConsoleFixture::backColor(const QString& name) const
{
    QWidget* control = widget(name);
    if (auto* button = qobject_cast<Button*>(control))
        return button->backColor();
    if (auto* label = qobject_cast<Label*>(control))
        return label->backColor();
    qFatal("%s has no background colour", qPrintable(name));
}

OleColor ConsoleFixture::foreColor(const QString& name) const
{
    QWidget* control = widget(name);
    if (auto* label = qobject_cast<Label*>(control))
        return label->foreColor();
    if (auto* frame = qobject_cast<Frame*>(control))
        return frame->foreColor();
    qFatal("%s has no text colour", qPrintable(name));
}

bool ConsoleFixture::enabled(const QString& name) const
{
    return widget(name)->isEnabled();
}

bool ConsoleFixture::visible(const QString& name) const
{
    // Visible whenever the console is, whether or not the console itself is shown now.
    return widget(name)->isVisibleTo(console_.get());
}

bool ConsoleFixture::timerRunning() const
{
    return console_->Timer1->enabled();
}

QString ConsoleFixture::displayCaption(const QString& name) const
{
    frmPantalla* display = console_->display();
    if (!display)
        qFatal("the display does not exist yet");
    return display->findChild<Label*>(name)->caption();
}

OleColor ConsoleFixture::displayForeColor(const QString& name) const
{
    frmPantalla* display = console_->display();
    if (!display)
        qFatal("the display does not exist yet");
    return display->findChild<Label*>(name)->foreColor();
}

bool ConsoleFixture::endInView(const QString& name) const
{
    auto* box = qobject_cast<MemoTextBox*>(widget(name));
    if (!box)
        qFatal("%s is not a multi-line box", qPrintable(name));
    // The end counts as in view only if its whole cursor rectangle lies inside the viewport.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    return box->viewport()->rect().contains(box->cursorRect(end));
}
