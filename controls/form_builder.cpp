/*
 * Turns a window's layout table into controls, registered by objectName in a FormControls, and can
 * place them again at any scale. buildForm walks the rows in table order, and a child looks up its
 * container by name, so a container's row must come before the rows of the controls it holds. Each
 * widget is placed at the identity scale, given its initial state, then stacked, and the focus
 * chain is linked. placeForm later reapplies geometry and font to each row whose registered object
 * is a widget.
 */
#include "form_builder.h"

#include "button.h"
#include "frame.h"
#include "label.h"
#include "picture.h"
#include "text_box.h"
#include "timer.h"

FontSpec arial(double points, bool bold, bool italic)
{
    return {QStringLiteral("Arial"), points, bold ? 700 : 400, italic};
}

FontSpec arialNarrow(double points, bool bold, bool italic)
{
    return {QStringLiteral("Arial Narrow"), points, bold ? 700 : 400, italic};
}

FontSpec arialBlack(double points)
{
    return {QStringLiteral("Arial Black"), points, 900, false};
}

namespace {

// When a row carries both flags, Centred wins over RightAligned.
Qt::Alignment alignmentOf(unsigned flags)
{
    if (flags & Centred)
        return Qt::AlignHCenter;
    if (flags & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget* createWidget(const ControlRow& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new Label(text, parent);
        label->setForeColor(OleColor(row.fore));
        label->setBackColor(OleColor(row.back));
        label->setHorizontalAlignment(alignmentOf(row.flags));
        return label;
    }
    case ControlKind::Button: {
        const auto style = (row.flags & ColouredStyle) ? Button::Style::Coloured : Button::Style::Plain;
        auto* button = new Button(text, style, parent);
        button->setBackColor(OleColor(row.back));
        return button;
    }
    case ControlKind::Frame: {
        auto* frame = new Frame(text, parent);
        frame->setForeColor(OleColor(row.fore));
        return frame;
    }
    case ControlKind::TextBox:
        if (row.flags & MultiLine)
            return new MemoTextBox(text, parent);
        return new LineTextBox(text, alignmentOf(row.flags), parent);
    case ControlKind::Picture:
        return new Picture(text, parent);
    // Timer rows never reach here, because buildForm builds them itself; the null only completes
    // the switch.
    case ControlKind::Timer:
        return nullptr;
    }
    return nullptr;
}

void placeControl(QWidget* widget, const ControlRow& row, const ContentScale& scale)
{
    // An empty container name means the control sits on the window, so only then does the scale's
    // centring offset apply.
    widget->setGeometry(scale.place(twipsRect(row.at.left, row.at.top, row.at.width, row.at.height), !*row.container));
    widget->setFont(scale.font(row.font));
    // This runs on every placement, so rescaling through placeForm sets auto-size again as well.
    if (row.flags & AutoSize)
        static_cast<Label*>(widget)->setAutoSize(true);
}

bool liesInFront(ControlKind kind)
{
    return kind == ControlKind::Frame || kind == ControlKind::Button || kind == ControlKind::TextBox;
}

} // namespace

FormControls buildForm(QWidget* window, const FormLayout& layout)
{
    FormControls form;
    std::vector<std::pair<const ControlRow*, QWidget*>> widgets;
    for (const ControlRow& row : layout.controls) {
        if (row.kind == ControlKind::Timer) {
            // The row's text is the interval in milliseconds. Text that is not a number gives an
            // interval of 0, since toInt returns 0 on failure.
            auto* timer = new Timer(QByteArray(row.text).toInt(), window);
            timer->setObjectName(QString::fromUtf8(row.name));
            form.byName_.insert(timer->objectName(), timer);
            continue;
        }
        // get asserts when no control of that name has been built yet, which is why containers
        // must be listed before their children.
        QWidget* parent = *row.container ? form.get<QWidget>(row.container) : window;
        QWidget* widget = createWidget(row, parent);
        widget->setObjectName(QString::fromUtf8(row.name));
        placeControl(widget, row, ContentScale{});
        // FitText only takes effect on labels; the flag is ignored on any other kind.
        if ((row.flags & FitText) && row.kind == ControlKind::Label)
            static_cast<Label*>(widget)->setShrinkToFit(true);
        if (row.flags & Hidden)
            widget->hide();
        if (row.flags & Disabled)
            widget->setEnabled(false);
        form.byName_.insert(widget->objectName(), widget);
        widgets.emplace_back(&row, widget);
    }

    // raise() puts a control on top of its siblings: raising back to front, labels and pictures first,
    // leaves each container stacked as the table lists it.
    for (const bool front : {false, true})
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
            if (liesInFront(it->first->kind) == front)
                it->second->raise();

    // Each entry is linked to the next in turn, so a focus order with fewer than two names chains
    // nothing.
    for (std::size_t i = 1; i < layout.focusOrder.size(); ++i)
        QWidget::setTabOrder(form.get<QWidget>(layout.focusOrder[i - 1]), form.get<QWidget>(layout.focusOrder[i]));
    return form;
}

void placeForm(const FormControls& form, const FormLayout& layout, const ContentScale& scale)
{
    // Rows are matched again by name, so a row whose object is missing or is not a widget is
    // skipped.
    for (const ControlRow& row : layout.controls)
        if (auto* widget = qobject_cast<QWidget*>(form.find(QString::fromUtf8(row.name))))
            placeControl(widget, row, scale);
}
