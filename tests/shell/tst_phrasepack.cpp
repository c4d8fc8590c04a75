/*
 * Tests the translation pack: reading its tab-separated table and reporting faults by line,
 * ordering each window's lines so that prefix phrases find their own translations, merging pack
 * lines into a window's phrase lines and taking them out again, choosing the interface language
 * from the locale list, and running the build tool that writes the pack folder. The helper shown()
 * loads merged lines into a PhraseList and reads back what LookupPhrase gives, so merges are
 * judged by what a window would display as well as by their text. A merge must leave the user's
 * own translations in effect and be a no-op when repeated.
 */
#include "shell/Language.h"
#include "shell/PhraseList.h"
#include "shell/PhrasePack.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the window shows for each phrase with these lines, as LookupPhrase gives it.
QStringList shown(const QStringList& lines, const QStringList& phrases)
{
    // Every phrase is looked up in the same list, in order, so the result lines up with phrases.
    PhraseList list;
    list.setLines(lines);
    QStringList texts;
    for (const QString& phrase : phrases)
        texts.append(list.LookupPhrase(phrase));
    return texts;
}

// Builds one pack line: the phrase, a tab, then the translation, both decoded from UTF-8 literals.
QString tabbed(const char* phrase, const char* translation)
{
    return QString::fromUtf8(phrase) + QLatin1Char('\t') + QString::fromUtf8(translation);
}

} // namespace

// The translation pack: its table, the pack files laid out from it, and merging them into the windows' phrase files
// and out again.
class TestPhrasePack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_rows()
    {
        QStringList errors;
        // Covers a comment, a blank line, CR LF ends, quotes that keep a trailing blank, a comma
        // list of windows and a doubled quote inside quotes.
        const PhrasePack pack = readPackTable(QStringLiteral("# a comment\r\n"
                                                             "\n"
                                                             "FormRead\tOpen\tОткрыть\r\n"
                                                             "FormRead\t\"It was \"\t\"Прошло \"\n"
                                                             "FormSlovaEdit,FormSlovaEdit_1\t&File\t&Файл\n"
                                                             "FormKarto\t\"\"quoted\"\"\t«в кавычках»\n"),
                                              &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Keys come back sorted, not in table order, and the comma row files its entry under both
        // windows.
        QCOMPARE(pack.keys(), (QStringList{"FormKarto", "FormRead", "FormSlovaEdit", "FormSlovaEdit_1"}));
        QCOMPARE(pack["FormRead"].size(), 2);
        QCOMPARE(pack["FormRead"][1].phrase, QStringLiteral("It was "));
        QCOMPARE(pack["FormRead"][1].translation, QStringLiteral("Прошло "));
        QCOMPARE(pack["FormSlovaEdit_1"][0].translation, QStringLiteral("&Файл"));
        // A doubled quote inside a quoted field reads as a single quote.
        QCOMPARE(pack["FormKarto"][0].phrase, QStringLiteral("\"quoted\""));
    }

    void table_faults_data()
    {
        // Each row should give exactly one error whose text contains fault.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("fault");
        QTest::addRow("two fields") << "FormRead\tOpen"
                                    << "2 fields";
        QTest::addRow("four fields") << "FormRead\tOpen\tОткрыть\tx"
                                     << "4 fields";
        // An unquoted trailing blank is rejected and double quotes are required, since editors
        // tend to strip such blanks.
        QTest::addRow("trailing blank lost to editors") << "FormRead\tIt was \tПрошло "
                                                        << "double quotes";
        QTest::addRow("empty translation") << "FormRead\tOpen\t"
                                           << "empty";
        QTest::addRow("empty phrase") << "FormRead\t\"\"\tx"
                                      << "empty";
        QTest::addRow("not Windows-1251") << "FormRead\tOpen\tОткрыть ✓"
                                          << "Windows-1251";
        QTest::addRow("bad window name") << "Form Read\tOpen\tОткрыть"
                                         << "not a window name";
        // Only this row spans two lines; its fault lies on the second one.
        QTest::addRow("phrase twice") << "FormRead\tOpen\tОткрыть\nFormRead\tOpen\tОткрой"
                                      << "twice";
    }

    void table_faults()
    {
        QFETCH(QString, row);
        QFETCH(QString, fault);
        QStringList errors;
        readPackTable(QStringLiteral("# header\n") + row + QLatin1Char('\n'), &errors);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.constFirst().startsWith(QStringLiteral("line 2: ")) ||
                     errors.constFirst().startsWith(QStringLiteral("line 3: ")),
                 qPrintable(errors.constFirst()));
        QVERIFY2(errors.constFirst().contains(fault), qPrintable(errors.constFirst()));
    }

    // A phrase that another begins with goes before it, whatever the table's order, so that both find their own
    // translations; the rest keeps the table's order.
    void packLines_prefixesFirst()
    {
        // Expected: Pouse moves ahead of the longer phrase that starts with it, Add node ahead of
        // Add node?, and Step keeps its place between them.
        const QList<PackEntry> entries{{"Pouse. press \"Play\" button", "Пауза. Нажмите «Пуск»"},
                                       {"Step", "Шаг"},
                                       {"Add node?", "Добавить узел?"},
                                       {"Pouse", "Пауза"},
                                       {"Add node", "Добавить узел"}};
        const QStringList lines = packLines(entries);
        QCOMPARE(lines,
                 (QStringList{tabbed("Pouse", "Пауза"), tabbed("Pouse. press \"Play\" button", "Пауза. Нажмите «Пуск»"),
                              tabbed("Step", "Шаг"), tabbed("Add node", "Добавить узел"),
                              tabbed("Add node?", "Добавить узел?")}));
        // Lines in this order must pass the lookup check with no fault.
        QVERIFY(packLookupFaults(entries, lines).isEmpty());
    }

    // A translation that begins with the rest of a longer phrase would hand that phrase the wrong line.
    void packLookupFaults_reportsAShadowedPhrase()
    {
        // The line for Open reads Open, a tab, file now, which begins with Open, a tab, file; a
        // lookup of that longer phrase would therefore stop at the Open line, so exactly one fault
        // is expected and it names the longer phrase.
        const QList<PackEntry> entries{{"Open", "file now"}, {"Open\tfile", "Открыть файл"}};
        const QStringList faults = packLookupFaults(entries, packLines(entries));
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.constFirst().contains(QStringLiteral("Open\tfile")), qPrintable(faults.constFirst()));
    }

    void withPack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("merged");
        const QString exit = tabbed("Exit", "Выход");
        const QString help = tabbed("Help", "Справка");
        const QString addNode = tabbed("Add node", "Добавить узел");
        const QString addNodeQ = tabbed("Add node?", "Добавить узел?");

        // With no file, the result is the pack alone, in pack order.
        QTest::addRow("no phrase file yet") << QStringList{} << QStringList{exit, help, addNode, addNodeQ};
        QTest::addRow("bare phrases are translated")
            << QStringList{"Help", "Exit", "Add node?", "Add node"} << QStringList{exit, help, addNode, addNodeQ};
        QTest::addRow("the user's translation stays")
            << QStringList{"Exit=Выйти", "Help"} << QStringList{"Exit=Выйти", help, addNode, addNodeQ};
        QTest::addRow("the user's translation in the pack's words stays")
            << QStringList{"Exit Выход"} << QStringList{"Exit Выход", help, addNode, addNodeQ};
        QTest::addRow("a phrase the pack does not know stays, after the pack")
            << QStringList{"Statistics Статистика", "Exit", "Hello"}
            << QStringList{exit, help, addNode, addNodeQ, "Statistics Статистика", "Hello"};
        QTest::addRow("a longer phrase's line is not a translation of the shorter")
            << QStringList{"Add node?", "Add node"} << QStringList{exit, help, addNode, addNodeQ};
        // A phrase followed by one blank and no text counts as untranslated, so the pack's Exit
        // line is used and the leftover line is kept after the pack.
        QTest::addRow("a phrase with an empty text is untranslated")
            << QStringList{"Exit ", "Help"} << QStringList{exit, help, addNode, addNodeQ, "Exit "};
        // The bare Exit line comes first, so the pack line takes its place and Exit Выйти is kept
        // after the pack.
        QTest::addRow("a translation hidden behind a bare line stays behind the pack")
            << QStringList{"Exit", "Exit Выйти"} << QStringList{exit, help, addNode, addNodeQ, "Exit Выйти"};
        QTest::addRow("merged already") << QStringList{exit, help, addNode, addNodeQ}
                                        << QStringList{exit, help, addNode, addNodeQ};
    }

    void withPack()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, merged);
        const QStringList pack{tabbed("Exit", "Выход"), tabbed("Help", "Справка"), tabbed("Add node", "Добавить узел"),
                               tabbed("Add node?", "Добавить узел?")};
        // The leading :: picks the free function, since this test method has the same name.
        QCOMPARE(::withPack(lines, pack), merged);
        // Merging again changes nothing.
        QCOMPARE(::withPack(merged, pack), merged);
    }

    // Each phrase shows the user's text where the user gave one, the pack's otherwise; lines of another window or
    // of a phrase the pack does not know keep what they showed.
    void withPack_showsTheUsersTextsFirst()
    {
        const QStringList pack{tabbed("Open", "Открыть"), tabbed("Open the text", "Открыть текст"),
                               tabbed("Exit", "Выход")};
        // Open the text and Open are bare, Exit=Уйти is the user's own translation, and Extra is
        // unknown to the pack.
        const QStringList user{"Open the text", "Open", "Exit=Уйти", "Extra Лишнее"};
        const QStringList merged = ::withPack(user, pack);
        QCOMPARE(shown(merged, {"Open", "Open the text", "Exit", "Extra"}),
                 (QStringList{"Открыть", "Открыть текст", "Уйти", "Лишнее"}));
    }

    // English takes the pack's lines back to their bare phrases; what the user wrote stays, and a round trip
    // through Russian gives the user's lines back.
    void withoutPack()
    {
        const QStringList pack{tabbed("Exit", "Выход"), tabbed("Help", "Справка")};
        // The pack's exact Exit line turns back into a bare phrase; Help Помощь differs from the
        // pack's Help line and is kept, as are lines the pack does not hold.
        const QStringList russian{tabbed("Exit", "Выход"), "Help Помощь", "Hello Привет", "Statistics"};
        QCOMPARE(::withoutPack(russian, pack), (QStringList{"Exit", "Help Помощь", "Hello Привет", "Statistics"}));
        const QStringList user{"Help Помощь", "Exit", "Statistics"};
        // The user's lines come back after going through withPack and then withoutPack; the bare
        // Help is not among them, so only the user's own lines return.
        QCOMPARE(::withoutPack(::withPack(user, pack), pack), (QStringList{"Exit", "Help Помощь", "Statistics"}));
    }

    void languageForLocale_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("russian");
        // Only the first entry counts: ru with a region after a dash or an underscore, or ru
        // alone.
        QTest::addRow("ru-RU") << QStringList{"ru-RU", "ru"} << true;
        QTest::addRow("ru_UA") << QStringList{"ru_UA"} << true;
        QTest::addRow("ru") << QStringList{"ru"} << true;
        QTest::addRow("en-US") << QStringList{"en-US", "en"} << false;
        // Russian in second place, Ukrainian, C or an empty list all fall outside Russian.
        QTest::addRow("German first, Russian second") << QStringList{"de-DE", "ru-RU"} << false;
        QTest::addRow("Ukrainian") << QStringList{"uk-UA"} << false;
        QTest::addRow("C") << QStringList{"C"} << false;
        QTest::addRow("none") << QStringList{} << false;
    }

    void languageForLocale()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, russian);
        // Only equality with Russian is checked, so any other result passes the false rows.
        QCOMPARE(::languageForLocale(uiLanguages) == InterfaceLanguage::Russian, russian);
    }

    // The build's tool writes one Windows-1251 phrase file per window with CR LF line ends, drops files of windows
    // that left the table, and refuses a table with a fault.
    void tool_laysThePackOut()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath("ru.txt");
        const QString folder = dir.filePath("ru");
        QVERIFY(QDir().mkpath(folder));
        // An empty file for a window not in the table, which the run is expected to remove.
        QFile stale(folder + "/FormGone");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        // Rewrites the table, runs the tool built at QOR_PHRASEPACK with the table and the output
        // folder, and returns its exit code and standard error.
        auto run = [&](const QByteArray& text) {
            QFile file(table);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(text);
            file.close();
            QProcess tool;
            tool.start(QStringLiteral(QOR_PHRASEPACK), {table, folder});
            tool.waitForFinished();
            return std::make_pair(tool.exitCode(), tool.readAllStandardError());
        };

        const auto [code, errors] = run("FormRead\tStart\tНачало\nFormRead,Metronom\tExit\tВыход\n");
        QCOMPARE(code, 0);
        QVERIFY(errors.isEmpty());
        // Only FormRead and Metronom remain: FormGone was removed, and the comma row gave Metronom
        // a file of its own.
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"FormRead", "Metronom"}));
        QFile read(folder + "/FormRead");
        QVERIFY(read.open(QIODevice::ReadOnly));
        // Raw bytes are compared, so both the encoding and the CR LF ends are checked exactly,
        // with lines in table order.
        QCOMPARE(read.readAll(), QByteArray("Start\t\xcd\xe0\xf7\xe0\xeb\xee\r\nExit\t\xc2\xfb\xf5\xee\xe4\r\n"));

        const auto [badCode, badErrors] = run("FormRead\tOpen\tfile now\nFormRead\tOpen\tfile\tОткрыть\n");
        QCOMPARE(badCode, 1);
        QVERIFY2(badErrors.contains("line 2: 4 fields"), badErrors.constData());
    }
};

// QTEST_GUILESS_MAIN is enough here, since no test shows a widget.
QTEST_GUILESS_MAIN(TestPhrasePack)
#include "tst_phrasepack.moc"
