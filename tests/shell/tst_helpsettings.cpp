/*
 * Tests the help window and the user settings window inside a TestWorld. The TestWorld supplies
 * services, a roster of windows, a settings store, a scripted dialog record and a folder for
 * files. The help tests move activation between a caller and the help window, then check when the
 * help file is read again, how many error boxes appear and which window becomes its transient
 * parent. The settings tests seed the Speed_Main section, create the window, and drive its
 * buttons, font choices and language combo. They then destroy the roster and read back what the
 * window wrote to the store and to the phrase files.
 */
#include "common/TestWorld.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "shell/Help.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// A window that takes the user's fonts, recording each push in a log shared by all of them.
class FontTaker : public QorForm
{
public:
    // The log is held by reference, so it must still exist whenever the settings window pushes
    // fonts to this window.
    FontTaker(Services& services, const QString& name, QStringList& log) : QorForm(services, name), m_log(log) {}
    void userFontsChanged(const QFont& small, const QFont& big) override
    {
        // Each entry reads "name small big", for example "FormRead 20 17". A font sized in points
        // reports pixelSize -1, so the tests push pixel-sized fonts.
        m_log.append(QStringLiteral("%1 %2 %3").arg(objectName()).arg(small.pixelSize()).arg(big.pixelSize()));
    }

private:
    QStringList& m_log;
};

// Stands for any trainer that shows the help window.
class Caller : public QorForm
{
public:
    // The fixed object name gives the roster one known caller, whatever trainer it stands for.
    explicit Caller(Services& services) : QorForm(services, QStringLiteral("FormCaller")) {}
};

// Stands for a trainer with a phrase file: it looks its phrases up at creation and saves them at the end.
class Translated : public QorForm
{
public:
    Translated(Services& services, const QString& name) : QorForm(services, name) {}
    // The Help lookup result is thrown away, but the lookup still counts: the creation test shows
    // that a phrase missing from the pack is saved back as a bare "Help" line.
    void FormCreate() override
    {
        computeFolders();
        loadPhraseList();
        // Kept so the tests can see whether the Russian pack's translation reached the phrase list
        // when it was loaded.
        exitText = LookupPhrase(QStringLiteral("Exit"));
        LookupPhrase(QStringLiteral("Help"));
    }
    // The roster's destroyAll calls this, which is when the tests read the phrase files back.
    void FormDestroy() override { savePhraseList(); }
    QString exitText;
};

// Adding the window to the roster is what lets the settings window find it by name and lets
// destroyAll close it.
FontTaker* createTaker(TestWorld& world, const QString& name, QStringList& log)
{
    auto* window = new FontTaker(world.services, name, log);
    world.roster.add(window);
    return window;
}

// A pixel size gives exact numbers in the log and in label comparisons, whatever the screen DPI.
QFont pixelFont(int size)
{
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(size);
    return font;
}

// Shows a window and waits until the activation events have reached it.
void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    // Activation arrives through window-system events, so the comparison is retried until the
    // window really is active.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

} // namespace

class TestHelpSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The sizes are the design values; the editor leaves a 2-pixel border on every side (598 - 594
    // = 4, 384 - 380 = 4).
    void help_design()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help->size(), QSize(598, 384));
        QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(help->Editor->geometry(), QRect(2, 2, 594, 380));
        // Destroying the help window must not create a phrase file for it.
        world.roster.destroyAll();
        QVERIFY(!QFile::exists(world.path(QStringLiteral("localization/FormHelp"))));
    }

    void help_reloadsItsFileAtEveryActivation()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        auto* caller = world.create<Caller>();
        world.writeFile(QStringLiteral("help/a.rtf"), "{\\rtf1\\ansi Guide A}");
        world.writeFile(QStringLiteral("help/b.txt"), "Guide B");

        // The caller is made active first, so showHelp produces a real change of activation, which
        // is what makes the help window read its file.
        activate(caller);
        caller->showHelp(world.path(QStringLiteral("help/a.rtf")));
        // The content is checked only after the help window is active, because the reading happens
        // on activation.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide A"));

        // Another trainer asks: the second activation replaces the content.
        activate(caller);
        caller->showHelp(world.path(QStringLiteral("help/b.txt")));
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide B"));

        // Switching back to it reads the file again.
        world.writeFile(QStringLiteral("help/b.txt"), "Guide B, revised");
        activate(caller);
        activate(help);
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide B, revised"));
        // Three successful reads open no message box.
        QVERIFY(world.dialogs.shown.isEmpty());
    }

    // A desktop that does not activate the windows it shows: the help window reads its file when shown, and when
    // it is given another file while it shows.
    void help_filledWhenShown()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        world.writeFile(QStringLiteral("help/a.txt"), "Guide A");
        world.writeFile(QStringLiteral("help/b.txt"), "Guide B");
        help->setOpenArgument(world.path(QStringLiteral("help/a.txt")));
        help->show(); // no events processed: no activation yet
        // The content is already there straight after show, before any event is processed, so show
        // itself reads the file.
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide A"));
        help->setOpenArgument(world.path(QStringLiteral("help/b.txt")));
        // A second show while the window is already visible reads the new argument rather than
        // keeping Guide A.
        help->show();
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide B"));
    }

    // Showing and the activation that follows it read a missing file once: one message, not two.
    void help_missingFileReportedOnceWhenShown()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        auto* caller = world.create<Caller>();
        activate(caller);
        caller->showHelp(world.path(QStringLiteral("help/missing.rtf")));
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // Show and the activation that follows both come after the same request, but only one
        // error box may result.
        QCOMPARE(world.dialogs.shown.size(), 1);
    }

    void help_missingFile_reportsAndKeepsTheContent()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        auto* caller = world.create<Caller>();
        world.writeFile(QStringLiteral("help/a.txt"), "Guide A");
        help->setOpenArgument(world.path(QStringLiteral("help/a.txt")));
        // The help window is activated once so that it loads Guide A before the bad request.
        activate(help);
        activate(caller);
        caller->showHelp(world.path(QStringLiteral("help/missing.rtf")));
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // One error box, and the editor still holds the last good text rather than being emptied.
        QCOMPARE(world.dialogs.shown.size(), 1);
        QCOMPARE(world.dialogs.shown.first().kind, QStringLiteral("error"));
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide A"));
    }

    void help_notReloadedWhenItsOwnBoxCloses()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        world.writeFile(QStringLiteral("help/a.txt"), "Guide A");
        help->setOpenArgument(world.path(QStringLiteral("help/a.txt")));
        activate(help);
        // Changing the file lets a reload show up as "Changed".
        world.writeFile(QStringLiteral("help/a.txt"), "Changed");

        // A box of the window itself (an error box, say) takes the activation and gives it back.
        QDialog box(help);
        activate(&box);
        box.close();
        // The test gives activation back by hand after the box closes, as a window manager would.
        help->activateWindow(); // as the window manager does
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // Activation returning from the window's own child box does not reread the file, so the
        // old text stays.
        QCOMPARE(help->Editor->toPlainText(), QStringLiteral("Guide A"));
    }

    void help_shownFromAModalWindowIsNotBlockedByIt()
    {
        TestWorld world;
        auto* help = world.create<TFormHelp>();
        auto* trainer = world.create<Caller>();
        world.writeFile(QStringLiteral("help/a.txt"), "Guide A");
        // A non-null marker that can never equal a real window handle, so the final comparison
        // fails if the lambda never ran and also if the parent comes out null.
        QWindow* parent = reinterpret_cast<QWindow*>(1);
        // exec blocks in its own event loop, so the help request is queued to run inside that
        // modal loop.
        QTimer::singleShot(0, trainer, [&] {
            trainer->showHelp(world.path(QStringLiteral("help/a.txt")));
            // The parent is read while the modal dialog is still open, before reject ends exec.
            parent = help->windowHandle()->transientParent();
            // Ending the dialog returns control from exec so the test can finish.
            trainer->reject();
        });
        trainer->exec();
        // The help window is made transient for the modal trainer, so it sits above it instead of
        // being blocked behind it.
        QCOMPARE(parent, trainer->windowHandle());
    }

    void settings_defaults()
    {
        TestWorld world;
        auto* settings = world.create<TFormSettings>();
        QCOMPARE(settings->windowTitle(), QStringLiteral("User Settings"));
        // With an empty store the name falls back to Unknown and the heights to 12 and 24.
        QCOMPARE(settings->EditUserName->text(), QStringLiteral("Unknown"));
        // Positive stored heights are cell heights.
        QVERIFY(qAbs(QFontMetrics(settings->smallFont).height() - 12) <= 1);
        QVERIFY(qAbs(QFontMetrics(settings->bigFont).height() - 24) <= 1);
        QCOMPARE(settings->LabelSmall->font(), settings->smallFont);
        QCOMPARE(settings->LabelBig->font(), settings->bigFont);
        // The check box exists but is hidden in every setup these tests use.
        QVERIFY(settings->CheckBox1->isHidden());
    }

    void settings_storedHeightsComeBackWithTheDesignFace()
    {
        TestWorld world;
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("UserName"), QStringLiteral("Ann"));
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("SmallHeight"), QStringLiteral("15"));
        // A negative stored height is a character height, so -40 must give pixelSize 40, while the
        // positive 15 is a cell height checked through the font metrics.
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("BigHeight"), QStringLiteral("-40"));
        QStringList log;
        createTaker(world, QStringLiteral("FormRead"), log);
        auto* settings = world.create<TFormSettings>();
        QCOMPARE(settings->EditUserName->text(), QStringLiteral("Ann"));
        QVERIFY(qAbs(QFontMetrics(settings->smallFont).height() - 15) <= 1);
        QCOMPARE(settings->bigFont.pixelSize(), 40); // negative: the character height
        // Only the height is stored; the family falls back to the design face.
        QCOMPARE(settings->smallFont.family(), QStringLiteral("MS Sans Serif"));
        // Nothing is pushed at creation.
        QVERIFY(log.isEmpty());
        // Unchanged heights are written back as they were read.
        world.roster.destroyAll();
        // Nothing was changed, so 15 and -40 come back unchanged, signs included.
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_Main"), QStringLiteral("SmallHeight"), 0), 15);
        QCOMPARE(world.settings.ReadInteger(QStringLiteral("Speed_Main"), QStringLiteral("BigHeight"), 0), -40);
    }

    void settings_fontChangesArePushedInOrder()
    {
        TestWorld world;
        QStringList log;
        // Created out of order, and without the letter-counting trainer: the push follows the table's order and
        // skips the windows that do not exist.
        createTaker(world, QStringLiteral("FormShultz"), log);
        createTaker(world, QStringLiteral("FormRead"), log);
        auto* settings = world.create<TFormSettings>();

        // Choosing the small font leaves the big one as it is, so the expected entries carry its
        // current size.
        const int big = settings->bigFont.pixelSize();
        const QStringList pushed{QStringLiteral("FormRead 20 %1").arg(big),
                                 QStringLiteral("FormShultz 20 %1").arg(big)};
        // The font dialog's answer is queued before the click that opens it.
        world.dialogs.fonts.enqueue(pixelFont(20));
        settings->Button1->click();
        QCOMPARE(settings->LabelSmall->font(), pixelFont(20));
        QCOMPARE(log, pushed);

        // Cancel keeps the font but pushes both again.
        log.clear();
        // No font is queued, so the dialog acts as cancelled; the big font stays the same, yet
        // both windows are pushed again.
        settings->Button2->click();
        QCOMPARE(settings->bigFont.pixelSize(), big);
        QCOMPARE(log, pushed);
        // The cancelled dialog is still recorded as a font dialog.
        QCOMPARE(world.dialogs.shown.last().kind, QStringLiteral("font"));
    }

    void settings_staysOnTheScreenWhateverTheFonts_data()
    {
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("big");
        QTest::addColumn<bool>("whole");
        // The rows marked false are too large to fit, so for them only the window's place on the
        // screen and the other controls are checked, not the samples.
        QTest::addRow("design sizes") << 17 << 32 << true;
        QTest::addRow("48 pt big font") << 17 << 64 << true;
        QTest::addRow("both huge") << 200 << 400 << false;
        QTest::addRow("big font wider than the screen") << 17 << 250 << false;
    }

    void settings_staysOnTheScreenWhateverTheFonts()
    {
        QFETCH(int, small);
        QFETCH(int, big);
        QFETCH(bool, whole);
        TestWorld world;
        auto* settings = world.create<TFormSettings>();
        settings->show();
        // Chosen while the window is open, as the user does.
        QFont bold = pixelFont(big);
        bold.setBold(true);
        world.dialogs.fonts.enqueue(pixelFont(small));
        // Small and Big take the queued fonts in order: first the small sample, then the bold big
        // one.
        settings->Small();
        world.dialogs.fonts.enqueue(bold);
        settings->Big();

        // availableGeometry leaves out the areas the desktop reserves, so the whole frame must fit
        // inside what is really usable.
        const QRect room = settings->screen()->availableGeometry();
        QVERIFY2(room.contains(settings->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                          .arg(settings->width())
                                                                          .arg(settings->height())
                                                                          .arg(settings->x())
                                                                          .arg(settings->y())));
        // The samples keep their fonts, shown whole while the window fits the screen.
        QCOMPARE(settings->LabelBig->font().pixelSize(), big);
        QCOMPARE(settings->LabelSmall->font().pixelSize(), small);
        for (QLabel* sample : {settings->LabelSmall, settings->LabelBig}) {
            const QSize hint = sample->sizeHint();
            const bool shownWhole = sample->width() >= hint.width() && sample->height() >= hint.height();
            // shownWhole is worked out for every row but asserted only where the fonts can fit.
            if (whole)
                QVERIFY(shownWhole);
        }
        // The other controls keep their room.
        QVERIFY(settings->EditUserName->isVisible() && settings->EditUserName->width() >= 220);
        // The bottom-right corner of Button3, the button that closes the window, must stay on the
        // screen so it can still be pressed.
        QVERIFY(room.contains(settings->Button3->mapToGlobal(settings->Button3->rect().bottomRight())));
    }

    void settings_okNeedsAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closes");
        // Leading and trailing blanks are allowed as long as some other character remains; "   "
        // counts as empty.
        QTest::addRow("name") << " Ann " << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("blanks") << "   " << false;
    }

    void settings_okNeedsAName()
    {
        QFETCH(QString, name);
        QFETCH(bool, closes);
        TestWorld world;
        auto* settings = world.create<TFormSettings>();
        settings->show();
        settings->EditUserName->setText(name);
        settings->Button3->click();
        QCOMPARE(settings->isVisible(), !closes);
        // A refused name shows exactly one message and leaves the window open; an accepted one
        // shows no message.
        QCOMPARE(world.dialogs.messages(),
                 closes ? QStringList{}
                        : QStringList{QStringLiteral("Пожалуйста, заполните поле \"Имя пользователя\"")});
    }

    void settings_destroyWritesNameAndHeights()
    {
        TestWorld world;
        auto* settings = world.create<TFormSettings>();
        settings->EditUserName->setText(QStringLiteral(" Анна "));
        world.dialogs.fonts.enqueue(pixelFont(31));
        settings->Big();
        world.roster.destroyAll();
        SettingsStore& store = world.settings;
        QCOMPARE(store.ReadString(QStringLiteral("Speed_Main"), QStringLiteral("UserName"), QString()),
                 QStringLiteral(" Анна "));
        // The small font was not touched, so its default cell height 12 is stored; the chosen
        // 31-pixel big font is stored as -31, a character height.
        QCOMPARE(store.ReadInteger(QStringLiteral("Speed_Main"), QStringLiteral("SmallHeight"), 0), 12);
        QCOMPARE(store.ReadInteger(QStringLiteral("Speed_Main"), QStringLiteral("BigHeight"), 0), -31);
        // The settings window writes no phrase file for itself.
        QVERIFY(!QFile::exists(world.path(QStringLiteral("localization/FormSettings"))));
    }

    void settings_chosenFontsAreStoredByTheirCharacterHeight()
    {
        TestWorld world;
        auto* settings = world.create<TFormSettings>();
        QFont points(QStringLiteral("Serif"));
        points.setPointSize(18);
        world.dialogs.fonts.enqueue(points);
        settings->Small();
        world.roster.destroyAll();
        const int height = world.settings.ReadInteger(QStringLiteral("Speed_Main"), QStringLiteral("SmallHeight"), 0);
        // The stored value is the font's resolved pixel size, negated to mark it as a character
        // height.
        QCOMPARE(height, -QFontInfo(points).pixelSize());
        // An 18-point font is more than 18 pixels at any DPI above 72 (24 pixels at 96 DPI), so
        // -18 or above would mean points were stored.
        QVERIFY(height < -18); // pixels, not points
    }

    void settings_languageComesFromTheStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("en") << "en"
                            << "English";
        QTest::addRow("ru") << "ru"
                            << "Русский";
    }

    // The stored choice is shown, and written back at the end.
    void settings_languageComesFromTheStore()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TestWorld world;
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), stored);
        auto* settings = world.create<TFormSettings>();
        QCOMPARE(settings->ComboLanguage->currentText(), shown);
        // The note says the language changes at the next start, which is why choosing one only
        // writes files.
        QVERIFY(settings->LabelLanguageNote->text().contains(QStringLiteral("next start")));
        // The store is overwritten after creation, so what ends up stored must come from the
        // window's own copy.
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QStringLiteral("xx"));
        world.roster.destroyAll();
        // destroyAll writes back the language the window read, replacing "xx".
        QCOMPARE(world.settings.ReadString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QString()),
                 stored);
    }

    // Choosing Russian writes the pack's translations into the phrase files of the windows that have a pack, keeping
    // the user's own lines; the program's end keeps them; choosing English takes them out again.
    void settings_languageSwitchWritesThePhraseFiles()
    {
        TestWorld world;
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QStringLiteral("en"));
        // localization/ru holds one pack file per window name.
        QDir(world.path(QStringLiteral("localization"))).mkpath(QStringLiteral("ru"));
        writeLines(world.path(QStringLiteral("localization/ru/FormTrainer")),
                   {QStringLiteral("Exit\tВыход"), QStringLiteral("Help\tСправка")});
        // The user's own phrase file: one line overrides the pack's Help, and one line is the
        // user's own.
        writeLines(world.path(QStringLiteral("localization/FormTrainer")),
                   {QStringLiteral("Help=Помощь"), QStringLiteral("Mine Моё")});
        auto* trainer = new Translated(world.services, QStringLiteral("FormTrainer"));
        world.roster.add(trainer);
        trainer->FormCreate();
        auto* plain = new Translated(world.services, QStringLiteral("FormPlain"));
        world.roster.add(plain);
        plain->FormCreate();
        auto* settings = world.create<TFormSettings>();
        // With English stored, loading does not add the pack, so Exit stays untranslated.
        QCOMPARE(trainer->exitText, QStringLiteral("Exit"));

        const QString file = world.path(QStringLiteral("localization/FormTrainer"));
        // The pack adds only Exit; the user's Help line wins over the pack's, and the user's own
        // line is kept.
        const QStringList russian{QStringLiteral("Exit\tВыход"), QStringLiteral("Help=Помощь"),
                                  QStringLiteral("Mine Моё")};
        settings->ComboLanguage->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand.
        Q_EMIT settings->ComboLanguage->activated(1);
        QCOMPARE(world.settings.ReadString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QString()),
                 QStringLiteral("ru"));
        // The phrase file is rewritten at once, not at destroy time.
        QCOMPARE(readLines(file), russian);
        // A window without a pack gets no phrase file from the switch.
        QVERIFY(!QFile::exists(world.path(QStringLiteral("localization/FormPlain"))));

        settings->ComboLanguage->setCurrentIndex(0);
        Q_EMIT settings->ComboLanguage->activated(0);
        // Switching back to English turns Exit into a bare key again and leaves the user's lines
        // alone.
        QCOMPARE(readLines(file),
                 (QStringList{QStringLiteral("Exit"), QStringLiteral("Help=Помощь"), QStringLiteral("Mine Моё")}));

        settings->ComboLanguage->setCurrentIndex(1);
        Q_EMIT settings->ComboLanguage->activated(1);
        world.roster.destroyAll();
        // Saving at destroy keeps the Russian lines, so each window's list in memory was changed
        // by the switch as well.
        QCOMPARE(readLines(file), russian);
        QVERIFY(world.dialogs.messages().isEmpty());
    }

    // With Russian chosen, a window's phrase list takes the pack's translations when it is loaded, so the first run
    // on a Russian desktop is Russian too.
    void settings_russianPackJoinsThePhraseListAtCreation()
    {
        TestWorld world;
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QStringLiteral("ru"));
        QDir(world.path(QStringLiteral("localization"))).mkpath(QStringLiteral("ru"));
        writeLines(world.path(QStringLiteral("localization/ru/FormTrainer")), {QStringLiteral("Exit\tВыход")});
        auto* trainer = new Translated(world.services, QStringLiteral("FormTrainer"));
        world.roster.add(trainer);
        trainer->FormCreate();
        // With Russian stored, the pack is merged as the list loads, so the lookup already returns
        // the translation.
        QCOMPARE(trainer->exitText, QStringLiteral("Выход"));
        world.roster.destroyAll();
        // The saved file holds the pack line, then the bare Help added by the lookup at creation.
        QCOMPARE(readLines(world.path(QStringLiteral("localization/FormTrainer"))),
                 (QStringList{QStringLiteral("Exit\tВыход"), QStringLiteral("Help")}));
    }

    // A phrase file that cannot be written is reported once; the other windows still get theirs.
    void settings_languageSwitchReportsAFileItCannotWrite()
    {
        TestWorld world;
        QDir(world.path(QStringLiteral("localization"))).mkpath(QStringLiteral("ru"));
        // Both windows get a pack and a phrase list before the settings window exists.
        for (const char* name : {"FormA", "FormB"}) {
            writeLines(world.path(QStringLiteral("localization/ru/") + name), {QStringLiteral("Exit\tВыход")});
            auto* window = new Translated(world.services, QString::fromLatin1(name));
            world.roster.add(window);
            window->FormCreate();
        }
        // A folder where FormA's phrase file would be.
        QVERIFY(QDir(world.path(QStringLiteral("localization"))).mkpath(QStringLiteral("FormA")));
        auto* settings = world.create<TFormSettings>();
        settings->ComboLanguage->setCurrentIndex(1);
        Q_EMIT settings->ComboLanguage->activated(1);
        // The failed write is reported once, and the loop goes on to FormB, whose file gets the
        // pack line.
        QCOMPARE(world.dialogs.messages().size(), 1);
        QCOMPARE(readLines(world.path(QStringLiteral("localization/FormB"))).constFirst(),
                 QStringLiteral("Exit\tВыход"));
        QDir(world.path(QStringLiteral("localization/FormA"))).removeRecursively();
    }
};

// QTEST_MAIN creates the QApplication that the activation checks rely on.
QTEST_MAIN(TestHelpSettings)
#include "tst_helpsettings.moc"
