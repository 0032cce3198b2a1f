/*
 * Checks release files against a signed manifest. verified accepts the manifest only when its
 * Ed25519 signature matches the PEM public key, then maps each path to its lowercase SHA-256 hex
 * digest. matches compares a file's computed digest with that path's entry.
 */
#include "core/ReleaseSignature.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

QByteArray Sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool VerifyEd25519(const QByteArray &message, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    // Each OpenSSL object is held by a unique_ptr with its own free function, so every early
    // return releases it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(),
                                                                        int(publicKeyPem.size())),
                                                        &BIO_free);
    if (!bio)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // A key of another type is refused even when it parses.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 hashes internally, so no digest is named
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
                            size_t(message.size()))
        == 1;
}

std::optional<ReleaseManifest> ReleaseManifest::verified(const QByteArray &manifest, const QByteArray &signature,
                                                         const QByteArray &publicKeyPem)
{
    if (!VerifyEd25519(manifest, signature, publicKeyPem))
        return std::nullopt;
    ReleaseManifest result;
    for (const QByteArray &line : manifest.split('\n')) {
        const qsizetype gap = line.indexOf("  ");
        // Only lines whose double space sits at position 64, the length of a SHA-256 hex digest,
        // are used. Any other line is skipped, including the empty one after a final newline.
        if (gap != 64)
            continue;
        // sha256sum marks binary mode with '*' before the name
        QByteArray path = line.mid(gap + 2);
        if (path.startsWith('*'))
            path.remove(0, 1);
        // A path listed twice keeps the digest from its last line.
        result.m_digests.insert(QString::fromUtf8(path), line.left(gap).toLower());
    }
    return result;
}

bool ReleaseManifest::matches(const QString &relativePath, const QByteArray &data) const
{
    const auto digest = m_digests.constFind(relativePath);
    // A path absent from the manifest never matches.
    return digest != m_digests.constEnd() && *digest == Sha256Hex(data);
}
