/*
 * Stores and restores module frames as entries inside a shared zip calculation file, one entry per
 * module, named after the file with the module's own suffix. Saving turns every component of the
 * frame into a fixed-size record, passes the bytes through the Reverse substitution and writes
 * them into the archive. An existing entry of that name is replaced, after asking if the caller
 * wants that. Loading reads the entry back, reverses the substitution, decodes the records and
 * applies their values to the frame's controls by control name.
 */
#include "app/CalcFiles.h"

#include "app/Dialogs.h"
#include "app/FieldChecks.h"
#include "app/Fields.h"
#include "app/FrameRegistry.h"
#include "app/Platform.h"
#include "app/Warning.h"
#include "app/ZipArchive.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

namespace {
struct ModuleEntry
{
    const char16_t *frame;
    const char16_t *suffix;
    const char16_t *displayName;
};

// Maps a frame name to its archive entry suffix and to the module name used in messages. A frame
// missing from this table has no entry suffix and an empty display name.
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

const ModuleEntry *moduleOf(const QString &frameName)
{
    for (const ModuleEntry &module : EntryTable)
        if (frameName == QStringView(module.frame))
            return &module;
    return nullptr;
}

// Builds a prompt naming the module; for FrameStatik it reads Datensatz für Menüpunkt "Statik"
// followed by the given ending.
QString entryQuestion(const QString &frameName, const QString &ending)
{
    return QStringLiteral("Datensatz für Menüpunkt \"") + CalcDisplayName(frameName) + QLatin1Char('"') + ending;
}

// Every component yields one record, so the records follow the component list one to one. Controls
// of kind Other get an empty name and value. Check boxes and radio buttons store "1" or "0".
CalcRecord recordOf(const QString &frameName, const QWidget *component)
{
    switch (KindOf(component)) {
    case FieldKind::Number:
    case FieldKind::List:
    case FieldKind::Label:
        return {frameName, component->objectName(), FieldText(component)};
    case FieldKind::CheckBox:
    case FieldKind::RadioButton:
        return {frameName, component->objectName(),
                static_cast<const QAbstractButton *>(component)->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    case FieldKind::Other:
        break;
    }
    return {frameName, QString(), QString()};
}

// An exclusive radio button cannot be unchecked directly, yet a stored "0"
// must come back unchecked.
void setChecked(QAbstractButton *button, bool checked)
{
    // Exclusivity is dropped only for an uncheck, and only while it is on. It is restored right
    // after, on the group when there is one, else on the button itself.
    if (button->isChecked() == checked)
        return;
    QButtonGroup *group = button->group();
    const auto setExclusive = [&](bool exclusive) {
        if (group)
            group->setExclusive(exclusive);
        else
            button->setAutoExclusive(exclusive);
    };
    const bool lift = !checked && (group ? group->exclusive() : button->autoExclusive());
    if (lift)
        setExclusive(false);
    button->setChecked(checked);
    if (lift)
        setExclusive(true);
}

// Labels are restored only when their name starts with "var", so fixed captions keep their
// designed text. Any value other than "1" unchecks a button.
void applyValue(QWidget *component, const QString &value)
{
    switch (KindOf(component)) {
    case FieldKind::Number:
    case FieldKind::List:
        SetFieldText(component, value);
        break;
    case FieldKind::Label:
        if (component->objectName().startsWith(QLatin1String("var")))
            SetFieldText(component, value);
        break;
    case FieldKind::CheckBox:
    case FieldKind::RadioButton:
        setChecked(static_cast<QAbstractButton *>(component), value == QLatin1String("1"));
        break;
    case FieldKind::Other:
        break;
    }
}

// Values are grouped by control name and applied in file order, so a name stored twice ends with
// its last value. The record's frame field is not consulted, and stored names with no matching
// control are ignored.
void applyRecords(QWidget *frame, const QList<CalcRecord> &records)
{
    QHash<QString, QStringList> valuesByName;
    for (const CalcRecord &record : records)
        valuesByName[record.name] << record.value;
    for (QWidget *component : FrameComponents(frame))
        for (const QString &value : valuesByName.value(component->objectName()))
            applyValue(component, value);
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

// Swaps the calculation file suffix in the file name, case-insensitively and at every occurrence,
// for the module suffix. With a calculation suffix of xyz, Anlage.XYZ saved for FrameStatik gives
// Anlage.statik. An unknown frame simply strips the suffix.
QString CalcEntryName(const QString &frameName, const QString &path)
{
    return QFileInfo(path).fileName().replace(QLatin1Char('.') + CalcFileSuffix, CalcEntrySuffix(frameName),
                                              Qt::CaseInsensitive);
}

bool SaveOrOpenCalculation(QAbstractButton *button)
{
    // Button names such as BtnSave and BtnOpen give the action from characters 3 to 6. The frame
    // name is taken from the button's parent, so the buttons must sit directly on the frame.
    const QString action = button->objectName().mid(3, 4);
    const QString frameName = button->parentWidget()->objectName();
    if (action == QLatin1String("Save")) {
        const QString path = Dialogs().saveFileName(CalcFileFilter, CalcFileSuffix, false);
        if (path.isEmpty())
            return false;
        SaveCalculation(frameName, path);
        return true;
    }
    if (action == QLatin1String("Open")) {
        const QString path = Dialogs().openFileName(CalcFileFilter, CalcFileSuffix);
        if (path.isEmpty())
            return false;
        // Fields are cleared first, so number and list fields absent from the stored entry end up
        // empty instead of keeping old values.
        ClearFields(frameName);
        LoadCalculation(frameName, path);
        return true;
    }
    return false;
}

// A missing frame, an archive that will not open or a failed write each ends in the save-failed
// warning and false.
bool SaveCalculation(const QString &frameName, const QString &path, ExistingEntry existing)
{
    QByteArray data;
    if (QWidget *frame = FindFrame(frameName)) {
        for (const QWidget *component : FrameComponents(frame))
            data += recordOf(frameName, component).encode();
        if (WriteCalcEntry(data, frameName, path, true, existing))
            return true;
    }
    ShowWarning(true, CalcMessages::SaveFailed);
    return false;
}

void LoadCalculation(const QString &frameName, const QString &path)
{
    QWidget *frame = FindFrame(frameName);
    QByteArray data;
    if (frame && ReadCalcEntry(data, frameName, path, true))
        applyRecords(frame, CalcRecords(data));
}

bool WriteCalcEntry(const QByteArray &data, const QString &frameName, const QString &path, bool substitute,
                    ExistingEntry existing)
{
    ZipArchive archive(path, ZipArchive::Mode::Update);
    if (!archive.isOpen())
        return false;
    const QString entryName = CalcEntryName(frameName, path);
    const QList<qint64> previous = archive.find(entryName);
    // All existing entries of that name are removed before the new one is added. If the person
    // declines the replacement, the archive is left unchanged.
    if (!previous.isEmpty()) {
        if (existing == ExistingEntry::Ask
            && !Dialogs().confirmOkCancel(entryQuestion(frameName, QStringLiteral(" bereits vorhanden! Ersetzen?"))))
            return true;
        for (const qint64 index : previous)
            if (!archive.remove(index))
                return false;
    }
    // The entry is stamped with the platform's current time, and the archive is committed only if
    // adding succeeded.
    return archive.add(entryName, substitute ? Reverse(data) : data, Platform().now()) && archive.commit();
}

bool ReadCalcEntry(QByteArray &data, const QString &frameName, const QString &path, bool substitute)
{
    QByteArray stored;
    // At most MaxCalcEntryBytes are read. An unreadable file warns and a missing entry informs,
    // and both return false. A damaged entry warns yet still hands back the bytes that were read.
    switch (ReadZipEntry(path, CalcEntryName(frameName, path), MaxCalcEntryBytes, stored)) {
    case ZipEntryRead::FileUnreadable:
        ShowWarning(true, CalcMessages::FileUnreadable);
        return false;
    case ZipEntryRead::Missing:
        Dialogs().message(entryQuestion(frameName, QStringLiteral(" nicht vorhanden")));
        return false;
    case ZipEntryRead::Damaged:
        ShowWarning(true, CalcMessages::LoadFailed);
        break;
    case ZipEntryRead::Complete:
        break;
    }
    // Reverse is its own inverse, so this undoes the substitution that WriteCalcEntry applied.
    data = substitute ? Reverse(stored) : stored;
    return true;
}
