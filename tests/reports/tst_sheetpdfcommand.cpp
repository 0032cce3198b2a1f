/*
 * Runs the spaltrix-calc executable as a child process against a temporary home folder, then
 * checks the JSON it prints and the PDF it writes. initTestCase fills that folder with the
 * installed mask and data files. run passes fixed inputs and a chosen output path. The tests cover
 * a written sheet, an output folder that does not exist, and a template replaced by a FIFO.
 */
#include "SheetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// spaltrix-calc --pdf as a user runs it, with the installed templates and
// mask list in the per-user folder.
class TestSheetPdfCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    // Returns standard output parsed as a JSON object; output that is not a JSON object gives an
    // empty object, whose ok value then reads false.
    QJsonObject run(const QString &pdf, int expectedExit)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables point at the temporary folder, so the per-user folder the program reads
        // is the one initTestCase filled.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SPALTRIX_CALC),
                      {QStringLiteral("--pdf"), pdf, QStringLiteral("FrameVolumenstrom"), QStringLiteral("nVSmax=100"),
                       QStringLiteral("nVSmin=100"), QStringLiteral("nDichte=1"), QStringLiteral("pDruckMax=1,0133"),
                       QStringLiteral("pDruckMin=1,0133"), QStringLiteral("pTempMax=0"), QStringLiteral("pTempMin=0")});
        // QVERIFY and QCOMPARE return from the enclosing function, which will not compile in a
        // function returning QJsonObject; inside a void lambda a failure is still recorded and run
        // carries on.
        [&] { QVERIFY(process.waitForFinished(60000)); }();
        [&] { QCOMPARE(process.exitCode(), expectedExit); }();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase()
    {
        const QString source = qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + QStringLiteral("/install/");
        const QString user = home.path() + QStringLiteral("/Spaltrix/");
        QVERIFY(QDir().mkpath(user + QStringLiteral("Masken")));
        QVERIFY(QDir().mkpath(user + QStringLiteral("data")));
        QVERIFY(QFile::copy(source + QStringLiteral("Masken/Volumenstrom ostrel.rtf"),
                            user + QStringLiteral("Masken/Volumenstrom ostrel.rtf")));
        for (const QString &file : {QStringLiteral("data0"), QStringLiteral("data1")})
            QVERIFY(QFile::copy(source + QStringLiteral("data/") + file, user + QStringLiteral("data/") + file));
    }

    void writesTheFilledStandardSheet()
    {
        const QString pdf = home.filePath(QStringLiteral("Volumenstrom.pdf"));
        QCOMPARE(run(pdf, 0).value(QStringLiteral("ok")).toBool(), true);
        QCOMPARE(PdfPageCount(pdf), 1);
        const QString text = PdfPageText(pdf, 1);
        QVERIFY(text.contains(QStringLiteral("Berechnung Volumenstrom")));
        QCOMPARE(text.count(QStringLiteral("100,000")), 2);
        QVERIFY(text.contains(QStringLiteral("1,0133 bar")));
        QVERIFY(text.contains(QStringLiteral("Ostrelwerk - dept. project engineering")));
        QVERIFY(text.contains(QStringLiteral(", page 1 of 1")));
    }

    void unwritableFileIsReported()
    {
        // The folder fehlt is never created, so the output file cannot be opened and the program
        // must exit with 1.
        const QJsonObject result = run(home.filePath(QStringLiteral("fehlt/Volumenstrom.pdf")), 1);
        QCOMPARE(result.value(QStringLiteral("ok")).toBool(), false);
        QVERIFY(QJsonDocument(result).toJson().contains("PDF-Datei"));
    }

    // Last: it spoils the installed template.
    void unreadableTemplateIsReported()
    {
        const QString mask = home.filePath(QStringLiteral("Spaltrix/Masken/Volumenstrom ostrel.rtf"));
        QVERIFY(QFile::remove(mask));
        // A named pipe keeps the template's name but is no regular file; the program must name the
        // template in its error and leave no PDF behind.
        QCOMPARE(mkfifo(QFile::encodeName(mask).constData(), 0600), 0);
        const QString pdf = home.filePath(QStringLiteral("Fifo.pdf"));
        const QJsonObject result = run(pdf, 1);
        QCOMPARE(result.value(QStringLiteral("ok")).toBool(), false);
        QVERIFY(QJsonDocument(result).toJson().contains("Volumenstrom ostrel.rtf"));
        QVERIFY(QJsonDocument(result).toJson().contains("konnte nicht gelesen werden"));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestSheetPdfCommand)
#include "tst_sheetpdfcommand.moc"
