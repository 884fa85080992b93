#include "frm_splash.h"

#include "app/app_version.h"
#include "assets/assets.h"
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/picture.h"
#include "controls/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
using K = ControlKind;
constexpr std::uint32_t kText = 0x80000012u;
constexpr std::uint32_t kFace = 0x8000000Fu;
constexpr int kClientWidth = 7380;
constexpr int kClientHeight = 4245;
} // namespace

FormLayout frmSplash::layout()
{
    FormLayout form;
    form.controls = {
        // name, kind, container, text, {left, top, width, height} in twips, font, text colour, background, state
        {"Frame1", K::Frame, "", "", {150, 60, 7080, 4050}},
        {"imgLogo", K::Picture, "Frame1", kSplashLogoPath, {360, 795, 1815, 2385}},
        {"lblCompanyProduct", K::Label, "Frame1", "Administrador de Torneo de", {2160, 705, 4845, 435}, arial(18), kText, kFace, AutoSize},
        {"lblProductName", K::Label, "Frame1", "", {2520, 1140, 2430, 765}, arial(32.25), kText, kFace, AutoSize},
        {"lblPlatform", K::Label, "Frame1", "Plataforma", {5580, 2340, 1275, 360}, arial(15.75), kText, kFace, RightAligned | AutoSize},
        {"lblVersion", K::Label, "Frame1", "Versión", {5970, 2700, 885, 285}, arial(12), kText, kFace, RightAligned | AutoSize},
    };
    return form;
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowIcon(applicationIcon());
    setAutoFillBackground(true);
    setFixedSize(twips(kClientWidth), twips(kClientHeight));

    form_ = buildForm(this, layout());
    Frame1 = form_.get<Frame>("Frame1");
    imgLogo = form_.get<Picture>("imgLogo");
    lblCompanyProduct = form_.get<Label>("lblCompanyProduct");
    lblProductName = form_.get<Label>("lblProductName");
    lblPlatform = form_.get<Label>("lblPlatform");
    lblVersion = form_.get<Label>("lblVersion");
    connect(Frame1, &Frame::frameClicked, this, &frmSplash::Frame1_Click);

    Form_Load();
    centreOnScreen(this);
}

frmSplash::~frmSplash() = default;

void frmSplash::Form_Load()
{
    lblVersion->setCaption(QStringLiteral("Versión %1.%2.%3")
                               .arg(AppVersion::kMajor)
                               .arg(AppVersion::kMinor)
                               .arg(AppVersion::kRevision));
    lblProductName->setCaption(QString::fromUtf8(AppVersion::kTitle));
}

void frmSplash::Frame1_Click()
{
    if (!console_) {
        messages_ = std::make_unique<ModalMessageBox>();
        console_ = std::make_unique<frmKumite>(*messages_);
        messages_->setParent(console_.get());
    }
    console_->show();
    centreOnScreen(console_.get());
    close();
    // The splash is never shown again: give back its native window and pixel buffer (half a megabyte)
    // once this click has been handled, rather than keep them for the rest of the day.
    QMetaObject::invokeMethod(this, [this] { destroy(); }, Qt::QueuedConnection);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The fixed dialog border: there is no title bar to frame the window.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), QApplication::palette(), false);
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closed any other way than by handing over: no window is left, so the application ends.
    if (!console_)
        endApplication();
}
