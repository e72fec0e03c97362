// Sound of the modulated signal: its sample rate from the engine's time
// step, WAV files read back with libsndfile, the failures of an export, the
// buffer "Ascolta" plays, and the two commands of the File menu.
#include "EngineKernels.h"
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "engine/EngineConstants.h"
#include "platform/CFile.h"
#include "res/resource.h"
#include "sound/AudioRate.h"
#include "sound/PeakScaling.h"
#include "sound/PlaybackBuffer.h"
#include "sound/SoundPlayer.h"
#include "sound/WavEncoder.h"
#include "sound/WavExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <cstring>

// QTest::addColumn and QFETCH move table values through Qt's meta-type system, so the scheme
// column of wavReadsBack_data needs this declaration. It stands outside the unnamed namespace
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(ModScheme)

namespace {

// One file read twice: the codes allow an exact comparison with the expected 16-bit numbers, the
// values show the scale on which a reader hears them. Both vectors hold one entry per frame, which
// fits mono files.
struct WavContents {
    // Zeroed because sf_open, when reading, expects a format of 0 for anything but raw files and
    // fills in the rest itself.
    SF_INFO info{};
    std::vector<short> codes;
    std::vector<double> values;  // as libsndfile reads them, in [-1, 1)
};

// Reads a whole WAV file with libsndfile; an empty result when it cannot.
std::optional<WavContents> ReadWav(const QString& path)
{
    WavContents wav;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &wav.info);
    if (!file)
        return std::nullopt;
    wav.codes.resize(std::size_t(wav.info.frames));
    const sf_count_t read = sf_readf_short(file, wav.codes.data(), wav.info.frames);
    // The first read left the position at the end; without going back to frame 0 the second read
    // would return nothing.
    sf_seek(file, 0, SEEK_SET);
    wav.values.resize(std::size_t(wav.info.frames));
    sf_readf_double(file, wav.values.data(), wav.info.frames);
    sf_close(file);
    // Compared only after sf_close, so the handle is released on this path too. A file whose
    // header promises more frames than it holds counts as unreadable.
    if (read != wav.info.frames)
        return std::nullopt;
    return wav;
}

// Starts from the scheme's default record and overrides only what the tests vary. The duration is
// 24 carrier periods, three for each bit of the default eight-bit sequence: at 1500 Hz that is
// 0.016 s.
ModParams Record(ModScheme scheme, double fp, const QString& sequence = QStringLiteral("10110100"),
                 double amplitude = 2.5)
{
    ModParams p;
    SetDefaultRecord(p, scheme);
    p.sequence = sequence;
    p.carrierFrequency = fp;
    p.simTime = 8.0 / fp * 3.0;
    p.carrierAmplitude = amplitude;
    return p;
}

// Largest magnitude, 0 for an empty vector. Callers divide by it, so a silent signal has to be
// ruled out first, as wavReadsBack does.
double Peak(const std::vector<double>& y)
{
    double peak = 0.0;
    for (double v : y)
        peak = std::max(peak, std::abs(v));
    return peak;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void rateIsTwentyFiveSamplesPerCarrierPeriod_data();
    void rateIsTwentyFiveSamplesPerCarrierPeriod();
    void playbackRange();
    void wavReadsBack_data();
    void wavReadsBack();
    void silenceAndOddSamples();
    void failedExportsKeepTheDisk();
    void playbackBuffer_data();
    void playbackBuffer();
    void playerRefusesWithAReason();
    void exportCommandWritesTheModulatedSignal();
    void listenCommandExplainsARefusal();
    void commandsNeedASignal();
};

// One carrier period is 25 samples of the engine's time axis, so at 25 * fp
// samples per second the carrier sounds at fp.
void TestSound::rateIsTwentyFiveSamplesPerCarrierPeriod_data()
{
    QTest::addColumn<double>("fp");
    QTest::addColumn<int>("rate");
    QTest::newRow("1500 Hz") << 1500.0 << 37500;
    QTest::newRow("320 Hz") << 320.0 << 8000;
    QTest::newRow("7680 Hz") << 7680.0 << 192000;
    QTest::newRow("1000.1 Hz") << 1000.1 << 25003;   // 25002.5 to the last bits, above it
    // 25 * 0.04 is one sample a second, the lowest rate in the table that still counts as a whole
    // rate.
    QTest::newRow("0.04 Hz") << 0.04 << 1;
    QTest::newRow("0.01 Hz") << 0.01 << 0;          // below one sample a second
    QTest::newRow("1e300 Hz") << 1e300 << 0;
}

// Checks the formula first, then the engine it relies on. Repeating after 25 samples would also
// hold for a shorter period such as 5, so the last check looks at the zero crossing: sample 12
// lies at 172.8 degrees and sample 13 at 187.2, hence the change of sign between them.
void TestSound::rateIsTwentyFiveSamplesPerCarrierPeriod()
{
    QFETCH(double, fp);
    QFETCH(int, rate);
    // A relative error, so that one tolerance serves rates from 0.25 to 2.5e301.
    QVERIFY(std::abs(sound::SampleRate(fp) / (25.0 * fp) - 1.0) < 1e-12);
    const std::optional<int> whole = sound::WholeSampleRate(fp);
    // The 0 in the table stands for no rate at all: 0.25 samples a second is below one, and
    // 2.5e301 does not fit an int.
    QCOMPARE(whole.value_or(0), rate);

    // The engine's carrier repeats after 25 samples, whatever fp is.
    ModParams p = Record(SCHEME_PSK, 1500.0);
    // The extreme rows would not give a usable run, so the engine gets 1 Hz in place of 0.01 and 1
    // MHz in place of 1e300. The duration is then reset to eight periods of the clamped carrier,
    // about 200 samples.
    p.carrierFrequency = std::clamp(fp, 1.0, 1e6);
    p.simTime = 8.0 / p.carrierFrequency;
    KernelRun run;
    RunKernels(p, run);
    QVERIFY(run.carrier.y.size() > 60);
    // 7 has no factor in common with 25, so successive comparisons fall on different points of the
    // period.
    for (std::size_t j = 0; j + 25 < run.carrier.y.size(); j += 7)
        QVERIFY(std::abs(run.carrier.y[j + 25] - run.carrier.y[j]) < 1e-9 * p.carrierAmplitude);
    // The first period is no shorter: sample 12 is near the negative half.
    QVERIFY(run.carrier.y[12] > 0.0 && run.carrier.y[13] < 0.0);
}

// Both ends of the range are included; the neighbours one sample a second outside are refused.
void TestSound::playbackRange()
{
    QVERIFY(!sound::IsPlaybackRate(7999));
    QVERIFY(sound::IsPlaybackRate(8000));
    QVERIFY(sound::IsPlaybackRate(192000));
    QVERIFY(!sound::IsPlaybackRate(192001));
}

void TestSound::wavReadsBack_data()
{
    QTest::addColumn<ModScheme>("scheme");
    QTest::addColumn<double>("fp");
    QTest::newRow("PSK 1500 Hz") << SCHEME_PSK << 1500.0;
    QTest::newRow("FSK 440 Hz") << SCHEME_FSK << 440.0;
    QTest::newRow("16-QAM 2000 Hz") << SCHEME_QAM16 << 2000.0;
    // 25 * 100000 is 2.5 million samples a second, far above the playback limit of 192000: that
    // limit binds listening, not exporting.
    QTest::newRow("ASK 100 kHz, a rate no card plays") << SCHEME_ASK << 100000.0;
}

void TestSound::wavReadsBack()
{
    QFETCH(ModScheme, scheme);
    QFETCH(double, fp);
    const ModParams p = Record(scheme, fp);
    KernelRun run;
    RunKernels(p, run);
    const std::vector<double>& y = run.modulated.y;
    // Dereferenced without a check because each carrier in the table gives a rate that fits an
    // int, from 11000 to 2500000.
    const int rate = *sound::WholeSampleRate(fp);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("segnale.wav"));
    // An export returns the text of its failure, so an empty string means success.
    QCOMPARE(sound::ExportWav(path, y.data(), unsigned(y.size()), rate), QString());

    const std::optional<WavContents> wav = ReadWav(path);
    QVERIFY(wav);
    QCOMPARE(wav->info.samplerate, rate);
    QCOMPARE(wav->info.channels, 1);
    QCOMPARE(wav->info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The file holds every sample, including the last one that the playback buffer leaves out.
    QCOMPARE(std::size_t(wav->info.frames), y.size());
    const double peak = Peak(y);
    QVERIFY(peak > 0.0);
    short loudest = 0;
    for (std::size_t j = 0; j < y.size(); ++j) {
        const double expected = y[j] / peak;
        // Samples are written in steps of 1/32767 but libsndfile reads them in steps of 1/32768.
        // At full scale that differs by one step, and rounding adds half a step, hence the 1.5: an
        // expected 1.0 becomes code 32767 and reads back as 0.99997.
        if (wav->codes[j] != short(std::lround(expected * 32767.0)) || std::abs(wav->values[j] - expected) > 1.5 / 32768.0)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 for %3").arg(j).arg(wav->codes[j]).arg(expected)));
        loudest = std::max<short>(loudest, short(std::abs(wav->codes[j])));
    }
    // Full scale, and no more: the peak is +-32767.
    QCOMPARE(loudest, short(32767));
}

void TestSound::silenceAndOddSamples()
{
    const double quiet[] = {0.0, 0.0, 0.0};
    // With a peak of 0 there is nothing to divide by: the zeros must come back as zeros and not as
    // NaN.
    QCOMPARE(sound::ScaledToPeak(quiet, 3), (std::vector<double>{0.0, 0.0, 0.0}));
    // The peak is taken over the finite samples only, here 2.0, so 0.5 becomes 0.25. NaN and
    // infinity become 0 instead of spoiling the scale of the others.
    const double odd[] = {0.5, -2.0, NAN, INFINITY, 1.0};
    QCOMPARE(sound::ScaledToPeak(odd, 5), (std::vector<double>{0.25, -1.0, 0.0, 0.0, 0.5}));
    // The code range is symmetric, so -32768 is not used, and a value beyond full scale is clamped
    // instead of wrapping round.
    QCOMPARE(sound::Pcm16(1.0), short(32767));
    QCOMPARE(sound::Pcm16(-1.0), short(-32767));
    QCOMPARE(sound::Pcm16(2.0), short(32767));

    // With a length of 0 the encoder still succeeds and produces a file that starts with a WAV
    // header.
    const sound::EncodedWav empty = sound::EncodeWav(quiet, 0, 8000);
    QVERIFY(empty.error.isEmpty());
    QVERIFY(empty.bytes.startsWith("RIFF"));
}

// Every failure says why, and what was on disk stays as it was.
void TestSound::failedExportsKeepTheDisk()
{
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("vecchio.wav"));
    // A known text in place of audio: any write that touched the file before failing would change
    // it.
    WriteAll(old, QByteArrayLiteral("contenuto precedente"));
    const double y[] = {0.0, 1.0, 0.0, -1.0};

    // libsndfile refuses a rate of 0: the message carries its reason.
    QString failure = sound::ExportWav(old, y, 4, 0);
    QVERIFY2(failure.startsWith(QStringLiteral("Impossibile preparare il file audio: ")), qPrintable(failure));
    // Being longer than the bare resource text shows that a reason was filled in.
    QVERIFY(failure.size() > ResourceText(IDS_WAV_ENCODE_FAILED).size());
    QCOMPARE(ReadAll(old), QByteArrayLiteral("contenuto precedente"));

    failure = sound::ExportWav(folder.filePath(QStringLiteral("manca/a.wav")), y, 4, 8000);
    QVERIFY2(failure.contains(QStringLiteral("la cartella non esiste")), qPrintable(failure));
    // Here the target itself is an existing folder, which must be named as such and not reported
    // as missing.
    failure = sound::ExportWav(folder.path(), y, 4, 8000);
    QVERIFY2(failure.contains(QStringLiteral("è una cartella")), qPrintable(failure));

    // The folder taken away after the last byte and before the commit.
    QTemporaryDir doomed;
    const QString lost = doomed.filePath(QStringLiteral("nuovo.wav"));
    // The hook runs when the data is written but the file is not yet in place, the one moment at
    // which this failure can be staged.
    CFile::SetBeforeCommit([&](const QString&) { QDir(doomed.path()).removeRecursively(); });
    failure = sound::ExportWav(lost, y, 4, 8000);
    // The hook is static and captures a local variable by reference. Left set, it would also run
    // in the complete export below, and later on after that variable is gone.
    CFile::SetBeforeCommit({});
    QVERIFY2(failure.contains(QStringLiteral("la cartella non esiste più")), qPrintable(failure));
    QVERIFY(!QFile::exists(lost));

    // A complete export replaces the old file whole.
    QCOMPARE(sound::ExportWav(old, y, 4, 8000), QString());
    const std::optional<WavContents> wav = ReadWav(old);
    QVERIFY(wav);
    // The samples already peak at 1, so they map straight to full scale and zero.
    QCOMPARE(wav->codes, (std::vector<short>{0, 32767, 0, -32767}));
    // An extension already there is recognised in any case and kept as typed. In the next line the
    // dot belongs to a folder, so the file name still gets its own extension.
    QCOMPARE(sound::WithWavExtension(QStringLiteral("/a/b.WAV")), QStringLiteral("/a/b.WAV"));
    QCOMPARE(sound::WithWavExtension(QStringLiteral("/a.wav/b")), QStringLiteral("/a.wav/b.wav"));
}

void TestSound::playbackBuffer_data()
{
    QTest::addColumn<double>("fp");
    QTest::addColumn<QString>("sequence");
    // The period is one less than the sample count: the closing sample would coincide with the
    // first of the next repetition, and playing both would lengthen each cycle.
    QTest::addColumn<unsigned>("period");
    QTest::addColumn<unsigned>("repetitions");
    // Defaults: 751 samples, one repetition 750 = 20 ms: 100 make 2 s.
    QTest::newRow("defaults") << 1500.0 << "10101010" << 750u << 100u;
    // 3000 samples at 8000/s: 2999 a repetition, 5.33 fit, 5 are played.
    QTest::newRow("cut at 3000 samples") << 320.0 << "1011010011100001" << 2999u << 5u;
    // One bit of one carrier period: 25 samples.
    QTest::newRow("one period") << 1000.0 << "1" << 25u << 2000u;
}

void TestSound::playbackBuffer()
{
    QFETCH(double, fp);
    QFETCH(QString, sequence);
    QFETCH(unsigned, period);
    QFETCH(unsigned, repetitions);
    ModParams p = Record(SCHEME_PSK, fp, sequence);
    // Durations that yield the periods of the table: one carrier period is 25 samples, 0.02 s at
    // 1500 Hz is 30 periods or 750 samples, and 1 s at 320 Hz would be 8000 samples, which the
    // engine cuts at 3000.
    p.simTime = sequence.size() == 1 ? 1.0 / fp : sequence.size() == 8 ? 0.02 : 1.0;
    KernelRun run;
    RunKernels(p, run);
    const std::vector<double>& y = run.modulated.y;
    QCOMPARE(unsigned(y.size()), period + 1);
    const int rate = *sound::WholeSampleRate(fp);
    const sound::PlaybackBuffer buffer = sound::MakePlaybackBuffer(y.data(), unsigned(y.size()), rate);
    QCOMPARE(buffer.sampleRate, rate);
    QCOMPARE(buffer.period, period);
    QCOMPARE(buffer.repetitions, repetitions);
    QCOMPARE(qsizetype(buffer.pcm.size()), qsizetype(sizeof(short)) * period * repetitions);
    // The buffer holds whole repetitions only, so it can miss 2 s by up to half a repetition. Five
    // times 2999 samples at 8000 a second last 1.874 s: 0.126 s short, where 0.187 s are allowed.
    QVERIFY(std::abs(buffer.Seconds() - 2.0) <= 0.5 * period / rate + 1e-12);

    const double peak = Peak(y);
    std::vector<short> codes(buffer.Frames());
    // The buffer is raw bytes; copying them into shorts avoids reading through a pointer of the
    // wrong type.
    std::memcpy(codes.data(), buffer.pcm.constData(), std::size_t(buffer.pcm.size()));
    // The first, a middle and the last repetition stand for all of them, which would show a drift
    // or a gap building up along the buffer.
    for (unsigned r : {0u, repetitions / 2, repetitions - 1}) {
        for (unsigned j = 0; j < period; ++j) {
            if (codes[std::size_t(r) * period + j] != sound::Pcm16(y[j] / peak))
                QFAIL(qPrintable(QStringLiteral("repetition %1, sample %2").arg(r).arg(j)));
        }
    }
}

// The rate is judged before the sound output is: the refusal of 4000 samples a second is expected
// even in a build without sound, where a playable rate gets the other message.
void TestSound::playerRefusesWithAReason()
{
    sound::SoundPlayer player;
    const double y[] = {0.0, 1.0, 0.0, -1.0, 0.0};
    const QString refusal = player.Play(sound::MakePlaybackBuffer(y, 5, 4000));
    QVERIFY2(refusal.contains(QStringLiteral("4000 campioni al secondo"))
                 && refusal.contains(QStringLiteral("da 8000 a 192000 Hz")),
             qPrintable(refusal));
    QVERIFY(!player.IsPlaying());
    if (!sound::SoundPlayer::IsAvailable())
        QCOMPARE(player.Play(sound::MakePlaybackBuffer(y, 5, 8000)), ResourceText(IDS_SOUND_NOT_BUILT));
}

void TestSound::exportCommandWritesTheModulatedSignal()
{
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    // The record is written straight into the window, bypassing the parameter dialog, so the run
    // is marked as accepted by hand before the command is triggered.
    SetDefaultRecord(window->Params(), SCHEME_DPSK);
    window->ModulatePhase();
    MarkRunAccepted(*window);
    QTemporaryDir folder;
    // The answer has no extension; the file read back below is lezione.wav, so the command has to
    // append it.
    host.fileAnswers.push_back(folder.filePath(QStringLiteral("lezione")));
    ActionOf(*window, ID_SOUND_EXPORT_WAV)->trigger();
    QVERIFY(host.unexpected.isEmpty());
    QVERIFY(host.messages.empty());
    QCOMPARE(host.fileFilters.back().front(), QStringLiteral("File audio WAV (*.wav)"));
    const std::optional<WavContents> wav = ReadWav(folder.filePath(QStringLiteral("lezione.wav")));
    QVERIFY(wav);
    QCOMPARE(wav->info.samplerate, 37500);
    QCOMPARE(unsigned(wav->info.frames), window->Modulated().m_nPunti);
    // Scaled to the samples' own peak (0.998 V here), not to A = 1 V.
    const CSignal& modulated = window->Modulated();
    const std::vector<double> y(modulated.m_pY, modulated.m_pY + modulated.m_nPunti);
    QVERIFY(Peak(y) < 0.999);
    // Sample 6 is the crest, at 86.4 degrees, where the sine is 0.998. Scaled to the amplitude of
    // 1 V it would be 32702; scaled to the samples' own peak it is 32767.
    QCOMPARE(wav->codes[6], short(32767));
    QCOMPARE(wav->codes[30], sound::Pcm16(y[30] / Peak(y)));

    // The appended name names a file: replaced only when the user says so.
    host.fileAnswers.push_back(folder.filePath(QStringLiteral("lezione")));
    // The only message expected here is the question about replacing the file, and No must leave
    // its contents alone.
    host.messageAnswers.push_back(IDNO);
    WriteAll(folder.filePath(QStringLiteral("lezione.wav")), QByteArrayLiteral("tenere"));
    ActionOf(*window, ID_SOUND_EXPORT_WAV)->trigger();
    QCOMPARE(host.messages.size(), std::size_t(1));
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("lezione.wav"))), QByteArrayLiteral("tenere"));

    // A failure is told, with its reason.
    host.fileAnswers.push_back(folder.filePath(QStringLiteral("manca/x.wav")));
    ActionOf(*window, ID_SOUND_EXPORT_WAV)->trigger();
    // The count runs on from the question above, so the failure adds exactly one message.
    QCOMPARE(host.messages.size(), std::size_t(2));
    QVERIFY(host.messages.back().text.contains(QStringLiteral("la cartella non esiste")));
}

void TestSound::listenCommandExplainsARefusal()
{
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    ModParams& p = window->Params();
    SetDefaultRecord(p, SCHEME_ASK);
    // 25 * 100 lies below the lower playback limit of 8000, so the refusal does not depend on the
    // machine's sound hardware.
    p.carrierFrequency = 100.0;  // 2500 samples a second
    p.simTime = 0.08;
    window->ModulateAmplitude();
    MarkRunAccepted(*window);
    ActionOf(*window, ID_SOUND_LISTEN)->trigger();
    QCOMPARE(host.messages.size(), std::size_t(1));
    QVERIFY2(host.messages[0].text.contains(QStringLiteral("2500 campioni al secondo")), qPrintable(host.messages[0].text));
    QVERIFY(host.messages[0].type & MB_ICONSTOP);

    // At an audio rate it plays, or says why the output cannot.
    SetDefaultRecord(p, SCHEME_ASK);
    window->ModulateAmplitude();
    ActionOf(*window, ID_SOUND_LISTEN)->trigger();
    QVERIFY(window->Player());
    // Whether a sound device exists depends on the machine. Either one more message gives one of
    // the known reasons, or the sound started and the count is still one.
    if (host.messages.size() == 2) {
        const QString text = host.messages[1].text;
        QVERIFY2(text == ResourceText(IDS_SOUND_NO_DEVICE) || text == ResourceText(IDS_SOUND_NOT_BUILT)
                     || text == ResourceText(IDS_SOUND_START_FAILED)
                     || text.contains(QStringLiteral("non accetta 37500 campioni al secondo")),
                 qPrintable(text));
    } else {
        QCOMPARE(host.messages.size(), std::size_t(1));
    }
}

void TestSound::commandsNeedASignal()
{
    ScriptedDialogHost host;
    const auto window = OpenWindow();
    window->UpdateAllCommandUI();
    for (unsigned id : {ID_SOUND_LISTEN, ID_SOUND_EXPORT_WAV}) {
        QAction* item = ActionOf(*window, id);
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        // Triggering a disabled QAction does nothing, so neither a message nor a file dialog may
        // appear.
        item->trigger();
    }
    QVERIFY(host.messages.empty() && host.fileInitialNames.isEmpty());
    Modulate(*window);
    QVERIFY(ActionOf(*window, ID_SOUND_LISTEN)->isEnabled());
    QVERIFY(ActionOf(*window, ID_SOUND_EXPORT_WAV)->isEnabled());
}

// The macro supplies main and the Qt application. The moc output is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSound)
#include "test_sound.moc"
