/*
 * Checks the shell's services one at a time: splitting a path into program folder and install
 * root, phrase lookup and phrase files, the roster's creation and destruction order, the settings
 * store and its file format, results logs with their date side files, the credits text and the
 * clock label. Each test builds its own TestWorld and works only through that world's files,
 * settings, roster and recorded dialog messages, so no state passes between tests. Data-driven
 * tests come in pairs: the `_data` slot declares columns and rows, and the slot of the same name
 * reads one row with QFETCH and runs once for each row.
 */
#include "common/TestWorld.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "shell/ClockLabel.h"
#include "shell/Folders.h"
#include "shell/PhraseList.h"
#include "shell/ResultsLog.h"

#include <QTest>

// Folders, phrase lookup, settings store, results logs and the clock label.
class TestServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows give an executable path, its separator and the two folders derived from it. The program
    // folder keeps everything up to and including the last separator, so "/opt/qor/bin/qor" gives
    // "/opt/qor/bin/", and the install root drops the last folder of that, giving "/opt/qor/". The
    // last three rows pin the results for paths with one separator or none.
    void folders_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("installRoot");
        QTest::addRow("windows path") << "D:\\Apps\\Trainer\\bin\\run.exe" << QChar('\\') << "D:\\Apps\\Trainer\\bin\\"
                                      << "D:\\Apps\\Trainer\\";
        QTest::addRow("drive root") << "D:\\run.exe" << QChar('\\') << "D:\\"
                                    << "D";
        QTest::addRow("unix path") << "/opt/qor/bin/qor" << QChar('/') << "/opt/qor/bin/"
                                   << "/opt/qor/";
        QTest::addRow("file system root") << "/qor" << QChar('/') << "/"
                                          << "";
        QTest::addRow("no separator") << "qor" << QChar('/') << "q"
                                      << "";
    }

    void folders()
    {
        QFETCH(QString, executable);
        QFETCH(QChar, separator);
        QFETCH(QString, programFolder);
        QFETCH(QString, installRoot);
        QCOMPARE(programFolderOf(executable, separator), programFolder);
        // installRootOf is fed the row's program folder, not the value just computed, so each
        // function is checked on its own.
        QCOMPARE(installRootOf(programFolder, separator), installRoot);
    }

    // Each row gives the phrase file's lines, the phrase looked up, the text returned and the
    // lines afterwards. A line matches when it starts with the phrase, case counting; one
    // character after the phrase is skipped as the separator and the rest is the translation. An
    // empty rest returns the phrase itself, and when no line matches, the phrase is appended as a
    // new line and returned.
    void lookupPhrase_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("linesAfter");
        const QStringList none;
        QTest::addRow("empty list appends") << none << "Exit"
                                            << "Exit" << QStringList{"Exit"};
        QTest::addRow("bare phrase") << QStringList{"Exit"} << "Exit"
                                     << "Exit" << QStringList{"Exit"};
        QTest::addRow("trailing separator only") << QStringList{"Exit "} << "Exit"
                                                 << "Exit" << QStringList{"Exit "};
        QTest::addRow("any separator") << QStringList{"Exit=Выход"} << "Exit"
                                       << "Выход" << QStringList{"Exit=Выход"};
        QTest::addRow("second blank kept") << QStringList{"Exit  Выход"} << "Exit"
                                           << " Выход" << QStringList{"Exit  Выход"};
        // "Exiting now ..." starts with "Exit", so it wins over the later exact line: four
        // characters of phrase plus one taken as separator are skipped, leaving "ng now ...".
        QTest::addRow("first prefix wins")
            << QStringList{"Exiting now Выход сейчас", "Exit Выход"} << "Exit"
            << "ng now Выход сейчас" << QStringList{"Exiting now Выход сейчас", "Exit Выход"};
        QTest::addRow("case matters") << QStringList{"exit Выход"} << "Exit"
                                      << "Exit" << QStringList{"exit Выход", "Exit"};
        QTest::addRow("shorter line never matches") << QStringList{"Exi"} << "Exit"
                                                    << "Exit" << QStringList{"Exi", "Exit"};
        // An empty phrase matches the first line and still skips one character, so "Exit Выход"
        // gives "xit Выход"; the one-character line "E" leaves nothing, and the empty phrase comes
        // back.
        QTest::addRow("empty phrase takes first line") << QStringList{"Exit Выход", "x"} << ""
                                                       << "xit Выход" << QStringList{"Exit Выход", "x"};
        QTest::addRow("empty phrase, one-byte line") << QStringList{"E"} << ""
                                                     << "" << QStringList{"E"};
        // With no lines the empty phrase is appended as an empty line.
        QTest::addRow("empty phrase, empty list") << none << ""
                                                  << "" << QStringList{""};
        QTest::addRow("phrase with quotes")
            << QStringList{"Pouse. press \"Play\" button Пауза"} << "Pouse. press \"Play\" button"
            << "Пауза" << QStringList{"Pouse. press \"Play\" button Пауза"};
    }

    void lookupPhrase()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, phrase);
        QFETCH(QString, result);
        QFETCH(QStringList, linesAfter);
        PhraseList list;
        list.setLines(lines);
        // LookupPhrase can add a line, so the lines are compared after the lookup.
        QCOMPARE(list.LookupPhrase(phrase), result);
        QCOMPARE(list.lines(), linesAfter);
    }

    void phraseFile_readsAnyLineEndAndWritesCrLf()
    {
        TestWorld world;
        // The lines end with a lone LF and then a lone CR; both split lines. The non-ASCII bytes
        // after "Exit " must read as the expected translation.
        world.writeFile("localization/FormTest", "Exit \xC2\xFB\xF5\xEE\xE4\nOpen\rHelp");
        PhraseList list;
        list.load(world.path("localization/FormTest"));
        QCOMPARE(list.LookupPhrase("Exit"), QStringLiteral("Выход"));
        QCOMPARE(list.LookupPhrase("Settings"), QStringLiteral("Settings"));
        // Saving writes every line with CRLF, including "Settings", which the unmatched lookup
        // appended, and the translated line keeps its original bytes.
        list.save(world.path("localization/FormTest"));
        QCOMPARE(world.readFile("localization/FormTest"),
                 QByteArray("Exit \xC2\xFB\xF5\xEE\xE4\r\nOpen\r\nHelp\r\nSettings\r\n"));
    }

    void phraseFile_missingStartsEmpty()
    {
        TestWorld world;
        PhraseList list;
        // A missing phrase file is not an error: the list just starts with no lines.
        list.load(world.path("localization/Nothing"));
        QVERIFY(list.lines().isEmpty());
    }

    // A window whose phrase file cannot be written shows the error and the rest of the roster still closes.
    void phraseFile_unwritableFolderIsReportedAndClosingGoesOn()
    {
        TestWorld world;
        // Each window looks up "Exit" on creation so its phrase list has a line to write, and logs
        // its name only after the save, so a name in the log would mean the save went through.
        struct Window : QorForm
        {
            Window(Services& s, const QString& name, QStringList* log) : QorForm(s, name), log(log) {}
            void FormCreate() override
            {
                computeFolders();
                loadPhraseList();
                LookupPhrase("Exit");
            }
            void FormDestroy() override
            {
                savePhraseList();
                log->append(objectName());
            }
            QStringList* log;
        };
        QStringList destroyed;
        for (const char* name : {"First", "Second"}) {
            auto* w = new Window(world.services, QString::fromLatin1(name), &destroyed);
            world.roster.add(w);
            w->FormCreate();
        }
        // Removing the folder after creation makes both saves fail at destruction time.
        QVERIFY(QDir(world.path("localization")).removeRecursively());
        world.roster.destroyAll();
        // No window reached its log line, so both saves failed.
        QVERIFY(destroyed.isEmpty());
        // Each failed save becomes one dialog message, and destruction goes on with the next
        // window.
        QCOMPARE(world.dialogs.messages().size(), 2);
        // Windows are destroyed in reverse order of adding, so "Second" is reported first.
        QVERIFY(world.dialogs.messages().constFirst().contains("Second"));
        // Windows whose destruction step failed still leave the roster.
        QVERIFY(world.roster.windows().isEmpty());
    }

    // Start-up builds the windows in order and names a second window of a name with "_1"; a failing creation
    // handler is reported and the next window is still built; the end destroys them in reverse.
    void roster_createsInOrderAndDestroysInReverse()
    {
        TestWorld world;
        QStringList log;
        struct Window : QorForm
        {
            Window(Services& s, const QString& name, QStringList* log, bool fail)
                : QorForm(s, name), log(log), fail(fail)
            {
            }
            // "create" is logged before the point where a failing window throws FileError and
            // "created" after it, so the log shows where creation stopped.
            void FormCreate() override
            {
                log->append("create " + objectName());
                if (fail)
                    throw FileError("boom");
                log->append("created " + objectName());
            }
            void FormDestroy() override { log->append("destroy " + objectName()); }
            QStringList* log;
            bool fail;
        };
        // make returns a factory. log is captured by reference, so every window writes into the
        // one list; name and fail are captured by value because the factory runs later, inside
        // create.
        const auto make = [&](const QString& name, bool fail = false) {
            return [&log, name, fail](Services& s) -> QorForm* { return new Window(s, name, &log, fail); };
        };
        // Two factories ask for the name "FormSlovaEdit"; the second window gets
        // "FormSlovaEdit_1". The FileError's text becomes the only dialog message.
        world.roster.create(world.services, {make("FormSlovaEdit"), make("FormBroken", true), make("FormSlovaEdit")});
        QCOMPARE(world.dialogs.messages(), QStringList{"boom"});
        QVERIFY(world.roster.window("FormSlovaEdit_1"));
        world.roster.destroyAll();
        // The broken window has no "created" entry, yet it stays in the roster and is destroyed
        // between the other two, in reverse of creation order.
        QCOMPARE(log, (QStringList{"create FormSlovaEdit", "created FormSlovaEdit", "create FormBroken",
                                   "create FormSlovaEdit_1", "created FormSlovaEdit_1", "destroy FormSlovaEdit_1",
                                   "destroy FormBroken", "destroy FormSlovaEdit"}));
    }

    // Anything that is not a valid entry gives the caller's default: "abc", the empty string and
    // "99999999999" (too large for an int) for integers, and "x" for a flag.
    void settings_defaultsAndBadValues()
    {
        TestWorld world;
        SettingsStore& s = world.settings;
        QCOMPARE(s.ReadInteger("Speed_SRead", "TimeShow", 300), 300);
        QCOMPARE(s.ReadString("Speed_Main", "UserName", "Unknown"), QStringLiteral("Unknown"));
        QCOMPARE(s.ReadBool("Ugol", "Flag", true), true);
        s.WriteString("Speed_SRead", "TimeShow", "abc");
        QCOMPARE(s.ReadInteger("Speed_SRead", "TimeShow", 300), 300);
        s.WriteString("Speed_SRead", "TimeShow", "");
        QCOMPARE(s.ReadInteger("Speed_SRead", "TimeShow", 300), 300);
        s.WriteString("Speed_SRead", "TimeShow", "99999999999");
        QCOMPARE(s.ReadInteger("Speed_SRead", "TimeShow", 300), 300);
        s.WriteString("Ugol", "Flag", "x");
        QCOMPARE(s.ReadBool("Ugol", "Flag", false), false);
    }

    // Only a decimal integer is read as one; anything else gives the default.
    void settings_readIntegerIsStrict_data()
    {
        // Rows give the stored text and what ReadInteger returns with 7 as default. A leading
        // blank, a plus sign, "$" and "0x" all make the text non-decimal.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::addRow("decimal") << "250" << 250;
        QTest::addRow("negative") << "-18" << -18;
        QTest::addRow("leading blank") << " 250" << 7;
        QTest::addRow("plus") << "+250" << 7;
        QTest::addRow("dollar hex") << "$10" << 7;
        QTest::addRow("0x hex") << "0x10" << 7;
    }

    void settings_readIntegerIsStrict()
    {
        QFETCH(QString, stored);
        QFETCH(int, read);
        TestWorld world;
        world.settings.WriteString("Speed_SRead", "TimeShow", stored);
        QCOMPARE(world.settings.ReadInteger("Speed_SRead", "TimeShow", 7), read);
        // A sync and a second store on the same file show that the text is kept as typed and is
        // not normalised to a number.
        world.settings.sync();
        SettingsStore again(world.settings.location());
        QCOMPARE(again.ReadString("Speed_SRead", "TimeShow", ""), stored);
    }

    // Sections, keys and values typed in cp1251 by another editor are read as cp1251 and written back in the bytes
    // they came in; what the program changes is written as UTF-8.
    void settings_cp1251PiecesKeepTheirBytes()
    {
        TestWorld world;
        const QByteArray name = "\xc8\xe2\xe0\xed"; // Иван
        // The file is written as raw bytes: the UserName value, one section and its key are cp1251
        // text, the rest is ASCII with LF line ends.
        world.writeFile("config/legacy.conf", "[Speed_Main]\nUserName=" + name +
                                                  "\n[\xcc\xee\xe9]\n\xea\xeb\xfe\xf7=1\n"
                                                  "[Speed_SRead]\nTimeShow=300\n");
        {
            // The inner block ends the store before the file's bytes are read, so its changes must
            // be on disk by then.
            SettingsStore store(world.path("config/legacy.conf"));
            QCOMPARE(store.ReadString("Speed_Main", "UserName", ""), QStringLiteral("Иван"));
            QCOMPARE(store.ReadInteger(QStringLiteral("Мой"), QStringLiteral("ключ"), 0), 1);
            store.WriteInteger("Speed_SRead", "TimeShow", 250);
            store.WriteString("Speed_Main", "Other", QStringLiteral("Пётр"));
        }
        const QByteArray written = world.readFile("config/legacy.conf");
        // Lines the program did not change come back in their original cp1251 bytes, while the new
        // value sits in the same file as UTF-8.
        QVERIFY(written.contains("UserName=" + name + "\n"));
        QVERIFY(written.contains("[\xcc\xee\xe9]\n\xea\xeb\xfe\xf7=1\n"));
        QVERIFY(written.contains("Other=" + QStringLiteral("Пётр").toUtf8() + "\n"));
        QVERIFY(written.contains("TimeShow=250\n"));
        // A fresh store reads both encodings from the one file as the same text.
        SettingsStore again(world.path("config/legacy.conf"));
        QCOMPARE(again.ReadString("Speed_Main", "UserName", ""), QStringLiteral("Иван"));
        QCOMPARE(again.ReadString("Speed_Main", "Other", ""), QStringLiteral("Пётр"));
    }

    void settings_storedAsTextAndKeptAcrossStores()
    {
        TestWorld world;
        // Integers and flags are stored as text: -18 as "-18" and true as "1", which is what
        // ReadString returns for them.
        world.settings.WriteInteger("Speed_SRead", "label1_Font_Height", -18);
        world.settings.WriteBool("Ugol", "Sound", true);
        world.settings.WriteString("Speed_Main", "UserName", "Анна, 1");
        world.settings.sync();
        SettingsStore again(world.settings.location());
        QCOMPARE(again.ReadString("Speed_SRead", "label1_Font_Height", ""), QStringLiteral("-18"));
        QCOMPARE(again.ReadInteger("Speed_SRead", "label1_Font_Height", 0), -18);
        QCOMPARE(again.ReadString("Ugol", "Sound", ""), QStringLiteral("1"));
        QCOMPARE(again.ReadString("Speed_Main", "UserName", ""), QStringLiteral("Анна, 1"));
    }

    // The file is plain "[section]" and "key=value" lines: values typed by hand are taken as the text they are.
    void settings_handEditedFileReadsAsText()
    {
        TestWorld world;
        // One file mixes a semicolon comment, CRLF and LF line ends, blanks around a key and its
        // value, and a line with no "=".
        world.writeFile("config/hand.conf", "; typed by hand\r\n[Speed_Main]\r\nUserName=Ivanov, Ivan\r\n"
                                            "[Ugol]\nLib=abc,def\n Step = 20\nbroken line\n");
        SettingsStore store(world.path("config/hand.conf"));
        QCOMPARE(store.ReadString("Speed_Main", "UserName", "Unknown"), QStringLiteral("Ivanov, Ivan"));
        QCOMPARE(store.ReadString("Ugol", "Lib", ""), QStringLiteral("abc,def"));
        // " Step = 20" reads as 20; since ReadInteger rejects a leading blank, the key and the
        // value must be trimmed when the file is parsed.
        QCOMPARE(store.ReadInteger("Ugol", "Step", 10), 20);
    }

    void settings_anyTextRoundTrips()
    {
        TestWorld world;
        // The text holds what a plain key=value format could trip on: "=", a comma, a backslash,
        // quotes, brackets, LF, CR, a semicolon and blanks at both ends.
        const QString text = QStringLiteral(" a=b, \\ \"q\" [x]\nline two\r; Ёж ");
        world.settings.WriteString("Speed_Main", "UserName", text);
        world.settings.WriteString("Ugol", "Lib", QStringLiteral("\tx"));
        world.settings.sync();
        // Even with such a value the file keeps the plain "[section]" line followed by a "key="
        // line.
        QVERIFY(world.readFile("config/Qor.conf").contains("[Speed_Main]\nUserName="));
        SettingsStore again(world.settings.location());
        QCOMPARE(again.ReadString("Speed_Main", "UserName", ""), text);
        QCOMPARE(again.ReadString("Ugol", "Lib", ""), QStringLiteral("\tx"));
    }

    // The intro text: two empty lines, then the credit and the web address, whether or not a help text came first.
    void credits_followTwoEmptyLines_data()
    {
        // Rows give the box's text before appendCredits and its lines after; the credit and web
        // lines are fixed texts that the window must produce.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("lines");
        const QString credit = QStringLiteral("Qor speed-reading trainer. Made by the Qor team.");
        const QString web = QStringLiteral("www.qor-reader.example");
        QTest::addRow("after a help text") << "Help" << QStringList{"Help", "", "", credit, web};
        QTest::addRow("without a help text") << "" << QStringList{"", "", credit, web};
    }

    void credits_followTwoEmptyLines()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, lines);
        TestWorld world;
        QorForm window(world.services, QStringLiteral("FormCredits"));
        RichTextBox box(&window);
        box.setPlainText(before);
        // Existing text is followed by two empty lines; an empty box contributes no line of its
        // own, so the result starts with just the two empty lines.
        window.appendCredits(&box);
        QCOMPARE(box.lines(), lines);
        // Clearing leaves no lines at all, not one empty line.
        box.clear();
        QVERIFY(box.lines().isEmpty());
    }

    void appendResult_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<ResultsVariant>("variant");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("firstKept");
        QTest::addRow("A at 999") << 999 << ResultsVariant::A << 1000 << 1;
        QTest::addRow("A at 1000 drops the oldest") << 1000 << ResultsVariant::A << 1000 << 2;
        QTest::addRow("B at 1000 grows to 1001") << 1000 << ResultsVariant::B << 1001 << 1;
        QTest::addRow("B at 1001 stays at 1001") << 1001 << ResultsVariant::B << 1001 << 2;
        QTest::addRow("A at 1001 drops two") << 1001 << ResultsVariant::A << 1000 << 3;
    }

    void appendResult()
    {
        QFETCH(int, before);
        QFETCH(ResultsVariant, variant);
        QFETCH(int, after);
        QFETCH(int, firstKept);
        TestWorld world;
        QStringList lines;
        // Lines are numbered "1,", "2," and so on, so the first line read back tells how many were
        // dropped.
        for (int i = 1; i <= before; ++i)
            lines.append(QString::number(i) + ",");
        writeLines(world.programFolder() + "log.txt", lines);
        AppendResult(world.programFolder(), "log.txt", "new,", variant);
        const QStringList written = readLines(world.programFolder() + "log.txt");
        QCOMPARE(written.size(), after);
        QCOMPARE(written.constFirst(), QString::number(firstKept) + ",");
        QCOMPARE(written.constLast(), QStringLiteral("new,"));
    }

    void appendResult_createsMissingFile()
    {
        TestWorld world;
        // A missing log is created; each result is one line ending in CRLF, and the world's
        // program folder is its "bin/" folder.
        AppendResult(world.programFolder(), "FindWord.txt", "3, 125", ResultsVariant::A);
        QCOMPARE(world.readFile("bin/FindWord.txt"), QByteArray("3, 125\r\n"));
    }

    void appendResult_notesTheDateBesideTheLog()
    {
        TestWorld world;
        const QDateTime first(QDate(2024, 5, 1), QTime(10, 22, 33));
        // The time is passed in, so the dates file is predictable. The dates go to a side file
        // named after the log with ".dates" added, one line per result: the ISO date and time, a
        // tab, then the same result text.
        AppendResult(world.programFolder(), "FindWord.txt", "3, 125", ResultsVariant::A, first);
        AppendResult(world.programFolder(), "FindWord.txt", "1, 65", ResultsVariant::A, first.addDays(1));
        // The log keeps its layout; the dates go to a file of their own.
        QCOMPARE(world.readFile("bin/FindWord.txt"), QByteArray("3, 125\r\n1, 65\r\n"));
        QCOMPARE(world.readFile("bin/FindWord.txt.dates"),
                 QByteArray("2024-05-01T10:22:33\t3, 125\r\n2024-05-02T10:22:33\t1, 65\r\n"));
    }

    void appendResult_datesKeepAsManyLinesAsALog()
    {
        TestWorld world;
        QStringList dates;
        // The dates file starts with 1001 lines; a variant B append keeps it at 1001, so "1," is
        // dropped and the new line comes last.
        for (int i = 1; i <= 1001; ++i)
            dates.append("2024-01-01T00:00:00\t" + QString::number(i) + ",");
        writeLines(world.programFolder() + "log.txt.dates", dates);
        AppendResult(world.programFolder(), "log.txt", "new,", ResultsVariant::B);
        const QStringList written = readLines(world.programFolder() + "log.txt.dates");
        QCOMPARE(written.size(), 1001);
        QCOMPARE(written.constFirst(), QStringLiteral("2024-01-01T00:00:00\t2,"));
        QVERIFY(written.constLast().endsWith("\tnew,"));
    }

    void appendResult_unwritableDatesFileKeepsTheResult()
    {
        TestWorld world;
        // A folder where the dates file should be: it cannot be written, and the result still is.
        QVERIFY(QDir().mkpath(world.programFolder() + "log.txt.dates"));
        // The failing dates file raises nothing here: the call returns and the result line is in
        // the log.
        AppendResult(world.programFolder(), "log.txt", "1,", ResultsVariant::B);
        QCOMPARE(world.readFile("bin/log.txt"), QByteArray("1,\r\n"));
    }

    void appendResult_unwritableIsAFileError()
    {
        TestWorld world;
        // A folder that does not exist makes the log unwritable, and AppendResult throws FileError
        // instead of returning a status.
        QVERIFY_THROWS_EXCEPTION(FileError, AppendResult(world.path("missing/"), "log.txt", "1,", ResultsVariant::B));
    }

    // Rows give seconds, the seconds phrase and the label text. The minute count is left out below
    // one minute, and 75 s splits into 1 minute and 15 seconds. The seconds phrase follows the
    // number exactly as given, so "sec." without a leading blank gives "0sec.".
    void clockLabel_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("secondsPhrase");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << 0 << " sec."
                              << "Time: min. 0 sec.";
        QTest::addRow("below a minute") << 45 << " sec."
                                        << "Time: min. 45 sec.";
        QTest::addRow("above a minute") << 75 << " sec."
                                        << "Time: 1min. 15 sec.";
        QTest::addRow("whole minutes") << 120 << "sec."
                                       << "Time: 2min. 0sec.";
    }

    void clockLabel()
    {
        QFETCH(int, seconds);
        QFETCH(QString, secondsPhrase);
        QFETCH(QString, text);
        // An empty PhraseList returns each phrase untranslated, so the label shows the phrases as
        // passed.
        PhraseList phrases;
        QCOMPARE(clockLabelText(
                     seconds, [&](const QString& p) { return phrases.LookupPhrase(p); }, secondsPhrase),
                 text);
    }

    void clockLabel_translated()
    {
        PhraseList phrases;
        // Each line is a phrase, one separator blank and its translation; the label's pieces come
        // through the same lookup function, so the translated label keeps the 1 minute 15 seconds
        // split.
        phrases.setLines({"Time:  Время: ", "min.  мин. ", " sec.  сек."});
        QCOMPARE(clockLabelText(
                     75, [&](const QString& p) { return phrases.LookupPhrase(p); }, " sec."),
                 QStringLiteral("Время: 1мин. 15 сек."));
    }
};

// QTEST_MAIN creates a full application object, which the QorForm and RichTextBox widgets built in
// these tests need.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
