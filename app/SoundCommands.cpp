// "Ascolta" and "Esporta audio (WAV)..." of the main window: the modulated
// signal at its own sample rate, 25 samples per carrier period.
#include "app/QuendraDlg.h"
#include "platform/CFileDialog.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"
#include "sound/AudioRate.h"
#include "sound/PlaybackBuffer.h"
#include "sound/SoundPlayer.h"
#include "sound/WavExport.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString RateText(double carrierFrequency)
{
    return QLocale::c().toString(sound::SampleRate(carrierFrequency), 'g', 15);
}

// As the signal files: a name that gained its extension here and names an
// existing file is replaced only when the user says so (the save dialog
// asked about the name without it).
bool MayReplaceAppended(const QString& chosen, const QString& path)
{
    if (chosen == path || !QFileInfo::exists(path) || QFileInfo(path).isDir())
        return true;
    const QString question = Resources::LoadString(IDS_OVERWRITE_APPENDED).arg(QDir::toNativeSeparators(path));
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void CQuendraDlg::OnListen()
{
    if (m_sigModulated.m_nPunti == 0)
        return;
    const double fp = m_sigModulated.m_dFrequenza;
    const std::optional<int> rate = sound::WholeSampleRate(fp);
    QString refusal;
    if (!rate) {
        refusal = Resources::LoadString(IDS_SOUND_RATE_OUT_OF_RANGE)
                      .arg(RateText(fp))
                      .arg(sound::kMinPlaybackRate)
                      .arg(sound::kMaxPlaybackRate);
    } else {
        if (!m_player)
            m_player = new sound::SoundPlayer(this);
        refusal = m_player->Play(sound::MakePlaybackBuffer(m_sigModulated.m_pY, m_sigModulated.m_nPunti, *rate));
    }
    if (!refusal.isEmpty())
        AfxMessageBox(refusal, MB_OK | MB_ICONSTOP);
}

void CQuendraDlg::OnExportWav()
{
    if (m_sigModulated.m_nPunti == 0)
        return;
    const double fp = m_sigModulated.m_dFrequenza;
    const std::optional<int> rate = sound::WholeSampleRate(fp);
    if (!rate) {
        AfxMessageBox(Resources::LoadString(IDS_WAV_BAD_RATE).arg(RateText(fp)), MB_OK | MB_ICONSTOP);
        return;
    }
    CFileDialog dialog(tr("SenzaNome.wav"), Resources::LoadString(IDS_WAV_FILTER) + AllFilesFilter(), this);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().isEmpty())
        return;
    const QString chosen = dialog.GetPathName();
    const QString path = sound::WithWavExtension(chosen);
    if (!MayReplaceAppended(chosen, path))
        return;
    const QString failure = sound::ExportWav(path, m_sigModulated.m_pY, m_sigModulated.m_nPunti, *rate);
    if (!failure.isEmpty())
        AfxMessageBox(failure, MB_OK | MB_ICONSTOP);
}

void CQuendraDlg::OnUpdateSound(CCmdUI* ui)
{
    ui->Enable(m_sigModulated.m_nPunti > 0);
}
