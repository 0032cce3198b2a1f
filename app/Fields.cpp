/*
 * Classifies frame controls by exact class, lists a frame's named controls depth-first, and reads,
 * writes and colours them. Collection descends only into plain QWidget, QFrame and QGroupBox
 * children, so the internals of compound controls stay out. A field's colour is kept in a dynamic
 * property beside the palette, so it can be read back in BGR form.
 */
#include "app/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const char *const ColorProperty = "spaltrixColor";

// Compares meta-objects, so a subclass of T does not match.
template<typename T>
bool isExactly(const QObject *object)
{
    return object && object->metaObject() == &T::staticMetaObject;
}

bool isContainer(const QWidget *widget)
{
    return isExactly<QWidget>(widget) || isExactly<QFrame>(widget) || isExactly<QGroupBox>(widget);
}

void collect(QWidget *parent, QList<QWidget *> &into)
{
    // Unnamed children and Qt's internal qt_ children are skipped; a container is listed before
    // its contents.
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        into << widget;
        if (isContainer(widget))
            collect(widget, into);
    }
}
}

FieldKind KindOf(const QObject *control)
{
    if (isExactly<QLineEdit>(control))
        return FieldKind::Number;
    if (isExactly<QComboBox>(control))
        return FieldKind::List;
    if (isExactly<QLabel>(control))
        return FieldKind::Label;
    if (isExactly<QCheckBox>(control))
        return FieldKind::CheckBox;
    if (isExactly<QRadioButton>(control))
        return FieldKind::RadioButton;
    return FieldKind::Other;
}

bool IsNumberOrList(const QObject *control)
{
    const FieldKind kind = KindOf(control);
    return kind == FieldKind::Number || kind == FieldKind::List;
}

QList<QWidget *> FrameComponents(QWidget *frame)
{
    QList<QWidget *> components;
    collect(frame, components);
    return components;
}

QString FieldText(const QObject *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return QString();
}

// Unlike KindOf, qobject_cast also accepts subclasses. A non-editable list selects the matching
// item, or no item when findText returns -1.
void SetFieldText(QObject *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        if (list->isEditable())
            list->setEditText(text);
        else
            list->setCurrentIndex(list->findText(text));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    }
}

quint32 FieldColor(const QWidget *field)
{
    const QVariant stored = field->property(ColorProperty);
    // A field that was never coloured reports white.
    return stored.isValid() ? stored.toUInt() : FieldColors::White;
}

// Stores the BGR value and splits it for the palette; 0x123456 gives red 0x56, green 0x34 and blue
// 0x12.
void SetFieldColor(QWidget *field, quint32 bgr)
{
    field->setProperty(ColorProperty, bgr);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    field->setPalette(palette);
}
