// The audience window as a person sees it on a real X screen after a point: the indicator in the side's
// colours, the huge score whole (two digits are drawn smaller rather than cut off), and the green clock.
#include "app/application_setup.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"
#include "support/screen_image.h"

#include <QTest>

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkRed(192, 0, 0);
const QColor kGreen(0, 128, 0);

QRect column(const QRect& area, int x)
{
    return QRect(x, area.top(), 1, area.height());
}

} // namespace

class ScreenDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void showsThePointAsTheAudienceSeesIt_data();
    void showsThePointAsTheAudienceSeesIt();
};

void ScreenDisplayTest::showsThePointAsTheAudienceSeesIt_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("one digit fits") << "9" << false;
    QTest::newRow("two digits are drawn smaller, whole") << "10" << true;
}

void ScreenDisplayTest::showsThePointAsTheAudienceSeesIt()
{
    QFETCH(QString, score);
    QFETCH(bool, smaller);
    ConsoleFixture f;
    frmKumite& console = f.console();
    console.show();
    console.lblAca->setCaption(score);
    console.lblPunto->setCaption(QStringLiteral("AKA"));
    console.lblTipo->setCaption(QStringLiteral("IPPON"));
    f.click("cmdPantalla");

    frmPantalla& display = *console.display();
    const QImage image = grabShown(display, [&](const QImage& shown) {
        return countColour(shown, display.lblTiempo->geometry(), kGreen) > 10'000;
    });
    QCOMPARE(image.size(), QSize(1323, 687));

    QVERIFY(countColour(image, display.lblPunto->geometry(), kRed) > 500);       // "AKA"
    QVERIFY(countColour(image, display.lblTipo->geometry(), kDarkRed) > 300);    // "IPPON"
    QVERIFY(countColour(image, display.lblTiempo->geometry(), kGreen) > 10'000); // "01:00"

    const QRect scoreArea = display.lblAca->geometry();
    QVERIFY(countColour(image, scoreArea, kDarkRed) > 5'000);
    QCOMPARE(display.lblAca->drawnFont().pixelSize() < display.lblAca->font().pixelSize(), smaller);
    // Centred and whole: the number reaches neither edge of its label, nor beyond them.
    QCOMPARE(countColour(image, column(scoreArea, scoreArea.left()), kDarkRed), 0);
    QCOMPARE(countColour(image, column(scoreArea, scoreArea.right()), kDarkRed), 0);
    QCOMPARE(countColour(image, column(scoreArea, scoreArea.left() - 1), kDarkRed), 0);
    QCOMPARE(countColour(image, column(scoreArea, scoreArea.right() + 1), kDarkRed), 0);
}

QTEST_MAIN(ScreenDisplayTest)
#include "screen_display.moc"
