/*
 * Runs an update search on a worker thread. RunUpdateSearch fetches the server's version text over
 * HTTPS, compares it with the build's own version and asks the user. fetchPackage then downloads
 * the package and its signature, verifies it with the release key and unpacks it into the app
 * folder's update folder, after which the user is offered a hand-over to the update script. Every
 * effect on the page goes through UpdateView, which UpdateController::Bridge implements with
 * signals or blocking calls on the controller's thread. The controller owns the worker and a stop
 * flag that transfers poll and the run checks between steps.
 */
#include "update/UpdateSearch.h"

#include "core/Dialogs.h"
#include "core/Folders.h"
#include "core/HttpClient.h"
#include "core/Platform.h"
#include "core/ReleaseServer.h"
#include "core/ReleaseSignature.h"
#include "core/Warning.h"
#include "update/UpdatePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

namespace {

const QByteArray UserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:78.0) Gecko/20100101 Firefox/78.0";
// Caps on how much each download may read: the version text, the package, and its signature.
const qint64 VersionSizeLimit = 64 * 1024;
const qint64 PackageSizeLimit = 512LL * 1024 * 1024;
const qint64 SignatureSizeLimit = 4 * 1024;

double roundTwo(double value)
{
    // Works on the point form: "2,97" becomes 2.97, then 297, then 2.97 again.
    return std::round(value * 100.0) / 100.0;
}

// "2,97" or "3"; anything else is no number
double parseVersion(const QString &text)
{
    // Allows one to six digits, optionally followed by a comma and one to six more. "2.97" with a
    // point and "../../etc" both fail and give 0.
    static const QRegularExpression number(QStringLiteral("^\\d{1,6}(,\\d{1,6})?$"));
    if (!number.match(text).hasMatch())
        return 0;
    return roundTwo(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
}

QUrl below(const QUrl &base, const QString &path)
{
    QByteArray address = base.toEncoded();
    while (address.endsWith('/'))
        address.chop(1);
    return QUrl::fromEncoded(address + path.toUtf8(), QUrl::StrictMode);
}

// Progress of one transfer on the page; a stop request ends the transfer.
class PageProgress : public TransferObserver
{
public:
    // Keeps references only, so the view and the stop flag must outlive this object.
    PageProgress(UpdateView &view, const std::atomic_bool &stop) : m_view(view), m_stop(stop) {}

    void transferBegin(qint64 announcedSize) override
    {
        m_maximum = announcedSize;
        m_view.setProgress(0, m_maximum);
    }
    void transferProgress(qint64 received) override { m_view.setProgress(received, m_maximum); }
    void transferEnd() override
    {
        m_view.setProgress(m_maximum, m_maximum);
        m_view.setAbortEnabled(false);
    }
    bool stopRequested() const override
    {
        // Each call that finds the flag set also shows Cancelled, disables abort and zeroes the
        // bar, so the page reflects the stop at once.
        if (!m_stop)
            return false;
        m_view.setLabel(UpdateTexts::Cancelled);
        m_view.setAbortEnabled(false);
        m_view.setProgress(0, m_maximum);
        return true;
    }

private:
    UpdateView &m_view;
    const std::atomic_bool &m_stop;
    qint64 m_maximum = 0;
};

// Downloads, verifies and unpacks the package; false when nothing was unpacked.
bool fetchPackage(const UpdateSource &source, const HttpClient &client, const ServerVersion &server,
                  UpdateView &view, const std::atomic_bool &stop)
{
    view.setAbortEnabled(true);
    view.setLabel(UpdateTexts::Downloading);
    PageProgress progress(view, stop);
    const QUrl address = PackageAddress(source.base, server);
    const auto package = client.get(address, PackageSizeLimit, &progress);
    // Checked before the signature request, so a stopped download makes no further request.
    if (stop)
        return false;
    // Fetched only if the package arrived, at the package address plus ".sig", with no observer
    // and so no progress shown.
    const auto signature = package ? client.get(QUrl(address.toString() + QStringLiteral(".sig")), SignatureSizeLimit)
                                   : std::nullopt;
    if (!package || !signature) {
        view.showWarning(UpdateTexts::NoConnection);
        return false;
    }
    if (stop)
        return false;
    // The signature is checked over the downloaded bytes before anything is written to disk.
    if (!VerifyEd25519(*package, *signature, source.publicKeyPem)) {
        view.message(UpdateTexts::PackageRefused);
        return false;
    }
    view.setLabel(UpdateTexts::Unpacking);
    // A package that is correctly signed but fails the unpack checks is reported with the same
    // refusal message.
    if (!UnpackUpdatePackage(*package, source.appFolder + QStringLiteral("update"))) {
        view.message(UpdateTexts::PackageRefused);
        return false;
    }
    return true;
}

} // namespace

ServerVersion ReadServerVersion(const QByteArray &iniText)
{
    ServerVersion version;
    QString section;
    // Lines are split on \n and then trimmed, so CRLF text parses the same as LF text.
    for (const QString &raw : QString::fromUtf8(iniText).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 requires a non-empty key. The first "main" in a [version] section wins, in
        // any letter case.
        if (equals > 0 && section.compare(QLatin1String("version"), Qt::CaseInsensitive) == 0
            && line.left(equals).trimmed().compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
            version.text = line.mid(equals + 1).trimmed();
            break;
        }
    }
    // A missing key leaves the text empty, which parses as 0.
    version.value = parseVersion(version.text);
    return version;
}

bool IsNewerThanOwn(const ServerVersion &server)
{
    // The build's version, written with a point such as 2.96, becomes "2,96" so the same parser
    // reads it. A server value of 0 is never newer.
    const double own = parseVersion(QStringLiteral(SPALTRIX_VERSION).replace(QLatin1Char('.'), QLatin1Char(',')));
    return own < server.value;
}

QString VersionForAddress(const ServerVersion &server)
{
    return QString(server.text).replace(QLatin1Char(','), QLatin1Char('.'));
}

QUrl PackageAddress(const QUrl &base, const ServerVersion &server)
{
    // The version is percent-encoded so its text cannot add path segments; "2,97" gives
    // /updates/main/2.97/update.zip.
    return below(base, QStringLiteral("/updates/main/") + QString::fromLatin1(QUrl::toPercentEncoding(
                                                              VersionForAddress(server)))
                           + QStringLiteral("/update.zip"));
}

UpdateSource InstalledUpdateSource()
{
    UpdateSource source;
    source.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    source.base = ReleaseServerAddress(source.programFolder, QStringLiteral("Update"));
    source.publicKeyPem = ReleasePublicKey(source.programFolder);
    source.appFolder = AppFolder();
    return source;
}

void RunUpdateSearch(const UpdateSource &source, UpdateTrigger trigger, UpdateView &view,
                     const std::atomic_bool &stop)
{
    view.setLabel(UpdateTexts::CheckingVersion);
    view.setAbortEnabled(true);
    HttpClient client(UserAgent);
    client.addCaCertificates(source.extraCa);

    PageProgress progress(view, stop);
    // the update server is reached over HTTPS only
    const auto text = source.base.scheme() == QLatin1String("https")
        ? client.get(below(source.base, QStringLiteral("/version")), VersionSizeLimit, &progress)
        : std::nullopt;
    // A failure after a stop shows no warning.
    if (!text && !stop)
        view.showWarning(UpdateTexts::NoConnection);
    // Returns on a stop, and always for the Database trigger, after the version fetch.
    if (stop || trigger != UpdateTrigger::Search)
        return;

    // A failed fetch yields an empty text, hence 0, and ends with NoNewVersion.
    const ServerVersion server = ReadServerVersion(text.value_or(QByteArray()));
    if (!IsNewerThanOwn(server)) {
        view.setLabel(UpdateTexts::NoNewVersion);
        return;
    }
    if (!view.confirmOkCancel(QStringLiteral("Folgende neue Versionen gefunden:\nSpaltrix: %1\nAktualisieren?")
                                  .arg(VersionForAddress(server)))) {
        view.setLabel(UpdateTexts::Cancelled);
        return;
    }
    // Short-circuiting keeps this order: no download after a stop, and the install question only
    // after a successful unpack.
    if (!stop && fetchPackage(source, client, server, view, stop)
        && view.confirmYesNo(QStringLiteral("Spaltrix wird beim nächsten Programmstart aktualisiert.\n"
                                            "Jetzt Spaltrix schließen und aktualisieren?")))
        view.handOver();
    view.setLabel(stop ? UpdateTexts::Cancelled : UpdateTexts::Finished);
    view.setAbortEnabled(false);
}

// Signals cross to the user-interface thread on their own; questions wait there for the answer.
class UpdateController::Bridge : public UpdateView
{
public:
    explicit Bridge(UpdateController *controller) : m_controller(controller) {}

    void setLabel(const QString &text) override { emit m_controller->labelChanged(text); }
    void setProgress(qint64 value, qint64 maximum) override { emit m_controller->progressChanged(value, maximum); }
    void setAbortEnabled(bool enabled) override { emit m_controller->abortEnabledChanged(enabled); }
    void showWarning(const QString &text) override
    {
        // Uses the default connection and does not wait: the warning is queued to the controller's
        // thread while the worker carries on.
        QMetaObject::invokeMethod(m_controller, [text] { ShowWarning(true, text); });
    }
    void message(const QString &text) override
    {
        // Blocks the worker until the dialog closes on the controller's thread, so this must only
        // be called from the worker.
        QMetaObject::invokeMethod(m_controller, [text] { Dialogs().message(text); }, Qt::BlockingQueuedConnection);
    }
    bool confirmOkCancel(const QString &text) override
    {
        bool answer = false;
        // Capturing answer by reference works because the worker waits until the lambda has run.
        QMetaObject::invokeMethod(m_controller, [&] { answer = Dialogs().confirmOkCancel(text); },
                                  Qt::BlockingQueuedConnection);
        return answer;
    }
    bool confirmYesNo(const QString &text) override
    {
        bool answer = false;
        QMetaObject::invokeMethod(m_controller, [&] { answer = Dialogs().confirmYesNo(text); },
                                  Qt::BlockingQueuedConnection);
        return answer;
    }
    void handOver() override
    {
        // Runs handOver on the controller's thread, where it starts the script and may emit
        // closeRequested.
        QMetaObject::invokeMethod(m_controller, [this] { m_controller->handOver(); }, Qt::BlockingQueuedConnection);
    }

private:
    UpdateController *m_controller;
};

UpdateController::UpdateController(const UpdateSource &source, QObject *parent)
    : QObject(parent), m_source(source)
{
}

// Waits for a running worker because the thread reads m_source and m_stop by reference.
UpdateController::~UpdateController()
{
    if (m_worker) {
        m_stop = true;
        // a question may wait on this thread; the worker then ends at its next stop check
        while (!m_worker->wait(20))
            QCoreApplication::processEvents();
    }
}

void UpdateController::start(UpdateTrigger trigger)
{
    // Only one run at a time: a start while m_worker is set does nothing.
    if (m_worker)
        return;
    // Clears a stop left over from the previous run.
    m_stop = false;
    m_worker = QThread::create([this, trigger] {
        Bridge bridge(this);
        RunUpdateSearch(m_source, trigger, bridge, m_stop);
    });
    // Runs on the controller's thread. m_worker is cleared before finished is emitted, so a slot
    // that calls start again is accepted.
    connect(m_worker, &QThread::finished, this, [this] {
        m_worker->deleteLater();
        m_worker = nullptr;
        // Abort is disabled at the end of every run, including runs that returned early.
        emit abortEnabledChanged(false);
        emit finished();
    });
    m_worker->start();
}

void UpdateController::handOver()
{
    const QString script = QDir(m_source.programFolder).filePath(QStringLiteral("spaltrix_update.sh"));
    // The third argument asks for elevation. If the start fails, the user sees a message and no
    // close is requested.
    if (!Platform().startProgram(script, {m_source.appFolder}, true)) {
        Dialogs().message(ElevationFailedMessage(script));
        return;
    }
    emit closeRequested();
}
