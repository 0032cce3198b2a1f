/*
 * Tests how ReadServerConfiguration turns a settings file path and a program folder into an
 * optional DatabaseServer. An absent file, a missing Datenbank group or an empty Server value
 * gives no value, which the program takes as the embedded database. The Server, Port, Name and
 * Benutzer keys are read with defaults, and the three TLS paths are built from the folder. The
 * password comes from SPALTRIX_DB_PASSWORD first, and otherwise from a dbpassword file in the
 * folder. Each test gets a fresh temporary folder and a cleared variable from init.
 */
#include "core/Folders.h"
#include "core/Warning.h"
#include "data/ServerConfiguration.h"
#include "data/TFstuffn.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Where the server connection comes from: the installation's settings
// file, the TLS files and the password in the per-user program folder.
class TestServerConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noServerMeansEmbedded_data();
    void noServerMeansEmbedded();
    void settingsAndDefaults_data();
    void settingsAndDefaults();
    void password_data();
    void password();
    void oddFilesDoNotBlock_data();
    void oddFilesDoNotBlock();
    void semicolonInTheFolderIsRefused();
    void embeddedDatabaseInDatabaseFolder();

private:
    QString writeSettings(const QString &text);
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestServerConfiguration::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so no
    // file from an earlier test remains.
    m_folder = std::make_unique<QTemporaryDir>();
    qunsetenv("SPALTRIX_DB_PASSWORD");
    ShowWarning(false);
}

void TestServerConfiguration::cleanup()
{
    // Cleared again after each test so the value set by the "environment first" row cannot reach
    // later test functions.
    qunsetenv("SPALTRIX_DB_PASSWORD");
}

QString TestServerConfiguration::writeSettings(const QString &text)
{
    // Always the same file name, so a second call in one test overwrites the first; qFatal ends
    // the whole run rather than just this test.
    const QString file = m_folder->filePath(u"spaltrix.ini"_s);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    out.write(text.toUtf8());
    return file;
}

void TestServerConfiguration::noServerMeansEmbedded_data()
{
    QTest::addColumn<QString>("settings");
    QTest::newRow("no settings file") << QString();
    QTest::newRow("no database group") << u"[Update]\nServer=https://example.org\n"_s;
    // A Server key that is present but empty counts the same as no server.
    QTest::newRow("empty server") << u"[Datenbank]\nServer=\nName=spaltrix\n"_s;
}

void TestServerConfiguration::noServerMeansEmbedded()
{
    QFETCH(QString, settings);
    // For the null row no file is written; the path names one that never exists.
    const QString file = settings.isNull() ? m_folder->filePath(u"missing.ini"_s) : writeSettings(settings);
    // The folder is passed with a trailing slash because the TLS paths are formed by appending the
    // file names directly to it.
    QVERIFY(!ReadServerConfiguration(file, m_folder->path() + u'/').has_value());
}

void TestServerConfiguration::settingsAndDefaults_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");

    QTest::newRow("all given") << u"[Datenbank]\nServer=db.example.org\nPort=3307\nName=referenz\nBenutzer=rechner\n"_s
                               << u"db.example.org"_s << 3307 << u"referenz"_s << u"rechner"_s;
    // With only Server given, the expected defaults are port 3306 and "spaltrix" as both database
    // and user.
    QTest::newRow("defaults") << u"[Datenbank]\nServer=10.0.0.5\n"_s << u"10.0.0.5"_s << 3306 << u"spaltrix"_s
                              << u"spaltrix"_s;
}

void TestServerConfiguration::settingsAndDefaults()
{
    QFETCH(QString, settings);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, user);

    const QString app = m_folder->path() + u'/';
    const std::optional<DatabaseServer> server = ReadServerConfiguration(writeSettings(settings), app);
    QVERIFY(server);
    QCOMPARE(server->host, host);
    QCOMPARE(server->port, port);
    QCOMPARE(server->database, database);
    QCOMPARE(server->user, user);
    // No TLS files are created, so these paths are expected whether or not the files exist.
    QCOMPARE(server->sslKey, app + u"SSLkey"_s);
    QCOMPARE(server->sslCert, app + u"SSLcert"_s);
    QCOMPARE(server->sslCa, app + u"SSLca"_s);
}

void TestServerConfiguration::password_data()
{
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QString>("password");

    // Read and write for the owner only; the rows that add group or other read access expect no
    // password at all.
    const int ownerOnly = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("environment first") << u"aus-der-umgebung"_s << u"aus-der-datei"_s << ownerOnly
                                       << u"aus-der-umgebung"_s;
    // The trailing newline in the file is not part of the expected password.
    QTest::newRow("owner-only file") << QString() << u"aB3dE6gH9jK2mN5p\n"_s << ownerOnly << u"aB3dE6gH9jK2mN5p"_s;
    QTest::newRow("group may read") << QString() << u"geheim"_s << int(ownerOnly | QFile::ReadGroup) << QString();
    QTest::newRow("everybody may read") << QString() << u"geheim"_s << int(ownerOnly | QFile::ReadOther)
                                        << QString();
    // The mode is unused here, because with a null fileText no file is written.
    QTest::newRow("no file") << QString() << QString() << 0 << QString();
}

void TestServerConfiguration::password()
{
    QFETCH(QString, environment);
    QFETCH(QString, fileText);
    QFETCH(int, fileMode);
    QFETCH(QString, password);

    // Only set for rows that give a value, so the other rows rely on the unset from init.
    if (!environment.isNull())
        qputenv("SPALTRIX_DB_PASSWORD", environment.toUtf8());
    if (!fileText.isNull()) {
        QFile file(m_folder->filePath(u"dbpassword"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileText.toUtf8());
        file.close();
        // Permissions are set after the write and close, so the file's final mode is exactly the
        // row's mode.
        QVERIFY(file.setPermissions(QFile::Permissions(fileMode)));
    }
    const std::optional<DatabaseServer> server =
        ReadServerConfiguration(writeSettings(u"[Datenbank]\nServer=localhost\n"_s), m_folder->path() + u'/');
    QVERIFY(server);
    QCOMPARE(server->password, password);
}

// A FIFO or an endless device in place of the settings file or the
// password file reads as missing instead of blocking.
void TestServerConfiguration::oddFilesDoNotBlock_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("settings file is a FIFO") << u"spaltrix.ini"_s << u"fifo"_s;
    QTest::newRow("settings file is /dev/zero") << u"spaltrix.ini"_s << u"device"_s;
    QTest::newRow("password file is a FIFO") << u"dbpassword"_s << u"fifo"_s;
    QTest::newRow("password file is /dev/zero") << u"dbpassword"_s << u"device"_s;
}

void TestServerConfiguration::oddFilesDoNotBlock()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);

    // For the settings rows the settings path is the odd file itself; for the password rows an
    // ordinary settings file is written.
    const QString settings = file == u"spaltrix.ini" ? m_folder->filePath(file)
                                                     : writeSettings(u"[Datenbank]\nServer=localhost\n"_s);
    const QString path = m_folder->filePath(file);
    // The mode is owner-only, so for the password rows the outcome does not hinge on the
    // permission rule checked in password().
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(u"/dev/zero"_s, path));

    const std::optional<DatabaseServer> server = ReadServerConfiguration(settings, m_folder->path() + u'/');
    // An odd settings file means no server; an odd password file still gives a server, with an
    // empty password.
    QCOMPARE(server.has_value(), file == u"dbpassword");
    if (server)
        QCOMPARE(server->password, QString());
}

// The driver splits its options at ";": such a folder is refused with its
// reason instead of handing the driver other files than the configured ones.
void TestServerConfiguration::semicolonInTheFolderIsRefused()
{
    // The folder is never created; only the semicolon in the resulting paths matters.
    const QString folder = m_folder->filePath(u"Ab;teilung"_s) + u'/';
    DatabaseServer server;
    server.host = u"127.0.0.1"_s;
    server.port = 1;
    server.sslKey = folder + u"SSLkey"_s;
    server.sslCert = folder + u"SSLcert"_s;
    server.sslCa = folder + u"SSLca"_s;
    TFstuffn access;
    access.openServer(server);
    // Registered after openServer, so the warning naming the key path and the reason is expected
    // from the first query, not from openServer.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Ab;teilung/SSLkey.*cannot take a path with \";\""_s));
    QVERIFY(access.SQLgetList(u"werkstoffe"_s, u"Werkstoff"_s).isEmpty());
    QCOMPARE(WarningLine::instance().text(), u"SQL Fehler"_s);
}

void TestServerConfiguration::embeddedDatabaseInDatabaseFolder()
{
    // Points the program's folders into the temporary folder, where no settings file exists
    // (checked below), so useConfiguration has to use the embedded file.
    SetFolderPaths(m_folder->path());
    QVERIFY(QDir().mkpath(DatabaseFolder()));
    // SPALTRIX_BINARY_DIR gives the build folder that holds the reference SQLite file.
    QVERIFY(QFile::copy(qEnvironmentVariable("SPALTRIX_BINARY_DIR") + u"/data/spaltrix.sqlite"_s,
                        DatabaseFolder() + u"spaltrix.sqlite"_s));
    QVERIFY(!QFile::exists(InstallationSettingsFile()));

    TFstuffn access;
    access.useConfiguration();
    QCOMPARE(access.SQLgetList(u"werkstoffe"_s, u"Werkstoff"_s).size(), 13);
    QVERIFY(!WarningLine::instance().isShown());
}

QTEST_MAIN(TestServerConfiguration)
#include "tst_serverconfiguration.moc"
