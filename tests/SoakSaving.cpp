// The soak walk's saves and closings: Save and Save As of both signals with
// names the folder takes or refuses, and closings whose questions are
// answered so that the window stays open.
#include "FileContents.h"
#include "SoakInput.h"
#include "SoakWalk.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <tuple>

void Soak::Expectations(const SavePlan& plan)
{
    if (plan.asksName)
        m_host.fileAnswers.push_back(plan.nameAnswer);
    for (const ExpectedBox& box : plan.boxes) {
        m_host.messageAnswers.push_back(box.answer);
        m_expectedMessages.push_back(box.text);
        if (box.text.head == Resources::LoadString(IDS_SAVE_FAILED))
            ++m_figures[QStringLiteral("faults met: file could not be created")];
        else if (!box.text.tail.isEmpty())
            ++m_figures[QStringLiteral("faults met: write failed, disk full")];
    }
}

void Soak::AfterMainSave(const SavePlan& plan, bool modulating)
{
    SignalAccount& account = Account(modulating);
    if (plan.storedName)
        account.file = *plan.storedName;
    if (!plan.completes)
        return;
    account.dirty = false;
    m_title = TitleAfterSave(m_modulating.file, m_modulated.file, modulating);
    m_filesToCheck.emplace_back(account.file, modulating);
}

// The file holds the signal saved: its count, every sample and time value
// and every harmonic, each reading back as the same double (Qt's reader
// makes an integral -0.0 an integer 0, so zeros are compared by value).
QJsonObject Soak::CheckWrittenFile(const QString& path, const CSignal& signal)
{
    const QByteArray bytes = ReadAll(path);
    const QJsonObject saved = QJsonDocument::fromJson(bytes).object();
    const auto differs = [&saved](const char* key, const double* values, unsigned count) {
        const QJsonArray array = saved.value(QLatin1String(key)).toArray();
        if (array.size() != qsizetype(count))
            return QStringLiteral("%1 holds %2 numbers, the signal %3").arg(key).arg(array.size()).arg(count);
        for (unsigned i = 0; i < count; ++i) {
            const bool same = std::isfinite(values[i]) ? array[i].isDouble() && array[i].toDouble() == values[i]
                                                       : array[i].isNull();
            if (!same)
                return QStringLiteral("%1[%2] is %3, the signal's %4")
                    .arg(key).arg(i).arg(array[i].toDouble(), 0, 'g', 17).arg(values[i], 0, 'g', 17);
        }
        return QString();
    };
    QString difference = saved.value(QStringLiteral("punti")).toInteger(-1) == signal.m_nPunti
                             ? QString()
                             : QStringLiteral("punti is not %1").arg(signal.m_nPunti);
    const std::tuple<const char*, const double*, unsigned> arrays[] = {
        {"x", signal.m_pX, signal.m_nPunti},
        {"y", signal.m_pY, signal.m_nPunti},
        {"armAmpiezze", signal.m_pArmAmpiezze, signal.m_nArmoniche},
        {"armFasi", signal.m_pArmFasi, signal.m_nArmoniche},
    };
    for (const auto& [key, values, count] : arrays) {
        if (difference.isEmpty())
            difference = differs(key, values, count);
    }
    Expect(difference.isEmpty(), QStringLiteral("the file %1 does not hold the signal: %2").arg(path, difference));
    m_files[path] = qHash(bytes);
    return saved;
}

// Save or Save As of one signal; disabled commands (nothing to save, or
// Save of a saved signal) must do nothing.
void Soak::Save(bool modulating, bool saveAs)
{
    SignalAccount& account = Account(modulating);
    const unsigned command = modulating ? (saveAs ? ID_SAVE_AS_MODULATING : ID_SAVE_MODULATING)
                                        : (saveAs ? ID_SAVE_AS_MODULATED : ID_SAVE_MODULATED);
    const bool enabled = m_modulatedOnce && (saveAs || account.dirty);
    const QString what =
        QStringLiteral("%1 %2").arg(saveAs ? "save as" : "save", modulating ? "modulating" : "modulated");
    if (!enabled) {
        Invoke(m_dice, *m_window, command);
        Log(QStringLiteral("save refused: %1 disabled").arg(what));
        return;
    }
    const SavePlan plan = saveAs ? PlanSaveAs(m_dice, PickName(m_dice, m_folder), m_diskFull)
                                 : PlanSave(m_dice, m_folder, account.file, m_diskFull);
    Expectations(plan);
    const qsizetype dialogsBefore = m_host.fileInitialNames.size();
    Invoke(m_dice, *m_window, command);
    if (plan.asksName) {
        const QString offered = account.file.isEmpty() ? QStringLiteral("SenzaNome") : account.file;
        Expect(m_host.fileInitialNames.size() == dialogsBefore + 1 && m_host.fileInitialNames.back() == offered,
               QStringLiteral("the save dialog did not offer ") + offered);
    }
    AfterMainSave(plan, modulating);
    const QString name = plan.asksName ? plan.nameAnswer.value_or(QStringLiteral("(dialog cancelled)")) : account.file;
    Log(QStringLiteral("%1: %2 %3").arg(plan.completes ? "save completed" : "save not completed", what,
                                        QDir(m_folder).relativeFilePath(name).left(60)));
}

// A closing that must end with the window open: each question the program
// asks is answered so that closing stops at the last one asked.
void Soak::Closing()
{
    if (!m_modulating.dirty && !m_modulated.dirty) {
        Refresh();  // nothing unsaved: a closing would end the program
        return;
    }
    // A save at the first question would change what the second one's
    // save finds in the folder: after one, the second question is cancelled.
    const std::size_t savesBefore = m_filesToCheck.size();
    bool goOn = !m_modulating.dirty || PlanClosingAnswer(true, m_modulated.dirty, true);
    if (goOn && m_modulated.dirty)
        goOn = PlanClosingAnswer(false, false, m_filesToCheck.size() == savesBefore);
    Expect(!goOn, QStringLiteral("the walk planned a closing that completes"));

    switch (m_dice.Weighted({2, 2, 1, 1, 1})) {
    case 0: Invoke(m_dice, *m_window, IDOK); break;  // Esci
    case 1: m_window->close(); break;                // the close box
    case 2: QTest::keyClick(m_window.get(), Qt::Key_Escape); break;
    case 3: QTest::keyClick(m_window.get(), Qt::Key_Return); break;
    default: m_window->ExecuteCommand(IDCANCEL); break;
    }
    Log(QStringLiteral("closing cancelled: %1 messages").arg(m_expectedMessages.size()));
}

// Plans the answer to the closing question of one signal and what follows
// from it. `mayGoOn`: the closing may pass this question (a later one will
// stop it). Returns whether the closing goes on past this question.
bool Soak::PlanClosingAnswer(bool modulating, bool mayGoOn, bool maySave)
{
    SignalAccount& account = Account(modulating);
    m_expectedMessages.push_back(
        {Resources::LoadString(modulating ? IDS_QUERY_SAVE_MODULATING : IDS_QUERY_SAVE_MODULATED), {}});
    const std::size_t choice = m_dice.Weighted({3, mayGoOn ? 2 : 0, maySave ? 4 : 0});
    if (choice == 0) {
        m_host.messageAnswers.push_back(IDCANCEL);
        ++m_figures[QStringLiteral("closings stopped by Annulla")];
        return false;
    }
    if (choice == 1) {
        m_host.messageAnswers.push_back(IDNO);
        return true;
    }
    // Yes: the signal's Save. Tries names until the save's outcome is one
    // the plan allows; a name already kept decides it alone.
    for (int tries = 0; tries < 20; ++tries) {
        const SavePlan plan = PlanSave(m_dice, m_folder, account.file, m_diskFull);
        if (plan.completes && !mayGoOn)
            continue;
        m_host.messageAnswers.push_back(IDYES);
        Expectations(plan);
        AfterMainSave(plan, modulating);
        if (!plan.completes)
            ++m_figures[QStringLiteral("closings stopped by a save not completed")];
        return plan.completes;
    }
    m_host.messageAnswers.push_back(IDCANCEL);
    ++m_figures[QStringLiteral("closings stopped by Annulla")];
    return false;
}
