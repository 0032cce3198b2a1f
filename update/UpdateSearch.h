#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>

class QThread;

namespace UpdateTexts {
inline const QString CheckingVersion = QStringLiteral("Version prüfen");
inline const QString NoNewVersion = QStringLiteral("Keine neue Version");
inline const QString Cancelled = QStringLiteral("Update abgebrochen");
inline const QString Downloading = QStringLiteral("Downloade neue Spaltrix Version");
inline const QString Unpacking = QStringLiteral("Entpacke neue Spaltrix Version");
inline const QString Finished = QStringLiteral("Update abgeschlossen");
inline const QString NoConnection = QStringLiteral("Fehler, keine Internetverbindung?");
inline const QString PackageRefused =
    QStringLiteral("Das Update-Paket ist beschädigt oder nicht richtig signiert und wurde verworfen.");
}

// "main" of the server's version text: its text and its value rounded to
// two decimals; a missing key or a text that is no number counts as 0.
struct ServerVersion
{
    QString text;
    double value = 0;
};
ServerVersion ReadServerVersion(const QByteArray &iniText);
bool IsNewerThanOwn(const ServerVersion &server);
// The version with its commas as points, as offers and addresses show it.
QString VersionForAddress(const ServerVersion &server);
QUrl PackageAddress(const QUrl &base, const ServerVersion &server);

// Where a search looks and what it trusts.
struct UpdateSource
{
    QUrl base;                 // https only
    QByteArray publicKeyPem;   // verifies the package's signature
    QString appFolder;         // the package is unpacked into its "update"
    QString programFolder;     // holds spaltrix_update.sh
    QList<QSslCertificate> extraCa;
};
// The installed program's source: spaltrix.ini [Update] and release.pub.
UpdateSource InstalledUpdateSource();

// The page's side of a run. Called on the worker thread; an implementation
// carries each call over to the user-interface thread.
class UpdateView
{
public:
    virtual ~UpdateView() = default;
    virtual void setLabel(const QString &text) = 0;
    virtual void setProgress(qint64 value, qint64 maximum) = 0;
    virtual void setAbortEnabled(bool enabled) = 0;
    virtual void showWarning(const QString &text) = 0;
    virtual void message(const QString &text) = 0;
    virtual bool confirmOkCancel(const QString &text) = 0;
    virtual bool confirmYesNo(const QString &text) = 0;
    // Starts the update script elevated and closes the main window.
    virtual void handOver() = 0;
};

// What started a run: the search button, or a database button, which only
// fetches the version.
enum class UpdateTrigger { Search, Database };

// One whole search on the calling (worker) thread.
void RunUpdateSearch(const UpdateSource &source, UpdateTrigger trigger, UpdateView &view,
                     const std::atomic_bool &stop);

// Runs one search at a time in a worker thread and carries its changes and
// questions over to the user-interface thread, where it lives.
class UpdateController : public QObject
{
    Q_OBJECT
public:
    explicit UpdateController(const UpdateSource &source, QObject *parent = nullptr);
    ~UpdateController() override;

    bool isRunning() const { return m_worker != nullptr; }
    // Takes effect at the next start.
    void setSource(const UpdateSource &source) { m_source = source; }
    // Ignored while a search runs.
    void start(UpdateTrigger trigger);
    void requestStop() { m_stop = true; }

signals:
    void labelChanged(const QString &text);
    void progressChanged(qint64 value, qint64 maximum);
    void abortEnabledChanged(bool enabled);
    void closeRequested();
    void finished();

private:
    class Bridge;
    friend class Bridge;
    void handOver();

    UpdateSource m_source;
    QThread *m_worker = nullptr;
    std::atomic_bool m_stop = false;
};
