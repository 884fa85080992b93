// Builds a window's controls from its layout table and finds them again by name, within that window.
#pragma once

#include "content_scale.h"
#include "form_layout.h"

#include <QHash>
#include <QString>

class QObject;
class QWidget;

class FormControls {
public:
    // The control of this window with that name and type; a wrong name or type is a programming error.
    template <class T>
    T* get(const char* name) const
    {
        T* control = dynamic_cast<T*>(find(name));
        Q_ASSERT_X(control, "FormControls::get", name);
        return control;
    }
    QObject* find(const QString& name) const { return byName_.value(name); }

private:
    friend FormControls buildForm(QWidget* window, const FormLayout& layout);
    QHash<QString, QObject*> byName_;
};

// Creates every control of the table on the window with its objectName, geometry, font, colours and state,
// stacks each container's controls (frames, buttons and text boxes in front of labels and pictures, each
// group front to back as listed) and chains the focus order. Raises no change notification.
FormControls buildForm(QWidget* window, const FormLayout& layout);

// Places every control of the table again, at its design rectangle and font times the scale; the identity
// scale puts each control back exactly where buildForm() put it.
void placeForm(const FormControls& form, const FormLayout& layout, const ContentScale& scale);
