#include "data/ServerConfiguration.h"

#include "data/ReferenceConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

const char PasswordVariable[] = "SPALTRIX_DB_PASSWORD";

QString passwordFromFile(const QString &file)
{
    QFile in(file);
    if (!in.exists())
        return QString();
#ifdef Q_OS_UNIX
    // Windows reports no owner-only modes; there the folder's ACL protects it.
    const auto othersMayRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (in.permissions() & othersMayRead) {
        qCWarning(lcDatabase) << "ignoring" << file << "- others may read it (chmod 600)";
        return QString();
    }
#endif
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(in.readLine()).trimmed();
}

QString password(const QString &appFolder)
{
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
    if (!QFile::exists(settingsFile))
        return std::nullopt;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Datenbank"));
    DatabaseServer server;
    server.host = settings.value(QStringLiteral("Server")).toString().trimmed();
    if (server.host.isEmpty())
        return std::nullopt;
    server.port = settings.value(QStringLiteral("Port"), server.port).toInt();
    server.database = settings.value(QStringLiteral("Name"), server.database).toString();
    server.user = settings.value(QStringLiteral("Benutzer"), server.user).toString();
    server.password = password(appFolder);
    server.sslKey = appFolder + QStringLiteral("SSLkey");
    server.sslCert = appFolder + QStringLiteral("SSLcert");
    server.sslCa = appFolder + QStringLiteral("SSLca");
    return server;
}
