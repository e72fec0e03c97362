// The rooms' doors: every `#include "room/..."` of the production code must be
// one that the table of rooms in docs/architecture.md allows. The table is
// the one source of the rule, so the document and the code cannot drift.
//
// The table is a Markdown table under the heading "Who may include whom":
//   | room | may include |
//   | engine | core |
// (a room always reaches its own headers), and the named exceptions, files
// kept in one room's folder that belong to a room above it:
//   | engine/QuendraDlgEngine.cpp | app, ... |

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString kSource = QStringLiteral(QUENDRA_SOURCE_DIR);

// Room (or file) -> rooms it may include. Empty when the table is missing.
QHash<QString, QSet<QString>> ReadDoorTable()
{
    QFile doc(kSource + QStringLiteral("/docs/architecture.md"));
    if (!doc.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QSet<QString>> doors;
    bool inSection = false;
    static const QRegularExpression row(QStringLiteral("^\\|\\s*`?([\\w/.]+)`?\\s*\\|\\s*([^|]*)\\|\\s*$"));
    for (const QString& line : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) {
            inSection = line.contains(QStringLiteral("Who may include whom"));
            continue;
        }
        const QRegularExpressionMatch m = row.match(line);
        if (!inSection || !m.hasMatch() || m.captured(1) == QStringLiteral("room"))
            continue;
        QSet<QString> allowed;
        for (const QString& cell : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString room = cell.trimmed().remove(QLatin1Char('`'));
            if (!room.isEmpty() && room != QStringLiteral("-"))  // "-": its own headers only
                allowed.insert(room);
        }
        doors.insert(m.captured(1), allowed);
    }
    return doors;
}

struct Include {
    QString file;  // relative to the source folder
    int line;
    QString room;  // the room named by the include
};

QList<Include> ProductionIncludes(const QStringList& rooms)
{
    QList<Include> found;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"(\\w+)/"));
    for (const QString& room : rooms) {
        QDirIterator it(kSource + QLatin1Char('/') + room, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString relative = path.mid(kSource.size() + 1);
            int number = 0;
            while (!file.atEnd()) {
                ++number;
                const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
                if (m.hasMatch())
                    found.append({relative, number, m.captured(1)});
            }
        }
    }
    return found;
}

}  // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void tableNamesEveryRoom();
    void everyIncludeGoesThroughAnAllowedDoor();
};

void TestLayering::tableNamesEveryRoom()
{
    const QHash<QString, QSet<QString>> doors = ReadDoorTable();
    QVERIFY2(!doors.isEmpty(), "docs/architecture.md has no table under \"Who may include whom\"");
    for (auto it = doors.cbegin(); it != doors.cend(); ++it) {
        const QString& key = it.key();
        const bool exists = QFileInfo::exists(kSource + QLatin1Char('/') + key);
        QVERIFY2(exists, qPrintable(key + QStringLiteral(" is in the table but not in the tree")));
        for (const QString& room : it.value()) {
            QVERIFY2(doors.contains(room) && QFileInfo(kSource + QLatin1Char('/') + room).isDir(),
                     qPrintable(key + QStringLiteral(" may include ") + room
                                + QStringLiteral(", which is not a room of the table")));
        }
    }
}

void TestLayering::everyIncludeGoesThroughAnAllowedDoor()
{
    const QHash<QString, QSet<QString>> doors = ReadDoorTable();
    QStringList rooms;
    for (auto it = doors.cbegin(); it != doors.cend(); ++it) {
        if (!it.key().contains(QLatin1Char('/')))
            rooms.append(it.key());
    }
    QVERIFY(!rooms.isEmpty());
    const QList<Include> includes = ProductionIncludes(rooms);
    QVERIFY(!includes.isEmpty());
    QStringList wrong;
    for (const Include& inc : includes) {
        const QString home = inc.file.section(QLatin1Char('/'), 0, 0);
        const QSet<QString> allowed = doors.contains(inc.file) ? doors.value(inc.file) : doors.value(home);
        if (inc.room != home && !allowed.contains(inc.room))
            wrong.append(QStringLiteral("%1:%2 includes %3/").arg(inc.file).arg(inc.line).arg(inc.room));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLayering)
#include "test_layering.moc"
