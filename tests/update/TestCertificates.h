#pragma once

#include "LocalServer.h"

// A test certificate authority with two server certificates made at test
// time: one for 127.0.0.1 and one for another host name.
struct TestCertificates
{
    QTemporaryDir folder;
    QSslCertificate ca;
    QSslCertificate server;
    QSslCertificate otherHost;
    QSslKey key;
    QSslKey otherKey;

    bool make()
    {
        const QString path = folder.path();
        // Shared req options create a fresh P-256 key and write it unencrypted (-nodes), so the
        // key files can be read back without a pass phrase.
        const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        // Each server certificate takes three steps in order: an extension file holding its
        // subjectAltName, a key and signing request with CN set to the name, then signing with
        // ca.pem and ca.key. The && chain stops at the first failing step.
        const auto sign = [&](const QString &name, const QString &altName) {
            return WriteAll(folder.filePath(name + QStringLiteral(".ext")), "subjectAltName=" + altName.toUtf8())
                && RunOpenSsl(QStringList{"req"} + ecKey
                                  + QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name},
                              path)
                && RunOpenSsl({"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                               "-CAcreateserial", "-days", "2", "-extfile", name + ".ext", "-out", name + ".pem"},
                              path);
        };
        // The CA must be made first, because sign reads ca.pem and ca.key from the same folder.
        if (!RunOpenSsl(QStringList{"req", "-x509"} + ecKey
                            + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                          "/CN=Spaltrix Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                                          "-addext", "keyUsage=critical,keyCertSign"},
                        path)
            || !sign(QStringLiteral("other"), QStringLiteral("DNS:other.example"))
            || !sign(QStringLiteral("server"), QStringLiteral("IP:127.0.0.1")))
            return false;
        ca = QSslCertificate(ReadAll(folder.filePath(QStringLiteral("ca.pem"))));
        server = QSslCertificate(ReadAll(folder.filePath(QStringLiteral("server.pem"))));
        otherHost = QSslCertificate(ReadAll(folder.filePath(QStringLiteral("other.pem"))));
        key = QSslKey(ReadAll(folder.filePath(QStringLiteral("server.key"))), QSsl::Ec);
        otherKey = QSslKey(ReadAll(folder.filePath(QStringLiteral("other.key"))), QSsl::Ec);
        // A PEM file that Qt cannot parse gives a null object, so this also catches output that
        // openssl wrote but that is unusable.
        return !ca.isNull() && !server.isNull() && !otherHost.isNull() && !key.isNull() && !otherKey.isNull();
    }
};
