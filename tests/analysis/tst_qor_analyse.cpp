/*
 * Tests the qor-analyse command-line program by running it as a child process and checking its
 * exit status, standard output lines and error text. analyse() starts the binary from the
 * application directory and packs the result into a Run. Usage errors must end with status 2 and
 * one line on standard error, a text with nothing to list ends with status 1, and --help ends with
 * status 0. The main check writes one book in UTF-8, Windows-1251 or RTF, runs the program on it,
 * then drives the analyser windows through TestWorld with the same settings and requires both
 * lists to be identical.
 */
#include "TestPaths.h"
#include "analysis/UnitAnaliz.h"
#include "analysis/UnitAnalizRes.h"
#include "analysis/UnitAnalizSet.h"
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "platform/Cp1251.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace {

// Result of one run; status stays -1 when the process does not finish within the wait or does not
// exit normally.
struct Run
{
    int status = -1;
    QStringList out;
    QString err;
};

// Waits up to 60 s, then splits standard output into lines and keeps standard error whole.
Run analyse(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QOR_APP_DIR "/bin/qor-analyse"), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // A crash gives -1, so it can never match the expected 0, 1 or 2.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // split always yields at least one element, so constLast is valid even for empty output: ""
    // gives [""] and then [], while "a\nb\n" gives ["a","b"].
    if (run.out.constLast().isEmpty())
        run.out.removeLast();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Mixes Russian and English, curly quotes, no-break spaces, a dash, digits, mixed case and an
// underscore, so both analyses meet more than plain letters and spaces.
const QString kBook = QStringLiteral("\u201CПрограмма\u201D: быстрое чтение книгами и переходами.\n"
                                     "Читаем книгу с\u00A0интересом, программа программы, 2024\u00A0год!\n"
                                     "Быстрое чтение — переход к смыслу; быстрое чтение книгами.\n"
                                     "Reading fast, READING slowly: reading_fast.");

// Windows-1251 text held as \' hex escapes, with bold toggles, a \line and \par breaks, so the RTF
// path must drop control words and decode the code page.
const QByteArray kRtf =
    "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 "
    "\\'cf\\'f0\\'ee\\'e3\\'f0\\'e0\\'ec\\'ec\\'e0 \\b \\'ef\\'f0\\'ee\\'e3\\'f0\\'e0\\'ec\\'ec\\'fb\\b0 ."
    "\\par \\'e1\\'fb\\'f1\\'f2\\'f0\\'ee\\'e5 \\'f7\\'f2\\'e5\\'ed\\'e8\\'e5\\line "
    "\\'e1\\'fb\\'f1\\'f2\\'f0\\'ee\\'e5 \\'f7\\'f2\\'e5\\'ed\\'e8\\'e5\\par}";

} // namespace

class TestQorAnalyse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs an argument list with a fragment that the error message must contain.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("nothing") << QStringList{} << "Choose --words or --letters";
        QTest::addRow("no text") << QStringList{"--words"} << "Name the TEXT";
        QTest::addRow("no kind") << QStringList{"book.txt"} << "Choose --words or --letters";
        QTest::addRow("both kinds") << QStringList{"--words", "--letters", "book.txt"} << "not both";
        QTest::addRow("unknown option") << QStringList{"--words", "--fast", "book.txt"} << "Unknown option \"--fast\"";
        QTest::addRow("N without a value") << QStringList{"--letters", "book.txt", "-n"} << "-n needs a value";
        QTest::addRow("N not a number") << QStringList{"--letters", "-n", "abc", "book.txt"} << "-n needs an integer";
        QTest::addRow("N below 1") << QStringList{"--letters", "-n", "0", "book.txt"} << "-n must be at least 1";
        QTest::addRow("minimum not a number")
            << QStringList{"--words", "--min-length", "x", "book.txt"} << "--min-length needs an integer";
        QTest::addRow("two texts") << QStringList{"--words", "a.txt", "b.txt"} << "Give one TEXT only";
        QTest::addRow("missing text") << QStringList{"--words", "/nonexistent/book.txt"} << "no such file";
        QTest::addRow("a folder for a text") << QStringList{"--words", "/tmp"} << "not a file";
        QTest::addRow("missing ending list")
            << QStringList{"--words", "--endings", "/nonexistent/e.txt", "x"} << "Cannot read \"/nonexistent/e.txt\"";
    }

    // A usage error prints nothing on standard output and exactly one newline-terminated line on
    // standard error, prefixed with the program name.
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = analyse(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(QStringLiteral("qor-analyse: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

    void help()
    {
        const Run run = analyse({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.constFirst().startsWith(QStringLiteral("Usage: qor-analyse --words|--letters")));
        QVERIFY(run.out.join('\n').contains(QStringLiteral("Exit status")));
    }

    // A three-letter file yields nothing in either mode; status 1 keeps this apart from the usage
    // errors' status 2.
    void findNothing()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("short.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        for (const QString& kind : {QStringLiteral("--letters"), QStringLiteral("--words")}) {
            const Run run = analyse({kind, file.fileName()});
            QCOMPARE(run.status, 1);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err, QStringLiteral("qor-analyse: Find nothing\n"));
        }
    }

    // What qor-analyse prints is what the analyser window lists for the same file and settings.
    void printsTheWindowsList_data()
    {
        // format picks how the book is written; END and START are replaced in the test by the
        // paths of the ending and prefix lists.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("UTF-8, words") << "utf8" << QStringList{"--words"};
        QTest::addRow("Windows-1251, words") << "cp1251" << QStringList{"--words"};
        QTest::addRow("UTF-8, letters") << "utf8" << QStringList{"--letters"};
        QTest::addRow("Windows-1251, letters of 4") << "cp1251" << QStringList{"--letters", "-n", "4"};
        QTest::addRow("RTF, words") << "rtf" << QStringList{"--words"};
        QTest::addRow("RTF, letters of 5") << "rtf" << QStringList{"--letters", "-n", "5"};
        QTest::addRow("affix lists and markers")
            << "utf8" << QStringList{"--words", "--endings",      "END", "--prefixes",   "START", "--ending-marker",
                                     " # ",     "--short-marker", "~",   "--min-length", "2"};
        QTest::addRow("affix lists, endings off")
            << "cp1251" << QStringList{"--letters", "--endings", "END", "--prefixes", "START", "--no-endings"};
        QTest::addRow("affix lists, prefixes off, no short words")
            << "utf8"
            << QStringList{"--words", "--endings", "END", "--prefixes", "START", "--no-prefixes", "--min-length", "0"};
    }

    void printsTheWindowsList()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, arguments);

        TestWorld world;
        // The RTF book needs the .rtf suffix; both text encodings share book.txt.
        const QString book = world.path(format == QLatin1String("rtf") ? "book.rtf" : "book.txt");
        world.writeFile(QFileInfo(book).fileName(), format == QLatin1String("rtf")    ? kRtf
                                                    : format == QLatin1String("utf8") ? kBook.toUtf8()
                                                                                      : cp1251::encode(kBook));
        // The two lists differ in encoding and line ending, and the ending list repeats an entry.
        world.writeFile("bin/_end.txt", cp1251::encode("ами\r\nой\r\nами\r\n"));
        world.writeFile("bin/_start.txt", QStringLiteral("пере\nre\n").toUtf8());

        QStringList cli = arguments;
        // The anchored pattern replaces only an argument that is exactly END, so an option name
        // such as --endings stays as it is.
        cli.replaceInStrings(QRegularExpression("^END$"), world.path("bin/_end.txt"));
        cli.replaceInStrings(QRegularExpression("^START$"), world.path("bin/_start.txt"));
        cli.append(book);
        const Run run = analyse(cli);
        QCOMPARE(run.status, 0);

        // The same in the window: the lists are read from the program folder when their options are given,
        // the settings dialog holds the rest.
        if (!arguments.contains("--endings"))
            QFile::remove(world.path("bin/_end.txt"));
        // The command-line run already got the lists by path; without their options the window
        // must not find them in the program folder.
        if (!arguments.contains("--prefixes"))
            QFile::remove(world.path("bin/_start.txt"));
        world.roster.add(new HelpStub(world.services));
        auto* analiz = world.create<TFormAnaliz>();
        world.create<TFormAnalizRes>();
        auto* set = world.create<TFormAnalizSet>();
        // Returns the argument after the named flag, or the window's default: with "-n","4" Edit1
        // gets "4", without -n it gets "7". Each flag in the data rows is followed by its value.
        const auto option = [&](const QString& name, const QString& fallback) {
            const qsizetype at = arguments.indexOf(name);
            return at >= 0 ? arguments.at(at + 1) : fallback;
        };
        // Each dialog field takes the value of its matching option, so both sides analyse with the
        // same settings.
        set->Edit1->setText(option("-n", "7"));
        set->Edit2->setText(option("--min-length", "4"));
        set->EditEnd->setText(option("--ending-marker", "*"));
        set->EditErase->setText(option("--short-marker", "$"));
        set->ChB_end->setChecked(!arguments.contains("--no-endings"));
        set->ChB_start->setChecked(!arguments.contains("--no-prefixes"));
        // Queued as the answer to the file dialog that Button9Click opens; false is passed with
        // the path.
        world.dialogs.files.enqueue(FileChoice{book, false});
        analiz->Button9Click();
        set->show();
        (arguments.contains("--words") ? set->Button2 : set->Button1)->click();
        // Memo2 of the analyser window holds the result list, one item per printed line.
        QStringList shown;
        for (int i = 0; i < analiz->Memo2->count(); ++i)
            shown.append(analiz->Memo2->item(i)->text());
        // At least two lines, so an empty or one-line result on both sides cannot make the
        // comparison pass.
        QVERIFY(shown.size() > 1);
        QCOMPARE(run.out, shown);
    }
};

QTEST_MAIN(TestQorAnalyse)
#include "tst_qor_analyse.moc"
