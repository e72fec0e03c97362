// Saving a signal file: the program's write path (CSignal::Serialize into a
// storing CArchive over a CFile, then committed, which replaces the file
// atomically and syncs it to disk) beside writing the same bytes with a
// plain fwrite and fclose, and with fwrite, fdatasync and fclose, all into
// the same temporary folder. The argument is the number of samples; each
// run first checks that the program's path wrote the expected bytes.
#include "brevant/CSignal.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

constexpr double kSampleStep = 0.25132741232;
constexpr unsigned kHarmonics = 16;

// A carrier-like signal of `samples` samples with its harmonics, so that
// every number has the full length of a real signal's.
CSignal MakeSignal(unsigned samples)
{
    CSignal s;
    s.Reset(0);
    s.m_dPasso = kSampleStep;
    s.m_dAmpiezza = 1.0;
    s.m_dFrequenza = 1500.0;
    s.m_dDurata = 0.08;
    s.m_dPicco = 1.0;
    s.RedimXY(samples);
    double t = 0.0;
    for (unsigned i = 0; i < samples; ++i) {
        s.m_pX[i] = t;
        s.m_pY[i] = std::sin(t) * 0.75;
        t = t + kSampleStep;
    }
    s.DoSpettro(kHarmonics);
    return s;
}

bool SaveThroughArchive(const CSignal& signal, const QString& path)
{
    CFile file;
    if (!file.Open(path))
        return false;
    CArchive ar(&file);
    signal.Serialize(ar);
    file.Close();
    return true;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Setup {
    QTemporaryDir dir;
    CSignal signal;
    QByteArray bytes;  // what the program writes for `signal`
    bool ok = false;
};

// Writes the file once through the program's path and keeps its bytes.
std::unique_ptr<Setup> Prepare(unsigned samples)
{
    auto setup = std::make_unique<Setup>();
    setup->signal = MakeSignal(samples);
    const QString path = setup->dir.filePath(QStringLiteral("riferimento.sig"));
    setup->ok = setup->dir.isValid() && SaveThroughArchive(setup->signal, path);
    setup->bytes = ReadAll(path);
    const QJsonObject file = QJsonDocument::fromJson(setup->bytes).object();
    setup->ok = setup->ok && file["format"].toString() == QLatin1String("brevant-signal") &&
                file["punti"].toInteger() == samples && file["y"].toArray().size() == qsizetype(samples) &&
                file["armFasi"].toArray().size() == qsizetype(kHarmonics);
    return setup;
}

bool WriteWithFwrite(const QByteArray& bytes, const QByteArray& path, bool sync)
{
    std::FILE* f = std::fopen(path.constData(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f) == std::size_t(bytes.size());
    if (sync)
        ok = std::fflush(f) == 0 && ::fdatasync(::fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

void BM_SaveSignal(benchmark::State& state)
{
    const auto setup = Prepare(unsigned(state.range(0)));
    const QString path = setup->dir.filePath(QStringLiteral("salvato.sig"));
    if (!setup->ok || !SaveThroughArchive(setup->signal, path) || ReadAll(path) != setup->bytes) {
        state.SkipWithError("the save path did not write the expected file");
        return;
    }
    for (auto _ : state) {
        if (!SaveThroughArchive(setup->signal, path)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * setup->bytes.size());
    state.counters["file_bytes"] = double(setup->bytes.size());
}

void Fwrite(benchmark::State& state, bool sync)
{
    const auto setup = Prepare(unsigned(state.range(0)));
    const QByteArray path = QFile::encodeName(setup->dir.filePath(QStringLiteral("fwrite.sig")));
    if (!setup->ok || !WriteWithFwrite(setup->bytes, path, sync) ||
        ReadAll(QFile::decodeName(path)) != setup->bytes) {
        state.SkipWithError("fwrite did not write the expected file");
        return;
    }
    for (auto _ : state) {
        if (!WriteWithFwrite(setup->bytes, path, sync)) {
            state.SkipWithError("fwrite failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * setup->bytes.size());
    state.counters["file_bytes"] = double(setup->bytes.size());
}

void BM_Fwrite(benchmark::State& state)
{
    Fwrite(state, false);
}

void BM_FwriteFdatasync(benchmark::State& state)
{
    Fwrite(state, true);
}

}  // namespace

BENCHMARK(BM_SaveSignal)->Arg(751)->Arg(3000);
BENCHMARK(BM_Fwrite)->Arg(751)->Arg(3000);
BENCHMARK(BM_FwriteFdatasync)->Arg(751)->Arg(3000);

BENCHMARK_MAIN();
