// The soak walk's spectra: a spectrum command, then the spectrum window
// worked with typed counts, the spin, Refresh, saves, printing and its
// toolbar, and left by Esci, Escape or the close box.
#include "SoakInput.h"
#include "SoakWalk.h"

#include "platform/CDataExchange.h"
#include "platform/CSpinButton.h"
#include "spectrum/SpectrumDlg.h"

#include <QToolButton>

namespace {

// The rules' own numbers, written out rather than taken from the program's
// headers, so that a changed constant there shows as a broken rule here.
constexpr unsigned kSpinHighest = 200;  // the spin steps up to 200 and down to 1
constexpr unsigned kSpinLowest = 1;

}  // namespace

void Soak::Spectrum()
{
    const bool modulating = m_dice.Chance(0.5);
    const unsigned command = modulating ? ID_SPECTRUM_MODULATING : ID_SPECTRUM_MODULATED;
    if (!m_modulatedOnce) {
        // Disabled: neither the button nor the menu item opens the window;
        // a window would meet no script and be reported.
        Invoke(m_dice, *m_window, command);
        Log(QStringLiteral("spectrum refused: nothing modulated yet"));
        return;
    }
    SignalAccount& account = Account(modulating);
    const QString title = modulating ? QStringLiteral("Spettro del segnale Modulante")
                                     : QStringLiteral("Spettro del segnale Modulato");
    bool ran = false;
    unsigned entries = account.harmonics;
    m_host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        Expect(d.windowTitle() == title, QStringLiteral("spectrum caption ") + d.windowTitle());
        entries = RunSpectrum(static_cast<CSpectrumDlg&>(d), SignalOf(modulating));
    });
    Invoke(m_dice, *m_window, command);
    Expect(ran, QStringLiteral("the spectrum window did not open"));
    Log(QStringLiteral("spectrum: %1, %2 entries").arg(modulating ? "modulating" : "modulated").arg(entries));
    if (entries != account.harmonics)
        account.dirty = true;
    account.harmonics = entries;
}

// A run of the spectrum window: a few actions, then Esci, Escape or the
// close box. Returns the harmonic entries the signal holds at the end.
unsigned Soak::RunSpectrum(CSpectrumDlg& window, const CSignal& signal)
{
    unsigned count = 6;  // the window's member
    unsigned entries = 7;
    QString field = QStringLiteral("6");
    QString fileName;
    bool toolbarShown = true;
    CheckSpectrumShows(window, signal, entries);
    for (int action = m_dice.Between(0, 6); action > 0; --action) {
        switch (m_dice.Weighted({30, 25, 20, 5, 5, 3, 3, 2})) {
        case 0:
            // Typed, and as often as not followed at once by Refresh.
            TypeCount(window, field);
            if (m_dice.Chance(0.5))
                entries = RefreshSpectrum(window, signal, field, count, entries);
            break;
        case 1:
            entries = RefreshSpectrum(window, signal, field, count, entries);
            break;
        case 2:
            ClickSpin(window, field, count);
            break;
        case 3:
        case 4:
            SaveFromSpectrum(window, signal, fileName, m_dice.Chance(0.5));
            break;
        case 5:
            m_host.printAnswers.push_back([](CPrintDialog&, QPrinter&) { return IDCANCEL; });
            Invoke(m_dice, window, ID_SPECTRUM_PRINT);
            break;
        case 6:
            window.grab();
            break;
        default:
            window.Bars().ActionFor(ID_VIEW_TOOLBAR)->trigger();
            toolbarShown = !toolbarShown;
            Expect(window.Bars().ToolBar()->isHidden() != toolbarShown, QStringLiteral("spectrum toolbar toggle"));
            break;
        }
    }
    // Esci exchanges the count and stays open when it cannot be read; the
    // walk then leaves by the close box.
    if (m_dice.Chance(0.5)) {
        const bool read = ExchangeCount(field, count);
        Invoke(m_dice, window, IDOK);
        Expect(window.isVisible() != read,
               QStringLiteral("Esci with a count that %1 be read").arg(read ? "can" : "cannot"));
    }
    if (window.isVisible()) {
        if (m_dice.Chance(0.5))
            window.close();
        else
            PressKey(window, Qt::Key_Escape);
    }
    Expect(!window.isVisible(), QStringLiteral("the spectrum window stayed open"));
    Expect(window.NumHarmonics() == count, QStringLiteral("count at closing"));
    return entries;
}

// Refresh by its button, by Enter in the count field or by the menu.
// Returns the harmonic entries the signal holds afterwards.
unsigned Soak::RefreshSpectrum(CSpectrumDlg& window, const CSignal& signal, const QString& field, unsigned& count,
                               unsigned entries)
{
    const bool read = ExchangeCount(field, count);
    switch (m_dice.Weighted({1, 1, 1})) {
    case 0:
        ClickButton(window, IDC_REFRESH);
        break;
    case 1:
        QTest::mouseClick(Edit(window, IDC_HARMONICS_COUNT), Qt::LeftButton);
        QTest::keyClick(Edit(window, IDC_HARMONICS_COUNT), Qt::Key_Return);
        break;
    default:
        Invoke(m_dice, window, IDC_REFRESH);
        break;
    }
    if (count != 0)
        entries = count + 1;
    ++m_figures[read ? QStringLiteral("spectrum refreshes") : QStringLiteral("spectrum refreshes refused")];
    CheckSpectrumShows(window, signal, entries);
    return entries;
}

// One to four steps of the spin, by its arrows or by the Up and Down keys:
// the count steps from the window's own, not from the field, and stops at
// the spin's bounds.
void Soak::ClickSpin(CSpectrumDlg& window, QString& field, unsigned& count)
{
    auto* spin = window.GetDlgItemAs<CSpinButton>(IDC_HARMONICS_SPIN);
    const bool up = m_dice.Chance(0.5);
    const bool keys = m_dice.Chance(0.3);
    for (int clicks = m_dice.Between(1, 4); clicks > 0; --clicks) {
        if (keys)
            QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
        else
            QTest::mouseClick(up ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
        if (up)
            count = count < kSpinHighest ? count + 1 : count;
        else
            count = count > kSpinLowest ? count - 1 : count;
    }
    field = QString::number(count);
    Expect(Edit(window, IDC_HARMONICS_COUNT)->text() == field, QStringLiteral("count field after the spin"));
    Expect(window.NumHarmonics() == count, QStringLiteral("count after the spin"));
}

// A count as a student types it (the field takes digits only): small ones
// mostly, the spin's bounds, the typed bound and beyond it now and then, or
// nothing at all.
void Soak::TypeCount(CSpectrumDlg& window, QString& field)
{
    static const std::vector<unsigned> spinBounds = {1, 2, 199, 200};
    switch (m_dice.Weighted({60, 20, 8, 10, 4, 3, 2, 3})) {
    case 0: field = QString::number(m_dice.Between(0, 40)); break;
    case 1: field = QString::number(m_dice.Between(41, 400)); break;
    case 2: field = QString::number(m_dice.Between(401, 3000)); break;
    case 3: field = QString::number(m_dice.Pick(spinBounds)); break;
    case 4: field = QStringLiteral("00") + QString::number(m_dice.Between(0, 99)); break;
    case 5: field = QString::number(MAX_HARMONICS + m_dice.Between(0, 1)); break;
    case 6: field = QStringLiteral("99999999999999999999"); break;
    default: field.clear(); break;
    }
    TypeInto(window, IDC_HARMONICS_COUNT, field);
}

// What the count's data exchange makes of the field: the message it owes
// (added to the step's expected ones) and the count it leaves.
bool Soak::ExchangeCount(const QString& field, unsigned& count)
{
    QString digits = field;
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    QString message;
    if (digits.isEmpty())
        message = NotAnUnsignedMessage();
    else if (digits.size() > 6 || digits.toUInt() > MAX_HARMONICS)  // the bound has 6 digits
        message = Resources::LoadString(IDS_TOO_MANY_HARMONICS);
    if (!message.isEmpty()) {
        m_host.messageAnswers.push_back(IDOK);
        m_expectedMessages.push_back({message, {}});
        return false;
    }
    count = digits.toUInt();
    return true;
}

void Soak::CheckSpectrumShows(const CSpectrumDlg& window, const CSignal& signal, unsigned entries)
{
    Expect(signal.m_nArmoniche == entries,
           QStringLiteral("the signal holds %1 harmonic entries, not %2").arg(signal.m_nArmoniche).arg(entries));
    Expect(window.Grid().GetNumberRows() == long(entries), QStringLiteral("table rows"));
    Expect(window.Scope().Points().size() == entries, QStringLiteral("plotted harmonics"));
}

// The spectrum window's own saves: the same procedure on its own name; the
// main window's title, flags and names stay as they are.
void Soak::SaveFromSpectrum(CSpectrumDlg& window, const CSignal& signal, QString& fileName, bool saveAs)
{
    const SavePlan plan = saveAs ? PlanSaveAs(m_dice, PickName(m_dice, m_folder), m_diskFull)
                                 : PlanSave(m_dice, m_folder, fileName, m_diskFull);
    Expectations(plan);
    window.ExecuteCommand(saveAs ? ID_SPECTRUM_SAVE_AS : ID_SPECTRUM_SAVE);
    if (plan.asksName) {
        const QString offered = fileName.isEmpty() ? QStringLiteral("SenzaNome") : fileName;
        Expect(m_host.fileInitialNames.back() == offered,
               QStringLiteral("the spectrum's save dialog did not offer ") + offered);
    }
    if (plan.storedName)
        fileName = *plan.storedName;
    Expect(window.FileName() == fileName, QStringLiteral("spectrum file name ") + window.FileName());
    if (plan.completes) {
        const QJsonObject saved = CheckWrittenFile(fileName, signal);
        Expect(saved.value(QStringLiteral("armoniche")).toInteger(-1) == signal.m_nArmoniche,
               QStringLiteral("harmonics in the spectrum's file"));
    }
    ++m_figures[plan.completes ? QStringLiteral("spectrum saves completed")
                               : QStringLiteral("spectrum saves not completed")];
}
