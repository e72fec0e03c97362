// The soak walk's checks after every step: the program against the walk's
// account of it.
#include "DoubleBits.h"
#include "SoakInput.h"
#include "SoakWalk.h"

#include <QApplication>
#include <QDirIterator>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr unsigned kMostSamples = 3000;  // of any signal of a run, as the rules give it

bool SameRecord(const ModParams& a, const ModParams& b)
{
    // The doubles go through SameBits because == would take 0.0 and -0.0 for equal and a NaN for
    // different from itself.
    return SameBits(a.deviation, b.deviation) && SameBits(a.phaseShift, b.phaseShift) && a.sequence == b.sequence
        && SameBits(a.carrierAmplitude, b.carrierAmplitude) && SameBits(a.simTime, b.simTime)
        && SameBits(a.carrierFrequency, b.carrierFrequency) && a.scheme == b.scheme;
}

QString Describe(const ModParams& p)
{
    // Seventeen significant digits tell any two different doubles apart, so a mismatch in the last
    // bit still shows in the report.
    const auto g = [](double v) { return QString::number(v, 'g', 17); };
    return QStringLiteral("amp %1 freq %2 time %3 dev %4 phase %5 scheme %6 seq %7 bits")
        .arg(g(p.carrierAmplitude), g(p.carrierFrequency), g(p.simTime), g(p.deviation), g(p.phaseShift))
        .arg(p.scheme)
        .arg(p.sequence.size());
}

}  // namespace

// One number for the counts, time axes and samples of all three signals; CheckSignals compares it
// with m_samples to notice a change that leaves the counts alone.
size_t SamplesDigest(const CQuendraDlg& window)
{
    size_t digest = 0;
    for (const CSignal* s : {&window.Modulating(), &window.Carrier(), &window.Modulated()}) {
        // Views the doubles as raw bytes without copying them. Both factors are widened to
        // qsizetype first, so the product is not computed in unsigned.
        const auto bytes = [](const double* p, unsigned n) {
            return QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(n) * qsizetype(sizeof(double)));
        };
        // The digest so far is the seed of the next one, so the same samples in another signal of
        // the trio give another result.
        digest = qHashMulti(digest, s->m_nPunti, qHash(bytes(s->m_pX, s->m_nPunti)),
                            qHash(bytes(s->m_pY, s->m_nPunti)));
    }
    return digest;
}

void Soak::CheckInvariants()
{
    // The queued call runs only when the event loop delivers it, so the flag shows that events
    // still reach the window. Pumping events first also lets work already posted finish before the
    // state is read.
    bool answered = false;
    QMetaObject::invokeMethod(m_window.get(), [&answered] { answered = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    Expect(answered && m_window->isVisible(), QStringLiteral("the main window no longer answers"));
    // The files of this step are compared with the signals as they are now, and the list is then
    // emptied so that a later modulation is not held against an older file.
    for (const auto& [path, modulating] : m_filesToCheck)
        CheckWrittenFile(path, SignalOf(modulating));
    m_filesToCheck.clear();

    Expect(m_window->windowTitle() == m_title,
           QStringLiteral("title '%1', expected '%2'").arg(m_window->windowTitle(), m_title));
    Expect(m_window->IsModulatingDirty() == m_modulating.dirty, QStringLiteral("modulating flag"));
    Expect(m_window->IsModulatedDirty() == m_modulated.dirty, QStringLiteral("modulated flag"));
    Expect(m_window->ModulatingFile() == m_modulating.file,
           QStringLiteral("modulating file ") + m_window->ModulatingFile());
    Expect(m_window->ModulatedFile() == m_modulated.file,
           QStringLiteral("modulated file ") + m_window->ModulatedFile());
    Expect(SameRecord(m_window->Params(), m_record),
           QStringLiteral("record %1, expected %2").arg(Describe(m_window->Params()), Describe(m_record)));
    CheckSignals();
    CheckCommands();
    CheckHost();
    CheckNothingPilesUp();
    CheckFolder();
}

// The folder holds the files of completed saves, each as its last save left
// it: a failed save changes no file and leaves nothing behind.
void Soak::CheckFolder()
{
    // Hidden entries must be listed too: the walk may save under the name ".sig", which is a
    // hidden file on Unix, and a leftover temporary file may be hidden as well.
    QDirIterator entries(m_folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        Expect(m_files.contains(path), QStringLiteral("a file no save completed: ") + path);
    }
    // The other direction: a recorded file that has vanished or cannot be read gives digest 0 and
    // so does not match the digest of its contents.
    for (const auto& [path, digest] : m_files)
        Expect(DigestOfFile(path) == digest, QStringLiteral("the file %1 changed without a completed save").arg(path));
}

void Soak::CheckNothingPilesUp()
{
    const qsizetype objects = m_window->findChildren<QObject*>().size();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    // A negative m_objects means that no baseline has been taken yet. The first call records the
    // counts and passes; later calls need exactly the same counts, so a lost object fails as a
    // leaked one does. Hidden top-level widgets count too, which catches a dialog closed but never
    // deleted.
    if (m_objects < 0) {
        m_objects = objects;
        m_windows = windows;
    }
    Expect(objects == m_objects && windows == m_windows,
           QStringLiteral("%1 objects in the main window and %2 windows, %3 and %4 at the start")
               .arg(objects).arg(windows).arg(m_objects).arg(m_windows));
}

void Soak::CheckSignals()
{
    const CSignal* trio[] = {&m_window->Modulating(), &m_window->Carrier(), &m_window->Modulated()};
    const CEditScope* panes[] = {&m_window->ModulatingPane(), &m_window->CarrierPane(), &m_window->ModulatedPane()};
    // The modulating signal's count is the reference for the other two signals and for the panes:
    // 0 until the first accepted modulation, then 1 to kMostSamples.
    const unsigned n = trio[0]->m_nPunti;
    Expect(m_modulatedOnce ? n >= 1 && n <= kMostSamples : n == 0, QStringLiteral("%1 samples").arg(n));
    for (int i = 0; i < 3; ++i) {
        Expect(trio[i]->m_nPunti == n,
               QStringLiteral("signal %1 has %2 samples, not %3").arg(i).arg(trio[i]->m_nPunti).arg(n));
        Expect(panes[i]->Points().size() == n,
               QStringLiteral("pane %1 shows %2 points").arg(i).arg(panes[i]->Points().size()));
        Expect(n == 0 || std::equal(trio[i]->m_pX, trio[i]->m_pX + n, trio[0]->m_pX),
               QStringLiteral("signal %1 has a time axis of its own").arg(i));
    }
    Expect(SamplesDigest(*m_window) == m_samples, QStringLiteral("the samples changed without an accepted modulation"));
    Expect(m_window->Modulating().m_nArmoniche == m_modulating.harmonics, QStringLiteral("modulating harmonics"));
    Expect(m_window->Modulated().m_nArmoniche == m_modulated.harmonics, QStringLiteral("modulated harmonics"));
}

// Every command's enabled state as the update rules give it, on its one
// action (menu item and button alike).
void Soak::CheckCommands()
{
    // Read from the window, not from the walk's account; CheckSignals has already tied the count
    // to m_modulatedOnce. A signal just saved has samples but is not dirty, so its Save is
    // disabled while its Save As stays enabled.
    const bool samples = m_window->Modulating().m_nPunti > 0;
    const std::pair<unsigned, bool> rules[] = {
        {ID_SPECTRUM_MODULATING, m_modulatedOnce},
        {ID_SPECTRUM_MODULATED, m_modulatedOnce},
        {ID_SAVE_MODULATING, samples && m_modulating.dirty},
        {ID_SAVE_MODULATED, samples && m_modulated.dirty},
        {ID_SAVE_AS_MODULATING, samples},
        {ID_SAVE_AS_MODULATED, samples},
        {ID_MOD_AMPLITUDE, true}, {ID_MOD_QAM, true}, {ID_REFRESH, true}, {IDOK, true},
    };
    for (const auto& [id, enabled] : rules) {
        const QAction* action = m_window->Bars().ActionFor(id);
        // The report gives the state found, which on a mismatch is the opposite of the expected
        // one.
        Expect(action && action->isEnabled() == enabled,
               QStringLiteral("command %1 enabled: %2").arg(id).arg(!enabled));
    }
    // isHidden tells whether the bar itself was hidden, whatever the visibility of its parent
    // window, so it can be compared with the check mark directly.
    Expect(m_window->Bars().ToolBar()->isHidden() == !m_toolbarShown
               && m_window->Bars().ActionFor(ID_VIEW_TOOLBAR)->isChecked() == m_toolbarShown,
           QStringLiteral("toolbar shown or its check mark"));
    Expect(m_window->Bars().StatusBar()->isHidden() == !m_statusBarShown
               && m_window->Bars().ActionFor(ID_VIEW_STATUS_BAR)->isChecked() == m_statusBarShown,
           QStringLiteral("status bar shown or its check mark"));
}

// Every dialog and box of the step was one the walk expected, and every
// answer it prepared was asked for.
void Soak::CheckHost()
{
    QStringList shown;
    QStringList expected;
    // Starts from the sizes, and the && below stops at a false value, so m_expectedMessages is
    // never indexed past its end: with 3 boxes shown and 2 expected, the loop only collects the
    // texts for the report.
    bool same = m_host.messages.size() == m_expectedMessages.size();
    for (std::size_t i = 0; i < m_host.messages.size(); ++i) {
        shown << m_host.messages[i].text;
        same = same && m_expectedMessages[i].Matches(m_host.messages[i].text);
    }
    for (const ExpectedText& text : m_expectedMessages)
        expected << text.Describe();
    Expect(same, QStringLiteral("messages [%1], expected [%2]")
                     .arg(shown.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | "))));
    Expect(m_host.unexpected.isEmpty(), QStringLiteral("unexpected: ") + m_host.unexpected.join(QStringLiteral("; ")));
    Expect(m_host.messageAnswers.empty() && m_host.fileAnswers.empty() && m_host.modalScripts.empty()
               && m_host.printAnswers.empty(),
           QStringLiteral("prepared answers left over: a dialog the walk expected was not shown"));
    // Emptied so that a leftover answer cannot go to a dialog of the next step. The host's
    // messages and m_expectedMessages are not cleared here; they are compared by position, so they
    // have to be cleared together.
    m_host.unexpected.clear();
    m_host.messageAnswers.clear();
    m_host.fileAnswers.clear();
    m_host.modalScripts.clear();
    m_host.printAnswers.clear();
}
