/*
 * Tests the flash reader. TFormRead cuts a text into frames and shows them one at a time on a
 * frame timer, while a second timer runs a clock that speeds the show up; TFormReaSet edits the
 * reader's settings. The Reader fixture builds a TestWorld, writes the help text the reader cuts
 * at creation, and stores settings under the Speed_SRead section before it creates the reader, the
 * settings window and a help stub, in that roster order. Tests call the handlers directly or emit
 * the timers' timeout signals. They read stored settings back after roster.destroyAll writes them.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "perception/FrameCutter.h"
#include "perception/ReaSet.h"
#include "perception/Spead.h"
#include "platform/Cp1251.h"
#include "platform/Fonts.h"
#include "platform/RichTextBox.h"
#include "platform/SpinEdit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// The reader's settings section; every key read or written below lives under it.
const char* const kSection = "Speed_SRead";

// A reader, its settings window and a help window in a temporary installation, created in roster order.
struct Reader
{
    // The default help text has two sentences. A null array writes no help file at all, while ""
    // writes an empty one, which go_withNoFrames relies on.
    explicit Reader(const QByteArray& helpText = "One two three four five six seven. Eight nine.",
                    const QList<QPair<QString, QString>>& stored = {})
    {
        if (!helpText.isNull())
            world.writeFile(QStringLiteral("help/helpRea.rtf"), helpText);
        // Settings are stored before the windows exist, so the reader reads them when it is
        // created.
        for (const auto& value : stored)
            world.settings.WriteString(QString::fromLatin1(kSection), value.first, value.second);
        read = world.create<TFormRead>();
        set = world.create<TFormReaSet>();
        help = world.create<HelpStub>();
    }

    int stored(const char* key) const
    {
        // -9999 marks a key that was never written, as settings_defaults checks for WindowWidt.
        return world.settings.ReadInteger(QString::fromLatin1(kSection), QString::fromLatin1(key), -9999);
    }

    void openFile(const QString& relative)
    {
        // Queues a writable choice for the next open dialog, then runs the reader's load.
        world.dialogs.files.enqueue(FileChoice{world.path(relative), false});
        read->LoadFile();
    }

    // Opens a text as the user does.
    void openText(const QByteArray& text)
    {
        // Always the same file name, so a second call overwrites the first text.
        world.writeFile(QStringLiteral("text.txt"), text);
        openFile(QStringLiteral("text.txt"));
    }

    TestWorld world;
    TFormRead* read;
    TFormReaSet* set;
    HelpStub* help;
};

} // namespace

class TestFlashReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void create_cutsTheHelpTextAndSetsTheDesign()
    {
        Reader r;
        TFormRead* read = r.read;
        // The 46-character help text fits within 50 letters yet gives two frames, so a sentence
        // end closes a frame.
        QCOMPARE(read->frames, (QStringList{"One two three four five six seven.", "Eight nine."}));
        QCOMPARE(read->frameIndex, 0);
        QVERIFY(read->Label1->text().isEmpty());
        QVERIFY(!read->Editor->isHidden());
        // The default show time is 300 ms, and neither timer runs until Go.
        QCOMPARE(read->TimerShow->interval(), 300);
        QVERIFY(!read->TimerShow->isActive());
        QVERIFY(!read->Timer1->isActive());
        QCOMPARE(read->Label1->width(), 200);
        QCOMPARE(read->Editor->height(), 250);
        QVERIFY(read->Panel2->isEnabled());
        QVERIFY(read->BitBtn3->isEnabled());
        // Before a text is opened, only BitBtn3 among the buttons is enabled.
        for (QPushButton* button : {read->BitBtn1, read->BitBtn2, read->BitBtn4, read->ButtonHelp})
            QVERIFY(!button->isEnabled());
        QCOMPARE(read->PanelLeft->width(), read->PanelRight->width());
        QCOMPARE(read->BitBtn4->text(), QStringLiteral("Pouse"));
        QCOMPARE(read->windowTitle(), QStringLiteral("Flash reading"));
        QCOMPARE(read->OpenDialog1.initialDir, r.world.installRoot() + QStringLiteral("help/"));
        // Filter in description|patterns pairs; .doc and .rtf also appear in the first entry
        // beside .txt.
        QCOMPARE(read->OpenDialog1.filter,
                 QStringLiteral("text files|*.txt;*.doc;*.rtf|DOC|*.doc|RTF|*.rtf|HTML|*.htm;*.html;"));
        // The credits follow the help text after two empty lines; they are not cut into frames.
        const QStringList lines = read->Editor->lines();
        // Five lines: the help sentence line, two empty lines, then two more lines.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[1].isEmpty() && lines[2].isEmpty());
        // Creation shows no dialog.
        QVERIFY(r.world.dialogs.shown.isEmpty());
    }

    void create_withoutHelpFile_hidesTheTextAndEndsAtOnce()
    {
        Reader r(QByteArray{});
        QVERIFY(r.read->Editor->isHidden());
        QVERIFY(r.read->frames.isEmpty());
        // With no frames, a single step goes straight to the end caption.
        r.read->Step();
        QCOMPARE(r.read->Label1->text(), QStringLiteral("The END"));
        // A later OK in the settings window cuts the credits into frames.
        r.set->FormActivate();
        // Save cuts the box text again, and with no help file that text is the credits alone.
        r.set->Save();
        QVERIFY(!r.read->frames.isEmpty());
        QVERIFY(r.read->frames.join(QString()).contains(QStringLiteral("Qor")));
    }

    void settings_roundTrip()
    {
        Reader r("text", {{"Label1Width", "500"},
                          {"TimeShow", "250"},
                          {"KolBukv", "0"},
                          {"p1", "3"},
                          {"WindowWidt", "400"},
                          {"IzmenenieSkorosti", "5"},
                          {"label1_Font_Height", "-24"}});
        // The stored label width of 500 is not used; the label stays 200 wide, and 200 is what is
        // written back.
        QCOMPARE(r.read->Label1->width(), 200);
        QCOMPARE(r.read->showTime, 250);
        QCOMPARE(r.read->TimerShow->interval(), 250);
        QCOMPARE(r.read->lettersPerFrame, 15); // 0 stands for 15 from the first cut on
        QCOMPARE(r.read->echoWidth, 400);
        // The echo panel takes the echo width.
        QCOMPARE(r.read->Panel11->width(), 400);
        // The negative stored font height gives its absolute value as the pixel size.
        QCOMPARE(r.read->Label1->font().pixelSize(), 24);

        r.read->show();
        // Exit hides the reader and writes three of the values at once.
        r.read->ButtonEndClick();
        QVERIFY(!r.read->isVisible());
        // Closing writes the show time, the echo width and the acceleration.
        QCOMPARE(r.stored("TimeShow"), 250);
        QCOMPARE(r.stored("WindowWidt"), 400);
        QCOMPARE(r.stored("IzmenenieSkorosti"), 5);

        // Changed after Exit, the show time is written again when the roster is destroyed, and so
        // are all the other keys.
        r.read->showTime = 180;
        r.world.roster.destroyAll();
        QCOMPARE(r.stored("TimeShow"), 180);
        QCOMPARE(r.stored("Label1Width"), 200);
        // KolBukv is written as 15, the value that 0 stood for.
        QCOMPARE(r.stored("KolBukv"), 15);
        QCOMPARE(r.stored("p1"), 3);
        QCOMPARE(r.stored("label1_Font_Height"), -24);
        QCOMPARE(r.stored("WindowWidt"), 400);
    }

    void settings_defaultsWhenNothingIsStored()
    {
        Reader r;
        r.world.roster.destroyAll();
        // Without stored values the defaults are written. The font height is written negated, like
        // a pixel size, as -18.
        QCOMPARE(r.stored("TimeShow"), 300);
        QCOMPARE(r.stored("IzmenenieSkorosti"), 1);
        QCOMPARE(r.stored("KolBukv"), 50);
        QCOMPARE(r.stored("p1"), 0);
        QCOMPARE(r.stored("Label1Width"), 200);
        QCOMPARE(r.stored("label1_Font_Height"), -18);
        // Written at closing only.
        QCOMPARE(r.stored("WindowWidt"), -9999);
    }

    void settings_badStoredValuesAreKeptSane_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("showTime");
        QTest::addColumn<int>("echoWidth");
        QTest::addColumn<int>("fontPixels");
        // Each row breaks one key; the other two expected values stay at their defaults of 300 ms,
        // 300 px and 18 px.
        QTest::addRow("show time 0") << "TimeShow"
                                     << "0" << kMinShowTime << 300 << 18;
        QTest::addRow("negative show time") << "TimeShow"
                                            << "-500" << kMinShowTime << 300 << 18;
        QTest::addRow("show time below the floor") << "TimeShow"
                                                   << "10" << kMinShowTime << 300 << 18;
        // The echo width is held between 6 and QWIDGETSIZE_MAX.
        QTest::addRow("echo width INT_MIN") << "WindowWidt"
                                            << "-2147483648" << 300 << 6 << 18;
        QTest::addRow("echo width INT_MAX") << "WindowWidt"
                                            << "2147483647" << 300 << QWIDGETSIZE_MAX << 18;
        // INT_MIN has no positive int counterpart, so its magnitude cannot come from plain
        // negation; like INT_MAX, it must end at kMaxFontPixels.
        QTest::addRow("font height INT_MIN") << "label1_Font_Height"
                                             << "-2147483648" << 300 << 300 << kMaxFontPixels;
        QTest::addRow("font height INT_MAX") << "label1_Font_Height"
                                             << "2147483647" << 300 << 300 << kMaxFontPixels;
    }

    void settings_badStoredValuesAreKeptSane()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, showTime);
        QFETCH(int, echoWidth);
        QFETCH(int, fontPixels);
        Reader r("text", {{key, value}});
        QCOMPARE(r.read->showTime, showTime);
        QCOMPARE(r.read->TimerShow->interval(), showTime);
        QCOMPARE(r.read->echoWidth, echoWidth);
        QCOMPARE(r.read->Panel11->width(), echoWidth);
        // The echo panel is centred horizontally by this formula, so a very wide panel gets a
        // negative x.
        QCOMPARE(r.read->Panel11->x(), (r.read->width() - echoWidth) / 2);
        QCOMPARE(r.read->Label1->font().pixelSize(), fontPixels);

        // The frame timer never runs faster than the floor, whatever it is given.
        r.read->showTime = 0;
        // Go with a show time of 0 still sets the interval to kMinShowTime.
        r.read->Go();
        QCOMPARE(r.read->TimerShow->interval(), kMinShowTime);
    }

    // Values the settings window could not have set are brought into its ranges when the reader reads them.
    void settings_storedValuesComeIntoTheSettingsRanges_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("used");
        // The width is raised to at least 100, letters below 1 stand for 15, and negative
        // acceleration or word counts become 0.
        QTest::addRow("width 0") << "Label1Width"
                                 << "0" << 100;
        QTest::addRow("negative width") << "Label1Width"
                                        << "-40" << 100;
        QTest::addRow("width 150 kept") << "Label1Width"
                                        << "150" << 150;
        QTest::addRow("negative letters, as 0, stand for 15") << "KolBukv"
                                                              << "-5" << 15;
        QTest::addRow("negative acceleration") << "IzmenenieSkorosti"
                                               << "-20" << 0;
        QTest::addRow("negative words") << "p1"
                                        << "-3" << 0;
    }

    void settings_storedValuesComeIntoTheSettingsRanges()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, used);
        Reader r("text", {{key, value}});
        const QHash<QString, int> values{{"Label1Width", r.read->Label1->width()},
                                         {"KolBukv", r.read->lettersPerFrame},
                                         {"IzmenenieSkorosti", r.read->acceleration},
                                         {"p1", r.read->wordsPerFrame}};
        // The hash is filled right after creation, so value(key) gives the field under test as the
        // reader read it.
        QCOMPARE(values.value(key), used);
        r.world.roster.destroyAll();
        // The corrected value, not the stored one, is written back.
        QCOMPARE(r.stored(qPrintable(key)), used);
    }

    void quitting_writesThePhraseFiles()
    {
        Reader r;
        r.world.roster.destroyAll();
        const QByteArray read = r.world.readFile(QStringLiteral("localization/FormRead"));
        // The reader's phrase file starts with its captions in a fixed order, one per CR LF line,
        // and ends with a line break.
        QVERIFY(read.startsWith("Flash reading\r\nOpen\r\nSettings\r\nHelp\r\nExit\r\nStart\r\nGo\r\nStep\r\nPouse\r\n"
                                "Work time\r\n"));
        QVERIFY(read.endsWith("\r\n"));
        // The settings window's phrase file is compared whole.
        QCOMPARE(r.world.readFile(QStringLiteral("localization/FormReaSet")),
                 QByteArray("Settings\r\nLength of frame\r\nletters\r\nWidth of frame, px\r\nShow time of the flash\r\n"
                            "Acceleration of show speed\r\nCancel\r\nFont\r\nOK\r\n"));
    }

    void phrases_translateTheTexts()
    {
        TestWorld world;
        // Each CR LF line is the English phrase, a blank, then its translation in Windows-1251;
        // the file is written before the reader exists.
        world.writeFile(QStringLiteral("localization/FormRead"),
                        "Go \xCF\xF3\xF1\xEA\r\nThe END \xCA\xEE\xED\xE5\xF6\r\n");
        auto* read = world.create<TFormRead>();
        QCOMPARE(read->BitBtn2->text(), QStringLiteral("Пуск"));
        read->Step();
        QCOMPARE(read->Label1->text(), QStringLiteral("Конец"));
    }

    void step_doublesTheTimeAfterPunctuation()
    {
        Reader r;
        TFormRead* read = r.read;
        read->lettersPerFrame = 10;
        r.openText("One two three. Four five six, seven eight nine ten, end!");
        read->showTime = 200;
        // Go starts the frame timer at the show time; no frame appears until its first tick.
        read->Go();
        QVERIFY(read->TimerShow->isActive());
        QCOMPARE(read->TimerShow->interval(), 200);

        // Each tick shows the next frame, trimmed, and sets how long it stays: the show time, doubled when the
        // frame ends in ".", ",", "!" or "?" (a frame cut at a blank keeps the blank, so a comma there does not
        // count). After the last frame "The END" stays for the show time.
        QStringList shown;
        QList<int> intervals;
        for (int i = 0; i < 5; ++i) {
            // Emitting timeout directly runs one tick without waiting; {} fills the signal's
            // private tag argument.
            Q_EMIT read->TimerShow->timeout({});
            shown.append(read->Label1->text());
            intervals.append(read->TimerShow->interval());
        }
        QCOMPARE(shown, (QStringList{"One two three.", "Four five six,", "seven eight", "nine ten, end!", "The END"}));
        QCOMPARE(intervals, (QList<int>{400, 200, 200, 400, 200}));
        QCOMPARE(read->Panel1->text(), QStringLiteral("The END"));
    }

    void step_laysTheFrameOutByItsLines()
    {
        // A short first frame, then one too long for a single line of the 200 px label.
        Reader r("Short. " + QByteArray("a much longer frame of many words that must wrap over several lines here"));
        TFormRead* read = r.read;
        // One text line is Label2's height plus one pixel.
        const int line = read->Label2->height() + 1;
        read->Step();
        // A one-line frame gets one line plus 40 px.
        QCOMPARE(read->Label1->height(), line + 40);
        read->Step();
        QVERIFY(read->Label1->height() > line + 40);
        // Any frame's height is a whole number of lines plus 40 px.
        QCOMPARE((read->Label1->height() - 40) % line, 0);
        // The label is centred horizontally and placed 100 px above the vertical centre.
        QCOMPARE(read->Label1->y(), (read->height() - read->Label1->height()) / 2 - 100);
        QCOMPARE(read->Label1->x(), (read->width() - read->Label1->width()) / 2);
    }

    void step_keepsAWholeFrameVisible_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("textShown");
        QTest::addRow("18 px") << 18 << true;
        QTest::addRow("30 px") << 30 << true;
        QTest::addRow("48 px") << 48 << true;
        // The last row hides the text box first, so only the title and the button bar bound the
        // label.
        QTest::addRow("48 px, text hidden") << 48 << false;
    }

    void step_keepsAWholeFrameVisible()
    {
        QFETCH(int, pixels);
        QFETCH(bool, textShown);
        Reader r;
        TFormRead* read = r.read;
        read->resize(1024, 768);
        if (!textShown)
            read->N2Click();
        // The user settings give the frame label a big font; the measuring box keeps its own.
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(pixels);
        big.setBold(true);
        read->userFontsChanged(big, QFont());
        // A frame as long as the default 50 letters cut it.
        read->frames = {QStringLiteral("A long frame of the reader, cut after fifty letters")};
        read->frameIndex = 0;
        read->Step();

        // The label is high enough for the whole frame, below the title and above the button bar, and above the
        // text box whenever it fits there.
        const QRect label = read->Label1->geometry();
        const int title = read->PanelTop->geometry().bottom();
        const QString where = QStringLiteral("label %1 ... %2, title to %3, text from %4")
                                  .arg(label.top())
                                  .arg(label.bottom())
                                  .arg(title)
                                  .arg(read->Editor->y());
        // heightForWidth gives the height the label's text needs at its width, so the whole frame
        // is visible.
        QVERIFY2(label.height() >= read->Label1->heightForWidth(label.width()), qPrintable(where));
        QVERIFY2(label.top() > title, qPrintable(where));
        QVERIFY2(label.bottom() < read->Panel2->y(), qPrintable(where));
        // If the label fits in the gap between the title and the text box, less an 8 px margin, it
        // must end above the box; otherwise it must start within 8 px below the title.
        if (textShown && label.height() < read->Editor->y() - title - 8)
            QVERIFY2(label.bottom() < read->Editor->y(), qPrintable(where));
        else if (textShown) // as little of the text covered as can be
            QVERIFY2(label.top() < title + 8, qPrintable(where));
        // Lying over the text, the frame is drawn on top of it.
        const QObjectList& children = read->children();
        // Later children are painted over earlier siblings, so the label must come after the box
        // in the children list.
        QVERIFY(children.indexOf(read->Label1) > children.indexOf(read->Editor));
    }

    // Shown full-screen on a screen taller than the design's, the text box takes a third of the window, as a layout
    // pass makes it, instead of the 250 px it is created with.
    void show_textBoxTakesAThirdOfATallWindow()
    {
        Reader r;
        TFormRead* read = r.read;
        // The check needs a screen where a third of the window is more than 250 px.
        if (read->height() / 3 <= 250)
            QSKIP("the test screen is no taller than the design's");
        QCOMPARE(read->Editor->height(), 250);
        read->show();
        // The third is applied only once show() lays the window out.
        QCOMPARE(read->Editor->height(), read->height() / 3);
        QVERIFY(read->Editor->geometry().bottom() < read->Panel2->y());
    }

    void theEnd_repeatsUntilStartRewinds()
    {
        Reader r("First. Second.");
        TFormRead* read = r.read;
        read->Go();
        // Two ticks show the two frames while the clock is still running.
        for (int i = 0; i < 2; ++i)
            Q_EMIT read->TimerShow->timeout({});
        QVERIFY(read->Timer1->isActive());
        // Each further tick shows the end caption again, in both the label and the echo.
        for (int i = 0; i < 3; ++i) {
            Q_EMIT read->TimerShow->timeout({});
            QCOMPARE(read->Label1->text(), QStringLiteral("The END"));
            QCOMPARE(read->Panel1->text(), QStringLiteral("The END"));
        }
        // The frame timer goes on; the clock stops at the end of the text.
        QVERIFY(read->TimerShow->isActive());
        QVERIFY(!read->Timer1->isActive());

        // Back rewinds to frame 0, shows the start caption and stops the frame timer; the next
        // step shows the first frame again.
        read->Back();
        QCOMPARE(read->frameIndex, 0);
        QCOMPARE(read->Label1->text(), QStringLiteral("Start"));
        QVERIFY(!read->TimerShow->isActive());
        read->Step();
        QCOMPARE(read->Label1->text(), QStringLiteral("First."));
    }

    void go_withNoFramesShowsTheEndAfterOneInterval()
    {
        Reader r("");
        QVERIFY(r.read->frames.isEmpty());
        // An empty help file gives no frames; Go shows nothing, and the first tick shows the end
        // at once.
        r.read->Go();
        QVERIFY(r.read->Label1->text().isEmpty());
        Q_EMIT r.read->TimerShow->timeout({});
        QCOMPARE(r.read->Label1->text(), QStringLiteral("The END"));
    }

    void clock_showsTheTimeAndAcceleratesDownToTheFloor()
    {
        Reader r;
        TFormRead* read = r.read;
        // Each clock tick takes the acceleration off the show time: 50 - 7 = 43 after the first
        // tick, and ten more ticks would go below the floor, so it stops at kMinShowTime.
        read->showTime = 50;
        read->acceleration = 7;
        read->Go();
        QVERIFY(read->Timer1->isActive());
        // Seconds set to 64, so the next tick shows 65 as one minute and five seconds.
        read->seconds = 64;
        read->Timer1Timer();
        QCOMPARE(read->LabelTime->text(), QStringLiteral("It was 1min. 5sec. "));
        QCOMPARE(read->showTime, 43);
        for (int i = 0; i < 10; ++i)
            read->Timer1Timer();
        QCOMPARE(read->showTime, kMinShowTime);
        QCOMPARE(read->LabelTime->text(), QStringLiteral("It was 1min. 15sec. "));
        // The frame timer takes the new show time at its next frame.
        read->Step();
        // The first help frame ends in ".", so its interval is doubled to 2 × kMinShowTime.
        QCOMPARE(read->TimerShow->interval(), 2 * kMinShowTime);
    }

    void clock_zeroMinutesAreShown()
    {
        Reader r;
        // One tick from zero shows "0min." explicitly.
        r.read->Timer1Timer();
        QCOMPARE(r.read->LabelTime->text(), QStringLiteral("It was 0min. 1sec. "));
        // The phrases join the phrase file in reading order.
        QCOMPARE(r.read->phraseList().lines().mid(r.read->phraseList().lines().size() - 3),
                 (QStringList{"It was ", "min. ", "sec. "}));
    }

    void handlers_stopTheClock_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("frameTimerRuns");
        QTest::addRow("Pause") << "Pouse" << false;
        QTest::addRow("Start") << "Back" << false;
        // No file is queued, so the open dialog is cancelled.
        QTest::addRow("Open, cancelled") << "LoadFile" << false;
        QTest::addRow("Settings") << "Setup" << true;
        QTest::addRow("Exit") << "ButtonEndClick" << false;
    }

    void handlers_stopTheClock()
    {
        QFETCH(QString, handler);
        QFETCH(bool, frameTimerRuns);
        Reader r;
        r.read->show();
        r.read->Go();
        r.read->seconds = 9;
        // Each handler is called by name through the meta-object, so it must be a slot or
        // invokable. Every one stops the clock, and only Settings leaves the frame timer running.
        QVERIFY(QMetaObject::invokeMethod(r.read, handler.toLatin1().constData()));
        QVERIFY(!r.read->Timer1->isActive());
        QCOMPARE(r.read->TimerShow->isActive(), frameTimerRuns);
    }

    void pauseAndSettings_putTheNoticeInTheEcho()
    {
        Reader r;
        r.read->Pouse();
        QCOMPARE(r.read->Panel1->text(), QStringLiteral("Pouse. press \"Play\" button"));
        // Cleared between the two calls, so the second check shows that Setup writes the notice
        // itself.
        r.read->Panel1->clear();
        r.read->Setup();
        QVERIFY(r.set->isVisible());
        QCOMPARE(r.read->Panel1->text(), QStringLiteral("Pouse. press \"Play\" button"));
    }

    void closeBox_stopsTheTimersAndClosesTheHelp()
    {
        Reader r;
        r.read->show();
        r.help->show();
        r.read->Go();
        r.read->close();
        QVERIFY(!r.read->isVisible());
        QVERIFY(!r.help->isVisible());
        QVERIFY(!r.read->TimerShow->isActive());
        QVERIFY(!r.read->Timer1->isActive());
        // The close box writes the show time, as Exit does.
        QCOMPARE(r.stored("TimeShow"), 300);
    }

    void help_showsTheReadersHelpFile()
    {
        Reader r;
        r.read->ButtonHelpClick();
        // Help opens helpRea.rtf from the installation's help folder.
        QCOMPARE(r.help->files, QStringList{r.world.path(QStringLiteral("help/helpRea.rtf"))});
        QVERIFY(r.help->isVisible());
    }

    void open_textFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("firstFrame");
        // A .txt file is decoded as UTF-8 when its bytes are valid UTF-8 and as Windows-1251
        // otherwise, whatever the case of its extension; an .rtf file is read as rich text.
        QTest::addRow("UTF-8 text") << "text.txt" << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82. Ok")
                                    << QStringLiteral("Привет.");
        QTest::addRow("cp1251 text") << "text.TXT" << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2. Ok")
                                     << QStringLiteral("Привет.");
        QTest::addRow("RTF") << "text.rtf" << QByteArray("{\\rtf1\\ansi Hello RTF world.\\par Second line.}")
                             << QStringLiteral("Hello RTF world.");
    }

    void open_textFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, firstFrame);
        Reader r;
        r.world.writeFile(name, bytes);
        // frameIndex is set to 1, so the reset to 0 on opening is visible.
        r.read->frameIndex = 1;
        r.openFile(name);
        QVERIFY(r.world.dialogs.messages().isEmpty());
        QCOMPARE(r.read->frames.first(), firstFrame);
        QCOMPARE(r.read->frameIndex, 0);
        QCOMPARE(r.read->Label1->text(), QStringLiteral("Начало"));
        for (QPushButton* button :
             {r.read->BitBtn1, r.read->BitBtn2, r.read->BitBtn3, r.read->BitBtn4, r.read->ButtonHelp})
            QVERIFY(button->isEnabled());
        // Plain and rich text are loaded without the external converter.
        QVERIFY(r.world.programs.converted.isEmpty());
    }

    void open_plainTextAfterFormattedText_isUnformatted()
    {
        Reader r;
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // A bold format left current in the box must not carry over to plain text loaded after it.
        r.read->Editor->setCurrentCharFormat(bold);
        r.openText("plain words");
        QTextCursor cursor(r.read->Editor->document());
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().fontWeight(), QFont::Normal);
    }

    void open_cancelled_keepsTheText()
    {
        Reader r;
        // A cancelled open keeps the frames; Help becomes enabled while start stays disabled.
        const QStringList frames = r.read->frames;
        r.read->LoadFile();
        QCOMPARE(r.read->frames, frames);
        QVERIFY(r.read->ButtonHelp->isEnabled());
        QVERIFY(!r.read->BitBtn2->isEnabled());
    }

    void open_documentIsConverted()
    {
        Reader r;
        r.world.writeFile(QStringLiteral("book.doc"), "binary");
        // The .doc file goes through the converter program, and its queued output becomes the
        // box's lines and the first frame.
        r.world.programs.conversions.append(QStringLiteral("Converted text.\r\nSecond line"));
        r.openFile(QStringLiteral("book.doc"));
        QCOMPARE(r.world.programs.converted, QStringList{r.world.path(QStringLiteral("book.doc"))});
        QCOMPARE(r.read->Editor->lines(), (QStringList{"Converted text.", "Second line"}));
        QCOMPARE(r.read->frames.first(), QStringLiteral("Converted text."));
    }

    void open_failedConversion_keepsThePreviousText()
    {
        Reader r;
        const QString before = r.read->Editor->text();
        r.world.writeFile(QStringLiteral("page.htm"), "<p>x</p>");
        // No conversion is queued for the .htm file, so conversion fails. The error message
        // appears, and the old text is kept and cut again.
        r.openFile(QStringLiteral("page.htm"));
        QCOMPARE(r.world.dialogs.messages(), QStringList{"Can not open the file."});
        QCOMPARE(r.read->Editor->text(), before);
        // The previous text is cut again and the show is ready from its start.
        QCOMPARE(r.read->frames.first(), QStringLiteral("One two three four five six seven."));
        QCOMPARE(r.read->Label1->text(), QStringLiteral("Начало"));
        QVERIFY(r.read->BitBtn2->isEnabled());
    }

    void open_unreadableText_reportsAndKeepsTheState()
    {
        Reader r;
        const QStringList frames = r.read->frames;
        r.read->frameIndex = 1;
        r.world.dialogs.files.enqueue(FileChoice{r.world.path(QStringLiteral("missing.txt")), false});
        // The open goes through the ButtonLoad click. A missing .txt file shows an error dialog
        // and leaves the frames and the position untouched.
        r.read->ButtonLoad->click();
        QCOMPARE(r.world.dialogs.shown.last().kind, QStringLiteral("error"));
        QCOMPARE(r.read->frames, frames);
        QCOMPARE(r.read->frameIndex, 1);
    }

    void userFonts_goToTheEchoFrameAndLineLabels()
    {
        Reader r;
        const QFont meFont = r.read->Me->font();
        QFont small(QStringLiteral("Serif"));
        small.setPixelSize(30);
        // The user's frame font goes to the frame label, the echo and the line-measuring label,
        // whose height follows the font; Me keeps its own font.
        r.read->userFontsChanged(small, QFont());
        QCOMPARE(r.read->Label1->font(), small);
        QCOMPARE(r.read->Panel1->font(), small);
        QCOMPARE(r.read->Label2->font(), small);
        QCOMPARE(r.read->Label2->height(), QFontMetrics(small).height());
        QCOMPARE(r.read->Me->font(), meFont);
    }

    // Without the help file the text box starts hidden; a text the user opens shows in it, unless the user hid the
    // box through its shortcut menu.
    void open_showsTheTextBoxHiddenForWantOfHelp_data()
    {
        QTest::addColumn<bool>("hiddenByUser");
        QTest::addColumn<bool>("shown");
        QTest::addRow("hidden for want of help") << false << true;
        QTest::addRow("hidden by the user") << true << false;
    }

    void open_showsTheTextBoxHiddenForWantOfHelp()
    {
        QFETCH(bool, hiddenByUser);
        QFETCH(bool, shown);
        Reader r(QByteArray{});
        r.read->show();
        QVERIFY(r.read->Editor->isHidden());
        if (hiddenByUser)
            r.read->N2->trigger();
        r.openText("A text to read.");
        QCOMPARE(r.read->Editor->isVisible(), shown);
        QCOMPARE(r.read->Editor->toPlainText(), QStringLiteral("A text to read."));
    }

    void contextMenu_hidesTimeAndText()
    {
        Reader r;
        // N1 hides the clock label, and N2 hides the text box.
        r.read->N1->trigger();
        QVERIFY(r.read->LabelTime->isHidden());
        r.read->N2->trigger();
        QVERIFY(r.read->Editor->isHidden());
    }

    // The settings window.

    void settings_activationFillsTheFields()
    {
        Reader r("text", {{"KolBukv", "0"}, {"p1", "4"}, {"IzmenenieSkorosti", "20"}, {"TimeShow", "450"}});
        r.read->lettersPerFrame = 0;
        r.set->FormActivate();
        // Activation turns a letters value of 0 into 15 in the reader itself, not only in the
        // field.
        QCOMPARE(r.read->lettersPerFrame, 15);
        QCOMPARE(r.set->Edit1->text(), QStringLiteral("4"));
        QCOMPARE(r.set->Edit2->text(), QStringLiteral("15"));
        QCOMPARE(r.set->SpinEdit1->value(), 20);
        // SpinEdit2 shows the label width and SpinEdit3 the show time.
        QCOMPARE(r.set->SpinEdit2->value(), 200);
        QCOMPARE(r.set->SpinEdit3->value(), 450);
        // The words field exists but is hidden and disabled.
        QVERIFY(r.set->Edit1->isHidden());
        QVERIFY(!r.set->Edit1->isEnabled());
    }

    void settings_everyActivationRefillsTheFields()
    {
        Reader r;
        r.read->show();
        r.set->show();
        r.set->activateWindow();
        // Activation is asynchronous, so QTRY_COMPARE waits for it. Leaving and re-entering the
        // window refills the fields from the reader, dropping the typed 999.
        QTRY_COMPARE(QApplication::activeWindow(), r.set);
        QCOMPARE(r.set->SpinEdit3->value(), 300);
        r.set->SpinEdit3->setValue(999);
        r.read->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), r.read);
        r.set->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), r.set);
        QCOMPARE(r.set->SpinEdit3->value(), 300);
    }

    // A desktop that does not activate the windows it shows still gets filled fields: OK then finds numbers.
    void settings_fieldsFilledWhenShown()
    {
        Reader r;
        r.read->showTime = 450;
        r.read->lettersPerFrame = 0;
        r.set->show(); // no events processed: no activation yet
        QCOMPARE(r.set->SpinEdit3->value(), 450);
        QCOMPARE(r.set->Edit2->text(), QStringLiteral("15"));
        // With the fields filled at show, Save finds valid numbers: no message, and the show time
        // is unchanged.
        r.set->Save();
        QVERIFY(r.world.dialogs.shown.isEmpty());
        QCOMPARE(r.read->showTime, 450);
    }

    // The font dialog is the settings window's own: what was typed before it stays when the window is active again.
    void settings_typedValuesSurviveTheFontDialog()
    {
        Reader r;
        r.read->show();
        r.set->show();
        r.set->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), r.set);
        r.set->SpinEdit3->setValue(777);
        // A dialog owned by the settings window; activating and closing it must not refill the
        // fields.
        QDialog fontDialog(r.set);
        fontDialog.show();
        fontDialog.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &fontDialog);
        fontDialog.close();
        r.set->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), r.set);
        QCOMPARE(r.set->SpinEdit3->value(), 777);
    }

    void settings_okClamps_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("usedWidth");
        QTest::addColumn<int>("usedTime");
        // Width and time below 100 become 100, text that is not a number counts as 0 and so also
        // becomes 100, and there is no upper limit.
        QTest::addRow("time 40 becomes 100") << "300"
                                             << "40" << 300 << 100;
        QTest::addRow("width 50 becomes 100") << "50"
                                              << "250" << 100 << 250;
        QTest::addRow("not a number counts 0") << ""
                                               << "x" << 100 << 100;
        QTest::addRow("no upper limit") << "500"
                                        << "5000" << 500 << 5000;
    }

    void settings_okClamps()
    {
        QFETCH(QString, width);
        QFETCH(QString, time);
        QFETCH(int, usedWidth);
        QFETCH(int, usedTime);
        Reader r;
        r.set->show();
        r.set->FormActivate();
        // setText stands in for typing, so the clamping has to happen at OK.
        r.set->SpinEdit2->setText(width);
        r.set->SpinEdit3->setText(time);
        r.set->SpinEdit1->setValue(25);
        r.set->Button1->click();
        QVERIFY(r.world.dialogs.messages().isEmpty());
        QVERIFY(!r.set->isVisible());
        QCOMPARE(r.set->SpinEdit2->value(), usedWidth);
        QCOMPARE(r.set->SpinEdit3->value(), usedTime);
        // The width reaches the label's maximum and actual width, and Me's maximum width.
        QCOMPARE(r.read->Label1->maximumWidth(), usedWidth);
        QCOMPARE(r.read->Label1->width(), usedWidth);
        QCOMPARE(r.read->Me->maximumWidth(), usedWidth);
        QCOMPARE(r.read->showTime, usedTime);
        QCOMPARE(r.read->TimerShow->interval(), usedTime);
        QCOMPARE(r.read->acceleration, 25);
        r.world.roster.destroyAll();
        QCOMPARE(r.stored("Label1Width"), usedWidth);
        QCOMPARE(r.stored("TimeShow"), usedTime);
    }

    void settings_okRecutsAndRewinds()
    {
        Reader r;
        r.openText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
        r.read->Step();
        r.read->Step();
        r.set->FormActivate();
        r.set->Edit2->setText(QStringLiteral("0"));
        // Letters 0 on OK means 15. The text is cut again into two frames, the first keeping its
        // trailing blank, and the show rewinds to frame 0.
        r.set->Save();
        QCOMPARE(r.read->lettersPerFrame, 15);
        QCOMPARE(r.read->frames, (QStringList{"aaaa bbbb cccc dddd ", "eeee ffff gggg hhhh"}));
        QCOMPARE(r.read->frameIndex, 0);
        r.read->Step();
        // A shown frame is trimmed, so the trailing blank does not appear.
        QCOMPARE(r.read->Label1->text(), QStringLiteral("aaaa bbbb cccc dddd"));
    }

    void settings_emptyLetters_reportsAndStaysOpen()
    {
        Reader r;
        r.set->show();
        r.set->FormActivate();
        r.set->Edit1->setText(QStringLiteral("7"));
        r.set->Edit2->clear();
        r.set->SpinEdit3->setText(QStringLiteral("10"));
        r.set->Button1->click();
        QCOMPARE(r.world.dialogs.messages(), QStringList{"'' is not a valid integer value"});
        QVERIFY(r.set->isVisible());
        // The steps before the failing one have taken effect, the later ones not.
        QCOMPARE(r.set->SpinEdit3->value(), 100);
        QCOMPARE(r.read->wordsPerFrame, 7);
        QCOMPARE(r.read->showTime, 300);
    }

    void settings_font_appliesToAllFourEvenOnCancel()
    {
        Reader r;
        QFont frame = r.read->Label1->font();
        // With no font queued the dialog counts as cancelled.
        r.set->Font(); // cancelled: the frame label's font goes to the others
        QCOMPARE(r.read->Panel1->font(), frame);
        QCOMPARE(r.read->Me->font(), frame);
        QCOMPARE(r.read->Label2->font(), frame);

        QFont chosen(QStringLiteral("Serif"));
        chosen.setPixelSize(40);
        r.world.dialogs.fonts.enqueue(chosen);
        // The queued font answers the dialog opened by Button3; all four widgets take it, and its
        // pixel size is stored negated as -40.
        r.set->Button3->click();
        for (QWidget* w : {static_cast<QWidget*>(r.read->Label1), static_cast<QWidget*>(r.read->Panel1),
                           static_cast<QWidget*>(r.read->Me), static_cast<QWidget*>(r.read->Label2)})
            QCOMPARE(w->font(), chosen);
        r.world.roster.destroyAll();
        QCOMPARE(r.stored("label1_Font_Height"), -40);
    }

    void settings_cancelAppliesNothing()
    {
        Reader r;
        r.set->show();
        r.set->FormActivate();
        r.set->SpinEdit3->setValue(900);
        r.set->ButtonCancel->click();
        QVERIFY(!r.set->isVisible());
        QCOMPARE(r.read->showTime, 300);
    }

    void settings_fieldsTakeDigitsOnly()
    {
        Reader r;
        r.set->show();
        for (QWidget* field : {static_cast<QWidget*>(r.set->SpinEdit1), static_cast<QWidget*>(r.set->SpinEdit2),
                               static_cast<QWidget*>(r.set->SpinEdit3), static_cast<QWidget*>(r.set->Edit2)}) {
            auto* spin = static_cast<SpinEdit*>(field);
            spin->clear();
            // Each field drops the minus, letters, blank and dot as they are typed and keeps only
            // the digits; backspace still works.
            QTest::keyClicks(spin, QStringLiteral("-1a2 .3"));
            QCOMPARE(spin->text(), QStringLiteral("123"));
            QTest::keyClick(spin, Qt::Key_Backspace);
            QCOMPARE(spin->text(), QStringLiteral("12"));
        }
    }

    void settings_spinBoxesStepByTheirIncrement()
    {
        Reader r;
        r.set->FormActivate();
        r.set->SpinEdit3->stepUp();
        QCOMPARE(r.set->SpinEdit3->value(), 350);
        r.set->Edit2->stepDown();
        QCOMPARE(r.set->Edit2->value(), 40);
        r.set->SpinEdit1->stepDown();
        // A minus cannot be typed, but stepping can go below zero: the default acceleration 1
        // minus a step of 10 is -9, just as 300 + 50 gives 350 and 50 - 10 gives 40 above.
        QCOMPARE(r.set->SpinEdit1->value(), -9);
    }

    void settings_windowEndsThirtyPixelsAfterOk()
    {
        Reader r;
        // The window is sized to OK's bottom-right corner plus a 30 px margin.
        QCOMPARE(r.set->width(), r.set->Button1->x() + r.set->Button1->width() + 30);
        QCOMPARE(r.set->height(), r.set->Button1->y() + r.set->Button1->height() + 30);
        // The settings window and the reader share the same installation root.
        QCOMPARE(r.set->installRoot(), r.read->installRoot());
    }
};

// Full QApplication main, because the windows are shown and activated.
QTEST_MAIN(TestFlashReader)
#include "tst_flashreader.moc"
