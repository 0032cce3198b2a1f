#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

using namespace Qt::StringLiterals;

// Saved calculations recalculated and stored in batch by spaltrix-calc.
class TestCalcFileCli : public QObject
{
    Q_OBJECT

private slots:
    void saveThenOpenRecalculates();
    void failedOpenStopsBeforeCalculating_data();
    void failedOpenStopsBeforeCalculating();

private:
    QJsonObject run(const QStringList &arguments, int expectedExit);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

QJsonObject TestCalcFileCli::run(const QStringList &arguments, int expectedExit)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, m_dir.path());
    environment.insert(u"XDG_DATA_HOME"_s, m_dir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SPALTRIX_CALC), arguments);
    [&] { QVERIFY(process.waitForFinished(60000)); }();
    [&] { QCOMPARE(process.exitCode(), expectedExit); }();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

namespace {
QString fieldText(const QJsonObject &result, const QString &name)
{
    return result.value(u"fields"_s).toObject().value(name).toObject().value(u"text"_s).toString();
}

const QStringList VolumeFlowInputs{u"nVSmax=100"_s,      u"nVSmin=80"_s,      u"nDichte=1,2"_s,
                                   u"pDruckMax=3"_s, u"pDruckMin=2"_s, u"pTempMax=40"_s,
                                   u"pTempMin=20"_s};
}

void TestCalcFileCli::saveThenOpenRecalculates()
{
    const QString file = path(u"Auftrag.sprx"_s);
    const QJsonObject first = run(QStringList{u"--save"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs, 0);
    // a second save replaces the entry without asking
    const QJsonObject saved = run(QStringList{u"--save"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs
                                      + QStringList{u"nVSmax=120"_s},
                                  0);
    QVERIFY(saved.value(u"messages"_s).toArray().isEmpty());
    QVERIFY(fieldText(first, u"pVS"_s) != fieldText(saved, u"pVS"_s));

    const QJsonObject opened = run({u"--open"_s, file, u"FrameVolumenstrom"_s}, 0);
    QCOMPARE(opened.value(u"fields"_s), saved.value(u"fields"_s));

    // pairs on the command line win over the file
    const QJsonObject changed = run({u"--open"_s, file, u"FrameVolumenstrom"_s, u"nVSmax=100"_s}, 0);
    QCOMPARE(changed.value(u"fields"_s), first.value(u"fields"_s));
}

void TestCalcFileCli::failedOpenStopsBeforeCalculating_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a ZIP archive") << "kein Archiv"_ba << u"Fehler beim Lesen der Datei"_s << QString();
    QTest::newRow("no entry for the module") << QByteArray() << QString()
                                             << u"Datensatz für Menüpunkt \"Volumensstrom\" nicht vorhanden"_s;
}

void TestCalcFileCli::failedOpenStopsBeforeCalculating()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(QString, message);

    const QString file = path(u"Fremd.sprx"_s);
    QFile::remove(file);
    if (content.isEmpty()) {
        int error = 0;
        zip_t *archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE, &error);
        QVERIFY(archive);
        QVERIFY(zip_file_add(archive, "Fremd.mechanik", zip_source_buffer(archive, "", 0, 0), 0) >= 0);
        QCOMPARE(zip_close(archive), 0);
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    const QJsonObject result = run(QStringList{u"--open"_s, file, u"FrameVolumenstrom"_s} + VolumeFlowInputs, 1);
    QCOMPARE(result.value(u"ok"_s).toBool(), false);
    QCOMPARE(result.value(u"warning"_s).toString(), warning);
    QCOMPARE(result.value(u"messages"_s).toArray(), message.isEmpty() ? QJsonArray() : QJsonArray{message});
    QCOMPARE(fieldText(result, u"pVS"_s), QString());
}

QTEST_MAIN(TestCalcFileCli)
#include "tst_calcfile_cli.moc"
