#pragma once

#include "settings/SettingsFile.h"

#include <QList>
#include <QString>
#include <optional>

// The masks of a group in mask-list order (data1 is read afresh); the first
// one is the group's standard mask.
QList<MaskEntry> MasksOfGroup(const QString &group);
std::optional<MaskEntry> StandardMask(const QString &group);
std::optional<MaskEntry> MaskByName(const QString &group, const QString &name);

// A location with a root (or a drive) is used as it stands; any other is a
// file name in MaskFolder.
QString MaskPath(const QString &location);

// The standard templates that the settings restore from their backups in
// DataFolder, in the order restored entries are appended to the mask list.
struct DefaultMask
{
    QString name;
    QString group;
    QString backupFile;
    QString templateFile;
};
const QList<DefaultMask> &DefaultMasks();
