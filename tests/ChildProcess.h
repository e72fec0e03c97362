#pragma once
// This test program started again as a child process, for faults a test
// cannot bring upon its own process: a file-size limit, a mount of its own,
// a SIGKILL in the middle of a write.
//
// The child is the same executable with a first argument that the test's
// main() recognises before it runs the tests; the child prints what it saw
// as one JSON object on its standard output (PrintReport). A child-process
// modifier runs in the child between fork and exec: it may only make
// async-signal-safe calls (setrlimit, signal, unshare, mount, open, write).
//
// Qt runs such a modifier on Unix only, and the limits are POSIX calls: on
// other systems the header defines QUENDRA_CHILD_FAULTS as 0 and nothing
// else, and the tests that need it skip.

#include <QtGlobal>

#if !defined(Q_OS_UNIX)
#define QUENDRA_CHILD_FAULTS 0
#else
#define QUENDRA_CHILD_FAULTS 1

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

struct ChildOutcome {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QJsonObject report;  // empty when the child printed none
    QByteArray errors;   // its standard error, for failure messages
};

// A child still running when its handle goes (a failed check) is killed.
struct KillIfRunning {
    void operator()(QProcess* child) const
    {
        if (child->state() != QProcess::NotRunning) {
            child->kill();
            child->waitForFinished();
        }
        delete child;
    }
};
using ChildProcess = std::unique_ptr<QProcess, KillIfRunning>;

inline ChildProcess StartSelf(const QStringList& arguments, const std::function<void()>& modifier = {})
{
    ChildProcess child(new QProcess);
    child->setProgram(QCoreApplication::applicationFilePath());
    child->setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child->setProcessEnvironment(environment);
    if (modifier)
        child->setChildProcessModifier(modifier);
    child->start();
    return child;
}

inline ChildOutcome FinishChild(QProcess& child, int timeoutMs = 60000)
{
    ChildOutcome outcome;
    outcome.finished = child.waitForFinished(timeoutMs);
    if (!outcome.finished) {
        child.kill();
        child.waitForFinished();
    }
    outcome.exitStatus = child.exitStatus();
    outcome.exitCode = child.exitCode();
    outcome.report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    outcome.errors = child.readAllStandardError();
    return outcome;
}

// Child side: the report on standard output; the child's exit code.
inline int PrintReport(const QJsonObject& report)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    out.write(QJsonDocument(report).toJson(QJsonDocument::Compact));
    out.write("\n");
    return 0;
}

// A modifier: files of the child cannot grow beyond `bytes`, and a write
// past the limit fails with EFBIG (SIGXFSZ ignored) as on a full disk. It
// holds for root too, who ignores permission bits and quotas.
inline std::function<void()> FileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    };
}

#endif  // Q_OS_UNIX
