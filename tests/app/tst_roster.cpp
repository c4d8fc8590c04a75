#include "TestPaths.h"
#include "common/ProgramRun.h"

#include <QHash>
#include <QTest>
#include <algorithm>

namespace {

// The windows of the program in the order of their creation at start-up.
const QStringList kRoster = {
    "FormMenue",       "FormIzbytok",     "FormFindWord",  "FormBezProbelov", "FormKarto",       "FormKartoSet",
    "FormKartoResult", "FormKey2",        "FormDominanta", "FormUgol",        "FormShultz",      "FormShultzSet",
    "FormRead",        "FormReaSet",      "FormAnaliz",    "FormAnalizRes",   "FormAnalizSet",   "Metronom",
    "FormMetronomSet", "FormUgolSet",     "FormSlova",     "FormSlovaEdit",   "FormSlovaSearch", "FormSlovaDir",
    "FormSlovaICO",    "FormSlovaEdit_1", "Form7bloks",    "FormHelp",        "FormSettings",    "FormProgress"};

// The windows that keep no phrase list: every other one writes its phrase file at the end.
const QStringList kWithoutPhrases = {"FormMenue", "FormSlovaICO", "FormHelp", "FormSettings"};

// The window names of the "created" or "destroyed" lines that the program reports, in order.
QStringList reported(const QByteArray& output, const QByteArray& event)
{
    QStringList names;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == event)
            names.append(QString::fromUtf8(parts[1]));
    }
    return names;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The roster of the whole program, as a run of it shows it.
class TestRoster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every window of the roster is created in its order and destroyed in the reverse order; each one with a phrase
    // list writes its phrase file at the end and reads it back at the next start.
    void wholeRoster_createdInOrderDestroyedInReverse_phraseFilesReadBack()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QDir(program.install.filePath("localization")).removeRecursively();
        QVERIFY(QDir().mkpath(program.install.filePath("localization")));
        program.environment.insert("QOR_STARTUP_REPORT", "1");
        QProcess first;
        QVERIFY(program.run(first));
        QCOMPARE(first.exitCode(), 0);
        const QByteArray output = first.readAllStandardOutput();
        QCOMPARE(reported(output, "created"), kRoster);
        QStringList reverse = kRoster;
        std::reverse(reverse.begin(), reverse.end());
        QCOMPARE(reported(output, "destroyed"), reverse);

        QStringList written = QDir(program.install.filePath("localization")).entryList(QDir::Files, QDir::Name);
        QStringList expected;
        for (const QString& window : kRoster)
            if (!kWithoutPhrases.contains(window))
                expected.append(window);
        expected.sort();
        QCOMPARE(written, expected);

        // A line added to every phrase file is there after the next run: each file was read at the start and
        // written back whole, with nothing added twice.
        QHash<QString, QByteArray> before;
        for (const QString& window : written) {
            const QString path = program.install.filePath(QStringLiteral("localization/") + window);
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("Read back " + window.toLatin1() + "\r\n");
            file.close();
            before.insert(window, readAll(path));
        }
        QProcess second;
        QVERIFY(program.run(second));
        QCOMPARE(second.exitCode(), 0);
        for (const QString& window : written)
            QCOMPARE(readAll(program.install.filePath(QStringLiteral("localization/") + window)), before[window]);
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
