/*
 * Starts and stops one sound at a time through a Qt audio sink that reads from an in-memory
 * buffer. Play stops the previous output, checks rate, device and format, and hands the new output
 * to m_output only once its sink has started without error. Stop and IsPlaying work on that same
 * pointer, which is null until a start succeeds and after each stop.
 */
#include "sound/SoundPlayer.h"

#include "platform/Resources.h"
#include "res/resource.h"
#include "sound/AudioRate.h"

#include <QLocale>

#ifdef QUENDRA_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#endif

namespace sound {

#ifdef QUENDRA_HAVE_MULTIMEDIA
// Members are destroyed in reverse order: the sink goes before the source it reads, and the source
// before the bytes it points to. Keep this order.
struct SoundPlayer::Output {
    QByteArray pcm;
    QBuffer source;
    std::unique_ptr<QAudioSink> sink;
};
#else
// Still defined, because destroying m_output needs a complete type.
struct SoundPlayer::Output {};
#endif

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    Stop();
}

bool SoundPlayer::IsAvailable()
{
#ifdef QUENDRA_HAVE_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

QString SoundPlayer::Play(const PlaybackBuffer& buffer)
{
    // Comes before the checks, so a refused buffer also ends the current sound.
    Stop();
    if (!IsPlaybackRate(buffer.sampleRate)) {
        return Resources::LoadString(IDS_SOUND_RATE_OUT_OF_RANGE)
            .arg(QLocale::c().toString(buffer.sampleRate))
            .arg(kMinPlaybackRate)
            .arg(kMaxPlaybackRate);
    }
#ifdef QUENDRA_HAVE_MULTIMEDIA
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return Resources::LoadString(IDS_SOUND_NO_DEVICE);
    QAudioFormat format;
    format.setSampleRate(buffer.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return Resources::LoadString(IDS_SOUND_RATE_NOT_SUPPORTED)
            .arg(device.description())
            .arg(buffer.sampleRate);
    }
    auto output = std::make_unique<Output>();
    output->pcm = buffer.pcm;
    // QBuffer keeps a pointer to this array, so the array must stay at its address; moving the
    // unique_ptr later doesn't move the Output.
    output->source.setBuffer(&output->pcm);
    output->source.open(QIODevice::ReadOnly);
    output->sink = std::make_unique<QAudioSink>(device, format);
    output->sink->start(&output->source);
    if (output->sink->error() != QAudio::NoError)
        return Resources::LoadString(IDS_SOUND_START_FAILED);
    // The output stops by itself at the end of the buffer; it is released
    // at the next Play or Stop.
    m_output = std::move(output);
    return {};
#else
    return Resources::LoadString(IDS_SOUND_NOT_BUILT);
#endif
}

void SoundPlayer::Stop()
{
#ifdef QUENDRA_HAVE_MULTIMEDIA
    if (m_output && m_output->sink)
        m_output->sink->stop();
#endif
    m_output.reset();
}

bool SoundPlayer::IsPlaying() const
{
#ifdef QUENDRA_HAVE_MULTIMEDIA
    // A sink that has run out of data is idle, so this turns false while m_output is still set.
    return m_output && m_output->sink && m_output->sink->state() == QAudio::ActiveState;
#else
    return false;
#endif
}

} // namespace sound
