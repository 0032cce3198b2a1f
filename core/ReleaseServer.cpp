/*
 * Locates releases. The base address comes from the "<group>/Adresse" key of spaltrix.ini and is
 * empty when absent. The public key comes from release.pub, is capped at 16 KiB, and is empty when
 * the file cannot be opened.
 */
#include "core/ReleaseServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>

QUrl ReleaseServerAddress(const QString &programFolder, const QString &group)
{
    const QSettings settings(QDir(programFolder).filePath(QStringLiteral("spaltrix.ini")), QSettings::IniFormat);
    return QUrl(settings.value(group + QStringLiteral("/Adresse")).toString().trimmed());
}

QByteArray ReleasePublicKey(const QString &programFolder)
{
    QFile key(QDir(programFolder).filePath(QStringLiteral("release.pub")));
    if (!key.open(QIODevice::ReadOnly))
        return {};
    return key.read(16 * 1024);
}

QUrl AddressBelow(const QUrl &base, const QString &relativePath)
{
    QByteArray address = base.toEncoded();
    if (!address.endsWith('/'))
        address += '/';
    // Slashes are kept, so "a b/c" becomes "a%20b/c".
    return QUrl::fromEncoded(address + QUrl::toPercentEncoding(relativePath, "/"), QUrl::StrictMode);
}
