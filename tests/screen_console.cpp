// The console as a person sees it on a real X screen: colours at their places, the labels that the senshu
// marks hide, and the large green clock.
#include "app/application_setup.h"
#include "support/console_fixture.h"
#include "support/screen_image.h"

#include <QFontInfo>
#include <QScreen>
#include <QTest>

namespace {

QRect areaOf(QWidget* control, QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

class ScreenConsoleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void paintsTheOpeningConsole();
    void senshuMarkShowsInOliveOverTheHiddenNames();
};

void ScreenConsoleTest::paintsTheOpeningConsole()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    const auto fillIn = [&](const QImage& image, const char* name) {
        const QRect area = areaOf(f.widget(name), &console);
        return image.pixelColor(area.left() + 4, area.top() + 4); // inside the bevel, clear of the caption
    };
    const QColor green(0, 192, 0);
    const QImage image = grabShown(console, [&](const QImage& shown) { return fillIn(shown, "cmdIniciar") == green; });
    QCOMPARE(image.size(), QSize(934, 627));

    // Points buttons in their exact colours, beside their captions.
    const auto fillAt = [&](const char* name) { return fillIn(image, name); };
    QCOMPARE(fillAt("cmdAcaIppon"), QColor(255, 0, 0));
    QCOMPARE(fillAt("cmdAoIppon"), QColor(0, 0, 255));
    QCOMPARE(fillAt("cmdAcaYuko"), QColor(255, 192, 192));
    QCOMPARE(fillAt("cmdIniciar"), green);
    QCOMPARE(fillAt("cmdPantalla"), QColor(255, 255, 128));
    QCOMPARE(fillAt("cmdChukokuC1Aka"), console.palette().color(QPalette::Active, QPalette::Button));

    // The side frames are disabled, yet the buttons inside them look as they always do: their captions drawn
    // dark in the button-text colour (black, smoothed at the edges), not greyed.
    QVERIFY(!console.fraAca->isEnabled());
    const auto darkPixels = [&](const char* name) {
        const QRect inside = areaOf(f.widget(name), &console).adjusted(3, 3, -3, -3); // clear of the bevel
        int dark = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                dark += image.pixelColor(x, y).lightness() < 64;
        return dark;
    };
    for (const char* name : {"cmdChukokuC1Aka", "cmdAnularAca", "cmdSHIKc2Ao"})
        QVERIFY2(darkPixels(name) > 20,
                 qPrintable(QStringLiteral("%1: %2 dark pixels").arg(name).arg(darkPixels(name))));

    // "COMPETIDOR" and "GIMNASIO" lie behind the empty, opaque senshu marks: not one of their pixels shows.
    for (const char* name : {"lblCompetidorAca", "lblGimnasioAca"})
        QCOMPARE(countColour(image, areaOf(f.widget(name), &console), QColor(128, 0, 0)), 0);
    for (const char* name : {"lblCompetidorAo", "lblGimnasioAo"})
        QCOMPARE(countColour(image, areaOf(f.widget(name), &console), QColor(0, 0, 128)), 0);

    // The 72 pt clock: Liberation Sans at 96 pixels, drawn in dark green.
    QCOMPARE(QFontInfo(console.lblTiempo->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(console.lblTiempo->font().pixelSize(), 96);
    QVERIFY(countColour(image, areaOf(console.lblTiempo, &console), QColor(0, 128, 0)) > 2000);
}

void ScreenConsoleTest::senshuMarkShowsInOliveOverTheHiddenNames()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.lblSenshuaca->setCaption(QStringLiteral("SENSHU"));
    const QRect mark = areaOf(console.lblSenshuaca, &console);
    const QColor olive(128, 128, 0);
    const QImage image = grabShown(console, [&](const QImage& shown) { return countColour(shown, mark, olive) > 200; });
    QVERIFY(countColour(image, mark, olive) > 200);
    QCOMPARE(countColour(image, areaOf(console.lblCompetidorAca, &console), QColor(128, 0, 0)), 0);
}

QTEST_MAIN(ScreenConsoleTest)
#include "screen_console.moc"
