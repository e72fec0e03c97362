// The constellation: its points against the mapping tables worked out by
// hand, the symbols in order, the points against the samples the engine
// actually sends, the scale of the plot, the window and its menu item.
#include "EngineKernels.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "constellation/ConstellationDlg.h"
#include "constellation/ConstellationGeometry.h"
#include "constellation/ConstellationScale.h"
#include "constellation/ConstellationView.h"
#include "engine/BitClock.h"
#include "res/resource.h"

#include <QImage>
#include <QTest>

#include <cmath>

using namespace constellation;

// Lets ModScheme be the type of a test data column. It must stand at global scope and before the
// first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ModScheme)

namespace {

// The inner level of 16-QAM. With the outer level at 1, the four levels -1, -1/3, 1/3 and 1 are
// equally spaced, 2/3 apart.
constexpr double kThird = 1.0 / 3.0;

// Builds the parameters of one run. A simTime of 0 stands for 1 ms per bit, which at 1000 Hz is
// one carrier period: "0110" lasts 4 ms. The shift is given in degrees and stored in radians.
ModParams Record(ModScheme scheme, const QString& sequence, double shiftDegrees = 180.0,
                 double amplitude = 1.0, double simTime = 0.0)
{
    ModParams p;
    p.sequence = sequence;
    p.carrierFrequency = 1000.0;
    p.simTime = simTime > 0.0 ? simTime : 0.001 * sequence.size();
    p.carrierAmplitude = amplitude;
    p.deviation = 500.0;
    p.phaseShift = shiftDegrees * RAD_PER_DEG;
    p.scheme = scheme;
    return p;
}

// The pointer leads into c.points, so it is good only while that constellation lives unchanged.
// Null when no point bears the label.
const ConstellationPoint* PointLabelled(const Constellation& c, const QString& label)
{
    for (const ConstellationPoint& p : c.points) {
        if (p.label == label)
            return &p;
    }
    return nullptr;
}

// sent holds indices into points, one for each transmitted symbol, so a point sent twice gives its
// label twice.
std::vector<QString> SentLabels(const Constellation& c)
{
    std::vector<QString> labels;
    for (std::size_t k : c.sent)
        labels.push_back(c.points[k].label);
    return labels;
}

// The first sample of each bit of a run of `p`, and the sample count at the end.
std::vector<unsigned> BitStarts(const ModParams& p, const std::vector<double>& x)
{
    // Takes the bit count, duration and carrier period of the record together with the sample axis
    // of the run, so the boundaries found are those of that run's own samples.
    engine::BitClock clock(p.sequence.size(), p.simTime, 1.0 / p.carrierFrequency, x.data(), unsigned(x.size()));
    std::vector<unsigned> starts{0};
    // Ends when a start reaches the sample count. Interval k is then the samples from starts[k] up
    // to, but not including, starts[k + 1], and the last interval needs no special case.
    while (starts.back() < x.size())
        starts.push_back(clock.NextBitStart());
    return starts;
}

} // namespace

// The tests go from the inside out: the points computed from a record, the same points against the
// samples of the engine, the scale that maps them to pixels, the painted view, and last the menu
// item and the window.
class TestConstellation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void qamPointsFollowTheTables_data();
    void qamPointsFollowTheTables();
    void phaseKeyingPoints_data();
    void phaseKeyingPoints();
    void dpskShowsTheStatesTransmitted();
    void symbolsInOrder_data();
    void symbolsInOrder();
    void pointsAreWhatTheEngineSends_data();
    void pointsAreWhatTheEngineSends();
    void onlyTransmittedBitsAreSymbols();
    void symbolNumbersAreCut();
    void niceSteps_data();
    void niceSteps();
    void scaleIsSquareAndCentred_data();
    void scaleIsSquareAndCentred();
    void paintingHighlightsSentPoints();
    void menuItemOnlyForPhaseAndQam_data();
    void menuItemOnlyForPhaseAndQam();
    void windowOpensAndResizes();
};

// Both tables worked out by hand from the rules of the two mappings.
void TestConstellation::qamPointsFollowTheTables_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<double>("inPhase");
    QTest::addColumn<double>("quadrature");
    const struct {
        const char* bits;
        double i, q;
    } qam4[] = {{"00", 1, 1}, {"01", 1, -1}, {"10", -1, 1}, {"11", -1, -1}};
    for (const auto& row : qam4)
        QTest::addRow("4-QAM %s", row.bits) << SCHEME_QAM4 << row.bits << row.i << row.q;
    const struct {
        const char* bits;
        double i, q;
    } qam16[] = {
        {"0000", -kThird, -kThird}, {"0001", -kThird, -1},     {"0010", -1, -kThird},     {"0011", -1, -1},
        {"0100", -kThird, kThird},  {"0101", -1, kThird},      {"0110", -kThird, 1},      {"0111", -1, 1},
        {"1000", kThird, -kThird},  {"1001", 1, -kThird},      {"1010", kThird, -1},      {"1011", 1, -1},
        {"1100", kThird, kThird},   {"1101", kThird, 1},       {"1110", 1, kThird},       {"1111", 1, 1},
    };
    for (const auto& row : qam16)
        QTest::addRow("16-QAM %s", row.bits) << SCHEME_QAM16 << row.bits << row.i << row.q;
}

void TestConstellation::qamPointsFollowTheTables()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, bits);
    QFETCH(double, inPhase);
    QFETCH(double, quadrature);
    // The amplitude does not scale QAM: 5 V changes nothing.
    const Constellation c = ConstellationOf(Record(scheme, bits, 180.0, 5.0));
    // The whole table is present, sent or not: one symbol was transmitted, yet 4 or 16 points are
    // expected.
    QCOMPARE(c.points.size(), std::size_t(scheme == SCHEME_QAM4 ? 4 : 16));
    const ConstellationPoint* p = PointLabelled(c, bits);
    QVERIFY(p);
    QCOMPARE(p->inPhase, inPhase);
    QCOMPARE(p->quadrature, quadrature);
    QCOMPARE(c.sent.size(), std::size_t(1));
    QCOMPARE(c.points[c.sent[0]].label, bits);
}

void TestConstellation::phaseKeyingPoints_data()
{
    QTest::addColumn<double>("shiftDegrees");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QPointF>>("points");
    // Bit 0 lies at (A, 0) and bit 1 at (A cos φ, A sin φ), with φ the shift: 180° at 2 V gives
    // (-2, 0).
    QTest::newRow("180°, 2 V") << 180.0 << 2.0 << QStringList{"0", "1"}
                              << QList<QPointF>{{2.0, 0.0}, {-2.0, 0.0}};
    QTest::newRow("90°, 1.5 V") << 90.0 << 1.5 << QStringList{"0", "1"}
                               << QList<QPointF>{{1.5, 0.0}, {0.0, 1.5}};
    // A negative shift turns clockwise: the cosine and sine of -45° are √0.5 and -√0.5, about
    // 0.707 and -0.707.
    QTest::newRow("-45°, 1 V") << -45.0 << 1.0 << QStringList{"0", "1"}
                              << QList<QPointF>{{1.0, 0.0}, {std::sqrt(0.5), -std::sqrt(0.5)}};
    // A whole turn puts both bits on one point.
    QTest::newRow("360°") << 360.0 << 1.0 << QStringList{"0 / 1"} << QList<QPointF>{{1.0, 0.0}};
}

void TestConstellation::phaseKeyingPoints()
{
    QFETCH(double, shiftDegrees);
    QFETCH(double, amplitude);
    QFETCH(QStringList, labels);
    QFETCH(QList<QPointF>, points);
    const Constellation c = ConstellationOf(Record(SCHEME_PSK, QStringLiteral("0110"), shiftDegrees, amplitude));
    QCOMPARE(c.points.size(), std::size_t(labels.size()));
    // Labels and points are compared by position, so the order of the points is checked too.
    for (qsizetype k = 0; k < labels.size(); ++k) {
        QCOMPARE(c.points[k].label, labels[k]);
        // An absolute tolerance, because a coordinate meant to be 0 comes out of the sine or
        // cosine as a tiny non-zero number, which a relative comparison with 0 would reject.
        QVERIFY(std::abs(c.points[k].inPhase - points[k].x()) < 1e-6);
        QVERIFY(std::abs(c.points[k].quadrature - points[k].y()) < 1e-6);
    }
    QCOMPARE(c.Reach(), amplitude);
}

// The phase during bit j is the shift times the ones among bits 1..j.
void TestConstellation::dpskShowsTheStatesTransmitted()
{
    // 1111 at 90°: four states round the circle, one per bit.
    Constellation c = ConstellationOf(Record(SCHEME_DPSK, QStringLiteral("1111"), 90.0, 2.0));
    // The first bit adds no turn and each of the three ones after it adds 90°.
    QCOMPARE(SentLabels(c), (std::vector<QString>{"0°", "90°", "180°", "270°"}));
    QCOMPARE(c.points.size(), std::size_t(4));
    QVERIFY(std::abs(c.points[1].inPhase) < 1e-6 && std::abs(c.points[1].quadrature - 2.0) < 1e-6);
    // 270° points straight down, to (0, -2).
    QVERIFY(std::abs(c.points[3].quadrature + 2.0) < 1e-6);

    // 1011 at 180°: the first bit is sent at 0 whatever it is, then 0, 180,
    // and 360 = the first state again; only two states were transmitted.
    c = ConstellationOf(Record(SCHEME_DPSK, QStringLiteral("1011"), 180.0));
    QCOMPARE(SentLabels(c), (std::vector<QString>{"0°", "0°", "180°", "0°"}));
    QCOMPARE(c.points.size(), std::size_t(2));

    // Only zeros after the first bit: the carrier itself, one state.
    c = ConstellationOf(Record(SCHEME_DPSK, QStringLiteral("1000"), 45.0));
    QCOMPARE(c.points.size(), std::size_t(1));
    // sent repeats index 0 once per bit: one state on the plot, but still four symbols
    // transmitted.
    QCOMPARE(c.sent, (std::vector<std::size_t>{0, 0, 0, 0}));

    // Labels are brought into a single positive turn: -90° is written as 270°.
    QCOMPARE(PhaseLabel(-0.5 * M_PI), QStringLiteral("270°"));
    // Three shifts of 37.5° make 112.5°, so the label has to keep the decimal.
    QCOMPARE(PhaseLabel(37.5 * M_PI / 180.0 * 3.0), QStringLiteral("112.5°"));
}

void TestConstellation::symbolsInOrder_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("PSK") << SCHEME_PSK << "1101" << QStringList{"1", "1", "0", "1"};
    // Two bits to a symbol: 101100 is cut into 10, 11 and 00. The 16-QAM row is cut every four
    // bits.
    QTest::newRow("4-QAM") << SCHEME_QAM4 << "101100" << QStringList{"10", "11", "00"};
    QTest::newRow("16-QAM") << SCHEME_QAM16 << "01101001" << QStringList{"0110", "1001"};
}

void TestConstellation::symbolsInOrder()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    QFETCH(QStringList, sent);
    const Constellation c = ConstellationOf(Record(scheme, sequence));
    const std::vector<QString> labels = SentLabels(c);
    QCOMPARE(QStringList(labels.begin(), labels.end()), sent);
}

// Each sample of the modulated signal is I * sin + Q * cos of the carrier
// phase for phase keying, and Q * sin + I * cos of the symbol's own phase
// for QAM, with the point of the symbol its bit belongs to.
void TestConstellation::pointsAreWhatTheEngineSends_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<double>("shiftDegrees");
    QTest::newRow("PSK 120°") << SCHEME_PSK << "10110" << 120.0;
    // The phases are 0, 90, 90, 180, 270, 360 and 360 degrees, so the last two bits fall back on
    // the first state after a full turn.
    QTest::newRow("DPSK 90°") << SCHEME_DPSK << "1101110" << 90.0;
    // Nine ones after the first bit reach 9 × 37° = 333°, just short of a turn: ten bits with ten
    // different states.
    QTest::newRow("DPSK 37°") << SCHEME_DPSK << "0111111111" << 37.0;
    QTest::newRow("4-QAM") << SCHEME_QAM4 << "10110100" << 0.0;
    QTest::newRow("16-QAM") << SCHEME_QAM16 << "0110100111000011" << 0.0;
}

void TestConstellation::pointsAreWhatTheEngineSends()
{
    QFETCH(ModScheme, scheme);
    QFETCH(QString, sequence);
    QFETCH(double, shiftDegrees);
    // An amplitude other than 1 shows that phase keying scales with it while QAM does not.
    const ModParams p = Record(scheme, sequence, shiftDegrees, 1.7);
    KernelRun run;
    RunKernels(p, run);
    const Constellation c = ConstellationOf(p);
    const std::vector<unsigned> starts = BitStarts(p, run.modulated.x);
    const bool qam = FamilyOf(scheme) == MOD_QAM;
    // One symbol per bit for phase keying, one per two or four bits for QAM: 8 bits of 4-QAM and
    // 16 bits of 16-QAM both make 4 symbols.
    QCOMPARE(c.sent.size(), qam ? std::size_t(sequence.size() / (scheme == SCHEME_QAM4 ? 2 : 4))
                                : std::size_t(sequence.size()));
    for (std::size_t k = 0; k < c.sent.size(); ++k) {
        const ConstellationPoint& point = c.points[c.sent[k]];
        // Symbol k fills the k-th interval of the bit clock for QAM as well, so a symbol of
        // several bits lasts one bit time and starts can be indexed by symbol.
        for (unsigned j = starts[k]; j < starts[k + 1]; ++j) {
            const double t = run.modulated.x[j];
            // The sample axis read again from its beginning: the phase of a QAM symbol starts over
            // at each symbol, while t runs on through the whole signal.
            const double tau = run.modulated.x[j - starts[k]];
            const double expected = qam ? point.quadrature * std::sin(tau) + point.inPhase * std::cos(tau)
                                        : point.inPhase * std::sin(t) + point.quadrature * std::cos(t);
            if (std::abs(run.modulated.y[j] - expected) > 1e-6)
                QFAIL(qPrintable(QStringLiteral("symbol %1, sample %2: %3, the point gives %4")
                                     .arg(k).arg(j).arg(run.modulated.y[j]).arg(expected)));
        }
    }
}

// Defaults with T = 0.1 s: the signal is cut at 3000 samples inside bit 6.
void TestConstellation::onlyTransmittedBitsAreSymbols()
{
    // Eight bits over 0.1 s take 12.5 ms each. The cut falls inside bit 6, counted from 0, and a
    // bit sent in part still counts, which makes 7.
    ModParams p = Record(SCHEME_PSK, QStringLiteral("10101010"));
    p.carrierFrequency = 1500.0;
    p.simTime = 0.1;
    QCOMPARE(BitsTransmitted(p), qsizetype(7));
    QCOMPARE(ConstellationOf(p).sent.size(), std::size_t(7));
    // In 20 ms the eight bits end before the sample limit, so all of them are transmitted.
    p.simTime = 0.02;
    QCOMPARE(BitsTransmitted(p), qsizetype(8));
    // 16 bits over 0.2 s: 7 bits fit, so 7 of the 8 symbols of 4-QAM.
    p = Record(SCHEME_QAM4, QStringLiteral("1011010011100001"));
    p.carrierFrequency = 1500.0;
    // The bit time is again 0.2 s / 16 = 12.5 ms, so the cut comes at the same place as before.
    p.simTime = 0.2;
    QCOMPARE(ConstellationOf(p).sent.size(), std::size_t(7));
    // Amplitude keying has no constellation: the result is empty rather than an error.
    p.scheme = SCHEME_ASK;
    QVERIFY(ConstellationOf(p).points.empty());
}

void TestConstellation::symbolNumbersAreCut()
{
    const Constellation c = ConstellationOf(Record(SCHEME_PSK, QStringLiteral("10101010")));
    // Symbols are numbered from 1. The ones of 10101010 are symbols 1, 3, 5 and 7, and all four
    // fit within the limit of 8.
    QCOMPARE(SymbolNumbers(c.sent, c.sent[0], 8), QStringLiteral("1, 3, 5, 7"));
    QCOMPARE(SymbolNumbers(c.sent, c.sent[1], 8), QStringLiteral("2, 4, 6, 8"));
    // Past the limit the list breaks off with an ellipsis, and the total, here 4, follows in
    // brackets.
    QCOMPARE(SymbolNumbers(c.sent, c.sent[0], 3), QStringLiteral("1, 3, 5, … (4)"));
    // No symbol was sent at point 7, so the text is empty.
    QCOMPARE(SymbolNumbers(c.sent, 7, 8), QString());
}

void TestConstellation::niceSteps_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    // Each expected step is the smallest of 1, 2 or 5 times a power of ten that is not below a
    // quarter of the span: 1.5 / 4 = 0.375 gives 0.5, and 13.3 / 4 = 3.325 gives 5.
    QTest::newRow("1.5 V") << 1.5 << 0.5;
    QTest::newRow("2 V") << 2.0 << 0.5;
    QTest::newRow("0.4 V") << 0.4 << 0.1;
    QTest::newRow("13.3 V") << 13.3 << 5.0;
    QTest::newRow("1e-3 V") << 1e-3 << 0.0005;
    QTest::newRow("8e6 V") << 8e6 << 2e6;
    // The parameter dialog's limits of the amplitude.
    QTest::newRow("1.5e300 V") << 1.5e300 << 5e299;
    QTest::newRow("1.5e-300 V") << 1.5e-300 << 5e-301;
}

void TestConstellation::niceSteps()
{
    QFETCH(double, span);
    QFETCH(double, step);
    QCOMPARE(NiceStep(span, 4), step);
    // The full scale is one and a half times the reach of the points, so a reach of span / 1.5
    // gives an axis of exactly span.
    const ConstellationScale scale(QSize(400, 400), {0, 0, 0, 0}, span / 1.5);
    const std::vector<double> ticks = scale.Ticks();
    // The ticks are symmetric about zero, so their number is odd and zero is the middle one.
    QCOMPARE(ticks.size() % 2, std::size_t(1));
    QCOMPARE(ticks[ticks.size() / 2], 0.0);
    // The small allowance is for rounding when the last tick falls right on the full scale. The
    // next line checks the other side: one more step would pass it, so no tick is left out.
    QVERIFY(ticks.back() <= scale.FullScale() * (1 + 1e-12));
    QVERIFY(ticks.back() + scale.TickStep() > scale.FullScale());
}

void TestConstellation::scaleIsSquareAndCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(900, 300);
    QTest::newRow("tall") << QSize(250, 700);
    // Smaller than the margins themselves, which take 70 pixels in each direction. Only the square
    // shape, the scale and the mapping are checked for it.
    QTest::newRow("tiny") << QSize(40, 30);
}

void TestConstellation::scaleIsSquareAndCentred()
{
    QFETCH(QSize, size);
    const Margins margins{50, 30, 20, 40};
    const ConstellationScale scale(size, margins, 4.0 / 3.0);
    const QRectF plot = scale.Plot();
    QCOMPARE(plot.width(), plot.height());
    // 4/3 × 1.5 = 2.
    QCOMPARE(scale.FullScale(), 2.0);
    if (size.width() > 100) {
        QVERIFY(plot.left() >= margins.left && plot.right() <= size.width() - margins.right);
        QVERIFY(plot.top() >= margins.top && plot.bottom() <= size.height() - margins.bottom);
        // The square either stands in from the left or top margin, centred in the longer
        // direction, or fills the smaller side of the room: 900 by 300 leaves 830 by 230 for it.
        QVERIFY(std::max(plot.left() - margins.left, plot.top() - margins.top) > 0.0
                || plot.width() == std::min(size.width() - 70.0, size.height() - 70.0));
    }
    QCOMPARE(scale.ToPixel(0, 0), plot.center());
    QCOMPARE(scale.ToPixel(2.0, 2.0), plot.topRight());
    QCOMPARE(scale.ToPixel(-2.0, -2.0), plot.bottomLeft());
    // No points: one volt each side rather than a scale of nothing.
    QCOMPARE(ConstellationScale(size, margins, 0.0).FullScale(), 1.0);
}

// The sent point is filled with the highlight colour, the others are not.
void TestConstellation::paintingHighlightsSentPoints()
{
    ConstellationView view;
    view.resize(400, 400);
    // 0011 sends the symbols 00 and 11, leaving 01 and 10 as points that are drawn but not sent.
    view.SetConstellation(ConstellationOf(Record(SCHEME_QAM4, QStringLiteral("0011"))), QStringLiteral("4-QAM"));
    QImage image(view.size(), QImage::Format_RGB32);
    // Paints the view into the image without showing it on screen.
    view.render(&image);
    // Reads the pixel at the centre of a point's marker, found through the view's own scale. The
    // label must exist, since the pointer is used unchecked.
    const auto colourAt = [&](const QString& label) {
        const ConstellationPoint* p = PointLabelled(view.Shown(), label);
        return image.pixelColor(view.Scale().ToPixel(p->inPhase, p->quadrature).toPoint());
    };
    QCOMPARE(colourAt(QStringLiteral("00")), QColor(0, 90, 200));
    QCOMPARE(colourAt(QStringLiteral("11")), QColor(0, 90, 200));
    QCOMPARE(colourAt(QStringLiteral("01")), QColor(Qt::white));
    QCOMPARE(colourAt(QStringLiteral("10")), QColor(Qt::white));

    // At the amplitude limits the points stay where the scale puts them.
    for (double amplitude : {1e300, 1e-300}) {
        // Only bit 1 is sent, so bit 0 has to stay white. Squaring these amplitudes would overflow
        // to infinity or vanish to 0, so a reach or scale worked out through plain squares would
        // lose the points.
        view.SetConstellation(ConstellationOf(Record(SCHEME_PSK, QStringLiteral("1"), 90.0, amplitude)), QString());
        view.render(&image);
        QCOMPARE(colourAt(QStringLiteral("1")), QColor(0, 90, 200));
        QCOMPARE(colourAt(QStringLiteral("0")), QColor(Qt::white));
    }
}

void TestConstellation::menuItemOnlyForPhaseAndQam_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<bool>("enabled");
    // Schemes that key the amplitude or the frequency have no phase states to plot, so their item
    // stays disabled.
    QTest::newRow("ASK") << SCHEME_ASK << false;
    QTest::newRow("OOK") << SCHEME_OOK << false;
    QTest::newRow("FSK") << SCHEME_FSK << false;
    QTest::newRow("CPFSK") << SCHEME_CPFSK << false;
    QTest::newRow("PSK") << SCHEME_PSK << true;
    QTest::newRow("DPSK") << SCHEME_DPSK << true;
    QTest::newRow("4-QAM") << SCHEME_QAM4 << true;
    QTest::newRow("16-QAM") << SCHEME_QAM16 << true;
}

void TestConstellation::menuItemOnlyForPhaseAndQam()
{
    QFETCH(ModScheme, scheme);
    QFETCH(bool, enabled);
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    window->UpdateAllCommandUI();
    QAction* item = ActionOf(*window, ID_VIEW_CONSTELLATION);
    QVERIFY(item);
    QVERIFY(!item->isEnabled());  // nothing modulated yet
    // The item depends both on the scheme and on a finished run, so the record is set, the engine
    // run and the result marked as accepted before its state is read.
    SetDefaultRecord(window->Params(), scheme);
    RunEngineOf(*window);
    MarkRunAccepted(*window);
    QCOMPARE(item->isEnabled(), enabled);
    // A disabled item opens nothing, even when its handler is reached.
    item->trigger();
    // The host notes the title of each modal dialog, so the count tells whether a window was
    // opened.
    QCOMPARE(host.modalTitles.size(), enabled ? 1 : 0);
}

void TestConstellation::windowOpensAndResizes()
{
    // Declared before the window so that it is destroyed after it.
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    SetDefaultRecord(window->Params(), SCHEME_QAM16);
    window->ModulateQam();
    MarkRunAccepted(*window);
    QSize small, large;
    QRectF plotSmall, plotLarge;
    QString caption;
    std::vector<QString> sent;
    // The script must be queued before the menu item is triggered, since trigger() returns only
    // once the modal dialog has closed. What it reads is copied into the variables above, because
    // the dialog is gone when they are checked.
    host.modalScripts.push_back([&](CDialog& dialog) {
        // The cast holds only because the constellation item is the one triggered below; the title
        // is checked afterwards.
        auto& shown = static_cast<ConstellationDlg&>(dialog);
        caption = shown.View().Caption();
        sent = SentLabels(shown.View().Shown());
        // Sizes are final only once the window is on screen. A failed check here leaves the lambda
        // alone, not the test function.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        small = shown.View().size();
        plotSmall = shown.View().Scale().Plot();
        dialog.resize(dialog.width() * 2, dialog.height() + 300);
        // Lets the resize and the new layout take effect before the geometry is read again.
        QCoreApplication::processEvents();
        large = shown.View().size();
        plotLarge = shown.View().Scale().Plot();
        QVERIFY(shown.View().geometry().bottom() < dialog.GetDlgItem(IDOK)->geometry().top());
        // Space presses the focused OK button, which closes the dialog and lets trigger() return.
        QTest::keyClick(dialog.GetDlgItem(IDOK), Qt::Key_Space);
    });
    ActionOf(*window, ID_VIEW_CONSTELLATION)->trigger();
    QCOMPARE(host.modalTitles, QStringList{QStringLiteral("Costellazione")});
    QVERIFY(host.unexpected.isEmpty());
    QCOMPARE(caption, QStringLiteral("16-QAM\nVmto(t) = I cos(ωt) + Q sin(ωt)"));
    // The default sequence gives two symbols on the same point, and both are listed.
    QCOMPARE(sent, (std::vector<QString>{"1010", "1010"}));
    // The view has to take most of the space gained: over half as wide again, and more than 200 of
    // the 300 pixels added in height.
    QVERIFY(large.width() > small.width() * 3 / 2 && large.height() > small.height() + 200);
    // The plot is square, so it can widen this much only if the view has grown in both directions.
    QVERIFY(plotLarge.width() > plotSmall.width() + 150);
    // The caption depends on the record alone, so the phase keying form is checked without opening
    // a window; unlike the QAM one it states amplitude and shift.
    QCOMPARE(ConstellationCaption(Record(SCHEME_DPSK, QStringLiteral("10"), 90.0, 2.0)),
             QStringLiteral("DPSK · A 2 V · Δφ 90°\nI in fase con Vp(t), Q in quadratura; un 1 avanza la fase di Δφ"));
}

// Widgets are created here, so the tests need a full QApplication.
QTEST_MAIN(TestConstellation)
#include "test_constellation.moc"
