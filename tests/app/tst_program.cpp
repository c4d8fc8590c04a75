#include "TestPaths.h"
#include "common/ProgramRun.h"

#include <QHash>
#include <QTest>
#include <algorithm>

namespace {

// The windows of the program in the order of their creation at start-up.
const QStringList kRoster = {
    "FormMenue", "FormIzbytok", "FormFindWord", "FormBezProbelov", "FormKarto", "FormKartoSet", "FormKartoResult",
    "FormKey2", "FormDominanta", "FormUgol", "FormShultz", "FormShultzSet", "FormRead", "FormReaSet", "FormAnaliz",
    "FormAnalizRes", "FormAnalizSet", "Metronom", "FormMetronomSet", "FormUgolSet", "FormSlova",
    // TO ADD WITH THE INDEXER EDITOR: "FormSlovaEdit" (its first window) here, between FormSlova and FormSlovaSearch.
    "FormSlovaSearch", "FormSlovaDir", "FormSlovaICO",
    // TO ADD WITH THE INDEXER EDITOR: "FormSlovaEdit_1" (its second window) here, between FormSlovaICO and Form7bloks.
    "Form7bloks", "FormHelp", "FormSettings", "FormProgress"};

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

// The whole program: starts with every window of the roster, ends on the menu's "quit" with status 0 and writes
// the phrase files of its windows.
class TestProgram : public QObject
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

    void startsAndQuitsCleanly()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QProcess process;
        QVERIFY(program.run(process));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        for (const char* window : {"FormRead", "FormReaSet", "FormShultz", "FormKarto", "Metronom", "FormFindWord",
                                   "FormIzbytok", "FormBezProbelov", "FormDominanta", "FormKey2", "FormSlova",
                                   "FormSlovaDir", "FormSlovaSearch", "Form7bloks"})
            QVERIFY2(QFile::exists(program.install.filePath(QStringLiteral("localization/") + window)), window);
        QFile settings(program.install.filePath("config/Qor.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("[Speed_speels]"));
    }

    // The start screen refuses to close until its 12 s timer runs out; a "quit" from the menu in the meantime still
    // ends the program, with the windows' destruction steps (their phrase files are written).
    void quitWhileTheStartScreenPlays()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        program.writeMovie("flash/read_start.qml", "");
        QProcess process;
        QVERIFY2(program.run(process, 30000), "the program did not end");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFile::exists(program.install.filePath("localization/FormRead")));
        QVERIFY(QFile::exists(program.install.filePath("config/Qor.conf")));
    }

    // Commands of the menu reach the windows; "FOTO"-like modal commands are not sent here because they would
    // wait for a user. A modeless command followed by "quit" still ends the program.
    void unknownAndModelessCommandsThenQuit()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        program.writeMovie(
            "flash/menue_read.qml",
            "Timer { interval: 1; running: true; onTriggered: { fscommand(\"menu\", \"nothing\"); "
            "fscommand(\"menu\", \"SHULTZ\"); fscommand(\"menu\", \"UGOL\"); fscommand(\"quit\", \"\") } }");
        QProcess process;
        QVERIFY(program.run(process));
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
