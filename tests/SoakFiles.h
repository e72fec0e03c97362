#pragma once
// Signal files in the soak walk: the names it gives the save dialog, what
// the save owes each of them (questions, messages, a written file or not,
// the name kept), and the main window's title after a save.
//
// The walk's folder holds a folder "cartella.sig" and a folder "sotto"; a
// folder "mancante" comes and goes during the walk, and so does a full disk
// (a file-size limit of 0, on which every write fails).

#include "SoakDice.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <vector>

#include <csignal>

#include <sys/resource.h>

// A message the walk expects: the whole text, or (with a tail) a text that
// starts with `head` and ends with `tail`, for reports that quote the
// system's own words.
struct ExpectedText {
    QString head;
    QString tail;

    bool Matches(const QString& text) const
    {
        return tail.isEmpty() ? text == head : text.startsWith(head) && text.endsWith(tail);
    }
    QString Describe() const { return tail.isEmpty() ? head : head + QStringLiteral("...") + tail; }
};

// A message box the walk expects, with the answer it gives.
struct ExpectedBox {
    ExpectedText text;
    int answer;
};

struct SavePlan {
    bool asksName = false;               // the save dialog opens
    std::optional<QString> nameAnswer;   // its answer; nullopt cancels it
    std::vector<ExpectedBox> boxes;
    bool completes = false;              // a file is written
    std::optional<QString> storedName;   // the name kept afterwards; nullopt: as before
};

// Whether a file can be created at `path` here: its folder exists, the path
// is not a folder itself, and the name fits a folder entry.
inline bool FileSystemTakes(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().exists() && !info.isDir() && QFile::encodeName(info.fileName()).size() <= 255;
}

// An answer to the save dialog: nullopt cancels, an empty text is an empty
// name; else a path in `folder`, most of them writable.
inline std::optional<QString> PickName(Dice& dice, const QString& folder)
{
    static const std::vector<QString> writable = {
        QStringLiteral("prova"), QStringLiteral("prova.sig"), QStringLiteral("a.b"), QStringLiteral("x.SIG"),
        QStringLiteral("spazio nel nome"), QString::fromUtf8("citt\u00e0"), QStringLiteral(".sig"),
        QStringLiteral("cartella.sig/dentro"), QStringLiteral("sotto/uno"),
    };
    static const std::vector<QString> refused = {
        QStringLiteral("mancante/persa"), QStringLiteral("cartella"), QStringLiteral("cartella.sig"),
        QString(300, u'n'),
    };
    switch (dice.Weighted({8, 3, 50, 20, 19})) {
    case 0:
        return std::nullopt;
    case 1:
        return QString();
    case 2:
        return QDir(folder).filePath(dice.Pick(writable));
    case 3:
        return QDir(folder).filePath(QStringLiteral("segnale_%1").arg(dice.Between(0, 9)));
    default:
        return QDir(folder).filePath(dice.Pick(refused));
    }
}

// The outcome of writing `path`: a file, the message of a file that cannot
// be opened, or the report of a failed write.
inline void PlanWrite(SavePlan& plan, const QString& path, bool diskFull)
{
    if (!FileSystemTakes(path)) {
        plan.boxes.push_back({{Resources::LoadString(IDS_SAVE_FAILED), {}}, IDOK});
    } else if (diskFull) {
        const QString head =
            QStringLiteral("Errore durante la scrittura del file \"%1\":\n").arg(QDir::toNativeSeparators(path));
        plan.boxes.push_back({{head, QStringLiteral("Il file precedente non \u00e8 stato modificato.")}, IDOK});
    } else {
        plan.completes = true;
    }
}

// Save As with the dialog answered `answer`.
inline SavePlan PlanSaveAs(Dice& dice, const std::optional<QString>& answer, bool diskFull)
{
    SavePlan plan;
    plan.asksName = true;
    plan.nameAnswer = answer;
    if (!answer || answer->isEmpty())
        return plan;
    QString stored = *answer;
    if (!stored.contains(QStringLiteral(".sig"))) {
        stored += QStringLiteral(".sig");
        const QFileInfo appended(stored);
        if (appended.exists() && !appended.isDir()) {
            const bool replace = dice.Chance(0.7);
            const QString question =
                Resources::LoadString(IDS_OVERWRITE_APPENDED).arg(QDir::toNativeSeparators(stored));
            plan.boxes.push_back({{question, {}}, replace ? IDYES : IDNO});
            if (!replace)
                return plan;
        }
    }
    plan.storedName = stored;
    PlanWrite(plan, stored, diskFull);
    return plan;
}

// Save of a signal whose file name is `current` (empty: never saved).
inline SavePlan PlanSave(Dice& dice, const QString& folder, const QString& current, bool diskFull)
{
    if (current.isEmpty())
        return PlanSaveAs(dice, PickName(dice, folder), diskFull);
    SavePlan plan;
    PlanWrite(plan, current, diskFull);
    return plan;
}

// The title after a completed save: the name parts (file name without its
// last extension) in brackets, modulating first; the saved signal's always,
// the other's when not empty.
inline QString TitleAfterSave(const QString& modulatingFile, const QString& modulatedFile, bool savedModulating)
{
    const QString modulating = QFileInfo(modulatingFile).completeBaseName();
    const QString modulated = QFileInfo(modulatedFile).completeBaseName();
    QStringList names;
    if (savedModulating || !modulating.isEmpty())
        names << u'[' + modulating + u']';
    if (!savedModulating || !modulated.isEmpty())
        names << u'[' + modulated + u']';
    return names.join(u' ') + QStringLiteral(" - Quendra");
}

// The walk's full disk: a file-size limit of 0, under which every write to
// a file fails (EFBIG, with SIGXFSZ ignored), for root too. The limit found
// at the start is put back when the object goes. While the disk is full the
// test's own output cannot grow a file either; a report of the walk is only
// written after it.
class DiskFull {
public:
    DiskFull() : m_handler(::signal(SIGXFSZ, SIG_IGN)) { ::getrlimit(RLIMIT_FSIZE, &m_found); }
    ~DiskFull()
    {
        Set(false);
        ::signal(SIGXFSZ, m_handler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    bool Set(bool full)
    {
        rlimit limit = m_found;
        if (full)
            limit.rlim_cur = 0;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

private:
    rlimit m_found{};
    void (*m_handler)(int);
};

// 0 for a file that cannot be read.
inline size_t DigestOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? qHash(file.readAll()) : 0;
}
