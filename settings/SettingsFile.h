#pragma once

#include <QList>
#include <QPair>
#include <QString>

// An INI file in windows-1252 without byte-order mark, as data0 and data1
// are stored. Every reader opens the file afresh; writers change single
// keys or whole sections and keep everything else. Only a regular file of
// at most SettingsFileLimit bytes is read; anything else counts as missing
// and is not written over.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &path);

    bool exists() const;
    QString readString(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // numbers use the decimal comma; a value that is no number gives the fallback
    double readNumber(const QString &section, const QString &key, double fallback) const;
    // 0 is false, any other number true; no number gives the fallback
    bool readBool(const QString &section, const QString &key, bool fallback) const;
    bool hasKey(const QString &section, const QString &key) const;
    QList<QPair<QString, QString>> readSection(const QString &section) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeNumber(const QString &section, const QString &key, double value);
    bool writeBool(const QString &section, const QString &key, bool value);
    bool eraseSection(const QString &section);
    bool writeSection(const QString &section, const QList<QPair<QString, QString>> &entries);

private:
    QString m_path;
};

// The entries of one section of INI text, read as SettingsFile reads them.
QList<QPair<QString, QString>> IniSection(const QString &text, const QString &section);

// data0 (user settings) and data1 (mask list) in DataFolder.
SettingsFile UserSettings();
SettingsFile MaskList();

struct MaskEntry
{
    QString name;
    QString group;
    QString location;
};
// Entries 1, 2, 3, ... of data1 up to the first gap.
QList<MaskEntry> ReadMaskList();
// Replaces the whole list in data1, numbered from 1 in list order.
bool WriteMaskList(const QList<MaskEntry> &masks);
