/*
 * Finds and restores missing installation files. A fixed list names every file, either below the
 * program folder or below the per-user folder. Repair marks the missing ones by their index in
 * that list. RunRepair first fetches the signed manifest, then downloads each missing file. A file
 * is written only when its digest matches the manifest and no file exists at the target yet.
 * OfferRepair lets the main program ask the user and start the separate repair tool.
 */
#include "repair/Repair.h"

#include "core/Dialogs.h"
#include "core/HttpClient.h"
#include "core/Platform.h"
#include "core/ReleaseServer.h"
#include "core/ReleaseSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QByteArray UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
const qint64 FileSizeLimit = 512LL * 1024 * 1024;
const qint64 ManifestSizeLimit = 4 * 1024 * 1024;

QList<RepairFile> buildList()
{
    QList<RepairFile> files;
    // Program files come first and are not per-user. The data and mask files after them belong to
    // the per-user folder. Indices into this order are kept in the list of files to get.
    for (const char *name : {"spaltrix", "spaltrix_fix", "spaltrix_update.sh"})
        files.append({QString::fromUtf8(name), false});
    for (const char *name :
         {"data0", "data1", "mFEBR1os.data", "mFEBR2os.data", "mFEHRos.data", "mFESos.data", "mH1os.data",
          "mH2briv.data", "mH2os.data", "mH3briv.data", "mH3os.data", "mK1os.data", "mM1briv.data", "mM1os.data",
          "mM2os.data", "mMABos.data", "mMAHos.data", "mMAKos.data", "mMAKSos.data", "mS1briv.data", "mS1os.data",
          "mV1os.data"})
        files.append({QStringLiteral("data/") + QString::fromUtf8(name), true});
    for (const char *name :
         {"FE Blech Rohr ostrel.rtf", "FE Blech Ronde ostrel.rtf", "FE Hohlstahl Rohr ostrel.rtf",
          "FE Stabstahl ostrel.rtf", "Harzfänger ostrel.rtf", "Hydraulik FITO Brivan.rtf",
          "Hydraulik FITO ostrel.rtf", "Hydraulik FOTI Brivan.rtf", "Hydraulik FOTI ostrel.rtf",
          "Konischer Korb ostrel.rtf", "Mechanik Allgemein Boden ostrel.rtf", "Mechanik Allgemein Hebeösen ostrel.rtf",
          "Mechanik Allgemein Klemmring ostrel.rtf", "Mechanik Allgemein Knicksicherheit ostrel.rtf",
          "Mechanik Brivan.rtf", "Mechanik ostrel.rtf", "Mengenermittlung ostrel.rtf", "Statik Brivan.rtf",
          "Statik ostrel.rtf", "Volumenstrom ostrel.rtf"})
        files.append({QStringLiteral("Masken/") + QString::fromUtf8(name), true});
    return files;
}

QString withSeparator(const QString &folder)
{
    // The folder gets one trailing slash: "/opt/app" becomes "/opt/app/". An empty folder stays
    // empty, so the per-user check can still test for emptiness.
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The bar follows the bytes of the current file.
class FileProgress : public TransferObserver
{
public:
    explicit FileProgress(RepairView &view) : m_view(view) {}
    void transferBegin(qint64 announcedSize) override
    {
        m_maximum = announcedSize;
        m_view.setProgress(0, m_maximum);
    }
    // The bar's maximum is the size announced at the start, so a transfer that runs past it
    // reports more than the maximum.
    void transferProgress(qint64 received) override { m_view.setProgress(received, m_maximum); }
    void transferEnd() override { m_view.setProgress(m_maximum, m_maximum); }
    // A download is never cancelled from this side.
    bool stopRequested() const override { return false; }

private:
    RepairView &m_view;
    qint64 m_maximum = 0;
};

std::optional<ReleaseManifest> fetchManifest(const HttpClient &client, const RepairSource &source)
{
    const auto manifest = client.get(AddressBelow(source.fullhost, QStringLiteral("manifest.sha256")),
                                     ManifestSizeLimit);
    const auto signature = client.get(AddressBelow(source.fullhost, QStringLiteral("manifest.sha256.sig")), 4096);
    // Both downloads must succeed; the signature is capped at 4096 bytes. Checking the manifest
    // against its signature and key is left to ReleaseManifest::verified.
    if (!manifest || !signature)
        return std::nullopt;
    return ReleaseManifest::verified(*manifest, *signature, source.publicKeyPem);
}

bool writeNew(const QString &path, const QByteArray &data, bool executable)
{
    QFile out(path);
    // NewOnly makes the open fail when the path already exists, so an existing file is never
    // overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = out.write(data) == data.size();
    // The execute bits are added after writing. The result depends only on whether every byte was
    // written.
    if (executable)
        out.setPermissions(out.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return written;
}

} // namespace

const QList<RepairFile> &ListOfFiles()
{
    // The list is built on the first call and shared by every later one.
    static const QList<RepairFile> files = buildList();
    return files;
}

Repair::Repair(const QString &programFolder, const QString &homePath)
    : m_programFolder(withSeparator(programFolder)), m_homePath(withSeparator(homePath))
{
}

bool Repair::checkFiles()
{
    m_filesToGet.clear();
    for (int index = 0; index < ListOfFiles().size(); ++index) {
        // Per-user files are skipped when no home path is known, so they are never reported
        // missing.
        if (ListOfFiles()[index].perUser && m_homePath.isEmpty())
            continue;
        // A path is missing unless it names a regular file; a folder at that path also counts as
        // missing.
        if (!QFileInfo(localPath(index)).isFile())
            m_filesToGet << index;
    }
    return !m_filesToGet.isEmpty();
}

QString Repair::localPath(int index) const
{
    const RepairFile &file = ListOfFiles()[index];
    return (file.perUser ? m_homePath : m_programFolder) + file.relativePath;
}

QString Repair::fileName(int index)
{
    // Only the part after the last slash is shown: "data/data0" gives "data0".
    return ListOfFiles()[index].relativePath.section(QLatin1Char('/'), -1);
}

QUrl Repair::downloadAddress(const QUrl &fullhost, int index)
{
    return AddressBelow(fullhost, ListOfFiles()[index].relativePath);
}

bool Repair::anyProgramFileMissing() const
{
    // Only program-folder files need the program folder written, which decides below whether the
    // tool is started with raised rights.
    return std::any_of(m_filesToGet.begin(), m_filesToGet.end(),
                       [](int index) { return !ListOfFiles()[index].perUser; });
}

bool OfferRepair(const QString &programFolder, const QString &homePath)
{
    Repair repair(programFolder, homePath);
    if (!repair.checkFiles() || !Dialogs().confirmYesNo(RepairTexts::OfferRepair))
        return false;
    // administrator rights only where the program folder needs them
    const QString tool = QDir(programFolder).filePath(QStringLiteral("spaltrix_fix"));
    // The repair tool gets the home path as its argument. On success the caller ends the main
    // program.
    if (Platform().startProgram(tool, {homePath}, repair.anyProgramFileMissing()))
        return true;
    Dialogs().message(ElevationFailedMessage(tool));
    return false;
}

QString RepairTexts::CurrentFile(const QString &name)
{
    return QStringLiteral("Download: ") + name;
}

QString RepairTexts::FileRefused(const QString &relativePath)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht heruntergeladen oder nicht als echt bestätigt werden "
                          "und wurde nicht gespeichert.")
        .arg(relativePath);
}

int RunRepair(Repair &repair, const RepairSource &source, RepairView &view)
{
    // Files are checked again here, so a run with nothing missing downloads nothing and reports 0
    // failures.
    if (!repair.checkFiles())
        return 0;
    HttpClient client(UserAgent);
    // The manifest is fetched once per run. When it is missing, every file counts as failed
    // without being downloaded.
    const auto manifest = fetchManifest(client, source);
    int failed = 0;
    for (int index : repair.filesToGet()) {
        const RepairFile &file = ListOfFiles()[index];
        view.setFile(Repair::fileName(index));
        const QString target = repair.localPath(index);
        FileProgress progress(view);
        // The target folder is created before the download. If it cannot be made, the file fails
        // like a refused download.
        const auto data = manifest && QDir().mkpath(QFileInfo(target).path())
            ? client.get(Repair::downloadAddress(source.fullhost, index), FileSizeLimit, &progress)
            : std::nullopt;
        // Each of the three checks can fail the file: no data, a digest that does not match the
        // manifest, or a write that fails. Program files are written executable, per-user files
        // are not.
        if (!data || !manifest->matches(file.relativePath, *data) || !writeNew(target, *data, !file.perUser)) {
            ++failed;
            view.fileFailed(RepairTexts::FileRefused(file.relativePath));
        }
    }
    return failed;
}
