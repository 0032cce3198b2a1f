#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QUrl>

#include <optional>

// What a transfer reports while it runs; called on the fetching thread.
class TransferObserver
{
public:
    virtual ~TransferObserver() = default;
    virtual void transferBegin(qint64 announcedSize) = 0;
    virtual void transferProgress(qint64 received) = 0;
    virtual void transferEnd() = 0;
    // Read during the transfer: true closes the connection and fails it.
    virtual bool stopRequested() const = 0;
};

// GET requests into memory, blocking the calling thread (a worker thread or
// a program without a window). HTTPS uses TLS 1.2 or newer and verifies the
// server's certificate and host name; any failed verification fails the
// request. Usable from any thread: each request brings its own manager.
class HttpClient
{
public:
    explicit HttpClient(const QByteArray &userAgent);

    // Further trusted roots beside the system's, for test servers.
    void addCaCertificates(const QList<QSslCertificate> &certificates) { m_extraCa += certificates; }

    // None when the request fails, is stopped or sends more than sizeLimit bytes.
    std::optional<QByteArray> get(const QUrl &url, qint64 sizeLimit, TransferObserver *observer = nullptr) const;

private:
    QByteArray m_userAgent;
    QList<QSslCertificate> m_extraCa;
};
