/*
 * Stores and restores a module's field values in calculation files. These are ZIP archives with
 * one entry per module, named after the file name with the module's suffix. Saving turns each
 * component of a FieldModel into a CalcRecord, joins their encodings and lets WriteCalcEntry
 * replace the entry under a file lock. Loading reads the entry with ReadCalcEntry, decodes its
 * records and applies them by component name. Questions, messages and warnings go through
 * Dialogs() and ShowWarning, so the window and headless runs share this path.
 */
#include "core/CalcFiles.h"

#include "core/Dialogs.h"
#include "core/FieldChecks.h"
#include "core/FieldModel.h"
#include "core/LockedFile.h"
#include "core/Platform.h"
#include "core/RegularFile.h"
#include "core/Warning.h"
#include "core/ZipArchive.h"

#include <QFileInfo>
#include <QHash>

namespace {
// room for every module's entry at its largest, even stored uncompressed
constexpr qint64 MaxCalcFileBytes = 64 * 1024 * 1024;

// The pointers refer to the string literals of the table below, so entries own nothing.
struct ModuleEntry
{
    const char16_t *frame;
    const char16_t *suffix;
    const char16_t *displayName;
};

constexpr ModuleEntry EntryTable[] = {
    {u"FrameMengen", u".mengen", u"Mengenermittlung"},
    {u"FrameMechanik", u".mechanik", u"Mechanik"},
    {u"FrameHydraulik", u".hydraulik", u"Hydraulik"},
    {u"FrameKonKorb", u".konkorb", u"Konische Körbe"},
    {u"FrameVolumenstrom", u".vstrom", u"Volumensstrom"},
    {u"FrameHarzfaenger", u".harzf", u"Harzfänger"},
    {u"FrameBogensiebe", u".bogensieb", u"Bogensiebe"},
    {u"FrameStatik", u".statik", u"Statik"},
    {u"FrameVerpackung", u".verpackung", u"Verpackung"},
    {u"FrameGewicht", u".gewicht", u"Gewichtsermittlung"},
    {u"FrameUmrechnung", u".umrechnung", u"Umrechnungsfaktor"},
    {u"FrameSpaltweiten", u".spaltweite", u"neue Spaltpaltweite"},
    {u"FrameFtgEinheiten", u".ftgeinheiten", u"Fertigungseinheiten"},
};

// A linear, case-sensitive search; an unknown frame gives nullptr, which makes its suffix and
// display name empty.
const ModuleEntry *moduleOf(const QString &frameName)
{
    for (const ModuleEntry &module : EntryTable)
        if (frameName == QStringView(module.frame))
            return &module;
    return nullptr;
}

QString entryQuestion(const QString &frameName, const QString &ending)
{
    // With " nicht vorhanden" for FrameVolumenstrom this gives: Datensatz für Menüpunkt
    // "Volumensstrom" nicht vorhanden.
    return QStringLiteral("Datensatz für Menüpunkt \"") + CalcDisplayName(frameName) + QLatin1Char('"') + ending;
}

CalcRecord recordOf(const FieldModel &fields, int index)
{
    const FieldDefinition &field = fields.definition(index);
    const FieldState &state = fields.state(index);
    switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::Text:
    case FieldKind::List:
    case FieldKind::Label:
        return {fields.frameName(), field.name, state.text};
    case FieldKind::CheckBox:
    case FieldKind::RadioButton:
        // Check boxes and radio buttons store "1" or "0"; setValue reads back only an exact "1" as
        // checked.
        return {fields.frameName(), field.name, state.checked ? QStringLiteral("1") : QStringLiteral("0")};
    case FieldKind::Table:
    case FieldKind::Panel:
    case FieldKind::Other:
        break;
    }
    // Components without a value still give a record, with empty name and value, so an entry keeps
    // one record per component in component order.
    return {fields.frameName(), QString(), QString()};
}

void applyValue(FieldModel &fields, int index, const QString &value)
{
    switch (fields.definition(index).kind) {
    case FieldKind::Label:
        // Only labels whose name starts with "var" are restored; other labels keep their designed
        // text.
        if (fields.definition(index).name.startsWith(QLatin1String("var")))
            fields.setText(index, value);
        break;
    case FieldKind::Number:
    case FieldKind::Text:
    case FieldKind::List:
    case FieldKind::CheckBox:
    case FieldKind::RadioButton:
        fields.setValue(index, value);
        break;
    case FieldKind::Table:
    case FieldKind::Panel:
    case FieldKind::Other:
        break;
    }
}

// Looked at before the file is locked, so that nobody waits while the user decides.
bool holdsEntry(const QString &path, const QString &entryName)
{
    // A file that cannot be read, or has no such entry, counts as without it, so no question is
    // asked and the write goes ahead.
    const RegularFileContent file = ReadRegularFile(path, MaxCalcFileBytes);
    return file.ok() && !ZipArchive(file.bytes).find(entryName).isEmpty();
}

void applyRecords(FieldModel &fields, const QList<CalcRecord> &records)
{
    // Values are grouped by name in file order. A name found in several records gets each value
    // applied in turn, so for a text field the last one stays. Names that match no field are
    // dropped.
    QHash<QString, QStringList> valuesByName;
    for (const CalcRecord &record : records)
        valuesByName[record.name] << record.value;
    for (int index = 0; index < fields.count(); ++index)
        for (const QString &value : valuesByName.value(fields.definition(index).name))
            applyValue(fields, index, value);
}

// Stored results come back without the verdicts of what was on screen before.
void applyEntry(FieldModel &fields, const QByteArray &data)
{
    fields.resetResultColors();
    applyRecords(fields, CalcRecords(data));
}

// A file without the module's entry leaves the work on screen as it is.
void openEntry(FieldModel &fields, const QString &path, bool clearFirst)
{
    QByteArray data;
    // true makes the entry pass through Reverse, as SaveCalculation wrote it.
    const CalcEntryRead read = ReadCalcEntry(data, fields.frameName(), path, true);
    if (read == CalcEntryRead::Unavailable)
        return;
    // Only the open button clears first, so fields missing from the entry do not keep old input;
    // LoadCalculation applies the entry over what is there.
    if (clearFirst)
        ClearFields(fields);
    applyEntry(fields, data);
    // A damaged entry still applies the records that could be read before the warning is shown.
    if (read == CalcEntryRead::Damaged)
        ShowWarning(true, CalcMessages::LoadFailed);
}
}

QString CalcEntrySuffix(const QString &frameName)
{
    const ModuleEntry *module = moduleOf(frameName);
    return module ? QString::fromUtf16(module->suffix) : QString();
}

QString CalcDisplayName(const QString &frameName)
{
    const ModuleEntry *module = moduleOf(frameName);
    return module ? QString::fromUtf16(module->displayName) : QString();
}

QString CalcEntryName(const QString &frameName, const QString &path)
{
    // "Pumpe.SPRX" for FrameVolumenstrom gives "Pumpe.vstrom", matched without regard to case; a
    // frame without a suffix gives "Pumpe".
    return QFileInfo(path).fileName().replace(QLatin1Char('.') + CalcFileSuffix, CalcEntrySuffix(frameName),
                                              Qt::CaseInsensitive);
}

bool SaveOrOpenCalculation(FieldModel &fields, const QString &button)
{
    // Characters 3 to 6 of the name: "BtnSave" gives "Save" and "BtnOpen" gives "Open"; any other
    // button returns false without a dialog.
    const QString action = button.mid(3, 4);
    if (action == QLatin1String("Save")) {
        // false because WriteCalcEntry asks per entry, not per file.
        const QString path = Dialogs().saveFileName(CalcFileFilter, CalcFileSuffix, false);
        if (path.isEmpty())
            return false;
        // The result of saving is not passed on; true only says that a file was chosen.
        SaveCalculation(fields, path);
        return true;
    }
    if (action == QLatin1String("Open")) {
        const QString path = Dialogs().openFileName(CalcFileFilter, CalcFileSuffix, QString());
        if (path.isEmpty())
            return false;
        openEntry(fields, path, true);
        return true;
    }
    return false;
}

bool SaveCalculation(const FieldModel &fields, const QString &path, ExistingEntry existing)
{
    QByteArray data;
    for (int index = 0; index < fields.count(); ++index)
        data += recordOf(fields, index).encode();
    if (WriteCalcEntry(data, fields.frameName(), path, true, existing))
        return true;
    ShowWarning(true, CalcMessages::SaveFailed);
    return false;
}

void LoadCalculation(FieldModel &fields, const QString &path)
{
    openEntry(fields, path, false);
}

bool WriteCalcEntry(const QByteArray &data, const QString &frameName, const QString &path, bool substitute,
                    ExistingEntry existing)
{
    const QString entryName = CalcEntryName(frameName, path);
    // Cancelling returns true and leaves the file untouched, as the header states.
    if (existing == ExistingEntry::Ask && holdsEntry(path, entryName)
        && !Dialogs().confirmOkCancel(entryQuestion(frameName, QStringLiteral(" bereits vorhanden! Ersetzen?"))))
        return true;
    LockedFile file(path, MaxCalcFileBytes);
    if (!file.isOpen())
        return false;
    ZipArchive archive(file.contents());
    if (!archive.isOpen())
        return false;
    // Every entry with this name is removed, so duplicates left by others also go before the
    // single new entry is added.
    for (const qint64 index : archive.find(entryName))
        if (!archive.remove(index))
            return false;
    if (!archive.add(entryName, substitute ? Reverse(data) : data, Platform().now()))
        return false;
    // The new archive bytes must be produced, written and committed; any failing step fails the
    // call.
    const std::optional<QByteArray> changed = archive.commit();
    return changed && file.write(*changed) && file.commit();
}

CalcEntryRead ReadCalcEntry(QByteArray &data, const QString &frameName, const QString &path, bool substitute)
{
    const RegularFileContent file = ReadRegularFile(path, MaxCalcFileBytes);
    QByteArray stored;
    // The entry is read no larger than MaxCalcEntryBytes; a file that cannot be read is treated as
    // no archive.
    const ZipEntryRead read = file.ok()
        ? ReadZipEntry(file.bytes, CalcEntryName(frameName, path), MaxCalcEntryBytes, stored)
        : ZipEntryRead::NoArchive;
    switch (read) {
    case ZipEntryRead::NoArchive:
        ShowWarning(true, CalcMessages::FileUnreadable);
        return CalcEntryRead::Unavailable;
    case ZipEntryRead::Missing:
        Dialogs().message(entryQuestion(frameName, QStringLiteral(" nicht vorhanden")));
        return CalcEntryRead::Unavailable;
    case ZipEntryRead::Damaged:
    case ZipEntryRead::Complete:
        break;
    }
    // data is set only for a damaged or complete read; on Unavailable the caller's data stays as
    // it was.
    data = substitute ? Reverse(stored) : stored;
    return read == ZipEntryRead::Damaged ? CalcEntryRead::Damaged : CalcEntryRead::Complete;
}
