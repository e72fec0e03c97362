/*
 * Encodes a signal by letting libsndfile write through five callbacks into a byte array. EncodeWav
 * opens the handle, scales and converts the samples, writes them, closes the handle and only then
 * takes the bytes. The callbacks share one MemoryFile, passed as the user pointer, so it has to
 * outlive the handle.
 */
#include "sound/WavEncoder.h"

#include "sound/PeakScaling.h"

#include <QCoreApplication>

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace sound {

namespace {

// The file libsndfile writes into: a growing byte array with a position, as
// it seeks back to fill in the header's sizes when it closes.
struct MemoryFile {
    QByteArray data;
    sf_count_t position = 0;
};

MemoryFile& FileOf(void* user)
{
    return *static_cast<MemoryFile*>(user);
}

sf_count_t Length(void* user)
{
    return FileOf(user).data.size();
}

sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    MemoryFile& file = FileOf(user);
    const sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.data.size() : 0;
    // A target before the start becomes 0. One past the end is kept, and the next Write grows the
    // array to reach it.
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
}

sf_count_t Read(void* out, sf_count_t count, void* user)
{
    MemoryFile& file = FileOf(user);
    // Limits the read to what is left; a position at or past the end gives 0 bytes.
    const sf_count_t available = std::clamp<sf_count_t>(file.data.size() - file.position, 0, count);
    std::copy_n(file.data.constData() + file.position, available, static_cast<char*>(out));
    file.position += available;
    return available;
}

sf_count_t Write(const void* in, sf_count_t count, void* user)
{
    MemoryFile& file = FileOf(user);
    // Grows the array but never shortens it: with 44 bytes, writing 4 at position 40 keeps the
    // size at 44, while writing 8 makes it 48.
    if (file.position + count > file.data.size())
        file.data.resize(qsizetype(file.position + count));
    std::copy_n(static_cast<const char*>(in), count, file.data.data() + file.position);
    file.position += count;
    return count;
}

sf_count_t Tell(void* user)
{
    return FileOf(user).position;
}

// Closes the handle on early returns. The successful path releases it first and calls sf_close
// itself, to see the result without closing twice.
struct CloseSndFile {
    void operator()(SNDFILE* handle) const { sf_close(handle); }
};

} // namespace

EncodedWav EncodeWav(const double* y, unsigned count, int rate)
{
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Declared before the handle, so that it is destroyed after it: closing can still write here.
    MemoryFile file;
    std::unique_ptr<SNDFILE, CloseSndFile> handle(sf_open_virtual(&io, SFM_WRITE, &info, &file));
    if (!handle)
        return {{}, QString::fromUtf8(sf_strerror(nullptr))};

    const std::vector<double> scaled = ScaledToPeak(y, count);
    std::vector<short> codes(scaled.size());
    std::transform(scaled.begin(), scaled.end(), codes.begin(), &Pcm16);
    // A short count means failure; its reason is read while the handle is still open.
    if (sf_write_short(handle.get(), codes.data(), sf_count_t(codes.size())) != sf_count_t(codes.size()))
        return {{}, QString::fromUtf8(sf_strerror(handle.get()))};
    // Closing writes the final sizes into the header.
    if (sf_close(handle.release()) != 0)
        return {{}, QCoreApplication::translate("WavEncoder", "chiusura del file non riuscita")};
    return {file.data, {}};
}

} // namespace sound
