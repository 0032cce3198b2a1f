#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The kinds of control the frame contract and the calculation files know,
// told apart by exact class (a descendant is "Other").
enum class FieldKind { Number, List, Label, CheckBox, RadioButton, Other };
FieldKind KindOf(const QObject *control);

bool IsNumberOrList(const QObject *control);

// The controls of a frame in their design order, containers before what
// they hold; the inner parts of compound controls are not components.
QList<QWidget *> FrameComponents(QWidget *frame);

QString FieldText(const QObject *control);
void SetFieldText(QObject *control, const QString &text);

// Background colours in the 0x00BBGGRR form the reports use.
namespace FieldColors {
constexpr quint32 White = 16777215;
constexpr quint32 Result = 15724527;
constexpr quint32 FrameBackground = 15461355;
}
quint32 FieldColor(const QWidget *field);
void SetFieldColor(QWidget *field, quint32 bgr);
