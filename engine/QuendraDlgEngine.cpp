// The main window's modulation engine: each entry point rebuilds the three
// signals from the parameter record and feeds the three panes. The arithmetic
// is the engine kernel's; this file only sequences it and drives the panes.
#include "app/QuendraDlg.h"

#include "engine/AmplitudeKeying.h"
#include "engine/BitClock.h"
#include "engine/Carrier.h"
#include "engine/EngineConstants.h"
#include "engine/FrequencyKeying.h"
#include "engine/PhaseKeying.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"

using engine::SAMPLE_STEP;
using engine::XFullScale;

namespace {

// A run replaces a signal's samples; harmonics left from the old ones would
// be saved beside the new ones, so they go, until the next spectrum.
void ResizeForRun(CSignal& signal, unsigned n)
{
    signal.RedimXY(n);
    signal.RedimArmoniche(0);
}

} // namespace

// The sample count found here sets the length of the whole run: BuildCarrier and BeginEngineRun
// copy it from m_nPunti. m_carrierPeriod must already hold this run's period, since both the count
// and the levels depend on it.
void CQuendraDlg::BuildModulating()
{
    const double simTime = m_params.simTime;
    m_sigModulating.m_dAmpiezza = 1.0;
    m_sigModulating.m_dPicco = 1.0;
    m_sigModulating.m_dPasso = SAMPLE_STEP;
    m_sigModulating.m_nTipo = 2;
    m_sigModulating.m_dFrequenza = engine::BitRate(simTime, m_params.sequence.size());
    m_sigModulating.m_dDurata = simTime;

    // An empty sequence gives 0, which leaves all three signals without samples and makes MapQam4
    // and MapQam16 return early.
    const unsigned n = engine::CountSamples(m_params.sequence, simTime, m_carrierPeriod);
    ResizeForRun(m_sigModulating, n);
    FillPulseLevels(m_params.sequence, m_sigModulating.m_pX, m_sigModulating.m_pY, n);

    m_scopeModulating.SetYScaleTo(1.2);
    m_scopeModulating.SetXScaleTo(XFullScale(n));
    m_scopeModulating.SetXType(ScopeCode::XMinorTicks);
    m_scopeModulating.SetYType(ScopeCode::YAuto);
    m_scopeModulating.SetPlayMode(ScopeCode::PlaySteps);
    m_scopeModulating.PlaySignal(m_sigModulating.m_pX, m_sigModulating.m_pY, static_cast<int>(n));
    m_scopeModulating.update();
}

void CQuendraDlg::FillPulseLevels(const QString& sequence, double* x, double* y, unsigned count)
{
    // The engine:: prefix is needed: inside the class the bare name finds this member, which does
    // not take six arguments.
    engine::FillPulseLevels(sequence, m_params.simTime, m_carrierPeriod, x, y, count);
}

// Must follow BuildModulating, whose m_nPunti becomes this signal's length, so that sample j is
// the same instant in both.
void CQuendraDlg::BuildCarrier()
{
    const unsigned n = m_sigModulating.m_nPunti;
    ResizeForRun(m_sigCarrier, n);
    m_sigCarrier.m_dAmpiezza = m_params.carrierAmplitude;
    m_sigCarrier.m_dFrequenza = m_params.carrierFrequency;
    m_sigCarrier.m_dDurata = m_params.simTime;
    m_sigCarrier.m_dPicco = m_params.carrierAmplitude;
    m_sigCarrier.m_dPasso = SAMPLE_STEP;

    // 2.2 amplitudes leave some room around the sine: amplitude 5 gives 11 for a peak-to-peak
    // swing of 10.
    m_scopeCarrier.SetYScaleTo(m_params.carrierAmplitude * 2.2);
    m_scopeCarrier.SetXScaleTo(XFullScale(n));
    m_scopeCarrier.SetXType(ScopeCode::XLabelled);
    m_scopeCarrier.SetYType(ScopeCode::YAuto);

    engine::FillCarrier(m_params, m_carrierPeriod, m_sigCarrier.m_pX, m_sigCarrier.m_pY, n);
    m_scopeCarrier.PlaySignal(m_sigCarrier.m_pX, m_sigCarrier.m_pY, static_cast<int>(n));
    m_scopeCarrier.update();
}

void CQuendraDlg::BeginEngineRun()
{
    // Set before anything else because BuildModulating reads it: after a change of frequency, the
    // previous run's period would give the wrong sample count. 1000 Hz gives 0.001 s.
    m_carrierPeriod = 1.0 / m_params.carrierFrequency;
    BuildModulating();
    BuildCarrier();
    // The keying functions receive a single count for the modulating levels and the modulated
    // samples, so both signals need the same length.
    ResizeForRun(m_sigModulated, m_sigModulating.m_nPunti);
    m_sigModulated.m_dAmpiezza = m_params.carrierAmplitude;
    m_sigModulated.m_dFrequenza = m_params.carrierFrequency;
    m_sigModulated.m_dDurata = m_params.simTime;
    m_sigModulated.m_dPicco = m_params.carrierAmplitude;
    m_sigModulated.m_dPasso = SAMPLE_STEP;
    // The line under the toolbar names the record the panes now show.
    UpdateParameterLine();
}

void CQuendraDlg::ShowModulated(double yFullScale)
{
    const unsigned n = m_sigModulated.m_nPunti;
    m_scopeModulated.SetYScaleTo(yFullScale);
    m_scopeModulated.SetXScaleTo(XFullScale(n));
    m_scopeModulated.SetXType(ScopeCode::XLabelled);
    m_scopeModulated.SetYType(ScopeCode::YAuto);
    m_scopeModulated.PlaySignal(m_sigModulated.m_pX, m_sigModulated.m_pY, static_cast<int>(n));
    m_scopeModulated.update();
    ShowRunMarks();
}

void CQuendraDlg::ModulateAmplitude()
{
    // Comes first because it sizes the output arrays and fills the modulating levels that
    // KeyAmplitude is handed.
    BeginEngineRun();
    engine::KeyAmplitude(m_params, m_carrierPeriod, m_sigModulating.m_pY, m_sigModulated.m_pX,
                         m_sigModulated.m_pY, m_sigModulated.m_nPunti);
    ShowModulated(m_params.carrierAmplitude * 2.2);
}

void CQuendraDlg::ModulateFrequency()
{
    BeginEngineRun();
    engine::KeyFrequency(m_params, m_carrierPeriod, m_sigModulating.m_pY, m_sigModulated.m_pX,
                         m_sigModulated.m_pY, m_sigModulated.m_nPunti);
    ShowModulated(m_params.carrierAmplitude * 2.2);
}

void CQuendraDlg::ModulatePhase()
{
    BeginEngineRun();
    // Any scheme other than SCHEME_PSK is built as DPSK, so a further phase scheme would need its
    // own branch here.
    if (m_params.scheme == SCHEME_PSK)
        BuildPsk();
    else
        BuildDpsk();
    ShowModulated(m_params.carrierAmplitude * 2.2);
}

void CQuendraDlg::BuildPsk()
{
    engine::BuildPsk(m_params, m_carrierPeriod, m_sigModulating.m_pY, m_sigModulated.m_pX,
                     m_sigModulated.m_pY, m_sigModulated.m_nPunti);
}

void CQuendraDlg::BuildDpsk()
{
    engine::BuildDpsk(m_params, m_carrierPeriod, m_sigModulated.m_pX, m_sigModulated.m_pY,
                      m_sigModulated.m_nPunti);
}

// Does not go through ShowModulated, which wants the vertical scale from its caller: QAM samples
// ignore the carrier amplitude, so their scale is known only once the peak has been measured.
void CQuendraDlg::ModulateQam()
{
    BeginEngineRun();
    if (m_params.scheme == SCHEME_QAM4)
        MapQam4();
    else
        MapQam16();
    // SynthesizeQam has given the pane its two scales already.
    const unsigned n = m_sigModulated.m_nPunti;
    m_scopeModulated.SetXType(ScopeCode::XLabelled);
    m_scopeModulated.SetYType(ScopeCode::YAuto);
    m_scopeModulated.PlaySignal(m_sigModulated.m_pX, m_sigModulated.m_pY, static_cast<int>(n));
    m_scopeModulated.update();
    ShowRunMarks();
}

void CQuendraDlg::MapQam4()
{
    // Without samples the pane's two scales are not set in this run, yet ModulateQam still plays
    // the empty signal.
    if (m_sigModulating.m_nPunti == 0)
        return;
    SynthesizeQam(engine::MapQam4(m_params.sequence), m_sigModulated.m_pX, m_sigModulated.m_pY,
                  m_sigModulated.m_nPunti);
}

void CQuendraDlg::MapQam16()
{
    if (m_sigModulating.m_nPunti == 0)
        return;
    SynthesizeQam(engine::MapQam16(m_params.sequence), m_sigModulated.m_pX, m_sigModulated.m_pY,
                  m_sigModulated.m_nPunti);
}

void CQuendraDlg::SynthesizeQam(const engine::QamSymbols& symbols, double* x, double* y, unsigned n)
{
    const double peak = engine::SynthesizeQam(symbols, m_params, m_carrierPeriod, x, y, n);
    m_scopeModulated.SetYScaleTo(engine::QamVerticalScale(peak, m_params.carrierAmplitude));
    m_scopeModulated.SetXScaleTo(XFullScale(n));
}
