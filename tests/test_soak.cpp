// The soak: a long random walk through the real windows, offscreen, as a
// student would go through a lesson: modulations of every scheme with valid
// and invalid records typed into the parameter dialog, spectra with typed
// and stepped counts, saves into a folder (some refused, some on a full
// disk), refreshes, bar toggles, resizing, the about box, print setup and
// closings that end cancelled.
//
// The walk keeps its own account of what the rules say the program holds
// (flags, file names, title, record, harmonic counts, bars, the files of the
// folder) and after every step checks the program against it: the main
// window still open and answering events, flags, title and record as
// expected, the commands enabled exactly as the update rules say, the three
// signals of one size of at most 3000 samples on one time axis and
// unchanged by anything but an accepted modulation, every dialog and message
// box the one expected, every file as its last completed save left it and
// nothing else in the folder, and no objects or windows piling up.
//
// QUENDRA_SOAK_STEPS sets the number of steps (300: the short walk of every
// run of the suite; the long walk takes 3000), QUENDRA_SOAK_SEED the seed;
// both are printed, and a failure prints the steps that led to it.
#include "SoakWalk.h"
#include "TestSupport.h"

#include "platform/CWinApp.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kDefaultSteps = 300;
constexpr std::uint32_t kDefaultSeed = 20250607;

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }
    void randomWalk();

private:
    CWinApp m_app;
};

void TestSoak::randomWalk()
{
    const int steps = EnvironmentNumber("QUENDRA_SOAK_STEPS", kDefaultSteps);
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber("QUENDRA_SOAK_SEED", int(kDefaultSeed)));
    qInfo("soak: %d steps, seed %u (QUENDRA_SOAK_STEPS, QUENDRA_SOAK_SEED)", steps, seed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QElapsedTimer clock;
    clock.start();
    Soak soak(seed, folder.path());
    const QString failure = soak.Walk(steps);
    qInfo("soak: %lld ms\n%s", qint64(clock.elapsed()), qPrintable(soak.Figures()));
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, ").arg(seed) + failure));
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
