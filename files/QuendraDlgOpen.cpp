// The main window's Apri: a signal file the program wrote, shown again.
//
// A file holds one signal (the pulse train or the modulated signal, by its
// "tipo") and the record that made it. Opening restores the record and runs
// the engine on it, as an accepted parameter dialog would, so that all three
// panes show the run (the carrier is never saved, but it is a function of the
// record alone), the spectrum commands work on both signals and the time
// axes agree. The run's signal of the file's kind must then be the file's:
// the same count, descriptive fields and time axis, and samples equal within
// the last digits (the sines may differ in their last bit between machines).
// A file that passes is shown with its own samples and harmonics; one that
// does not is refused, like a damaged one, and the window keeps what it had.
// Signals with unsaved changes are asked about first, as at closing.
#include "app/QuendraDlg.h"

#include "files/SignalFileReader.h"
#include "files/SignalTitle.h"
#include "platform/CFileDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Samples agree when they differ by at most this share of the signal's
// largest sample: some hundred ulp, far below anything a pane could show.
constexpr double kSampleTolerance = 1e-12;

QString Number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<SignalFileProblem> DifferentField(const CSignal& file, const CSignal& run)
{
    const std::pair<const char*, std::pair<double, double>> fields[] = {
        {"tipo", {double(file.m_nTipo), double(run.m_nTipo)}},
        {"passo", {file.m_dPasso, run.m_dPasso}},
        {"ampiezza", {file.m_dAmpiezza, run.m_dAmpiezza}},
        {"frequenza", {file.m_dFrequenza, run.m_dFrequenza}},
        {"durata", {file.m_dDurata, run.m_dDurata}},
        {"picco", {file.m_dPicco, run.m_dPicco}},
        {"punti", {double(file.m_nPunti), double(run.m_nPunti)}},
    };
    for (const auto& [key, values] : fields) {
        if (values.first != values.second)
            return SignalFileProblem{IDS_OPEN_FIELD_MISMATCH,
                                     {QString::fromLatin1(key), Number(values.first), Number(values.second)}};
    }
    return std::nullopt;
}

// The first sample of the file that the run does not give: the time axis
// exactly, the values within kSampleTolerance.
std::optional<SignalFileProblem> DifferentSample(const CSignal& file, const CSignal& run)
{
    double largest = 0.0;
    for (unsigned i = 0; i < run.m_nPunti; ++i)
        largest = std::max(largest, std::fabs(run.m_pY[i]));
    const double tolerance = kSampleTolerance * largest;
    for (unsigned i = 0; i < run.m_nPunti; ++i) {
        if (file.m_pX[i] != run.m_pX[i])
            return SignalFileProblem{IDS_OPEN_MISMATCH,
                                     {QStringLiteral("x"), QString::number(i), Number(file.m_pX[i]), Number(run.m_pX[i])}};
        if (!(std::fabs(file.m_pY[i] - run.m_pY[i]) <= tolerance))
            return SignalFileProblem{IDS_OPEN_MISMATCH,
                                     {QStringLiteral("y"), QString::number(i), Number(file.m_pY[i]), Number(run.m_pY[i])}};
    }
    return std::nullopt;
}

// The file's values into the run's signal, which agrees with them (checked):
// a sample keeps the run's bits where the two compare equal, which gives a
// minus zero back the sign that the JSON reader drops, and takes the file's
// where they differ in the last digits. The harmonics are the file's.
void RestoreSamples(const CSignal& file, CSignal& run)
{
    for (unsigned i = 0; i < run.m_nPunti; ++i) {
        if (!(file.m_pY[i] == run.m_pY[i]))
            run.m_pY[i] = file.m_pY[i];
    }
    run.RedimArmoniche(file.m_nArmoniche);
    std::copy(file.m_pArmAmpiezze, file.m_pArmAmpiezze + file.m_nArmoniche, run.m_pArmAmpiezze);
    std::copy(file.m_pArmFasi, file.m_pArmFasi + file.m_nArmoniche, run.m_pArmFasi);
}

void Refuse(const QString& path, const SignalFileProblem& problem)
{
    AfxMessageBox(Resources::LoadString(IDS_OPEN_FAILED).arg(QDir::toNativeSeparators(path), ProblemText(problem)),
                  MB_OK | MB_ICONSTOP);
}

}  // namespace

void CQuendraDlg::RunEngineForRecord()
{
    switch (FamilyOf(m_params.scheme)) {
    case MOD_AMPLITUDE:
        ModulateAmplitude();
        break;
    case MOD_FREQUENCY:
        ModulateFrequency();
        break;
    case MOD_PHASE:
        ModulatePhase();
        break;
    default:
        ModulateQam();
        break;
    }
}

void CQuendraDlg::OnOpen()
{
    CFileDialog dialog(CFileDialog::Form::Open, QString(), Resources::LoadString(IDS_SIGNAL_FILTER) + AllFilesFilter(),
                       this);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().isEmpty())
        return;
    OpenSignalFile(dialog.GetPathName());
}

bool CQuendraDlg::OpenSignalFile(const QString& path)
{
    SignalFileReading reading = ReadSignalFileAt(path);
    if (const auto* problem = std::get_if<SignalFileProblem>(&reading)) {
        Refuse(path, *problem);
        return false;
    }
    SignalFileContents& contents = std::get<SignalFileContents>(reading);
    const bool modulating = contents.signal.m_nTipo == 2;

    // The check runs the engine of a window of its own, never shown, so
    // that this one changes only for a file that passes; it is the same
    // engine that then fills the panes, so the two runs agree bit for bit.
    {
        CQuendraDlg scratch;
        scratch.m_params = contents.record;
        scratch.RunEngineForRecord();
        const CSignal& run = modulating ? scratch.m_sigModulating : scratch.m_sigModulated;
        std::optional<SignalFileProblem> problem = DifferentField(contents.signal, run);
        if (!problem)
            problem = DifferentSample(contents.signal, run);
        if (problem) {
            Refuse(path, *problem);
            return false;
        }
    }

    // Unsaved signals are asked about as at closing, once the file is known
    // to open: Cancel, or a save that fails, keeps the window as it is.
    if (!QueryClose())
        return false;

    m_params = contents.record;
    RunEngineForRecord();
    CSignal& target = modulating ? m_sigModulating : m_sigModulated;
    CEditScope& pane = modulating ? m_scopeModulating : m_scopeModulated;
    RestoreSamples(contents.signal, target);
    pane.PlaySignal(target.m_pX, target.m_pY, static_cast<int>(target.m_nPunti));
    pane.update();

    // The opened file is the one its signal is saved to; the other signal
    // is the run's, which no file holds yet, so a name it had from an
    // earlier run would only mislead in the title and on Salva.
    m_modulatingFile = modulating ? path : QString();
    m_modulatedFile = modulating ? QString() : path;
    SetWindowText(SavedSignalsTitle(m_modulatingFile, m_modulatedFile,
                                    modulating ? SavedSignal::Modulating : SavedSignal::Modulated,
                                    Resources::LoadString(IDS_APP_TITLE)));
    SetModulatingDirty(false);
    SetModulatedDirty(false);
    UpdateAllCommandUI();
    return true;
}
