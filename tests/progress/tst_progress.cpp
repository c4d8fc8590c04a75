/*
 * Drives the progress window end to end inside a TestWorld. Each test writes or appends results
 * logs under the world's bin folder, opens the window and picks an exercise in its list, then
 * checks the chart, labels, line table and list captions the window shows. The chart is inspected
 * through series found by object name, and the stacked panel shows either the chart or an
 * empty-state page. Settings and localization files are checked through the same world after
 * FormShow and FormDestroy, and figureText is checked on its own.
 */
#include "common/TestWorld.h"
#include "platform/TextFiles.h"
#include "progress/Progress.h"
#include "shell/ResultsLog.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTableWidget>
#include <QValueAxis>

// Needed so that Exercise can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Exercise)

namespace {

// Returns the first series whose object name matches, cast to an XY series; it gives null when no
// series has that name or the series is not an XY series.
QXYSeries* series(TFormProgress* window, const QString& name)
{
    for (QAbstractSeries* s : window->ChartView->chart()->series())
        if (s->objectName() == name)
            return qobject_cast<QXYSeries*>(s);
    return nullptr;
}

// An absent series reads as no points, which is also what the empty-state tests expect from a
// window that charted nothing.
QList<QPointF> points(TFormProgress* window, const QString& name)
{
    QXYSeries* s = series(window, name);
    return s ? s->points() : QList<QPointF>{};
}

// The stacked panel holds the chart view and an empty-state page, and any page other than the
// chart view counts as the empty state.
bool chartShown(TFormProgress* window)
{
    return window->PanelChart->currentWidget() == window->ChartView;
}

} // namespace

// The progress window over logs as the exercises leave them, and over logs that are missing or damaged.
class TestProgress : public QObject
{
    Q_OBJECT

private:
    // FormShow runs before the row is chosen, so the chart is filled through the list's
    // current-row change. The row number is the exercise's enum value, which holds as long as the
    // list keeps the enum's order.
    TFormProgress* open(TestWorld& world, Exercise exercise)
    {
        auto* window = world.create<TFormProgress>();
        window->FormShow();
        window->ListExercises->setCurrentRow(int(exercise));
        return window;
    }

private Q_SLOTS:
    // Each row gives the raw log bytes, the figure charted for each valid line, the 1-based best
    // attempt and the chart title. Schulte charts the first field in 0.3 s steps (100 gives 30 and
    // 50 gives 15, lower is best, so attempt 2). Blanks charts count · 60 / seconds (25 · 60 / 150
    // = 10 and 40 · 60 / 120 = 20, higher is best, so attempt 2).
    void chart_everyExerciseChartsItsFigure_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QList<double>>("figures");
        QTest::addColumn<int>("best");
        QTest::addColumn<QString>("title");
        QTest::addRow("letter counting: fewer seconds are better")
            << Exercise::Karto << QByteArray("37,6,10,\r\n21,4,10,\r\n25,5,11,\r\n") << QList<double>{37, 21, 25} << 2
            << "Seconds per task";
        QTest::addRow("Schulte: a shorter show time is better")
            << Exercise::Shultz << QByteArray("100,4,648,\r\n50,5,648,\r\n") << QList<double>{30, 15} << 2
            << "Seconds per table";
        QTest::addRow("field of view: a wider distance is better")
            << Exercise::Ugol << QByteArray("300,3,110,1,\r\n300,3,120,1,\r\n300,3,110,1,\r\n")
            << QList<double>{110, 120, 110} << 2 << "Distance reached, pixels";
        QTest::addRow("a single attempt")
            << Exercise::Ugol << QByteArray("300,3,110,1,") << QList<double>{110} << 1 << "Distance reached, pixels";
        // Ties keep the earliest attempt: both lines chart 20, so attempt 1 is best.
        QTest::addRow("equal attempts: the first is the best")
            << Exercise::Karto << QByteArray("20,6,10,\r\n20,4,10,\r\n") << QList<double>{20, 20} << 1
            << "Seconds per task";
        QTest::addRow("find word: more phrases a minute are better")
            << Exercise::FindWord << QByteArray("1, 60\r\n3, 60\r\n") << QList<double>{1, 3} << 2
            << "Phrases found per minute";
        QTest::addRow("blanks: more blanks a minute are better")
            << Exercise::Blanks << QByteArray("25, 150, 60\r\n40, 120, 30\r\n") << QList<double>{10, 20} << 2
            << "Blanks restored per minute";
    }

    void chart_everyExerciseChartsItsFigure()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QByteArray, log);
        QFETCH(QList<double>, figures);
        QFETCH(int, best);
        QFETCH(QString, title);
        TestWorld world;
        // The log goes into the world's bin folder under the file name held in the exercise's log
        // entry, which is where the window reads it.
        world.writeFile("bin/" + QString::fromLatin1(exerciseLog(exercise).fileName), log);
        TFormProgress* window = open(world, exercise);

        QCOMPARE(window->exercise(), exercise);
        QVERIFY(chartShown(window));
        QCOMPARE(window->ChartView->chart()->title(), title);
        QList<QPointF> expected;
        for (int i = 0; i < figures.size(); ++i)
            expected.append(QPointF(i + 1, figures[i]));
        // Attempts are plotted at x = 1, 2, … in log order, with the figure as y.
        QCOMPARE(points(window, "SeriesAttempts"), expected);
        // best is 1-based here, so the single best point sits at x = best and takes figures[best -
        // 1].
        QCOMPARE(points(window, "SeriesBest"), (QList<QPointF>{QPointF(best, figures[best - 1])}));
        // The average series has one point per attempt, whatever the width of the averaging
        // window.
        QCOMPARE(points(window, "SeriesAverage").size(), figures.size());
        QCOMPARE(window->LabelAttempts->text(), QStringLiteral("Attempts: %1").arg(figures.size()));
        QVERIFY2(window->LabelBest->text().endsWith(QStringLiteral("(attempt %1)").arg(best)),
                 qPrintable(window->LabelBest->text()));
        // Every line in these logs is valid, so the table has exactly one row per figure.
        QCOMPARE(window->TableLines->rowCount(), figures.size());
        // Every value lies inside the axis range.
        auto* axisY = qobject_cast<QValueAxis*>(window->ChartView->chart()->axes(Qt::Vertical).constFirst());
        for (double figure : figures)
            QVERIFY(figure >= axisY->min() && figure <= axisY->max());
    }

    // The valid figures are 40, 38, 36, 34, 32, 30, 28 and 26. The empty line is dropped silently,
    // while "broken" and the zero line are counted as skipped.
    void chart_averageAndSkippedLines()
    {
        TestWorld world;
        // Eight attempts among an empty line, a damaged one and one of a task without letters.
        world.writeFile("bin/results_karto.txt",
                        "40,5,10,\r\n38,5,10,\r\n\r\nbroken\r\n36,5,10,\r\n34,5,10,\r\n0,0,10,\r\n"
                        "32,5,10,\r\n30,5,10,\r\n28,5,10,\r\n26,5,10,\r\n");
        TFormProgress* window = open(world, Exercise::Karto);
        const QList<QPointF> average = points(window, "SeriesAverage");
        // Eight attempts give an averaging window of three, so the last point at attempt 8 is (30
        // + 28 + 26) / 3 = 28.
        QCOMPARE(average.size(), 8);
        // The mean of the last three attempts.
        QCOMPARE(average.constLast(), QPointF(8, 28));
        // The first point averages only attempt 1 itself, since the window starts short.
        QCOMPARE(average.constFirst(), QPointF(1, 40));
        QCOMPARE(window->LabelAverage->text(), QStringLiteral("Average of the last 3: 28"));
        // Only the broken line and the zero line are counted here; the empty line is not.
        QVERIFY(window->LabelSkipped->text().contains(QStringLiteral("Skipped lines: 2")));

        // The table holds every line, the skipped ones marked.
        QCOMPARE(window->TableLines->rowCount(), 11);
        // Columns run attempt number, date, line text and status. Row 3 is the fourth log line,
        // "broken", so it has no attempt number.
        QCOMPARE(window->TableLines->item(3, 2)->text(), QStringLiteral("broken"));
        QCOMPARE(window->TableLines->item(3, 3)->text(), QStringLiteral("skipped"));
        QCOMPARE(window->TableLines->item(3, 0)->text(), QString());
        // Row 4 holds the third valid line, so the attempt numbering passes over the empty and
        // broken lines.
        QCOMPARE(window->TableLines->item(4, 0)->text(), QStringLiteral("3"));
        QCOMPARE(window->TableLines->item(4, 2)->text(), QStringLiteral("36,5,10,"));
    }

    // kind picks how bin/resultUgol.txt is set up. rows is the table's expected row count, which
    // includes empty lines as rows even though they chart nothing.
    void emptyState_data()
    {
        QTest::addColumn<int>("kind"); // 0 missing, 1 file, 2 folder in its place
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::addRow("no log yet") << 0 << QByteArray() << "No results yet." << 0;
        QTest::addRow("an empty log") << 1 << QByteArray() << "No results yet." << 0;
        QTest::addRow("only empty lines") << 1 << QByteArray("\r\n\r\n") << "No results yet." << 2;
        // Damaged lines lead to their own message, unlike a log that holds no lines or only empty
        // ones.
        QTest::addRow("only damaged lines")
            << 1 << QByteArray("abc\r\n1;2;3\r\n\xff\xfe\r\n") << "No result could be read from this log." << 3;
        QTest::addRow("a folder where the log should be") << 2 << QByteArray() << "The log cannot be read." << 0;
    }

    // A missing log, an empty one and a folder in its place all leave the chart and the best label
    // hidden and the attempts at zero. The reason appears in the empty-state label.
    void emptyState()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, log);
        QFETCH(QString, message);
        QFETCH(int, rows);
        TestWorld world;
        if (kind == 1)
            world.writeFile("bin/resultUgol.txt", log);
        if (kind == 2)
            QVERIFY(QDir().mkpath(world.path("bin/resultUgol.txt")));
        TFormProgress* window = open(world, Exercise::Ugol);
        QVERIFY(!chartShown(window));
        QVERIFY2(window->LabelEmpty->text().contains(message), qPrintable(window->LabelEmpty->text()));
        QCOMPARE(window->TableLines->rowCount(), rows);
        QCOMPARE(window->LabelAttempts->text(), QStringLiteral("Attempts: 0"));
        QVERIFY(window->LabelBest->isHidden());
        QVERIFY(points(window, "SeriesAttempts").isEmpty());
        QVERIFY(points(window, "SeriesBest").isEmpty());
        // Even an unreadable log reports itself only through the label; no dialog is opened.
        QVERIFY(world.dialogs.shown.isEmpty());
        QVERIFY(window->ListExercises->item(int(Exercise::Ugol))->text().endsWith(QStringLiteral("no results")));
    }

    // The window is opened before any log exists, then logs are appended and FormShow is called
    // again. The new attempts appear only because FormShow rereads the logs, including the list
    // captions of exercises not on screen.
    void opening_readsTheLogsAgain()
    {
        TestWorld world;
        TFormProgress* window = open(world, Exercise::FindWord);
        QVERIFY(!chartShown(window));
        AppendResult(world.programFolder(), "FindWord.txt", "3, 125", ResultsVariant::A);
        AppendResult(world.programFolder(), "FindWord.txt", "2, 60", ResultsVariant::A);
        window->FormShow();
        QVERIFY(chartShown(window));
        QCOMPARE(window->progress(Exercise::FindWord).figures.size(), 2);
        // The list caption is the exercise name, a newline and the attempt count.
        QCOMPARE(window->ListExercises->item(int(Exercise::FindWord))->text(),
                 QStringLiteral("Find the phrase\n2 attempts"));
        AppendResult(world.programFolder(), "resultUgol.txt", "300,3,110,1,", ResultsVariant::B);
        window->FormShow();
        // A single attempt gets its own wording rather than the plural form.
        QCOMPARE(window->ListExercises->item(int(Exercise::Ugol))->text(),
                 QStringLiteral("Field of view\none attempt"));
        // The logs are only read.
        QCOMPARE(world.readFile("bin/FindWord.txt"), QByteArray("3, 125\r\n2, 60\r\n"));
    }

    // A log written straight to disk has no dates beside it, so its date column stays hidden. A
    // line appended with a time through AppendResult gets a date, and the column shows again when
    // that exercise is picked, formatted as year-month-day hours:minutes.
    void table_dateColumnOnlyForDatedLogs()
    {
        TestWorld world;
        world.writeFile("bin/resultShultz.txt", "100,4,648,\r\n");
        const QDateTime when(QDate(2024, 3, 8), QTime(18, 30));
        AppendResult(world.programFolder(), "resultUgol.txt", "300,3,110,1,", ResultsVariant::B, when);
        TFormProgress* window = open(world, Exercise::Shultz);
        QVERIFY(window->TableLines->isColumnHidden(1));
        window->ListExercises->setCurrentRow(int(Exercise::Ugol));
        QVERIFY(!window->TableLines->isColumnHidden(1));
        QCOMPARE(window->TableLines->item(0, 1)->text(), QStringLiteral("2024-03-08 18:30"));
    }

    // Row 1 is the broken line, so rows 0 and 2 are attempts 1 and 2, and choosing row 2 marks (2,
    // 21) on the chart.
    void table_aChosenRowMarksItsAttempt()
    {
        TestWorld world;
        world.writeFile("bin/results_karto.txt", "37,6,10,\r\nbroken\r\n21,4,10,\r\n");
        TFormProgress* window = open(world, Exercise::Karto);
        window->TableLines->selectRow(2);
        QCOMPARE(window->markedAttempt(), 2);
        QCOMPARE(points(window, "SeriesMark"), (QList<QPointF>{QPointF(2, 21)}));
        // A skipped row has no attempt, so the mark is cleared and markedAttempt reads 0.
        window->TableLines->selectRow(1);
        QCOMPARE(window->markedAttempt(), 0);
        QVERIFY(points(window, "SeriesMark").isEmpty());
        // Another exercise drops the mark.
        window->TableLines->selectRow(0);
        QCOMPARE(window->markedAttempt(), 1);
        window->ListExercises->setCurrentRow(int(Exercise::Ugol));
        QCOMPARE(window->markedAttempt(), 0);
        QVERIFY(points(window, "SeriesMark").isEmpty());
    }

    // stored is the raw text under Progress/Exercise, and a null string means nothing is written.
    // A number past the last exercise clamps to the last one (17 gives Blanks), while negative or
    // non-numeric text falls back to the first.
    void settings_theChosenExerciseComesBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Exercise>("shown");
        QTest::addRow("none stored") << QString() << Exercise::Karto;
        QTest::addRow("field of view") << "2" << Exercise::Ugol;
        QTest::addRow("beyond the list") << "17" << Exercise::Blanks;
        QTest::addRow("negative") << "-3" << Exercise::Karto;
        QTest::addRow("not a number") << "abc" << Exercise::Karto;
    }

    // The window is created without open(), so the test chooses no row and the list shows what the
    // settings restored.
    void settings_theChosenExerciseComesBack()
    {
        QFETCH(QString, stored);
        QFETCH(Exercise, shown);
        TestWorld world;
        if (!stored.isNull())
            world.settings.WriteString("Progress", "Exercise", stored);
        auto* window = world.create<TFormProgress>();
        window->FormShow();
        QCOMPARE(window->exercise(), shown);
        QCOMPARE(window->ListExercises->currentRow(), int(shown));
    }

    // FormDestroy stores the chosen exercise as its enum value and the table width, both in the
    // Progress section.
    void settings_writtenAtTheEnd()
    {
        TestWorld world;
        TFormProgress* window = open(world, Exercise::FindWord);
        window->FormDestroy();
        QCOMPARE(world.settings.ReadInteger("Progress", "Exercise", -1), int(Exercise::FindWord));
        QVERIFY(world.settings.ValueExists("Progress", "TableWidth"));
    }

    // A window that is only created and destroyed still writes localization/FormProgress, and its
    // lines must equal the static phrase list in the same order.
    void phrases_everyPhraseIsListedAndFindsItsOwnLine()
    {
        TestWorld world;
        auto* window = world.create<TFormProgress>();
        window->FormDestroy();
        // One run lists every phrase of the window on a line of its own, even those of states not yet shown.
        const QStringList phrases = TFormProgress::phrases();
        QCOMPARE(readLines(world.path("localization/FormProgress")), phrases);
        // A phrase that began another phrase's line would take that line's rest as its translation.
        for (const QString& a : phrases)
            for (const QString& b : phrases)
                QVERIFY2(a == b || !b.startsWith(a), qPrintable(a + " begins " + b));
        // Phrases from the title, the close button, the list, the chart, the empty state and the
        // best label must all be present.
        for (const char* expected : {"Progress", "Exit", "Letter counting", "Seconds per task", "Time, s",
                                     "No results yet.", "Best: %1 (attempt %2)", "Blanks restored per minute"})
            QVERIFY2(phrases.contains(QString::fromUtf8(expected)), expected);
    }

    // Each localization line is a phrase, a space and its translation. %1 in the translation takes
    // the same value as in the phrase, so "%1 attempts" with two attempts becomes the caption's
    // second line.
    void phrases_translationsAreShown()
    {
        TestWorld world;
        writeLines(world.path("localization/FormProgress"),
                   {"Progress Прогресс", "Your progress Ваш прогресс", "Exit Выход", "Letter counting Счёт букв",
                    "%1 attempts попыток: %1", "Attempts: %1 Попыток: %1", "Seconds per task Секунд на задание"});
        world.writeFile("bin/results_karto.txt", "37,6,10,\r\n30,5,10,\r\n");
        TFormProgress* window = open(world, Exercise::Karto);
        QCOMPARE(window->windowTitle(), QStringLiteral("Прогресс"));
        QCOMPARE(window->PanelTop->text(), QStringLiteral("Ваш прогресс"));
        QCOMPARE(window->ButtonClose->text(), QStringLiteral("Выход"));
        QCOMPARE(window->ListExercises->item(0)->text(), QStringLiteral("Счёт букв\nпопыток: 2"));
        QCOMPARE(window->LabelAttempts->text(), QStringLiteral("Попыток: 2"));
        QCOMPARE(window->ChartView->chart()->title(), QStringLiteral("Секунд на задание"));
    }

    // The close button hides the window; only visibility is checked, not deletion.
    void exit_closesTheWindow()
    {
        TestWorld world;
        TFormProgress* window = world.create<TFormProgress>();
        window->show();
        QVERIFY(window->isVisible());
        window->ButtonClose->click();
        QVERIFY(!window->isVisible());
    }

    // figureText rounds to one decimal and drops a trailing .0, so 29.97 gives 30 and 1.44 gives
    // 1.4. 100 * 0.3 is 30.000000000000004 as a double and must still print as 30.
    void figureText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("whole") << 37.0 << "37";
        QTest::addRow("one decimal") << 1.44 << "1.4";
        QTest::addRow("rounds up to whole") << 29.97 << "30";
        QTest::addRow("negative") << -2.5 << "-2.5";
        QTest::addRow("tenths of 0.3 s") << 100 * 0.3 << "30";
    }

    void figureText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::figureText(value), text);
    }
};

// Creates a QApplication, since the window and its chart view are widgets.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
