#pragma once
// Writing a signal to a WAV file on disk: encoded whole in memory first
// (WavEncoder.h), then written through CFile, which replaces the file only
// once every byte is in place. A failure at any step leaves what was on disk
// as it was.

#include <QString>

namespace sound {

// Writes `count` samples of y (owned by the caller) at `rate` samples per
// second to `path`. Returns an empty text on success, else the Italian
// message that names the file and the reason.
QString ExportWav(const QString& path, const double* y, unsigned count, int rate);

// `path` with ".wav" appended unless its name already ends with it (in any
// case of letters).
QString WithWavExtension(const QString& path);

} // namespace sound
