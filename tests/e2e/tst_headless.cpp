/*
 * Runs the built calculator as a separate process and checks its exit code and its JSON output.
 * The calls are either "name=value" arguments or "--jsonl" requests read from standard input.
 * Every test goes through runIn. It points HOME and XDG_DATA_HOME at a temporary directory, feeds
 * the input and waits. It then checks the exit code and parses the first output line as a JSON
 * object, keeping the full output in lastOutput. The cases cover a worked volume-flow example,
 * warnings, usage errors with exit code 2, settings files that are not regular files, and requests
 * that must not share state.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The headless command as a user runs it: arguments in, JSON and exit code out.
class TestHeadless : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    // Uses the class's one temporary directory as home; it lives as long as the test object, so
    // files the program leaves there are still present for later tests of this class.
    QJsonObject run(const QStringList &arguments, int expectedExit, const QByteArray &input = {})
    {
        return runIn(home.path(), arguments, expectedExit, input);
    }

    QJsonObject runIn(const QString &homePath, const QStringList &arguments, int expectedExit,
                      const QByteArray &input = {})
    {
        QProcess process;
        // Starts from the caller's environment and replaces only HOME and XDG_DATA_HOME, so
        // anything the program finds through either variable lies under homePath.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), homePath);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), homePath);
        process.setProcessEnvironment(environment);
        // SPALTRIX_CALC is a string literal macro defined outside this file, holding the program's
        // path.
        process.start(QStringLiteral(SPALTRIX_CALC), arguments);
        // Closing the write channel after the input gives the program end-of-file on standard
        // input, so a run that reads it to the end can finish; with empty input it sees
        // end-of-file at once.
        process.write(input);
        process.closeWriteChannel();
        // QVERIFY and QCOMPARE return from the enclosing function on failure, which only compiles
        // in a void function; a lambda called at once records the failure and lets runIn carry on.
        // The wait is bounded at 60000 ms.
        [&] { QVERIFY(process.waitForFinished(60000)); }();
        const QByteArray output = process.readAllStandardOutput();
        [&] { QCOMPARE(process.exitCode(), expectedExit); }();
        // Set even when the exit-code check failed, because that failure only left the lambda.
        lastOutput = output;
        // Only the first line is parsed; if it is not a JSON object the result is an empty object,
        // and the tests' field checks then fail.
        return QJsonDocument::fromJson(output.split('\n').first()).object();
    }

    // Complete standard output of the latest run, for tests that look past its first line.
    QByteArray lastOutput;

    // The frame name comes first, then seven pairs with comma decimals, and only the minimum
    // pressure varies. Tests rely on this order: index 3 holds nDichte and the last entry is
    // pTempMin.
    static QStringList volumeFlow(const QString &minimumPressure)
    {
        return {QStringLiteral("FrameVolumenstrom"), QStringLiteral("nVSmax=100"), QStringLiteral("nVSmin=100"),
                QStringLiteral("nDichte=1"), QStringLiteral("pDruckMax=1,0133"),
                QStringLiteral("pDruckMin=") + minimumPressure, QStringLiteral("pTempMax=0"),
                QStringLiteral("pTempMin=0")};
    }

private slots:
    void volumeFlowExample()
    {
        // Equal maximum and minimum values for flow, pressure and temperature give exit 0, and the
        // four results checked repeat the inputs with three decimals: 100 gives "100,000", 1 gives
        // "1,000".
        const QJsonObject result = run(volumeFlow(QStringLiteral("1,0133")), 0);
        QCOMPARE(result.value("ok").toBool(), true);
        const QJsonObject fields = result.value("fields").toObject();
        QCOMPARE(fields.value("pVS").toObject().value("text").toString(), QStringLiteral("100,000"));
        QCOMPARE(fields.value("pDichte").toObject().value("text").toString(), QStringLiteral("1,000"));
        QCOMPARE(fields.value("pVSwc").toObject().value("text").toString(), QStringLiteral("100,000"));
        QCOMPARE(fields.value("pDichtewc").toObject().value("text").toString(), QStringLiteral("1,000"));
        QCOMPARE(fields.value("pVS").toObject().value("color").toInt(), 15724527);
        // The field and report counts are fixed, and the report's first name and last value pin
        // both ends of its order.
        QCOMPARE(fields.size(), 11);
        const QJsonArray report = result.value("report").toArray();
        QCOMPARE(report.size(), 15);
        QCOMPARE(report.at(0).toObject().value("name").toString(), QStringLiteral("%vnmax%"));
        QCOMPARE(report.at(14).toObject().value("value").toString(), QStringLiteral("1,000"));
    }

    void emptyFieldStopsWithTheWarning()
    {
        QStringList arguments = volumeFlow(QStringLiteral("1,0133"));
        // Dropping the last pair leaves pTempMin empty, so the run ends with exit 1, the fill-in
        // warning and an empty report.
        arguments.removeLast();
        const QJsonObject result = run(arguments, 1);
        QCOMPARE(result.value("ok").toBool(), false);
        QCOMPARE(result.value("warning").toString(), QStringLiteral("Bitte alle Felder ausfüllen!"));
        QVERIFY(result.value("report").toArray().isEmpty());
    }

    void failingCalculationKeepsEarlierResults()
    {
        // A minimum pressure of 0 makes the run fail with exit 1 after pVS has been written as
        // "200,000", while the later result pVSwc stays empty.
        const QJsonObject result = run(volumeFlow(QStringLiteral("0")), 1);
        QCOMPARE(result.value("warning").toString(), QStringLiteral("Fehler! Bitte Eingaben überprüfen"));
        const QJsonObject fields = result.value("fields").toObject();
        QCOMPARE(fields.value("pVS").toObject().value("text").toString(), QStringLiteral("200,000"));
        QCOMPARE(fields.value("pVSwc").toObject().value("text").toString(), QString());
    }

    void textStaysAsGiven()
    {
        QStringList arguments = volumeFlow(QStringLiteral("1,0133"));
        // A point decimal for nDichte: the run ends with exit 1, yet the field's text comes back
        // exactly as given, not rewritten with a comma.
        arguments[3] = QStringLiteral("nDichte=2.5");
        const QJsonObject result = run(arguments, 1);
        QCOMPARE(result.value("fields").toObject().value("nDichte").toObject().value("text").toString(),
                 QStringLiteral("2.5"));
    }

    // A list value given is picked as in the window, so the resin trap's type
    // dimensions are looked up before the calculation uses them.
    void listPickLooksUpBeforeCalculating()
    {
        // SPALTRIX_BINARY_DIR is read from the test's environment at run time; the path reaches
        // the program through "--db".
        const QString database = qEnvironmentVariable("SPALTRIX_BINARY_DIR") + QStringLiteral("/data/spaltrix.sqlite");
        const QJsonObject result = run({QStringLiteral("--db"), database, QStringLiteral("FrameHarzfaenger"),
                                        QStringLiteral("Rohrgröße=DN 100"),
                                        QStringLiteral("Druckstufe=PN 16"), QStringLiteral("Durchfluss=50"),
                                        QStringLiteral("Spaltweite=0,25")},
                                       0);
        const QJsonObject fields = result.value("fields").toObject();
        // Only non-emptiness is checked, since the looked-up and calculated values depend on the
        // database's contents.
        QVERIFY(!fields.value("ADRohr").toObject().value("text").toString().isEmpty());
        QVERIFY(!fields.value("Konstruktion").toObject().value("text").toString().isEmpty());
        QVERIFY(!fields.value("LFilter").toObject().value("text").toString().isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no frame") << QStringList{};
        QTest::newRow("unknown frame") << QStringList{"FrameNichts"};
        QTest::newRow("unknown field") << QStringList{"FrameVolumenstrom", "gibtsnicht=1"};
        QTest::newRow("pair without name") << QStringList{"FrameVolumenstrom", "=1"};
        QTest::newRow("page that does not exist") << QStringList{"--page", "3", "FrameVolumenstrom"};
        QTest::newRow("negative page") << QStringList{"--page", "-1", "FrameVolumenstrom"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        // Only the exit code is checked for these calls; the printed output is not examined.
        run(arguments, 2);
    }

    // Each names what is wrong, so that a script finds the line to mend.
    void jsonLineUsageErrors_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("error");
        // An opening that ends with a comma and no closing brace; each row using it appends the
        // rest of the object.
        const QByteArray start = "{\"frame\":\"FrameVolumenstrom\",";
        QTest::newRow("number as field value") << start + "\"fields\":{\"nVSmax\":100}}"
                                               << QStringLiteral("fields.nVSmax muss ein Text sein");
        QTest::newRow("boolean as field value") << start + "\"fields\":{\"nVSmin\":true}}"
                                                << QStringLiteral("fields.nVSmin muss ein Text sein");
        QTest::newRow("null as field value") << start + "\"fields\":{\"nDichte\":null}}"
                                             << QStringLiteral("fields.nDichte muss ein Text sein");
        QTest::newRow("array as field value") << start + "\"fields\":{\"nDichte\":[\"1\"]}}"
                                              << QStringLiteral("fields.nDichte muss ein Text sein");
        QTest::newRow("fields not an object") << start + "\"fields\":[\"nVSmax=1\"]}"
                                              << QStringLiteral("fields muss ein Objekt sein");
        // page must be a JSON number that is whole and at least 0; the text "1", -1 and 1.5 each
        // get the same message.
        QTest::newRow("page as text") << start + "\"page\":\"1\"}"
                                      << QStringLiteral("page muss eine ganze Zahl ab 0 sein");
        QTest::newRow("negative page") << start + "\"page\":-1}"
                                       << QStringLiteral("page muss eine ganze Zahl ab 0 sein");
        QTest::newRow("fractional page") << start + "\"page\":1.5}"
                                         << QStringLiteral("page muss eine ganze Zahl ab 0 sein");
        QTest::newRow("frame not a text") << QByteArray("{\"frame\":7}") << QStringLiteral("frame muss ein Text sein");
        QTest::newRow("array as request") << QByteArray("[{\"frame\":\"FrameVolumenstrom\"}]")
                                          << QStringLiteral("Die Anfrage muss ein JSON-Objekt sein");
    }
    void jsonLineUsageErrors()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, error);
        // The request is one line ended by a newline; the error is read from the first output
        // line.
        const QJsonObject result = run({QStringLiteral("--jsonl")}, 2, request + '\n');
        // toBool(true) makes a missing "ok" count as true, so this passes only when ok is present
        // and false.
        QCOMPARE(result.value("ok").toBool(true), false);
        QCOMPARE(result.value("error").toString(), error);
    }

    // A FIFO or an endless device in place of a settings file must not stop the start.
    void oddSettingsFilesDoNotBlockTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::newRow("data0 is a FIFO") << QStringLiteral("data0") << QStringLiteral("fifo");
        QTest::newRow("data1 is a FIFO") << QStringLiteral("data1") << QStringLiteral("fifo");
        QTest::newRow("data0 is /dev/zero") << QStringLiteral("data0") << QStringLiteral("device");
        QTest::newRow("data1 is /dev/zero") << QStringLiteral("data1") << QStringLiteral("device");
    }
    void oddSettingsFilesDoNotBlockTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        // A separate temporary directory keeps the odd file out of the home shared by the other
        // tests.
        const QTemporaryDir odd;
        const QString data = odd.filePath(QStringLiteral("Spaltrix/data"));
        QVERIFY(QDir().mkpath(data));
        const QString path = data + QLatin1Char('/') + file;
        // mkfifo returns 0 on success, and 0600 gives read and write to the owner only; otherwise
        // the path becomes a symbolic link to /dev/zero, an endless stream of bytes. Opening a
        // FIFO for reading blocks until a writer appears, so either kind can hold up a reader; the
        // 60000 ms bound in runIn turns such a hang into a failure.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

        const QJsonObject result = runIn(odd.path(), volumeFlow(QStringLiteral("1,0133")), 0);
        QCOMPARE(result.value("ok").toBool(), true);
        // QFileInfo follows the link, so isFile is false for both a FIFO and /dev/zero; true would
        // mean the path was replaced by a regular file.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void jsonLinesStartEachRequestFresh()
    {
        // The first request fills all seven fields and the second only nVSmax, so the second must
        // fail rather than reuse the first one's values.
        const QByteArray input =
            "{\"frame\":\"FrameVolumenstrom\",\"fields\":{\"nVSmax\":\"100\",\"nVSmin\":\"100\",\"nDichte\":\"1\","
            "\"pDruckMax\":\"1,0133\",\"pDruckMin\":\"1,0133\",\"pTempMax\":\"0\",\"pTempMin\":\"0\"}}\n"
            "{\"frame\":\"FrameVolumenstrom\",\"fields\":{\"nVSmax\":\"100\"}}\n";
        // The whole run is expected to exit with 1, and the trimmed output must split into exactly
        // one line per request.
        run({QStringLiteral("--jsonl")}, 1, input);
        const QList<QByteArray> lines = lastOutput.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
        QCOMPARE(first.value("ok").toBool(), true);
        QCOMPARE(second.value("ok").toBool(), false);
        // An empty pVS and no report show that nothing from the first request carried over.
        QCOMPARE(second.value("fields").toObject().value("pVS").toObject().value("text").toString(), QString());
        QVERIFY(second.value("report").toArray().isEmpty());
    }
};

// Expands to a main that runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
