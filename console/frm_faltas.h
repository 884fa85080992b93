// The fouls dialog: a small non-modal window that the foul buttons open for one side.
#pragma once

#include "controls/form_builder.h"

#include <QWidget>

class Label;
class LineTextBox;

class frmFaltas : public QWidget {
    Q_OBJECT
public:
    explicit frmFaltas(QWidget* owner);

    static FormLayout layout();

    LineTextBox* txtComp = nullptr;
    Label* lblFalta = nullptr;
    LineTextBox* txtFalta = nullptr;

private:
    FormControls form_;
};
