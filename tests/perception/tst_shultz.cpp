/*
 * Qt Test cases for the Schulte table window (TFormShultz) and its settings dialog
 * (TFormShultzSet). The pure numbering functions are checked directly, with fixed draws or a
 * seeded Random. The other tests build a fresh ShultzWorld, seed the "Speed_Shultz" settings
 * section, and only then call create(), so the window reads those values at creation. From there
 * they click buttons or call slots such as New, Timer1Timer and FormResize directly, and read the
 * results through cells, timers, grabbed pixels, the results file, or the settings that
 * roster.destroyAll() writes back.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "perception/Shultc.h"
#include "perception/ShultcSet.h"
#include "perception/ShultcTable.h"
#include "platform/RichTextBox.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProperty>
#include <QPushButton>
#include <QTimer>

namespace {

// A Schulte window and its settings dialog, created in roster order, with the help window stand-in.
struct ShultzWorld
{
    // With withHelp false the help file is never written, which is how
    // creation_withoutHelpShowsEmptyTable reaches the path with no intro. The HelpStub joins the
    // roster in both cases, so Help clicks have somewhere to go.
    explicit ShultzWorld(bool withHelp = true)
    {
        if (withHelp)
            world.writeFile(QStringLiteral("help/helpShultc.rtf"), "{\\rtf1\\ansi Schulte help}");
        help = new HelpStub(world.services);
        world.roster.add(help);
    }
    // Kept apart from the constructor so a test can write settings in between. The window is
    // created before its settings dialog.
    void create()
    {
        shultz = world.create<TFormShultz>();
        set = world.create<TFormShultzSet>();
    }

    TestWorld world;
    HelpStub* help = nullptr;
    TFormShultz* shultz = nullptr;
    TFormShultzSet* set = nullptr;
};

// Reads the top-left n × n cells and sorts them. Comparing the result with oneToSquare then checks
// that each of 1..n² appears exactly once, whatever the shuffle.
QVector<int> sortedCells(const TFormShultz* shultz, int n)
{
    QVector<int> numbers;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            numbers.append(shultz->cell(row, column));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// For example, n = 3 gives 1, 2, …, 9.
QVector<int> oneToSquare(int n)
{
    QVector<int> numbers;
    for (int m = 1; m <= n * n; ++m)
        numbers.append(m);
    return numbers;
}

} // namespace

class TestShultz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_followSortKeys_data();
    void numbers_followSortKeys();
    void generation_holdsEveryNumberOnce_data();
    void generation_holdsEveryNumberOnce();

    void creation_keepsSizeInTable_data();
    void creation_keepsSizeInTable();
    void creation_keepsFrameTimeInSettingsRange_data();
    void creation_keepsFrameTimeInSettingsRange();
    void creation_tableSideFollowsScreen();
    void creation_withoutHelpShowsEmptyTable();
    void next_generatesAndStartsFrameTimer();
    void frameTick_usesFrameTime();
    void frameTick_frameTimeZeroLeavesTable();
    void next_keepsRunningSchedule();
    void layout_cellPitch();
    void drawTable_numbersCentredRowsAcross();
    void drawTable_numbersShrunkToTheirCells_data();
    void drawTable_numbersShrunkToTheirCells();
    void exit_stopsAndShowsIntroAgain();
    void help_showsShultzGuide();
    void saveResults_appendsLine();
    void destroy_writesSettings();
    void userFonts_reachLabelAndWindow();

    void settings_editsShowCurrentValues();
    void settings_clampsOnOk_data();
    void settings_clampsOnOk();
    void settings_invalidNumberStopsOk();
    void settings_keyFilterTakesDigitsOnly();
    void settings_fontKeptEvenOnCancel();
};

// Each row gives one draw per cell and the cell numbers expected back. A cell's number is the
// 1-based rank of its key when the keys are compared as text. In the first row the sorted keys are
// "1011" (cell 1), "1023" (cell 3), "1040" (cell 0), "1042" (cell 2), which gives {3, 1, 4, 2}.
void TestShultz::numbers_followSortKeys_data()
{
    QTest::addColumn<QVector<int>>("draws");
    QTest::addColumn<QVector<int>>("numbers");
    // Keys "1040", "1011", "1042", "1023": the draw decides first.
    QTest::addRow("draws order the cells") << QVector<int>{3, 0, 3, 1} << QVector<int>{3, 1, 4, 2};
    // Equal draws: "1010" < "1011" < "10110" < … < "10115" < "1012" < … < "1019".
    QTest::addRow("equal draws order indices as texts")
        << QVector<int>(16, 0) << QVector<int>{1, 2, 9, 10, 11, 12, 13, 14, 15, 16, 3, 4, 5, 6, 7, 8};
    // A draw of 49 on cell 0 puts its key after the three keys with draw 0, so cell 0 gets 4 and
    // the others keep their index order 1, 2, 3.
    QTest::addRow("draw 49 sorts last") << QVector<int>{49, 0, 0, 0} << QVector<int>{4, 1, 2, 3};
}

// shultzNumbers takes the draws as given, so the ordering rule can be checked without any random
// source.
void TestShultz::numbers_followSortKeys()
{
    QFETCH(QVector<int>, draws);
    QFETCH(QVector<int>, numbers);
    QCOMPARE(shultzNumbers(draws), numbers);
}

void TestShultz::generation_holdsEveryNumberOnce_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 10; ++n)
        QTest::addRow("n = %d", n) << n;
}

// Seeding by n makes every row reproducible. Twenty rounds from one generator check the
// permutation property over successive draws as well as the first one.
void TestShultz::generation_holdsEveryNumberOnce()
{
    QFETCH(int, n);
    Random random;
    random.seed(n);
    for (int round = 0; round < 20; ++round) {
        QVector<int> numbers = generateShultzNumbers(n, random);
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, oneToSquare(n));
    }
}

// Raz is clamped to 2..10 at creation. A missing key or one that is not a number falls back to 4.
void TestShultz::creation_keepsSizeInTable_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");
    QTest::addRow("missing gives 4") << QString() << 4;
    QTest::addRow("0 gives 2") << QStringLiteral("0") << 2;
    QTest::addRow("1 gives 2") << QStringLiteral("1") << 2;
    QTest::addRow("7 stays") << QStringLiteral("7") << 7;
    QTest::addRow("25 gives 10") << QStringLiteral("25") << 10;
    QTest::addRow("not a number gives 4") << QStringLiteral("abc") << 4;
}

void TestShultz::creation_keepsSizeInTable()
{
    QFETCH(QString, stored);
    QFETCH(int, size);
    ShultzWorld w;
    // A null QString marks "write nothing", so the key is absent rather than stored as an empty
    // string.
    if (!stored.isNull())
        w.world.settings.WriteString(QStringLiteral("Speed_Shultz"), QStringLiteral("Raz"), stored);
    w.create();
    QCOMPARE(w.shultz->Raz, size);

    // New fills the table with a permutation of 1..Raz². Cells in the row just past the table must
    // stay 0. Size 10 is skipped because there is no row beyond it to read.
    w.shultz->New();
    QCOMPARE(sortedCells(w.shultz, size), oneToSquare(size));
    // Cells outside the table stay empty.
    if (size < 10)
        QCOMPARE(w.shultz->cell(size, 0), 0);
}

// Sec at or below 0 becomes 0, which turns off the table change. Values from 1 to 9 are raised to
// 10, and larger values are kept as they are.
void TestShultz::creation_keepsFrameTimeInSettingsRange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("used");
    QTest::addRow("0 stops the change") << QStringLiteral("0") << 0;
    QTest::addRow("negative stops it too") << QStringLiteral("-5") << 0;
    QTest::addRow("1 gives 10") << QStringLiteral("1") << 10;
    QTest::addRow("10 stays") << QStringLiteral("10") << 10;
    QTest::addRow("500 stays") << QStringLiteral("500") << 500;
}

void TestShultz::creation_keepsFrameTimeInSettingsRange()
{
    QFETCH(QString, stored);
    QFETCH(int, used);
    ShultzWorld w;
    w.world.settings.WriteString(QStringLiteral("Speed_Shultz"), QStringLiteral("Sec"), stored);
    w.create();
    QCOMPARE(w.shultz->Sec, used);
    // Destroying the roster makes the window write its settings. Reading back with a default of -1
    // shows that the clamped value was written, not the stored one.
    w.world.roster.destroyAll();
    QCOMPARE(w.world.settings.ReadInteger(QStringLiteral("Speed_Shultz"), QStringLiteral("Sec"), -1), used);
}

void TestShultz::creation_tableSideFollowsScreen()
{
    ShultzWorld w;
    // The stored P of 333 is ignored, because P is recomputed as window height - 120. A
    // font_height of -50 gives a pixel size of 50, so a negative height stands for a pixel size.
    w.world.settings.WriteInteger(QStringLiteral("Speed_Shultz"), QStringLiteral("P"), 333);
    w.world.settings.WriteInteger(QStringLiteral("Speed_Shultz"), QStringLiteral("Sec"), 0);
    w.world.settings.WriteInteger(QStringLiteral("Speed_Shultz"), QStringLiteral("font_height"), -50);
    w.create();
    QCOMPARE(w.shultz->P, w.shultz->height() - 120);
    QCOMPARE(w.shultz->Panel2->size(), QSize(w.shultz->P, w.shultz->P));
    QCOMPARE(w.shultz->Sec, 0);
    QCOMPARE(w.shultz->tableFont().pixelSize(), 50);
    // The intro shows; the table waits for "Next", and so does Help.
    QVERIFY(!w.shultz->Editor->isHidden());
    QVERIFY(w.shultz->Panel2->isHidden());
    QVERIFY(!w.shultz->ButtonHelp->isEnabled());
    // The intro editor shows the text loaded from help/helpShultc.rtf.
    QVERIFY(w.shultz->Editor->toPlainText().startsWith(QStringLiteral("Schulte help")));
    QVERIFY(w.shultz->Editor->lines().size() >= 4);
    QCOMPARE(w.shultz->ButtonNew->text(), QStringLiteral("Next"));
}

void TestShultz::creation_withoutHelpShowsEmptyTable()
{
    // With no help file the table panel shows at once with empty cells, and no error message is
    // raised.
    ShultzWorld w(false);
    w.create();
    QVERIFY(w.shultz->Editor->isHidden());
    QVERIFY(!w.shultz->Panel2->isHidden());
    QCOMPARE(w.shultz->cell(0, 0), 0);
    QVERIFY(w.world.dialogs.messages().isEmpty());
}

void TestShultz::next_generatesAndStartsFrameTimer()
{
    ShultzWorld w;
    w.create();
    // "Next" hides the intro, enables Help, fills the default 4 × 4 table and starts Timer1.
    // Before the first tick the timer runs at 1000 ms as a precise timer.
    QTest::mouseClick(w.shultz->ButtonNew, Qt::LeftButton);
    QVERIFY(w.shultz->Editor->isHidden());
    QVERIFY(!w.shultz->Panel2->isHidden());
    QVERIFY(w.shultz->ButtonHelp->isEnabled());
    QVERIFY(w.shultz->Timer1->isActive());
    QCOMPARE(w.shultz->Timer1->interval(), 1000);
    QCOMPARE(w.shultz->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(sortedCells(w.shultz, 4), oneToSquare(4));
}

// Once the running timer ticks, its interval follows Sec: Sec 10 gives 3000 ms here, and the
// default Sec 100 gives 30000 ms in next_keepsRunningSchedule.
void TestShultz::frameTick_usesFrameTime()
{
    ShultzWorld w;
    w.create();
    w.shultz->Sec = 10;
    w.shultz->New();
    w.shultz->Timer1Timer();
    QVERIFY(w.shultz->Timer1->isActive());
    QCOMPARE(w.shultz->Timer1->interval(), 3000);

    // A tick of a stopped timer does nothing.
    w.shultz->Timer1->stop();
    // Sec is changed to 20 before the stopped tick. The interval staying at 3000 shows that the
    // tick returns before it reads Sec.
    w.shultz->Sec = 20;
    w.shultz->Timer1Timer();
    QVERIFY(!w.shultz->Timer1->isActive());
    QCOMPARE(w.shultz->Timer1->interval(), 3000);
}

// With Sec 0 a tick changes neither the numbers nor the interval, which stays at its starting 1000
// ms.
void TestShultz::frameTick_frameTimeZeroLeavesTable()
{
    ShultzWorld w;
    w.world.settings.WriteInteger(QStringLiteral("Speed_Shultz"), QStringLiteral("Sec"), 0);
    w.create();
    w.shultz->New();
    // k / 4 and k % 4 walk the 16 cells of the default 4 × 4 table row by row.
    QVector<int> before;
    for (int k = 0; k < 16; ++k)
        before.append(w.shultz->cell(k / 4, k % 4));
    w.shultz->Timer1Timer();
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w.shultz->cell(k / 4, k % 4), before[k]);
    QCOMPARE(w.shultz->Timer1->interval(), 1000);
}

void TestShultz::next_keepsRunningSchedule()
{
    ShultzWorld w;
    w.create();
    w.shultz->New();
    w.shultz->Timer1Timer(); // now every 30 s
    QCOMPARE(w.shultz->Timer1->interval(), 30000);
    // Restarting a timer stops and starts it, which its active property reports; a running timer left alone
    // keeps its schedule and reports nothing.
    int restarts = 0;
    // The notifier counts every change of the timer's active property. It is held in a local, so
    // it stays registered until the test returns.
    const QPropertyNotifier notifier = w.shultz->Timer1->bindableActive().addNotifier([&] { ++restarts; });
    w.shultz->New();
    QVERIFY(w.shultz->Timer1->isActive());
    QCOMPARE(w.shultz->Timer1->interval(), 30000);
    QVERIFY2(restarts == 0, "\"Next\" restarted the frame timer");
}

// The cell pitch is (Panel1 width - Raz) / Raz, rounded down. Panel1 is 2 px narrower than P, so P
// 100 gives a width of 98 and (98 - 10) / 10 = 8. Panel2 is centred in the window: (1024 - 100) /
// 2 = 462 and (768 - 100) / 2 = 334.
void TestShultz::layout_cellPitch()
{
    ShultzWorld w;
    w.create();
    w.shultz->resize(1024, 768);
    w.shultz->P = 100;
    w.shultz->Raz = 10;
    w.shultz->FormResize();
    QCOMPARE(w.shultz->cellPitch(), 8);
    QCOMPARE(w.shultz->Panel2->geometry(), QRect(462, 334, 100, 100));
    QCOMPARE(w.shultz->Panel1->width(), 98);
}

void TestShultz::drawTable_numbersCentredRowsAcross()
{
    ShultzWorld w;
    w.create();
    w.shultz->resize(1024, 768);
    // P 402 makes Panel1 400 × 400, so the pitch is (400 - 4) / 4 = 99.
    w.shultz->P = 402;
    QFont font = w.shultz->tableFont();
    font.setPixelSize(30);
    w.shultz->setTableFont(font);
    w.shultz->New();
    const int c = w.shultz->cellPitch();
    QCOMPARE(c, (400 - 4) / 4);

    // grab() renders Panel1 offscreen. Converting to RGB32 keeps pixel() reads uniform whatever
    // the backing format.
    const QImage image = w.shultz->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(400, 400));
    // The red dot at the centre of the paint area.
    QCOMPARE(QColor(image.pixel(200, 200)), QColor(Qt::red));

    // Each number sits centred on its point, with row i along x and column j along y; two-digit numbers are
    // the wide ones, which tells rows from columns.
    bool asymmetric = false;
    // Each cell's square is scanned for dark pixels (lightness under 100), skipping a 13 × 13 area
    // around the red dot. The bounding box of that ink is the drawn number.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            QRect ink;
            for (int x = i * c; x < (i + 1) * c; ++x)
                for (int y = j * c; y < (j + 1) * c; ++y) {
                    const QColor colour(image.pixel(x, y));
                    const bool dot = qAbs(x - 200) <= 6 && qAbs(y - 200) <= 6;
                    if (!dot && colour.lightness() < 100)
                        ink |= QRect(x, y, 1, 1);
                }
            QVERIFY2(!ink.isNull(), qPrintable(QStringLiteral("no number in cell %1,%2").arg(i).arg(j)));
            const QPoint centre(i * c + c / 2, j * c + c / 2);
            // Glyph ink is not quite symmetric about the advance, hence the tolerance.
            QVERIFY(qAbs(ink.center().x() - centre.x()) <= 4);
            QVERIFY(qAbs(ink.center().y() - centre.y()) <= 4);
            // At 30 px a two-digit number spans more than 20 px. Matching "wide" against cell(i,
            // j) pins i to x and j to y.
            const bool wide = ink.width() > 20;
            QCOMPARE(wide, w.shultz->cell(i, j) >= 10);
            // If every cell had the same digit count as its mirror, swapped axes would pass
            // unnoticed, so the seeded table must break that symmetry somewhere.
            asymmetric |= (w.shultz->cell(i, j) >= 10) != (w.shultz->cell(j, i) >= 10);
        }
    }
    QVERIFY2(asymmetric, "the seeded table cannot tell rows from columns");
}

// n is the table size, side the P value, pixels the chosen font size, and shrunk whether the drawn
// font must come out smaller than the chosen one.
void TestShultz::drawTable_numbersShrunkToTheirCells_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("shrunk");
    // The table side is the screen height - 120: 648 on a 1024 x 768 screen, 960 on 1920 x 1080.
    QTest::addRow("10 x 10, default font, 768 px screen") << 10 << 648 << 37 << true;
    // 37 px digits of the substitute faces are just about as wide as the room in a 1080 px table; 30 px fit in any.
    QTest::addRow("10 x 10, 30 px font, 1080 px screen") << 10 << 960 << 30 << false;
    QTest::addRow("4 x 4, default font") << 4 << 648 << 37 << false;
    QTest::addRow("6 x 6, 90 px font") << 6 << 648 << 90 << true;
    // Side 100 makes Panel1 98 px wide, so the pitch is (98 - 10) / 10 = 8 px.
    QTest::addRow("10 x 10 on the smallest side") << 10 << 100 << 37 << true;
}

void TestShultz::drawTable_numbersShrunkToTheirCells()
{
    QFETCH(int, n);
    QFETCH(int, side);
    QFETCH(int, pixels);
    QFETCH(bool, shrunk);
    ShultzWorld w;
    w.create();
    // P is set directly, so the 1920 × 1080 window size does not decide the table side here.
    w.shultz->resize(1920, 1080);
    w.shultz->P = side;
    w.shultz->Raz = n;
    QFont font = w.shultz->tableFont();
    font.setPixelSize(pixels);
    w.shultz->setTableFont(font);
    w.shultz->New();
    const int c = w.shultz->cellPitch();

    // The chosen font stays as chosen, and is stored so.
    QCOMPARE(w.shultz->tableFont().pixelSize(), pixels);
    // numberFont is the font actually used for drawing, which may be smaller. tableFont must keep
    // the chosen size.
    const int drawn = w.shultz->numberFont().pixelSize();
    QCOMPARE(drawn < pixels, shrunk);

    // The numbers are centred in their cells: where no ink (antialiased: any clear grey) comes near the edges
    // between cells, neighbours never run together. On a pitch of a few pixels only the edges themselves stay clear.
    const QImage image = w.shultz->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint dot(image.width() / 2, image.height() / 2);
    const QRect dotArea(dot.x() - 5, dot.y() - 5, 11, 11);
    // On pitches of 20 px and more, a 2 px band either side of each cell edge must stay free of
    // ink. On smaller pitches only the edge pixel itself must. offX is the distance to the nearest
    // edge: with c = 64 and x = 130, x % c = 2 and c - 2 = 62, so offX = 2, which fails the check.
    const int band = c >= 20 ? 2 : 0;
    for (int x = 0; x < n * c; ++x)
        for (int y = 0; y < n * c; ++y) {
            // Pixels with lightness of 200 or more count as paper, so only clearly grey
            // antialiasing counts as ink. The 11 × 11 dot area is ignored.
            if (QColor(image.pixel(x, y)).lightness() >= 200 || dotArea.contains(x, y))
                continue;
            const int offX = qMin(x % c, c - x % c);
            const int offY = qMin(y % c, c - y % c);
            QVERIFY2(offX > band && offY > band,
                     qPrintable(QStringLiteral("ink at %1,%2, pitch %3, %4 px").arg(x).arg(y).arg(c).arg(drawn)));
        }
    // In an even table the dot stands between the middle cells, clear of their numbers (on a pitch of a few
    // pixels the cells, rounded down, end short of the dot's place).
    if (n % 2 == 0 && band > 0) {
        // Every pixel within 2 px of the dot area must be either dot or paper.
        for (int x = dotArea.left() - 2; x <= dotArea.right() + 2; ++x)
            for (int y = dotArea.top() - 2; y <= dotArea.bottom() + 2; ++y) {
                const QColor colour(image.pixel(x, y));
                const bool dotOrPaper = dotArea.contains(x, y) || colour.lightness() >= 200;
                QVERIFY2(dotOrPaper, qPrintable(QStringLiteral("ink beside the dot at %1,%2").arg(x).arg(y)));
            }
    }
}

void TestShultz::exit_stopsAndShowsIntroAgain()
{
    ShultzWorld w;
    w.create();
    // The window is shown first so that it being hidden afterwards proves ButtonEnd hid it.
    w.shultz->show();
    w.shultz->New();
    QTest::mouseClick(w.shultz->ButtonEnd, Qt::LeftButton);
    QVERIFY(!w.shultz->isVisible());
    QVERIFY(!w.shultz->Timer1->isActive());
    QVERIFY(!w.shultz->Editor->isHidden());
    QVERIFY(w.shultz->Panel2->isHidden());
    // Help stays enabled once a table was shown.
    QVERIFY(w.shultz->ButtonHelp->isEnabled());
}

void TestShultz::help_showsShultzGuide()
{
    ShultzWorld w;
    w.create();
    w.shultz->New();
    QTest::mouseClick(w.shultz->ButtonHelp, Qt::LeftButton);
    // Help asks the HelpStub for exactly one file, the full path of help/helpShultc.rtf.
    QCOMPARE(w.help->files, QStringList{w.world.path(QStringLiteral("help/helpShultc.rtf"))});
}

void TestShultz::saveResults_appendsLine()
{
    ShultzWorld w;
    w.create();
    w.shultz->P = 648; // a screen 768 px high
    // Button1 appends "Sec,Raz,P," ending in CRLF. Here that is 100, 4 and 648.
    QTest::mouseClick(w.shultz->Button1, Qt::LeftButton);
    QCOMPARE(w.world.readFile(QStringLiteral("bin/resultShultz.txt")), QByteArray("100,4,648,\r\n"));

    // Variant B: a full log drops its oldest line before the new one is added, keeping 1001 lines.
    QByteArray full;
    // The log is prefilled with 1001 lines, 0..1000. After the save it holds 1001 lines again,
    // starting at "1" and ending with the new line.
    for (int i = 0; i < 1001; ++i)
        full += QByteArray::number(i) + "\r\n";
    w.world.writeFile(QStringLiteral("bin/resultShultz.txt"), full);
    w.shultz->Sec = 10;
    w.shultz->SaveResults();
    const QByteArray after = w.world.readFile(QStringLiteral("bin/resultShultz.txt"));
    QCOMPARE(after.count('\n'), 1001);
    QVERIFY(after.startsWith("1\r\n"));
    QVERIFY(after.endsWith("1000\r\n10,4,648,\r\n"));
}

// Destruction writes Sec, Raz and P, writes font_height as the negated pixel size, and writes one
// localization file for each form.
void TestShultz::destroy_writesSettings()
{
    ShultzWorld w;
    w.create();
    w.shultz->Sec = 15;
    w.shultz->Raz = 6;
    w.shultz->P = 500;
    QFont font = w.shultz->tableFont();
    font.setPixelSize(44);
    w.shultz->setTableFont(font);
    w.world.roster.destroyAll();
    const QString section = QStringLiteral("Speed_Shultz");
    QCOMPARE(w.world.settings.ReadString(section, QStringLiteral("Sec"), QString()), QStringLiteral("15"));
    QCOMPARE(w.world.settings.ReadString(section, QStringLiteral("Raz"), QString()), QStringLiteral("6"));
    QCOMPARE(w.world.settings.ReadString(section, QStringLiteral("P"), QString()), QStringLiteral("500"));
    QCOMPARE(w.world.settings.ReadString(section, QStringLiteral("font_height"), QString()), QStringLiteral("-44"));
    QVERIFY(QFile::exists(w.world.path(QStringLiteral("localization/FormShultz"))));
    QVERIFY(QFile::exists(w.world.path(QStringLiteral("localization/FormShultzSet"))));
}

void TestShultz::userFonts_reachLabelAndWindow()
{
    ShultzWorld w;
    w.create();
    const QFont table = w.shultz->tableFont();
    const QFont button = w.shultz->ButtonNew->font();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPixelSize(24);
    // userFontsChanged applies the second font to Label1 and the first to the window. It must
    // leave the table font and ButtonNew's font as they were.
    w.shultz->userFontsChanged(small, big);
    QCOMPARE(w.shultz->Label1->font(), big);
    QCOMPARE(w.shultz->font(), small);
    QCOMPARE(w.shultz->tableFont(), table);
    QCOMPARE(w.shultz->ButtonNew->font(), button);
}

void TestShultz::settings_editsShowCurrentValues()
{
    ShultzWorld w;
    w.create();
    w.shultz->Sec = 33;
    w.set->show();
    // Sec was changed after creation and the edit still shows 33, so the dialog reads the window's
    // values when it is shown.
    QCOMPARE(w.set->EditS->text(), QStringLiteral("33"));
    QCOMPARE(w.set->EditR->text(), QStringLiteral("4"));
    QCOMPARE(w.set->EditP->text(), QString::number(w.shultz->P));
    QCOMPARE(w.set->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(w.set->Label2->text(), QStringLiteral("Show time"));
}

void TestShultz::settings_clampsOnOk_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("p");
    QTest::addColumn<int>("frameTime");
    QTest::addColumn<int>("size");
    // An empty frame-time edit gives 100, an empty size gives 2, and an empty side gives the
    // window height - 100. The window is shown first so that this height is meaningful.
    QTest::addColumn<int>("side"); // -1: window height - 100
    QTest::addRow("in range") << "20"
                              << "5"
                              << "300" << 20 << 5 << 300;
    QTest::addRow("frame time 5 gives 10") << "5"
                                           << "5"
                                           << "300" << 10 << 5 << 300;
    QTest::addRow("size 1 gives 2") << "20"
                                    << "1"
                                    << "300" << 20 << 2 << 300;
    QTest::addRow("size 25 gives 10") << "20"
                                      << "25"
                                      << "300" << 20 << 10 << 300;
    QTest::addRow("side 50 gives 100") << "20"
                                       << "5"
                                       << "50" << 20 << 5 << 100;
    QTest::addRow("side above window gives height - 100") << "20"
                                                          << "5"
                                                          << "5000" << 20 << 5 << -1;
    QTest::addRow("all empty") << ""
                               << ""
                               << "" << 100 << 2 << -1;
}

void TestShultz::settings_clampsOnOk()
{
    QFETCH(QString, s);
    QFETCH(QString, r);
    QFETCH(QString, p);
    QFETCH(int, frameTime);
    QFETCH(int, size);
    QFETCH(int, side);
    ShultzWorld w;
    w.create();
    w.shultz->show();
    w.set->show();
    w.set->EditS->setText(s);
    w.set->EditR->setText(r);
    w.set->EditP->setText(p);
    QTest::mouseClick(w.set->Button1, Qt::LeftButton);

    QCOMPARE(w.shultz->Sec, frameTime);
    QCOMPARE(w.shultz->Raz, size);
    QCOMPARE(w.shultz->P, side < 0 ? w.shultz->height() - 100 : side);
    QVERIFY(!w.set->isVisible());
    // OK generates a table at once and starts the frame timer.
    QCOMPARE(sortedCells(w.shultz, size), oneToSquare(size));
    QVERIFY(w.shultz->Timer1->isActive());
    QVERIFY(w.shultz->Editor->isHidden());
}

// S and R are applied before P fails to parse. Sec keeps 40 and Raz is already clamped from 99 to
// 10, but the dialog stays open and no table or timer starts.
void TestShultz::settings_invalidNumberStopsOk()
{
    ShultzWorld w;
    w.create();
    w.set->show();
    w.set->EditS->setText(QStringLiteral("40"));
    w.set->EditR->setText(QStringLiteral("99"));
    w.set->EditP->setText(QStringLiteral("12a"));
    QTest::mouseClick(w.set->Button1, Qt::LeftButton);

    QCOMPARE(w.world.dialogs.messages(), QStringList{QStringLiteral("'12a' is not a valid integer value")});
    QVERIFY(w.set->isVisible());
    QCOMPARE(w.shultz->Sec, 40);
    // The size taken before the failure is already kept within the table.
    QCOMPARE(w.shultz->Raz, 10);
    QVERIFY(!w.shultz->Timer1->isActive());
}

// Digits pass and every other key is dropped, while Backspace still works. Typing "1a2-3 b" gives
// "123", and Backspace then leaves "12".
void TestShultz::settings_keyFilterTakesDigitsOnly()
{
    ShultzWorld w;
    w.create();
    w.set->show();
    for (QLineEdit* edit : {w.set->EditS, w.set->EditR, w.set->EditP}) {
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1a2-3 b"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }
}

// With nothing queued in world.dialogs.fonts the font dialog counts as cancelled. A queued font is
// applied to the table as soon as it is chosen and survives Cancel of the settings dialog. Sec
// keeps its default of 100.
void TestShultz::settings_fontKeptEvenOnCancel()
{
    ShultzWorld w;
    w.create();
    const QFont before = w.shultz->tableFont();
    w.set->show();
    QTest::mouseClick(w.set->Button3, Qt::LeftButton); // the font dialog is cancelled
    QCOMPARE(w.shultz->tableFont(), before);

    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPixelSize(28);
    w.world.dialogs.fonts.enqueue(chosen);
    QTest::mouseClick(w.set->Button3, Qt::LeftButton);
    QTest::mouseClick(w.set->Button2, Qt::LeftButton); // Cancel of the settings
    QCOMPARE(w.shultz->tableFont(), chosen);
    QCOMPARE(w.shultz->Sec, 100);
    QVERIFY(!w.set->isVisible());
}

QTEST_MAIN(TestShultz)
#include "tst_shultz.moc"
