// The spectrum window: opening state, harmonic count with its spin and its
// bound, the table's texts, printing, saving, and the main window's
// spectrum commands.
#include "FileContents.h"
#include "PdfTools.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"
#include "TwoToneSignal.h"

#include "app/QuendraDlg.h"
#include "brevant/CSignal.h"
#include "platform/CDataExchange.h"
#include "platform/CFont.h"
#include "platform/CGridCtrl.h"
#include "platform/CSpinButton.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "spectrum/HarmonicsTable.h"
#include "spectrum/InfoLine.h"
#include "spectrum/SpectrumDlg.h"

#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The values the parameter dialog offers on a first run, with ASK.
ModParams DefaultAskParams()
{
    ModParams params;
    SetDefaultRecord(params, SCHEME_ASK);
    return params;
}

// A spectrum window opened (initialised and shown, without a modal loop) on
// the two-tone signal.
struct OpenSpectrum {
    CSignal signal = TwoToneSignal();
    ModParams params = DefaultAskParams();
    // Declared last because it receives pointers to the two members above: they are built before
    // the window and destroyed after it.
    CSpectrumDlg window{QStringLiteral("Spettro di prova"), &params, &signal, nullptr};

    OpenSpectrum()
    {
        // Initialises the controls as a modal run would, but returns at once, so a test can drive
        // the window directly.
        window.InitModal();
        window.show();
    }
};

QLineEdit* CountField(const CDialog& window)
{
    return window.GetDlgItemAs<QLineEdit>(IDC_HARMONICS_COUNT);
}

// Changes only the text of the field. The count the window holds stays as it was until a command
// such as refresh or Esci reads the field.
void Type(CDialog& window, const QString& text)
{
    CountField(window)->setText(text);
}

void PressSpin(CDialog& window, bool up)
{
    auto* spin = window.GetDlgItemAs<CSpinButton>(IDC_HARMONICS_SPIN);
    // A failed QVERIFY returns from this helper only; the calling test goes on with its own
    // checks.
    QVERIFY(spin);
    (up ? spin->UpButton() : spin->DownButton())->click();
}

QStringList Column(const CGridCtrl& grid, int col)
{
    // Starts at row 0, which leaves out the headings: they are kept in row -1.
    QStringList texts;
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        texts << grid.QuickGetText(col, row);
    return texts;
}

// A print answer that sends the job into a PDF file.
auto PrintToPdf(const QString& path, int answer = IDOK)
{
    // Path and answer are captured by value because the host calls this later, after PrintToPdf
    // has returned. The output file is set even for a cancelled answer, so a job printed by
    // mistake would leave a file to be found.
    return [path, answer](CPrintDialog&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return answer;
    };
}

}  // namespace

class TestSpectrum : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void openingState();
    void spin_data();
    void spin();
    void refresh_data();
    void refresh();
    void countAboveBound_data();
    void countAboveBound();
    void enterRunsRefresh();
    void esciStaysOpenOnBadCount_data();
    void esciStaysOpenOnBadCount();
    void closeBoxKeepsLastRefreshedCount();
    void infoLine_data();
    void infoLine();
    void infoNumber_data();
    void infoNumber();

    void phaseDegrees_data();
    void phaseDegrees();
    void tableRow_data();
    void tableRow();
    void gridRefusesAndForgets();

    void printRepeatsHeadingsOnEveryPage();
    void cancelledPrintPrintsNothing();
    void printDialogOpensOnSetupPrinter();
    void saveAsksOncePerWindow();

    void spectrumCommand_data();
    void spectrumCommand();
    void spectrumCommandWithoutSequence();

private:
    CWinApp m_app;
};

void TestSpectrum::initTestCase()
{
    InitWindowTests();
}

// A fresh window computes the spectrum at once with the default of 6 harmonics. Text field, table,
// plot and the signal itself must then all show the same result.
void TestSpectrum::openingState()
{
    ScriptedDialogHost host;
    OpenSpectrum open;
    const CSpectrumDlg& window = open.window;

    QCOMPARE(window.windowTitle(), QStringLiteral("Spettro di prova"));
    QCOMPARE(CountField(window)->text(), QStringLiteral("6"));
    // One more than the count in the field, because entry 0 holds the constant component:
    // harmonics 0 to 6 are seven entries.
    QCOMPARE(open.signal.m_nArmoniche, 7u);

    const CGridCtrl& grid = window.Grid();
    QCOMPARE(grid.GetNumberCols(), 3);
    QCOMPARE(grid.QuickGetText(0, -1), QStringLiteral("Armonica"));
    QCOMPARE(grid.QuickGetText(1, -1), QStringLiteral("Ampiezza"));
    QCOMPARE(grid.QuickGetText(2, -1), QStringLiteral("Fase"));
    QCOMPARE(Column(grid, 0), QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    // The fixture contains only harmonics 1 and 3, so the other rows must read as exact zeros and
    // not as rounding residue.
    QCOMPARE(Column(grid, 1), QStringList({"0.00000000", "1.00000000", "0.00000000", "0.50000000",
                                           "0.00000000", "0.00000000", "0.00000000"}));
    // The table adds 0.00005 degrees to each phase, too little to show in two decimals.
    QCOMPARE(grid.QuickGetText(2, 1), QStringLiteral("0.00"));

    const CEditScope& scope = window.Scope();
    QCOMPARE(scope.Points().size(), std::size_t(7));
    for (std::size_t k = 0; k < 7; ++k) {
        // Harmonics are plotted against their frequency and not their number; in this fixture they
        // lie 2 Hz apart.
        QCOMPARE(scope.Points()[k].x(), 2.0 * k);
        QCOMPARE(scope.Points()[k].y(), open.signal.m_pArmAmpiezze[k]);
    }
    // The axis leaves a tenth of room beyond the last harmonic, which lies at 6 * 2 = 12 Hz. The
    // comparison with the literal 13.2 needs a tolerance because 1.1 * 12.0 is not exactly that
    // double.
    QCOMPARE(scope.XFullScale(), 1.1 * 12.0);
    QVERIFY(std::abs(scope.XFullScale() - 13.2) < 1e-12);
    // The vertical scale follows the peak of the signal in time, not the tallest harmonic.
    QCOMPARE(scope.YFullScale(), 1.1 * open.signal.m_dPicco);
    QCOMPARE(scope.Settings().playMode, int(ScopeCode::PlayStems));
    QCOMPARE(scope.Settings().yType, int(ScopeCode::YAuto));
    QCOMPARE(scope.Settings().xGrid, 0.0);

    QCOMPARE(CountField(window)->accessibleName(), QStringLiteral("Numero Armoniche"));
    QCOMPARE(scope.accessibleName(), QStringLiteral("Grafico delle armoniche"));
    QCOMPARE(grid.accessibleName(), QStringLiteral("Tabella delle armoniche"));
    QVERIFY(host.unexpected.isEmpty());
}

// Shown is the count after one click, entries the size of the spectrum the signal still holds.
// They differ because a click changes the count without computing anything.
void TestSpectrum::spin_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<unsigned>("entries");

    QTest::newRow("up from 6") << QString() << false << true << "7" << 7u;
    QTest::newRow("down from 6") << QString() << false << false << "5" << 7u;
    // The spin stops at 200, although a typed count may go far beyond that.
    QTest::newRow("up at 200 stays") << "200" << true << true << "200" << 201u;
    QTest::newRow("down at 1 stays") << "1" << true << false << "1" << 2u;
    // A refresh with 0 takes over the count but computes nothing, so the seven entries of the
    // opening remain. The spin does not go below 0 from there, yet can step up to 1.
    QTest::newRow("down after refreshed 0 stays 0") << "0" << true << false << "0" << 7u;
    QTest::newRow("up after refreshed 0 gives 1") << "0" << true << true << "1" << 7u;
    // The typed 20 was never taken over by a refresh, so the step starts from the held count of 6
    // and overwrites the field with 7.
    QTest::newRow("typed 20, up steps from 6") << "20" << false << true << "7" << 7u;
    // Above its own limit the spin neither raises the count nor pulls it back to 200; stepping
    // down still works, one at a time.
    QTest::newRow("350 refreshed, up stays") << "350" << true << true << "350" << 351u;
    QTest::newRow("350 refreshed, down lowers") << "350" << true << false << "349" << 351u;
}

void TestSpectrum::spin()
{
    QFETCH(QString, typed);
    QFETCH(bool, refresh);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    QFETCH(unsigned, entries);

    ScriptedDialogHost host;
    OpenSpectrum open;
    // A null string means that the field is left untouched, which is different from typing an
    // empty text.
    if (!typed.isNull())
        Type(open.window, typed);
    if (refresh)
        open.window.ExecuteCommand(IDC_REFRESH);
    PressSpin(open.window, up);

    QCOMPARE(CountField(open.window)->text(), shown);
    // The click changes the held count together with the field, so the two agree again even after
    // a text that was typed and not refreshed.
    QCOMPARE(open.window.NumHarmonics(), shown.toUInt());
    // The spin does not recompute.
    QCOMPARE(open.signal.m_nArmoniche, entries);
    QCOMPARE(open.window.Grid().GetNumberRows(), long(entries));
}

void TestSpectrum::refresh_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<unsigned>("entries");

    QTest::newRow("350") << QStringList{"350"} << 351u;
    // A count of 0 is accepted without a message, but the earlier spectrum stays in place.
    QTest::newRow("0 does nothing") << QStringList{"0"} << 7u;
    // Going from 21 entries down to 4 shows that the table shrinks with the spectrum.
    QTest::newRow("20 then 3 leaves no rows behind") << QStringList{"20", "3"} << 4u;
    // The bound is inclusive: this count must pass without a message, while countAboveBound starts
    // one higher.
    QTest::newRow("the bound itself") << QStringList{QString::number(MAX_HARMONICS)} << MAX_HARMONICS + 1;
}

void TestSpectrum::refresh()
{
    QFETCH(QStringList, typed);
    QFETCH(unsigned, entries);

    ScriptedDialogHost host;
    OpenSpectrum open;
    for (const QString& count : typed) {
        Type(open.window, count);
        open.window.ExecuteCommand(IDC_REFRESH);
    }

    QCOMPARE(open.signal.m_nArmoniche, entries);
    const CGridCtrl& grid = open.window.Grid();
    QCOMPARE(grid.GetNumberRows(), long(entries));
    QCOMPARE(grid.QuickGetText(0, entries - 1), QString::number(entries - 1));
    // The row just past the last one reads as empty.
    QCOMPARE(grid.QuickGetText(0, entries), QString());
    QCOMPARE(open.window.Scope().Points().size(), std::size_t(entries));
    // The last harmonic lies at 2 Hz times its number: for 350 the axis ends at 1.1 * 700 = 770
    // Hz.
    QCOMPARE(open.window.Scope().XFullScale(), 1.1 * (2.0 * (entries - 1)));
    QVERIFY(host.messages.empty());
}

void TestSpectrum::countAboveBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("one above the bound") << QString::number(MAX_HARMONICS + 1);
    // Adding 1 to 4294967295 gives 0 in 32 bits, so a bound tested after that addition would let
    // this count through.
    QTest::newRow("largest unsigned, whose + 1 would wrap") << QString::number(std::numeric_limits<unsigned>::max());
    // The leading zeros carry no value; what remains still exceeds 4294967295, so the text cannot
    // be converted to an unsigned number at all and must get the same message.
    QTest::newRow("beyond 32 bits") << QStringLiteral("0099999999999");
}

void TestSpectrum::countAboveBound()
{
    QFETCH(QString, typed);

    ScriptedDialogHost host;
    OpenSpectrum open;
    Type(open.window, QStringLiteral("10"));
    // An accepted count of 10 comes first, so that the checks below can tell a kept count from a
    // return to the default of 6.
    open.window.ExecuteCommand(IDC_REFRESH);
    Type(open.window, typed);
    open.window.ExecuteCommand(IDC_REFRESH);

    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(host.messages[0].text, Resources::LoadString(IDS_TOO_MANY_HARMONICS));
    // The type also carries the button flags, so the icon is masked out before comparing.
    QCOMPARE(host.messages[0].type & MB_ICON_MASK, MB_ICONSTOP);
    // A refused count changes nothing: held count, signal and table all stay at the last accepted
    // refresh.
    QCOMPARE(open.window.NumHarmonics(), 10u);
    QCOMPARE(open.signal.m_nArmoniche, 11u);
    QCOMPARE(open.window.Grid().GetNumberRows(), 11L);
}

void TestSpectrum::enterRunsRefresh()
{
    ScriptedDialogHost host;
    OpenSpectrum open;
    QLineEdit* field = CountField(open.window);
    field->setFocus();
    field->setText(QStringLiteral("9"));
    // Return in the count field must act as the refresh button does. In a dialog it could just as
    // well trigger the closing button, hence the check that the window is still visible.
    QTest::keyClick(field, Qt::Key_Return);

    QVERIFY(open.window.isVisible());
    QCOMPARE(open.signal.m_nArmoniche, 10u);
}

void TestSpectrum::esciStaysOpenOnBadCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << NotAnUnsignedMessage();
    QTest::newRow("above the bound") << QString::number(MAX_HARMONICS + 1)
                                     << Resources::LoadString(IDS_TOO_MANY_HARMONICS);
}

// Esci reads the field before closing, so a bad count keeps the window open with one message. The
// script tries the bad count, notes whether the window stayed, and then leaves with a valid one.
void TestSpectrum::esciStaysOpenOnBadCount()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    ScriptedDialogHost host;
    CSignal signal = TwoToneSignal();
    ModParams params = DefaultAskParams();
    CSpectrumDlg window(QStringLiteral("Spettro"), &params, &signal, nullptr);
    bool stayedOpen = false;
    host.modalScripts.push_back([&](CDialog& dialog) {
        Type(dialog, typed);
        dialog.ExecuteCommand(IDOK);
        stayedOpen = dialog.isVisible();
        Type(dialog, QStringLiteral("9"));
        // This second attempt, with a valid 9, is what ends the modal run and lets DoModal return
        // IDOK.
        dialog.ExecuteCommand(IDOK);
    });

    QCOMPARE(window.DoModal(), IDOK);
    QVERIFY(stayedOpen);
    QCOMPARE(host.MessagesWithText(message), 1);
    // Esci exchanges the count but does not recompute.
    QCOMPARE(window.NumHarmonics(), 9u);
    QCOMPARE(signal.m_nArmoniche, 7u);
}

// Closing by the window's own box discards only what was typed since the last refresh: the 15 is
// never read. The refresh to 10 is not undone, although DoModal reports a cancel.
void TestSpectrum::closeBoxKeepsLastRefreshedCount()
{
    ScriptedDialogHost host;
    CSignal signal = TwoToneSignal();
    ModParams params = DefaultAskParams();
    CSpectrumDlg window(QStringLiteral("Spettro"), &params, &signal, nullptr);
    host.modalScripts.push_back([](CDialog& dialog) {
        Type(dialog, QStringLiteral("10"));
        dialog.ExecuteCommand(IDC_REFRESH);
        Type(dialog, QStringLiteral("15"));
        dialog.close();
    });

    QCOMPARE(window.DoModal(), IDCANCEL);
    // The spectrum of the last refresh remains in the caller's signal: 10 harmonics plus entry 0.
    QCOMPARE(signal.m_nArmoniche, 11u);
    QCOMPARE(window.NumHarmonics(), 10u);
}

void TestSpectrum::infoLine_data()
{
    QTest::addColumn<double>("carrierFrequency");
    QTest::addColumn<double>("simTime");
    QTest::addColumn<unsigned>("points");
    QTest::addColumn<QString>("line");

    // Eight bits of 10101010, 25 samples per carrier period: the harmonics
    // are 25 * fp / (points - 1) apart, worked out by hand.
    const QString format = QStringLiteral("Tempo di Simulazione: %1[s]   -   Frequenza prima Armonica %2[Hz]");
    // 750 samples make exactly T: the line reads 1/T, as it always has.
    QTest::newRow("defaults") << 1500.0 << 0.02 << 751u << format.arg("0.02000", "50.00000");
    // 3750 samples cut at 3000: 37500 / 2999 Hz, not 1/T = 10 Hz.
    QTest::newRow("cut at 3000 samples") << 1500.0 << 0.1 << 3000u << format.arg("0.10000", "12.50417");
    // 500000 samples cut at 3000: 25e6 / 2999 Hz, not 50 Hz.
    QTest::newRow("1 MHz carrier") << 1e6 << 0.02 << 3000u << format.arg("0.02000", "8336.11204");
    // 787.5 samples: the last bit closes on sample 788, 37500 / 788 Hz
    // (1/T would be 47.61905).
    QTest::newRow("25 fp T not whole") << 1500.0 << 0.021 << 789u << format.arg("0.02100", "47.58883");
    // The requested duration would need far more samples than an integer can count, yet the signal
    // still ends at 3000. The frequency is therefore the same 37500 / 2999 Hz as in the other cut
    // row at this carrier, and the time switches to exponent form.
    QTest::newRow("very long time") << 1500.0 << 1e300 << 3000u << format.arg("1e+300", "12.50417");
    // 2500 samples, nothing cut: 1/T = 1e-7 Hz.
    QTest::newRow("very slow carrier") << 1e-5 << 1e7 << 2501u << format.arg("1e+07", "1e-07");
}

// Uses a real main window, so that the info line is tested against signals the engine has cut or
// rounded. Modulating and modulated signal share one time axis and must give the same line.
void TestSpectrum::infoLine()
{
    QFETCH(double, carrierFrequency);
    QFETCH(double, simTime);
    QFETCH(unsigned, points);
    QFETCH(QString, line);

    ScriptedDialogHost host;
    CQuendraDlg main;
    main.Params() = DefaultAskParams();
    main.Params().carrierFrequency = carrierFrequency;
    main.Params().simTime = simTime;
    main.ModulateAmplitude();
    // Confirms the sample count on which the expected frequency was worked out by hand.
    QCOMPARE(main.Modulated().m_nPunti, points);

    for (const CSignal* analysed : {&main.Modulating(), &main.Modulated()}) {
        // Signal and record are copied, because the spectrum window writes harmonics into the one
        // and the test alters the other. The main window's data stays as modulated for the second
        // pass.
        CSignal signal = *analysed;
        ModParams params = main.Params();
        CSpectrumDlg window(QStringLiteral("Spettro"), &params, &signal, nullptr);
        window.InitModal();
        QCOMPARE(window.GetDlgItemText(IDC_SPECTRUM_INFO), line);

        // Written once: a refresh leaves it, whatever the record says now.
        params.simTime = 2.0 * simTime;
        // Doubling time and carrier would change both numbers on the line if it were written again
        // on refresh.
        params.carrierFrequency = 2.0 * carrierFrequency;
        Type(window, QStringLiteral("8"));
        window.ExecuteCommand(IDC_REFRESH);
        QCOMPARE(window.GetDlgItemText(IDC_SPECTRUM_INFO), line);
    }
}

void TestSpectrum::infoNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Zero and magnitudes from 0.001 up to just below ten million get five decimals; the rest take
    // the general form with six significant digits.
    QTest::newRow("zero") << 0.0 << "0.00000";
    QTest::newRow("smallest with decimals") << 0.001 << "0.00100";
    // Already in the general form, which still writes this size without an exponent, so the text
    // looks much like the row above.
    QTest::newRow("just below") << 0.00099 << "0.00099";
    QTest::newRow("largest with decimals") << 9999999.5 << "9999999.50000";
    QTest::newRow("ten million") << 1e7 << "1e+07";
    QTest::newRow("negative tiny") << -2.5e-9 << "-2.5e-09";
    QTest::newRow("six digits") << 1.234567e300 << "1.23457e+300";
}

void TestSpectrum::infoNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(InfoNumber(value), text);
}

void TestSpectrum::phaseDegrees_data()
{
    QTest::addColumn<double>("radians");
    QTest::addColumn<double>("degrees");
    QTest::newRow("0") << 0.0 << 0.00005;
    // Pi divided by 3.14159265 is slightly more than 1, which adds about 0.0000002 degrees to 180
    // before the fixed 0.00005 goes on top.
    QTest::newRow("pi") << std::numbers::pi << 180.00005020567997;
    QTest::newRow("-pi/2") << -std::numbers::pi / 2.0 << -89.99995010283999;
}

void TestSpectrum::phaseDegrees()
{
    QFETCH(double, radians);
    QFETCH(double, degrees);
    // To the last bit: the factor is 180 / 3.14159265, the 0.00005 added after.
    const double got = TablePhaseDegrees(radians);
    // Compared with == because QCOMPARE treats nearly equal doubles as equal. On failure 17
    // significant digits are printed, enough to tell any two doubles apart.
    QVERIFY2(got == degrees, qPrintable(QString::number(got, 'g', 17)));
}

// The table suppresses harmonics below one per cent of the signal's peak, and the phase goes
// together with the amplitude. The rows probe both sides of that limit and the phase conversion.
void TestSpectrum::tableRow_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QString>("amplitudeText");
    QTest::addColumn<QString>("phaseText");

    // The window's fixture has a peak of 1.5.
    const double onePercent = 0.01 * 1.5;
    // The limit itself is not suppressed: with a peak of 1.5, an amplitude of 0.015 keeps its
    // values. One radian is 57.2958 degrees, shown as 57.30.
    QTest::newRow("exactly 1 % keeps its values") << onePercent << 1.0 << CSignal::Convert(onePercent, 8) << "57.30";
    // nextafter gives the largest double below the limit, the closest value that must be
    // suppressed.
    QTest::newRow("just below 1 % shows zeros") << std::nextafter(onePercent, 0.0) << 1.0 << "0.00000000" << "0.00";
    // Every ordered comparison with NaN is false, so the limit has to be tested in a form that
    // sends NaN to the suppressed side.
    QTest::newRow("NaN counts as below") << std::numeric_limits<double>::quiet_NaN() << 1.0 << "0.00000000" << "0.00";
    // Expected texts come from CSignal::Convert, so these rows test which number reaches the cell
    // and leave its rounding to the converter.
    QTest::newRow("phase 0") << 1.0 << 0.0 << "1.00000000" << CSignal::Convert(0.00005, 2);
    QTest::newRow("phase pi") << 1.0 << std::numbers::pi << "1.00000000" << CSignal::Convert(180.00005020567997, 2);
    QTest::newRow("phase -pi/2") << 1.0 << -std::numbers::pi / 2.0 << "1.00000000"
                                 << CSignal::Convert(-89.99995010283999, 2);
}

void TestSpectrum::tableRow()
{
    QFETCH(double, amplitude);
    QFETCH(double, phase);
    QFETCH(QString, amplitudeText);
    QFETCH(QString, phaseText);

    ScriptedDialogHost host;
    OpenSpectrum open;
    const double amplitudes[] = {0.0, amplitude};
    const double phases[] = {0.0, phase};
    // Hands the spectrum over directly, so amplitudes and phases can be chosen that no analysed
    // signal would give exactly. The tested pair is harmonic 1; entry 0 only fills its place.
    open.window.ShowSpectrum(amplitudes, phases, 2);

    const CGridCtrl& grid = open.window.Grid();
    QCOMPARE(grid.GetNumberRows(), 2L);
    QCOMPARE(grid.QuickGetText(0, 1), QStringLiteral("1"));
    QCOMPARE(grid.QuickGetText(1, 1), amplitudeText);
    QCOMPARE(grid.QuickGetText(2, 1), phaseText);
    // The plot shows the amplitude as it is, suppressed or not.
    if (!std::isnan(amplitude))
        QCOMPARE(open.window.Scope().Points().back().y(), amplitude);
}

// Bad arguments are refused by the return value, without side effects. With 3 columns and 5 rows
// the last valid cell is column 2, row 4; row -1 is the heading, so -2 is the first row index too
// low.
void TestSpectrum::gridRefusesAndForgets()
{
    CGridCtrl grid;
    grid.SetNumberCols(3);
    grid.SetNumberRows(5);
    QVERIFY(!grid.SetDefFont(nullptr));
    const CFont neverCreated;
    QVERIFY(!grid.SetDefFont(&neverCreated));
    QVERIFY(!grid.QuickSetText(3, 0, QStringLiteral("x")));
    QVERIFY(!grid.QuickSetText(0, 5, QStringLiteral("x")));
    QVERIFY(!grid.QuickSetText(0, -2, QStringLiteral("x")));
    QVERIFY(!grid.SetPrintOption(CGridCtrl::PrintTopHeading, 2));

    QVERIFY(grid.QuickSetText(0, 4, QStringLiteral("quattro")));
    // Shrinking to 2 rows must drop the text of row 4 for good, so that growing again shows an
    // empty cell and not a leftover of an earlier, longer spectrum.
    grid.SetNumberRows(2);
    grid.SetNumberRows(5);
    QCOMPARE(grid.QuickGetText(0, 4), QString());
}

void TestSpectrum::printRepeatsHeadingsOnEveryPage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    ScriptedDialogHost host;
    OpenSpectrum open;
    // 201 rows do not fit on one page, which is what makes the repeated headings visible.
    Type(open.window, QStringLiteral("200"));
    open.window.ExecuteCommand(IDC_REFRESH);
    host.printAnswers.push_back(PrintToPdf(pdf));
    open.window.ExecuteCommand(ID_SPECTRUM_PRINT);

    QCOMPARE(host.printDialogs.size(), std::size_t(1));
    QVERIFY(!host.printDialogs[0].setupOnly);
    QVERIFY(host.messages.empty());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The title of the print job ends up in the PDF metadata; the anchors make sure it is exactly
    // this word.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Spettro$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));

    QStringList pages = PdfText(pdf).split(u'\f');
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // page. Kept, it would fail the heading check below.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QList<int> harmonics;
    for (const QString& page : pages) {
        QVERIFY(page.contains(QRegularExpression(QStringLiteral("Armonica +Ampiezza +Fase"))));
        for (const QString& line : page.split(u'\n')) {
            const QStringList cells = line.simplified().split(u' ');
            bool isNumber = false;
            // A table row is recognised by three cells of which the first is a whole number;
            // headings and other lines on the page fail that test and are skipped.
            const int k = cells.size() == 3 ? cells[0].toInt(&isNumber) : -1;
            if (isNumber)
                harmonics << k;
        }
    }
    // Every row once, pages in order.
    QList<int> expected;
    // Comparing the whole list catches a row lost at a page break, one printed twice, or pages out
    // of order.
    for (int k = 0; k <= 200; ++k)
        expected << k;
    QCOMPARE(harmonics, expected);
}

void TestSpectrum::cancelledPrintPrintsNothing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("annullato.pdf"));
    ScriptedDialogHost host;
    OpenSpectrum open;
    // The answer still points the printer at the file before cancelling, so the missing file
    // proves that no job was started.
    host.printAnswers.push_back(PrintToPdf(pdf, IDCANCEL));
    open.window.ExecuteCommand(ID_SPECTRUM_PRINT);

    QCOMPARE(host.printDialogs.size(), std::size_t(1));
    QVERIFY(!QFile::exists(pdf));
}

// The setup command and the print command must share one printer. The first answer chooses the
// output file, the second only reads what it finds there, so the name can reach it solely through
// that printer.
void TestSpectrum::printDialogOpensOnSetupPrinter()
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("scelta.pdf"));
    ScriptedDialogHost host;
    OpenSpectrum open;
    host.printAnswers.push_back(PrintToPdf(chosen));
    open.window.ExecuteCommand(ID_PRINT_SETUP);
    QString seenByPrintDialog;
    host.printAnswers.push_back([&](CPrintDialog&, QPrinter& printer) {
        seenByPrintDialog = printer.outputFileName();
        return IDOK;
    });
    open.window.ExecuteCommand(ID_SPECTRUM_PRINT);

    QCOMPARE(host.printDialogs.size(), std::size_t(2));
    QVERIFY(host.printDialogs[0].setupOnly);
    QVERIFY(!host.printDialogs[1].setupOnly);
    QCOMPARE(seenByPrintDialog, chosen);
    // Written by the second command: the setup alone prints nothing.
    QVERIFY(QFile::exists(chosen));
}

// The file name lives as long as the window. The first save asks, later ones from the same window
// write without asking, and a new window on the same signal asks again.
void TestSpectrum::saveAsksOncePerWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dati.sig"));
    ScriptedDialogHost host;
    CSignal signal = TwoToneSignal();
    ModParams params = DefaultAskParams();
    {
        CSpectrumDlg window(QStringLiteral("Spettro"), &params, &signal, nullptr);
        window.InitModal();
        // Given without an extension; the window must keep and use the name with .sig appended.
        host.fileAnswers.push_back(dir.filePath(QStringLiteral("dati")));
        window.ExecuteCommand(ID_SPECTRUM_SAVE);
        QCOMPARE(host.fileInitialNames, QStringList{"SenzaNome"});
        QCOMPARE(window.FileName(), path);

        // The file records the number of entries, 7 with the constant component, not the 6 of the
        // count field.
        QCOMPARE(ReadJsonObject(path).value(QStringLiteral("armoniche")).toInt(), 7);

        // Removed so that its return proves that the second save really wrote the file.
        QVERIFY(QFile::remove(path));
        window.ExecuteCommand(ID_SPECTRUM_SAVE);
        QCOMPARE(host.fileInitialNames.size(), 1);
        QVERIFY(QFile::exists(path));
    }
    CSpectrumDlg reopened(QStringLiteral("Spettro"), &params, &signal, nullptr);
    reopened.InitModal();
    // No value stands for a cancelled file dialog: the window is left without a file name.
    host.fileAnswers.push_back(std::nullopt);
    reopened.ExecuteCommand(ID_SPECTRUM_SAVE);
    QCOMPARE(host.fileInitialNames, QStringList({"SenzaNome", "SenzaNome"}));
    QVERIFY(reopened.FileName().isEmpty());
    QVERIFY(host.unexpected.isEmpty());
}

void TestSpectrum::spectrumCommand_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modulated");
    QTest::newRow("modulating") << ID_SPECTRUM_MODULATING << "Spettro del segnale Modulante" << false;
    QTest::newRow("modulated") << ID_SPECTRUM_MODULATED << "Spettro del segnale Modulato" << true;
}

// Three openings in a row check that a signal is flagged as changed only when its spectrum changed
// size, and that the other signal is never touched.
void TestSpectrum::spectrumCommand()
{
    QFETCH(unsigned, command);
    QFETCH(QString, title);
    QFETCH(bool, modulated);

    ScriptedDialogHost host;
    CQuendraDlg main;
    main.Params() = DefaultAskParams();
    main.ModulateAmplitude();
    const CSignal& analysed = modulated ? main.Modulated() : main.Modulating();
    const CSignal& other = modulated ? main.Modulating() : main.Modulated();
    // The flags are read through lambdas because they change between openings; a value taken once
    // here would be out of date.
    const auto analysedDirty = [&] { return modulated ? main.IsModulatedDirty() : main.IsModulatingDirty(); };
    const auto otherDirty = [&] { return modulated ? main.IsModulatingDirty() : main.IsModulatedDirty(); };
    const auto closeAfter = [&host](const QString& count) {
        // Each opening of the window consumes one script from the host, so this has to be queued
        // before every command. The count is captured by value because the script runs after
        // closeAfter has returned.
        host.modalScripts.push_back([count](CDialog& dialog) {
            if (!count.isEmpty()) {
                Type(dialog, count);
                dialog.ExecuteCommand(IDC_REFRESH);
            }
            // Closing this way ends the dialog as cancelled, yet a refreshed spectrum stays in the
            // signal, so the flag still has to be set.
            dialog.close();
        });
    };

    // First opening: 0 harmonics become 7.
    closeAfter(QString());
    main.ExecuteCommand(command);
    QCOMPARE(host.modalTitles, QStringList{title});
    QCOMPARE(analysed.m_nArmoniche, 7u);
    QCOMPARE(other.m_nArmoniche, 0u);
    QVERIFY(analysedDirty());
    QVERIFY(!otherDirty());

    // Reopening and closing with the same count leaves the flag alone.
    main.SetModulatingDirty(false);
    main.SetModulatedDirty(false);
    closeAfter(QString());
    // Seven entries before and seven after: recomputing the same size does not mark the signal as
    // changed.
    main.ExecuteCommand(command);
    QVERIFY(!analysedDirty());

    closeAfter(QStringLiteral("40"));
    main.ExecuteCommand(command);
    QCOMPARE(analysed.m_nArmoniche, 41u);
    QVERIFY(analysedDirty());
    QVERIFY(!otherDirty());
    QVERIFY(host.unexpected.isEmpty());
}

// In a fresh main window nothing has been modulated yet, so both commands must return without
// opening a window or showing a message.
void TestSpectrum::spectrumCommandWithoutSequence()
{
    ScriptedDialogHost host;
    CQuendraDlg main;
    main.ExecuteCommand(ID_SPECTRUM_MODULATED);
    main.ExecuteCommand(ID_SPECTRUM_MODULATING);
    QVERIFY(host.modalTitles.isEmpty());
    QVERIFY(host.unexpected.isEmpty());
}

QTEST_MAIN(TestSpectrum)
#include "test_spectrum.moc"
