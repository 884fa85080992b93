// Both windows under twice the scale (QT_SCALE_FACTOR=2): every control at twice its design place and size
// on screen, and text drawn at the finer resolution rather than blown up.
#include "app/application_setup.h"
#include "app/frm_splash.h"
#include "controls/picture.h"
#include "controls/units.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"
#include "support/image_difference.h"
#include "support/screen_image.h"

#include <QScreen>
#include <QTest>

namespace {

// Share of a colour's pixels that are anti-aliased edge pixels rather than solid: a sharp text at twice the
// resolution has about half the share of the same text at one scale; a blown-up one has the same share.
double edgeShare(const QImage& image, const QColor& solid)
{
    long solidPixels = 0, edgePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.rgb() == solid.rgb())
                ++solidPixels;
            else if (c.green() > c.red() + 20 && c.green() > c.blue() + 20)
                ++edgePixels; // a shade between the green and the background
        }
    return solidPixels ? double(edgePixels) / double(solidPixels) : 1.0;
}

QImage atOneScale(QWidget& control)
{
    QImage image(control.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    control.render(&image);
    return image;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        setUpApplication();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }
    void everyControlKeepsItsDesignPlace_data();
    void everyControlKeepsItsDesignPlace();
    void consoleKeepsItsLayoutAtTwiceTheSize();
    void displayTextStaysSharp();
    void splashLogoIsDrawnForTwiceTheDensity();
    void cleanupTestCase()
    {
        console_.reset();
        display_.reset();
    }

  private:
    // Both windows, built once for the table of controls.
    std::unique_ptr<ConsoleFixture> console_;
    std::unique_ptr<frmPantalla> display_;
};

// Every control of both windows sits at its design place and size in logical pixels, which the scale turns
// into twice as many device pixels; an auto-sized label keeps its place and fits its text.
void HighDpiTest::everyControlKeepsItsDesignPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<bool>("autoSize");
    const std::pair<const char*, FormLayout> windows[] = {{"frmKumite", frmKumite::layout()},
                                                          {"frmPantalla", frmPantalla::layout()}};
    for (const auto& [window, layout] : windows)
        for (const ControlRow& row : layout.controls)
            if (row.kind != ControlKind::Timer)
                QTest::addRow("%s.%s", window, row.name)
                    << QString(window) << QString(row.name)
                    << twipsRect(row.at.left, row.at.top, row.at.width, row.at.height) << bool(row.flags & AutoSize);
}

void HighDpiTest::everyControlKeepsItsDesignPlace()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, design);
    QFETCH(bool, autoSize);
    if (!console_) {
        console_ = std::make_unique<ConsoleFixture>();
        display_ = std::make_unique<frmPantalla>();
    }
    QWidget& shown = window == "frmKumite" ? static_cast<QWidget&>(console_->console()) : *display_;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const auto* widget = shown.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (autoSize)
        QCOMPARE(widget->pos(), design.topLeft());
    else
        QCOMPARE(widget->geometry(), design);
}

void HighDpiTest::consoleKeepsItsLayoutAtTwiceTheSize()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    const QRect iniciar(console.cmdIniciar->mapTo(&console, QPoint(0, 0)) * 2, console.cmdIniciar->size() * 2);
    const QPoint iniciarFill = iniciar.topLeft() + QPoint(8, 8);
    const QImage image = grabShown(console, [&](const QImage& shown) {
        return shown.size() == QSize(2 * 934, 2 * 627) && shown.pixelColor(iniciarFill) == QColor(0, 192, 0);
    });
    QCOMPARE(image.size(), QSize(2 * 934, 2 * 627));
    // Logical geometry is the design's; on screen each control covers twice its place and size.
    QCOMPARE(console.cmdAcaIppon->geometry(), twipsRect(480, 960, 2655, 855));
    const QPoint ippon = console.cmdAcaIppon->mapTo(&console, QPoint(4, 4)) * 2;
    QCOMPARE(image.pixelColor(ippon), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(iniciarFill), QColor(0, 192, 0));
    QCOMPARE(image.pixelColor(iniciar.bottomRight() - QPoint(8, 8)), QColor(0, 192, 0));
}

void HighDpiTest::displayTextStaysSharp()
{
    frmPantalla display;
    const QRect clock(display.lblTiempo->pos() * 2, display.lblTiempo->size() * 2);
    const QColor green(0, 128, 0);
    const QImage image = grabShown(display, [&](const QImage& shown) {
        return shown.size() == QSize(2 * 1323, 2 * 687) && countColour(shown, clock, green) > 40'000;
    });
    QCOMPARE(image.size(), QSize(2 * 1323, 2 * 687));
    const double sharp = edgeShare(image.copy(clock), green);
    const double single = edgeShare(atOneScale(*display.lblTiempo), green);
    qInfo("edge share of the clock: %.3f at twice the scale, %.3f at one", sharp, single);
    QVERIFY2(sharp < 0.75 * single, qPrintable(QStringLiteral("edge share %1 at 2x, %2 at 1x").arg(sharp).arg(single)));
}

void HighDpiTest::splashLogoIsDrawnForTwiceTheDensity()
{
    frmSplash splash;
    QImage drawn(splash.imgLogo->size() * 2, QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(2);
    drawn.fill(Qt::transparent);
    splash.imgLogo->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // The artwork drawn at 242 x 318 pixels, not the 121 x 159 image blown up.
    const QImage doubled(QStringLiteral(":/assets/logo@2x.png"));
    QCOMPARE(doubled.size(), QSize(242, 318));
    const int difference = largestChannelDifference(drawn, doubled);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("pixels differ by up to %1").arg(difference)));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_high_dpi.moc"
