// The console's layout table, the binding of its controls, and the wiring of events to handlers.
#include "frm_kumite.h"

#include "console/frm_faltas.h"
#include "console/key_map.h"
#include "console/undo_history.h"
#include "assets/assets.h"
#include "controls/application_end.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picture.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "display/frm_pantalla.h"

#include <QCloseEvent>

namespace {

using K = ControlKind;
constexpr std::uint32_t kText = 0x80000012u; // default text colour
constexpr std::uint32_t kFace = 0x8000000Fu; // default background, and a penalty not given
// A default FontSpec, for rows that name no font of their own.
const FontSpec kDefault{};

// The console's client area, in twips like every geometry in the table; 14010 by 9405 goes through
// twips() before resize.
constexpr int kClientWidth = 14010;
constexpr int kClientHeight = 9405;

} // namespace

// Static, so the table can be read without building a console. Rows marked Hidden, such as
// cmdRevision, fraResultado and the Falta buttons and boxes, are still created and bound like any
// other row. cmdRevision's Visible is one of the held fields that an undoable click writes.
FormLayout frmKumite::layout()
{
    // Filled row by row and returned by value; nothing in it refers to a live widget.
    FormLayout form;
    // Each row names its container by objectName, empty for the console itself, and a container's
    // row comes before its contents: fraAca, then Frame1 inside it, then cmdSHIKca1Aka inside
    // Frame1. Positions are within the container. For example, fraAca at left 10080 with width
    // 3735 ends at 13815, inside the client width of 14010. Both side frames, 240 down and 9135
    // tall, end at 9375 of 9405. fraAo and fraAca start Disabled, so their buttons, and through
    // the key map's isEnabled check their function keys, do nothing until a handler enables the
    // frames.
    form.controls = {
        // name, kind, container, text, {left, top, width, height} in twips, font, text colour, background, state
        {"Command1", K::Button, "", "NUEVO ENCUENTRO", {4920, 5640, 2055, 735}, arial(12), kText, 0xC0C0C0, ColouredStyle},
        {"Frame6", K::Frame, "", "SENSHU", {8160, 5400, 1695, 855}, kDefault},
        {"cmdPantalla", K::Button, "", "Activar Pantalla", {8040, 6480, 1935, 735}, arial(12), kText, 0x80FFFF, ColouredStyle},
        {"fraTiempo", K::Frame, "", "Establecer Tiempo", {8040, 8400, 1935, 975}, kDefault},
        {"Frame5", K::Frame, "", "SUMAR SEGUNDOS", {8040, 7440, 1935, 855}, kDefault},
        {"Text1", K::TextBox, "", "Text1", {9480, 8760, 495, 375}, kDefault, kText, kFace, Hidden},
        {"txtLlave", K::TextBox, "", "4", {4200, 120, 375, 285}, kDefault, kText, kFace, Hidden},
        {"cmdRevision", K::Button, "", "REV", {4080, 8760, 495, 495}, kDefault, kText, kFace, Hidden},
        {"fraResultado", K::Frame, "", "RESULTADO", {4200, 6240, 375, 735}, kDefault, kText, kFace, Disabled | Hidden},
        {"Timer1", K::Timer, "", "1000"},
        {"cmdIniciar", K::Button, "", "INICIAR", {5760, 4320, 2655, 855}, arial(15.75), kText, 0x00C000, ColouredStyle},
        {"fraAo", K::Frame, "", "AO", {240, 240, 3735, 9135}, arial(18), 0xFF0000, kFace, Disabled},
        {"fraAca", K::Frame, "", "AKA", {10080, 240, 3735, 9135}, arial(18), 0x0000FF, kFace, Disabled},
        {"Image1", K::Picture, "", kEmblemPath, {4680, 6840, 2400, 2400}},
        {"lblTiempo", K::Label, "", "01:00", {4320, 2280, 5535, 1575}, arial(72), 0x008000, kFace, Centred},
        {"lblTipo", K::Label, "", "-", {3960, 1200, 6255, 735}, arial(36), kText, kFace, Centred},
        {"lblPunto", K::Label, "", "-", {4920, 120, 4335, 975}, arial(48), 0x000000, kFace, Centred},

        // Ao, the left column
        {"Frame4", K::Frame, "fraAo", "Cat. 2", {2040, 6840, 1455, 2175}, kDefault},
        {"Frame3", K::Frame, "fraAo", "Cat. 1", {240, 6840, 1455, 2175}, kDefault},
        {"cmdAoIppon", K::Button, "fraAo", "IPPON - 3", {480, 960, 2655, 855}, arial(12), kText, 0xFF0000, ColouredStyle},
        {"cmdAoWazaAri", K::Button, "fraAo", "WAZA-ARI - 2", {480, 1920, 2655, 855}, arial(12), kText, 0xFF8080, ColouredStyle},
        {"cmdAoYuko", K::Button, "fraAo", "YUKO - 1", {480, 2880, 2655, 855}, arial(12), kText, 0xFFC0C0, ColouredStyle},
        {"cmdAnularAo", K::Button, "fraAo", "Anular - AO", {480, 5280, 2655, 510}, arial(11.25), kText, 0x00C0C0, ColouredStyle},
        {"txtAo", K::TextBox, "fraAo", "", {480, 5880, 2655, 735}, kDefault, kText, kFace, MultiLine},
        {"cmdFaltaAo", K::Button, "fraAo", "Falta - AO", {3240, 5640, 495, 375}, arial(11.25), kText, 0xC0C0C0, Hidden | ColouredStyle},
        {"txtFaltaAo", K::TextBox, "fraAo", "", {3240, 6480, 495, 285}, kDefault, kText, kFace, Hidden | MultiLine},
        {"lblSenshuao", K::Label, "fraAo", "", {240, 360, 2895, 735}, arial(27.75, true, true), 0x008080},
        {"lblAo", K::Label, "fraAo", "0", {720, 3960, 2175, 1095}, arial(48), 0xC00000, kFace, Centred},
        {"lblCompetidorAo", K::Label, "fraAo", "COMPETIDOR", {240, 480, 3255, 255}, arial(11.25), 0x800000},
        {"lblGimnasioAo", K::Label, "fraAo", "GIMNASIO", {240, 840, 3255, 255}, arial(9.75), 0x800000},

        // Aka, the right column
        {"Frame2", K::Frame, "fraAca", "Cat. 2", {2040, 6840, 1455, 2175}, kDefault},
        {"Frame1", K::Frame, "fraAca", "Cat. 1", {360, 6840, 1455, 2175}, kDefault},
        {"txtFaltaAca", K::TextBox, "fraAca", "", {3240, 5520, 615, 285}, kDefault, kText, kFace, Hidden | MultiLine},
        {"cmdFaltaAca", K::Button, "fraAca", "Falta - ACA", {3240, 5040, 495, 495}, arial(11.25), kText, 0xC0C0C0, Hidden | ColouredStyle},
        {"txtAca", K::TextBox, "fraAca", "", {480, 5880, 2655, 735}, kDefault, kText, kFace, MultiLine},
        {"cmdAnularAca", K::Button, "fraAca", "Anular - AKA", {480, 5280, 2655, 495}, arial(11.25), kText, 0x00C0C0, ColouredStyle},
        {"cmdAcaYuko", K::Button, "fraAca", "YUKO - 1", {480, 2880, 2655, 855}, arial(12), kText, 0xC0C0FF, ColouredStyle},
        {"cmdAcaWazaAri", K::Button, "fraAca", "WAZA-ARI - 2", {480, 1920, 2655, 855}, arial(12), kText, 0x8080FF, ColouredStyle},
        {"cmdAcaIppon", K::Button, "fraAca", "IPPON - 3", {480, 960, 2655, 855}, arial(12), kText, 0x0000FF, ColouredStyle},
        {"lblSenshuaca", K::Label, "fraAca", "", {120, 360, 3255, 1095}, arial(27.75, true, true), 0x008080},
        {"lblGimnasioAca", K::Label, "fraAca", "GIMNASIO", {240, 840, 3255, 255}, arial(9.75), 0x000080},
        {"lblCompetidorAca", K::Label, "fraAca", "COMPETIDOR", {240, 480, 3255, 255}, arial(11.25), 0x000080},
        {"lblAca", K::Label, "fraAca", "0", {720, 3960, 2175, 1095}, arial(48), 0x0000C0, kFace, Centred},

        // The penalty columns, front to back; consecutive buttons overlap by one pixel row.
        {"cmdSHIKca1Aka", K::Button, "Frame1", "SHIKKAKU", {120, 1680, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuC1Aka", K::Button, "Frame1", "HANSOKU", {120, 1320, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuChuiC1Aka", K::Button, "Frame1", "Hansoku-Chui", {120, 960, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdKeikokuC1Aka", K::Button, "Frame1", "KEIKOKU", {120, 600, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdChukokuC1Aka", K::Button, "Frame1", "CHUKOKU", {120, 240, 1215, 375}, kDefault, kText, kFace, ColouredStyle},

        {"cmdSHIKca2Aka", K::Button, "Frame2", "SHIKKAKU", {120, 1680, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuC2Aka", K::Button, "Frame2", "HANSOKU", {120, 1320, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuChuiC2Aka", K::Button, "Frame2", "Hansoku-Chui", {120, 960, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdKeikokuC2Aka", K::Button, "Frame2", "KEIKOKU", {120, 600, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdChukokuC2Aka", K::Button, "Frame2", "CHUKOKU", {120, 240, 1215, 375}, kDefault, kText, kFace, ColouredStyle},

        {"cmdSHIKca1Ao", K::Button, "Frame3", "SHIKKAKU", {120, 1680, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdChukokuC1Ao", K::Button, "Frame3", "CHUKOKU", {120, 240, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdKeikokuC1Ao", K::Button, "Frame3", "KEIKOKU", {120, 600, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuChuiC1Ao", K::Button, "Frame3", "Hansoku-Chui", {120, 960, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuC1Ao", K::Button, "Frame3", "HANSOKU", {120, 1320, 1215, 375}, kDefault, kText, kFace, ColouredStyle},

        {"cmdSHIKc2Ao", K::Button, "Frame4", "SHIKKAKU", {120, 1680, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuC2Ao", K::Button, "Frame4", "HANSOKU", {120, 1320, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdHansokuChuiC2Ao", K::Button, "Frame4", "Hansoku-Chui", {120, 960, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdKeikokuC2Ao", K::Button, "Frame4", "KEIKOKU", {120, 600, 1215, 375}, kDefault, kText, kFace, ColouredStyle},
        {"cmdChukokuC2Ao", K::Button, "Frame4", "CHUKOKU", {120, 240, 1215, 375}, kDefault, kText, kFace, ColouredStyle},

        // The centre frames
        {"cmdSenshuao", K::Button, "Frame6", "AO", {240, 240, 495, 495}, arial(9.75), kText, 0xC00000, ColouredStyle},
        {"cmdSenshuaca", K::Button, "Frame6", "AKA", {960, 240, 495, 495}, arial(9.75), kText, 0x0000FF, ColouredStyle},
        {"cmdOki", K::Button, "fraTiempo", "OK", {1320, 360, 495, 495}, arial(9.75), kText, 0x8000000D, ColouredStyle},
        {"txtSegus", K::TextBox, "fraTiempo", "00", {720, 360, 495, 495}, arial(12), kText, kFace, Centred},
        {"txtMin", K::TextBox, "fraTiempo", "01", {120, 360, 495, 495}, arial(12), kText, kFace, Centred},
        {"Label1", K::Label, "fraTiempo", ":", {600, 360, 135, 495}, arial(14.25), kText, kFace, Centred},
        {"cmdMinus", K::Button, "Frame5", "-", {1320, 240, 375, 495}, arialBlack(15.75)},
        {"cmdPlus", K::Button, "Frame5", "+", {840, 240, 375, 495}, arialBlack(15.75)},
        {"txtSeg", K::TextBox, "Frame5", "0", {120, 240, 495, 495}, arial(12), kText, kFace, Centred},
        {"cmdFinalizar", K::Button, "fraResultado", "SIGUIENTE PELEA", {480, 1560, 3735, 735}, arial(12), kText, 0x0080FF, ColouredStyle},
        {"lblComGan", K::Label, "fraResultado", "COMPETIDOR", {240, 720, 4215, 255}, arial(11.25), 0x004000, kFace, Centred},
        {"lblGimGan", K::Label, "fraResultado", "GIMNASIO", {720, 1080, 3255, 255}, arial(9.75), 0x004000, kFace, Centred},
        {"lblGanador", K::Label, "fraResultado", "GANADOR", {840, 360, 2655, 375}, arial(12), kText, kFace, Centred},
    };
    // Tab order by name: Aka's column from Ippon down, then Ao's from its boxes up to Ippon, then
    // the start and result buttons, the penalties, the clock boxes, and the Shikkaku buttons last.
    // Hidden controls such as Text1 and txtLlave are listed too; labels, frames, Timer1 and Image1
    // are not.
    form.focusOrder = {
        "cmdAcaIppon", "cmdAcaWazaAri", "cmdAcaYuko", "cmdAnularAca", "txtAca", "cmdFaltaAca", "txtFaltaAca",
        "txtFaltaAo", "cmdFaltaAo", "txtAo", "cmdAnularAo", "cmdAoYuko", "cmdAoWazaAri", "cmdAoIppon",
        "cmdIniciar", "cmdFinalizar", "cmdRevision", "cmdHansokuC1Ao", "cmdHansokuChuiC1Ao", "cmdKeikokuC1Ao",
        "cmdChukokuC1Ao", "txtLlave", "cmdChukokuC2Ao", "cmdKeikokuC2Ao", "cmdHansokuChuiC2Ao", "cmdHansokuC2Ao",
        "cmdChukokuC1Aka", "cmdKeikokuC1Aka", "cmdHansokuChuiC1Aka", "cmdHansokuC1Aka", "cmdChukokuC2Aka",
        "cmdKeikokuC2Aka", "cmdHansokuChuiC2Aka", "cmdHansokuC2Aka", "Text1", "txtSeg", "cmdPlus", "cmdMinus",
        "txtMin", "txtSegus", "cmdOki", "cmdPantalla", "cmdSenshuaca", "cmdSenshuao", "Command1", "cmdSHIKca1Ao",
        "cmdSHIKc2Ao", "cmdSHIKca1Aka", "cmdSHIKca2Aka",
    };
    return form;
}

// The steps below run in a fixed order, because each one reads what an earlier one set up.
frmKumite::frmKumite(MessageBox& messages, QWidget* parent) : QWidget(parent), messages_(messages)
{
    setObjectName(QStringLiteral("frmKumite"));
    setWindowTitle(QStringLiteral("KUMITE - KARATE DO TORVEK RYU"));
    setWindowIcon(applicationIcon());
    setAutoFillBackground(true);
    // resize takes pixels, so the twips client size is converted first.
    resize(twips(kClientWidth), twips(kClientHeight));

    // Creates every control in the table under the console; form_ keeps them for the get<> lookups
    // by name.
    form_ = buildForm(this, layout());
    // bindControls reads form_, and bindSides copies the member pointers that bindControls has
    // just set, so the two must run in this order.
    bindControls();
    bindSides();
    // Made after the controls exist, since it is given the whole console, and before
    // connectEvents, whose click and tick lambdas call through history_.
    history_ = std::make_unique<UndoHistory>(*this);
    connectEvents();
    // A function key clicks its button, and a click reaches its handler only through the clicked
    // connections just made.
    installKeyMap(*this);
    history_->installKeys();
    // Bound on the console with the default window context, so F11 acts only while the console
    // window is active; the key map's shortcuts, by contrast, are application-wide.
    bindFullScreenKey();
    // The start button holds the keyboard focus when the console first opens, so Space clicks
    // INICIAR.
    cmdIniciar->setFocus();
}

// Defined here rather than in the header, where frmPantalla, frmFaltas and UndoHistory are only
// declared, because each unique_ptr needs the complete type to delete its object.
frmKumite::~frmKumite() = default;

// Runs after buildForm, because get<> can only find controls that have already been built.
void frmKumite::bindControls()
{
// #name turns the member into its table name and decltype picks its type, so BIND(lblAca) expands
// to lblAca = form_.get<Label>("lblAca"). A member can be bound this way only if its name matches
// its row exactly.
#define BIND(name) name = form_.get<std::remove_pointer_t<decltype(name)>>(#name)
    BIND(Command1); BIND(Frame6); BIND(cmdPantalla); BIND(fraTiempo); BIND(Frame5); BIND(Text1); BIND(txtLlave);
    BIND(cmdRevision); BIND(fraResultado); BIND(Timer1); BIND(cmdIniciar); BIND(fraAo); BIND(fraAca);
    BIND(Image1); BIND(lblTiempo); BIND(lblTipo); BIND(lblPunto);
    BIND(Frame4); BIND(Frame3); BIND(cmdAoIppon); BIND(cmdAoWazaAri); BIND(cmdAoYuko); BIND(cmdAnularAo);
    BIND(txtAo); BIND(cmdFaltaAo); BIND(txtFaltaAo); BIND(lblSenshuao); BIND(lblAo); BIND(lblCompetidorAo);
    BIND(lblGimnasioAo);
    BIND(Frame2); BIND(Frame1); BIND(txtFaltaAca); BIND(cmdFaltaAca); BIND(txtAca); BIND(cmdAnularAca);
    BIND(cmdAcaYuko); BIND(cmdAcaWazaAri); BIND(cmdAcaIppon); BIND(lblSenshuaca); BIND(lblGimnasioAca);
    BIND(lblCompetidorAca); BIND(lblAca);
    BIND(cmdChukokuC1Aka); BIND(cmdKeikokuC1Aka); BIND(cmdHansokuChuiC1Aka); BIND(cmdHansokuC1Aka);
    BIND(cmdSHIKca1Aka); BIND(cmdChukokuC2Aka); BIND(cmdKeikokuC2Aka); BIND(cmdHansokuChuiC2Aka);
    BIND(cmdHansokuC2Aka); BIND(cmdSHIKca2Aka);
    BIND(cmdChukokuC1Ao); BIND(cmdKeikokuC1Ao); BIND(cmdHansokuChuiC1Ao); BIND(cmdHansokuC1Ao); BIND(cmdSHIKca1Ao);
    BIND(cmdChukokuC2Ao); BIND(cmdKeikokuC2Ao); BIND(cmdHansokuChuiC2Ao); BIND(cmdHansokuC2Ao); BIND(cmdSHIKc2Ao);
    BIND(cmdSenshuao); BIND(cmdSenshuaca); BIND(cmdOki); BIND(txtSegus); BIND(txtMin); BIND(Label1);
    BIND(cmdMinus); BIND(cmdPlus); BIND(txtSeg); BIND(cmdFinalizar); BIND(lblComGan); BIND(lblGimGan);
    BIND(lblGanador);
#undef BIND
}

// Gives the scoreboard each side's controls, so a handler written against a Side serves either
// colour.
void frmKumite::bindSides()
{
    using namespace SideConstants;
    Side& aka = board_.aka;
    aka.name = kAkaName;
    aka.sideColour = kAkaSideColour;
    aka.actionColour = kAkaActionColour;
    aka.score = lblAca;
    aka.log = txtAca;
    aka.senshuMark = lblSenshuaca;
    aka.competitor = lblCompetidorAca;
    aka.club = lblGimnasioAca;
    aka.frame = fraAca;
    aka.senshuButton = cmdSenshuaca;
    aka.foulBox = txtFaltaAca;
    // Both sides list their penalty buttons in the same order, Cat. 1 then Cat. 2, each from
    // Chukoku to Shikkaku, so an index means the same penalty on either side. Index 3, for
    // example, is cmdHansokuC1Aka for Aka and cmdHansokuC1Ao for Ao.
    aka.penaltyButtons = {cmdChukokuC1Aka, cmdKeikokuC1Aka, cmdHansokuChuiC1Aka, cmdHansokuC1Aka, cmdSHIKca1Aka,
                          cmdChukokuC2Aka, cmdKeikokuC2Aka, cmdHansokuChuiC2Aka, cmdHansokuC2Aka, cmdSHIKca2Aka};
    // Each side points to the other; board_ is a member of the console, so these pointers stay
    // valid as long as the console does.
    aka.opponent = &board_.ao;

    Side& ao = board_.ao;
    ao.name = kAoName;
    ao.sideColour = kAoSideColour;
    ao.actionColour = kAoActionColour;
    ao.score = lblAo;
    ao.log = txtAo;
    ao.senshuMark = lblSenshuao;
    ao.competitor = lblCompetidorAo;
    ao.club = lblGimnasioAo;
    ao.frame = fraAo;
    ao.senshuButton = cmdSenshuao;
    ao.foulBox = txtFaltaAo;
    ao.penaltyButtons = {cmdChukokuC1Ao, cmdKeikokuC1Ao, cmdHansokuChuiC1Ao, cmdHansokuC1Ao, cmdSHIKca1Ao,
                         cmdChukokuC2Ao, cmdKeikokuC2Ao, cmdHansokuChuiC2Ao, cmdHansokuC2Ao, cmdSHIKc2Ao};
    ao.opponent = &board_.aka;

    // The controls the bout shares, which handlers write whichever side acted.
    board_.Timer1 = Timer1;
    board_.cmdIniciar = cmdIniciar;
    board_.lblPunto = lblPunto;
    board_.lblTipo = lblTipo;
    board_.lblComGan = lblComGan;
    board_.lblGimGan = lblGimGan;
    board_.fraResultado = fraResultado;
    board_.cmdRevision = cmdRevision;
}

// Wires every button, the mirrored labels and the timer to their handlers, each button with the
// undo rule its click is recorded under.
void frmKumite::connectEvents()
{
    // One button, its handler as a member-function pointer, and how the undo history treats its
    // click.
    struct ButtonEvent {
        Button* button;
        void (frmKumite::*handler)();
        Undo undo;
    };
    // Scoring, penalty, Falta and cmdRevision clicks use Undo::Yes. Only cmdIniciar uses
    // WhenDeciding; cmdOki, cmdPlus, cmdMinus, Command1 and cmdFinalizar use WithClock, and only
    // cmdPantalla uses No.
    const ButtonEvent clicks[] = {
        {cmdAcaYuko, &frmKumite::cmdAcaYuko_Click, Undo::Yes},
        {cmdAcaWazaAri, &frmKumite::cmdAcaWazaAri_Click, Undo::Yes},
        {cmdAcaIppon, &frmKumite::cmdAcaIppon_Click, Undo::Yes},
        {cmdAoYuko, &frmKumite::cmdAoYuko_Click, Undo::Yes},
        {cmdAoWazaAri, &frmKumite::cmdAoWazaAri_Click, Undo::Yes},
        {cmdAoIppon, &frmKumite::cmdAoIppon_Click, Undo::Yes},
        {cmdAnularAca, &frmKumite::cmdAnularAca_Click, Undo::Yes},
        {cmdAnularAo, &frmKumite::cmdAnularAo_Click, Undo::Yes},
        {cmdSenshuaca, &frmKumite::cmdSenshuaca_Click, Undo::Yes},
        {cmdSenshuao, &frmKumite::cmdSenshuao_Click, Undo::Yes},
        {cmdChukokuC1Aka, &frmKumite::cmdChukokuC1Aka_Click, Undo::Yes},
        {cmdKeikokuC1Aka, &frmKumite::cmdKeikokuC1Aka_Click, Undo::Yes},
        {cmdHansokuChuiC1Aka, &frmKumite::cmdHansokuChuiC1Aka_Click, Undo::Yes},
        {cmdHansokuC1Aka, &frmKumite::cmdHansokuC1Aka_Click, Undo::Yes},
        {cmdSHIKca1Aka, &frmKumite::cmdSHIKca1Aka_Click, Undo::Yes},
        {cmdChukokuC2Aka, &frmKumite::cmdChukokuC2Aka_Click, Undo::Yes},
        {cmdKeikokuC2Aka, &frmKumite::cmdKeikokuC2Aka_Click, Undo::Yes},
        {cmdHansokuChuiC2Aka, &frmKumite::cmdHansokuChuiC2Aka_Click, Undo::Yes},
        {cmdHansokuC2Aka, &frmKumite::cmdHansokuC2Aka_Click, Undo::Yes},
        {cmdSHIKca2Aka, &frmKumite::cmdSHIKca2Aka_Click, Undo::Yes},
        {cmdChukokuC1Ao, &frmKumite::cmdChukokuC1Ao_Click, Undo::Yes},
        {cmdKeikokuC1Ao, &frmKumite::cmdKeikokuC1Ao_Click, Undo::Yes},
        {cmdHansokuChuiC1Ao, &frmKumite::cmdHansokuChuiC1Ao_Click, Undo::Yes},
        {cmdHansokuC1Ao, &frmKumite::cmdHansokuC1Ao_Click, Undo::Yes},
        {cmdSHIKca1Ao, &frmKumite::cmdSHIKca1Ao_Click, Undo::Yes},
        {cmdChukokuC2Ao, &frmKumite::cmdChukokuC2Ao_Click, Undo::Yes},
        {cmdKeikokuC2Ao, &frmKumite::cmdKeikokuC2Ao_Click, Undo::Yes},
        {cmdHansokuChuiC2Ao, &frmKumite::cmdHansokuChuiC2Ao_Click, Undo::Yes},
        {cmdHansokuC2Ao, &frmKumite::cmdHansokuC2Ao_Click, Undo::Yes},
        {cmdSHIKc2Ao, &frmKumite::cmdSHIKc2Ao_Click, Undo::Yes},
        {cmdFaltaAca, &frmKumite::cmdFaltaAca_Click, Undo::Yes},
        {cmdFaltaAo, &frmKumite::cmdFaltaAo_Click, Undo::Yes},
        {cmdIniciar, &frmKumite::cmdIniciar_Click, Undo::WhenDeciding},
        {cmdOki, &frmKumite::cmdOki_Click, Undo::WithClock},
        {cmdPlus, &frmKumite::cmdPlus_Click, Undo::WithClock},
        {cmdMinus, &frmKumite::cmdMinus_Click, Undo::WithClock},
        {Command1, &frmKumite::Command1_Click, Undo::WithClock},
        {cmdFinalizar, &frmKumite::cmdFinalizar_Click, Undo::WithClock},
        {cmdRevision, &frmKumite::cmdRevision_Click, Undo::Yes},
        {cmdPantalla, &frmKumite::cmdPantalla_Click, Undo::No},
    };
    // The one way from a click, by mouse or key, to its handler: the undo history is taken here.
    for (const ButtonEvent& event : clicks)
        connect(event.button, &QPushButton::clicked, this, [this, handler = event.handler, undo = event.undo] {
            // The row's handler and Undo value are copied into the lambda, so the local table can
            // go once this function returns; history_ itself is read at each click.
            history_->run(undo, [&] { (this->*handler)(); });
        });

    struct LabelEvent {
        Label* label;
        void (frmKumite::*handler)();
    };
    // Seven captions have a change handler; lblComGan and lblGimGan, though held fields, have none
    // here.
    const LabelEvent changes[] = {
        {lblAca, &frmKumite::lblAca_Change},
        {lblAo, &frmKumite::lblAo_Change},
        {lblPunto, &frmKumite::lblPunto_Change},
        {lblTipo, &frmKumite::lblTipo_Change},
        {lblTiempo, &frmKumite::lblTiempo_Change},
        {lblSenshuaca, &frmKumite::lblSenshuaca_Change},
        {lblSenshuao, &frmKumite::lblSenshuao_Change},
    };
    // Direct connections: the mirror runs inside the caption write, before the writer's next step.
    for (const LabelEvent& event : changes)
        connect(event.label, &Label::changed, this, event.handler, Qt::DirectConnection);
    // The one label click, connected straight to its handler, not through history_->run like the
    // buttons.
    connect(lblAca, &Label::clicked, this, &frmKumite::lblAca_Click);
    // Each timeout goes through history_->runTick rather than run, since no click drives it.
    connect(Timer1, &Timer::timeout, this, [this] { history_->runTick([this] { Timer1_Timer(); }); });
}

// Closing the window runs Form_QueryUnload first and then accepts the close.
void frmKumite::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    // Accepting lets the window close; endApplication has already been called by then.
    event->accept();
}

void frmKumite::Form_QueryUnload()
{
    // Never refused and nothing asked: closing the console ends the application, display included.
    endApplication();
}
