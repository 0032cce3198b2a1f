#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

// A small HTTP(S) server on loopback for the download tests. It answers GET
// from a map of paths (percent-decoded) to bodies or from a folder, and can
// hold back a body after its first piece until released.
class LocalServer : public QTcpServer
{
    Q_OBJECT
public:
    QHash<QString, QByteArray> files;
    QString root;           // served below "/" when a path is not in files
    QStringList requested;  // raw request paths in arrival order
    QString holdPath;       // this body stops after its first piece until release()

    void useTls(const QSslCertificate &certificate, const QSslKey &key)
    {
        m_certificate = certificate;
        m_key = key;
    }
    bool start() { return listen(QHostAddress::LocalHost); }
    QUrl base(const QString &scheme) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(serverPort()));
    }
    void release()
    {
        for (QTcpSocket *socket : std::as_const(m_held))
            if (socket)
                socket->write(m_heldRest.take(socket));
        m_held.clear();
    }

signals:
    void heldBack();

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket = nullptr;
        if (m_certificate.isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto *tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(m_certificate);
            tls->setPrivateKey(m_key);
            tls->startServerEncryption();
            socket = tls;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray rawPath = request.split(' ').value(1);
        request.clear();
        requested << QString::fromLatin1(rawPath);
        const QString path = QUrl::fromPercentEncoding(rawPath);
        QByteArray body;
        bool found = files.contains(path);
        if (found) {
            body = files.value(path);
        } else if (!root.isEmpty() && !path.contains(QStringLiteral(".."))) {
            QFile file(root + path);
            found = file.open(QIODevice::ReadOnly);
            if (found)
                body = file.readAll();
        }
        const QByteArray head = found ? "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nContent-Type: application/octet-stream\r\n\r\n"
                                      : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        if (found && path == holdPath && body.size() > 1024) {
            socket->write(head + body.left(1024));
            m_held << socket;
            m_heldRest.insert(socket, body.mid(1024));
            emit heldBack();
            return;
        }
        socket->write(head + body);
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QTcpSocket *, QByteArray> m_requests;
    QList<QPointer<QTcpSocket>> m_held;
    QHash<QTcpSocket *, QByteArray> m_heldRest;
};

// openssl on the command line; the tests make every key and certificate afresh.
inline bool RunOpenSsl(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A throwaway Ed25519 key pair: release.key and release.pub in folder.
inline bool MakeReleaseKeys(const QString &folder)
{
    return RunOpenSsl({"genpkey", "-algorithm", "ed25519", "-out", "release.key"}, folder)
        && RunOpenSsl({"pkey", "-in", "release.key", "-pubout", "-out", "release.pub"}, folder);
}

// Runs scripts/sign-release.sh on the release folder with the key.
inline bool SignRelease(const QString &release, const QString &key)
{
    QProcess process;
    process.start(qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/scripts/sign-release.sh"),
                  {release, key});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
