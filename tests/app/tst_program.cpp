#include "TestPaths.h"
#include "common/ProgramRun.h"
#include "platform/TextFiles.h"

#include <QTest>

// The whole program: starts with every window of the roster, ends on the menu's "quit" with status 0 and writes
// the phrase files of its windows.
class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
                                   "FormSlovaDir", "FormSlovaSearch", "FormSlovaEdit", "FormSlovaEdit_1", "Form7bloks"})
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

    // With Russian chosen, the whole program runs on the installed pack: every window that writes a phrase file has
    // a pack, no window adds a phrase the pack does not translate, and the next run leaves the files as they are.
    void russianPackTranslatesEveryPhrase()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QDir localization(program.install.filePath("localization"));
        // Phrase files of earlier runs in place would add their own lines.
        for (const QString& file : localization.entryList(QDir::Files))
            QVERIFY(localization.remove(file));
        QVERIFY(QDir().mkpath(program.install.filePath("config")));
        QFile settings(program.install.filePath("config/Qor.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Speed_Main]\nLanguage=ru\n");
        settings.close();

        QHash<QString, QByteArray> written;
        for (int run = 0; run < 2; ++run) {
            QProcess process;
            QVERIFY(program.run(process));
            QCOMPARE(process.exitCode(), 0);
            const QStringList files = localization.entryList(QDir::Files);
            QVERIFY(files.contains(QStringLiteral("FormRead")));
            for (const QString& name : files) {
                const QString pack = localization.filePath(QStringLiteral("ru/") + name);
                QVERIFY2(QFile::exists(pack) || readLines(localization.filePath(name)).isEmpty(), qPrintable(name));
                const QStringList packLines = QFile::exists(pack) ? readLines(pack) : QStringList();
                for (const QString& line : readLines(localization.filePath(name)))
                    QVERIFY2(packLines.contains(line), qPrintable(name + QStringLiteral(": untranslated ") + line));
                const QByteArray bytes = readFileBytes(localization.filePath(name));
                if (run == 1)
                    QVERIFY2(written.value(name) == bytes, qPrintable(name + QStringLiteral(" changed")));
                written.insert(name, bytes);
            }
        }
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
