// The main window's modulation engine: each entry point rebuilds the three
// signals from the parameter record and feeds the three panes. The arithmetic
// is the engine kernel's; this file only sequences it and drives the panes.
#include "app/QuendraDlg.h"

#include "engine/AmplitudeKeying.h"
#include "engine/Carrier.h"
#include "engine/EngineConstants.h"
#include "engine/FrequencyKeying.h"
#include "engine/PhaseKeying.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"

using engine::SAMPLE_STEP;
using engine::XFullScale;

void CQuendraDlg::BuildModulating()
{
    const double simTime = m_params.simTime;
    const auto length = static_cast<double>(m_params.sequence.size());
    const double bitRate = 1.0 / (simTime / length);

    m_sigModulating.m_dAmpiezza = 1.0;
    m_sigModulating.m_dPicco = 1.0;
    m_sigModulating.m_dPasso = SAMPLE_STEP;
    m_sigModulating.m_nTipo = 2;
    m_sigModulating.m_dFrequenza = bitRate;
    m_sigModulating.m_dDurata = simTime;

    // One pass of the bit clock gives the count and every sample's bit.
    m_runTables.bits.Run(m_params.sequence.size(), simTime, m_carrierPeriod);
    const unsigned n = m_runTables.bits.Count();
    m_sigModulating.RedimXY(n);
    FillPulseLevels(m_params.sequence, m_sigModulating.m_pX, m_sigModulating.m_pY, n);

    m_scopeModulating.SetYScaleTo(1.2);
    m_scopeModulating.SetXScaleTo(XFullScale(n));
    m_scopeModulating.SetXType(3);
    m_scopeModulating.SetYType(5);
    m_scopeModulating.SetPlayMode(3);
    m_scopeModulating.PlaySignal(m_sigModulating.m_pX, m_sigModulating.m_pY, static_cast<int>(n));
    m_scopeModulating.update();
}

void CQuendraDlg::FillPulseLevels(const QString& sequence, double* x, double* y, unsigned count)
{
    engine::FillPulseLevels(sequence, m_runTables.bits, x, y, count);
}

void CQuendraDlg::BuildCarrier()
{
    const unsigned n = m_sigModulating.m_nPunti;
    m_sigCarrier.RedimXY(n);
    m_sigCarrier.m_dAmpiezza = m_params.carrierAmplitude;
    m_sigCarrier.m_dFrequenza = m_params.carrierFrequency;
    m_sigCarrier.m_dDurata = m_params.simTime;
    m_sigCarrier.m_dPicco = m_params.carrierAmplitude;
    m_sigCarrier.m_dPasso = SAMPLE_STEP;

    m_scopeCarrier.SetYScaleTo(m_params.carrierAmplitude * 2.2);
    m_scopeCarrier.SetXScaleTo(XFullScale(n));
    m_scopeCarrier.SetXType(1);
    m_scopeCarrier.SetYType(5);

    m_runTables.carrier.Fill(m_params.carrierFrequency, m_carrierPeriod, n);
    engine::FillCarrier(m_params, m_runTables.carrier, m_sigCarrier.m_pX, m_sigCarrier.m_pY, n);
    m_scopeCarrier.PlaySignal(m_sigCarrier.m_pX, m_sigCarrier.m_pY, static_cast<int>(n));
    m_scopeCarrier.update();
}

void CQuendraDlg::BeginEngineRun()
{
    m_carrierPeriod = 1.0 / m_params.carrierFrequency;
    BuildModulating();
    BuildCarrier();
    m_sigModulated.RedimXY(m_sigModulating.m_nPunti);
    m_sigModulated.m_dAmpiezza = m_params.carrierAmplitude;
    m_sigModulated.m_dFrequenza = m_params.carrierFrequency;
    m_sigModulated.m_dDurata = m_params.simTime;
    m_sigModulated.m_dPicco = m_params.carrierAmplitude;
    m_sigModulated.m_dPasso = SAMPLE_STEP;
}

void CQuendraDlg::ShowModulated(double yFullScale)
{
    const unsigned n = m_sigModulated.m_nPunti;
    m_scopeModulated.SetYScaleTo(yFullScale);
    m_scopeModulated.SetXScaleTo(XFullScale(n));
    m_scopeModulated.SetXType(1);
    m_scopeModulated.SetYType(5);
    m_scopeModulated.PlaySignal(m_sigModulated.m_pX, m_sigModulated.m_pY, static_cast<int>(n));
    m_scopeModulated.update();
}

void CQuendraDlg::ModulateAmplitude()
{
    BeginEngineRun();
    engine::KeyAmplitude(m_params, m_carrierPeriod, m_runTables.carrier, m_sigModulating.m_pY,
                         m_sigModulated.m_pX, m_sigModulated.m_pY, m_sigModulated.m_nPunti);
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
    if (m_params.scheme == SCHEME_PSK)
        BuildPsk();
    else
        BuildDpsk();
    ShowModulated(m_params.carrierAmplitude * 2.2);
}

void CQuendraDlg::BuildPsk()
{
    engine::BuildPsk(m_params, m_carrierPeriod, m_runTables.carrier, m_sigModulating.m_pY,
                     m_sigModulated.m_pX, m_sigModulated.m_pY, m_sigModulated.m_nPunti);
}

void CQuendraDlg::BuildDpsk()
{
    engine::BuildDpsk(m_params, m_carrierPeriod, m_runTables.bits, m_runTables.carrier,
                      m_sigModulated.m_pX, m_sigModulated.m_pY, m_sigModulated.m_nPunti);
}

void CQuendraDlg::ModulateQam()
{
    BeginEngineRun();
    if (m_params.scheme == SCHEME_QAM4)
        MapQam4();
    else
        MapQam16();
    // SynthesizeQam has given the pane its two scales already.
    const unsigned n = m_sigModulated.m_nPunti;
    m_scopeModulated.SetXType(1);
    m_scopeModulated.SetYType(5);
    m_scopeModulated.PlaySignal(m_sigModulated.m_pX, m_sigModulated.m_pY, static_cast<int>(n));
    m_scopeModulated.update();
}

void CQuendraDlg::MapQam4()
{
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
    const double peak = engine::SynthesizeQam(symbols, m_params, m_carrierPeriod, m_runTables.bits, x, y, n);
    m_scopeModulated.SetYScaleTo(engine::QamVerticalScale(peak, m_params.carrierAmplitude));
    m_scopeModulated.SetXScaleTo(XFullScale(n));
}
