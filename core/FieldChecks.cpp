/*
 * Shared input checks over a FieldModel: converting and testing one number or list field, finding
 * required or prefixed inputs left empty on a page or the whole frame, clearing inputs, and
 * filling reference lists. Failing checks report through ShowWarning and move focus with
 * requestFocus. A page is named by its panel, and only fields directly under that panel belong to
 * it.
 */
#include "core/FieldChecks.h"

#include "core/FieldModel.h"
#include "core/Numbers.h"
#include "core/Warning.h"

namespace {

// Only characters below 128 are upper-cased, so "ä" and "Ä" differ; sizes are compared in UTF-16
// units first.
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

// The fields a check looks at: those placed directly on the page, or
// every field of the frame at any depth.
QList<int> scope(const FieldModel &fields, const QString &page)
{
    if (page.isEmpty()) {
        QList<int> all(fields.count());
        for (int i = 0; i < fields.count(); ++i)
            all[i] = i;
        return all;
    }
    // An unknown page name gives an empty scope, so checks on it pass and clearing does nothing.
    const int panel = fields.indexOf(page);
    return panel < 0 ? QList<int>() : fields.childrenOf(panel);
}

bool isEmptyInput(const FieldModel &fields, int index)
{
    const FieldState &state = fields.state(index);
    // Read-only results and hidden fields never count as empty input, whatever their text.
    return fields.isNumberOrList(index) && !state.readOnly && !state.hidden && state.text.isEmpty();
}

bool isMissingRequired(const FieldModel &fields, int index)
{
    return isEmptyInput(fields, index) && !fields.definition(index).optional;
}

}

bool CheckField(FieldModel &fields, const QString &name)
{
    const int index = fields.indexOf(name);
    if (index < 0)
        return true;
    const QString text = fields.state(index).text;
    switch (fields.definition(index).kind) {
    case FieldKind::Number: {
        // A point becomes a decimal comma in the field itself, so "2.5" is stored and parsed as
        // "2,5".
        if (text.contains(QLatin1Char('.')))
            fields.setText(index, QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
        // An empty field passes here and is left to the required check; passing also clears any
        // shown warning.
        if (fields.state(index).text.isEmpty() || ParseNumber(fields.state(index).text)) {
            ShowWarning(false);
            return true;
        }
        ShowWarning(true, Messages::NotANumber);
        fields.requestFocus(index);
        return false;
    }
    case FieldKind::List: {
        if (text.isEmpty() || MatchingItem(fields, name)) {
            ShowWarning(false);
            return true;
        }
        ShowWarning(true, Messages::NotInDatabase);
        fields.requestFocus(index);
        return false;
    }
    default:
        return true;
    }
}

std::optional<QString> MatchingItem(const FieldModel &fields, const QString &name)
{
    const int index = fields.indexOf(name);
    if (index < 0)
        return std::nullopt;
    const QString &text = fields.state(index).text;
    for (const QString &item : fields.state(index).items) {
        // The list's own spelling is returned, so text "abc" against item "ABC" yields "ABC".
        if (!text.isEmpty() && equalIgnoringAsciiCase(text, item))
            return item;
    }
    return std::nullopt;
}

bool CheckRequiredFields(bool announce, const FieldModel &fields, const QString &page)
{
    bool complete = true;
    for (const int index : scope(fields, page)) {
        if (!isMissingRequired(fields, index))
            continue;
        // With announce, the first missing field shows the warning and ends the check; without it
        // the scope is checked silently.
        if (announce) {
            ShowWarning(true, Messages::FillAllFields);
            return false;
        }
        complete = false;
    }
    return complete;
}

bool CheckPrefixFields(const FieldModel &fields, const QString &page, const QString &prefix)
{
    for (const int index : scope(fields, page)) {
        if (isEmptyInput(fields, index) && fields.definition(index).name.startsWith(prefix))
            return false;
    }
    return true;
}

void ClearFields(FieldModel &fields, const QString &page, const QStringList &keep)
{
    ShowWarning(false);
    // these two keep their colour and, frame-wide, their text
    static const QStringList untouched = {QStringLiteral("SW4min"), QStringLiteral("SW4max")};
    for (const int index : scope(fields, page)) {
        const QString &name = fields.definition(index).name;
        if (!fields.isNumberOrList(index) || keep.contains(name))
            continue;
        // Frame-wide, texts are emptied and colours kept, and SW4min and SW4max keep their text.
        // On a page every input is emptied, and all but those two turn to the result colour.
        if (page.isEmpty()) {
            if (!untouched.contains(name))
                fields.setText(index, QString());
        } else {
            if (!untouched.contains(name))
                fields.setColor(index, FieldColors::Result);
            fields.setText(index, QString());
        }
    }
}

void FillReferenceLists(FieldModel &fields)
{
    for (int index = 0; index < fields.count(); ++index) {
        if (fields.definition(index).kind != FieldKind::List)
            continue;
        const QString &text = fields.state(index).text;
        // The list is chosen by its current text, and setItems then replaces that text, so a
        // second call leaves a filled list alone.
        if (text == QLatin1String("Profil"))
            fields.setItems(index, ReferenceNames().profiles);
        else if (text == QLatin1String("Werkstoff"))
            fields.setItems(index, ReferenceNames().materials);
    }
}

ReferenceNameLists &ReferenceNames()
{
    // Created on first use and shared by the whole program.
    static ReferenceNameLists lists;
    return lists;
}
