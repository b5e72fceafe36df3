// The progress order: a permutation of the records' cells, exactly the one its description gives for seed 1.
#include "seedoneorder.h"

#include "puzzle/maskcell.h"

#include <QCryptographicHash>
#include <QTest>

#include <algorithm>
#include <numeric>

class TestProgressOrder : public QObject {
    Q_OBJECT
private slots:
    void isAPermutationOfTheCells();
    void isTheSeedOneOrder();
    void takesTwoThousandNumbers();
};

void TestProgressOrder::isAPermutationOfTheCells()
{
    puzzle::Random random(1);
    const puzzle::MaskCellTable MaskCell = puzzle::makeMaskCell(random);
    QCOMPARE(MaskCell[0], std::int16_t(0));
    puzzle::MaskCellTable sorted = MaskCell;
    std::sort(sorted.begin() + 1, sorted.end());
    puzzle::MaskCellTable identity{};
    std::iota(identity.begin() + 1, identity.end(), std::int16_t(1));
    QVERIFY(sorted == identity);
    QVERIFY(MaskCell != identity);
}

// Cell 1 goes to record 139 and cell 300 to record 263; the digest covers the whole order as 16-bit
// little-endian entries 1..300.
void TestProgressOrder::isTheSeedOneOrder()
{
    puzzle::Random random(1);
    const puzzle::MaskCellTable MaskCell = puzzle::makeMaskCell(random);

    std::mt19937 engine;
    const auto expected = fixture::seedOneMaskCell(engine);
    QCOMPARE(MaskCell[1], std::int16_t(102));
    QCOMPARE(fixture::recordOfCell(expected, 1), 139);
    QCOMPARE(fixture::recordOfCell(expected, 300), 263);
    for (int n = 0; n <= puzzle::StageCount; ++n)
        QVERIFY2(MaskCell[n] == expected[n], qPrintable(QStringLiteral("record %1").arg(n)));

    QByteArray entries;
    for (int n = 1; n <= puzzle::StageCount; ++n) {
        entries.append(char(MaskCell[n] & 0xFF));
        entries.append(char(MaskCell[n] >> 8));
    }
    QCOMPARE(QCryptographicHash::hash(entries, QCryptographicHash::Sha256).toHex(),
             QByteArray("fd2b5516008b21879a101aa39b55d42555e3e4b3f0b89e038ce8e3c55b37de7b"));
}

// The shuffles that follow draw from the same generator, so the order must leave it where its
// description does.
void TestProgressOrder::takesTwoThousandNumbers()
{
    puzzle::Random random(1);
    puzzle::makeMaskCell(random);
    std::mt19937 engine;
    fixture::seedOneMaskCell(engine);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(random.next(), float(std::ldexp(double(engine() >> 8), -24)));
}

QTEST_APPLESS_MAIN(TestProgressOrder)
#include "tst_progressorder.moc"
