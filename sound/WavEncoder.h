#pragma once
// A signal as the bytes of a WAV file, written by libsndfile into memory:
// mono, 16-bit PCM, the samples scaled to the peak (PeakScaling.h). Nothing
// touches the disk here, so a file is only ever replaced by a whole one.

#include <QByteArray>
#include <QString>

namespace sound {

struct EncodedWav {
    QByteArray bytes;  // the whole file; empty when encoding failed
    QString error;     // libsndfile's reason when it failed, else empty
};

// y: `count` samples owned by the caller; rate in samples per second.
EncodedWav EncodeWav(const double* y, unsigned count, int rate);

} // namespace sound
