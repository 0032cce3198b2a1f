#pragma once

#include "data/TFstuffn.h"

#include <QString>
#include <QVariantList>
#include <memory>

// The database a test runs against: a private copy of the embedded SQLite
// database, or the MariaDB test server that mariadb-test-server.sh started
// when SPALTRIX_TEST_MARIADB names its description file. Either way the
// test arranges data through a connection of its own and counts the
// statements the database itself executed for the program.
class ReferenceTestDatabase
{
public:
    static std::unique_ptr<ReferenceTestDatabase> create();
    virtual ~ReferenceTestDatabase() = default;

    virtual QString name() const = 0;
    virtual bool isServer() const = 0;

    // Points the access object at this database.
    virtual void connect(TFstuffn &access) = 0;
    // Statements of the program that reached the database so far.
    virtual qint64 statementCount() = 0;
    // Runs an arranging statement on the test's own connection.
    virtual void execute(const QString &statement, const QVariantList &values = {}) = 0;

    // Server only: stop and start the server process, keeping its data;
    // it shows the certificate "<certificate>-cert.pem" of its folder.
    virtual void stopServer() {}
    virtual void startServer(const QString &certificate = QStringLiteral("server")) { Q_UNUSED(certificate) }
    // Server only: the connection settings with other TLS files.
    virtual DatabaseServer server() const { return {}; }
    virtual QString certificateFolder() const { return {}; }
};
