// The audience window: large copies of the scores, senshu marks, clock and last action.
#pragma once

#include "controls/form_builder.h"

#include <QPointF>
#include <QWidget>

class FullScreenLayout;
class Label;
class Picture;

class frmPantalla : public QWidget {
    Q_OBJECT
public:
    // A top-level window of its own, never owned by the console: it has its own task-bar entry.
    frmPantalla();

    static FormLayout layout();

    // The display's own colour rule for its indicator, run on every caption write of its lblPunto.
    void lblPunto_Change();
    void Form_QueryUnload();

    Label* lblSenshuao = nullptr;
    Label* lblSenshuaca = nullptr;
    Label* Label4 = nullptr;
    Label* Label3 = nullptr;
    Picture* Image1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label1 = nullptr;
    Label* lblAca = nullptr;
    Label* lblAo = nullptr;
    Label* lblPunto = nullptr;
    Label* lblTipo = nullptr;
    Label* lblTiempo = nullptr;

    // The display's label with the name of a mirrored console label.
    Label* mirrorOf(const QString& consoleLabelName) const;

    // In full screen the content is scaled by this factor to fill the screen and moved by this offset to
    // centre it (logical pixels); anywhere else they are 1 and none, and every control is at its design place.
    double contentScale() const;
    QPointF contentOffset() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FormControls form_;
    FullScreenLayout* fullScreenLayout_ = nullptr;
};
