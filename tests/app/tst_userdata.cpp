#include "TestPaths.h"
#include "app/RosterWindows.h"
#include "common/ProgramRun.h"
#include "common/TestWorld.h"
#include "perception/Ugolf.h"
#include "shell/Folders.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every entry below root with its size and time of change: equal snapshots show that nothing was written there.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo& info = it.fileInfo();
        entries.append(QStringLiteral("%1 %2 %3")
                           .arg(info.filePath().mid(root.size()))
                           .arg(info.isDir() ? 0 : info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Appends to a file in place, so that it keeps its owner.
bool append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// Answers one task of the field-of-view trainer rightly, which appends a line to its results log.
void answerFieldOfView(const Roster& roster)
{
    auto* ugol = roster.window<TFormUgol>(QStringLiteral("FormUgol"));
    QVERIFY(ugol);
    ugol->show();
    QTest::mouseClick(ugol->ButtonNext, Qt::LeftButton);
    QTest::keyClicks(ugol->Edit1, ugol->expectedAnswer());
    ugol->close();
}

// Keeps the program from writing into its installation: as root, which writes through any permission bits, the
// program runs as the user nobody with folders of its own; any other user loses the write permissions of the copy.
class ReadOnlyInstall
{
public:
    ReadOnlyInstall(ProgramRun& program, const QString& home) : m_program(program)
    {
        QProcessEnvironment& environment = program.environment;
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home + QLatin1Char('/') + QString::fromLatin1(variable).toLower();
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QString::fromLatin1(variable), folder);
            m_folders.append(folder);
        }
        environment.insert(QStringLiteral("HOME"), home);
        m_folders.append(home);

        if (::geteuid() == 0)
            runAsNobody(program);
        else
            takeWritePermissions(program.install.path());
    }
    ~ReadOnlyInstall()
    {
        if (m_readOnly)
            giveWritePermissionsBack(m_program.install.path());
    }

    // Why the test cannot keep the program from writing into the copy, or empty.
    QString skipReason;

private:
    void runAsNobody(ProgramRun& program)
    {
        const passwd* nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty()) {
            skipReason =
                QStringLiteral("running as root, and setpriv or the user nobody is missing: nothing would keep "
                               "the program from writing into its installation");
            return;
        }
        for (const QString& folder : m_folders)
            if (::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                skipReason = QStringLiteral("cannot hand the test's home folder to nobody");
                return;
            }
        // The copy stays root's; nobody may read it and run the program in it.
        ::chmod(QFile::encodeName(program.install.path()).constData(), 0755);
        program.launcher = {setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                            QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                            QStringLiteral("--")};
        if (QProcess::execute(setpriv, program.launcher.mid(1) << QStringLiteral("true")) != 0)
            skipReason = QStringLiteral("running as root, and setpriv cannot start a program as nobody here");
    }

    void takeWritePermissions(const QString& root)
    {
        m_readOnly = true;
        const auto writes = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile::setPermissions(path, QFile::permissions(path) & ~writes);
        }
        QFile::setPermissions(root, QFile::permissions(root) & ~writes);
        if (canCreateFilesIn(root + QStringLiteral("/bin")))
            skipReason = QStringLiteral("this user writes into folders without write permission (a capability?): "
                                        "nothing would keep the program from writing into its installation");
    }

    static void giveWritePermissionsBack(const QString& root)
    {
        QFile::setPermissions(root, QFile::permissions(root) | QFile::WriteOwner);
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
        }
    }

    ProgramRun& m_program;
    QStringList m_folders;
    bool m_readOnly = false;
};

} // namespace

// A read-only installation: what the program writes goes to the user folder ($XDG_DATA_HOME/Qor) in the same
// layout, and is read from there at the next start.
class TestUserData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The movies' compiled QML is cached here, not in the home folder.
    void initTestCase() { qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path())); }

    // The real program, twice, run by a user who may not write into its installation.
    void readOnlyInstall_programWritesAndReadsTheUserFolder()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QTemporaryDir home;
        ReadOnlyInstall readOnly(program, home.path());
        if (!readOnly.skipReason.isEmpty())
            QSKIP(qPrintable(readOnly.skipReason));
        const QStringList installed = snapshot(program.install.path());
        const QString user = home.filePath(QStringLiteral("xdg_data_home/Qor/"));

        // No error box: one would wait for an answer, and the run would not end.
        QProcess first;
        QVERIFY2(program.run(first), "the program did not end: an error box waits for an answer?");
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(snapshot(program.install.path()), installed);

        for (const char* file : {"localization/FormRead", "localization/FormSlova", "localization/FormProgress",
                                 "bin/dir", "bin/menue_clear", "bin/Project1/Menue", "bin/Project1/CurrentMenue",
                                 "helpIndexer/Menue", "bin/bukva.txt", "bin/_end.txt", "help/helpKarto.rtf",
                                 "help/book.zip", "flash/menue_read.qml", "sounds/beep.wav"})
            QVERIFY2(QFileInfo(user + QLatin1String(file)).isFile(), file);
        QVERIFY(readAll(user + QStringLiteral("bin/dir")).contains(QFile::encodeName(user + "helpIndexer/")));
        QVERIFY(readAll(home.filePath(QStringLiteral("xdg_config_home/Qor.conf")))
                    .contains(QFile::encodeName(user + QStringLiteral("bin/Project1/"))));

        // What the user's files hold now is what the next run starts from.
        QVERIFY(append(user + QStringLiteral("localization/FormRead"), "Read back\r\n"));
        QVERIFY(append(user + QStringLiteral("bin/Project1/Menue"), "\tRead back\r\n"));
        const QByteArray phrases = readAll(user + QStringLiteral("localization/FormRead"));

        QProcess second;
        QVERIFY2(program.run(second), "the program did not end: an error box waits for an answer?");
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(readAll(user + QStringLiteral("localization/FormRead")), phrases);
        QVERIFY(readAll(user + QStringLiteral("bin/Project1/Menue")).contains("\tRead back\r\n"));
        QCOMPARE(snapshot(program.install.path()), installed);
    }

    // The exercises' results logs land in the user folder and are added to at the next start; nothing is written
    // into the installation and no error box shows.
    void readOnlyInstall_resultsLinesInTheUserFolder()
    {
        ProgramRun program(QStringLiteral(QOR_APP_DIR));
        QVERIFY(program.ready);
        QTemporaryDir home;
        const QString user = home.filePath(QStringLiteral("Qor/"));
        const ProgramFolders install = installFolders(program.executable());
        const QStringList installed = snapshot(program.install.path());

        for (int run = 1; run <= 2; ++run) {
            TestWorld world(prepareUserFolders(install, user));
            QCOMPARE(world.services.folders().programFolder, user + QStringLiteral("bin/"));
            world.roster.create(world.services, rosterFactories());
            answerFieldOfView(world.roster);
            QCOMPARE(readAll(user + QStringLiteral("bin/resultUgol.txt")).count("\r\n"), run);
            world.roster.destroyAll();
            QCOMPARE(world.dialogs.messages(), QStringList());
            QVERIFY(QFile::exists(user + QStringLiteral("localization/FormUgol")));
        }
        QCOMPARE(snapshot(program.install.path()), installed);
    }

    // The user folder takes the shipped files it lacks from the installation that runs, keeps what the user changed,
    // and follows the installation to a new place.
    void userFolder_followsTheInstallationAndKeepsTheUsersFiles()
    {
        QTemporaryDir root;
        const QString user = root.filePath(QStringLiteral("user/"));
        for (const char* name : {"a", "b"}) {
            const QString tree = root.filePath(QString::fromLatin1(name));
            for (const char* sub : {"bin", "help", "flash", "sounds", "localization/ru", "helpIndexer"})
                QVERIFY(QDir().mkpath(tree + QLatin1Char('/') + QLatin1String(sub)));
            for (const char* file : {"/help/helpKarto.rtf", "/localization/ru/FormRead"}) {
                QFile shipped(tree + QLatin1String(file));
                QVERIFY(shipped.open(QIODevice::WriteOnly));
                shipped.write(name);
            }
            QFile data(tree + QStringLiteral("/bin/bukva.txt"));
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write(name);
        }
        QFile results(root.filePath(QStringLiteral("a/bin/resultUgol.txt")));
        QVERIFY(results.open(QIODevice::WriteOnly));
        results.close();

        prepareUserFolders(installFolders(root.filePath(QStringLiteral("a/bin/qor"))), user);
        QCOMPARE(readAll(user + QStringLiteral("help/helpKarto.rtf")), QByteArray("a"));
        QCOMPARE(readAll(user + QStringLiteral("localization/ru/FormRead")), QByteArray("a"));
        QCOMPARE(readAll(user + QStringLiteral("bin/bukva.txt")), QByteArray("a"));
        // Someone's results in the installation are not everybody's start.
        QVERIFY(!QFile::exists(user + QStringLiteral("bin/resultUgol.txt")));

        QVERIFY(append(user + QStringLiteral("bin/bukva.txt"), "+"));
        prepareUserFolders(installFolders(root.filePath(QStringLiteral("b/bin/qor"))), user);
        QCOMPARE(readAll(user + QStringLiteral("help/helpKarto.rtf")), QByteArray("b"));
        // The translation pack is the installation's: a newer version's pack reaches the user.
        QCOMPARE(readAll(user + QStringLiteral("localization/ru/FormRead")), QByteArray("b"));
        QCOMPARE(readAll(user + QStringLiteral("bin/bukva.txt")), QByteArray("a+"));
    }

private:
    QTemporaryDir m_cache;
};

QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"
