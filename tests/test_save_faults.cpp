// Faults while saving: folders and files that cannot be written, names the
// file system refuses, a device that is or becomes full, a folder locked or
// removed between the write and the commit, each met through the main
// window's Save As; and a process killed in the middle of the
// write, which goes through the save procedure itself with a serializer
// that stops half-way. Whatever the fault, the user is told (or nothing is
// written), the title and the unsaved-changes flag stay as they were, the
// previous file keeps every byte and nothing is left beside it.
//
// Every case starts from the same history: a short signal saved as
// dati/prova.sig (the previous file, and the title "[prova] - Quendra"),
// then a modulation of 3000 samples that is not saved yet.
#include "ChildProcess.h"
#include "FileContents.h"
#include "ScriptedDialogHost.h"
#include "TestSupport.h"

#include "app/QuendraDlg.h"
#include "files/SignalSave.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString kPreviousTitle = QStringLiteral("[prova] - Quendra");

// The report of a file whose new content could not be written or committed.
QString WriteErrorReport(const QString& path, const QString& reason)
{
    return QStringLiteral("Errore durante la scrittura del file \"%1\":\n%2.\n"
                          "Il file precedente non è stato modificato.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool SaveEnabled(const CQuendraDlg& window)
{
    const QAction* save = window.Bars().ActionFor(ID_SAVE_MODULATING);
    return save && save->isEnabled();
}

void ModulateLong(CQuendraDlg& window)
{
    Modulate(window, QStringLiteral("1011001110001111").repeated(8), 0.1);
}

// The common history: the window open, a short signal saved into `folder`
// as prova.sig, then a long one modulated. Returns the previous file's bytes
// (empty when that first save failed).
QByteArray SaveThenModulateAgain(CQuendraDlg& window, ScriptedDialogHost& host, const QString& folder)
{
    Modulate(window, QStringLiteral("10101010"), 0.02);
    host.fileAnswers = {QDir(folder).filePath(QStringLiteral("prova"))};
    window.ExecuteCommand(ID_SAVE_AS_MODULATING);
    ModulateLong(window);
    host.messages.clear();
    return window.windowTitle() == kPreviousTitle ? ReadAll(QDir(folder).filePath(QStringLiteral("prova.sig")))
                                                  : QByteArray();
}

// --- A folder or a file that cannot be written -----------------------------
//
// Root ignores permission bits, so for root it is made immutable
// (FS_IMMUTABLE_FL, what chattr +i sets; ext4, xfs, btrfs and tmpfs have
// it), which stops root too; anyone else loses the write permission. It is
// writable again when the object goes.

bool SetImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

class ReadOnly {
public:
    explicit ReadOnly(QString path)
        : m_path(std::move(path)), m_folder(QFileInfo(m_path).isDir()), m_root(::geteuid() == 0),
          m_permissions(QFile::permissions(m_path))
    {
        const QFile::Permissions writable =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        m_applied = m_root ? SetImmutable(m_path, true) : QFile::setPermissions(m_path, m_permissions & ~writable);
    }
    ~ReadOnly()
    {
        if (m_applied && m_root)
            SetImmutable(m_path, false);
        else if (m_applied)
            QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    // Empty when a folder refuses a new file, or a file refuses to be
    // opened for writing; else why it does not.
    QString Failure() const
    {
        if (!m_applied) {
            return m_root ? QStringLiteral("root ignores permission bits, and this file system does not let "
                                           "root make a file immutable (FS_IOC_SETFLAGS)")
                          : QStringLiteral("the permissions cannot be changed");
        }
        QFile probe(m_folder ? QDir(m_path).filePath(QStringLiteral("sonda")) : m_path);
        if (probe.open(m_folder ? QIODevice::WriteOnly : QIODevice::Append)) {
            if (m_folder)
                probe.remove();
            return QStringLiteral("it can still be written");
        }
        return QString();
    }

private:
    QString m_path;
    bool m_folder;
    bool m_root;
    QFile::Permissions m_permissions;
    bool m_applied = false;
};

// --- The folder changed between the write and the commit -------------------
//
// CFile's step before a commit, installed while the object lives: every
// byte of the new file is written (to a file without a name yet), and the
// folder that is to receive it is made read-only or removed.

class FolderChangedBeforeCommit {
public:
    enum Change { MadeReadOnly, Removed };

    explicit FolderChangedBeforeCommit(Change change)
    {
        CFile::SetBeforeCommit([this, change](const QString& path) {
            ++m_commits;
            const QString folder = QFileInfo(path).absolutePath();
            if (change == Removed)
                m_failure = QDir(folder).removeRecursively() ? QString() : QStringLiteral("cannot remove ") + folder;
            else
                m_readOnly = std::make_unique<ReadOnly>(folder);
        });
    }
    ~FolderChangedBeforeCommit() { CFile::SetBeforeCommit({}); }
    FolderChangedBeforeCommit(const FolderChangedBeforeCommit&) = delete;
    FolderChangedBeforeCommit& operator=(const FolderChangedBeforeCommit&) = delete;

    int Commits() const { return m_commits; }
    // Empty when the change was made; else why not.
    QString Failure() const { return m_readOnly ? m_readOnly->Failure() : m_failure; }
    // Gives a read-only folder its write permission back.
    void Undo() { m_readOnly.reset(); }

private:
    int m_commits = 0;
    QString m_failure;
    std::unique_ptr<ReadOnly> m_readOnly;
};

// --- A small device of the child's own -------------------------------------
//
// A modifier: the child gets a mount namespace of its own (and, when not
// root, a user namespace in which it is root) where `folder` is a tmpfs of
// `size` bytes. No other process sees that mount, and it ends with the
// child. A child that cannot have it exits with kNoMountExit.

constexpr int kNoMountExit = 77;

bool WriteProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

std::function<void()> SmallDevice(const QString& folder, qint64 size)
{
    const QByteArray target = QFile::encodeName(folder);
    const QByteArray options = "size=" + QByteArray::number(size);
    const bool root = ::geteuid() == 0;
    const QByteArray uidMap = "0 " + QByteArray::number(::geteuid()) + " 1";
    const QByteArray gidMap = "0 " + QByteArray::number(::getegid()) + " 1";
    return [=] {
        if (::unshare(CLONE_NEWNS | (root ? 0 : CLONE_NEWUSER)) != 0)
            ::_exit(kNoMountExit);
        if (!root
            && !(WriteProcFile("/proc/self/setgroups", "deny") && WriteProcFile("/proc/self/uid_map", uidMap)
                 && WriteProcFile("/proc/self/gid_map", gidMap)))
            ::_exit(kNoMountExit);
        // Private first, so that the tmpfs does not propagate back into the
        // parent's namespace.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0)
            ::_exit(kNoMountExit);
    };
}

// Fills the device of `folder` with a file of zeros until at most
// `leaveFree` bytes are free (0: until it is full).
void FillDevice(const QString& folder, qint64 leaveFree)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("riempitivo")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, '\0');
    for (;;) {
        struct statvfs device {};
        if (::statvfs(QFile::encodeName(folder).constData(), &device) != 0)
            return;
        const qint64 free = qint64(device.f_bavail) * qint64(device.f_frsize);
        if (free <= leaveFree || filler.write(block) != block.size())
            return;
    }
}

// --- The child that saves under a device fault ------------------------------
//
// Arguments: the folder and how many bytes to leave free on its device (-1:
// do not fill it). It goes through the common history inside the folder,
// then Save As onto prova.sig, and reports what it saw.

constexpr const char* kDeviceFaultOption = "--save-under-a-device-fault";

int SaveUnderDeviceFault(const QString& folder, qint64 leaveFree)
{
    InitWindowTests();
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const QString target = QDir(folder).filePath(QStringLiteral("prova.sig"));
    const QByteArray previous = SaveThenModulateAgain(*window, host, folder);
    if (leaveFree >= 0)
        FillDevice(folder, leaveFree);

    host.fileAnswers = {target};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);
    return PrintReport({
        {"previousSaved", !previous.isEmpty()},
        {"previousIntact", !previous.isEmpty() && ReadAll(target) == previous},
        {"messages", QJsonArray::fromStringList(MessageTexts(host))},
        {"title", window->windowTitle()},
        {"dirty", window->IsModulatingDirty()},
        {"saveEnabled", SaveEnabled(*window)},
        {"file", window->ModulatingFile()},
        {"entries", QJsonArray::fromStringList(Entries(folder))},
        {"unexpected", QJsonArray::fromStringList(host.unexpected)},
    });
}

// --- The child that is killed while it writes -------------------------------
//
// Arguments: the file to save and a scratch folder. It saves the long signal
// once into the scratch folder to learn the file's bytes, then saves it onto
// the file with a serializer that writes the first half, flushes it to the
// file, prints kWritingLine and waits to be killed.

constexpr const char* kKilledOption = "--killed-while-writing";
constexpr const char* kWritingLine = "scrivendo";

int SaveUntilKilled(const QString& target, const QString& scratch)
{
    InitWindowTests();
    auto window = OpenWindow();
    ModulateLong(*window);
    const CSignal& signal = window->Modulating();
    QString complete = QDir(scratch).filePath(QStringLiteral("completo.sig"));
    if (!SaveSignal(complete, [&signal](CArchive& ar) { signal.Serialize(ar); }, window.get()))
        return 3;
    const QByteArray bytes = ReadAll(complete);

    QString name = target;
    SaveSignal(
        name,
        [&bytes](CArchive& ar) {
            ar.Write(QByteArrayView(bytes).first(bytes.size() / 2));
            const QByteArray line = QByteArray(kWritingLine) + ' ' + QByteArray::number(bytes.size() / 2) + '\n';
            if (::write(STDOUT_FILENO, line.constData(), std::size_t(line.size())) != line.size())
                ::_exit(4);
            for (;;)
                ::pause();
        },
        window.get());
    return 5;  // never reached: the parent kills the process first
}

// The size of the file that process `pid` holds open inside `folder`; -1
// when it holds none. A file being saved there may have no name yet (an
// O_TMPFILE file), so it is found through the process's descriptors.
qint64 SizeOfFileOpenIn(qint64 pid, const QString& folder)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(descriptors.filePath(fd));
        char target[4096];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        struct stat info {};
        if (length > 0 && QFile::decodeName(QByteArray(target, length)).startsWith(prefix)
            && ::stat(path.constData(), &info) == 0)
            return info.st_size;
    }
    return -1;
}

}  // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWindowTests(); }

    void fileCannotBeCreated_data();
    void fileCannotBeCreated();
    void commitFails_data();
    void commitFails();
    void deviceRunsOut_data();
    void deviceRunsOut();
    void killedWhileWriting_data();
    void killedWhileWriting();
};

void TestSaveFaults::fileCannotBeCreated_data()
{
    QTest::addColumn<QString>("answer");  // to the save dialog, inside dati/
    QTest::addColumn<QString>("stored");  // the name the window keeps
    QTest::addColumn<QString>("locked");  // made read-only inside dati/ first ("." dati itself)
    QTest::addColumn<QString>("folderNamed");  // a folder made inside dati/ first

    const QString longName = QString(300, u'a');
    QTest::newRow("folder missing") << "mancante/prova" << "mancante/prova.sig" << "" << "";
    QTest::newRow("read-only folder, replacing the previous file") << "prova.sig" << "prova.sig" << "." << "";
    QTest::newRow("read-only folder, a new name") << "nuovo" << "nuovo.sig" << "." << "";
    QTest::newRow("read-only previous file") << "prova.sig" << "prova.sig" << "prova.sig" << "";
    QTest::newRow("the path a folder") << "cartella" << "cartella.sig" << "" << "cartella.sig";
    QTest::newRow("a name too long") << longName << longName + ".sig" << "" << "";
}

void TestSaveFaults::fileCannotBeCreated()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(QString, locked);
    QFETCH(QString, folderNamed);

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("dati"));
    QVERIFY(QDir().mkdir(folder));
    if (!folderNamed.isEmpty())
        QVERIFY(QDir(folder).mkdir(folderNamed));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const QByteArray previous = SaveThenModulateAgain(*window, host, folder);
    QVERIFY(!previous.isEmpty());
    const QStringList entriesBefore = Entries(folder);

    std::unique_ptr<ReadOnly> readOnly;
    if (!locked.isEmpty()) {
        readOnly = std::make_unique<ReadOnly>(QDir::cleanPath(QDir(folder).filePath(locked)));
        if (!readOnly->Failure().isEmpty())
            QSKIP(qPrintable(readOnly->Failure()));
    }
    host.fileAnswers = {QDir(folder).filePath(answer)};
    window->ExecuteCommand(ID_SAVE_AS_MODULATING);

    QCOMPARE(MessageTexts(host), QStringList{ResourceText(IDS_SAVE_FAILED)});
    QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
    QCOMPARE(window->windowTitle(), kPreviousTitle);
    QVERIFY(window->IsModulatingDirty());
    QVERIFY(SaveEnabled(*window));
    QCOMPARE(window->ModulatingFile(), QDir(folder).filePath(stored));
    readOnly.reset();
    QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("prova.sig"))), previous);
    QCOMPARE(Entries(folder), entriesBefore);
    QVERIFY(host.unexpected.isEmpty());
}

void TestSaveFaults::commitFails_data()
{
    QTest::addColumn<QString>("answer");  // to the save dialog, inside dati/
    QTest::addColumn<int>("change");      // to the answer's folder
    QTest::addColumn<QString>("reason");  // in the report

    const int readOnly = FolderChangedBeforeCommit::MadeReadOnly;
    const int removed = FolderChangedBeforeCommit::Removed;
    // Replacing a file, the commit fails where Qt gives no reason of its
    // own ("Unknown error").
    QTest::newRow("folder made read-only, replacing the previous file") << "prova.sig" << readOnly
                                                                        << "permesso negato";
    QTest::newRow("folder made read-only, a new name") << "nuovo.sig" << readOnly << "permesso negato";
    QTest::newRow("folder removed") << "sotto/nuovo.sig" << removed << "la cartella non esiste più";
}

void TestSaveFaults::commitFails()
{
    QFETCH(QString, answer);
    QFETCH(int, change);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("dati"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("sotto")));
    ScriptedDialogHost host;
    auto window = OpenWindow();
    const QByteArray previous = SaveThenModulateAgain(*window, host, folder);
    QVERIFY(!previous.isEmpty());
    QStringList entriesAfter = Entries(folder);
    if (change == FolderChangedBeforeCommit::Removed)
        entriesAfter.removeAll(QStringLiteral("sotto"));

    const QString target = QDir(folder).filePath(answer);
    {
        FolderChangedBeforeCommit fault{FolderChangedBeforeCommit::Change(change)};
        host.fileAnswers = {target};
        window->ExecuteCommand(ID_SAVE_AS_MODULATING);
        QCOMPARE(fault.Commits(), 1);
        if (!fault.Failure().isEmpty())
            QSKIP(qPrintable(fault.Failure()));
        fault.Undo();
    }

    QCOMPARE(MessageTexts(host), QStringList{WriteErrorReport(target, reason)});
    QCOMPARE(host.messages[0].type, MB_OK | MB_ICONSTOP);
    QCOMPARE(window->windowTitle(), kPreviousTitle);
    QVERIFY(window->IsModulatingDirty());
    QVERIFY(SaveEnabled(*window));
    QCOMPARE(window->ModulatingFile(), target);
    QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("prova.sig"))), previous);
    QCOMPARE(Entries(folder), entriesAfter);
    QVERIFY(host.unexpected.isEmpty());
}

void TestSaveFaults::deviceRunsOut_data()
{
    QTest::addColumn<bool>("smallDevice");  // else a file-size limit
    QTest::addColumn<qint64>("leaveFree");  // -1: not filled
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("reason");  // in the report

    const QStringList withFiller{"prova.sig", "riempitivo"};
    const QString full = QStringLiteral("spazio esaurito sul disco");
    // 128 kB: the short signal's 15 kB file fits, the long one's 60 kB
    // would too if the filler left it room.
    QTest::newRow("device full before the save") << true << qint64(0) << withFiller << full;
    QTest::newRow("device filling during the write") << true << qint64(16384) << withFiller << full;
    // 32 kB: above the previous file, half-way through the new one.
    QTest::newRow("file size limit reached during the write")
        << false << qint64(-1) << QStringList{"prova.sig"}
        << QStringLiteral("il file supera la dimensione massima consentita");
}

void TestSaveFaults::deviceRunsOut()
{
    QFETCH(bool, smallDevice);
    QFETCH(qint64, leaveFree);
    QFETCH(QStringList, entries);
    QFETCH(QString, reason);

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("dati"));
    QVERIFY(QDir().mkdir(folder));
    const auto modifier = smallDevice ? SmallDevice(folder, 128 * 1024) : FileSizeLimit(32 * 1024);
    auto child = StartSelf({QString::fromLatin1(kDeviceFaultOption), folder, QString::number(leaveFree)}, modifier);
    const ChildOutcome outcome = FinishChild(*child);
    QVERIFY(outcome.finished);
    if (smallDevice && outcome.exitCode == kNoMountExit)
        QSKIP("no mount namespace with a tmpfs of its own for the child here (unshare or mount refused)");
    QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
    QVERIFY2(outcome.exitCode == 0 && !outcome.report.isEmpty(), outcome.errors.constData());
    const QJsonObject& r = outcome.report;

    QVERIFY(r["previousSaved"].toBool());
    const QString target = QDir(folder).filePath(QStringLiteral("prova.sig"));
    QCOMPARE(r["messages"].toArray(), QJsonArray{WriteErrorReport(target, reason)});
    QCOMPARE(r["title"].toString(), kPreviousTitle);
    QVERIFY(r["dirty"].toBool());
    QVERIFY(r["saveEnabled"].toBool());
    QCOMPARE(r["file"].toString(), target);
    QVERIFY(r["previousIntact"].toBool());
    QCOMPARE(r["entries"].toVariant().toStringList(), entries);
    QCOMPARE(r["unexpected"].toArray().size(), 0);
}

void TestSaveFaults::killedWhileWriting_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("replacing the previous file") << "prova.sig";
    QTest::newRow("a new name") << "nuovo.sig";
}

void TestSaveFaults::killedWhileWriting()
{
    QFETCH(QString, name);

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("dati"));
    const QString scratch = root.filePath(QStringLiteral("appunti"));
    QVERIFY(QDir().mkdir(folder) && QDir().mkdir(scratch));
    QByteArray previous;
    {
        ScriptedDialogHost host;
        auto window = OpenWindow();
        previous = SaveThenModulateAgain(*window, host, folder);
    }
    QVERIFY(!previous.isEmpty());

    auto child = StartSelf({QString::fromLatin1(kKilledOption), QDir(folder).filePath(name), scratch});
    QByteArray line;
    while (!line.endsWith('\n') && child->waitForReadyRead(60000))
        line += child->readAllStandardOutput();
    QVERIFY2(line.startsWith(kWritingLine), child->readAllStandardError().constData());

    // The write is under way: half of the bytes are in the new file.
    const qint64 half = line.mid(qstrlen(kWritingLine)).trimmed().toLongLong();
    QVERIFY(half > 4096);
    QCOMPARE(SizeOfFileOpenIn(child->processId(), folder), half);
    child->kill();
    const ChildOutcome outcome = FinishChild(*child);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.exitStatus, QProcess::CrashExit);

    QCOMPARE(ReadAll(QDir(folder).filePath(QStringLiteral("prova.sig"))), previous);
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("prova.sig")});
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kDeviceFaultOption) == 0)
        return SaveUnderDeviceFault(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    if (argc == 4 && qstrcmp(argv[1], kKilledOption) == 0)
        return SaveUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestSaveFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_faults.moc"
