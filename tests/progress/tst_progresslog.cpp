/*
 * Checks the parsing layer beneath the progress window, with no widgets involved. keyFigure turns
 * one log line into an optional figure for each exercise, and movingAverage, movingAverageWindow
 * and bestIndex shape the chart data. matchDates pairs log lines with dated entries, and
 * progressOf and readProgress combine all of these into one Progress value, from a line list or
 * from a file on disk. Files are written into temporary folders, and dated entries are built as a
 * timestamp, a tab and the line text.
 */
#include "progress/ProgressLog.h"
#include "shell/ResultsLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Exercise)

namespace {

// A fixed reference time; expected dates are given as whole days after it.
const QDateTime kMonday(QDate(2024, 5, 6), QTime(9, 0, 0));

// Builds a dated entry: the timestamp to the second, a tab, then the log line exactly as written.
QString dated(const QDateTime& when, const QString& line)
{
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('\t') + line;
}

// Writes the exact bytes with no text-mode translation of line ends, so each test controls every
// byte the reader sees.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Reading the results logs for the progress charts: the key figure of each line, the moving average, the best
// attempt, the dates kept beside the logs, and logs that are missing, damaged or edited by hand.
class TestProgressLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each exercise's line has a fixed field count: three for letter counting, Schulte and blanks,
    // four for field of view and two for find word. Fields are integers only, blanks are allowed
    // around them and at most one trailing comma is accepted. Find word and blanks chart count ·
    // 60 / seconds, so "3, 125" gives 1.44 and "25, 130, 52" about 11.54.
    void keyFigure_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("figure"); // NaN: the line holds no figure and is skipped
        // Lines as the exercises write them.
        QTest::addRow("letter counting: seconds per task") << Exercise::Karto << "37,6,10," << 37.0;
        QTest::addRow("Schulte: frame time in 0.3 s steps") << Exercise::Shultz << "100,4,648," << 30.0;
        QTest::addRow("field of view: the distance") << Exercise::Ugol << "300,3,110,1," << 110.0;
        QTest::addRow("find word: phrases per minute") << Exercise::FindWord << "3, 125" << 3 * 60.0 / 125;
        QTest::addRow("blanks: actions per minute") << Exercise::Blanks << "25, 130, 52" << 25 * 60.0 / 130;
        // A negative count still charts, as -2 · 60 / 60 = -2; only a zero count or zero seconds
        // rejects a blanks line.
        QTest::addRow("blanks: a negative count is a result too") << Exercise::Blanks << "-2, 60, -300" << -2.0;
        // Hand edits that keep the meaning.
        QTest::addRow("trailing comma left out") << Exercise::Karto << "37,6,10" << 37.0;
        QTest::addRow("blanks around the fields") << Exercise::Ugol << " 300 , 3, 120 ,1 , " << 120.0;
        // 60 / 65 is about 0.923; a comma after the last field is allowed for find word too.
        QTest::addRow("find word with a trailing comma") << Exercise::FindWord << "1, 65," << 60.0 / 65;
        // What no exercise writes.
        QTest::addRow("empty") << Exercise::Karto << "" << qQNaN();
        QTest::addRow("blanks only") << Exercise::FindWord << "   " << qQNaN();
        QTest::addRow("words") << Exercise::Karto << "hello, world" << qQNaN();
        QTest::addRow("a field missing") << Exercise::Ugol << "300,3,110," << qQNaN();
        QTest::addRow("a field too many") << Exercise::FindWord << "3, 125, 7" << qQNaN();
        QTest::addRow("an empty field inside") << Exercise::Karto << "37,,10," << qQNaN();
        QTest::addRow("two trailing commas") << Exercise::Karto << "37,6,10,," << qQNaN();
        QTest::addRow("a decimal point") << Exercise::Karto << "37.5,6,10," << qQNaN();
        // A field must fit in 32 bits, so an eleven-digit number rejects the whole line.
        QTest::addRow("beyond 32 bits") << Exercise::Karto << "99999999999,6,10," << qQNaN();
        QTest::addRow("digits run together with letters") << Exercise::Ugol << "300,3,11O,1," << qQNaN();
        QTest::addRow("a control character") << Exercise::FindWord << QString("3,\x01 125") << qQNaN();
        QTest::addRow("Cyrillic") << Exercise::Blanks << "двадцать, 130, 52" << qQNaN();
        QTest::addRow("semicolons") << Exercise::Karto << "37;6;10;" << qQNaN();
        // Lines that fit the layout but hold no figure.
        QTest::addRow("letter counting: zero seconds") << Exercise::Karto << "0,6,10," << qQNaN();
        QTest::addRow("letter counting: no letters") << Exercise::Karto << "37,0,10," << qQNaN();
        QTest::addRow("letter counting: negative seconds") << Exercise::Karto << "-5,6,10," << qQNaN();
        QTest::addRow("Schulte without automatic change") << Exercise::Shultz << "0,4,648," << qQNaN();
        QTest::addRow("field of view: a negative distance") << Exercise::Ugol << "300,3,-10,1," << qQNaN();
        QTest::addRow("find word: zero seconds") << Exercise::FindWord << "3, 0" << qQNaN();
        QTest::addRow("find word: nothing found") << Exercise::FindWord << "0, 125" << qQNaN();
        QTest::addRow("blanks: zero seconds") << Exercise::Blanks << "25, 0, 0" << qQNaN();
        QTest::addRow("blanks: zero count") << Exercise::Blanks << "0, 130, 0" << qQNaN();
        // Another exercise's line.
        QTest::addRow("a field-of-view line in letter counting") << Exercise::Karto << "300,3,110,1," << qQNaN();
        QTest::addRow("a letter-counting line in find word") << Exercise::FindWord << "37,6,10," << qQNaN();
    }

    // NaN in the data stands for an empty optional; on failure the figure that was returned is
    // printed.
    void keyFigure()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, line);
        QFETCH(double, figure);
        const std::optional<double> result = ::keyFigure(exercise, line);
        if (qIsNaN(figure)) {
            QVERIFY2(!result, qPrintable(QString::number(result.value_or(0))));
        } else {
            QVERIFY(result);
            QVERIFY2(qAbs(*result - figure) < 1e-9, qPrintable(QString::number(*result)));
        }
    }

    // Each point is the mean of the current value and up to window − 1 values before it, so the
    // start averages fewer values. For example, {2, 4, 6, 8, 10} with window 3 gives 2, (2 + 4) /
    // 2 = 3, (2 + 4 + 6) / 3 = 4, then 6 and 8.
    void movingAverage_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("window");
        QTest::addColumn<QList<double>>("average");
        QTest::addRow("none") << QList<double>{} << 3 << QList<double>{};
        QTest::addRow("one") << QList<double>{4} << 3 << QList<double>{4};
        QTest::addRow("fewer than the window at the start")
            << QList<double>{2, 4, 6, 8, 10} << 3 << QList<double>{2, 3, 4, 6, 8};
        QTest::addRow("window of one follows the values") << QList<double>{5, 1, 3} << 1 << QList<double>{5, 1, 3};
        QTest::addRow("window wider than the values") << QList<double>{1, 2, 3} << 10 << QList<double>{1, 1.5, 2};
        // -2 stands alone, then each pair gives (-2 + 2) / 2 = 0 from the second value on.
        QTest::addRow("negative values") << QList<double>{-2, 2, -2, 2} << 2 << QList<double>{-2, 0, 0, 0};
    }

    void movingAverage()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, window);
        QFETCH(QList<double>, average);
        const QList<double> result = ::movingAverage(values, window);
        QCOMPARE(result.size(), average.size());
        for (qsizetype i = 0; i < result.size(); ++i)
            QVERIFY2(qAbs(result[i] - average[i]) < 1e-9, qPrintable(QString::number(i)));
    }

    void movingAverage_longRunsDoNotDrift()
    {
        // A running sum over a thousand values still gives the exact mean of the last window.
        QList<double> values;
        for (int i = 0; i < 1000; ++i)
            values.append(i % 2 ? 0.1 : 1e6);
        const QList<double> average = ::movingAverage(values, 2);
        QVERIFY(qAbs(average.constLast() - (1e6 + 0.1) / 2) < 1e-6);
    }

    // The window widens with the attempt count: 4 attempts give 3, 50 give 5 and 1001 give 20.
    void movingAverageWindow_growsWithTheLog_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("window");
        QTest::addRow("a few attempts") << 4 << 3;
        QTest::addRow("fifty") << 50 << 5;
        QTest::addRow("a full log") << 1001 << 20;
    }

    void movingAverageWindow_growsWithTheLog()
    {
        QFETCH(int, count);
        QFETCH(int, window);
        QCOMPARE(movingAverageWindow(count), window);
    }

    // bestIndex is 0-based and returns -1 for no values. higherIsBetter chooses between the
    // largest and the smallest value, and among equal bests the earliest wins.
    void bestIndex_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("higherIsBetter");
        QTest::addColumn<int>("best");
        QTest::addRow("none") << QList<double>{} << true << -1;
        QTest::addRow("highest") << QList<double>{3, 9, 4} << true << 1;
        QTest::addRow("lowest") << QList<double>{3, 9, 1, 4} << false << 2;
        QTest::addRow("the first of equals") << QList<double>{5, 9, 9} << true << 1;
        QTest::addRow("negative values") << QList<double>{-3, -1, -2} << true << 1;
    }

    void bestIndex()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, higherIsBetter);
        QFETCH(int, best);
        QCOMPARE(::bestIndex(values, higherIsBetter), best);
    }

    // Each expected date is a day offset from kMonday, or -1 for an undated line. The cases align
    // both lists at their ends: extra old log lines or dropped old entries leave the front
    // unmatched, and after a restarted log the latest entries win.
    void matchDates_data()
    {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<int>>("days"); // days after Monday per log line, -1 for no date
        const auto on = [](int day, const QString& line) { return dated(kMonday.addDays(day), line); };
        QTest::addRow("one entry per line")
            << QStringList{"1,", "2,", "3,"} << QStringList{on(0, "1,"), on(1, "2,"), on(2, "3,")}
            << QList<int>{0, 1, 2};
        QTest::addRow("no dates file") << QStringList{"1,", "2,"} << QStringList{} << QList<int>{-1, -1};
        QTest::addRow("lines older than the dates")
            << QStringList{"old,", "old,", "1,", "2,"} << QStringList{on(0, "1,"), on(1, "2,")}
            << QList<int>{-1, -1, 0, 1};
        QTest::addRow("the log dropped its oldest lines")
            << QStringList{"2,", "3,"} << QStringList{on(0, "1,"), on(1, "2,"), on(2, "3,")} << QList<int>{1, 2};
        // Equal texts are told apart by position, so each "5," gets its own day rather than
        // sharing one match.
        QTest::addRow("equal lines take their own dates")
            << QStringList{"5,", "5,", "5,"} << QStringList{on(0, "5,"), on(1, "5,"), on(2, "5,")}
            << QList<int>{0, 1, 2};
        QTest::addRow("a line removed by hand")
            << QStringList{"1,", "3,"} << QStringList{on(0, "1,"), on(1, "2,"), on(2, "3,")} << QList<int>{0, 2};
        QTest::addRow("a line added by hand")
            << QStringList{"1,", "typed,", "2,"} << QStringList{on(0, "1,"), on(1, "2,")} << QList<int>{0, -1, 1};
        // A changed line matches no entry and stays undated, while its neighbours keep their own
        // days.
        QTest::addRow("a line changed by hand")
            << QStringList{"1,", "9,", "3,"} << QStringList{on(0, "1,"), on(1, "2,"), on(2, "3,")}
            << QList<int>{0, -1, 2};
        QTest::addRow("the log deleted and started again")
            << QStringList{"7,", "8,"} << QStringList{on(0, "7,"), on(1, "8,"), on(5, "7,"), on(6, "8,")}
            << QList<int>{5, 6};
        // Entries with no tab, an impossible timestamp or an empty timestamp are ignored. That
        // leaves "2," undated, while "3," takes the valid entry of day 2.
        QTest::addRow("damaged dates entries are ignored")
            << QStringList{"1,", "2,", "3,"}
            << QStringList{on(0, "1,"), "no tab here", "2024-13-45T99:00:00\t2,", "\t3,", on(2, "3,")}
            << QList<int>{0, -1, 2};
        // An entry splits at its first tab only, so a tab inside the line text survives.
        QTest::addRow("a tab inside the line") << QStringList{"a\tb"} << QStringList{on(3, "a\tb")} << QList<int>{3};
    }

    // The result must hold one entry per log line, with an invalid QDateTime for each undated
    // line.
    void matchDates()
    {
        QFETCH(QStringList, log);
        QFETCH(QStringList, dates);
        QFETCH(QList<int>, days);
        const QList<QDateTime> result = ::matchDates(log, dates);
        QCOMPARE(result.size(), log.size());
        for (qsizetype i = 0; i < result.size(); ++i) {
            const QDateTime expected = days[i] < 0 ? QDateTime() : kMonday.addDays(days[i]);
            QCOMPARE(result[i], expected);
        }
    }

    void progressOf_chartsTheLinesWithAFigure()
    {
        // The valid lines are the first, fourth and fifth. "garbage" and the zero line hold no
        // figure, and the empty line is passed over.
        const QStringList log = {"40,5,10,", "garbage", "", "30,4,10,", "35,6,10,", "0,0,10,"};
        const QStringList dates = {dated(kMonday, "30,4,10,"), dated(kMonday.addDays(1), "35,6,10,")};
        const Progress progress = progressOf(Exercise::Karto, log, dates);
        QVERIFY(progress.found);
        QCOMPARE(progress.figures, (QList<double>{40, 30, 35}));
        QCOMPARE(progress.lines.size(), log.size());
        // An empty line is passed over without a word; the two damaged ones are counted.
        QCOMPARE(progress.skipped, 2);
        QList<int> attempts;
        for (const LogLine& line : progress.lines)
            attempts.append(line.attempt);
        // Attempt numbers count only lines with a figure, starting from 1; all other lines get 0.
        QCOMPARE(attempts, (QList<int>{1, 0, 0, 2, 3, 0}));
        // lineNumber is 1-based over all log lines, so the fourth line is number 4.
        QCOMPARE(progress.lines[3].lineNumber, 4);
        QCOMPARE(progress.lines[1].text, QStringLiteral("garbage"));
        // Lower is better in letter counting.
        QCOMPARE(progress.best, 1);
        // Three figures give a window of three, so the last average is (40 + 30 + 35) / 3 = 35.
        QCOMPARE(progress.averageWindow, 3);
        QCOMPARE(progress.average.constLast(), 35.0);
        // The dates match only the second and third figure lines, so the first figure line stays
        // undated.
        QVERIFY(progress.dated);
        QVERIFY(!progress.lines[0].when.isValid());
        QCOMPARE(progress.lines[4].when, kMonday.addDays(1));
    }

    // Lines split at CR LF, LF or a lone CR, and empty lines count neither as attempts nor as
    // skipped.
    void readProgress_damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("skipped");
        QTest::addRow("empty file") << QByteArray() << 0 << 0;
        QTest::addRow("only line ends") << QByteArray("\r\n\r\n\n\r") << 0 << 0;
        QTest::addRow("CR LF") << QByteArray("3, 125\r\n1, 65\r\n") << 2 << 0;
        QTest::addRow("LF only and no final end") << QByteArray("3, 125\n1, 65") << 2 << 0;
        QTest::addRow("CR only") << QByteArray("3, 125\r1, 65\r") << 2 << 0;
        // A cut line that still has both fields counts: "1, 6" charts 1 · 60 / 6 = 10.
        QTest::addRow("a line cut off by a crash") << QByteArray("3, 125\r\n1, 6") << 2 << 0;
        // "1," lacks its second field and is skipped.
        QTest::addRow("a line cut before the blank") << QByteArray("3, 125\r\n1,") << 1 << 1;
        // The run of NUL bytes forms one damaged line between the two valid ones.
        QTest::addRow("NUL bytes") << QByteArray("3, 125\r\n") + QByteArray(3, '\0') + "\r\n1, 65\r\n" << 2 << 1;
        QTest::addRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\xff\xfe\x00\x01", 12) << 0 << 3;
        // The first line, which carries the byte-order mark, fails to parse, so only the second
        // line counts.
        QTest::addRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "3, 125\r\n1, 65\r\n")
                                                      << 1 << 1;
        // The first line is text no layout accepts, so it is skipped and the second line charts.
        QTest::addRow("Windows-1251 text") << QByteArray("\xf0\xe5\xe7\xf3\xeb\xfc\xf2\xe0\xf2\r\n2, 60\r\n") << 1 << 1;
        // A run of digits far beyond 32 bits makes the long line damaged rather than a figure.
        QTest::addRow("a very long line") << QByteArray(100000, '7') + "\r\n2, 60\r\n" << 1 << 1;
    }

    // Damaged files are still found with no error; only their lines are judged.
    void readProgress_damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, attempts);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        writeBytes(folder + "FindWord.txt", bytes);
        const Progress progress = readProgress(Exercise::FindWord, folder);
        QVERIFY(progress.found);
        QVERIFY(progress.error.isEmpty());
        QCOMPARE(progress.figures.size(), attempts);
        QCOMPARE(progress.skipped, skipped);
        // A best index exists exactly when at least one attempt was read.
        QCOMPARE(progress.best >= 0, attempts > 0);
    }

    // A missing log is not an error: found is false and nothing is charted.
    void readProgress_missingLog()
    {
        QTemporaryDir dir;
        const Progress progress = readProgress(Exercise::Ugol, dir.path() + QLatin1Char('/'));
        QVERIFY(!progress.found);
        QVERIFY(progress.lines.isEmpty());
        QCOMPARE(progress.best, -1);
    }

    void readProgress_unreadableLog_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addRow("a folder in its place") << true;
        QTest::addRow("no permission to read") << false;
    }

    // A log that exists but cannot be opened sets found and an error message, and charts nothing.
    void readProgress_unreadableLog()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.path() + "/resultUgol.txt";
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            writeBytes(path, "300,3,110,1,\r\n");
            // Leaving only the owner's write permission makes the file unreadable for an ordinary
            // user. The probe confirms this, since some accounts can read anyway, and in that case
            // the test is skipped.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("Files stay readable for this user (root)");
        }
        const Progress progress = readProgress(Exercise::Ugol, dir.path() + QLatin1Char('/'));
        QVERIFY(progress.found);
        QVERIFY(!progress.error.isEmpty());
        QVERIFY(progress.figures.isEmpty());
    }

    // Each line charts its own number, from 1 to 5000.
    void readProgress_veryLongLogIsReadFromItsEnd()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QByteArray bytes;
        for (int i = 1; i <= 5000; ++i)
            bytes += QByteArray::number(i) + ",6,10,\r\n";
        writeBytes(folder + "results_karto.txt", bytes);
        // The bound of 1000 marks the result as shortened. Lines near the end are 12 bytes each
        // ("4999,6,10," plus CR LF), so a 1000-byte tail would hold about 83 of them, within the
        // bound of 120 checked below.
        const Progress progress = readProgress(Exercise::Karto, folder, 1000);
        QVERIFY(progress.shortened);
        // Only whole lines from the end: the cut first line is dropped.
        QVERIFY(!progress.figures.isEmpty());
        QCOMPARE(progress.figures.constLast(), 5000.0);
        // The partial first line of the tail is dropped without being counted as skipped.
        QCOMPARE(progress.skipped, 0);
        QVERIFY(progress.figures.size() < 120);

        // Without the third argument the whole log is read.
        const Progress whole = readProgress(Exercise::Karto, folder);
        QVERIFY(!whole.shortened);
        QCOMPARE(whole.figures.size(), 5000);
    }

    // AppendResult with a time notes each line's date beside the log, and readProgress pairs the
    // dates back to the lines. 120 is the wider distance, so index 1 is best.
    void readProgress_takesTheDatesTheLogWriterNoted()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        AppendResult(folder, "resultUgol.txt", "300,3,110,1,", ResultsVariant::B, kMonday);
        AppendResult(folder, "resultUgol.txt", "300,3,120,1,", ResultsVariant::B, kMonday.addDays(2));
        const Progress progress = readProgress(Exercise::Ugol, folder);
        QCOMPARE(progress.figures, (QList<double>{110, 120}));
        QCOMPARE(progress.lines[0].when, kMonday);
        QCOMPARE(progress.lines[1].when, kMonday.addDays(2));
        QCOMPARE(progress.best, 1);
    }

    // The dates are looked for under the log's name plus .dates. A folder there leaves every line
    // undated but the figures unaffected.
    void readProgress_unreadableDatesLeaveTheLinesUndated()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        writeBytes(folder + "resultShultz.txt", "100,4,648,\r\n");
        QVERIFY(QDir().mkpath(folder + "resultShultz.txt.dates"));
        const Progress progress = readProgress(Exercise::Shultz, folder);
        QCOMPARE(progress.figures, (QList<double>{30}));
        QVERIFY(!progress.dated);
    }

    // exerciseLog must return a reference into the same table that exerciseLogs iterates, which
    // the address comparison checks, and the file names must come in enum order.
    void exerciseLogs_areTheFilesTheExercisesWrite()
    {
        QStringList files;
        for (const ExerciseLog& log : exerciseLogs()) {
            QCOMPARE(&exerciseLog(log.exercise), &log);
            files.append(QString::fromLatin1(log.fileName));
        }
        QCOMPARE(files, (QStringList{"results_karto.txt", "resultShultz.txt", "resultUgol.txt", "FindWord.txt",
                                     "BezProbelovStat.txt"}));
    }
};

// Runs with QCoreApplication only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestProgressLog)
#include "tst_progresslog.moc"
