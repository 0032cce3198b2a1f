/*
 * Checks and clears the input fields of module frames and reports through the shared warning line.
 * scope picks the controls to look at: either a page's direct children or a whole frame. The
 * predicates then sort each control into not an input, empty, optional or required, and the public
 * checks walk that list. A failed single-field check puts focus back on the field.
 */
#include "app/FieldChecks.h"

#include "app/Fields.h"
#include "app/FrameRegistry.h"
#include "app/Numbers.h"
#include "app/Warning.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Only ASCII letters fold case, so "stahl" matches "STAHL" but "ä" does not match "Ä". Strings of
// different lengths never match.
bool equalIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x.unicode() < 128)
            x = x.toUpper();
        if (y.unicode() < 128)
            y = y.toUpper();
        if (x != y)
            return false;
    }
    return true;
}

void refocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
}

// The controls a check looks at: those placed directly on the page, or
// every control of the frame at any depth.
QList<QWidget *> scope(const QString &frameName, const QString &page)
{
    // An unknown frame or page yields no controls, so the checks over it pass.
    QWidget *frame = FindFrame(frameName);
    if (!frame)
        return {};
    if (page.isEmpty())
        return FrameComponents(frame);
    QWidget *panel = frame->findChild<QWidget *>(page);
    if (!panel)
        return {};
    return panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

bool isReadOnly(const QWidget *control)
{
    auto *edit = qobject_cast<const QLineEdit *>(control);
    return edit && edit->isReadOnly();
}

bool isEmptyInput(const QWidget *control)
{
    // Hidden, read-only and non-input controls never count as empty. isHidden reflects only the
    // control's own hidden flag, not that of its parents.
    return IsNumberOrList(control) && !isReadOnly(control) && !control->isHidden()
        && FieldText(control).isEmpty();
}

bool isMissingRequired(const QWidget *control)
{
    auto *edit = qobject_cast<const QLineEdit *>(control);
    // A line edit whose placeholder text is "optional" may stay empty.
    const bool optional = edit && edit->placeholderText() == QLatin1String("optional");
    return isEmptyInput(control) && !optional;
}

}

// In a number, dots become commas before parsing, so "2.5" is rewritten to "2,5". An empty number
// or list passes and clears the warning. A failure shows a warning and takes focus back. Every
// other kind passes.
bool CheckField(QWidget *control)
{
    switch (KindOf(control)) {
    case FieldKind::Number: {
        auto *edit = static_cast<QLineEdit *>(control);
        if (edit->text().contains(QLatin1Char('.')))
            edit->setText(QString(edit->text()).replace(QLatin1Char('.'), QLatin1Char(',')));
        if (edit->text().isEmpty() || ParseNumber(edit->text())) {
            ShowWarning(false);
            return true;
        }
        ShowWarning(true, Messages::NotANumber);
        refocus(edit);
        return false;
    }
    case FieldKind::List: {
        auto *list = static_cast<QComboBox *>(control);
        const QString text = list->currentText();
        bool known = text.isEmpty();
        for (int i = 0; !known && i < list->count(); ++i)
            known = equalIgnoringAsciiCase(text, list->itemText(i));
        if (known) {
            ShowWarning(false);
            return true;
        }
        ShowWarning(true, Messages::NotInDatabase);
        refocus(list);
        return false;
    }
    default:
        return true;
    }
}

// With announce, the first missing field shows one warning and the scan stops. Without it, every
// control is scanned silently.
bool CheckRequiredFields(bool announce, const QString &frame, const QString &page)
{
    bool complete = true;
    for (QWidget *control : scope(frame, page)) {
        if (!isMissingRequired(control))
            continue;
        if (announce) {
            ShowWarning(true, Messages::FillAllFields);
            return false;
        }
        complete = false;
    }
    return complete;
}

// Optional fields count here too: any empty editable input whose name starts with prefix fails the
// check.
bool CheckPrefixFields(const QString &frame, const QString &page, const QString &prefix)
{
    for (QWidget *control : scope(frame, page)) {
        if (isEmptyInput(control) && control->objectName().startsWith(prefix))
            return false;
    }
    return true;
}

// Frame-wide clearing empties texts only. Per page, colours also return to the result colour, and
// SW4min and SW4max lose their text but keep their colour.
void ClearFields(const QString &frame, const QString &page, const QStringList &keep)
{
    ShowWarning(false);
    // these two keep their colour and, frame-wide, their text
    static const QStringList untouched = {QStringLiteral("SW4min"), QStringLiteral("SW4max")};
    for (QWidget *control : scope(frame, page)) {
        const QString name = control->objectName();
        if (!IsNumberOrList(control) || keep.contains(name))
            continue;
        if (page.isEmpty()) {
            if (!untouched.contains(name))
                SetFieldText(control, QString());
        } else {
            if (!untouched.contains(name))
                SetFieldColor(control, FieldColors::Result);
            SetFieldText(control, QString());
        }
    }
}

// Lists that still show the designed placeholder Profil or Werkstoff are filled with the reference
// names. The edit text is emptied again after filling, because adding items to an empty list
// selects the first one. A refilled list then no longer matches the second test, since its text is
// empty.
void FillReferenceLists(QWidget *frame)
{
    for (QComboBox *list : frame->findChildren<QComboBox *>()) {
        if (KindOf(list) != FieldKind::List)
            continue;
        const auto fill = [list](const QStringList &names) {
            list->setEditText(QString());
            list->clear();
            list->addItems(names);
            list->setEditText(QString());
        };
        if (list->currentText() == QLatin1String("Profil"))
            fill(ReferenceNames().profiles);
        if (list->currentText() == QLatin1String("Werkstoff"))
            fill(ReferenceNames().materials);
    }
}

ReferenceNameLists &ReferenceNames()
{
    static ReferenceNameLists lists;
    return lists;
}
