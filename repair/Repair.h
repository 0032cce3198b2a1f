#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// One file an installation needs: its path below the program folder or the
// per-user folder, which is also its path below the download address.
struct RepairFile
{
    QString relativePath;
    bool perUser = false;
};

// Every file of an installation on this platform, in a fixed order.
const QList<RepairFile> &ListOfFiles();

// The missing-file check shared by both programs.
class Repair
{
public:
    // homePath: the per-user program folder (AppFolder); empty leaves the
    // per-user files out, where this run cannot reach the user's folder.
    Repair(const QString &programFolder, const QString &homePath);

    // True when at least one file is missing; fills filesToGet.
    bool checkFiles();
    const QList<int> &filesToGet() const { return m_filesToGet; }

    QString localPath(int index) const;
    static QString fileName(int index);
    static QUrl downloadAddress(const QUrl &fullhost, int index);
    bool anyProgramFileMissing() const;

private:
    QString m_programFolder;
    QString m_homePath;
    QList<int> m_filesToGet;
};

// The main program's offer at start: when files are missing and the user
// agrees, the repair tool is started and true returned (the program ends).
bool OfferRepair(const QString &programFolder, const QString &homePath);

namespace RepairTexts {
inline const QString OfferRepair = QStringLiteral("Programmdateien fehlen, Reparatur starten?");
inline const QString Downloading = QStringLiteral("Programmdateien werden heruntergeladen");
inline const QString AllDownloaded = QStringLiteral("Alle Dateien heruntergeladen, Spaltrix starten?");
QString CurrentFile(const QString &name);
QString FileRefused(const QString &relativePath);
}

// The tool's side of a download run, called on the running thread.
class RepairView
{
public:
    virtual ~RepairView() = default;
    virtual void setFile(const QString &name) = 0;
    virtual void setProgress(qint64 value, qint64 maximum) = 0;
    virtual void fileFailed(const QString &message) = 0;
};

struct RepairSource
{
    QUrl fullhost;
    QByteArray publicKeyPem;
};

// Checks the files and downloads the missing ones, each written only when
// the signed release manifest lists it with the same digest. A file that
// fails is reported and the run goes on. Returns how many failed.
int RunRepair(Repair &repair, const RepairSource &source, RepairView &view);
