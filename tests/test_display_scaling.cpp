// The audience window full screen on monitors of every shape: each control at its design rectangle and font
// times one factor, centred, the margins in the window's background; every control at its design place in any
// other window state; and the large scores drawn whole at any size.
//
// Runs on the offscreen platform given one screen per monitor size, so showFullScreen() takes the path it takes
// on a desktop: the window state changes and the window system resizes the window to its screen. The test
// command runs it once more under QT_SCALE_FACTOR=2, where every size below is in logical pixels.
#include "app/application_setup.h"
#include "controls/label.h"
#include "display/frm_pantalla.h"
#include "support/label_ink.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

struct Monitor {
    const char* name;
    QSize size; // in device pixels
};

// The monitors a display is put on: projectors, televisions, a portrait screen, and an ultra-wide one, the only
// shape here wider than the design, so its margins are at the sides.
const Monitor kMonitors[] = {{"1920x1080", {1920, 1080}},          {"3840x2160", {3840, 2160}},
                             {"1280x720", {1280, 720}},            {"1024x768", {1024, 768}},
                             {"1080x1920 portrait", {1080, 1920}}, {"2560x1080 ultra-wide", {2560, 1080}}};
constexpr QSize kDesignClient(1323, 687);
// A caption drawn as large as fits leaves at most this many empty columns on its tighter side: one font pixel
// more widens a 300 pt score by about a pixel, and anti-aliasing blurs the last column.
constexpr int kLargestGap = 2;

// The offscreen platform's screens, one per monitor, side by side.
QByteArray screensConfig()
{
    QJsonArray screens;
    int x = 0;
    for (const Monitor& monitor : kMonitors) {
        screens.append(QJsonObject{{"name", monitor.name},
                                   {"x", x},
                                   {"y", 0},
                                   {"width", monitor.size.width()},
                                   {"height", monitor.size.height()},
                                   {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96},
                                   {"dpr", 1}});
        x += monitor.size.width();
    }
    return QJsonDocument(QJsonObject{{"screens", screens}, {"windowFrameMargins", false}}).toJson();
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QRect designRect(const ControlRow& row)
{
    return twipsRect(row.at.left, row.at.top, row.at.width, row.at.height);
}

bool within(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

class DisplayScalingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fullScreenScalesEveryControl_data();
    void fullScreenScalesEveryControl();
    void marginsShowTheWindowBackground_data();
    void marginsShowTheWindowBackground();
    void everyOtherStateKeepsTheDesignPlaces_data();
    void everyOtherStateKeepsTheDesignPlaces();
    void scoreIsDrawnWhole_data();
    void scoreIsDrawnWhole();
    void everyTextIsDrawnWhole_data();
    void everyTextIsDrawnWhole();
    void cleanupTestCase() { display_.reset(); }

private:
    frmPantalla& display();
    void fullScreenOn(const QString& monitor);
    void normalWindow();
    // Full screen on the named monitor, or the window at its design size where the name is empty.
    void showOn(const QString& monitor);

    std::unique_ptr<frmPantalla> display_;
};

void DisplayScalingTest::initTestCase()
{
    setUpApplication();
    for (const Monitor& monitor : kMonitors)
        QVERIFY2(screenNamed(monitor.name), monitor.name); // the platform read the screens given to it
}

frmPantalla& DisplayScalingTest::display()
{
    if (!display_)
        display_ = std::make_unique<frmPantalla>();
    return *display_;
}

// The display full screen on that monitor, as a user puts it there: moved onto it, then full screen.
void DisplayScalingTest::fullScreenOn(const QString& monitor)
{
    QScreen* screen = screenNamed(monitor);
    QVERIFY(screen);
    frmPantalla& window = display();
    if (window.isFullScreen() && window.screen() == screen && window.geometry() == screen->geometry())
        return;
    normalWindow();
    // Wholly on that monitor first: a window belongs to the screen that holds most of it.
    window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), screen->geometry().size() / 2));
    window.showFullScreen();
    QTRY_COMPARE(window.geometry(), screen->geometry());
    QCOMPARE(window.screen(), screen);
}

void DisplayScalingTest::normalWindow()
{
    frmPantalla& window = display();
    window.showNormal();
    QTRY_VERIFY(!window.isFullScreen() && !window.isMaximized());
}

void DisplayScalingTest::showOn(const QString& monitor)
{
    if (!monitor.isEmpty()) {
        fullScreenOn(monitor);
        return;
    }
    if (display().isFullScreen())
        normalWindow();
    display().show();
}

void DisplayScalingTest::fullScreenScalesEveryControl_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<int>("designFontPixels"); // 0: no text
    for (const Monitor& monitor : kMonitors)
        for (const ControlRow& row : frmPantalla::layout().controls)
            QTest::addRow("%s %s", monitor.name, row.name)
                << QString(monitor.name) << QString(row.name) << designRect(row)
                << (row.kind == ControlKind::Label ? designFont(row.font).pixelSize() : 0);
}

void DisplayScalingTest::fullScreenScalesEveryControl()
{
    QFETCH(QString, monitor);
    QFETCH(QString, control);
    QFETCH(QRect, design);
    QFETCH(int, designFontPixels);
    fullScreenOn(monitor);
    if (QTest::currentTestFailed())
        return;
    frmPantalla& window = display();
    const QSize client = window.size();
    const double s =
        std::min(double(client.width()) / kDesignClient.width(), double(client.height()) / kDesignClient.height());
    const QPointF offset((client.width() - kDesignClient.width() * s) / 2,
                         (client.height() - kDesignClient.height() * s) / 2);
    QVERIFY(within(window.contentScale(), s, 1e-9));
    QVERIFY(within(window.contentOffset().x(), offset.x(), 1e-6));
    QVERIFY(within(window.contentOffset().y(), offset.y(), 1e-6));

    const auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    const QRect actual = widget->geometry();
    const QRectF expected(design.x() * s + offset.x(), design.y() * s + offset.y(), design.width() * s,
                          design.height() * s);
    const QString where = QStringLiteral("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9 (s = %10)")
                              .arg(control)
                              .arg(actual.x())
                              .arg(actual.y())
                              .arg(actual.width())
                              .arg(actual.height())
                              .arg(expected.x(), 0, 'f', 2)
                              .arg(expected.y(), 0, 'f', 2)
                              .arg(expected.width(), 0, 'f', 2)
                              .arg(expected.height(), 0, 'f', 2)
                              .arg(s, 0, 'f', 4);
    QVERIFY2(within(actual.x(), expected.x(), 1) && within(actual.y(), expected.y(), 1), qPrintable(where));
    QVERIFY2(within(actual.width(), expected.width(), 1) && within(actual.height(), expected.height(), 1),
             qPrintable(where));
    if (designFontPixels > 0)
        QVERIFY2(within(widget->font().pixelSize(), designFontPixels * s, 1),
                 qPrintable(QStringLiteral("%1: font %2 px, expected %3 px")
                                .arg(control)
                                .arg(widget->font().pixelSize())
                                .arg(designFontPixels * s)));
}

void DisplayScalingTest::marginsShowTheWindowBackground_data()
{
    QTest::addColumn<QString>("monitor");
    for (const Monitor& monitor : kMonitors)
        QTest::newRow(monitor.name) << QString(monitor.name);
}

// The content is centred on one axis; the strips left over on that axis show the window's background colour,
// and the content reaches both edges of the other axis.
void DisplayScalingTest::marginsShowTheWindowBackground()
{
    QFETCH(QString, monitor);
    fullScreenOn(monitor);
    if (QTest::currentTestFailed())
        return;
    frmPantalla& window = display();
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    const QColor face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(image.pixelColor(0, 0), face); // nothing is in the very corner, even at the design size
    const QPointF offset = window.contentOffset();
    QVERIFY(offset.x() >= 1 || offset.y() >= 1);
    const bool sideMargins = offset.x() >= 1;
    QVERIFY(sideMargins ? offset.y() < 1 : offset.x() < 1);

    const int margin = int(std::floor(sideMargins ? offset.x() : offset.y()));
    const int across = sideMargins ? image.height() : image.width();
    int others = 0;
    for (int along = 0; along < margin; ++along)
        for (int at = 0; at < across; ++at)
            for (const int edge : {along, (sideMargins ? image.width() : image.height()) - 1 - along})
                others += image.pixelColor(sideMargins ? QPoint(edge, at) : QPoint(at, edge)) != face;
    QCOMPARE(others, 0);
    for (const QWidget* control : window.findChildren<QWidget*>())
        QVERIFY2(window.rect().contains(control->geometry()), qPrintable(control->objectName()));
}

void DisplayScalingTest::everyOtherStateKeepsTheDesignPlaces_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("design size") << "design";
    QTest::newRow("maximised on 3840x2160") << "maximised";
    QTest::newRow("resized by hand, larger") << "larger";
    QTest::newRow("resized by hand, smaller") << "smaller";
    QTest::newRow("back from full screen") << "left full screen";
}

void DisplayScalingTest::everyOtherStateKeepsTheDesignPlaces()
{
    QFETCH(QString, state);
    frmPantalla& window = display();
    normalWindow();
    window.resize(kDesignClient);
    window.move(screenNamed("3840x2160")->geometry().topLeft() + QPoint(10, 10));
    window.show();
    if (state == "maximised") {
        window.showMaximized();
        QTRY_COMPARE(window.size(), window.screen()->availableGeometry().size());
    } else if (state == "larger") {
        window.resize(2000, 1100);
    } else if (state == "smaller") {
        window.resize(700, 400);
    } else if (state == "left full screen") {
        fullScreenOn("1920x1080");
        QVERIFY(window.contentScale() != 1.0);
        normalWindow();
    }
    QCOMPARE(window.contentScale(), 1.0);
    QCOMPARE(window.contentOffset(), QPointF());
    for (const ControlRow& row : frmPantalla::layout().controls) {
        const auto* widget = window.findChild<QWidget*>(row.name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), designRect(row));
        if (row.kind == ControlKind::Label)
            QCOMPARE(widget->font(), designFont(row.font));
    }
}

void DisplayScalingTest::scoreIsDrawnWhole_data()
{
    QTest::addColumn<QString>("monitor"); // empty: the window at its design size
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("score");
    for (const char* monitor : {"", "3840x2160"})
        for (const char* control : {"lblAca", "lblAo"})
            for (int score = 0; score <= 100; ++score)
                QTest::addRow("%s %s %d", *monitor ? monitor : "design size", control, score)
                    << QString(monitor) << QString(control) << QString::number(score);
}

// Every score is drawn whole inside its label: where it fits at the label's own font, in that font exactly as
// before (one digit); otherwise as large as fits, so it comes to within a pixel or two of the nearer edge.
void DisplayScalingTest::scoreIsDrawnWhole()
{
    QFETCH(QString, monitor);
    QFETCH(QString, control);
    QFETCH(QString, score);
    showOn(monitor);
    if (QTest::currentTestFailed())
        return;
    auto* label = display().findChild<Label*>(control);
    QVERIFY(label);
    label->setCaption(score);
    const int full = label->font().pixelSize();
    const int drawn = label->drawnFont().pixelSize();
    const InkAtEdges ink = inkAtEdges(*label);
    QCOMPARE(ink.outside, 0);
    if (inkAtEdges(*label, full).outside == 0) {
        QCOMPARE(drawn, full);
    } else {
        QVERIFY(drawn < full);
        QVERIFY2(ink.gap <= kLargestGap, qPrintable(QStringLiteral("drawn at %1 px of %2 with %3 columns to spare")
                                                         .arg(drawn)
                                                         .arg(full)
                                                         .arg(ink.gap)));
    }
    if (score.size() > 1)
        QVERIFY(drawn < full); // two digits never fit a score label at its own font
}

void DisplayScalingTest::everyTextIsDrawnWhole_data()
{
    QTest::addColumn<QString>("monitor"); // empty: the window at its design size
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits"); // at the label's own font, so drawn exactly as before
    const struct {
        const char* control;
        QStringList texts;
        QStringList tooWide;
    } labels[] = {
        {"Label1", {}, {"AKA"}},
        {"Label2", {"AO"}, {}},
        {"Label3", {"KUMITE"}, {}},
        {"Label4", {"* REGLAMENTO WKF 2019"}, {}},
        {"lblSenshuaca", {"SENSHU"}, {}},
        {"lblSenshuao", {"SENSHU"}, {}},
        {"lblPunto", {"-", "AKA", "AO", "TIEMPO"}, {}},
        {"lblTipo",
         {"-", "YUKO", "WAZA-ARI", "IPPON", "CHUKOKU", "KEIKOKU", "HANSOKU-CHUI", "HANSOKU", "SHIKKAKU", "NO KACHI",
          "HANTEI", "FINALIZADO", "ATOSHI BARAKU"},
         {}},
        // What "+" and the console reset can leave on the clock, besides minutes and seconds of two digits.
        {"lblTiempo", {"01:00", "00:00", "88:88"}, {"01:158", "01:31.5", "1234:5678"}},
    };
    for (const char* monitor : {"", "3840x2160", "1024x768"})
        for (const auto& label : labels)
            for (const bool fits : {true, false})
                for (const QString& text : fits ? label.texts : label.tooWide)
                    QTest::addRow("%s %s \"%s\"", *monitor ? monitor : "design size", label.control, qPrintable(text))
                        << QString(monitor) << QString(label.control) << text << fits;
}

// The texts the bout writes, and the fixed titles, stand whole in their labels at any size: those that fit are
// drawn at the label's own font, the others as large as fits.
void DisplayScalingTest::everyTextIsDrawnWhole()
{
    QFETCH(QString, monitor);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    showOn(monitor);
    if (QTest::currentTestFailed())
        return;
    auto* label = display().findChild<Label*>(control);
    QVERIFY(label);
    label->setCaption(text);
    const InkAtEdges ink = inkAtEdges(*label);
    QCOMPARE(ink.outside, 0);
    QCOMPARE(label->drawnFont().pixelSize() == label->font().pixelSize(), fits);
    if (!fits)
        QVERIFY2(ink.gap <= kLargestGap, qPrintable(QString::number(ink.gap)));
}

int main(int argc, char* argv[])
{
    // The platform's options are split at colons, so the file is named without a drive letter: relative to the
    // working directory, where the scratch folder is made.
    QTemporaryDir scratch(QStringLiteral("display-scaling-XXXXXX"));
    const QString configPath = QDir::current().relativeFilePath(scratch.filePath(QStringLiteral("screens.json")));
    QFile config(configPath);
    if (!scratch.isValid() || !config.open(QIODevice::WriteOnly) || config.write(screensConfig()) < 0)
        qFatal("cannot write the offscreen platform's screens");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configPath.toLocal8Bit());
    QApplication app(argc, argv);
    DisplayScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_display_scaling.moc"
