// The soak walk's loop, its log and figures, and its small steps: refresh,
// bar toggles, print setup, the about box, resizing, and the folder and
// disk that change under the program.
#include "SoakInput.h"
#include "SoakWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStatusBar>

// Drives one main window through randomly drawn steps until the count is reached or a rule breaks.
// Each turn of Walk clears the last step's messages, draws and runs a step, then calls
// CheckInvariants. Steps change the window and the members that account for it, so the two must
// move together. A step that opens a dialog queues its scripted answer on m_host before Invoke,
// because the dialog runs inside that call. Expect records the failure that ends the loop; Log
// feeds both the failure report and the figures.
Soak::Soak(std::uint32_t seed, const QString& folder) : m_dice(seed), m_folder(folder)
{
    QDir(folder).mkdir(QStringLiteral("cartella.sig"));
    QDir(folder).mkdir(QStringLiteral("sotto"));
    m_window = std::make_unique<CQuendraDlg>();
    m_window->InitModal();
    m_window->show();
    m_samples = SamplesDigest(*m_window);
}

QString Soak::Walk(int steps)
{
    QElapsedTimer clock;
    for (m_step = 0; m_step < steps && m_failure.isEmpty(); ++m_step) {
        clock.start();
        m_host.messages.clear();
        m_expectedMessages.clear();
        // The last weight is 2 in 100 while the disk is free and 12 in 110 while it is full, so a
        // full disk tends not to last long. The order of the weights is the order of the cases.
        switch (m_dice.Weighted({28, 16, 9, 11, 10, 6, 6, 3, 3, 3, 3, m_diskFull ? 12 : 2})) {
        case 0: Modulation(); break;
        case 1: Spectrum(); break;
        case 2: Save(m_dice.Chance(0.5), false); break;
        case 3: Save(m_dice.Chance(0.5), true); break;
        case 4: Closing(); break;
        case 5: Refresh(); break;
        case 6: ToggleBar(); break;
        case 7: PrintSetup(); break;
        case 8: About(); break;
        case 9: Resize(); break;
        case 10: FolderComesAndGoes(); break;
        default: DiskFillsOrEmpties(); break;
        }
        CheckInvariants();
        // m_slowest starts at -1, so the first step always sets it. The time includes the checks,
        // and the step is named by its last log line.
        if (clock.elapsed() > m_slowest) {
            m_slowest = clock.elapsed();
            m_slowestStep = m_recent.empty() ? QString() : m_recent.back().trimmed();
        }
    }
    // The report must reach the test's output, which may be a file.
    if (m_diskFull)
        DiskFillsOrEmpties();
    // Tested only after the disk is freed, since a limit that cannot be lifted is a failure too.
    if (m_failure.isEmpty())
        return QString();
    // The loop has already counted past the failed step: when step 7 fails, m_step is 8 here.
    QStringList report{QStringLiteral("step %1: %2").arg(m_step - 1).arg(m_failure),
                       QStringLiteral("the steps up to it:")};
    report.append(QStringList(m_recent.begin(), m_recent.end()));
    return report.join(u'\n');
}

QString Soak::Figures() const
{
    QStringList lines;
    for (const auto& [name, count] : m_figures)
        lines << QStringLiteral("  %1: %2").arg(name).arg(count);
    lines << QStringLiteral("  slowest step: %1 ms (%2)").arg(m_slowest).arg(m_slowestStep);
    return lines.join(u'\n');
}

void Soak::Expect(bool ok, const QString& what)
{
    // The first failure is kept; later ones in the same step may only follow from it.
    if (!ok && m_failure.isEmpty())
        m_failure = what;
}

void Soak::Log(const QString& line)
{
    m_recent.push_back(QStringLiteral("  %1 %2").arg(m_step).arg(line));
    if (m_recent.size() > 25)
        m_recent.pop_front();
    // Counts by the text before the first colon, so "bar toggled: toolbar" and "bar toggled:
    // status bar" share one figure. A line without a colon counts whole.
    ++m_figures[line.section(u':', 0, 0)];
}

void Soak::Refresh()
{
    m_window->Bars().ActionFor(ID_REFRESH)->trigger();
    if (m_dice.Chance(0.3))
        m_window->grab();
    Log(QStringLiteral("refresh"));
}

void Soak::ToggleBar()
{
    const bool toolbar = m_dice.Chance(0.5);
    m_window->Bars().ActionFor(toolbar ? ID_VIEW_TOOLBAR : ID_VIEW_STATUS_BAR)->trigger();
    // A reference, so that the flip lands in the account's own flag.
    bool& shown = toolbar ? m_toolbarShown : m_statusBarShown;
    shown = !shown;
    Log(QStringLiteral("bar toggled: %1").arg(toolbar ? "toolbar" : "status bar"));
}

void Soak::PrintSetup()
{
    const int answer = m_dice.Chance(0.5) ? IDOK : IDCANCEL;
    m_host.printAnswers.push_back([this, answer](CPrintDialog& dialog, QPrinter&) {
        Expect(dialog.IsSetupOnly(), QStringLiteral("print setup opened a print dialog"));
        return answer;
    });
    Invoke(m_dice, *m_window, ID_PRINT_SETUP);
    Log(QStringLiteral("print setup"));
}

void Soak::About()
{
    bool ran = false;
    // The script writes to the local `ran`, so it must run before this method returns.
    m_host.modalScripts.push_back([&](CDialog& d) {
        ran = true;
        PressKey(d, m_dice.Chance(0.5) ? Qt::Key_Return : Qt::Key_Escape);
    });
    Invoke(m_dice, *m_window, ID_APP_ABOUT);
    Expect(ran, QStringLiteral("the about box did not open"));
    Log(QStringLiteral("about box"));
}

// Any size the window takes (the template's half is its least), or the
// window minimised, where it paints its icon, and shown again.
void Soak::Resize()
{
    if (m_dice.Chance(0.25)) {
        m_window->showMinimized();
        QCoreApplication::processEvents();
        m_window->grab();
        m_window->showNormal();
        Log(QStringLiteral("window minimised and shown again"));
    } else {
        m_window->resize(m_dice.Between(100, 1600), m_dice.Between(100, 1200));
        // Logs the size read back, which can differ from the one asked for when the window holds
        // to its minimum.
        Log(QStringLiteral("window resized: %1 x %2").arg(m_window->width()).arg(m_window->height()));
    }
    // Lets pending resize and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    const QRect client = m_window->Client()->rect();
    const CEditScope* panes[] = {&m_window->ModulatingPane(), &m_window->CarrierPane(), &m_window->ModulatedPane()};
    for (int i = 0; i < 3; ++i) {
        const QRect pane = panes[i]->geometry();
        Expect(client.contains(pane) && pane.height() > 0, QStringLiteral("pane %1 outside the window").arg(i));
        // QRect::bottom() is the last row inside, so touching panes pass: top 0 and height 100
        // give bottom 99, below a next top of 100.
        Expect(i == 0 || panes[i - 1]->geometry().bottom() < pane.top(), QStringLiteral("panes overlap"));
    }
}

void Soak::FolderComesAndGoes()
{
    QDir folder(QDir(m_folder).filePath(QStringLiteral("mancante")));
    const bool existed = folder.exists();
    if (existed) {
        folder.removeRecursively();
        // The files went with the folder, so the account drops them too. The added slash spares
        // siblings whose names merely begin with the folder's.
        std::erase_if(m_files, [&](const auto& file) { return file.first.startsWith(folder.path() + u'/'); });
    } else {
        QDir(m_folder).mkdir(QStringLiteral("mancante"));
    }
    Log(QStringLiteral("folder mancante: %1").arg(existed ? "removed" : "made"));
}

void Soak::DiskFillsOrEmpties()
{
    // Set takes the new state, so the flag flips after it. Walk calls this once more at its end if
    // the disk is still full.
    Expect(m_disk.Set(!m_diskFull), QStringLiteral("the file-size limit cannot be set"));
    m_diskFull = !m_diskFull;
    Log(QStringLiteral("disk: %1").arg(m_diskFull ? "full" : "free again"));
}
