#include "cli/HeadlessCalculation.h"
#include "data/ReferenceTestDatabase.h"
#include "data/TFstuffn.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Answers that the widget-based build gave to random requests (plausible,
// edge and failing inputs, every page), recorded with
// recorded/make_requests.py and that build's spaltrix-calc --jsonl on the
// embedded database, a few of every kind of outcome kept. The calculations
// on the field model must give them unchanged. Left out: answers with a
// padded exponent ("1E300,00"), which results no longer show.
// Re-recorded: a missing (NULL) yield value now gives the missing-yield
// message like a stored 0.
class RecordedAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_database = ReferenceTestDatabase::create();
        m_database->connect(Fstuffn());
    }

    void sameAnswers_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        const QString folder = qEnvironmentVariable("SPALTRIX_SOURCE_DIR") + u"/tests/modules/recorded/"_s;
        const QList<QByteArray> requests = lines(folder + u"requests.jsonl"_s);
        const QList<QByteArray> answers = lines(folder + u"answers.jsonl"_s);
        QCOMPARE(requests.size(), answers.size());
        QVERIFY(requests.size() > 100);
        for (qsizetype i = 0; i < requests.size(); ++i)
            QTest::addRow("%lld", qlonglong(i + 1)) << requests[i] << answers[i];
    }

    void sameAnswers()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        const QJsonObject given = QJsonDocument::fromJson(AnswerJsonLine(request).json).object();
        const QJsonObject recorded = QJsonDocument::fromJson(answer).object();
        if (given != recorded) {
            for (auto it = recorded.begin(); it != recorded.end(); ++it) {
                if (given.value(it.key()) != it.value())
                    qWarning("%s differs:\n  recorded %s\n  given    %s", qPrintable(it.key()),
                             QJsonDocument(QJsonObject{{it.key(), it.value()}}).toJson(QJsonDocument::Compact).constData(),
                             QJsonDocument(QJsonObject{{it.key(), given.value(it.key())}}).toJson(QJsonDocument::Compact).constData());
            }
        }
        QVERIFY(given == recorded);
    }

private:
    static QList<QByteArray> lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> read = file.readAll().split('\n');
        read.removeAll(QByteArray());
        return read;
    }

    std::unique_ptr<ReferenceTestDatabase> m_database;
};

QTEST_GUILESS_MAIN(RecordedAnswersTest)
#include "tst_recordedanswers.moc"
