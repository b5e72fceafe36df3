// The status line's text: the type in brackets, the level and the stage.
#include "puzzle/statustext.h"

#include <QTest>

// Passes GT, GL and GS to puzzle::statusText for a few combinations and compares the whole
// returned string, brackets and spaces included.
class TestStatusText : public QObject {
    Q_OBJECT
private slots:
    void statusText_data();
    void statusText();
};

void TestStatusText::statusText_data()
{
    QTest::addColumn<int>("GT");
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GS");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << 0 << 0 << 1 << "[Equal Only] Junior 1";
    QTest::newRow("senior") << 0 << 1 << 17 << "[Equal Only] Senior 17";
    QTest::newRow("last") << 1 << 2 << 50 << "[Various] Expert 50";
}

void TestStatusText::statusText()
{
    QFETCH(int, GT);
    QFETCH(int, GL);
    QFETCH(int, GS);
    QFETCH(QString, expected);
    // The data columns are declared as int, and QFETCH needs that same type, so the narrowing to
    // 16 bits happens here.
    QCOMPARE(puzzle::statusText(std::int16_t(GT), std::int16_t(GL), std::int16_t(GS)), expected);
}

QTEST_APPLESS_MAIN(TestStatusText)
#include "tst_statustext.moc"
