// The digest that recognises an unchanged guide, on the processor's SHA
// instructions where it has them and in portable code: both must give Qt's
// SHA-256 for every length and however the bytes are handed in.

#include "session/guide/Sha256Digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using guide::Sha256Digest;

Q_DECLARE_METATYPE(Sha256Digest::Engine)

namespace {

QByteArray expected(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray digest(const QByteArray &data, Sha256Digest::Engine engine, qsizetype piece)
{
    Sha256Digest d(engine);
    for (qsizetype at = 0; at < data.size(); at += piece)
        d.add(data.constData() + at, std::min(piece, data.size() - at));
    return d.hexResult();
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char(rng.bounded(256));
    return out;
}

} // namespace

class TestSha256Digest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("SHA instructions %s", Sha256Digest::hardwareAvailable() ? "used" : "not available here");
    }

    void matchesQt_data()
    {
        QTest::addColumn<Sha256Digest::Engine>("engine");
        QTest::newRow("fastest") << Sha256Digest::Engine::Fastest;
        QTest::newRow("portable") << Sha256Digest::Engine::Portable;
    }

    void matchesQt()
    {
        QFETCH(Sha256Digest::Engine, engine);
        QCOMPARE(digest("abc", engine, 3),
                 QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(digest({}, engine, 1),
                 QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        // Every length around the block and padding edges, in pieces of
        // every size up to past a block.
        const QByteArray data = randomBytes(300, 7);
        for (qsizetype size = 0; size <= data.size(); ++size) {
            const QByteArray part = data.left(size);
            for (const qsizetype piece :
                 {qsizetype(1), qsizetype(7), qsizetype(63), qsizetype(64), qsizetype(65), qsizetype(1000)}) {
                QVERIFY2(digest(part, engine, piece) == expected(part),
                         qPrintable(QStringLiteral("size %1 piece %2").arg(size).arg(piece)));
            }
        }
        const QByteArray large = randomBytes(3 * 1024 * 1024 + 17, 11);
        QCOMPARE(digest(large, engine, 65536), expected(large));
        QCOMPARE(digest(large, engine, 1000003), expected(large));
    }
};

QTEST_GUILESS_MAIN(TestSha256Digest)
#include "tst_sha256digest.moc"
