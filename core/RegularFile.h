#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Settings and templates are read whole. A FIFO, a device or a huge file
// would block or exhaust memory, so only regular files up to a limit count.
inline constexpr qint64 SettingsFileLimit = 4 * 1024 * 1024;
inline constexpr qint64 TemplateFileLimit = 20 * 1024 * 1024;

enum class RegularFileError { None, Missing, NotRegular, TooLarge, Unreadable };

struct RegularFileContent {
    QByteArray bytes;
    RegularFileError error = RegularFileError::None;
    bool ok() const { return error == RegularFileError::None; }
};

// Follows symbolic links; the target must be a regular file.
RegularFileContent ReadRegularFile(const QString &path, qint64 maxBytes);
