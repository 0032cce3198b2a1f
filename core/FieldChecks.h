#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class FieldModel;

// The shared field checks of every module. Tab pages are named by their
// panel's component name; an empty page name means the whole frame.

bool CheckField(FieldModel &fields, const QString &name);
// The item of a list that its text names, compared as CheckField compares
// (letter case of A to Z aside); none for an empty text or an unknown one.
std::optional<QString> MatchingItem(const FieldModel &fields, const QString &name);
bool CheckRequiredFields(bool announce, const FieldModel &fields, const QString &page = QString());
bool CheckPrefixFields(const FieldModel &fields, const QString &page, const QString &prefix);
void ClearFields(FieldModel &fields, const QString &page = QString(), const QStringList &keep = {});
// Lists whose text names a reference list ("Profil", "Werkstoff") get its names.
void FillReferenceLists(FieldModel &fields);

// Program-wide name lists read from the reference database at start.
struct ReferenceNameLists
{
    QStringList profiles;
    QStringList materials;
};
ReferenceNameLists &ReferenceNames();
