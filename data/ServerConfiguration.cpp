/*
 * Reads the database server settings from the Datenbank section of an INI file into a
 * DatabaseServer. The password comes from an environment variable or a file in appFolder, and the
 * TLS files have fixed names there.
 */
#include "data/ServerConfiguration.h"

#include "core/RegularFile.h"
#include "data/ReferenceConnection.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {

const char PasswordVariable[] = "SPALTRIX_DB_PASSWORD";

QString passwordFromFile(const QString &file)
{
    // Bounded like the settings file; a missing or unreadable file gives an empty password.
    const RegularFileContent content = ReadRegularFile(file, SettingsFileLimit);
    if (!content.ok())
        return QString();
#ifdef Q_OS_UNIX
    // Windows reports no owner-only modes; there the folder's ACL protects it.
    const auto othersMayRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Any group or other read bit makes the file ignored, so mode 640 fails too.
    if (QFile::permissions(file) & othersMayRead) {
        qCWarning(lcDatabase) << "ignoring" << file << "- others may read it (chmod 600)";
        return QString();
    }
#endif
    // Only the first line counts, trimmed; with no newline indexOf gives -1 and left keeps the
    // whole content.
    return QString::fromUtf8(content.bytes.left(content.bytes.indexOf('\n'))).trimmed();
}

QString password(const QString &appFolder)
{
    // A set variable wins even when empty, so the file is not read then.
    if (qEnvironmentVariableIsSet(PasswordVariable))
        return qEnvironmentVariable(PasswordVariable);
    return passwordFromFile(appFolder + QStringLiteral("dbpassword"));
}

} // namespace

QString InstallationSettingsFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("spaltrix.ini"));
}

std::optional<DatabaseServer> ReadServerConfiguration(const QString &settingsFile,
                                                      const QString &appFolder)
{
    // a FIFO or a device in its place reads as missing instead of blocking the start
    const RegularFileContent file = ReadRegularFile(settingsFile, SettingsFileLimit);
    if (!file.ok())
        return std::nullopt;
    QHash<QString, QString> values;
    // Keys are lower-cased, so Server and SERVER are the same key; a repeated key keeps the last
    // value.
    for (const auto &[key, value] : IniSection(QString::fromUtf8(file.bytes), QStringLiteral("Datenbank")))
        values.insert(key.toLower(), value);
    DatabaseServer server;
    server.host = values.value(QStringLiteral("server"));
    // Without a server entry there is no server configuration at all.
    if (server.host.isEmpty())
        return std::nullopt;
    // A missing port keeps the default; a port that is no number gives 0.
    server.port = values.value(QStringLiteral("port"), QString::number(server.port)).toInt();
    server.database = values.value(QStringLiteral("name"), server.database);
    server.user = values.value(QStringLiteral("benutzer"), server.user);
    server.password = password(appFolder);
    // Set whether the files exist or not; appFolder is joined without a separator, so it must end
    // in one.
    server.sslKey = appFolder + QStringLiteral("SSLkey");
    server.sslCert = appFolder + QStringLiteral("SSLcert");
    server.sslCa = appFolder + QStringLiteral("SSLca");
    return server;
}
