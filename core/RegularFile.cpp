#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>

RegularFileContent ReadRegularFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, RegularFileError::Missing};
    if (!info.isFile())
        return {{}, RegularFileError::NotRegular};
    if (info.size() > maxBytes)
        return {{}, RegularFileError::TooLarge};
    QFile file(path);
    // Reading stops one byte past the limit, so a file that grew since the check
    // is refused rather than read whole.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, RegularFileError::Unreadable};
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return {{}, RegularFileError::TooLarge};
    return {bytes, RegularFileError::None};
}
