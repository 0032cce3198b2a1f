#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Downloads are trusted only when they match a release manifest that the
// release key signed: the manifest names every file with its SHA-256 digest.

// The lower-case hexadecimal SHA-256 digest of data.
QByteArray Sha256Hex(const QByteArray &data);

// Whether signature is a valid Ed25519 signature of message by the public
// key in PEM form. A key of another type or damaged input gives false.
bool VerifyEd25519(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKeyPem);

class ReleaseManifest
{
public:
    // Lines "digest  relative/path" as sha256sum writes them. Returns none
    // unless the signature by the key holds.
    static std::optional<ReleaseManifest> verified(const QByteArray &manifest, const QByteArray &signature,
                                                   const QByteArray &publicKeyPem);

    // Whether data is the file the release lists under relativePath.
    bool matches(const QString &relativePath, const QByteArray &data) const;

private:
    QHash<QString, QByteArray> m_digests;
};
