// The spectrum window's views: hertz and decibels, the shading of the
// aliases, the labelled lines, the count of the carrier and its sidebands,
// the layout as the window grows, and the choices remembered across runs.
#include "ScriptedDialogHost.h"
#include "TestSupport.h"
#include "TwoToneSignal.h"

#include "app/QuendraDlg.h"
#include "brevant/CSignal.h"
#include "platform/CWinApp.h"
#include "platform/TemplateLayout.h"
#include "res/resource.h"
#include "spectrum/SpectrumAxis.h"
#include "spectrum/SpectrumDlg.h"
#include "spectrum/SpectrumLayout.h"
#include "spectrum/SpectrumSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace spectrum;

namespace {

// Runs the axis, decibel, alias, label and layout functions on tables of numbers, then opens the
// real dialog to check that the same rules hold in a live window. Qt Test pairs a slot whose name
// ends in _data with the slot of the plain name and runs the latter once per row. The window tests
// share OpenSpectrum: they send a command or a resize, then take a fresh frame and read the lines,
// labels and ticks from it. The settings store is the state that could leak between tests, so it
// is emptied before each run, and the tests of memory close one window and open another within a
// single slot.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The defaults are filled in first and the two arguments written over them. In the other order
// SetDefaultRecord could wipe the values a row asks for.
ModParams AskParams(double carrierFrequency = 1500.0, double simTime = 0.02)
{
    ModParams params;
    SetDefaultRecord(params);
    params.carrierFrequency = carrierFrequency;
    params.simTime = simTime;
    return params;
}

// A spectrum window opened (initialised and shown, without a modal loop).
struct OpenSpectrum {
    // The order of these members matters: the window is given the addresses of the signal and the
    // parameters, so both must be built before it and destroyed after it. A test may change either
    // one later and the window sees the change.
    CSignal signal;
    ModParams params;
    CSpectrumDlg window{QStringLiteral("Spettro di prova"), &params, &signal, nullptr};

    explicit OpenSpectrum(CSignal s = TwoToneSignal(), ModParams p = AskParams())
        : signal(std::move(s)), params(p)
    {
        window.InitModal();
        window.show();
    }

    // Goes the way a user would: the text is put in the field first, because the command reads the
    // count from there. A count of 40 gives harmonics 0 to 40, so the signal then holds 41
    // amplitudes.
    void Refresh(const QString& count)
    {
        window.GetDlgItemAs<QLineEdit>(IDC_HARMONICS_COUNT)->setText(count);
        window.ExecuteCommand(IDC_REFRESH);
    }

    // Lays the plot out for the size the scope has now. The result is a snapshot, so it has to be
    // taken again after a refresh, a change of view or a resize.
    SpectrumFrame Frame() const { return window.Scope().FrameFor(QRectF(window.Scope().rect())); }
};

// The modulated signal of an ASK run of the engine.
CSignal ModulatedAsk(const ModParams& params)
{
    // The record goes in before the modulation runs, since the run takes its carrier and duration
    // from it. The signal is returned by value because the dialog ends with this function.
    CQuendraDlg main;
    main.Params() = params;
    main.ModulateAmplitude();
    return main.Modulated();
}

// An action that is missing or cannot be checked also gives false, so a false result does not
// prove that the action exists.
bool Checked(const CDialog& window, unsigned id)
{
    QAction* action = ActionOf(window, id);
    return action && action->isCheckable() && action->isChecked();
}

// Label boxes of `width` x 10 centred over lines `spacing` pixels apart,
// the tops of the lines 100 pixels per unit of amplitude above y = 200.
struct LabelScene {
    std::vector<QRectF> boxes;
    std::vector<QPointF> tops;

    LabelScene(const std::vector<double>& amplitudes, double spacing, double width)
    {
        for (std::size_t k = 0; k < amplitudes.size(); ++k) {
            const QPointF top(spacing * static_cast<double>(k), 200.0 - 100.0 * amplitudes[k]);
            tops.push_back(top);
            boxes.emplace_back(top.x() - width / 2.0, top.y() - 14.0, width, 10.0);
        }
    }
};

}  // namespace

class TestSpectrumView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void harmonicHz_data();
    void harmonicHz();
    void hertzAxis_data();
    void hertzAxis();
    void frequencyText_data();
    void frequencyText();
    void decibels_data();
    void decibels();
    void aliasStart_data();
    void aliasStart();
    void aliasShadingInThePlot();
    void labelSelection_data();
    void labelSelection();
    void labelsOfARun();
    void oddInput_data();
    void oddInput();
    void carrierCountArithmetic_data();
    void carrierCountArithmetic();
    void carrierCountOfARun_data();
    void carrierCountOfARun();

    void layoutShares_data();
    void layoutShares();
    void windowGrowsPlotAndTable();
    void viewChoicesRemembered();
    void sizeRemembered();

private:
    // A member rather than a local, so one application object lives through the whole run and is
    // there whenever a test opens a window.
    CWinApp m_app;
};

void TestSpectrumView::initTestCase()
{
    // Must come before the check below, which makes sure the settings file is not under the user's
    // .config folder. If that check fails Qt Test runs none of the tests, so init() never gets to
    // clear a user's real settings.
    InitWindowTests();
    // The settings live in the test's own folder (TestSupport.h).
    QVERIFY(!QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

void TestSpectrumView::init()
{
    // Qt Test calls this before each data row as well as before each plain test. Without it a size
    // or view stored by one test would change how the next window opens.
    QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra")).clear();
}

void TestSpectrumView::harmonicHz_data()
{
    QTest::addColumn<unsigned>("points");
    QTest::addColumn<double>("carrier");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("hertz");
    // 25 samples a carrier period: N = 750 intervals of 1/37500 s is 0.02 s.
    QTest::newRow("harmonic 0") << 751u << 1500.0 << 0.0 << 0.0;
    // The samples are 1 / (25 x 1500) s apart, and 751 of them enclose 750 intervals, so the first
    // harmonic is 37500 / 750 = 50 Hz. Dividing by the 751 samples instead would give 49.93 Hz.
    QTest::newRow("first") << 751u << 1500.0 << 1.0 << 50.0;
    QTest::newRow("carrier") << 751u << 1500.0 << 30.0 << 1500.0;
    // Cut at 3000 samples: 2999 intervals, 12.504 Hz apart, not 10.
    QTest::newRow("cut signal") << 3000u << 1500.0 << 10.0 << 125.0416805601867;
    QTest::newRow("between two grid lines") << 3000u << 1500.0 << 0.5 << 6.252084028009335;
}

void TestSpectrumView::harmonicHz()
{
    QFETCH(unsigned, points);
    QFETCH(double, carrier);
    QFETCH(double, k);
    QFETCH(double, hertz);
    OpenSpectrum open(TwoToneSignal(), AskParams(carrier));
    // The sample count is changed after the window has opened, which works because the frequency
    // is worked out from the signal when asked for. The two tones themselves play no part in the
    // expected value.
    open.signal.RedimXY(points);
    const double first = open.window.FirstHarmonicFrequency();
    // The tolerance is relative above 1 Hz and absolute below it, so the row that expects exactly
    // 0 Hz still has some room.
    QVERIFY(std::fabs(HarmonicHz(k, first) - hertz) <= 1e-9 * std::max(1.0, hertz));
}

void TestSpectrumView::hertzAxis_data()
{
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("first");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("position");  // of the tick labelled `label`
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("ticks");
    // 0..1650 Hz in ten parts: steps of 100 Hz, written in kHz.
    QTest::newRow("kHz") << 33.0 << 50.0 << "f [kHz]" << 30.0 << "1.5" << 17;
    // 0..330 Hz: steps of 20 Hz, so ticks fall between harmonics.
    // 0..412.5 Hz: steps of 20 Hz, which fall between harmonics 12.5 Hz apart.
    QTest::newRow("Hz, between harmonics") << 33.0 << 12.5 << "f [Hz]" << 1.6 << "20" << 21;
    // Positions are counted in harmonics whatever the unit of the labels: 1.6 MHz / 100 kHz puts
    // the tick at 16. The axis ends at 2 MHz, so steps of 0.2 MHz from zero give 11 ticks.
    QTest::newRow("MHz") << 20.0 << 1e5 << "f [MHz]" << 16.0 << "1.6" << 11;
    // Without a first frequency there is nothing to scale by, so the axis falls back to harmonic
    // numbers and their title. From 0 to 33 it steps by 2 and ends at 32, which makes 17 ticks.
    QTest::newRow("no frequency: numbers") << 33.0 << 0.0 << "Armonica" << 30.0 << "30" << 17;
}

void TestSpectrumView::hertzAxis()
{
    QFETCH(double, hi);
    QFETCH(double, first);
    QFETCH(QString, title);
    QFETCH(double, position);
    QFETCH(QString, label);
    QFETCH(int, ticks);
    const FrequencyAxis axis = HertzAxis(-0.5, hi, first, 10.0);
    QCOMPARE(axis.title, title);
    QCOMPARE(int(axis.ticks.size()), ticks);
    // The tick is looked up by its label and its position compared afterwards, so a right number
    // at the wrong place fails. The check for end() must stay ahead of the access to the position.
    const auto tick = std::find_if(axis.ticks.begin(), axis.ticks.end(),
                                   [&](const AxisTick& t) { return t.label == label; });
    QVERIFY2(tick != axis.ticks.end(), qPrintable(label));
    QVERIFY(std::fabs(tick->position - position) < 1e-9);
    // The axis starts at -0.5 to leave room left of harmonic 0, yet the first tick must be at
    // zero: no negative frequency is written.
    QCOMPARE(axis.ticks.front().position, 0.0);

    // A short range must not be cut into fractions of a harmonic. Ten parts of 6.6 would be less
    // than one harmonic apart, but the ticks stay whole numbers from 0 to 6.
    const FrequencyAxis numbers = HarmonicNumberAxis(-0.5, 6.6, 10.0);
    QCOMPARE(numbers.ticks.size(), std::size_t(7));
    QCOMPARE(numbers.ticks.back().label, QStringLiteral("6"));
}

void TestSpectrumView::frequencyText_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0 Hz";
    QTest::newRow("hertz") << 50.0 << "50 Hz";
    QTest::newRow("four digits") << 12.50416805 << "12.5 Hz";
    QTest::newRow("kilohertz") << 1500.0 << "1.5 kHz";
    // The number has to be rounded before its unit is chosen. At four digits 999.96 becomes 1000,
    // and picking the unit first would write "1000 Hz".
    QTest::newRow("rounds up to the next unit") << 999.96 << "1 kHz";
    QTest::newRow("megahertz") << 2.4e6 << "2.4 MHz";
    QTest::newRow("slow") << 0.001 << "0.001 Hz";
    // There is no unit above MHz here, so a value this large goes back to plain hertz with an
    // exponent.
    QTest::newRow("beyond megahertz") << 1.5e12 << "1.5e+12 Hz";
    QTest::newRow("not a number") << kNaN << "-";
}

void TestSpectrumView::frequencyText()
{
    QFETCH(double, hertz);
    QFETCH(QString, text);
    QCOMPARE(FrequencyText(hertz), text);
}

void TestSpectrumView::decibels_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("strongest");
    QTest::addColumn<double>("db");
    QTest::newRow("the strongest") << 0.75 << 0.75 << 0.0;
    // The value is 20 log10(amplitude / strongest), so a ratio of 0.1 gives -20 and a ratio of 0.5
    // gives about -6.02.
    QTest::newRow("a tenth") << 0.1 << 1.0 << -20.0;
    QTest::newRow("half") << 0.5 << 1.0 << -6.020599913279624;
    QTest::newRow("a hundredth") << 0.03 << 3.0 << -40.0;
    QTest::newRow("at the floor") << 1e-4 << 1.0 << -80.0;
    QTest::newRow("below the floor") << 1e-7 << 1.0 << -80.0;
    // The logarithm has no finite value for zero and none at all for a negative ratio. These
    // inputs, a NaN and a missing strongest line give the floor, so the plot never receives an
    // infinity or a NaN from here.
    QTest::newRow("zero") << 0.0 << 1.0 << -80.0;
    QTest::newRow("negative") << -0.5 << 1.0 << -80.0;
    QTest::newRow("not a number") << kNaN << 1.0 << -80.0;
    QTest::newRow("no strongest") << 0.5 << 0.0 << -80.0;
}

void TestSpectrumView::decibels()
{
    QFETCH(double, amplitude);
    QFETCH(double, strongest);
    QFETCH(double, db);
    QVERIFY2(std::fabs(AmplitudeDb(amplitude, strongest) - db) < 1e-9, qPrintable(QString::number(AmplitudeDb(amplitude, strongest))));
}

void TestSpectrumView::aliasStart_data()
{
    QTest::addColumn<unsigned>("points");
    QTest::addColumn<unsigned>("firstAlias");
    QTest::addColumn<double>("shadeStart");
    // With N = points - 1 intervals, the first alias is the lowest harmonic not below N / 2: 32
    // for N = 64, and 33 for N = 65, where N / 2 is 32.5. The shade begins half a harmonic
    // earlier, midway between the last true line and the first alias.
    QTest::newRow("even N: N/2 is the first") << 65u << 32u << 31.5;
    QTest::newRow("odd N: the one above N/2") << 66u << 33u << 32.5;
    QTest::newRow("the proposed run") << 751u << 375u << 374.5;
    QTest::newRow("cut at 3000 samples") << 3000u << 1500u << 1499.5;
    QTest::newRow("one interval") << 2u << 1u << 0.5;
    // Zero stands for "no alias" and not for harmonic 0, and the shade start is then negative.
    // StrongestLineLabels takes a first alias of 0 in the same sense.
    QTest::newRow("one sample: no analysis") << 1u << 0u << -1.0;
    QTest::newRow("no samples") << 0u << 0u << -1.0;
}

void TestSpectrumView::aliasStart()
{
    QFETCH(unsigned, points);
    QFETCH(unsigned, firstAlias);
    QFETCH(double, shadeStart);
    QCOMPARE(FirstAliasHarmonic(points), firstAlias);
    QCOMPARE(AliasShadeStart(points), shadeStart);
}

void TestSpectrumView::aliasShadingInThePlot()
{
    ScriptedDialogHost host;
    OpenSpectrum open;  // N = 64

    // Harmonics 0 to 31: no alias among them, no band, no legend.
    open.Refresh(QStringLiteral("31"));
    SpectrumFrame frame = open.Frame();
    QVERIFY(!frame.aliasBand);
    QVERIFY(frame.aliasLegend.isEmpty());
    QVERIFY(std::none_of(frame.lines.begin(), frame.lines.end(), [](const HarmonicLine& l) { return l.alias; }));

    open.Refresh(QStringLiteral("40"));
    frame = open.Frame();
    // The band is an optional value, so this check has to pass before its edges are read below.
    QVERIFY(frame.aliasBand);
    QCOMPARE(frame.aliasBand->left(), frame.XToPixel(31.5));
    QCOMPARE(frame.aliasBand->right(), frame.plot.right());
    QCOMPARE(frame.aliasBand->top(), frame.plot.top());
    QVERIFY(frame.aliasLegend.contains(QStringLiteral("32")));
    for (const HarmonicLine& line : frame.lines) {
        QCOMPARE(line.alias, line.k >= 32);
        QCOMPARE(line.stem.x1() > frame.aliasBand->left(), line.k >= 32);
    }
    // The alias of harmonic 3 (at 64 - 3 = 61) is beyond the count; that
    // of harmonic 1 at 63 neither: the band shades lines 32 to 40.
    QCOMPARE(open.signal.m_nArmoniche, 41u);
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrumView::labelSelection_data()
{
    QTest::addColumn<std::vector<double>>("amplitudes");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<unsigned>("firstAlias");
    QTest::addColumn<unsigned>("maxLabels");
    QTest::addColumn<std::vector<unsigned>>("labelled");
    using A = std::vector<double>;
    using L = std::vector<unsigned>;
    // Boxes are 60 pixels wide.
    QTest::newRow("strongest first, in harmonic order, never the mean")
        << A{2.0, 0.3, 0.9, 0.1, 0.5, 0.7} << 100.0 << 0u << 3u << L{2, 4, 5};
    // The limit of 0.01 passed by the test is compared with the amplitude itself: 0.005 is a
    // quarter of the highest line in this row and still gets no label, while 0.02 does.
    QTest::newRow("weaker than a hundredth of the peak: none")
        << A{0.0, 0.005, 0.0, 0.02} << 100.0 << 0u << 5u << L{3};
    QTest::newRow("aliases get none") << A{0.0, 0.2, 0.3, 0.9, 0.8} << 100.0 << 3u << 5u << L{1, 2};
    // With room for one label and two equal lines, the choice must not depend on how the sort
    // treats ties.
    QTest::newRow("equal lines: the lower harmonic") << A{0.0, 0.5, 0.5} << 40.0 << 0u << 1u << L{1};
    // 40 pixels apart: neighbours at the same height would overlap, lines
    // two apart do not.
    QTest::newRow("side by side, the weaker leaves room")
        << A{0.0, 0.5, 0.49, 0.48, 0.47, 0.46} << 40.0 << 0u << 5u << L{1, 3, 5};
    // The strong line 2 rises through the box of line 1 (40 pixels away,
    // the box 30 to each side) but the weak line 3's box is lower and apart.
    QTest::newRow("a stronger line through the box") << A{0.0, 0.2, 0.9, 0.2, 0.0, 0.0} << 25.0 << 0u << 5u
                                                     << L{2};
    QTest::newRow("labels at different heights do not collide")
        << A{0.0, 0.2, 0.0, 0.9, 0.0} << 28.0 << 0u << 5u << L{1, 3};
}

void TestSpectrumView::labelSelection()
{
    QFETCH(std::vector<double>, amplitudes);
    QFETCH(double, spacing);
    QFETCH(unsigned, firstAlias);
    QFETCH(unsigned, maxLabels);
    QFETCH(std::vector<unsigned>, labelled);
    const LabelScene scene(amplitudes, spacing, 60.0);
    QCOMPARE(StrongestLineLabels(amplitudes, scene.boxes, scene.tops, 2.0, firstAlias, 0.01, maxLabels), labelled);
}

void TestSpectrumView::labelsOfARun()
{
    ScriptedDialogHost host;
    // The engine run and the window get equal records. The window derives its frequencies from its
    // own record, so a different carrier there would put wrong texts on the right lines.
    OpenSpectrum open(ModulatedAsk(AskParams()), AskParams());
    // A large window gives the labels room, and the events are processed so that the new layout is
    // in place before the frame is taken.
    open.window.resize(1240, 820);
    QCoreApplication::processEvents();
    open.window.ExecuteCommand(ID_SPECTRUM_CARRIER_COUNT);
    const SpectrumFrame frame = open.Frame();
    // The carrier at harmonic 30 and the first sidebands 4 harmonics (200 Hz)
    // away from it are the strongest lines; each carries its frequency.
    QVERIFY(frame.labels.size() <= kMaxLabels);
    QStringList texts;
    for (const LineLabel& label : frame.labels)
        texts << label.text;
    QVERIFY2(texts.contains(QStringLiteral("1.5 kHz")), qPrintable(texts.join(u',')));
    QVERIFY2(texts.contains(QStringLiteral("1.3 kHz")), qPrintable(texts.join(u',')));
    QVERIFY2(texts.contains(QStringLiteral("1.7 kHz")), qPrintable(texts.join(u',')));
    // Each box must lie wholly inside the plot, and each pair is compared once.
    for (std::size_t i = 0; i < frame.labels.size(); ++i) {
        QVERIFY(frame.plot.contains(frame.labels[i].box));
        for (std::size_t j = i + 1; j < frame.labels.size(); ++j)
            QVERIFY(!frame.labels[i].box.intersects(frame.labels[j].box));
    }
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrumView::oddInput_data()
{
    QTest::addColumn<std::vector<double>>("amplitudes");
    QTest::addColumn<double>("first");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("labels");
    using A = std::vector<double>;
    const QSizeF pane(620, 170);
    QTest::newRow("nothing computed") << A{} << 50.0 << pane << 0 << 0;
    // A NaN amplitude gives no line at all, neither at zero nor at the floor, so two of the four
    // remain and both are labelled.
    QTest::newRow("not numbers are left out") << A{kNaN, 1.0, kNaN, 0.5} << 50.0 << pane << 2 << 2;
    // Weak lines at -60 dB: above the floor, below the labels' share.
    const A weak{1e-3, 1.0, 1e-3, 0.5};
    QTest::newRow("no frequency: no labels") << weak << 0.0 << pane << 4 << 0;
    QTest::newRow("infinite frequency") << weak << qInf() << pane << 4 << 0;
    // The third harmonic is at 3e300 Hz, still below the largest double, so this row keeps its
    // labels where the infinite frequency loses them.
    QTest::newRow("frequencies near the largest double") << weak << 1e300 << pane << 4 << 2;
    // The label count for an empty pane is an upper bound here, because the exact count is
    // compared just for panes wider than 100 pixels.
    QTest::newRow("no room at all") << weak << 50.0 << QSizeF(0, 0) << 4 << int(kMaxLabels);
}

void TestSpectrumView::oddInput()
{
    QFETCH(std::vector<double>, amplitudes);
    QFETCH(double, first);
    QFETCH(QSizeF, size);
    QFETCH(int, lines);
    QFETCH(int, labels);
    ScopeSettings settings;
    // An empty list is handled apart because size() - 1.0 would be -1 and give a negative full
    // scale.
    settings.xFullScale = 1.1 * kAbscissaPerHarmonic * (amplitudes.empty() ? 0.0 : amplitudes.size() - 1.0);
    settings.yFullScale = 1.1;
    settings.playMode = ScopeCode::PlayStems;
    // The four combinations of the two views must agree on the number of lines. The weak lines at
    // -60 dB are what makes this hold in decibels, where a line at the floor is dropped.
    for (const bool hertz : {false, true}) {
        for (const bool decibel : {false, true}) {
            const SpectrumView view{hertz, decibel, 65, first, 1.0};
            const SpectrumFrame frame = LayOutSpectrum(amplitudes, settings, view, QRectF(QPointF(), size), QFont());
            QCOMPARE(int(frame.lines.size()), lines);
            QVERIFY(int(frame.labels.size()) <= labels);
            if (size.width() > 100)
                QCOMPARE(int(frame.labels.size()), labels);
            // Drawing needs finite coordinates even when the pane has no size or the frequency is
            // infinite.
            for (const HarmonicLine& line : frame.lines)
                QVERIFY(std::isfinite(line.stem.x1()) && std::isfinite(line.stem.y2()));
            for (const AxisTick& tick : frame.xAxis.ticks)
                QVERIFY(std::isfinite(tick.position) && !tick.label.isEmpty());
        }
    }
}

void TestSpectrumView::carrierCountArithmetic_data()
{
    QTest::addColumn<double>("carrier");
    QTest::addColumn<double>("first");
    QTest::addColumn<unsigned>("count");
    QTest::newRow("carrier at 30") << 1500.0 << 50.0 << 60u;
    // The carrier lies at 1500 / 12.504 = 119.96 harmonics. Twice that is 239.92, which becomes
    // 240, so the carrier stays in the middle with as much room above it as below.
    QTest::newRow("between two harmonics") << 1500.0 << 12.50416805601867 << 240u;
    // Twice 10 / 50 is 0.4, but a valid carrier gets at least one harmonic. Zero is kept for the
    // cases where no count can be given.
    QTest::newRow("below the first harmonic") << 10.0 << 50.0 << 1u;
    // The quotient overflows to infinity, so the bound has to be applied before the value is
    // turned into an unsigned number.
    QTest::newRow("more than the bound") << 1e300 << 1e-300 << MAX_HARMONICS;
    QTest::newRow("no carrier") << 0.0 << 50.0 << 0u;
    QTest::newRow("no analysis") << 1500.0 << 0.0 << 0u;
    QTest::newRow("not a number") << kNaN << 50.0 << 0u;
}

void TestSpectrumView::carrierCountArithmetic()
{
    QFETCH(double, carrier);
    QFETCH(double, first);
    QFETCH(unsigned, count);
    QCOMPARE(CarrierSidebandCount(carrier, first, MAX_HARMONICS), count);
}

void TestSpectrumView::carrierCountOfARun_data()
{
    QTest::addColumn<double>("carrier");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<bool>("carrierOnAHarmonic");
    QTest::newRow("proposed values: carrier 30") << 1500.0 << 0.02 << 60u << true;
    // 25 samples a period at 800 Hz make 20000 a second, so 0.04 s has 800 intervals and the
    // harmonics are 25 Hz apart. The carrier is then at 800 / 25 = 32 and the count is 64.
    QTest::newRow("800 Hz, 0.04 s: carrier 32") << 800.0 << 0.04 << 64u << true;
    // Cut at 3000 samples: the carrier at 2999 / 25 = 119.96.
    QTest::newRow("cut signal") << 1500.0 << 0.1 << 240u << false;
}

void TestSpectrumView::carrierCountOfARun()
{
    QFETCH(double, carrier);
    QFETCH(double, simTime);
    QFETCH(unsigned, count);
    QFETCH(bool, carrierOnAHarmonic);
    ScriptedDialogHost host;
    const ModParams params = AskParams(carrier, simTime);
    OpenSpectrum open(ModulatedAsk(params), params);
    QCOMPARE(open.window.GetDlgItemText(IDC_HARMONICS_COUNT), QStringLiteral("6"));
    QVERIFY(ActionOf(open.window, ID_SPECTRUM_CARRIER_COUNT)->isEnabled());

    open.window.ExecuteCommand(ID_SPECTRUM_CARRIER_COUNT);
    // One command has to reach the field, the dialog, the signal, the plot and the table together.
    // The last three hold one entry more than the count because harmonic 0 is stored and shown
    // too.
    QCOMPARE(open.window.GetDlgItemText(IDC_HARMONICS_COUNT), QString::number(count));
    QCOMPARE(open.window.NumHarmonics(), count);
    QCOMPARE(open.signal.m_nArmoniche, count + 1);
    QCOMPARE(open.window.Scope().Points().size(), std::size_t(count + 1));
    QCOMPARE(open.window.Grid().GetNumberRows(), long(count + 1));
    // When the carrier falls between two harmonics its strength spreads over its neighbours, so
    // the cut signal makes no claim about which line is the strongest.
    if (carrierOnAHarmonic) {
        // The strongest line of an ASK signal is its carrier, halfway.
        const double* a = open.signal.m_pArmAmpiezze;
        // The search starts at a + 1 to leave out the mean and ends one past the last harmonic.
        // Subtracting a, not a + 1, turns the result into the harmonic number itself: 30 for a
        // count of 60.
        const auto strongest = std::max_element(a + 1, a + count + 1) - a;
        QCOMPARE(unsigned(strongest), count / 2);
    }

    // A record without a carrier frequency offers nothing to go by.
    open.params.carrierFrequency = 0.0;
    // Changing the record does not by itself touch the menu, so the command states are asked for
    // again before the action is read.
    open.window.UpdateAllCommandUI();
    QVERIFY(!ActionOf(open.window, ID_SPECTRUM_CARRIER_COUNT)->isEnabled());
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrumView::layoutShares_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::newRow("template size") << 0 << 0;
    QTest::newRow("projector") << 600 << 400;
    QTest::newRow("wider only") << 500 << 0;
    QTest::newRow("taller only") << 0 << 333;
    QTest::newRow("smaller than the template") << -100 << -50;
}

void TestSpectrumView::layoutShares()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    const DialogTemplate& tmpl = *Resources::FindDialog(IDD_SPECTRUM);
    const DialogBaseUnits units = DialogBaseUnits::FromFont(QFontMetrics(QFont()));
    const QSize base = TemplateSize(tmpl, units);
    const QSize client = base + QSize(extraWidth, extraHeight);
    // The empty size asks for the template's own layout, which the grown rectangles are measured
    // against.
    const std::vector<QRect> before = LayoutTemplate(tmpl, units, QSize());
    const std::vector<QRect> after = SpectrumControlRects(tmpl, units, client);
    QCOMPARE(after.size(), tmpl.controls.size());
    // Both lists run parallel to the template's controls, so an id is turned into an index there.
    // The sizes are compared first so that the index is valid in the result too.
    const auto rect = [&](const std::vector<QRect>& rects, int id) {
        for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
            if (tmpl.controls[i].id == id)
                return rects[i];
        }
        return QRect();
    };
    // A window smaller than the template counts as no growth, so the last row expects the
    // template's sizes unchanged.
    const int dw = std::max(0, extraWidth), dh = std::max(0, extraHeight);
    // The plot's share is rounded and the table takes what is left, not a rounded share of its
    // own. The two then add up to dh exactly, also for an odd growth such as 333.
    const int plotGrowth = int(std::lround(dh * kPlotShareOfGrowth));

    const QRect plot = rect(after, IDC_SPECTRUM_SCOPE), table = rect(after, IDC_HARMONICS_GRID);
    QCOMPARE(plot.size(), rect(before, IDC_SPECTRUM_SCOPE).size() + QSize(dw, plotGrowth));
    QCOMPARE(table.size(), rect(before, IDC_HARMONICS_GRID).size() + QSize(dw, dh - plotGrowth));
    // The table stays as far below the plot, the info line as far below the
    // table and as far above the bottom, as in the template.
    QCOMPARE(table.top() - plot.bottom(), rect(before, IDC_HARMONICS_GRID).top() - rect(before, IDC_SPECTRUM_SCOPE).bottom());
    const QRect info = rect(after, IDC_SPECTRUM_INFO);
    QCOMPARE(info.top() - table.bottom(), rect(before, IDC_SPECTRUM_INFO).top() - rect(before, IDC_HARMONICS_GRID).bottom());
    QCOMPARE(info.height(), rect(before, IDC_SPECTRUM_INFO).height());
    QCOMPARE(info.width(), rect(before, IDC_SPECTRUM_INFO).width() + dw);
    // The count field, its spin and Refresh keep their sizes, right of the
    // table, inside their box.
    for (const int id : {IDC_HARMONICS_COUNT, IDC_HARMONICS_SPIN, IDC_REFRESH}) {
        QCOMPARE(rect(after, id).size(), rect(before, id).size());
        QVERIFY(rect(after, id).left() > table.right());
        QVERIFY(rect(after, id).top() > plot.bottom());
        QVERIFY(rect(after, id).bottom() < info.top());
    }
    // Refresh moves with the right edge by the full extra width, while its size stays the same.
    QCOMPARE(rect(after, IDC_REFRESH).right(), rect(before, IDC_REFRESH).right() + dw);
}

void TestSpectrumView::windowGrowsPlotAndTable()
{
    ScriptedDialogHost host;
    OpenSpectrum open;
    CSpectrumDlg& window = open.window;
    const QSize opened = window.size();
    const QSize plot = window.Scope().size();
    const QSize table = window.Grid().size();

    window.resize(opened + QSize(500, 300));
    QCoreApplication::processEvents();
    QCOMPARE(window.Scope().width(), plot.width() + 500);
    QCOMPARE(window.Grid().width(), table.width() + 500);
    // Of the 300 added pixels the plot must get more than 150 and the table more than 100.
    // Together with the exact sum below, this leaves some freedom in the share but none for lost
    // pixels.
    QVERIFY(window.Scope().height() > plot.height() + 150);
    QVERIFY(window.Grid().height() > table.height() + 100);
    QCOMPARE(window.Scope().height() - plot.height() + window.Grid().height() - table.height(), 300);
    // The plot's text grows with it, for a projector.
    QVERIFY(open.Frame().font.pointSizeF() > LabelPointSize(QSizeF(plot)));

    // Below its minimum the window keeps the template's size.
    window.resize(200, 150);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), opened);
    QCOMPARE(window.Scope().size(), plot);
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrumView::viewChoicesRemembered()
{
    ScriptedDialogHost host;
    {
        OpenSpectrum open;
        QVERIFY(!Checked(open.window, ID_SPECTRUM_VIEW_HERTZ));
        QVERIFY(!Checked(open.window, ID_SPECTRUM_VIEW_DECIBEL));
        QCOMPARE(open.Frame().xAxis.title, QStringLiteral("Armonica"));
        QCOMPARE(open.Frame().yTitle, QStringLiteral("A [V]"));

        // Hertz is switched on and later off again while decibels stay on. The reopened window
        // must therefore restore one choice of each kind, which neither the defaults nor two
        // stored "on" values would satisfy.
        open.window.ExecuteCommand(ID_SPECTRUM_VIEW_HERTZ);
        QVERIFY(Checked(open.window, ID_SPECTRUM_VIEW_HERTZ));
        QVERIFY(open.Frame().xAxis.title.startsWith(QStringLiteral("f [")));
        open.window.ExecuteCommand(ID_SPECTRUM_VIEW_DECIBEL);
        QVERIFY(Checked(open.window, ID_SPECTRUM_VIEW_DECIBEL));
        const SpectrumFrame frame = open.Frame();
        QVERIFY(frame.yTitle.startsWith(QStringLiteral("A [dB]")));
        QCOMPARE(frame.yTicks.front().position, kDbFloor);
        QCOMPARE(frame.yTicks.back().position, 0.0);
        // Harmonic 1 (amplitude 1) is the strongest at 0 dB; harmonic 3 is
        // half of it; the rest lie at the floor and are left out.
        QCOMPARE(frame.lines.size(), std::size_t(2));
        QCOMPARE(frame.lines[0].stem.y2(), frame.YToPixel(0.0));
        QVERIFY(std::fabs(frame.lines[1].stem.y2() - frame.YToPixel(-6.020599913279624)) < 1e-6);
        // In decibels the stems stand on the floor at the bottom of the axis. Zero is the top
        // there, so a stem drawn from zero would give the strongest line no length.
        QCOMPARE(frame.lines[0].stem.y1(), frame.YToPixel(kDbFloor));

        open.window.ExecuteCommand(ID_SPECTRUM_VIEW_HERTZ);  // back to numbers
    }
    OpenSpectrum reopened;
    QVERIFY(!Checked(reopened.window, ID_SPECTRUM_VIEW_HERTZ));
    QVERIFY(Checked(reopened.window, ID_SPECTRUM_VIEW_DECIBEL));
    QVERIFY(reopened.window.Scope().View().decibel);
    QVERIFY(!reopened.window.Scope().View().hertz);
    // The views change nothing of what the window prescribes.
    QCOMPARE(reopened.window.GetDlgItemText(IDC_HARMONICS_COUNT), QStringLiteral("6"));
    QCOMPARE(reopened.signal.m_nArmoniche, 7u);
    // Harmonic 3 stays at abscissa 6, two units a harmonic, so the views change the drawing and
    // not the stored points.
    QCOMPARE(reopened.window.Scope().Points()[3].x(), 6.0);
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrumView::sizeRemembered()
{
    ScriptedDialogHost host;
    QSize opened;
    {
        OpenSpectrum open;
        opened = open.window.size();
        open.window.resize(opened + QSize(100, 100));
        // The size is expected in the settings after a close, so the window is closed here and the
        // stored value is read once it is gone.
        open.window.close();  // the close box
    }
    QCOMPARE(LoadWindowSize(), opened + QSize(100, 100));
    {
        OpenSpectrum reopened;
        QCOMPARE(reopened.window.size(), opened + QSize(100, 100));
        // The remembered size must not become the new minimum: the user can still shrink the
        // window back to the template's size.
        QCOMPARE(reopened.window.minimumSize(), opened);
    }
    // A stored size beyond the screen opens within it, one below the
    // minimum at the minimum.
    SaveWindowSize(QSize(9000, 7000));
    {
        OpenSpectrum huge;
        QVERIFY(huge.window.width() <= QGuiApplication::primaryScreen()->availableSize().width());
    }
    // Stored after the huge window has been destroyed, so nothing that window does on its way out
    // can replace this value.
    SaveWindowSize(QSize(100, 80));
    OpenSpectrum small;
    QCOMPARE(small.window.size(), opened);
    QVERIFY(host.unexpected.isEmpty());
}

// Creates the Qt application before the test object, so m_app and the windows find it running. The
// .moc file is included below because the class with Q_OBJECT is defined in this source and not in
// a header.
QTEST_MAIN(TestSpectrumView)
#include "test_spectrum_view.moc"
