// The lightning-bolt icon: the windows keep its two drawn sizes; the splash's logo is the scalable artwork
// drawn at the logo's own size (at build time), so it is sharp rather than a small image blown up.
#include "app/application_setup.h"
#include "app/frm_splash.h"
#include "assets/assets.h"
#include "controls/picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The scalable artwork, compiled into this test only: the program carries the logo drawn from it at build time.
constexpr const char* kScalableIconPath = ":/assets/zantoro.svg";

// The logo as its control paints it, on a transparent ground.
QImage painted(QWidget& picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool isSoft(const QImage& image, QPoint pixel)
{
    const int alpha = qAlpha(image.pixel(pixel));
    return alpha > 0 && alpha < 255;
}

// For every pixel, the length of the run of soft pixels through it in the direction `step` (0 if it is not soft).
std::vector<int> softRuns(const QImage& image, QPoint step)
{
    std::vector<int> runs(std::size_t(image.width()) * image.height(), 0);
    auto index = [&](QPoint pixel) { return std::size_t(pixel.y()) * image.width() + pixel.x(); };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint start(x, y);
            if (runs[index(start)] || !isSoft(image, start))
                continue; // scanning row by row, a run is first met at its start
            int length = 0;
            for (QPoint pixel = start; image.valid(pixel) && isSoft(image, pixel); pixel += step)
                ++length;
            for (int i = 0; i < length; ++i)
                runs[index(start + step * i)] = length;
        }
    return runs;
}

// How soft the image's softest edge is, in pixels: for each pixel that is neither clear nor solid, the shorter of
// the runs of such pixels through it along its row and along its column (so an edge is measured across it, not
// along it); the largest of those. An image drawn at its size has edges a pixel or two soft (a few more where the
// two edges of a pointed tip meet); a small one scaled up smears them over many.
int softestEdge(const QImage& image)
{
    const std::vector<int> alongRows = softRuns(image, QPoint(1, 0));
    const std::vector<int> alongColumns = softRuns(image, QPoint(0, 1));
    int softest = 0;
    for (std::size_t i = 0; i < alongRows.size(); ++i)
        softest = std::max(softest, std::min(alongRows[i], alongColumns[i]));
    return softest;
}

} // namespace

class ApplicationIconTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }

    void windowIconKeepsItsTwoDrawnSizes_data();
    void windowIconKeepsItsTwoDrawnSizes();
    void scalableArtworkIsSquare();
    void splashLogoIsTheArtworkDrawnAtTheLogoSize();
    void splashLogoIsSharp();
};

void ApplicationIconTest::windowIconKeepsItsTwoDrawnSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

void ApplicationIconTest::windowIconKeepsItsTwoDrawnSizes()
{
    QFETCH(int, size);
    const QIcon icon = applicationIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    const QImage drawn(QStringLiteral(":/assets/icon-%1.png").arg(size));
    QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ApplicationIconTest::scalableArtworkIsSquare()
{
    QSvgRenderer artwork(QString::fromLatin1(kScalableIconPath));
    QVERIFY(artwork.isValid());
    QCOMPARE(artwork.viewBoxF().width(), artwork.viewBoxF().height());
}

void ApplicationIconTest::splashLogoIsTheArtworkDrawnAtTheLogoSize()
{
    frmSplash splash;
    QCOMPARE(splash.imgLogo->size(), QSize(121, 159));
    QVERIFY(splash.imgLogo->hasImage());

    QImage expected(splash.imgLogo->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    QSvgRenderer(QString::fromLatin1(kScalableIconPath)).render(&painter, QRectF(expected.rect()));
    painter.end();
    // Drawn at build time and stored as a PNG in straight colour: pixel for pixel the artwork drawn here, and
    // what the splash paints is that image, as a painter draws it.
    const QImage stored = expected.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QImage(QStringLiteral(":/assets/logo.png")).convertToFormat(QImage::Format_ARGB32), stored);
    QImage drawn(stored.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter(&drawn).drawPixmap(QPoint(), QPixmap::fromImage(stored));
    QCOMPARE(painted(*splash.imgLogo), drawn);
}

void ApplicationIconTest::splashLogoIsSharp()
{
    frmSplash splash;
    const int logoEdge = softestEdge(painted(*splash.imgLogo));
    // The 32 pixel icon stretched over the same control, as the logo once was: the measure tells them apart.
    Picture stretched(QStringLiteral(":/assets/icon-32.png"));
    stretched.resize(splash.imgLogo->size());
    const int stretchedEdge = softestEdge(painted(stretched));
    // Four pixels where the two edges of a pointed tip meet; 25 for the stretched icon.
    QVERIFY2(logoEdge <= 4, qPrintable(QStringLiteral("softest edge %1 px").arg(logoEdge)));
    QVERIFY2(stretchedEdge > 4, qPrintable(QStringLiteral("stretched icon's softest edge %1 px").arg(stretchedEdge)));
}

QTEST_MAIN(ApplicationIconTest)
#include "test_application_icon.moc"
