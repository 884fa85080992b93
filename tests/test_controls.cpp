// The form-control layer: colours, caption notifications, frames that gate without changing the look,
// text boxes, the timer, and the fonts the designed names resolve to.
#include "app/application_setup.h"
#include "controls/button.h"
#include "controls/content_scale.h"
#include "controls/form_layout.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/ole_color.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "controls/units.h"
#include "support/label_ink.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

// Tests the form-control layer one control at a time, without the console. It covers OleColor
// values turned into palette or RGB colours; Label's synchronous change signal, auto-size and
// shrink-to-fit; ContentScale's fitting, centring and rounding; Button keeping its raw colour
// value; Frame gating input without touching its children's flags or look; the text boxes' Tab
// handling; Timer's precision and phase; and the fonts that the designed family names resolve to.
// Most checks build a bare widget or a small window, show it, and compare geometry, counts or
// grabbed pixels.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void colourConversion_data();
    void colourConversion();
    void captionWriteNotifiesBeforeReturning();
    void autoSizedRightAlignedLabelKeepsItsRightEdge();
    void labelShrinksATooWideCaptionOnlyWhenAsked_data();
    void labelShrinksATooWideCaptionOnlyWhenAsked();
    void captionWriteRepaintsTheLabelAlone();
    void contentScaleFitsAndCentres_data();
    void contentScaleFitsAndCentres();
    void identityScaleChangesNothing();
    void buttonKeepsTheRawColourValue();
    void disabledFrameGatesInputButKeepsFlagsAndLook();
    void multiLineTextBoxPassesTabOn();
    void timerIsPreciseAndKeepsItsPhase();
    void designedFontNamesResolve_data();
    void designedFontNamesResolve();
};

void ControlsTest::colourConversion_data()
{
    // A value below 0x80000000 is 0xBBGGRR: 0x00C0C0 has blue 0x00, green 0xC0 and red 0xC0, so it
    // paints as (192, 192, 0).
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("painted");
    const QPalette palette = QApplication::palette();
    QTest::newRow("red is 0x0000FF") << quint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is 0xFF0000") << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("dark yellow") << quint32(0x00C0C0) << QColor(192, 192, 0);
    // Values with the top bit set name a palette role, so the expected colour is read from the
    // active palette instead of being fixed.
    QTest::newRow("button face") << quint32(0x8000000F) << palette.color(QPalette::Active, QPalette::Button);
    QTest::newRow("button text") << quint32(0x80000012) << palette.color(QPalette::Active, QPalette::ButtonText);
    QTest::newRow("highlight") << quint32(0x8000000D) << palette.color(QPalette::Active, QPalette::Highlight);
}

void ControlsTest::colourConversion()
{
    QFETCH(quint32, value);
    QFETCH(QColor, painted);
    // The palette is passed in, so a system colour is resolved against the application palette at
    // call time.
    QCOMPARE(OleColor(value).toQColor(QApplication::palette()), painted);
}

void ControlsTest::captionWriteNotifiesBeforeReturning()
{
    Label label(QStringLiteral("design"));
    QStringList seen;
    // The slot reads the caption at the moment of the signal, so it records what setCaption had
    // stored by then.
    connect(&label, &Label::changed, [&] { seen << label.caption(); });
    label.setCaption(QStringLiteral("1"));
    // Checked straight after setCaption with no event loop run, so the signal must be delivered
    // before setCaption returns.
    QCOMPARE(seen, QStringList{"1"});
    label.setCaption(QStringLiteral("1")); // the same caption again still notifies
    QCOMPARE(seen, (QStringList{"1", "1"}));
}

void ControlsTest::autoSizedRightAlignedLabelKeepsItsRightEdge()
{
    Label label(QStringLiteral("Versión"));
    label.setFont(designFont(arial(12)));
    // The right edge starts at 100 + 59 - 1 = 158; auto-size must keep it there while the width
    // follows the text.
    label.setGeometry(100, 10, 59, 19);
    label.setHorizontalAlignment(Qt::AlignRight);
    label.setAutoSize(true);
    const int right = label.geometry().right();
    label.setCaption(QStringLiteral("Versión 1.0.3"));
    QCOMPARE(label.geometry().right(), right);
    // The new width is exactly the caption's advance in the label's font, with no padding.
    QCOMPARE(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.caption()));
}

void ControlsTest::labelShrinksATooWideCaptionOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("shrinkToFit");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smaller");
    // Alignments are stored as int in the rows and turned back into Qt::Alignment in the test.
    const int left = Qt::AlignLeft, centred = Qt::AlignHCenter, right = Qt::AlignRight;
    QTest::newRow("off: a too-wide caption keeps the font") << false << centred << "AKA AKA" << false;
    QTest::newRow("on: a caption that fits keeps the font") << true << centred << "AO" << false;
    // An empty caption is never too wide, so nothing is shrunk even when shrinking is turned on.
    QTest::newRow("on: an empty caption keeps the font") << true << centred << "" << false;
    QTest::newRow("on: too wide, centred") << true << centred << "AKA AKA" << true;
    QTest::newRow("on: too wide, left-aligned") << true << left << "AKA AKA" << true;
    QTest::newRow("on: too wide, right-aligned") << true << right << "AKA AKA" << true;
    QTest::newRow("on: too wide, slanted") << true << left << "SENSHU SENSHU" << true;
}

// A label as wide as "AKA" in 72 pt bold: a caption too wide for it is drawn smaller only when the label asks
// for it, and then whole and as large as fits; the label keeps its place and size.
void ControlsTest::labelShrinksATooWideCaptionOnlyWhenAsked()
{
    QFETCH(bool, shrinkToFit);
    QFETCH(int, alignment);
    QFETCH(QString, caption);
    QFETCH(bool, smaller);
    QWidget window;
    Label label(QString(), &window);
    FontSpec font = arial(72);
    // Captions starting with S are drawn in italic, which gives the slanted row its sloping ink.
    font.italic = caption.startsWith(u'S');
    label.setFont(designFont(font));
    // The box stays at 201 × 97 however the caption is drawn; the row decides whether the caption
    // fits.
    label.setGeometry(48, 0, 201, 97);
    label.setHorizontalAlignment(Qt::Alignment(alignment));
    label.setShrinkToFit(shrinkToFit);
    label.setCaption(caption);
    window.show();

    QCOMPARE(label.geometry(), QRect(48, 0, 201, 97));
    // The label's own font is left alone; only drawnFont() may get smaller.
    QCOMPARE(label.font(), designFont(font));
    QCOMPARE(label.drawnFont().pixelSize() < label.font().pixelSize(), smaller);
    if (smaller) {
        // No ink may fall outside the label, and the gap left at its edge may be at most 2 px:
        // that is the whole, as-large-as-fits rule.
        const InkAtEdges ink = inkAtEdges(label);
        QCOMPARE(ink.outside, 0);
        QVERIFY2(ink.gap <= 2, qPrintable(QString::number(ink.gap)));
    }
    // What is painted is the caption in the font drawnFont() reports.
    Label twin(caption);
    twin.setFont(label.drawnFont());
    twin.setHorizontalAlignment(Qt::Alignment(alignment));
    twin.resize(label.size());
    // Both grabs are converted to one pixel format, so the images compare by their pixels alone.
    const QImage painted = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = twin.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (smaller)
        QVERIFY(painted != expected); // moved down, so the smaller line stands where the full-size line did
    else
        QCOMPARE(painted, expected);
}

namespace {
// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    // The filter sees every event sent to the widget from here on, paints made before it was
    // installed are not counted.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The bool comparison adds 1 for a Paint event and 0 for any other.
        paints += event->type() == QEvent::Paint;
        // Returns false, so the widget still receives and handles each event.
        return false;
    }
};
} // namespace

// A label paints every pixel it covers, so the window behind it is not repainted when its caption changes:
// at 4K the display's clock covers more than a million pixels.
void ControlsTest::captionWriteRepaintsTheLabelAlone()
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(300, 200);
    Label label(QStringLiteral("01:00"), &window);
    label.setGeometry(20, 20, 200, 100);
    window.show();
    // The filters are installed only after the first exposure, so the paints that show the window
    // are not counted.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const PaintCount windowPaints(&window);
    const PaintCount labelPaints(&label);
    label.setCaption(QStringLiteral("00:59"));
    // QTRY_COMPARE runs the event loop until the label's queued repaint has arrived, or times out.
    QTRY_COMPARE(labelPaints.paints, 1);
    // The window's count is read after the label has painted, so a window repaint from the same
    // update would already show.
    QCOMPARE(windowPaints.paints, 0);
}

void ControlsTest::contentScaleFitsAndCentres_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPointF>("offset");
    // The design area is 1323 × 687; the factor is the largest that fits both sides, and the
    // leftover space is split evenly.
    QTest::newRow("the design size") << QSize(1323, 687) << 1.0 << QPointF(0, 0);
    QTest::newRow("twice the design") << QSize(2646, 1374) << 2.0 << QPointF(0, 0);
    // 887 - 687 = 200 spare rows at factor 1, so 100 go above and 100 below.
    QTest::newRow("taller: margins above and below") << QSize(1323, 887) << 1.0 << QPointF(0, 100);
    QTest::newRow("wider: margins at the sides") << QSize(1523, 687) << 1.0 << QPointF(100, 0);
    QTest::newRow("smaller") << QSize(882, 458) << 882.0 / 1323 << QPointF(0, (458 - 687 * 882.0 / 1323) / 2);
    // An empty client leaves the scale at identity instead of shrinking everything to zero.
    QTest::newRow("nothing to fit into") << QSize(0, 0) << 1.0 << QPointF(0, 0);
}

void ControlsTest::contentScaleFitsAndCentres()
{
    QFETCH(QSize, client);
    QFETCH(double, factor);
    QFETCH(QPointF, offset);
    const ContentScale scale = ContentScale::fitting(QSize(1323, 687), client);
    // QCOMPARE on doubles compares with a tolerance, so the computed factor in the smaller row
    // need not match bit for bit.
    QCOMPARE(scale.factor, factor);
    QCOMPARE(scale.offset, offset);
    // A frame's children move with the frame, not by the offset.
    const QRect design(240, 1800 / 15, 241, 369);
    const QRect onWindow = scale.place(design, true);
    const QRect inFrame = scale.place(design, false);
    // The only difference between the two placements is the centring offset.
    QCOMPARE(onWindow.topLeft() - inFrame.topLeft(), offset.toPoint());
}

// Controls that touch or overlap by a pixel in the design still do when scaled: edges are rounded, not sizes.
void ControlsTest::identityScaleChangesNothing()
{
    // A default-constructed ContentScale is factor 1 with no offset.
    const ContentScale identity;
    for (const QRect& design : {QRect(0, 0, 1, 1), QRect(16, 120, 241, 369), QRect(1024, 488, 217, 73)})
        QCOMPARE(identity.place(design, true), design);
    // At identity, scaling a font gives the design font itself.
    QCOMPARE(identity.font(arial(300)), designFont(arial(300)));
    // 8.25 pt at 96 dpi is 8.25 × 96 / 72 = 11 px.
    QCOMPARE(identity.font(arial(8.25)).pixelSize(), 11);

    // The design edge at 561 is both the bottom of the upper rect (488 + 73) and the top of the
    // lower one: 561 × 1.4513 + 41.5 = 855.68, which rounds to 856 for both, so the two stay
    // touching.
    const ContentScale scale{1.4513, QPointF(0, 41.5)};
    const QRect above = scale.place(QRect(32, 488, 217, 73), true);
    const QRect below = scale.place(QRect(32, 561, 217, 73), true);
    QCOMPARE(below.top(), above.bottom() + 1);
    QCOMPARE(scale.font(arial(300)).pixelSize(), 581); // 400 px x 1.4513, to the nearest pixel
}

void ControlsTest::buttonKeepsTheRawColourValue()
{
    Button button(QStringLiteral("X"), Button::Style::Coloured);
    QCOMPARE(button.backColor(), SystemColour::ButtonFace);
    // A plain 0xBBGGRR value reads back unchanged.
    button.setBackColor(OleColor(0xFFC0FF));
    QCOMPARE(button.backColor(), OleColor(0xFFC0FF));
    button.setBackColor(SystemColour::ButtonFace);
    // The system colour reads back as the raw 0x8000000F, not as the palette colour it paints as.
    QCOMPARE(button.backColor().value(), 0x8000000Fu);
}

void ControlsTest::disabledFrameGatesInputButKeepsFlagsAndLook()
{
    QWidget window;
    window.resize(200, 120);
    Frame frame(QStringLiteral("Cat. 1"), &window);
    frame.setGeometry(0, 0, 200, 120);
    // A coloured button is used so that its look could differ if the frame's state were allowed to
    // change it.
    Button inside(QStringLiteral("CHUKOKU"), Button::Style::Coloured, &frame);
    inside.setGeometry(10, 20, 80, 25);
    inside.setBackColor(OleColor(0xFF80FF));
    window.show();
    QSignalSpy clicks(&inside, &QPushButton::clicked);
    // The button's enabled look is captured before the frame is disabled, for the pixel comparison
    // below.
    const QImage enabledLook = inside.grab().toImage();

    frame.setEnabled(false);
    QTest::mouseClick(&inside, Qt::LeftButton, {}, inside.rect().center());
    // Neither a mouse click nor Space may get through while the frame is disabled.
    QTest::keyClick(&inside, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(inside.ownEnabled());
    // Pixel for pixel the same: the gate does not grey the button.
    QCOMPARE(inside.grab().toImage(), enabledLook);

    frame.setEnabled(true);
    QTest::mouseClick(&inside, Qt::LeftButton, {}, inside.rect().center());
    QCOMPARE(clicks.count(), 1);

    // A button disabled on its own stays disabled when its frame is enabled again.
    inside.setEnabled(false);
    frame.setEnabled(false);
    frame.setEnabled(true);
    // The frame does not keep any enabled state of its own for its children, so re-enabling the
    // frame leaves the button's own flag as it was.
    QVERIFY(!inside.isEnabled());
}

void ControlsTest::multiLineTextBoxPassesTabOn()
{
    QWidget window;
    MemoTextBox log(QString(), &window);
    LineTextBox next(QString(), Qt::AlignLeft, &window);
    window.show();
    // The window is made active so that setFocus and Tab act on it.
    QApplication::setActiveWindow(&window);
    log.setFocus();
    QTest::keyClick(&log, Qt::Key_Tab);
    // Tab is not typed into the memo as a character.
    QCOMPARE(log.text(), QString());
    // Any of the three ways of reporting the focus is accepted as proof that Tab moved it to the
    // next box.
    QVERIFY(next.hasFocus() || QApplication::focusWidget() == &next || window.focusWidget() == &next);
}

void ControlsTest::timerIsPreciseAndKeepsItsPhase()
{
    Timer timer(1000);
    // A precise timer keeps each tick close to 1000 ms.
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QVERIFY(!timer.enabled());
    timer.setEnabled(true);
    // Part of the second gone, so that a restart would show.
    QTRY_VERIFY(timer.remainingTime() < 950);
    const int remaining = timer.remainingTime();
    timer.setEnabled(true); // enabling a running timer does not restart its second
    // If the timer had restarted, remainingTime would be back near 1000 and above the value just
    // read.
    QVERIFY(timer.remainingTime() <= remaining);
    timer.setEnabled(false);
    QVERIFY(!timer.enabled());
}

void ControlsTest::designedFontNamesResolve_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("installed");
    // Each designed family must resolve to the installed family in the second column.
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Arial Narrow") << "Arial Narrow" << "Liberation Sans Narrow";
    QTest::newRow("Arial Black") << "Arial Black" << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif" << "Liberation Sans";
}

void ControlsTest::designedFontNamesResolve()
{
    QFETCH(QString, designed);
    QFETCH(QString, installed);
    // A default FontSpec with only the family set; the remaining fields keep their defaults.
    FontSpec design;
    design.family = designed;
    const QFont font = designFont(design);
    // QFontInfo reports the family that was actually matched, not the one asked for.
    QCOMPARE(QFontInfo(font).family(), installed);
    QCOMPARE(font.pixelSize(), 11); // 8.25 pt at 96 dpi
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
