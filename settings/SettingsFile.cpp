/*
 * Reads and writes INI-style settings files made of [section] headers and key=value lines. Every
 * call reads the whole file through ReadRegularFile and splits it into lines. Section and key
 * names are matched case-insensitively. Writers change the line list and save it through QSaveFile
 * as ANSI with CRLF line ends. Nothing is cached, so each read sees the file as it is then. Mask
 * lists are stored as numbered Name, Group and Location keys in one section.
 */
#include "settings/SettingsFile.h"

#include "core/Folders.h"
#include "core/Numbers.h"
#include "core/RegularFile.h"
#include "settings/AnsiText.h"

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace {

// CRLF and LF both end lines; the empty piece after a final line break is dropped, so rewriting a
// file does not add blank lines.
QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A FIFO or a device would block or never end: only a regular file counts,
// anything else reads as missing.
QStringList readLines(const QString &path)
{
    return linesOf(DecodeTextFile(ReadRegularFile(path, SettingsFileLimit).bytes));
}

// The lines a writer changes. The first write creates a missing file, but
// nothing is written over that could not be read.
std::optional<QStringList> linesToChange(const QString &path)
{
    const RegularFileContent file = ReadRegularFile(path, SettingsFileLimit);
    if (!file.ok() && file.error != RegularFileError::Missing)
        return std::nullopt;
    return linesOf(DecodeTextFile(file.bytes));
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
    // The file on disk is replaced only when commit succeeds; otherwise the old file stays as it
    // was.
    return file.commit();
}

// Whitespace outside and inside the brackets is ignored: " [ Main ] " names Main.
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
    // Header line of the section; the body starts after it. -1 when the section is absent.
    int header = -1;
    // One past the body: the next header line, or the end of the list.
    int end = -1;
};

SectionRange findSection(const QStringList &lines, const QString &section)
{
    SectionRange range;
    // Only the first section with a matching name counts; a later one with the same name is
    // ignored.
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
    // Lines without '=', or starting with it, are skipped; the first matching key wins.
    for (int i = range.header + 1; i < range.end; ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals > 0 && lines[i].left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString valueOf(const QString &line)
{
    // Everything after the first '=', trimmed, so a value may itself contain '='.
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

QList<QPair<QString, QString>> sectionEntries(const QStringList &lines, const QString &section)
{
    const SectionRange range = findSection(lines, section);
    QList<QPair<QString, QString>> entries;
    // An absent section gives no entries; duplicate keys all appear, in file order.
    for (int i = range.header + 1; range.header >= 0 && i < range.end; ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals > 0)
            entries.append({lines[i].left(equals).trimmed(), valueOf(lines[i])});
    }
    return entries;
}

}

SettingsFile::SettingsFile(const QString &path) : m_path(path) {}

bool SettingsFile::exists() const
{
    const QFileInfo info(m_path);
    // A file larger than SettingsFileLimit counts as absent.
    return info.isFile() && info.size() <= SettingsFileLimit;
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
    // Any value that ParseNumber rejects gives the fallback.
    const auto value = ParseNumber(readString(section, key));
    return value ? double(*value) : fallback;
}

bool SettingsFile::readBool(const QString &section, const QString &key, bool fallback) const
{
    // Stored as a number: any nonzero value is true.
    const auto value = ParseNumber(readString(section, key));
    return value ? *value != 0 : fallback;
}

QList<QPair<QString, QString>> SettingsFile::readSection(const QString &section) const
{
    return sectionEntries(readLines(m_path), section);
}

QList<QPair<QString, QString>> IniSection(const QString &text, const QString &section)
{
    return sectionEntries(linesOf(text), section);
}

bool SettingsFile::writeString(const QString &section, const QString &key, const QString &value)
{
    std::optional<QStringList> read = linesToChange(m_path);
    if (!read)
        return false;
    QStringList &lines = *read;
    SectionRange range = findSection(lines, section);
    const QString entry = key + QLatin1Char('=') + value;
    // A missing section is appended at the end together with its one entry.
    if (range.header < 0) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return writeLines(m_path, lines);
    }
    const int line = findKey(lines, range, key);
    if (line >= 0) {
        // An existing key is rewritten in place, with its name spelled as passed here.
        lines[line] = entry;
    } else {
        // A new key goes after the section's last non-blank line, so the blank lines before the
        // next section stay after it.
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
    std::optional<QStringList> read = linesToChange(m_path);
    if (!read)
        return false;
    QStringList &lines = *read;
    const SectionRange range = findSection(lines, section);
    // Erasing an absent section succeeds without writing.
    if (range.header < 0)
        return true;
    // Removes the header together with its body, up to the next header.
    lines.erase(lines.begin() + range.header, lines.begin() + range.end);
    return writeLines(m_path, lines);
}

bool SettingsFile::writeSection(const QString &section, const QList<QPair<QString, QString>> &entries)
{
    // The erase is saved first, and the section is then appended at the end of the file rather
    // than where it was.
    if (!eraseSection(section))
        return false;
    // Reads again, because eraseSection has already saved its change.
    std::optional<QStringList> read = linesToChange(m_path);
    if (!read)
        return false;
    QStringList &lines = *read;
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
    // Reads mask1, mask2 and so on until a number without a name key; a gap ends the list, and a
    // missing group or location reads as empty.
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

bool WriteMaskList(const QList<MaskEntry> &masks)
{
    QList<QPair<QString, QString>> keys;
    for (qsizetype i = 0; i < masks.size(); ++i) {
        // Numbers run from 1 without gaps, so ReadMaskList reads every entry back.
        const QString prefix = QStringLiteral("Mask%1").arg(i + 1);
        keys << QPair(prefix + QStringLiteral("Name"), masks[i].name)
             << QPair(prefix + QStringLiteral("Group"), masks[i].group)
             << QPair(prefix + QStringLiteral("Location"), masks[i].location);
    }
    return MaskList().writeSection(QStringLiteral("Masks"), keys);
}
