#pragma once
// Plays a PlaybackBuffer on the default audio output, without waiting for it
// to end. Qt Multimedia is optional: a build without it has the same player,
// which refuses every buffer with the message that says so.
//
// Playing again stops what is playing. The player owns the audio output and
// the buffer while they play; destroying it stops the sound.

#include "sound/PlaybackBuffer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace sound {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // True when the program was built with Qt Multimedia.
    static bool IsAvailable();

    // Starts `buffer`. Returns an empty text when it plays, else the Italian
    // message that tells why it cannot: a rate outside the audio range, no
    // build with Qt Multimedia, no output device, a rate the device does not
    // take, or an output that would not start.
    QString Play(const PlaybackBuffer& buffer);
    void Stop();
    bool IsPlaying() const;

private:
    struct Output;
    std::unique_ptr<Output> m_output;
};

} // namespace sound
