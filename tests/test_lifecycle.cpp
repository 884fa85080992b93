// Start-up and ending: the splash's texts and hand-off, and closing either window ends the application.
#include "app/application_setup.h"
#include "app/frm_splash.h"
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "support/console_fixture.h"

#include <QTest>

// Tests start-up and ending of the splash window and the console, counting calls to the
// application's end handler instead of letting either window end the process. The handler set
// before each test increments ends, so every test counts from zero, and the handler is cleared
// afterwards. The splash tests check its captions, size, frameless flag, logo and label alignment.
// They also check that a click on the bare frame shows the console and hides the splash without an
// end, while clicks on a label or the logo hand nothing over. Closing either window otherwise ends
// the application exactly once.
class LifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        ends = 0;
        // Counting instead of ending keeps the test process alive when a window closes; cleanup
        // clears the handler so no later code calls a lambda holding this test object.
        setApplicationEndHandler([this] { ++ends; });
    }
    void cleanup() { setApplicationEndHandler({}); }

    void splashShowsTitleAndVersion();
    void clickOnTheFrameHandsOverToTheConsole();
    void clickOnALabelOrTheLogoDoesNothing_data();
    void clickOnALabelOrTheLogoDoesNothing();
    void closingTheSplashOtherwiseEndsTheApplication();
    void closingTheConsoleEndsTheApplication();

private:
    // Calls to the end handler in the running test function, reset to 0 before each one.
    int ends = 0;
};

void LifecycleTest::splashShowsTitleAndVersion()
{
    frmSplash splash;
    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.lblCompanyProduct->caption(), QStringLiteral("Administrador de Torneo de"));
    QCOMPARE(splash.lblProductName->caption(), QStringLiteral("Zantoro"));
    QCOMPARE(splash.lblPlatform->caption(), QStringLiteral("Plataforma"));
    QCOMPARE(splash.lblVersion->caption(), QStringLiteral("Versión 1.0.3"));
    QCOMPARE(splash.size(), QSize(492, 283));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.imgLogo->hasImage());
    // "Plataforma" and the version share their right edge at 6855 twips in the frame.
    QCOMPARE(splash.lblPlatform->geometry().right() + 1, 457);
    QCOMPARE(splash.lblVersion->geometry().right() + 1, 457);
}

void LifecycleTest::clickOnTheFrameHandsOverToTheConsole()
{
    frmSplash splash;
    splash.show();
    QTest::mouseClick(splash.Frame1, Qt::LeftButton, {}, QPoint(20, 240)); // bare frame, no label there
    QVERIFY(splash.console());
    QVERIFY(splash.console()->isVisible());
    QVERIFY(!splash.isVisible());
    // Hiding the splash for the hand-off must not count as an end.
    QCOMPARE(ends, 0);
    // Once the click is handled the splash gives back its native window; the console lives on.
    QTRY_VERIFY(!splash.windowHandle());
    QVERIFY(splash.console()->isVisible());
    QCOMPARE(ends, 0);
}

void LifecycleTest::clickOnALabelOrTheLogoDoesNothing_data()
{
    QTest::addColumn<QString>("control");
    for (const char* name : {"imgLogo", "lblCompanyProduct", "lblProductName", "lblPlatform", "lblVersion"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LifecycleTest::clickOnALabelOrTheLogoDoesNothing()
{
    QFETCH(QString, control);
    frmSplash splash;
    splash.show();
    QWidget* target = splash.findChild<QWidget*>(control);
    // The centre of the named control receives the click rather than the bare frame, so no console
    // should be created.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QVERIFY(!splash.console());
    QVERIFY(splash.isVisible());
}

void LifecycleTest::closingTheSplashOtherwiseEndsTheApplication()
{
    frmSplash splash;
    splash.show();
    splash.close();
    // A close with no console handed over calls the end handler once.
    QCOMPARE(ends, 1);
}

void LifecycleTest::closingTheConsoleEndsTheApplication()
{
    RecordingMessageBox messages;
    frmKumite console(messages);
    console.show();
    // close() returns true only when the close is accepted; the count then shows that it ended the
    // application.
    QVERIFY(console.close());
    QCOMPARE(ends, 1);
}

QTEST_MAIN(LifecycleTest)
#include "test_lifecycle.moc"
