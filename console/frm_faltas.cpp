/*
 * Builds the fouls window from a three-row layout table: a centred box across the top, then a
 * label with a second box to its right. The constructor sizes the window, builds the controls and
 * then fetches each one by its row name.
 */
#include "frm_faltas.h"

#include "assets/assets.h"
#include "controls/label.h"
#include "controls/text_box.h"

namespace {
using K = ControlKind;
constexpr std::uint32_t kText = 0x80000012u;
constexpr std::uint32_t kFace = 0x8000000Fu;
constexpr int kClientWidth = 4560;
constexpr int kClientHeight = 1560;
} // namespace

FormLayout frmFaltas::layout()
{
    FormLayout form;
    form.controls = {
        {"txtComp", K::TextBox, "", "", {240, 240, 1815, 495}, arial(12), kText, kFace, Centred},
        {"txtFalta", K::TextBox, "", "", {2280, 840, 2040, 495}, arial(12)},
        {"lblFalta", K::Label, "", "", {240, 840, 1815, 495}, arial(12)},
    };
    form.focusOrder = {"txtComp", "txtFalta"};
    return form;
}

// Qt::Window makes this a top-level window of its own rather than a child drawn inside the owner.
frmFaltas::frmFaltas(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmFaltas"));
    setWindowTitle(QStringLiteral("FALTAS"));
    setWindowIcon(applicationIcon());
    setAutoFillBackground(true);
    resize(twips(kClientWidth), twips(kClientHeight));
    form_ = buildForm(this, layout());
    txtComp = form_.get<LineTextBox>("txtComp");
    lblFalta = form_.get<Label>("lblFalta");
    txtFalta = form_.get<LineTextBox>("txtFalta");
}
