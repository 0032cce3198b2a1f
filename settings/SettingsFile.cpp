#include "settings/SettingsFile.h"

#include "core/Folders.h"
#include "core/Numbers.h"
#include "settings/AnsiText.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

namespace {

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = DecodeTextFile(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    file.write(EncodeAnsi(text));
    return file.commit();
}

bool isSectionHeader(const QString &line, QString *name = nullptr)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// Index range [first, end) of a section's body, or first = -1.
struct SectionRange
{
    int header = -1;
    int end = -1;
};

SectionRange findSection(const QStringList &lines, const QString &section)
{
    SectionRange range;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (!isSectionHeader(lines[i], &name))
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (name.compare(section, Qt::CaseInsensitive) == 0)
            range.header = i;
    }
    if (range.header >= 0)
        range.end = int(lines.size());
    return range;
}

int findKey(const QStringList &lines, const SectionRange &range, const QString &key)
{
    for (int i = range.header + 1; i < range.end; ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals > 0 && lines[i].left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString valueOf(const QString &line)
{
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

}

SettingsFile::SettingsFile(const QString &path) : m_path(path) {}

bool SettingsFile::exists() const
{
    return QFile::exists(m_path);
}

bool SettingsFile::hasKey(const QString &section, const QString &key) const
{
    const QStringList lines = readLines(m_path);
    const SectionRange range = findSection(lines, section);
    return range.header >= 0 && findKey(lines, range, key) >= 0;
}

QString SettingsFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const QStringList lines = readLines(m_path);
    const SectionRange range = findSection(lines, section);
    if (range.header < 0)
        return fallback;
    const int line = findKey(lines, range, key);
    return line < 0 ? fallback : valueOf(lines[line]);
}

double SettingsFile::readNumber(const QString &section, const QString &key, double fallback) const
{
    const auto value = ParseNumber(readString(section, key));
    return value ? double(*value) : fallback;
}

bool SettingsFile::readBool(const QString &section, const QString &key, bool fallback) const
{
    const auto value = ParseNumber(readString(section, key));
    return value ? *value != 0 : fallback;
}

QList<QPair<QString, QString>> SettingsFile::readSection(const QString &section) const
{
    const QStringList lines = readLines(m_path);
    const SectionRange range = findSection(lines, section);
    QList<QPair<QString, QString>> entries;
    for (int i = range.header + 1; range.header >= 0 && i < range.end; ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals > 0)
            entries.append({lines[i].left(equals).trimmed(), valueOf(lines[i])});
    }
    return entries;
}

bool SettingsFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QStringList lines = readLines(m_path);
    SectionRange range = findSection(lines, section);
    const QString entry = key + QLatin1Char('=') + value;
    if (range.header < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return writeLines(m_path, lines);
    }
    const int line = findKey(lines, range, key);
    if (line >= 0) {
        lines[line] = entry;
    } else {
        int insertAt = range.end;
        while (insertAt > range.header + 1 && lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        lines.insert(insertAt, entry);
    }
    return writeLines(m_path, lines);
}

bool SettingsFile::writeNumber(const QString &section, const QString &key, double value)
{
    return writeString(section, key, FormatPlain(value));
}

bool SettingsFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsFile::eraseSection(const QString &section)
{
    QStringList lines = readLines(m_path);
    const SectionRange range = findSection(lines, section);
    if (range.header < 0)
        return true;
    lines.erase(lines.begin() + range.header, lines.begin() + range.end);
    return writeLines(m_path, lines);
}

bool SettingsFile::writeSection(const QString &section, const QList<QPair<QString, QString>> &entries)
{
    if (!eraseSection(section))
        return false;
    QStringList lines = readLines(m_path);
    lines << QLatin1Char('[') + section + QLatin1Char(']');
    for (const auto &[key, value] : entries)
        lines << key + QLatin1Char('=') + value;
    return writeLines(m_path, lines);
}

SettingsFile UserSettings()
{
    return SettingsFile(DataFolder() + QStringLiteral("data0"));
}

SettingsFile MaskList()
{
    return SettingsFile(DataFolder() + QStringLiteral("data1"));
}

QList<MaskEntry> ReadMaskList()
{
    QHash<QString, QString> keys;
    for (const auto &[key, value] : MaskList().readSection(QStringLiteral("Masks")))
        keys.insert(key.toLower(), value);
    QList<MaskEntry> masks;
    for (int n = 1;; ++n) {
        const QString prefix = QStringLiteral("mask%1").arg(n);
        const auto name = keys.constFind(prefix + QStringLiteral("name"));
        if (name == keys.constEnd())
            break;
        masks.append({*name, keys.value(prefix + QStringLiteral("group")),
                      keys.value(prefix + QStringLiteral("location"))});
    }
    return masks;
}
