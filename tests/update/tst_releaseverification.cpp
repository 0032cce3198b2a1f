/*
 * Signs a small release folder with the release script, optionally tampers with one piece
 * afterwards, and checks what ReleaseManifest::verified, matches and VerifyEd25519 accept. Two key
 * pairs are made once in initTestCase. The second pair signs the release only in the wrong-key
 * row, while verification always uses the first public key. A separate test passes a public key of
 * another algorithm, and a non-key, to VerifyEd25519.
 */
#include "LocalServer.h"

#include "core/ReleaseSignature.h"

#include <QTest>

// The signature check that every download passes, on releases signed by
// the release script with throwaway keys.
class TestReleaseVerification : public QObject
{
    Q_OBJECT

    QTemporaryDir keys;
    // A second pair, used only to sign the "key" row so that its signatures fail against
    // publicKey().
    QTemporaryDir otherKeys;

    QByteArray publicKey() const { return ReadAll(keys.filePath(QStringLiteral("release.pub"))); }

private slots:
    void initTestCase()
    {
        QVERIFY(MakeReleaseKeys(keys.path()));
        QVERIFY(MakeReleaseKeys(otherKeys.path()));
    }

    void signedReleaseIsTrusted_data()
    {
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<bool>("manifestTrusted");
        QTest::addColumn<bool>("fileMatches");
        QTest::addColumn<bool>("packageTrusted");
        // The columns are: the manifest signature is accepted, the rtf file matches its manifest
        // entry, and the package's own .sig is accepted. A changed manifest fails only the
        // manifest check, because the package's separate signature still holds.
        QTest::newRow("as signed") << QString() << true << true << true;
        QTest::newRow("file changed after signing") << QStringLiteral("file") << true << false << true;
        QTest::newRow("manifest changed") << QStringLiteral("manifest") << false << false << true;
        QTest::newRow("package changed") << QStringLiteral("package") << true << true << false;
        QTest::newRow("signed by another key") << QStringLiteral("key") << false << false << false;
    }
    void signedReleaseIsTrusted()
    {
        QFETCH(QString, tamper);
        QFETCH(bool, manifestTrusted);
        QFETCH(bool, fileMatches);
        QFETCH(bool, packageTrusted);

        QTemporaryDir release;
        // The name holds a non-ASCII letter and a space.
        const QString file = QStringLiteral("Masken/Harzfänger ostrel.rtf");
        const QString package = QStringLiteral("updates/main/2.97/update.zip");
        QVERIFY(WriteAll(release.filePath(file), "{\\rtf1 ostrel}"));
        QVERIFY(WriteAll(release.filePath(package), "PK package"));
        // Only the "key" row signs with the other pair.
        const QString key = (tamper == QStringLiteral("key") ? otherKeys : keys).filePath(QStringLiteral("release.key"));
        QVERIFY(SignRelease(release.path(), key));

        // File and package are changed after signing, so their signatures still describe the
        // original bytes.
        if (tamper == QStringLiteral("file"))
            QVERIFY(WriteAll(release.filePath(file), "{\\rtf1 changed}"));
        if (tamper == QStringLiteral("package"))
            QVERIFY(WriteAll(release.filePath(package), "PK other"));
        QByteArray manifest = ReadAll(release.filePath(QStringLiteral("manifest.sha256")));
        // The manifest is changed only in memory after reading, so nothing on disk differs from
        // what was signed.
        if (tamper == QStringLiteral("manifest"))
            manifest.replace("update.zip", "update.zap");

        const auto verified = ReleaseManifest::verified(
            manifest, ReadAll(release.filePath(QStringLiteral("manifest.sha256.sig"))), publicKey());
        QCOMPARE(verified.has_value(), manifestTrusted);
        if (verified) {
            QCOMPARE(verified->matches(file, ReadAll(release.filePath(file))), fileMatches);
            // A path that is absent from the manifest never matches, even with empty content.
            QVERIFY(!verified->matches(QStringLiteral("Masken/missing.rtf"), QByteArray()));
        }
        QCOMPARE(VerifyEd25519(ReadAll(release.filePath(package)),
                               ReadAll(release.filePath(package + QStringLiteral(".sig"))), publicKey()),
                 packageTrusted);
    }

    void keysOfOtherKindsAreRefused()
    {
        QTemporaryDir folder;
        QVERIFY(RunOpenSsl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", "ec.key"},
                           folder.path()));
        QVERIFY(RunOpenSsl({"pkey", "-in", "ec.key", "-pubout", "-out", "ec.pub"}, folder.path()));
        // A valid P-256 public key must still be refused. The 64-byte signature has the Ed25519
        // size, so only the key kind can cause the refusal.
        QVERIFY(!VerifyEd25519("x", QByteArray(64, 'a'), ReadAll(folder.filePath(QStringLiteral("ec.pub")))));
        QVERIFY(!VerifyEd25519("x", QByteArray(64, 'a'), "not a key"));
    }
};

QTEST_GUILESS_MAIN(TestReleaseVerification)
#include "tst_releaseverification.moc"
