/*
 * Tests the letter-counting trainer, where a target letter and a distractor letter are scattered
 * over a field of blanks and the user types how many targets there are. The free helpers are
 * tested directly on data rows with seeded Random objects: reading entries, choosing the letter
 * pair, building the blank field, placing letters, laying out and rewrapping the grid, and
 * stepping the difficulty. TFormKarto and its settings and answer windows run inside a TestWorld,
 * which supplies files, settings, dialogs and the random generator. makeTrainer installs the
 * letter list, stops TimerPro and TimerTask and reseeds, so tests call New() and the timer slots
 * by hand and get repeatable tasks. world.dialogs records every message shown and queues the
 * answers and fonts the dialogs return.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "perception/Karto.h"
#include "perception/KartoField.h"
#include "perception/KartoResult.h"
#include "perception/KartoSet.h"
#include "perception/KartoTask.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "shell/FormParts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <climits>

// Registers the difficulty struct with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before difficultyStep_data can carry whole KartoDifficulty values in its rows.
Q_DECLARE_METATYPE(KartoDifficulty)

namespace {

// Counts non-overlapping occurrences of letter in text. Callers pass the lines of a field joined
// with no separator, so each cell is counted once whichever line it sits on.
int countOf(const QString& text, const QString& letter)
{
    return int(text.count(letter));
}

// Counts every character of the field that is not a blank.
int lettersIn(const QStringList& lines)
{
    // Works in QChar units, so a letter stored as two UTF-16 units would count as two; the
    // trainer's letters in these tests are single units.
    int letters = 0;
    for (const QString& line : lines)
        for (QChar c : line)
            if (c != QLatin1Char(' '))
                ++letters;
    return letters;
}

// A face of this system that is not of fixed pitch and draws Cyrillic, with its blank narrower than its widest
// letter: the kind of font that used to crowd the letters into the left of the field.
QString proportionalFamily()
{
    // Only families that declare Cyrillic support are tried, since the field must draw the
    // trainer's letter list.
    for (const QString& family : QFontDatabase::families(QFontDatabase::Cyrillic)) {
        if (QFontDatabase::isFixedPitch(family))
            continue;
        // The size matches the 37 px data row, so the width test below is made at the size the row
        // uses.
        QFont font(family);
        font.setPixelSize(37);
        const QFontMetricsF metrics(font);
        // Checking QFontInfo rejects a family the system would silently replace with another face.
        // The 1.5 factor keeps only faces whose blank is clearly narrower than a wide letter,
        // which is the case where blanks and letters need different cell widths.
        if (QFontInfo(font).family() == family &&
            metrics.horizontalAdvance(QLatin1Char(' ')) * 1.5 < metrics.horizontalAdvance(QStringLiteral("ш")))
            return family;
    }
    // An empty name makes letterField_spreadsTheLettersOverTheWholeBox skip its proportional rows.
    return {};
}

// The cells of the field that hold letters, as (line, column).
QList<QPoint> letterCells(const QStringList& lines)
{
    // Each QPoint holds x as the column and y as the line, so callers pass cell.y() first to
    // cellRect(line, column).
    QList<QPoint> cells;
    for (int line = 0; line < lines.size(); ++line)
        for (int column = 0; column < lines[line].size(); ++column)
            if (lines[line][column] != QLatin1Char(' '))
                cells.append({column, line});
    return cells;
}

} // namespace

// Each private slot is a QtTest test function; a slot with a _data twin runs once for each row
// that the twin adds.
class TestKarto : public QObject
{
    Q_OBJECT

private:
    // A trainer over the shipped letter list, with the generator seeded after creation (creation seeds it from
    // the clock).
    TFormKarto* makeTrainer(TestWorld& world, quint32 seed = 7)
    {
        // Copies the shipped list into the test world at the same relative path before the window
        // is created, because creation reads the list.
        world.install(QStringLiteral("bin/bukva.txt"), QStringLiteral("bin/bukva.txt"));
        auto* karto = world.create<TFormKarto>();
        // Stopping both timers keeps their ticks from changing Slov, SlovWrong or the result
        // timing while a test runs; tests call TimerProTimer and TimerTaskTimer themselves where
        // they need a tick.
        karto->TimerPro->stop();
        karto->TimerTask->stop();
        // Reseeding after creation overrides the clock seed, so the same seed always yields the
        // same task.
        world.random.seed(seed);
        return karto;
    }

    // Starts new tasks until one has the wanted right count.
    void newTaskWithRightCount(TFormKarto* karto, int right)
    {
        // Each New() draws a fresh task. The 1000-try limit ends the loop even when the wanted
        // count never comes; the QCOMPARE below then fails instead of hanging.
        for (int i = 0; i < 1000 && karto->rightCount() != right; ++i)
            karto->New();
        QCOMPARE(karto->rightCount(), right);
    }

private Q_SLOTS:
    void letterEntries_data()
    {
        // Each input line yields the text before its first blank. A line that is empty or starts
        // with a blank yields an empty entry rather than being dropped, so entry positions match
        // line positions.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("entries");
        QTest::addRow("text after the first blank is ignored")
            << QStringList{QStringLiteral("а 1 2 3"), QStringLiteral("б")}
            << QStringList{QStringLiteral("а"), QStringLiteral("б")};
        QTest::addRow("empty line gives an empty entry") << QStringList{"x", "", "y"} << QStringList{"x", "", "y"};
        QTest::addRow("leading blank gives an empty entry") << QStringList{" x"} << QStringList{""};
        QTest::addRow("longer entry kept whole") << QStringList{"ab c"} << QStringList{"ab"};
    }

    void letterEntries()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, entries);
        // The leading :: calls the free function; inside this class the bare name would resolve to
        // this test slot. blankField, taskGrid and difficultyStep are called the same way.
        QCOMPARE(::letterEntries(lines), entries);
    }

    // Lines "0" to "5002" are 5003 entries. Only the first 5000 are kept, so the last kept entry
    // is "4999" and the three after it are dropped.
    void letterEntries_keepAtMost5000()
    {
        QStringList lines;
        for (int i = 0; i < 5003; ++i)
            lines.append(QString::number(i));
        const QStringList entries = ::letterEntries(lines);
        QCOMPARE(entries.size(), 5000);
        QCOMPARE(entries.last(), QStringLiteral("4999"));
    }

    void readFile_readsShippedCp1251List()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // The shipped list holds 33 entries, starts with "а" and contains "ё", so reading it must
        // decode its non-UTF-8 bytes correctly. No dialog means the read raised no error.
        QCOMPARE(karto->letterList().size(), 33);
        QCOMPARE(karto->letterList().first(), QStringLiteral("а"));
        QVERIFY(karto->letterList().contains(QStringLiteral("ё")));
        QVERIFY(world.dialogs.messages().isEmpty());
    }

    // Nothing is installed here, so creation finds no list. It reports that once, and New() then
    // reports the lack of two different letters instead of looping over an empty list.
    void readFile_missingListIsReportedAndNewDoesNotHang()
    {
        TestWorld world;
        auto* karto = world.create<TFormKarto>();
        QCOMPARE(world.dialogs.messages(), QStringList{QStringLiteral("The is not file. Please reinstal software")});
        world.dialogs.clear();
        karto->New();
        QCOMPARE(world.dialogs.messages().size(), 1);
        QVERIFY(world.dialogs.messages().first().contains(QStringLiteral("two different letters")));
        // With no task, the answer box stays hidden and the right count stays 0, so no answer can
        // be judged against a stale task.
        QVERIFY(!karto->Edit1->isVisibleTo(karto));
        QCOMPARE(karto->rightCount(), 0);
    }

    void chooseLetters_needsTwoDifferentLetters_data()
    {
        // A pair is possible only with at least two distinct non-empty entries; repeats and empty
        // entries do not count toward the two.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("possible");
        QTest::addRow("empty list") << QStringList{} << false;
        QTest::addRow("one letter") << QStringList{"a"} << false;
        QTest::addRow("one letter repeated") << QStringList{"a", "a", "a"} << false;
        QTest::addRow("one letter and empty entries") << QStringList{"", "a", ""} << false;
        QTest::addRow("two letters") << QStringList{"a", "b"} << true;
        QTest::addRow("two letters among empty entries") << QStringList{"", "a", "", "", "b"} << true;
    }

    void chooseLetters_needsTwoDifferentLetters()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, possible);
        Random random;
        // Fifty seeds make chooseLetters draw many times, so a run that picks the same letter
        // twice or an empty entry would fail on some seed.
        for (quint32 seed = 0; seed < 50; ++seed) {
            random.seed(seed);
            const std::optional<LetterPair> pair = chooseLetters(entries, random);
            QCOMPARE(pair.has_value(), possible);
            if (pair) {
                QVERIFY(pair->target != pair->distractor);
                QVERIFY(!pair->target.isEmpty() && !pair->distractor.isEmpty());
            }
        }
    }

    void blankField_data()
    {
        // blankField spends kFieldBlanks blanks line by line, columns to a line, up to maxLines.
        // Row two: 5001 blanks over 100 columns make 50 full lines with one blank left, so the
        // field has 51 lines and the last is 1 long. With 60 columns and 30 lines, only 1800
        // blanks fit, so every line is full.
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLength");
        QTest::addRow("blanks fill the field") << 60 << 30 << 30 << 60;
        QTest::addRow("blanks end before the field does") << 100 << 60 << 51 << 1;
        QTest::addRow("exactly") << 5001 << 1 << 1 << 5001;
        // Zero columns must give an empty field rather than an endless run of empty lines.
        QTest::addRow("no columns") << 0 << 30 << 0 << 0;
    }

    void blankField()
    {
        QFETCH(int, columns);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(int, lastLength);
        const QStringList field = ::blankField(kFieldBlanks, columns, maxLines);
        QCOMPARE(field.size(), lines);
        if (lines > 0) {
            QCOMPARE(field.last().size(), lastLength);
            // Every character of a fresh field is a blank: the joined text holds as many blanks as
            // characters.
            QCOMPARE(field.join(QString()).count(QLatin1Char(' ')), field.join(QString()).size());
        }
    }

    void placeLetters_endsInsteadOfHanging_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<int>("lineRange");
        QTest::addColumn<int>("result");
        // Only the first length - 2 characters of a line take letters: "   " has one free cell.
        QTest::addRow("more letters than free cells")
            << QStringList{"   ", "   "} << 3 << 0 << 2 << int(Placement::NoRoom);
        QTest::addRow("as many letters as free cells")
            << QStringList{"   ", "   "} << 2 << 0 << 2 << int(Placement::Placed);
        // A line of 1 or 2 characters has no free cell under the length - 2 rule, so neither line
        // can take the letter.
        QTest::addRow("lines too short for a letter")
            << QStringList{" ", "  "} << 1 << 0 << 2 << int(Placement::NoRoom);
        // The first line has no free cell and must be skipped; the second, four blanks long, has
        // exactly the two free cells the letters need.
        QTest::addRow("full line is passed over")
            << QStringList{"xxxx", "    "} << 2 << 0 << 2 << int(Placement::Placed);
        QTest::addRow("drawn line missing") << QStringList{"    "} << 1 << 1 << 0 << int(Placement::EmptyLine);
        // A full stop counts as free like a blank: four of them leave two cells, enough for two
        // letters.
        QTest::addRow("full stops are free cells") << QStringList{"...."} << 2 << 0 << 1 << int(Placement::Placed);
    }

    void placeLetters_endsInsteadOfHanging()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(int, firstLine);
        QFETCH(int, lineRange);
        QFETCH(int, result);
        Random random;
        // A fixed seed makes placement repeatable, so a failing row fails the same way on every
        // run.
        random.seed(3);
        const QStringList before = lines;
        // placeLetters writes the letters into lines in place; the checks below read the changed
        // field.
        QCOMPARE(int(placeLetters(lines, QStringLiteral("ж"), count, firstLine, lineRange, random)), result);
        if (result == int(Placement::Placed)) {
            QCOMPARE(countOf(lines.join(QString()), QStringLiteral("ж")), count);
            // Letters replace free cells only: every other character is where it was.
            for (int l = 0; l < lines.size(); ++l)
                for (int c = 0; c < lines[l].size(); ++c)
                    QVERIFY(lines[l][c] == QChar(u'ж') || lines[l][c] == before[l][c]);
        }
    }

    // Rewrapping keeps each cell's place in the joined text and only cuts it at the new width.
    // Here the joined cells are a, four blanks, b, four blanks, c, eleven cells with the letters
    // at 0, 5 and 10. Cut every 5 they give "a    ", "b    " and a last line holding only c.
    void rewrapField_keepsTheLettersInOrder()
    {
        const QStringList lines{QStringLiteral("a   "), QStringLiteral(" b  "), QStringLiteral("  c")};
        QCOMPARE(::rewrapField(lines, 5), (QStringList{"a    ", "b    ", "c"}));
    }

    void taskGrid_data()
    {
        // taskGrid fits whole glyph-sized cells into the box. In the 700 x 700 row a 35 x 44 glyph
        // gives 700 / 35 = 20 columns and 700 / 44 = 15.9, rounded down to 15 lines. A box of 105
        // x 109 still gives 10 x 10 because part cells are dropped.
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QSizeF>("glyph");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lines");
        QTest::addRow("square cells fill the box") << QSizeF(100, 100) << QSizeF(10, 10) << 10 << 10;
        QTest::addRow("cells a little larger than the glyph") << QSizeF(105, 109) << QSizeF(10, 10) << 10 << 10;
        QTest::addRow("wide glyph of a proportional font") << QSizeF(700, 700) << QSizeF(35, 44) << 20 << 15;
        // A small font: 200 x 200 cells would need 40000 blanks; 70 x 70 cells of the same shape take 4900 of them.
        QTest::addRow("more cells than blanks: cells grow") << QSizeF(1000, 1000) << QSizeF(5, 5) << 70 << 70;
        // A box 12 wide holds one 10-wide column, and 1000 / 20 gives 50 lines.
        QTest::addRow("tall box, one cell a line") << QSizeF(12, 1000) << QSizeF(10, 20) << 1 << 50;
        QTest::addRow("narrower than a glyph") << QSizeF(9, 1000) << QSizeF(10, 10) << 0 << 0;
        QTest::addRow("lower than a line") << QSizeF(1000, 9) << QSizeF(10, 10) << 0 << 0;
        // A zero-width glyph gives an empty grid instead of a division by zero.
        QTest::addRow("no glyph") << QSizeF(1000, 1000) << QSizeF(0, 10) << 0 << 0;
    }

    void taskGrid()
    {
        QFETCH(QSizeF, box);
        QFETCH(QSizeF, glyph);
        QFETCH(int, columns);
        QFETCH(int, lines);
        // kFieldBlanks caps the cell count; the grid cannot have more cells than the field has
        // blanks.
        const FieldGrid grid = ::taskGrid(box, glyph, kFieldBlanks);
        QCOMPARE(grid.columns, columns);
        QCOMPARE(grid.lines, lines);
    }

    void fieldGrids_coverTheBoxAndKeepEveryCell()
    {
        // Boxes and glyphs of every shape: a task's grid has cells no smaller than the glyph, no more cells than
        // blanks, and one line more would take more blanks than there are or lines lower than the glyph; laying the
        // same cells out again in the same box keeps the grid, and in any other box keeps every cell.
        for (int w = 40; w <= 1900; w += 97) {
            for (int h = 30; h <= 1100; h += 89) {
                for (const QSizeF glyph : {QSizeF(12, 23), QSizeF(35, 44), QSizeF(4.8, 9.5), QSizeF(61, 75)}) {
                    const QSizeF box(w, h);
                    const FieldGrid grid = ::taskGrid(box, glyph, kFieldBlanks);
                    // An empty grid is allowed only when a single glyph does not fit across or
                    // down the box.
                    if (grid.lines == 0) {
                        QVERIFY(w < glyph.width() || h < glyph.height());
                        continue;
                    }
                    const QString where =
                        QStringLiteral("%1 x %2, glyph %3 x %4").arg(w).arg(h).arg(glyph.width()).arg(glyph.height());
                    // The 1e-9 tolerance absorbs floating-point rounding when the box divides
                    // exactly into glyph-sized cells.
                    QVERIFY2(box.width() / grid.columns >= glyph.width() - 1e-9, qPrintable(where));
                    QVERIFY2(box.height() / grid.lines >= glyph.height() - 1e-9, qPrintable(where));
                    // qint64 keeps the product from overflowing int, whatever the grid size.
                    QVERIFY2(qint64(grid.columns) * grid.lines <= kFieldBlanks, qPrintable(where));
                    // The blanks cover the box: at the glyph's size it would hold more cells than there are blanks,
                    // or the grid is that of the glyph's size.
                    const qint64 glyphCells = qint64(w / glyph.width()) * qint64(h / glyph.height());
                    if (glyphCells > kFieldBlanks)
                        QVERIFY2(2 * qint64(grid.columns) * grid.lines >= kFieldBlanks, qPrintable(where));
                    else
                        QCOMPARE(qint64(grid.columns) * grid.lines, glyphCells);

                    const int cells = grid.columns * grid.lines;
                    // Laying out the same number of cells in the same box must give back the
                    // task's grid exactly; resizing relies on this to keep the field unchanged.
                    QCOMPARE(::rewrapGrid(box, glyph, cells), grid);
                    // Three other boxes: half as wide, a third as high, and twice as large in both
                    // directions.
                    for (const QSizeF other : {QSizeF(w / 2 + 1, h), QSizeF(w, h / 3 + 1), QSizeF(w * 2, h * 2)}) {
                        const FieldGrid again = ::rewrapGrid(other, glyph, cells);
                        QVERIFY2(qint64(again.columns) * again.lines >= cells, qPrintable(where));
                        // The line count is the cell count divided by the columns, rounded up, so
                        // there are enough lines and no empty trailing line. For example, 11 cells
                        // in 5 columns take 3 lines.
                        QCOMPARE(again.lines, (cells + again.columns - 1) / again.columns);
                    }
                }
            }
        }
    }

    void newTask_invariants()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // Slov is the total number of letters and SlovWrong the bound on the target count. With 20
        // and 10, a task has 1 to 9 targets and at most 19 letters, as checked below.
        karto->Slov = 20;
        karto->SlovWrong = 10;
        for (quint32 seed = 0; seed < 200; ++seed) {
            world.random.seed(seed);
            karto->New();
            QVERIFY(world.dialogs.messages().isEmpty());
            // The field, the pair and the counts are read after each New(), so every check applies
            // to the task just drawn.
            const QStringList field = karto->fieldText();
            const QString target = karto->targetLetter();
            const QString distractor = karto->distractorLetter();
            QVERIFY(target != distractor);
            QCOMPARE(int(field.size()), karto->fieldLines());
            QVERIFY(field.size() >= 2);

            // Letters only replace blanks: the field keeps its cells, as many as fit or the 5001 blanks.
            QCOMPARE(int(field.join(QString()).size()),
                     qMin(kFieldBlanks, karto->fieldLines() * karto->fieldColumns()));
            // The right count stays below SlovWrong, so with 10 it is 1 to 9.
            const int right = karto->rightCount();
            QVERIFY(right >= 1 && right <= 9);
            QCOMPARE(countOf(field.join(QString()), target), right);
            const int letters = lettersIn(field);
            QVERIFY(letters <= 19);
            // Every non-blank cell is either a target or a distractor; no third letter and no
            // stray character may appear.
            QCOMPARE(letters, right + countOf(field.join(QString()), distractor));

            // Targets never stand on the first line, distractors never on the last.
            QCOMPARE(countOf(field.first(), target), 0);
            // Both checks match the first-line and last-line rule in the comment above.
            QCOMPARE(countOf(field.last(), distractor), 0);
            for (const QString& line : field)
                QVERIFY(line.size() <= karto->fieldColumns());
        }
        // After a task is drawn, the answer box and the letter field are shown and the help text
        // is hidden.
        QVERIFY(karto->Edit1->isVisibleTo(karto));
        QVERIFY(karto->Memo->isVisibleTo(karto));
        QVERIFY(!karto->Editor1->isVisibleTo(karto));
        // temp.txt holds the full set of kFieldBlanks blanks and a CRLF, whatever the grid size.
        QCOMPARE(world.readFile(QStringLiteral("bin/temp.txt")), QByteArray(kFieldBlanks, ' ') + "\r\n");
    }

    void newTask_fieldWiderThanTheBlanksUsesOnlyLinesThatExist()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // A 6 px font would fit far more cells than blanks, so the grid grows its cells. The field
        // must then have exactly as many lines as fieldLines() reports.
        QFont tiny = karto->Memo->font();
        tiny.setPixelSize(6);
        karto->setLetterFieldFont(tiny);
        karto->Slov = 20;
        karto->SlovWrong = 10;
        for (quint32 seed = 0; seed < 100; ++seed) {
            world.random.seed(seed);
            karto->New();
            // Any message is joined with '|' into the failure text, so a failing run shows what
            // was reported.
            QVERIFY2(world.dialogs.messages().isEmpty(), qPrintable(world.dialogs.messages().join('|')));
            QCOMPARE(karto->fieldLines(), int(karto->fieldText().size()));
        }
    }

    void newTask_tooManyLettersForTheFieldIsReported()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->Slov = 20;
        // A bound of 1000000 leaves too many letters for the 5001 cells. New() must report "no
        // room" once, hide the answer box and keep the right count at 0 instead of trying forever.
        karto->SlovWrong = 1000000;
        karto->New();
        QCOMPARE(world.dialogs.messages().size(), 1);
        QVERIFY(world.dialogs.messages().first().contains(QStringLiteral("no room")));
        QVERIFY(!karto->Edit1->isVisibleTo(karto));
        QCOMPARE(karto->rightCount(), 0);
    }

    void letterField_spreadsTheLettersOverTheWholeBox_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        // The rows cover a bold fixed font at the design size, two proportional faces (one bold
        // and large), and a small fixed font where cells may have to grow.
        QTest::addRow("design font") << "Courier" << 20 << true;
        QTest::addRow("proportional, 37 px") << proportionalFamily() << 37 << false;
        QTest::addRow("proportional, bold, 60 px") << proportionalFamily() << 60 << true;
        QTest::addRow("small fixed font") << "Courier" << 7 << false;
    }

    void letterField_spreadsTheLettersOverTheWholeBox()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        // proportionalFamily() returns an empty name when no face qualifies, so those rows skip
        // instead of testing a substitute font.
        if (family.isEmpty())
            QSKIP("No proportional face with Cyrillic letters on this system");
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // A fixed window size makes the field box, and with it the grid, the same on every run.
        karto->resize(1024, 768);
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(bold);
        // As the user settings push their small font.
        karto->userFontsChanged(font, QFont());
        karto->Slov = 20;
        karto->SlovWrong = 10;

        // Metrics are taken from the field's font after the change, so the cell-size checks use
        // the font that is actually drawn.
        const QFontMetricsF metrics(karto->Memo->font());
        QRectF reached;
        for (quint32 seed = 0; seed < 30; ++seed) {
            world.random.seed(seed);
            karto->New();
            QVERIFY(world.dialogs.messages().isEmpty());
            const QStringList field = karto->fieldText();
            // The counts and rules of a task hold in any font.
            QCOMPARE(countOf(field.join(QString()), karto->targetLetter()), karto->rightCount());
            QCOMPARE(countOf(field.first(), karto->targetLetter()), 0);
            QCOMPARE(countOf(field.last(), karto->distractorLetter()), 0);
            // The grid covers the box, and every cell holds any letter of the list whole.
            const QRectF box = karto->Memo->box();
            const FieldGrid grid = karto->Memo->grid();
            // The grid's line count equals the field's line count, so every line of the task has a
            // row of cells.
            QCOMPARE(grid.lines, int(field.size()));
            const QRectF last = karto->Memo->cellRect(grid.lines - 1, grid.columns - 1);
            // The last cell ends exactly at the box's right and bottom edges, so the grid
            // stretches over the whole box with no strip left over.
            QCOMPARE(last.right(), box.right());
            QCOMPARE(last.bottom(), box.bottom());
            for (const QString& letter : karto->letterList())
                QVERIFY(last.width() >= metrics.horizontalAdvance(letter));
            QVERIFY(last.height() >= metrics.height());
            for (const QPoint& cell : letterCells(field)) {
                const QRectF rect = karto->Memo->cellRect(cell.y(), cell.x());
                QVERIFY(box.contains(rect.center()));
                // reached becomes the union of all cells that held a letter over the 30 tasks.
                reached |= rect;
            }
        }
        // Over many tasks the letters reach the last column a letter may take (the last two of a line take none)
        // and the last line.
        const QRectF box = karto->Memo->box();
        const FieldGrid grid = karto->Memo->grid();
        // The rightmost column a letter may take is columns - 3, since the last two of a line take
        // none.
        QCOMPARE(reached.right(), karto->Memo->cellRect(0, grid.columns - 3).right());
        QCOMPARE(reached.bottom(), box.bottom());

        // The letters are drawn in their cells: the rightmost ink of the field lies in the rightmost letter's cell.
        qreal rightmost = 0;
        QRectF cell;
        for (const QPoint& at : letterCells(karto->fieldText()))
            if (karto->Memo->cellRect(at.y(), at.x()).right() > rightmost) {
                cell = karto->Memo->cellRect(at.y(), at.x());
                rightmost = cell.right();
            }
        // grab() renders the field widget into a pixmap, from which the drawn pixels are read.
        const QImage image = karto->Memo->grab().toImage();
        // The paper colour is sampled one pixel inside the box's top-left corner, where no letter
        // is drawn.
        const QColor paper = image.pixelColor(int(box.left()) + 1, int(box.top()) + 1);
        int ink = -1;
        // Scans columns from the right edge leftward, skipping the box's top and bottom border
        // rows. The first pixel darker than the paper by more than 80 grey levels marks the
        // rightmost ink.
        for (int x = int(box.right()) - 1; x >= 0 && ink < 0; --x)
            for (int y = int(box.top()) + 1; y < int(box.bottom()) - 1; ++y)
                if (qGray(image.pixel(x, y)) < qGray(paper.rgb()) - 80) {
                    ink = x;
                    break;
                }
        // Allows one pixel either side of the cell for antialiasing at the glyph's edge.
        QVERIFY2(ink >= cell.left() - 1 && ink <= cell.right() + 1,
                 qPrintable(QStringLiteral("ink at %1, cell %2 ... %3").arg(ink).arg(cell.left()).arg(cell.right())));
    }

    void answer_onlyTheAnswerBoxTakesAnswers_data()
    {
        QTest::addColumn<QString>("where");
        // Each row gives focus to a widget other than the answer box, which must not accept the
        // digit.
        QTest::addRow("on the window") << "window";
        QTest::addRow("on the New button") << "Button4";
        QTest::addRow("on the Exit button") << "ButtonEnd";
        QTest::addRow("in the letter field") << "Memo";
    }

    void answer_onlyTheAnswerBoxTakesAnswers()
    {
        QFETCH(QString, where);
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // A bound of 2 leaves only a right count of 1, so typing 1 is a right answer.
        karto->SlovWrong = 2; // the right count is always 1
        karto->show();
        karto->New();
        // findChild looks the widget up by its object name; "window" stands for the form itself.
        QWidget* target =
            where == QLatin1String("window") ? static_cast<QWidget*>(karto) : karto->findChild<QWidget*>(where);
        QVERIFY(target);
        target->setFocus();
        // The first key is consumed by the focus move and changes nothing.
        QTest::keyClick(target, Qt::Key_1, Qt::NoModifier);
        QCOMPARE(karto->Edit1->text(), QString());
        QVERIFY(world.dialogs.messages().isEmpty());
        // The key brought the focus to the answer box; what is typed there now counts.
        QCOMPARE(karto->focusWidget(), karto->Edit1);
        QTest::keyClick(karto->Edit1, Qt::Key_1, Qt::NoModifier);
        QCOMPARE(world.dialogs.messages(), QStringList{QStringLiteral("All right")});
    }

    void rightAnswerButton_tellsWhyThereIsNoTask_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("reason");
        // In the first row the list holds the same entry twice, so there are not two different
        // letters.
        QTest::addRow("one letter") << QByteArray("\xE0\r\n\xE0\r\n") << 10 << "two different letters";
        // The explicit length of 34 is needed because the data holds NUL bytes, which would end
        // the constructor's read of a plain char string.
        QTest::addRow("binary list") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0 x\r\n\xFF\xD8\r\n", 34)
                                     << 10 << "not a text";
        // Two different entries but a target bound of 1000000, which the field cannot hold.
        QTest::addRow("letters beyond the field's room") << QByteArray("\xE0\r\n\xE1\r\n") << 1000000 << "no room";
    }

    void rightAnswerButton_tellsWhyThereIsNoTask()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, wrong);
        QFETCH(QString, reason);
        TestWorld world;
        // The row's bytes replace the shipped list before the window is created and reads it.
        world.writeFile(QStringLiteral("bin/bukva.txt"), list);
        auto* karto = world.create<TFormKarto>();
        karto->TimerPro->stop();
        karto->Slov = 20;
        karto->SlovWrong = wrong;
        karto->show();
        karto->New();
        QCOMPARE(world.dialogs.messages().size(), 1);
        const QString message = world.dialogs.messages().first();
        QVERIFY2(message.contains(reason), qPrintable(message));
        // The specific reason must be reported, not the message for a missing file.
        QVERIFY(!message.contains(QStringLiteral("reinstall programm")));
        QVERIFY(!karto->Edit1->isVisible());

        world.dialogs.clear();
        QVERIFY(karto->Button1->isVisible());
        // Button1 repeats the same reason when there is no task, instead of showing a right answer
        // that does not exist.
        karto->Button1->click();
        QCOMPARE(world.dialogs.messages(), QStringList{message});
    }

    void settings_storedLimitsKeptToWhatTheSettingsAllow_data()
    {
        QTest::addColumn<QString>("slov");
        QTest::addColumn<QString>("slovWrong");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("target");
        // Stored values are strings, and an empty string means nothing is stored. When read, the
        // total is raised to at least 5 and the target bound to at least 3, and a bound above the
        // total falls back to 3. For example, 1 and 10 become 5 and 3, while 12 and 12 stay as
        // they are.
        QTest::addRow("defaults") << ""
                                  << "" << 50 << 10;
        QTest::addRow("total 1") << "1"
                                 << "10" << 5 << 3;
        QTest::addRow("more to count than the total") << "20"
                                                      << "5001" << 20 << 3;
        QTest::addRow("as many to count as the total") << "12"
                                                       << "12" << 12 << 12;
        QTest::addRow("target count 0") << "20"
                                        << "0" << 20 << 3;
        // INT_MIN for both must not overflow while being raised; they become 5 and 3.
        QTest::addRow("far below one") << "-2147483648"
                                       << "-2147483648" << 5 << 3;
    }

    void settings_storedLimitsKeptToWhatTheSettingsAllow()
    {
        QFETCH(QString, slov);
        QFETCH(QString, slovWrong);
        QFETCH(int, total);
        QFETCH(int, target);
        TestWorld world;
        if (!slov.isEmpty())
            world.settings.WriteString(QStringLiteral("Speed_karkochki"), QStringLiteral("Slov"), slov);
        if (!slovWrong.isEmpty())
            world.settings.WriteString(QStringLiteral("Speed_karkochki"), QStringLiteral("SlovWrong"), slovWrong);
        TFormKarto* karto = makeTrainer(world);
        QCOMPARE(karto->Slov, total);
        QCOMPARE(karto->SlovWrong, target);
        karto->New();
        QVERIFY(world.dialogs.messages().isEmpty());
        // Whatever was stored, the drawn right count lies from 1 up to one below the bound.
        QVERIFY(karto->rightCount() >= 1 && karto->rightCount() < target);
    }

    void answer_checkedAfterEveryKey_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("correctAfter");
        // The answer is checked after every key, as a number, so "07" reads as 7 and is right
        // after the second key. In "12" with a right count of 1, the first key alone is right and
        // the loop stops there. A wrong count gives no reply at all.
        QTest::addRow("leading zero: 07 is 7") << 7 << "07" << 2;
        QTest::addRow("1 is correct at once") << 1 << "12" << 1;
        QTest::addRow("wrong count gets no reply") << 7 << "5" << 0;
        // '\b' removes the 6, so the box holds 7 after the third key and only then is right.
        QTest::addRow("backspace corrects") << 7 << "6\b7" << 3;
    }

    void answer_checkedAfterEveryKey()
    {
        QFETCH(int, right);
        QFETCH(QString, keys);
        QFETCH(int, correctAfter);
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        newTaskWithRightCount(karto, right);
        world.dialogs.clear();
        for (int i = 0; i < keys.size(); ++i) {
            // The handler is called directly with each character, so no focus or window display is
            // needed.
            karto->Edit1KeyPress(keys[i]);
            const bool correct = world.dialogs.messages().contains(QStringLiteral("All right"));
            QCOMPARE(correct, correctAfter > 0 && i + 1 >= correctAfter);
            if (correct)
                break;
        }
        if (correctAfter > 0) {
            // After a right answer, Pro2 shows 10, the box is cleared and Label2 goes back to
            // asking about the current target letter.
            QCOMPARE(karto->Pro2->value(), 10);
            QCOMPARE(karto->Edit1->text(), QString());
            QCOMPARE(karto->Label2->text(),
                     QStringLiteral("Enter how many letters=\"") + karto->targetLetter() + QLatin1Char('"'));
        }
    }

    void answer_onlyDigitsAndBackspaceChangeTheBox()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->SlovWrong = 2; // the right count is always 1
        karto->New();
        karto->show();
        // Only digits pass the key filter: the letters and the minus sign are dropped, leaving
        // "23".
        QTest::keyClicks(karto->Edit1, QStringLiteral("x2y3-"));
        QCOMPARE(karto->Edit1->text(), QStringLiteral("23"));
        QTest::keyClick(karto->Edit1, Qt::Key_Backspace);
        QCOMPARE(karto->Edit1->text(), QStringLiteral("2"));
        QTest::keyClick(karto->Edit1, Qt::Key_Backspace);
        // Emptying the box with backspace changes Label2 to this prompt and shows no dialog.
        QCOMPARE(karto->Label2->text(),
                 QStringLiteral("Enter the amount of letters=\"") + karto->targetLetter() + QLatin1Char('"'));
        QVERIFY(world.dialogs.messages().isEmpty());
    }

    void answer_enterAsksForANewTask()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->New();
        const QString target = karto->targetLetter();
        const int right = karto->rightCount();
        // Types a digit that is never the right count (8 when the count is 9, otherwise 9), so the
        // Enter below follows a wrong answer.
        karto->Edit1KeyPress(QLatin1Char(right == 9 ? '8' : '9'));

        // Each queued Answer is returned by the next confirm dialog. No keeps the task, clears the
        // box and sets Label2 to a prompt that names the same letter.
        world.dialogs.answers.enqueue(Answer::No);
        karto->Edit1KeyPress(QLatin1Char('\r'));
        QCOMPARE(world.dialogs.shown.last().kind, QStringLiteral("confirm"));
        QCOMPARE(world.dialogs.shown.last().text, QStringLiteral("New?"));
        QCOMPARE(karto->Edit1->text(), QString());
        QCOMPARE(karto->Label2->text(), QStringLiteral("Please enter how many letters=\"") + target + QLatin1Char('"'));
        QCOMPARE(karto->targetLetter(), target);
        QCOMPARE(karto->rightCount(), right);

        // Yes to the same question draws a new field and resets Label2 to the amount prompt for
        // the new target.
        world.dialogs.answers.enqueue(Answer::Yes);
        const QStringList before = karto->fieldText();
        karto->Edit1KeyPress(QLatin1Char('\r'));
        QVERIFY(karto->fieldText() != before);
        QCOMPARE(karto->Label2->text(),
                 QStringLiteral("Enter the amount of letters=\"") + karto->targetLetter() + QLatin1Char('"'));
    }

    void answer_tooLargeNumberIsAConversionError()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->New();
        karto->show();
        // Eleven nines exceed int, and the conversion shows an error quoting the box text with a
        // leading 0.
        QTest::keyClicks(karto->Edit1, QStringLiteral("99999999999"));
        QCOMPARE(world.dialogs.shown.last().kind, QStringLiteral("error"));
        QCOMPARE(world.dialogs.shown.last().text, QStringLiteral("'099999999999' is not a valid integer value"));
    }

    void rightAnswerButton()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->New();
        // With a task drawn, Button1 shows the right count after "Right answer =".
        karto->Button1->click();
        QCOMPARE(world.dialogs.messages(),
                 QStringList{QStringLiteral("Right answer =") + QString::number(karto->rightCount())});
    }

    void results_writtenForFinishedTasksOnly()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->SlovWrong = 2;
        // The bound of 2 makes the right count 1. Each TimerTaskTimer call counts one second of
        // the task, so after 37 calls the right answer writes 37 first. The 1 matches both the
        // right count and the answer typed, and 2 is SlovWrong.
        karto->New(); // the first task after start-up writes nothing
        for (int i = 0; i < 37; ++i)
            karto->TimerTaskTimer();
        karto->Edit1KeyPress(QLatin1Char('1')); // right: a new task, the line of the finished one
        QCOMPARE(world.readFile(QStringLiteral("bin/results_karto.txt")), QByteArray("37,1,2,\r\n"));
        // A task with no elapsed second writes no line.
        karto->New(); // no second passed: nothing written
        QCOMPARE(world.readFile(QStringLiteral("bin/results_karto.txt")), QByteArray("37,1,2,\r\n"));
    }

    void closing_everyWayLeavesTheExercise_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addRow("Exit") << "exit";
        QTest::addRow("reject()") << "reject";
        QTest::addRow("close box") << "close";
    }

    void closing_everyWayLeavesTheExercise()
    {
        QFETCH(QString, way);
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->show();
        karto->New();
        karto->TimerTask->start();
        karto->TimerPro->start();
        // The first press leaves the stopwatch stopped and the second starts it, so timerSek runs
        // when the window is closed.
        karto->ButtonPouseClick();
        karto->ButtonPouseClick();
        QVERIFY(karto->timerSek->isActive());
        QVERIFY(karto->Memo->isVisible() && !karto->Editor1->isVisible());

        // Exit, reject() and the window's close box must all stop every timer and switch from the
        // letter field back to the help text.
        if (way == QLatin1String("exit"))
            karto->ButtonEnd->click();
        else if (way == QLatin1String("reject"))
            karto->reject();
        else
            karto->close();

        QVERIFY(!karto->isVisible());
        QVERIFY(!karto->TimerTask->isActive() && !karto->TimerPro->isActive() && !karto->timerSek->isActive());
        QVERIFY(!karto->Memo->isVisibleTo(karto));
        QVERIFY(karto->Editor1->isVisibleTo(karto));
    }

    void results_stillWrittenAfterTheWindowWasLeft()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->SlovWrong = 2;
        karto->New();
        // Leaving through Exit stops the timers and hides the field; a later New() must restart
        // TimerTask and TimerPro, so results are recorded again.
        karto->ButtonEndClick();
        QVERIFY(!karto->TimerTask->isActive() && !karto->TimerPro->isActive() && !karto->timerSek->isActive());
        QVERIFY(!karto->Memo->isVisibleTo(karto));
        karto->New();
        QVERIFY(karto->TimerTask->isActive() && karto->TimerPro->isActive());
        karto->TimerTaskTimer();
        karto->Edit1KeyPress(QLatin1Char('1'));
        // One tick and a right answer give 1 second, the right count 1 and SlovWrong 2.
        QCOMPARE(world.readFile(QStringLiteral("bin/results_karto.txt")), QByteArray("1,1,2,\r\n"));
    }

    void difficultyStep_data()
    {
        // Each row starts from {total, target, slow, success} and gives ranges, because the step
        // draws random amounts. A full bar (100) moves the difficulty and resets both bars to 0. A
        // full slow bar makes it easier: 10 and 8 become 5 to 9 and 1 to 7. A full success bar
        // makes it harder: 18 and 5 become 19 to 20 and 6 to 15.
        QTest::addColumn<KartoDifficulty>("before");
        QTest::addColumn<int>("totalMin");
        QTest::addColumn<int>("totalMax");
        QTest::addColumn<int>("targetMin");
        QTest::addColumn<int>("targetMax");
        QTest::addColumn<bool>("barsReset");
        QTest::addRow("defaults: total lowered to 20")
            << KartoDifficulty{50, 10, 0, 0} << 20 << 20 << 10 << 10 << false;
        QTest::addRow("slow bar full: easier") << KartoDifficulty{10, 8, 100, 0} << 5 << 9 << 1 << 7 << true;
        QTest::addRow("success bar full: harder, total at most 20")
            << KartoDifficulty{18, 5, 0, 100} << 19 << 20 << 6 << 15 << true;
        // With neither bar full and a target well above the total, the target still grows: 9
        // becomes 12.
        QTest::addRow("target far above total grows by 3")
            << KartoDifficulty{5, 9, 0, 0} << 5 << 5 << 12 << 12 << false;
        // Out-of-range values are clamped: the target to at least 1, the total to at least 1 and
        // at most 20, and the target to at most kFieldBlanks, with no overflow at INT_MAX or
        // INT_MIN.
        QTest::addRow("target at least 1") << KartoDifficulty{5, -3, 0, 0} << 5 << 5 << 1 << 1 << false;
        QTest::addRow("total at least 1") << KartoDifficulty{1, 1, 100, 0} << 1 << 1 << 1 << 1 << true;
        // Bars at 96 and 90 are not full, so nothing moves and the bars keep their values.
        QTest::addRow("bars below 100 stay") << KartoDifficulty{10, 5, 96, 90} << 10 << 10 << 5 << 5 << false;
        QTest::addRow("target near INT_MAX stops at the field's cells")
            << KartoDifficulty{20, INT_MAX - 1, 0, 0} << 20 << 20 << kFieldBlanks << kFieldBlanks << false;
        QTest::addRow("target INT_MAX made harder")
            << KartoDifficulty{20, INT_MAX, 0, 100} << 20 << 20 << kFieldBlanks << kFieldBlanks << true;
        QTest::addRow("target INT_MIN made easier")
            << KartoDifficulty{20, INT_MIN, 100, 0} << 15 << 19 << 1 << 1 << true;
        QTest::addRow("total INT_MAX made harder")
            << KartoDifficulty{INT_MAX, 5, 0, 100} << 20 << 20 << 6 << 15 << true;
        QTest::addRow("total INT_MIN made easier") << KartoDifficulty{INT_MIN, 5, 100, 0} << 1 << 1 << 1 << 4 << true;
    }

    void difficultyStep()
    {
        QFETCH(KartoDifficulty, before);
        QFETCH(int, totalMin);
        QFETCH(int, totalMax);
        QFETCH(int, targetMin);
        QFETCH(int, targetMax);
        QFETCH(bool, barsReset);
        Random random;
        // Thirty seeds cover the random amounts the step may draw; every outcome must lie in the
        // row's ranges.
        for (quint32 seed = 0; seed < 30; ++seed) {
            random.seed(seed);
            KartoDifficulty state = before;
            ::difficultyStep(state, random);
            QVERIFY(state.total >= totalMin && state.total <= totalMax);
            QVERIFY(state.target >= targetMin && state.target <= targetMax);
            // Both bars are reset together when either is full, and are otherwise left unchanged.
            QCOMPARE(state.slow, barsReset ? 0 : before.slow);
            QCOMPARE(state.success, barsReset ? 0 : before.success);
        }
    }

    void difficultyTimer_firstTickLowersTheDefaults()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        QCOMPARE(karto->Slov, 50);
        // The first difficulty tick lowers the default total from 50 to 20 and leaves the target
        // bound at 10, as in the "defaults" row above.
        karto->TimerProTimer();
        QCOMPARE(karto->Slov, 20);
        QCOMPARE(karto->SlovWrong, 10);
    }

    void new_limitsFarBelowOneDrawOneLetter()
    {
        // Stored limits are raised when they are read; limits set from outside still must not overflow.
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // Values set directly skip the raising done on reading. New() must still clamp them,
        // without overflow, to one letter that is the target.
        karto->Slov = INT_MIN;
        karto->SlovWrong = INT_MIN;
        karto->New();
        QVERIFY(world.dialogs.messages().isEmpty());
        QCOMPARE(karto->rightCount(), 1);
        QCOMPARE(lettersIn(karto->fieldText()), 1);
    }

    void stopwatch_fillsTheSlowBarAndShowsItsTime()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        QVERIFY(!karto->timerSek->isActive());
        // Two presses are needed to start the stopwatch, which then ticks once a second.
        karto->ButtonPouseClick(); // the first press leaves the stopwatch stopped
        QVERIFY(!karto->timerSek->isActive());
        karto->ButtonPouseClick();
        QVERIFY(karto->timerSek->isActive());
        QCOMPARE(karto->timerSek->interval(), 1000);

        // After ten ticks the interval drops to 600 ms and Pro1 reads 4; the button shows the
        // elapsed time as seconds and then minutes.
        for (int i = 0; i < 10; ++i)
            karto->timerSekTimer();
        QCOMPARE(karto->timerSek->interval(), 600);
        QCOMPARE(karto->Pro1->value(), 4);
        QCOMPARE(karto->ButtonPouse->text(), QStringLiteral("10 c. 0 мин. "));
        // Ticks continue up to sixty-one in all. Pro1 reaches 24 and the button text moves to the
        // minutes count.
        for (int i = 10; i < 61; ++i)
            karto->timerSekTimer();
        QCOMPARE(karto->Pro1->value(), 24);
        QCOMPARE(karto->ButtonPouse->text(), QStringLiteral("0 c. 1 мин. "));
    }

    void settings_readAtCreationWrittenAtDestruction()
    {
        TestWorld world;
        // Values written before creation are read when the window is built; SlovWrong, not stored,
        // keeps its default of 10.
        world.settings.WriteInteger(QStringLiteral("Speed_karkochki"), QStringLiteral("Slov"), 12);
        world.settings.WriteInteger(QStringLiteral("Speed_karkochki"), QStringLiteral("Time1"), 4);
        TFormKarto* karto = makeTrainer(world);
        QCOMPARE(karto->Slov, 12);
        QCOMPARE(karto->SlovWrong, 10);
        QCOMPARE(karto->Time1, 4);
        karto->SlovWrong = 6;
        // FormDestroy writes both limits back as strings, including one changed after creation,
        // and saves the window's localization file.
        karto->FormDestroy();
        QCOMPARE(world.settings.ReadString(QStringLiteral("Speed_karkochki"), QStringLiteral("SlovWrong"), {}),
                 QStringLiteral("6"));
        QCOMPARE(world.settings.ReadString(QStringLiteral("Speed_karkochki"), QStringLiteral("Slov"), {}),
                 QStringLiteral("12"));
        QVERIFY(QFile::exists(world.path(QStringLiteral("localization/FormKarto"))));
    }

    void layout_draggedSplitterLeavesTheFieldItsRoom()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // A move far past the right edge asks for the most the splitter allows. Each side panel is
        // capped at half of what is left after the handle and kMinSplitMiddle, and the middle
        // panel, with the field filling it, takes the rest.
        Q_EMIT karto->Splitter1->splitterMoved(100000, 1);
        const int most = (karto->width() - karto->Splitter1->handleWidth() - kMinSplitMiddle) / 2;
        QCOMPARE(karto->PanelLeft->width(), most);
        QCOMPARE(karto->PanelRight->width(), most);
        QCOMPARE(karto->PanelMiddle->width(), karto->width() - 2 * most - karto->Splitter1->handleWidth());
        QCOMPARE(karto->Memo->width(), karto->PanelMiddle->width());
    }

    void help_showsTheTrainersHelpFile()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        // The stub records the files it is asked to show. Adding it to the roster makes it the
        // help service the trainer finds.
        auto* help = new HelpStub(world.services);
        world.roster.add(help);
        // Help stays disabled until a task has been drawn.
        QVERIFY(!karto->ButtonHelp->isEnabled());
        karto->New();
        karto->ButtonHelp->click();
        QCOMPARE(help->files, QStringList{world.installRoot() + QStringLiteral("help/helpKarto.rtf")});
    }

    void userFonts_smallFontReachesTheLetterField()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        karto->New();
        const int columns = karto->fieldColumns();
        QFont small(QStringLiteral("Courier"));
        small.setPixelSize(12);
        // The first argument of userFontsChanged is the small font, and it must reach the letter
        // field.
        karto->userFontsChanged(small, QFont());
        QCOMPARE(karto->Memo->font().pixelSize(), 12);
        // The shown task keeps its letters and still covers the whole field, in cells that hold the new letters.
        QCOMPARE(karto->fieldText().first().size(), karto->fieldColumns());
        QCOMPARE(countOf(karto->fieldText().join(QString()), karto->targetLetter()), karto->rightCount());
        const FieldGrid grid = karto->Memo->grid();
        const QRectF last = karto->Memo->cellRect(grid.lines - 1, grid.columns - 1);
        QCOMPARE(last.bottomRight(), karto->Memo->box().bottomRight());
        // The last cell still ends at the box's corner and is wide enough for a wide letter in the
        // new font.
        QVERIFY(last.width() >= QFontMetricsF(small).horizontalAdvance(QStringLiteral("ш")));

        // A font of another shape lays the same cells out again.
        QFont wide(QStringLiteral("Courier"));
        wide.setPixelSize(12);
        // Letter spacing of 20 px makes every glyph much wider, so fewer columns fit. The cell
        // count and the letters stay the same and only the wrapping changes.
        wide.setLetterSpacing(QFont::AbsoluteSpacing, 20);
        const int cells = int(karto->fieldText().join(QString()).size());
        karto->setLetterFieldFont(wide);
        QVERIFY(karto->fieldColumns() < columns);
        QCOMPARE(int(karto->fieldText().join(QString()).size()), cells);
        QCOMPARE(countOf(karto->fieldText().join(QString()), karto->targetLetter()), karto->rightCount());
    }

    void settingsWindow_okClamps_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("storedTotal");
        QTest::addColumn<int>("storedTarget");
        // OK converts both boxes and clamps them. The total is raised to at least 5 and the target
        // bound to at least 3. A bound above the total becomes 1 and is then raised to 3, while a
        // bound equal to the total is kept.
        QTest::addRow("total at least 5, target at least 3") << "3"
                                                             << "2" << 5 << 3;
        QTest::addRow("target above total becomes 1, then 3") << "10"
                                                              << "11" << 10 << 3;
        QTest::addRow("target equal to total kept") << "10"
                                                    << "10" << 10 << 10;
        // Empty boxes are treated as values below the minimums and end up at 5 and 3.
        QTest::addRow("empty boxes") << ""
                                     << "" << 5 << 3;
        // A pasted "-7" loses its minus sign, so the bound is 7.
        QTest::addRow("pasted minus dropped from the target") << "20"
                                                              << "-7" << 20 << 7;
        QTest::addRow("leading zeros") << "007"
                                       << "04" << 7 << 4;
    }

    void settingsWindow_okClamps()
    {
        QFETCH(QString, total);
        QFETCH(QString, target);
        QFETCH(int, storedTotal);
        QFETCH(int, storedTarget);
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        auto* set = world.create<TFormKartoSet>();
        // FormActivate fills the boxes from the trainer's current values: 50, 10 and a Time1 box
        // of 10.
        set->FormActivate();
        QCOMPARE(set->EditS->text(), QStringLiteral("50"));
        QCOMPARE(set->EditWrong->text(), QStringLiteral("10"));
        QCOMPARE(set->EditT->text(), QStringLiteral("10"));
        set->EditS->setText(total);
        set->EditWrong->setText(target);
        // Emptying EditT gives Time1 a stored value of 0.
        set->EditT->clear();
        set->Button1->click();
        QCOMPARE(karto->Slov, storedTotal);
        QCOMPARE(karto->SlovWrong, storedTarget);
        QCOMPARE(karto->Time1, 0);
        // After OK, EditWrong shows the clamped bound, so the user sees what was stored.
        QCOMPARE(set->EditWrong->text(), QString::number(storedTarget));
    }

    void settingsWindow_keyFilterAndConversionError()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        auto* set = world.create<TFormKartoSet>();
        set->show();
        set->EditS->clear();
        // The key filter drops the minus sign and the letter, leaving "12".
        QTest::keyClicks(set->EditS, QStringLiteral("-1a2"));
        QCOMPARE(set->EditS->text(), QStringLiteral("12"));

        // Text set directly bypasses the key filter. A number too large for int shows the
        // conversion error, keeps the window open and leaves Slov unchanged.
        set->EditS->setText(QStringLiteral("99999999999"));
        set->Button1->click();
        QCOMPARE(world.dialogs.shown.last().kind, QStringLiteral("error"));
        QCOMPARE(world.dialogs.shown.last().text, QStringLiteral("'099999999999' is not a valid integer value"));
        QVERIFY(set->isVisible());
        QCOMPARE(karto->Slov, 50);
    }

    void settingsWindow_fontGoesToTheFieldAndTheHelpText()
    {
        TestWorld world;
        TFormKarto* karto = makeTrainer(world);
        auto* set = world.create<TFormKartoSet>();
        const QFont field = karto->Memo->font();

        // world.dialogs.fonts is empty, so the font dialog is cancelled. The field keeps its font,
        // and the help text still takes the field's font.
        set->Button3->click(); // cancelled: the field keeps its font, the help text takes it too
        QCOMPARE(karto->Memo->font(), field);
        QCOMPARE(karto->Editor1->font(), field);

        QFont chosen(QStringLiteral("Courier"));
        chosen.setPixelSize(30);
        // A queued font is returned by the next font dialog; both the field and the help text take
        // its 30 px size.
        world.dialogs.fonts.enqueue(chosen);
        set->Button3->click();
        QCOMPARE(karto->Memo->font().pixelSize(), 30);
        QCOMPARE(karto->Editor1->font().pixelSize(), 30);
    }

    void settingsAndAnswerWindows_translateTheirTexts()
    {
        TestWorld world;
        makeTrainer(world);
        // Writes one line into the settings window's localization file before the window is
        // created, which reads it.
        world.writeFile(QStringLiteral("localization/FormKartoSet"),
                        "Settings \xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8\r\n");
        auto* set = world.create<TFormKartoSet>();
        auto* result = world.create<TFormKartoResult>();
        QCOMPARE(set->windowTitle(), QStringLiteral("Установки"));
        // Label2 keeps its built-in text, and the window's height is fitted to end 40 px below
        // Button1.
        QCOMPARE(set->Label2->text(), QStringLiteral("Comon amount of the lettres"));
        QCOMPARE(set->height(), set->Button1->y() + set->Button1->height() + 40);
        QCOMPARE(result->windowTitle(), QStringLiteral("Введите колич. букв"));
        // FormDestroy writes each window's texts back. The answer window's file then holds its
        // title and its prompt, and the settings window's file includes its label texts.
        set->FormDestroy();
        result->FormDestroy();
        QCOMPARE(readLines(world.path(QStringLiteral("localization/FormKartoResult"))),
                 (QStringList{QStringLiteral("Введите колич. букв"),
                              QStringLiteral("Введите с клаиватуры количество букв")}));
        QVERIFY(readLines(world.path(QStringLiteral("localization/FormKartoSet")))
                    .contains(QStringLiteral("Amount of lettres for count")));
    }
};

QTEST_MAIN(TestKarto)
#include "tst_karto.moc"
