// Writes the backup of a mask template: the template's bytes through the
// byte substitution of the calculation files. The build makes the backups
// of the standard templates with it.

#include "reports/MaskBackups.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: spaltrix_maskbackup TEMPLATE.rtf BACKUP.data\n");
        return 2;
    }
    const QString failure = CopySubstituted(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
