// The operator console: its controls, the two sides, and one handler per control event.
#pragma once

#include "controls/form_builder.h"
#include "scoreboard/scoreboard.h"

#include <QWidget>
#include <memory>

class Button;
class Frame;
class Label;
class LineTextBox;
class MemoTextBox;
class MessageBox;
class Picture;
class Timer;
class frmFaltas;
class frmPantalla;
class UndoHistory;

class frmKumite : public QWidget {
    Q_OBJECT
public:
    // Messages go through the given box: the real modal one in the application, a recorder in tests.
    explicit frmKumite(MessageBox& messages, QWidget* parent = nullptr);
    ~frmKumite() override;

    static FormLayout layout();

    // The fields of the bout and the two sides; the handler files work on these.
    const Scoreboard& board() const { return board_; }
    const Side& aka() const { return board_.aka; }
    const Side& ao() const { return board_.ao; }
    MessageBox& messages() const { return messages_; }
    // The audience window, once a mirrored caption or "Activar Pantalla" has created it; null before.
    frmPantalla* display() const { return display_.get(); }
    frmFaltas* foulsDialog() const { return fouls_.get(); }
    // Ctrl+Z and Ctrl+Y: the records of the undoable clicks, taken where every click reaches its handler.
    UndoHistory& undoHistory() const { return *history_; }

    // ---- handlers, one per control event; each file of console/ holds one subsystem's ----
    // scoring.cpp
    void cmdAcaYuko_Click();
    void cmdAcaWazaAri_Click();
    void cmdAcaIppon_Click();
    void cmdAoYuko_Click();
    void cmdAoWazaAri_Click();
    void cmdAoIppon_Click();
    void cmdAnularAca_Click();
    void cmdAnularAo_Click();
    void cmdSenshuaca_Click();
    void cmdSenshuao_Click();
    // penalties.cpp
    void cmdChukokuC1Aka_Click();
    void cmdKeikokuC1Aka_Click();
    void cmdHansokuChuiC1Aka_Click();
    void cmdHansokuC1Aka_Click();
    void cmdSHIKca1Aka_Click();
    void cmdChukokuC2Aka_Click();
    void cmdKeikokuC2Aka_Click();
    void cmdHansokuChuiC2Aka_Click();
    void cmdHansokuC2Aka_Click();
    void cmdSHIKca2Aka_Click();
    void cmdChukokuC1Ao_Click();
    void cmdKeikokuC1Ao_Click();
    void cmdHansokuChuiC1Ao_Click();
    void cmdHansokuC1Ao_Click();
    void cmdSHIKca1Ao_Click();
    void cmdChukokuC2Ao_Click();
    void cmdKeikokuC2Ao_Click();
    void cmdHansokuChuiC2Ao_Click();
    void cmdHansokuC2Ao_Click();
    void cmdSHIKc2Ao_Click();
    void cmdFaltaAca_Click();
    void cmdFaltaAo_Click();
    // clock.cpp
    void Timer1_Timer();
    void cmdIniciar_Click();
    void cmdOki_Click();
    void cmdPlus_Click();
    void cmdMinus_Click();
    // What the start button's caption makes of its next click.
    bool nextStartClickPauses() const;
    bool nextStartClickDecides() const;
    // bout.cpp
    void Command1_Click();
    void cmdFinalizar_Click();
    void cmdRevision_Click();
    // mirror.cpp
    void lblAca_Change();
    void lblAca_Click();
    void lblAo_Change();
    void lblPunto_Change();
    void lblTipo_Change();
    void lblTiempo_Change();
    void lblSenshuaca_Change();
    void lblSenshuao_Change();
    void cmdPantalla_Click();
    // lifecycle (layout.cpp)
    void Form_QueryUnload();

    // full_screen_key.cpp: F11 on the console puts the display full screen on the projector's monitor, and back.
    void toggleDisplayFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bindControls();
    void bindSides();
    void connectEvents();
    void bindFullScreenKey();

    // Both windows are created on first use and live as long as the console.
    frmPantalla& ensureDisplay();
    frmFaltas& ensureFoulsDialog();

    MessageBox& messages_;
    FormControls form_;
    Scoreboard board_;
    std::unique_ptr<frmPantalla> display_;
    std::unique_ptr<frmFaltas> fouls_;
    std::unique_ptr<UndoHistory> history_;

public:
    // ---- controls, as the layout table names them ----
    Button* Command1 = nullptr;
    Frame* Frame6 = nullptr;
    Button* cmdPantalla = nullptr;
    Frame* fraTiempo = nullptr;
    Frame* Frame5 = nullptr;
    LineTextBox* Text1 = nullptr;
    LineTextBox* txtLlave = nullptr;
    Button* cmdRevision = nullptr;
    Frame* fraResultado = nullptr;
    Timer* Timer1 = nullptr;
    Button* cmdIniciar = nullptr;
    Frame* fraAo = nullptr;
    Frame* fraAca = nullptr;
    Picture* Image1 = nullptr;
    Label* lblTiempo = nullptr;
    Label* lblTipo = nullptr;
    Label* lblPunto = nullptr;

    Frame* Frame4 = nullptr;
    Frame* Frame3 = nullptr;
    Button* cmdAoIppon = nullptr;
    Button* cmdAoWazaAri = nullptr;
    Button* cmdAoYuko = nullptr;
    Button* cmdAnularAo = nullptr;
    MemoTextBox* txtAo = nullptr;
    Button* cmdFaltaAo = nullptr;
    MemoTextBox* txtFaltaAo = nullptr;
    Label* lblSenshuao = nullptr;
    Label* lblAo = nullptr;
    Label* lblCompetidorAo = nullptr;
    Label* lblGimnasioAo = nullptr;

    Frame* Frame2 = nullptr;
    Frame* Frame1 = nullptr;
    MemoTextBox* txtFaltaAca = nullptr;
    Button* cmdFaltaAca = nullptr;
    MemoTextBox* txtAca = nullptr;
    Button* cmdAnularAca = nullptr;
    Button* cmdAcaYuko = nullptr;
    Button* cmdAcaWazaAri = nullptr;
    Button* cmdAcaIppon = nullptr;
    Label* lblSenshuaca = nullptr;
    Label* lblGimnasioAca = nullptr;
    Label* lblCompetidorAca = nullptr;
    Label* lblAca = nullptr;

    Button* cmdChukokuC1Aka = nullptr;
    Button* cmdKeikokuC1Aka = nullptr;
    Button* cmdHansokuChuiC1Aka = nullptr;
    Button* cmdHansokuC1Aka = nullptr;
    Button* cmdSHIKca1Aka = nullptr;
    Button* cmdChukokuC2Aka = nullptr;
    Button* cmdKeikokuC2Aka = nullptr;
    Button* cmdHansokuChuiC2Aka = nullptr;
    Button* cmdHansokuC2Aka = nullptr;
    Button* cmdSHIKca2Aka = nullptr;
    Button* cmdChukokuC1Ao = nullptr;
    Button* cmdKeikokuC1Ao = nullptr;
    Button* cmdHansokuChuiC1Ao = nullptr;
    Button* cmdHansokuC1Ao = nullptr;
    Button* cmdSHIKca1Ao = nullptr;
    Button* cmdChukokuC2Ao = nullptr;
    Button* cmdKeikokuC2Ao = nullptr;
    Button* cmdHansokuChuiC2Ao = nullptr;
    Button* cmdHansokuC2Ao = nullptr;
    Button* cmdSHIKc2Ao = nullptr;

    Button* cmdSenshuao = nullptr;
    Button* cmdSenshuaca = nullptr;
    Button* cmdOki = nullptr;
    LineTextBox* txtSegus = nullptr;
    LineTextBox* txtMin = nullptr;
    Label* Label1 = nullptr;
    Button* cmdMinus = nullptr;
    Button* cmdPlus = nullptr;
    LineTextBox* txtSeg = nullptr;
    Button* cmdFinalizar = nullptr;
    Label* lblComGan = nullptr;
    Label* lblGimGan = nullptr;
    Label* lblGanador = nullptr;
};
