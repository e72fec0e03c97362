#include "params/ModParams.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

class TestParams : public QObject {
    Q_OBJECT
private slots:
    void newRecordIsUnset();
    void unsetTestIsExactBits_data();
    void unsetTestIsExactBits();
    void degreesRoundTrip_data();
    void degreesRoundTrip();
    void familyOfCode_data();
    void familyOfCode();
};

void TestParams::newRecordIsUnset()
{
    const ModParams p;
    QVERIFY(IsUnset(p.deviation));
    QVERIFY(IsUnset(p.phaseShift));
    QVERIFY(IsUnset(p.carrierAmplitude));
    QVERIFY(IsUnset(p.simTime));
    QVERIFY(IsUnset(p.carrierFrequency));
    QVERIFY(p.sequence.isEmpty());
    QCOMPARE(p.scheme, 0);
}

void TestParams::unsetTestIsExactBits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("unset");
    QTest::newRow("minus one") << -1.0 << true;
    QTest::newRow("typed -1.0 is unset too") << std::stod("-1.0") << true;
    QTest::newRow("next double below") << std::nextafter(-1.0, -2.0) << false;
    QTest::newRow("next double above") << std::nextafter(-1.0, 0.0) << false;
    QTest::newRow("other negative") << -5.0 << false;
    QTest::newRow("plus one") << 1.0 << false;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestParams::unsetTestIsExactBits()
{
    QFETCH(double, value);
    QFETCH(bool, unset);
    QCOMPARE(IsUnset(value), unset);
}

void TestParams::degreesRoundTrip_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("storedRadians");
    QTest::addColumn<double>("shownNext");
    QTest::newRow("30 comes back lower") << 30.0 << 0.5235987711485907 << 29.99;
    QTest::newRow("29.99 comes back lower again") << 29.99 << 29.99 * RAD_PER_DEG << 29.98;
    QTest::newRow("180 is not pi") << 180.0 << 3.141592626891544 << 180.0;
    QTest::newRow("45") << 45.0 << 45.0 * RAD_PER_DEG << 45.0;
    QTest::newRow("90") << 90.0 << 90.0 * RAD_PER_DEG << 90.0;
    QTest::newRow("135") << 135.0 << 135.0 * RAD_PER_DEG << 135.0;
    QTest::newRow("270") << 270.0 << 270.0 * RAD_PER_DEG << 270.0;
    QTest::newRow("360") << 360.0 << 360.0 * RAD_PER_DEG << 360.0;
    QTest::newRow("negative cuts toward zero") << -30.0 << -30.0 * RAD_PER_DEG << -29.99;
}

void TestParams::degreesRoundTrip()
{
    QFETCH(double, typed);
    QFETCH(double, storedRadians);
    QFETCH(double, shownNext);
    const double radians = DegreesToRadians(typed);
    QCOMPARE(std::bit_cast<quint64>(radians), std::bit_cast<quint64>(storedRadians));
    // The shown value is w + h * 0.01, compared to the digits a user sees.
    QVERIFY2(std::abs(RadiansToDegreesCut(radians) - shownNext) < 1e-9,
             qPrintable(QString::number(RadiansToDegreesCut(radians), 'g', 17)));
}

void TestParams::familyOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("family");
    QTest::newRow("ASK") << 17 << 1;
    QTest::newRow("OOK") << 33 << 1;
    QTest::newRow("FSK") << 18 << 2;
    QTest::newRow("CPFSK") << 34 << 2;
    QTest::newRow("PSK") << 20 << 4;
    QTest::newRow("DPSK") << 36 << 4;
    QTest::newRow("4-QAM") << 24 << 8;
    QTest::newRow("16-QAM") << 40 << 8;
    QTest::newRow("bare phase bit") << 4 << 4;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("variant only") << 16 << 0;
    QTest::newRow("two family bits: first wins") << 6 << 2;
}

void TestParams::familyOfCode()
{
    QFETCH(int, code);
    QFETCH(int, family);
    QCOMPARE(FamilyOf(code), family);
    if (family != 0) {
        QCOMPARE(SchemeOf(family, false), family + 16);
        QCOMPARE(SchemeOf(family, true), family + 32);
    }
}

QTEST_APPLESS_MAIN(TestParams)
#include "test_params.moc"
