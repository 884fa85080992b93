#include "frm_pantalla.h"

#include "assets/assets.h"
#include "controls/application_end.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "display/full_screen.h"
#include "display/full_screen_gestures.h"
#include "display/full_screen_layout.h"

#include <QCloseEvent>

namespace {

using K = ControlKind;
constexpr std::uint32_t kText = 0x80000012u;
constexpr std::uint32_t kFace = 0x8000000Fu;

constexpr int kClientWidth = 19845;
constexpr int kClientHeight = 10305;

// The indicator colours of the display's rule: the side colours, the action colours, and the clock's.
constexpr OleColor kAkaWho{0x0000FFu};
constexpr OleColor kAkaWhat{0x0000C0u};
constexpr OleColor kAoWho{0xFF0000u};
constexpr OleColor kAoWhat{0xC00000u};

} // namespace

FormLayout frmPantalla::layout()
{
    FormLayout form;
    form.controls = {
        // name, kind, container, text, {left, top, width, height} in twips, font, text colour, background, state
        {"lblSenshuao", K::Label, "", "", {15360, 7560, 3255, 1095}, arial(36, true, true), 0x008080},
        {"lblSenshuaca", K::Label, "", "", {480, 7320, 3255, 1095}, arial(36, true, true), 0x008080},
        {"Label4", K::Label, "", "* REGLAMENTO WKF 2019", {360, 9480, 4095, 615}, arialNarrow(18, true, true)},
        {"Label3", K::Label, "", "KUMITE", {480, 8520, 4215, 1095}, arial(48, true, true), 0x000000},
        {"Image1", K::Picture, "", kEmblemPath, {7920, 6120, 4065, 3960}},
        {"Label2", K::Label, "", "AO", {15840, 240, 2535, 1455}, arial(72), 0xC00000},
        {"Label1", K::Label, "", "AKA", {720, 0, 3015, 1455}, arial(72), 0x0000C0},
        {"lblAca", K::Label, "", "0", {240, 1800, 3615, 5535}, arial(300), 0x0000C0, kFace, Centred},
        {"lblAo", K::Label, "", "0", {15360, 1800, 3255, 5655}, arial(300), 0xC00000, kFace, Centred},
        {"lblPunto", K::Label, "", "-", {7800, 360, 4335, 975}, arial(48), 0x000000, kFace, Centred},
        {"lblTipo", K::Label, "", "-", {6840, 1440, 6255, 735}, arial(36), kText, kFace, Centred},
        {"lblTiempo", K::Label, "", "01:00", {4920, 2280, 9495, 3615}, arial(180), 0x008000, kFace, Centred},
    };
    // The audience reads every text whole: a caption too wide for its label is drawn smaller, never cut off.
    for (ControlRow& row : form.controls)
        if (row.kind == K::Label)
            row.flags |= FitText;
    return form;
}

frmPantalla::frmPantalla()
{
    setObjectName(QStringLiteral("frmPantalla"));
    setWindowTitle(QStringLiteral("KUMITE - KARATE DO TORVEK RYU"));
    setWindowIcon(applicationIcon());
    setAutoFillBackground(true);
    resize(twips(kClientWidth), twips(kClientHeight));

    const FormLayout design = layout();
    form_ = buildForm(this, design);
#define BIND(name) name = form_.get<std::remove_pointer_t<decltype(name)>>(#name)
    BIND(lblSenshuao); BIND(lblSenshuaca); BIND(Label4); BIND(Label3); BIND(Image1); BIND(Label2);
    BIND(Label1); BIND(lblAca); BIND(lblAo); BIND(lblPunto); BIND(lblTipo); BIND(lblTiempo);
#undef BIND
    connect(lblPunto, &Label::changed, this, &frmPantalla::lblPunto_Change, Qt::DirectConnection);
    fullScreenLayout_ = new FullScreenLayout(this, form_, design, QSize(twips(kClientWidth), twips(kClientHeight)));

    fullScreen_ = new FullScreen(*this);
    new FullScreenGestures(*this, *fullScreen_);
}

double frmPantalla::contentScale() const
{
    return fullScreenLayout_->scale().factor;
}

QPointF frmPantalla::contentOffset() const
{
    return fullScreenLayout_->scale().offset;
}

Label* frmPantalla::mirrorOf(const QString& consoleLabelName) const
{
    return qobject_cast<Label*>(form_.find(consoleLabelName));
}

void frmPantalla::lblPunto_Change()
{
    // Three tests in turn, each on its own: a later one can undo an earlier one. The texts are those
    // on the display at this moment, so lblTipo still holds the previous action when lblPunto is written first.
    const QString who = lblPunto->caption();
    const QString what = lblTipo->caption();
    if (who == QLatin1String("AKA")) {
        lblPunto->setForeColor(kAkaWho);
        lblTipo->setForeColor(kAkaWhat);
    }
    if (who == QLatin1String("AO")) {
        lblPunto->setForeColor(kAoWho);
        lblTipo->setForeColor(kAoWhat);
    }
    if (who.startsWith(u'T') || what.startsWith(QLatin1String("AT"))) {
        lblPunto->setForeColor(SystemColour::ButtonText);
        lblTipo->setForeColor(SystemColour::ButtonText);
    }
}

void frmPantalla::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

void frmPantalla::Form_QueryUnload()
{
    // Closing the audience window is no way to hide it: it ends the application, console included.
    endApplication();
}
