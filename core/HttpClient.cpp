/*
 * Runs one blocking GET per call, with its own network manager, fixed Accept and User-Agent
 * headers, a transfer timeout and, for https, peer verification with any added roots. A local
 * event loop waits for the reply while the progress handler aborts on a stop request or an
 * oversize transfer and reports progress to the observer. The body is returned only when the reply
 * has no error and was neither stopped nor too large.
 */
#include "core/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {
const QByteArray AcceptHeader = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const int TransferTimeoutMs = 30000; // a silent server fails the request instead of hanging it
}

HttpClient::HttpClient(const QByteArray &userAgent) : m_userAgent(userAgent) {}

std::optional<QByteArray> HttpClient::get(const QUrl &url, qint64 sizeLimit, TransferObserver *observer) const
{
    if (!url.isValid())
        return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", AcceptHeader);
    request.setRawHeader("User-Agent", m_userAgent);
    request.setTransferTimeout(TransferTimeoutMs);
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_extraCa.isEmpty())
            tls.addCaCertificates(m_extraCa);
        request.setSslConfiguration(tls);
    }

    QNetworkReply *reply = manager.get(request);
    bool begun = false;
    bool tooLarge = false;
    bool stopped = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        if (observer && observer->stopRequested()) {
            stopped = true;
            reply->abort();
            return;
        }
        // An announced size counts too: with sizeLimit 1000, a server announcing 5000 bytes is
        // aborted at its first progress report.
        if (received > sizeLimit || total > sizeLimit) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (!observer)
            return;
        if (!begun) {
            begun = true;
            // An unknown total arrives as -1 and is announced as 0.
            observer->transferBegin(qMax<qint64>(total, 0));
        }
        observer->transferProgress(received);
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The reply may already have finished, and then the loop is not started.
    if (!reply->isFinished())
        loop.exec();

    const bool ok = reply->error() == QNetworkReply::NoError && !stopped && !tooLarge;
    QByteArray body = ok ? reply->readAll() : QByteArray();
    delete reply;
    // Closes a reported transfer; a stopped one gets no end call.
    if (observer && begun && !stopped)
        observer->transferEnd();
    if (!ok)
        return std::nullopt;
    return body;
}
