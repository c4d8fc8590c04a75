/*
 * Tests the dominant trainer window and its review window through a TestWorld that supplies
 * settings, files, queued file-dialog answers and a help stub. Each test builds the three forms
 * with the Dominant helper and usually opens the sample text through FileOpen. It then drives the
 * editor, the pop-up timer and menu, the key word list and its buttons, or the review form.
 * Settings and localization files are checked after FormDestroy, because that is when they are
 * written. The layout tests check pixel offsets of panels and buttons at a known window size.
 */
#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "platform/Cp1251.h"
#include "platform/RichTextBox.h"
#include "texttrainers/Unit_Dominanta.h"
#include "texttrainers/Unit_Dominanta_key.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>

namespace {

// Settings section holding the pop-up interval key. The key is read at creation and, when it was
// stored, is still there after FormDestroy.
const QString kSection = QStringLiteral("Speed_Kluch");
// Two paragraphs, so that a selection can cross a paragraph break; character positions in the
// tests count from the start, with "текст" running from 5 to 10.
const QString kText = QStringLiteral("Этот текст о главном.\nВторой абзац текста.");

// Builds the help stub and the review form before the trainer window, all through the world, and
// keeps a pointer to each for the test.
struct Dominant
{
    explicit Dominant(TestWorld& world)
    {
        help = world.create<HelpStub>();
        review = world.create<TFormKey2>();
        window = world.create<TFormDominanta>();
    }
    HelpStub* help;
    TFormKey2* review;
    TFormDominanta* window;
};

} // namespace

// The dominant trainer and its review window: the pop-up menu, the key word list, the review.
class TestDominanta : public QObject
{
    Q_OBJECT

private:
    // Writes kText as UTF-8, queues a dialog answer naming that file, then calls FileOpen, which
    // takes the queued answer; readOnly is passed as the dialog's read-only choice.
    void openText(TestWorld& world, TFormDominanta* window, bool readOnly = false)
    {
        world.writeFile(QStringLiteral("text.txt"), kText.toUtf8());
        world.dialogs.files.enqueue(FileChoice{world.path(QStringLiteral("text.txt")), readOnly});
        window->FileOpen();
    }

    // Replaces the rows of the list. A negative selected leaves the current row unset, so the
    // "nothing selected" cases start with no selection.
    void setItems(TFormDominanta* window, const QStringList& items, int selected)
    {
        window->LBKey->clear();
        window->LBKey->addItems(items);
        if (selected >= 0)
            window->LBKey->setCurrentRow(selected);
    }

    // The selected row, -1 when none.
    int selectedRow(TFormDominanta* window)
    {
        const QList<QListWidgetItem*> selected = window->LBKey->selectedItems();
        return selected.isEmpty() ? -1 : window->LBKey->row(selected.first());
    }

    // Turns a character position into the centre of that character's cursor rectangle, in the
    // coordinates of the editor's viewport, which is where mouse events on the text must be sent.
    QPoint pointAt(RichTextBox* box, int position)
    {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        return box->cursorRect(cursor).center();
    }

private Q_SLOTS:
    // Each row pairs a stored interval with the interval the running timer must have; -1 means no
    // key is written.
    void creation_readsTheIntervalAndSetsTheCaptions_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("interval");
        QTest::addRow("default") << -1 << 30000;
        QTest::addRow("stored") << 5000 << 5000;
        // A stored zero is not used as it stands: the timer gets the minimum interval instead.
        QTest::addRow("zero would poll without pause") << 0 << TFormDominanta::kMinPopUpInterval;
    }

    void creation_readsTheIntervalAndSetsTheCaptions()
    {
        QFETCH(int, stored);
        QFETCH(int, interval);
        TestWorld world;
        // The help RTF ends up in the editor at creation, so it has to exist before the forms are
        // built.
        world.writeFile(QStringLiteral("help/helpKluch.rtf"), "{\\rtf1\\ansi Select the key words.}");
        if (stored >= 0)
            world.settings.WriteInteger(kSection, QStringLiteral("TimerPopUp_Interval"), stored);
        Dominant d(world);
        TFormDominanta* window = d.window;
        QVERIFY(window->TimerPopUp->isActive());
        QCOMPARE(window->TimerPopUp->interval(), interval);
        QCOMPARE(window->windowTitle(), QStringLiteral("Dominant training"));
        QCOMPARE(window->PanelTop->text(), QStringLiteral("The Dominant training"));
        QCOMPARE(window->ButtonOpen->text(), QStringLiteral("Open the text"));
        QCOMPARE(window->ButtonSmisl->text(), QStringLiteral("Dominant form"));
        QCOMPARE(window->LabelKeys->text(), QStringLiteral("Key words"));
        QCOMPARE(window->ButtonClose->text(), QStringLiteral("Exit"));
        QCOMPARE(window->Label2->text(), QStringLiteral("Press Open text button"));
        QCOMPARE(window->fileName(), QStringLiteral("Untitled"));
        // Before a text is opened, the form button, the list, its buttons and help are all
        // disabled; the object name tells which one failed.
        for (QWidget* w : {static_cast<QWidget*>(window->ButtonSmisl), static_cast<QWidget*>(window->LBKey),
                           static_cast<QWidget*>(window->ButtonX), static_cast<QWidget*>(window->ButtonXX),
                           static_cast<QWidget*>(window->SpeedButton1), static_cast<QWidget*>(window->SpeedButton2),
                           static_cast<QWidget*>(window->ButtonHelp)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The in-place line editor stays hidden until a list row is clicked.
        QVERIFY(!window->Edit1->isVisibleTo(window));
        const QStringList lines = window->Editor->lines();
        // At creation the editor holds five lines, the first being the help text.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QStringLiteral("Select the key words."));

        // Both forms write their files on destroy, so the settings and localization checks must
        // come after these calls.
        window->FormDestroy();
        d.review->FormDestroy();
        // The interval key is written back only when it was stored before, so the default case
        // leaves no key behind.
        QCOMPARE(world.settings.ValueExists(kSection, QStringLiteral("TimerPopUp_Interval")), stored >= 0);
        // The localization file is Windows-1251 text listing the window's English phrases, menu
        // captions included.
        const QString phrases = cp1251::decode(world.readFile(QStringLiteral("localization/FormDominanta")));
        for (const char* phrase : {"Dominant training", "Open the text", "Key words", "Help", "Exit",
                                   "To contribute the word in the keyword list", "Cancel"})
            QVERIFY2(phrases.contains(QLatin1String(phrase)), phrase);
        QVERIFY(QFile::exists(world.path(QStringLiteral("localization/FormKey2"))));
    }

    void open_loadsTheTextAndOpensTheTools()
    {
        TestWorld world;
        Dominant d(world);
        openText(world, d.window, true);
        // The editor holds the text line by line, and the title is the file name followed by the
        // program name.
        QCOMPARE(d.window->Editor->lines(), kText.split(QLatin1Char('\n')));
        QCOMPARE(d.window->windowTitle(), QStringLiteral("text.txt - Qor"));
        QCOMPARE(d.window->fileName(), world.path(QStringLiteral("text.txt")));
        QVERIFY(d.window->Editor->isReadOnly());
        QCOMPARE(d.window->Label2->text(),
                 QStringLiteral("Selet keywords. Press right mouse button and move kyeword to list of keywords"));
        QVERIFY(d.window->ButtonSmisl->isEnabled() && d.window->LBKey->isEnabled() && d.window->ButtonX->isEnabled() &&
                d.window->SpeedButton2->isEnabled() && d.window->ButtonHelp->isEnabled());
        // The open dialog starts in the help folder under the install root.
        QCOMPARE(world.dialogs.fileOptions.last().initialDir, world.installRoot() + QStringLiteral("help/"));
        // The text keeps 6 px from the left and the right edge.
        const QTextFrameFormat frame = d.window->Editor->document()->rootFrame()->frameFormat();
        QCOMPARE(frame.leftMargin(), 6.0);
        QCOMPARE(frame.rightMargin(), 6.0);
    }

    void open_cancelledStillOpensTheTools()
    {
        TestWorld world;
        Dominant d(world);
        // No dialog answer is queued, so FileOpen gets a cancelled dialog.
        const QString before = d.window->Editor->toPlainText();
        d.window->FileOpen();
        QCOMPARE(d.window->Editor->toPlainText(), before);
        QCOMPARE(d.window->fileName(), QStringLiteral("Untitled"));
        // A cancelled open still enables the list and the form button and shows the selection
        // prompt.
        QVERIFY(d.window->LBKey->isEnabled() && d.window->ButtonSmisl->isEnabled());
        QVERIFY(d.window->Label2->text().startsWith(QStringLiteral("Selet keywords.")));
    }

    void popUp_offeredOnReleaseWithASelection()
    {
        TestWorld world;
        Dominant d(world);
        TFormDominanta* window = d.window;
        openText(world, window);
        window->show();
        // A click without a selection: the timer runs, no menu.
        window->TimerPopUp->stop();
        QTest::mouseClick(window->Editor->viewport(), Qt::LeftButton, {}, pointAt(window->Editor, 2));
        QVERIFY(!window->PopupMenu1->isVisible());
        QVERIFY(window->TimerPopUp->isActive());

        // Select "текст" by dragging over it.
        const QPoint from = pointAt(window->Editor, 5);
        const QPoint to = pointAt(window->Editor, 10);
        QTest::mousePress(window->Editor->viewport(), Qt::LeftButton, {}, from);
        // A move with the left button held, sent to the viewport between the press and the
        // release, extends the selection over the word.
        QMouseEvent move(QEvent::MouseMove, to, window->Editor->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->Editor->viewport(), &move);
        QTest::mouseRelease(window->Editor->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(window->Editor->selText(), QStringLiteral("текст"));
        // A release with a non-empty selection shows the menu and stops the timer while the menu
        // is open.
        QVERIFY(window->PopupMenu1->isVisible());
        QVERIFY(!window->TimerPopUp->isActive());
        // The anchor is the press point in viewport coordinates; the menu point is that point
        // mapped to global coordinates and raised by 50 px.
        QCOMPARE(window->popUpAnchor(), from);
        QCOMPARE(window->lastPopUpPoint(),
                 window->mapToGlobal(window->Editor->mapTo(window, QPoint()) + from - QPoint(0, 50)));
        // The cancel position is the end of the selection, 10 here.
        QCOMPARE(window->cancelPosition(), 10);

        window->N2->trigger();
        window->N2->trigger();
        QCOMPARE(window->keyWords(), (QStringList{"текст", "текст"}));
        window->PopupMenu1->hide();

        window->N5->trigger();
        QCOMPARE(window->Editor->selLength(), 0);
        QCOMPARE(window->Editor->textCursor().position(), 10);
        // Nothing selected: nothing added.
        window->Add_keyWords();
        QCOMPARE(window->LBKey->count(), 2);
    }

    // The settings give the timer a 5000 ms interval, so the test can check that a selection keeps
    // it.
    void popUp_timerOffersItForAKeyboardSelection()
    {
        TestWorld world;
        world.settings.WriteInteger(kSection, QStringLiteral("TimerPopUp_Interval"), 5000);
        Dominant d(world);
        TFormDominanta* window = d.window;
        openText(world, window);
        window->show();
        // A tick with nothing selected shows no menu and leaves the timer running.
        window->TimerPopUpTimer();
        QVERIFY(!window->PopupMenu1->isVisible());
        QVERIFY(window->TimerPopUp->isActive());

        window->Editor->setFocus();
        window->Editor->moveCursor(QTextCursor::Start);
        // Four Shift+Right presses from the start select "Этот", the first four characters.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window->Editor, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(window->TimerPopUp->interval(), 5000);
        // With a selection present, the tick shows the menu and stops the timer.
        window->TimerPopUpTimer();
        QVERIFY(window->PopupMenu1->isVisible());
        QVERIFY(!window->TimerPopUp->isActive());
        window->N2->trigger();
        QCOMPARE(window->keyWords(), QStringList{"Этот"});
        window->PopupMenu1->hide();

        // A selection across a paragraph break is added as it stands.
        window->Editor->setSelection(18, 10);
        window->Add_keyWords();
        QCOMPARE(window->keyWords().last(), QStringLiteral("ом.\r\nВторой"));
    }

    // A press while the timer runs must not restart it, so its remaining time can only have
    // dropped.
    void popUp_pressKeepsARunningTimersSchedule()
    {
        TestWorld world;
        Dominant d(world);
        TFormDominanta* window = d.window;
        window->TimerPopUp->start(30000);
        const int before = window->TimerPopUp->remainingTime();
        window->EditorMouseDown(QPoint(3, 4));
        QVERIFY(window->TimerPopUp->remainingTime() <= before);
        QCOMPARE(window->popUpAnchor(), QPoint(3, 4));
    }

    // Each row gives the starting rows, the selected row (-1 for none), the operation, the
    // expected rows and the expected selection afterwards.
    void list_operations_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selectedAfter");
        const QStringList abc = {"a", "b", "c"};
        // Up swaps the selected row with the one above it and the selection moves along; down does
        // the same with the row below.
        QTest::addRow("up") << abc << 1 << "up" << QStringList{"b", "a", "c"} << 0;
        QTest::addRow("up on the first") << abc << 0 << "up" << abc << 0;
        QTest::addRow("up with nothing selected") << abc << -1 << "up" << abc << -1;
        QTest::addRow("down") << abc << 1 << "down" << QStringList{"a", "c", "b"} << 2;
        QTest::addRow("down on the last") << abc << 2 << "down" << abc << 2;
        QTest::addRow("down with nothing selected") << abc << -1 << "down" << abc << -1;
        // X removes the selected row and selects the row that takes its place, or selects nothing
        // when the last row was removed.
        QTest::addRow("X selects the next") << abc << 1 << "X" << QStringList{"a", "c"} << 1;
        QTest::addRow("X on the last selects none") << abc << 2 << "X" << QStringList{"a", "b"} << -1;
        QTest::addRow("X with nothing selected") << abc << -1 << "X" << abc << -1;
        // A "..." row is kept by X but removed by the Delete key.
        QTest::addRow("X keeps ...") << QStringList{"a", "...", "c"} << 1 << "X" << QStringList{"a", "...", "c"} << 1;
        QTest::addRow("Delete key removes ...")
            << QStringList{"a", "...", "c"} << 1 << "Delete" << QStringList{"a", "c"} << 1;
        QTest::addRow("Delete key with nothing selected") << abc << -1 << "Delete" << abc << -1;
        // XX empties the list whatever is selected.
        QTest::addRow("XX clears") << abc << 1 << "XX" << QStringList{} << -1;
        QTest::addRow("empty list") << QStringList{} << -1 << "down" << QStringList{} << -1;
    }

    void list_operations()
    {
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QFETCH(QString, operation);
        QFETCH(QStringList, after);
        QFETCH(int, selectedAfter);
        TestWorld world;
        Dominant d(world);
        TFormDominanta* window = d.window;
        // The cancelled open enables the list and its buttons, which the clicks below need.
        window->FileOpen();
        window->show();
        setItems(window, items, selected);
        if (operation == QLatin1String("up"))
            QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
        else if (operation == QLatin1String("down"))
            QTest::mouseClick(window->SpeedButton2, Qt::LeftButton);
        else if (operation == QLatin1String("X"))
            QTest::mouseClick(window->ButtonX, Qt::LeftButton);
        else if (operation == QLatin1String("XX"))
            QTest::mouseClick(window->ButtonXX, Qt::LeftButton);
        else
            QTest::keyClick(window->LBKey, Qt::Key_Delete);
        QCOMPARE(window->keyWords(), after);
        QCOMPARE(selectedRow(window), selectedAfter);
    }

    void list_editAnItem()
    {
        TestWorld world;
        Dominant d(world);
        TFormDominanta* window = d.window;
        window->FileOpen();
        window->show();
        setItems(window, {"first", "secnd"}, -1);
        // The rectangle is taken once, so the second click in the Escape case hits the same row.
        const QRect second = window->LBKey->visualItemRect(window->LBKey->item(1));
        // A click on a row shows the line editor filled with that row's text.
        QTest::mouseClick(window->LBKey->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(window->Edit1->isVisible());
        QCOMPARE(window->Edit1->text(), QStringLiteral("secnd"));
        // End, two backspaces and then "ond" turn "secnd" into "second"; Return writes it back to
        // the row and hides the line editor.
        QTest::keyClick(window->Edit1, Qt::Key_End);
        QTest::keyClick(window->Edit1, Qt::Key_Backspace);
        QTest::keyClick(window->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(window->Edit1, QStringLiteral("ond"));
        QTest::keyClick(window->Edit1, Qt::Key_Return);
        QVERIFY(!window->Edit1->isVisible());
        QCOMPARE(window->keyWords(), (QStringList{"first", "second"}));
        // Return and Escape stay with the line editor and do not close the trainer window.
        QVERIFY(window->isVisible());

        // Escape leaves the item and the exercise as they were.
        QTest::mouseClick(window->LBKey->viewport(), Qt::LeftButton, {}, second.center());
        QTest::keyClicks(window->Edit1, QStringLiteral("xyz"));
        QTest::keyClick(window->Edit1, Qt::Key_Escape);
        QVERIFY(!window->Edit1->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(window->keyWords(), (QStringList{"first", "second"}));
    }

    void review_showsTheKeyWordsOfTheLastShowing()
    {
        TestWorld world;
        Dominant d(world);
        openText(world, d.window);
        d.window->show();
        setItems(d.window, {"один", "два"}, -1);
        // Okno shows the review form with the key words one per line.
        d.window->Okno();
        QVERIFY(d.review->isVisible());
        QCOMPARE(d.review->LBKey->toPlainText(), QStringLiteral("один\nдва"));
        d.review->Memo1->setPlainText(QStringLiteral("цепочка смысла"));

        // Return hides the review. Showing it again through ButtonSmisl reloads the key words but
        // keeps what was typed in Memo1.
        QTest::mouseClick(d.review->ButtonEnd, Qt::LeftButton);
        QVERIFY(!d.review->isVisible());
        setItems(d.window, {"три"}, -1);
        QTest::mouseClick(d.window->ButtonSmisl, Qt::LeftButton);
        QCOMPARE(d.review->LBKey->toPlainText(), QStringLiteral("три"));
        QCOMPARE(d.review->Memo1->toPlainText(), QStringLiteral("цепочка смысла"));

        // A change of the screen's size keeps what the user wrote.
        d.review->resize(900, 700);
        QCOMPARE(d.review->Memo1->toPlainText(), QStringLiteral("цепочка смысла"));
    }

    // The review form is built on its own here, with no trainer window.
    void review_captionsAndLayout()
    {
        TestWorld world;
        auto* review = world.create<TFormKey2>();
        QCOMPARE(review->Label1->text(), QStringLiteral("Key words"));
        QCOMPARE(review->Label2->text(), QStringLiteral("List of Sence chain"));
        QCOMPARE(review->ButtonEnd->text(), QStringLiteral("Return"));
        QCOMPARE(review->LabelH->text(), QStringLiteral("Analize list of keywords. Type handly list of sence."));
        // LBFakt stays hidden, and Memo1 takes exactly its geometry.
        QVERIFY(!review->LBFakt->isVisibleTo(review));
        const int W = review->width();
        const int H = review->height();
        QCOMPARE(review->pos(), QPoint(0, 0));
        QCOMPARE(review->LBKey->x(), 50);
        // With W = 1000, the key list is (1000 - 200) / 2 = 400 px wide at x 50, and Memo1 starts
        // at 1000 / 2 + 50 = 550.
        QCOMPARE(review->LBKey->width(), (W - 200) / 2);
        QCOMPARE(review->LBKey->height(), H - 200);
        QCOMPARE(review->Memo1->geometry(), review->LBFakt->geometry());
        QCOMPARE(review->Memo1->x(), W / 2 + 50);
        QCOMPARE(review->Label2->x(), review->LBFakt->x() + 150);
        // bottom() is the last row inside the rectangle, so bottom() + 1 is the first row below
        // it; LabelH sits 10 px under that row.
        QCOMPARE(review->LabelH->y(), review->Memo1->geometry().bottom() + 1 + 10);
        QCOMPARE(review->ButtonEnd->y(), H - 50);
        // The return button keeps 10 px from the right edge and 50 px from the bottom.
        QCOMPARE(review->ButtonEnd->x(), W - review->ButtonEnd->width() - 10);
    }

    void exit_switchesTheTimerOff()
    {
        TestWorld world;
        Dominant d(world);
        d.window->show();
        QVERIFY(d.window->TimerPopUp->isActive());
        // Exit both hides the window and stops the pop-up timer.
        QTest::mouseClick(d.window->ButtonClose, Qt::LeftButton);
        QVERIFY(!d.window->isVisible());
        QVERIFY(!d.window->TimerPopUp->isActive());
    }

    void help_showsTheGuide()
    {
        TestWorld world;
        Dominant d(world);
        // The cancelled open enables help; ButtonHelpClick then hands the trainer's help file to
        // the help window.
        d.window->FileOpen();
        d.window->ButtonHelpClick();
        QCOMPARE(d.help->files, QStringList{world.path(QStringLiteral("help/helpKluch.rtf"))});
    }

    void layout_listAndSidePanels()
    {
        TestWorld world;
        Dominant d(world);
        TFormDominanta* window = d.window;
        window->resize(1024, 768);
        window->show();
        const int P = window->Panel1->width();
        // The left panel is at least 220 px wide, and the right panel matches it.
        QVERIFY(P >= 220);
        QCOMPARE(window->Panel3->width(), P);
        // In a 1024 px wide window the last column is 1023, so Panel3 is flush with the right
        // edge.
        QCOMPARE(window->Panel3->geometry().right(), 1023);
        QCOMPARE(window->LBKey->width(), P - 55);
        // At a height of 768 px the list is 568 px tall, and the line editor sits 10 px under it,
        // inside the left panel.
        QCOMPARE(window->LBKey->height(), 768 - 200);
        QCOMPARE(window->Edit1->y(), window->LBKey->geometry().bottom() + 1 + 10);
        QVERIFY(window->Edit1->geometry().bottom() < window->Panel1->height());
        QVERIFY(window->SpeedButton2->geometry().right() < P);
        const int panelHeight = window->Panel3->height();
        // Close stands 50 px and Help 90 px above the bottom of the right panel; Close ends 10 px
        // from the panel's right edge, and Help shares its x.
        QCOMPARE(window->ButtonClose->y(), panelHeight - 50);
        QCOMPARE(window->ButtonHelp->y(), panelHeight - 90);
        QCOMPARE(window->ButtonClose->geometry().right() + 1, P - 10);
        QCOMPARE(window->ButtonHelp->x(), window->ButtonClose->x());
    }
};

QTEST_MAIN(TestDominanta)
#include "tst_dominanta.moc"
