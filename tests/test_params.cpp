/*
 * Checks the rules between the values typed for a run and the record kept of it: the unset marker,
 * the conversion of degrees, the scheme codes, the refusals and the way to the record and back.
 * Each table function feeds the test that bears its name without the ending. The refusal rows
 * start from one set of acceptable values and change a few fields, so that the expected answer
 * follows from the fields a row names. Where the last digit matters, doubles are compared by their
 * bits, because QCOMPARE takes two nearly equal doubles as equal. The tests share no state and can
 * run in any order.
 */
#include "params/ModParams.h"
#include "params/RecordChecks.h"
#include "res/resource.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

// Lets a whole set of typed values travel in one table column and come back through QFETCH. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TypedParams)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// What the dialog shows at its first opening: 1, 1500 Hz, 0.02 s, 500 Hz,
// 180 degrees, "10101010".
TypedParams Defaults(ModScheme scheme)
{
    // Acceptable under each of the eight schemes: 0.02 s / 8 bits = 0.0025 s a bit, above the 1 /
    // 1500 = 0.00067 s of a carrier period, and 8 bits make whole symbols of 2 as well as of 4. A
    // change here shifts the ground under nearly every refusal row.
    return {.sequence = QStringLiteral("10101010"),
            .carrierAmplitude = 1.0,
            .carrierFrequency = 1500.0,
            .simTime = 0.02,
            .deviation = 500.0,
            .phaseShiftDeg = 180.0,
            .scheme = scheme};
}

// Hands its own copy of the defaults to the change and returns it. The change has to take its
// argument by reference, as the lambdas below do with auto&; taken by value, the edit would be
// lost and the row would test the plain defaults.
template <class Change>
TypedParams With(ModScheme scheme, Change change)
{
    TypedParams p = Defaults(scheme);
    change(p);
    return p;
}

}  // namespace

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
    void firstRefusal_data();
    void firstRefusal();
    void storedRecord();
};

void TestParams::newRecordIsUnset()
{
    // A record made without values holds the unset marker in its five doubles, an empty sequence
    // and the code 0, which belongs to no family.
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
    // Text parsed to -1 has the same bits as the marker, so a typed -1 cannot be told from a value
    // that was not given.
    QTest::newRow("typed -1.0 is unset too") << std::stod("-1.0") << true;
    // The neighbouring doubles differ from the marker in the last bit. A comparison with a
    // tolerance would take both for unset.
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
    // The way back cuts to hundredths instead of rounding: 30 returns as a hair under 30 and shows
    // as 29.99. Storing what is shown and reading it again loses another hundredth, as the next
    // row has it.
    QTest::newRow("30 comes back lower") << 30.0 << 0.5235987711485907 << 29.99;
    QTest::newRow("29.99 comes back lower again") << 29.99 << 29.99 * RAD_PER_DEG << 29.98;
    // The stored value lies about 2.7e-8 below pi, because the program's own constant is used; it
    // still shows as 180.
    QTest::newRow("180 is not pi") << 180.0 << 3.141592626891544 << 180.0;
    QTest::newRow("45") << 45.0 << 45.0 * RAD_PER_DEG << 45.0;
    QTest::newRow("90") << 90.0 << 90.0 * RAD_PER_DEG << 90.0;
    QTest::newRow("135") << 135.0 << 135.0 * RAD_PER_DEG << 135.0;
    QTest::newRow("270") << 270.0 << 270.0 * RAD_PER_DEG << 270.0;
    QTest::newRow("360") << 360.0 << 360.0 * RAD_PER_DEG << 360.0;
    // Cutting drops the digits after the hundredths on either side of zero, so a negative angle
    // moves up, to -29.99, where rounding down would give -30.
    QTest::newRow("negative cuts toward zero") << -30.0 << -30.0 * RAD_PER_DEG << -29.99;
}

void TestParams::degreesRoundTrip()
{
    QFETCH(double, typed);
    QFETCH(double, storedRadians);
    QFETCH(double, shownNext);
    const double radians = DegreesToRadians(typed);
    // Compared bit for bit: a changed constant or another order of multiplication could alter the
    // last digit alone, which a tolerant comparison would let pass.
    QCOMPARE(std::bit_cast<quint64>(radians), std::bit_cast<quint64>(storedRadians));
    // The shown value is w + h * 0.01, compared to the digits a user sees.
    QVERIFY2(std::abs(RadiansToDegreesCut(radians) - shownNext) < 1e-9,
             qPrintable(QString::number(RadiansToDegreesCut(radians), 'g', 17)));
}

void TestParams::familyOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("family");
    // The low four bits name the family (1, 2, 4, 8) and 16 or 32 the variant within it: 34 = 32 +
    // 2 is the second scheme of family 2.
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
    // 6 = 4 + 2 carries two family bits, and the lower one decides.
    QTest::newRow("two family bits: first wins") << 6 << 2;
}

void TestParams::familyOfCode()
{
    QFETCH(int, code);
    QFETCH(int, family);
    QCOMPARE(FamilyOf(code), family);
    // The way back is tried just for codes that have a family; 0 and 16 give 0 and leave nothing
    // to rebuild. For family 1 the two answers are 17 and 33.
    if (family != 0) {
        QCOMPARE(SchemeOf(family, false), family + 16);
        QCOMPARE(SchemeOf(family, true), family + 32);
    }
}

// Every answer below was worked out by hand from the values, not from the
// rules' code. A refusal names its message, its field and, for a time too
// short, the time proposed; message 0 means accepted.
void TestParams::firstRefusal_data()
{
    QTest::addColumn<TypedParams>("typed");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("lengthened");

    // An accepted row carries zeros in the three answer columns, and the test reads message 0 as
    // no refusal.
    const auto accepted = [](const char* name, const TypedParams& p) {
        QTest::newRow(name) << p << 0u << 0 << 0.0;
    };
    // The last argument is left at 0.0 by refusals that propose no time; those for a time too
    // short give the exact double expected.
    const auto refused = [](const char* name, const TypedParams& p, unsigned message, int field,
                            double lengthened = 0.0) { QTest::newRow(name) << p << message << field << lengthened; };

    // Shows that the starting values pass under every scheme, without which the single-fault rows
    // below would prove little. The scheme's number goes into the row's name, so a failure tells
    // which one it was.
    for (ModScheme scheme : {SCHEME_ASK, SCHEME_OOK, SCHEME_FSK, SCHEME_CPFSK, SCHEME_PSK, SCHEME_DPSK, SCHEME_QAM4,
                             SCHEME_QAM16})
        accepted(qPrintable(QStringLiteral("defaults, scheme %1").arg(scheme)), Defaults(scheme));

    // Amplitude: above 0, at most 1e300.
    refused("amplitude 0", With(SCHEME_ASK, [](auto& p) { p.carrierAmplitude = 0.0; }), IDS_BAD_AMPLITUDE,
            IDC_AMPLITUDE);
    // -0.0 compares equal to 0, so it is not above 0 and falls under the same rule.
    refused("amplitude -0", With(SCHEME_QAM4, [](auto& p) { p.carrierAmplitude = -0.0; }), IDS_BAD_AMPLITUDE,
            IDC_AMPLITUDE);
    // Any value above 0 will do, down to the smallest double; there is no lower limit as there is
    // for the frequency.
    accepted("amplitude, smallest double", With(SCHEME_OOK, [](auto& p) { p.carrierAmplitude = 5e-324; }));
    accepted("amplitude 1e300", With(SCHEME_PSK, [](auto& p) { p.carrierAmplitude = 1e300; }));
    refused("amplitude just above 1e300", With(SCHEME_FSK, [](auto& p) { p.carrierAmplitude = 1.0000000000000002e300; }),
            IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE);
    refused("amplitude, largest double", With(SCHEME_QAM16, [](auto& p) { p.carrierAmplitude = 1.7976931348623157e308; }),
            IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE);

    // Frequency: above 0, from 1e-300 to 1e300 Hz. 8 bits at 1e-300 Hz need
    // 8e300 s.
    refused("frequency 0", With(SCHEME_ASK, [](auto& p) { p.carrierFrequency = 0.0; }), IDS_BAD_FREQUENCY,
            IDC_FREQUENCY);
    refused("frequency -1", With(SCHEME_FSK, [](auto& p) { p.carrierFrequency = -1.0; }), IDS_BAD_FREQUENCY,
            IDC_FREQUENCY);
    // Two limits met at once: the lowest frequency allowed, and 8e300 s / 8 bits = 1e300 s a bit,
    // just one carrier period.
    accepted("frequency 1e-300", With(SCHEME_DPSK, [](auto& p) {
                 p.carrierFrequency = 1e-300;
                 p.simTime = 8e300;
             }));
    // 1e301 s gives 1.25e300 s a bit, longer than a period, so the frequency is the one thing
    // wrong here.
    refused("frequency just below 1e-300", With(SCHEME_DPSK, [](auto& p) {
                p.carrierFrequency = 9.999999999999999e-301;
                p.simTime = 1e301;
            }),
            IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);
    accepted("frequency 1e300", With(SCHEME_QAM16, [](auto& p) { p.carrierFrequency = 1e300; }));
    refused("frequency just above 1e300", With(SCHEME_QAM16, [](auto& p) { p.carrierFrequency = 1.0000000000000002e300; }),
            IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);
    // 1 / 5e-324 is infinite: the time proposed would have been too.
    refused("frequency, smallest double, time too short", With(SCHEME_ASK, [](auto& p) { p.carrierFrequency = 5e-324; }),
            IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);

    // Deviation, frequency family only: at most 1e6 times the carrier,
    // 1.5e9 Hz at 1500 Hz.
    accepted("FSK, deviation 1.5e9", With(SCHEME_FSK, [](auto& p) { p.deviation = 1.5e9; }));
    // The limit is on the size of the deviation, so its sign makes no difference; the next row
    // shows that 0 passes as well.
    accepted("CPFSK, deviation -1.5e9", With(SCHEME_CPFSK, [](auto& p) { p.deviation = -1.5e9; }));
    accepted("CPFSK, deviation 0", With(SCHEME_CPFSK, [](auto& p) { p.deviation = 0.0; }));
    // Doubles near 1.5e9 lie about 2.4e-7 apart, so this is the first one above the limit.
    refused("FSK, deviation just above 1.5e9", With(SCHEME_FSK, [](auto& p) { p.deviation = 1500000000.0000002; }),
            IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    refused("CPFSK, deviation just below -1.5e9", With(SCHEME_CPFSK, [](auto& p) { p.deviation = -1500000000.0000002; }),
            IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    // The limit follows the carrier: 1e6 * 1e-300 = 1e-294 Hz, far below a deviation of 1. The
    // long time keeps the rule on the time out of it.
    refused("CPFSK, deviation 1 at 1e-300 Hz", With(SCHEME_CPFSK, [](auto& p) {
                p.carrierFrequency = 1e-300;
                p.simTime = 1e301;
                p.deviation = 1.0;
            }),
            IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    // A value that the chosen scheme does not use is not held to its limits, so a leftover in
    // another scheme's field cannot block a run.
    accepted("ASK, deviation 1e308: not its value", With(SCHEME_ASK, [](auto& p) { p.deviation = 1e308; }));
    accepted("PSK, deviation -1e308: not its value", With(SCHEME_PSK, [](auto& p) { p.deviation = -1e308; }));

    // Phase shift, phase family only: -1e300 to 1e300 degrees.
    accepted("PSK, phase 1e300", With(SCHEME_PSK, [](auto& p) { p.phaseShiftDeg = 1e300; }));
    accepted("DPSK, phase -1e300", With(SCHEME_DPSK, [](auto& p) { p.phaseShiftDeg = -1e300; }));
    refused("PSK, phase just above 1e300", With(SCHEME_PSK, [](auto& p) { p.phaseShiftDeg = 1.0000000000000002e300; }),
            IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT);
    refused("DPSK, phase just below -1e300", With(SCHEME_DPSK, [](auto& p) { p.phaseShiftDeg = -1.0000000000000002e300; }),
            IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT);
    accepted("16-QAM, phase 1e308: not its value", With(SCHEME_QAM16, [](auto& p) { p.phaseShiftDeg = 1e308; }));

    // Time and sequence.
    refused("time 0", With(SCHEME_PSK, [](auto& p) { p.simTime = 0.0; }), IDS_BAD_SIM_TIME, IDC_SIM_TIME);
    refused("empty sequence", With(SCHEME_ASK, [](auto& p) { p.sequence.clear(); }), IDS_NO_SEQUENCE, IDC_SEQUENCE);
    // Blanks are refused, not skipped, even between two groups of bits.
    refused("blank in the sequence", With(SCHEME_ASK, [](auto& p) { p.sequence = QStringLiteral("1010 1010"); }),
            IDS_BAD_SEQUENCE, IDC_SEQUENCE);
    // 1000 s leaves about 0.01 s a bit, plenty at 1500 Hz, so the length alone is at fault.
    refused("100001 bits", With(SCHEME_ASK, [](auto& p) {
                p.sequence = QString(100001, u'1');
                p.simTime = 1000.0;
            }),
            IDS_SEQUENCE_TOO_LONG, IDC_SEQUENCE);
    // The longest sequence allowed. 100 s / 100000 = 0.001 s a bit is above the period of 0.00067
    // s, and the count is a multiple of 4, as 16-QAM needs.
    accepted("100000 bits in 100 s", With(SCHEME_QAM16, [](auto& p) {
                 p.sequence = QString(100000, u'0');
                 p.simTime = 100.0;
             }));

    // At least one carrier period per bit; the time proposed is (1 / fp) *
    // n * 2. 0.005 s / 8 = 0.000625 s < 1 / 1500 s.
    refused("8 bits in 0.005 s at 1500 Hz", With(SCHEME_ASK, [](auto& p) { p.simTime = 0.005; }),
            IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, 0.010666666666666666);
    // 0.008 is 8 times the double nearest 0.001 (a power of two scales
    // exactly), so 0.008 / 8 is the very double 1 / 1000 gives: equal.
    accepted("8 bits in 0.008 s at 1000 Hz: equal", With(SCHEME_ASK, [](auto& p) {
                 p.carrierFrequency = 1000.0;
                 p.simTime = 0.008;
             }));
    // One double shorter than the row above, and a bit no longer holds a period. The time proposed
    // is (1 / 1000) * 8 * 2 = 0.016 s.
    refused("8 bits in the double below 0.008 s at 1000 Hz", With(SCHEME_ASK, [](auto& p) {
                p.carrierFrequency = 1000.0;
                p.simTime = 0.007999999999999998;
            }),
            IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, 0.016);
    // 3.333333333333333 is the double 3.33333333333333303727...; a tenth of
    // it, 0.333333333333333303727..., lies 1.1e-17 below the double 1 / 3
    // gives (0.333333333333333314829...) and 4.4e-17 above the one below,
    // so it rounds to 1 / 3: equal.
    accepted("10 bits in 3.333333333333333 s at 3 Hz: equal", With(SCHEME_FSK, [](auto& p) {
                 p.carrierFrequency = 3.0;
                 p.simTime = 3.333333333333333;
                 p.sequence = QStringLiteral("1100110011");
             }));
    // The expected digits depend on the order of the steps: (1 / 3) * 10 * 2 gives
    // 6.666666666666666, while 20 / 3 would give 6.666666666666667. The test compares bits, so the
    // formula cannot be rearranged freely.
    refused("10 bits in the double below 3.333333333333333 s at 3 Hz", With(SCHEME_FSK, [](auto& p) {
                p.carrierFrequency = 3.0;
                p.simTime = 3.3333333333333326;
                p.sequence = QStringLiteral("1100110011");
            }),
            IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, 6.666666666666666);
    // The longest time ever proposed: 1e300 * 100000 * 2.
    refused("100000 bits in 1 s at 1e-300 Hz", With(SCHEME_OOK, [](auto& p) {
                p.carrierFrequency = 1e-300;
                p.simTime = 1.0;
                p.sequence = QString(100000, u'1');
            }),
            IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, 2e305);

    // Whole QAM symbols.
    refused("4-QAM, 3 bits", With(SCHEME_QAM4, [](auto& p) { p.sequence = QStringLiteral("101"); }),
            IDS_SEQUENCE_NOT_MULTIPLE_OF_2, IDC_SEQUENCE);
    accepted("4-QAM, 6 bits", With(SCHEME_QAM4, [](auto& p) { p.sequence = QStringLiteral("101100"); }));
    // 6 is a multiple of 2 but not of 4: the same length passes for 4-QAM in the row above.
    refused("16-QAM, 6 bits", With(SCHEME_QAM16, [](auto& p) { p.sequence = QStringLiteral("101010"); }),
            IDS_SEQUENCE_NOT_MULTIPLE_OF_4, IDC_SEQUENCE);
    accepted("ASK, 3 bits", With(SCHEME_ASK, [](auto& p) { p.sequence = QStringLiteral("101"); }));

    // Two faults at once: the first in the order answers.
    refused("amplitude 0 and frequency 0", With(SCHEME_ASK, [](auto& p) {
                p.carrierAmplitude = 0.0;
                p.carrierFrequency = 0.0;
            }),
            IDS_BAD_AMPLITUDE, IDC_AMPLITUDE);
    // The upper limit on the amplitude also comes before anything about the frequency, so both
    // amplitude rules precede the frequency's.
    refused("amplitude 2e300 and frequency 0", With(SCHEME_ASK, [](auto& p) {
                p.carrierAmplitude = 2e300;
                p.carrierFrequency = 0.0;
            }),
            IDS_AMPLITUDE_TOO_LARGE, IDC_AMPLITUDE);
    refused("frequency 0 and time 0", With(SCHEME_PSK, [](auto& p) {
                p.carrierFrequency = 0.0;
                p.simTime = 0.0;
            }),
            IDS_BAD_FREQUENCY, IDC_FREQUENCY);
    refused("frequency 2e300 and deviation 1e308", With(SCHEME_FSK, [](auto& p) {
                p.carrierFrequency = 2e300;
                p.deviation = 1e308;
            }),
            IDS_FREQUENCY_OUT_OF_RANGE, IDC_FREQUENCY);
    refused("deviation 1e10 and time 0", With(SCHEME_FSK, [](auto& p) {
                p.deviation = 1e10;
                p.simTime = 0.0;
            }),
            IDS_DEVIATION_OUT_OF_RANGE, IDC_DEVIATION);
    refused("phase 1e301 and an empty sequence", With(SCHEME_DPSK, [](auto& p) {
                p.phaseShiftDeg = 1e301;
                p.sequence.clear();
            }),
            IDS_PHASE_SHIFT_OUT_OF_RANGE, IDC_PHASE_SHIFT);
    refused("time 0 and an empty sequence", With(SCHEME_ASK, [](auto& p) {
                p.simTime = 0.0;
                p.sequence.clear();
            }),
            IDS_BAD_SIM_TIME, IDC_SIM_TIME);
    // One '2' and 100000 times '1' make 100001 characters, wrong in content and in length; the
    // content is judged first.
    refused("a '2' and 100001 characters", With(SCHEME_ASK, [](auto& p) { p.sequence = u'2' + QString(100000, u'1'); }),
            IDS_BAD_SEQUENCE, IDC_SEQUENCE);
    // 0.02 s over 100001 bits is far less than a period each, but the length answers first, and so
    // no longer time is proposed.
    refused("100001 bits and a time too short", With(SCHEME_ASK, [](auto& p) { p.sequence = QString(100001, u'1'); }),
            IDS_SEQUENCE_TOO_LONG, IDC_SEQUENCE);
    // 7 bits would still not make whole symbols in a longer time, yet the time is told first:
    // 0.001 s / 7 = 0.00014 s a bit is too short, and (1 / 1500) * 7 * 2 = 0.00933 s is proposed.
    refused("16-QAM, 7 bits and a time too short", With(SCHEME_QAM16, [](auto& p) {
                p.sequence = QStringLiteral("1010101");
                p.simTime = 0.001;
            }),
            IDS_SIM_TIME_TOO_LOW, IDC_SIM_TIME, 0.009333333333333332);
    refused("4-QAM, 3 bits and deviation 1e308: the QAM rule", With(SCHEME_QAM4, [](auto& p) {
                p.sequence = QStringLiteral("101");
                p.deviation = 1e308;
            }),
            IDS_SEQUENCE_NOT_MULTIPLE_OF_2, IDC_SEQUENCE);
}

void TestParams::firstRefusal()
{
    QFETCH(TypedParams, typed);
    QFETCH(unsigned, message);
    QFETCH(int, field);
    QFETCH(double, lengthened);

    const std::optional<Refusal> refusal = FirstRefusal(typed);
    // Presence is compared first, so the lines below the early return can read the refusal without
    // finding it empty.
    QCOMPARE(refusal.has_value(), message != 0);
    if (!refusal)
        return;
    QCOMPARE(refusal->message, message);
    QCOMPARE(refusal->field, field);
    // 0.0 can stand for no proposal in the table because a time proposed is above 0.
    QCOMPARE(refusal->lengthenedSimTime.has_value(), lengthened != 0.0);
    if (refusal->lengthenedSimTime)
        QCOMPARE(std::bit_cast<quint64>(*refusal->lengthenedSimTime), std::bit_cast<quint64>(lengthened));
}

// Every value goes to the record, whatever the family; degrees become
// radians.
void TestParams::storedRecord()
{
    // 4-QAM uses neither the deviation nor the phase shift, which makes it the scheme to show that
    // both are stored all the same.
    const TypedParams typed = {.sequence = QStringLiteral("0110"),
                               .carrierAmplitude = 2.5,
                               .carrierFrequency = 800.0,
                               .simTime = 0.01,
                               .deviation = -7.0,
                               .phaseShiftDeg = 180.0,
                               .scheme = SCHEME_QAM4};
    const ModParams stored = StoredRecord(typed);
    QCOMPARE(stored.sequence, QStringLiteral("0110"));
    QCOMPARE(stored.carrierAmplitude, 2.5);
    QCOMPARE(stored.carrierFrequency, 800.0);
    QCOMPARE(stored.simTime, 0.01);
    QCOMPARE(stored.deviation, -7.0);
    QCOMPARE(std::bit_cast<quint64>(stored.phaseShift), std::bit_cast<quint64>(3.141592626891544));
    QCOMPARE(stored.scheme, SCHEME_QAM4);

    // And back, as a record read from a file is held to the dialog's rules:
    // every value as stored, the shift in degrees again.
    const TypedParams back = RecordAsTyped(stored);
    QCOMPARE(back.sequence, typed.sequence);
    QCOMPARE(back.carrierAmplitude, 2.5);
    QCOMPARE(back.carrierFrequency, 800.0);
    QCOMPARE(back.simTime, 0.01);
    QCOMPARE(back.deviation, -7.0);
    // The way back to typed values multiplies by the constant and does not cut to hundredths as
    // the dialog's display does, so the shift is off by rounding alone and not by up to 0.01
    // degrees.
    QCOMPARE(back.phaseShiftDeg, stored.phaseShift * DEG_PER_RAD);
    QVERIFY(std::fabs(back.phaseShiftDeg - 180.0) < 1e-6);
    QCOMPARE(back.scheme, SCHEME_QAM4);
}

// Runs without an application object, which is enough as long as the code under test needs no
// window or event loop.
QTEST_APPLESS_MAIN(TestParams)
#include "test_params.moc"
