// The form-control layer: colours, caption notifications, frames that gate without changing the look,
// text boxes, the timer, and the fonts the designed names resolve to.
#include "app/application_setup.h"
#include "controls/button.h"
#include "controls/form_layout.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/ole_color.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "controls/units.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void colourConversion_data();
    void colourConversion();
    void captionWriteNotifiesBeforeReturning();
    void autoSizedRightAlignedLabelKeepsItsRightEdge();
    void buttonKeepsTheRawColourValue();
    void disabledFrameGatesInputButKeepsFlagsAndLook();
    void multiLineTextBoxPassesTabOn();
    void timerIsPreciseAndKeepsItsPhase();
    void designedFontNamesResolve_data();
    void designedFontNamesResolve();
};

void ControlsTest::colourConversion_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("painted");
    const QPalette palette = QApplication::palette();
    QTest::newRow("red is 0x0000FF") << quint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is 0xFF0000") << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("dark yellow") << quint32(0x00C0C0) << QColor(192, 192, 0);
    QTest::newRow("button face") << quint32(0x8000000F) << palette.color(QPalette::Active, QPalette::Button);
    QTest::newRow("button text") << quint32(0x80000012) << palette.color(QPalette::Active, QPalette::ButtonText);
    QTest::newRow("highlight") << quint32(0x8000000D) << palette.color(QPalette::Active, QPalette::Highlight);
}

void ControlsTest::colourConversion()
{
    QFETCH(quint32, value);
    QFETCH(QColor, painted);
    QCOMPARE(OleColor(value).toQColor(QApplication::palette()), painted);
}

void ControlsTest::captionWriteNotifiesBeforeReturning()
{
    Label label(QStringLiteral("design"));
    QStringList seen;
    connect(&label, &Label::changed, [&] { seen << label.caption(); });
    label.setCaption(QStringLiteral("1"));
    QCOMPARE(seen, QStringList{"1"});
    label.setCaption(QStringLiteral("1")); // the same caption again still notifies
    QCOMPARE(seen, (QStringList{"1", "1"}));
}

void ControlsTest::autoSizedRightAlignedLabelKeepsItsRightEdge()
{
    Label label(QStringLiteral("Versión"));
    label.setFont(designFont(arial(12)));
    label.setGeometry(100, 10, 59, 19);
    label.setHorizontalAlignment(Qt::AlignRight);
    label.setAutoSize(true);
    const int right = label.geometry().right();
    label.setCaption(QStringLiteral("Versión 1.0.3"));
    QCOMPARE(label.geometry().right(), right);
    QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.caption()));
}

void ControlsTest::buttonKeepsTheRawColourValue()
{
    Button button(QStringLiteral("X"), Button::Style::Coloured);
    QCOMPARE(button.backColor(), SystemColour::ButtonFace);
    button.setBackColor(OleColor(0xFFC0FF));
    QCOMPARE(button.backColor(), OleColor(0xFFC0FF));
    button.setBackColor(SystemColour::ButtonFace);
    QCOMPARE(button.backColor().value(), 0x8000000Fu);
}

void ControlsTest::disabledFrameGatesInputButKeepsFlagsAndLook()
{
    QWidget window;
    window.resize(200, 120);
    Frame frame(QStringLiteral("Cat. 1"), &window);
    frame.setGeometry(0, 0, 200, 120);
    Button inside(QStringLiteral("CHUKOKU"), Button::Style::Coloured, &frame);
    inside.setGeometry(10, 20, 80, 25);
    inside.setBackColor(OleColor(0xFF80FF));
    window.show();
    QSignalSpy clicks(&inside, &QPushButton::clicked);
    const QImage enabledLook = inside.grab().toImage();

    frame.setEnabled(false);
    QTest::mouseClick(&inside, Qt::LeftButton, {}, inside.rect().center());
    QTest::keyClick(&inside, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(inside.ownEnabled());
    QCOMPARE(inside.grab().toImage(), enabledLook);

    frame.setEnabled(true);
    QTest::mouseClick(&inside, Qt::LeftButton, {}, inside.rect().center());
    QCOMPARE(clicks.count(), 1);

    // A button disabled on its own stays disabled when its frame is enabled again.
    inside.setEnabled(false);
    frame.setEnabled(false);
    frame.setEnabled(true);
    QVERIFY(!inside.isEnabled());
}

void ControlsTest::multiLineTextBoxPassesTabOn()
{
    QWidget window;
    MemoTextBox log(QString(), &window);
    LineTextBox next(QString(), Qt::AlignLeft, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    log.setFocus();
    QTest::keyClick(&log, Qt::Key_Tab);
    QCOMPARE(log.text(), QString());
    QVERIFY(next.hasFocus() || QApplication::focusWidget() == &next || window.focusWidget() == &next);
}

void ControlsTest::timerIsPreciseAndKeepsItsPhase()
{
    Timer timer(1000);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QVERIFY(!timer.enabled());
    timer.setEnabled(true);
    // Part of the second gone, so that a restart would show.
    QTRY_VERIFY(timer.remainingTime() < 950);
    const int remaining = timer.remainingTime();
    timer.setEnabled(true); // enabling a running timer does not restart its second
    QVERIFY(timer.remainingTime() <= remaining);
    timer.setEnabled(false);
    QVERIFY(!timer.enabled());
}

void ControlsTest::designedFontNamesResolve_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Arial Narrow") << "Arial Narrow" << "Liberation Sans Narrow";
    QTest::newRow("Arial Black") << "Arial Black" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
}

void ControlsTest::designedFontNamesResolve()
{
    QFETCH(QString, designed);
    QFETCH(QString, installed);
    FontSpec design;
    design.family = designed;
    const QFont font = designFont(design);
    QCOMPARE(QFontInfo(font).family(), installed);
    QCOMPARE(font.pixelSize(), 11); // 8.25 pt at 96 dpi
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
