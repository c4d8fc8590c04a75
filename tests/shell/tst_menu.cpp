/*
 * Drives the main menu form through its command entry point, Flash1FSCommand, and checks which
 * roster windows each command opens, whether they open modally or modelessly, when the menu
 * closes, and how the book command reports a missing archive or application. Stub windows stand in
 * for the trainers. MenuWorld builds a TestWorld, a menu and one StubWindow per name in kWindows,
 * and most dispatch rows compare its opened() summary. Later tests load the QML movies in a
 * MoviePlayer and click or type at them to check the commands their tiles send and the shared
 * mouse and keyboard selection. The last tests check that the splash screen can be closed only by
 * its timer or an exact quit.
 */
#include "common/TestWorld.h"
#include "platform/MoviePlayer.h"
#include "shell/Menue.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace {

// A window of the roster that records how the menu opened it.
class StubWindow : public QorForm
{
public:
    StubWindow(Services& services, const QString& name) : QorForm(services, name) {}
    // Counts the call and raises runningModally only while whileModal runs, so a test can act from
    // inside a modal window, much as a nested event loop would allow; it returns 0 at once without
    // blocking.
    int exec() override
    {
        ++execs;
        runningModally = true;
        if (whileModal)
            whileModal();
        runningModally = false;
        return 0;
    }
    // Keeps every argument in call order, so a test can check exactly what the menu handed over
    // and how often.
    void setOpenArgument(const QString& argument) override { arguments.append(argument); }

    // Number of modal opens; opened() marks any nonzero count with a trailing star.
    int execs = 0;
    // True only while exec is inside whileModal.
    bool runningModally = false;
    QStringList arguments;
    // Optional hook run inside exec; when empty, exec returns straight away.
    std::function<void()> whileModal;
};

// Names of the stubs every MenuWorld registers; this order fixes the order opened() reports in, so
// INDEXER yields FormSlova before FormSlovaDir* because FormSlova comes first here.
const QStringList kWindows = {"FormIzbytok", "FormFindWord", "FormBezProbelov", "FormKarto",    "FormDominanta",
                              "FormUgol",    "FormShultz",   "FormRead",        "FormAnaliz",   "Metronom",
                              "FormSlova",   "FormSlovaDir", "Form7bloks",      "FormSettings", "FormProgress"};

// A fresh menu with a stub for every name in kWindows, each reachable by name through stubs.
struct MenuWorld
{
    // The menu's own texts come in the stored interface language ("en", "ru"; none: the desktop's).
    explicit MenuWorld(const QString& language = QString())
    {
        // The setting is written before the menu exists; an empty language writes nothing and
        // leaves the world's default.
        if (!language.isEmpty())
            world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), language);
        menu = world.create<TFormMenue>();
        for (const auto& name : kWindows) {
            // Each stub goes into the roster, the only place the menu can find windows, as
            // dispatch_windowMissingFromTheRosterDoesNothing shows; the hash keeps a pointer for
            // later checks.
            auto* w = new StubWindow(world.services, name);
            world.roster.add(w);
            stubs.insert(name, w);
        }
        // Shown so that tests can assert the menu hides once a quit arrives.
        menu->show();
    }
    // Windows that were opened, modally ("name*") or modelessly ("name").
    QStringList opened() const
    {
        // A window opened both ways appears twice, first starred and then bare; a modal window
        // that returned hidden appears only starred.
        QStringList names;
        for (const auto& name : kWindows) {
            if (stubs[name]->execs)
                names.append(name + "*");
            if (stubs[name]->isVisible())
                names.append(name);
        }
        // An empty list means no window was opened either way.
        return names;
    }

    TestWorld world;
    TFormMenue* menu;
    QHash<QString, StubWindow*> stubs;
};

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows cover lower case, mixed case, digits and Cyrillic; only Latin letters change, so the
    // Cyrillic row comes back unchanged.
    void menuCommand_upperCasesAsciiOnly_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("command");
        QTest::addRow("lower") << "foto"
                               << "FOTO";
        QTest::addRow("mixed") << "ShUlTz"
                               << "SHULTZ";
        QTest::addRow("digits kept") << "7bloks"
                                     << "7BLOKS";
        QTest::addRow("Cyrillic untouched") << "фото"
                                            << "фото";
    }

    void menuCommand_upperCasesAsciiOnly()
    {
        QFETCH(QString, args);
        QFETCH(QString, command);
        // menuCommand is static, so no menu is needed here.
        QCOMPARE(TFormMenue::menuCommand(args), command);
    }

    // The first column is Flash1FSCommand's first argument (quit, menu or empty) and the second is
    // the tile name; the name is upper-cased before lookup, so foto and progress still match.
    void dispatch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("menuCloses");
        QTest::addRow("FOTO") << ""
                              << "FOTO" << QStringList{"FormRead*"} << false;
        QTest::addRow("foto in lower case") << ""
                                            << "foto" << QStringList{"FormRead*"} << false;
        QTest::addRow("every modal command") << ""
                                             << "DOBLANKS" << QStringList{"FormBezProbelov*"} << false;
        QTest::addRow("FINDWORD") << ""
                                  << "FINDWORD" << QStringList{"FormFindWord*"} << false;
        QTest::addRow("BUKVA") << ""
                               << "BUKVA" << QStringList{"FormKarto*"} << false;
        QTest::addRow("DOMINANTA") << ""
                                   << "DOMINANTA" << QStringList{"FormDominanta*"} << false;
        QTest::addRow("METRONOM") << ""
                                  << "METRONOM" << QStringList{"Metronom*"} << false;
        QTest::addRow("CHASTOTA") << ""
                                  << "CHASTOTA" << QStringList{"FormAnaliz*"} << false;
        QTest::addRow("7BLOKS") << ""
                                << "7BLOKS" << QStringList{"Form7bloks*"} << false;
        QTest::addRow("FONT") << ""
                              << "FONT" << QStringList{"FormSettings*"} << false;
        QTest::addRow("PROGRESS") << ""
                                  << "progress" << QStringList{"FormProgress*"} << false;
        // UGOL and SHULTZ show their windows without exec, so their names appear unstarred.
        QTest::addRow("UGOL is modeless") << ""
                                          << "UGOL" << QStringList{"FormUgol"} << false;
        QTest::addRow("SHULTZ is modeless") << ""
                                            << "Shultz" << QStringList{"FormShultz"} << false;
        QTest::addRow("INDEXER shows the indexer, then the catalogue modally")
            << ""
            << "INDEXER" << QStringList{"FormSlova", "FormSlovaDir*"} << false;
        QTest::addRow("MIX opens the excessive-text trainer") << ""
                                                              << "MIX" << QStringList{"FormIzbytok*"} << false;
        QTest::addRow("unknown command does nothing") << ""
                                                      << "PLAY" << QStringList{} << false;
        // Only the exact lowercase quit closes the menu; QUIT and Quit are ignored.
        QTest::addRow("quit exactly ends") << "quit"
                                           << "" << QStringList{} << true;
        QTest::addRow("QUIT does not end") << "QUIT"
                                           << "" << QStringList{} << false;
        QTest::addRow("Quit does not end") << "Quit"
                                           << "" << QStringList{} << false;
        // With a command and quit together, the command's window opens first and then the menu
        // finishes.
        QTest::addRow("FOTO then quit") << "quit"
                                        << "FOTO" << QStringList{"FormRead*"} << true;
        // MIX and ZADOM both open FormIzbytok and, unlike the other commands, keep the menu open
        // even when quit is given.
        QTest::addRow("MIX skips the quit test") << "quit"
                                                 << "MIX" << QStringList{"FormIzbytok*"} << false;
        QTest::addRow("ZADOM skips the quit test") << "quit"
                                                   << "zadom" << QStringList{"FormIzbytok*"} << false;
        // An unknown tile opens nothing but does not stop quit from ending the menu.
        QTest::addRow("unknown command then quit") << "quit"
                                                   << "NOTHING" << QStringList{} << true;
    }

    // Each row runs on its own MenuWorld; no row may show a dialog, since only BOOK reports
    // through dialogs.
    void dispatch()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        QFETCH(QStringList, opened);
        QFETCH(bool, menuCloses);
        MenuWorld m;
        // Counting finished signals tells a menu that ended from one that was only hidden.
        QSignalSpy finished(m.menu, &QDialog::finished);
        m.menu->Flash1FSCommand(command, args);
        QCOMPARE(m.opened(), opened);
        QCOMPARE(finished.size(), menuCloses ? 1 : 0);
        // The menu is expected to be hidden exactly when it finished.
        QCOMPARE(m.menu->isVisible(), !menuCloses);
        QVERIFY(m.world.dialogs.shown.isEmpty());
    }

    // Two commands on one menu: vowel reaches FormIzbytok upper-cased as VOWEL, and INDEXER hands
    // FormSlova the fixed help path; each stub records exactly one argument.
    void dispatch_argumentsHandedOver()
    {
        MenuWorld m;
        m.menu->Flash1FSCommand("", "vowel");
        m.menu->Flash1FSCommand("", "INDEXER");
        QCOMPARE(m.stubs["FormIzbytok"]->arguments, QStringList{"VOWEL"});
        QCOMPARE(m.stubs["FormSlova"]->arguments, QStringList{"help/helpIndex.rtf"});
    }

    void dispatch_quitAfterTheModalWindowCloses()
    {
        MenuWorld m;
        bool menuVisibleWhileModal = false;
        // The hook samples the menu's visibility while FormRead's exec runs, so the menu must
        // still be visible then and hide only after exec returns.
        m.stubs["FormRead"]->whileModal = [&] { menuVisibleWhileModal = m.menu->isVisible(); };
        m.menu->Flash1FSCommand("quit", "FOTO");
        QVERIFY(menuVisibleWhileModal);
        QVERIFY(!m.menu->isVisible());
    }

    void dispatch_bookOpensTheArchive_data()
    {
        // present decides whether help/book.zip exists, applicationFound sets the launcher's
        // outcome, handedOver says whether the path should reach the launcher, and message is the
        // expected start of the notice, empty for none.
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("applicationFound");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("language");
        // The first argument, menu, shows that BOOK is dispatched with a non-quit first argument.
        QTest::addRow("opened by its application") << true << true << true << QString() << "en";
        QTest::addRow("no application: a clear message")
            << true << false << true << "No application could open the book"
            << "en";
        // A missing archive is never handed to the launcher, even though the launcher would
        // succeed.
        QTest::addRow("missing archive: said so, nothing started") << false << true << false << "The book is missing"
                                                                   << "en";
        QTest::addRow("no application, in Russian")
            << true << false << true << "Ни одна программа не смогла открыть книгу"
            << "ru";
        QTest::addRow("missing archive, in Russian") << false << true << false << "Книга не найдена"
                                                     << "ru";
    }
    void dispatch_bookOpensTheArchive()
    {
        QFETCH(bool, present);
        QFETCH(bool, applicationFound);
        QFETCH(bool, handedOver);
        QFETCH(QString, message);
        QFETCH(QString, language);
        // The language is stored before the menu is built, which picks the notice's wording.
        MenuWorld m(language);
        if (present)
            m.world.writeFile("help/book.zip", "PK");
        m.world.programs.openSucceeds = applicationFound;
        m.menu->Flash1FSCommand("menu", "BOOK");
        // The expected path is installRoot followed directly by the relative name; every notice
        // must contain it.
        const QString book = m.world.installRoot() + "help/book.zip";
        QCOMPARE(m.world.programs.opened, handedOver ? QStringList{book} : QStringList{});
        if (message.isEmpty()) {
            QVERIFY(m.world.dialogs.shown.isEmpty());
        } else {
            QCOMPARE(m.world.dialogs.shown.size(), 1);
            QCOMPARE(m.world.dialogs.shown[0].kind, QString("message"));
            // startsWith allows more text after the message; on failure the whole notice is
            // printed.
            QVERIFY2(m.world.dialogs.shown[0].text.startsWith(message), qPrintable(m.world.dialogs.shown[0].text));
            QVERIFY(m.world.dialogs.shown[0].text.contains(book));
        }
        // The menu stays and takes the next command.
        QVERIFY(m.menu->isVisible());
        // A second command proves the menu still dispatches after any BOOK outcome.
        m.menu->Flash1FSCommand("menu", "FOTO");
        QCOMPARE(m.stubs["FormRead"]->execs, 1);
    }

    // Commands sent while FormRead is modal wait: SHULTZ is not yet visible inside the hook, and
    // both SHULTZ and FONT run after FOTO's exec returns.
    void dispatch_commandsDuringAModalWindowWaitForIt()
    {
        MenuWorld m;
        bool shultzShownDuringRead = true;
        // The hook re-enters Flash1FSCommand, just as a movie click during a modal window would.
        m.stubs["FormRead"]->whileModal = [&] {
            m.menu->Flash1FSCommand("menu", "SHULTZ");
            m.menu->Flash1FSCommand("menu", "FONT");
            shultzShownDuringRead = m.stubs["FormShultz"]->isVisible();
        };
        m.menu->Flash1FSCommand("menu", "FOTO");
        QVERIFY(!shultzShownDuringRead);
        QVERIFY(m.stubs["FormShultz"]->isVisible());
        QCOMPARE(m.stubs["FormSettings"]->execs, 1);
    }

    // A quit sent during the modal window hides the menu once that window returns, and a command
    // sent after it is dropped, so FormSettings never opens.
    void dispatch_quitDuringAModalWindowDropsLaterCommands()
    {
        MenuWorld m;
        m.stubs["FormRead"]->whileModal = [&] {
            m.menu->Flash1FSCommand("quit", "");
            m.menu->Flash1FSCommand("menu", "FONT");
        };
        m.menu->Flash1FSCommand("menu", "FOTO");
        QVERIFY(!m.menu->isVisible());
        QCOMPARE(m.stubs["FormSettings"]->execs, 0);
    }

    // No stubs are registered, so each command finds no window; the menu stays open and no dialog
    // is shown, not even for INDEXER's two windows.
    void dispatch_windowMissingFromTheRosterDoesNothing()
    {
        TestWorld world;
        auto* menu = world.create<TFormMenue>();
        menu->show();
        menu->Flash1FSCommand("", "FOTO");
        menu->Flash1FSCommand("", "MIX");
        menu->Flash1FSCommand("", "INDEXER");
        QVERIFY(menu->isVisible());
        QVERIFY(world.dialogs.shown.isEmpty());
    }

    // Escape, which rejects a QDialog by default, must leave the menu visible.
    void menu_escapeDoesNotEndTheProgram()
    {
        MenuWorld m;
        QTest::keyClick(m.menu, Qt::Key_Escape);
        QVERIFY(m.menu->isVisible());
    }

    // MenuWorld installs no movie, so the player stays hidden and Label1 shows the notice centred;
    // the checks use integer division, so a menu 800 wide with a label 300 wide puts the label's
    // left edge at 250.
    void menu_missingMovieShowsTheNotice()
    {
        MenuWorld m;
        QVERIFY(!m.menu->Flash1->isVisible());
        QVERIFY(m.menu->Label1->isVisible());
        QCOMPARE(m.menu->Label1->text(), QStringLiteral("Please install FLASH player for playing this software"));
        const QRect label = m.menu->Label1->geometry();
        QCOMPARE(label.left(), (m.menu->width() - label.width()) / 2);
        QCOMPARE(label.top(), (m.menu->height() - label.height()) / 2);
    }

    void menu_namesTilesInTheInterfaceLanguageFirst_data()
    {
        // first is the tile name expected in the interface language, second the name in the other
        // language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addRow("en") << "en"
                            << "Flash reading"
                            << "Фотовспышка";
        QTest::addRow("ru") << "ru"
                            << "Фотовспышка"
                            << "Flash reading";
    }

    // The menu hands the interface language to its movie, which names each tile in it first and in the other
    // language below, smaller.
    void menu_namesTilesInTheInterfaceLanguageFirst()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TestWorld world;
        // Unlike MenuWorld, this world installs the menu movie so that Flash1 really loads it.
        world.install(QStringLiteral("flash/menue_read.qml"), QStringLiteral("flash/menue_read.qml"));
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), language);
        auto* menu = world.create<TFormMenue>();
        QVERIFY(menu->Flash1->isLoaded());
        // The movie's root receives the stored language as its language property.
        QCOMPARE(menu->Flash1->rootObject()->property("language").toString(), language);
        const QQuickItem* tile = menu->Flash1->rootObject()->findChild<QQuickItem*>(QStringLiteral("tile_FOTO"));
        QVERIFY(tile);
        QHash<QString, const QQuickItem*> texts;
        // Collects every descendant of the FOTO tile that has a text property, keyed by that text;
        // a repeated text keeps the last item found.
        for (const QQuickItem* item : tile->findChildren<QQuickItem*>())
            if (item->property("text").isValid())
                texts.insert(item->property("text").toString(), item);
        QVERIFY(texts.contains(first) && texts.contains(second));
        // The names' column is laid out when the movie is drawn.
        menu->show();
        // QTRY_VERIFY polls, since positions settle only after show; the first name must sit
        // higher and use the larger pixel size.
        QTRY_VERIFY(texts[first]->y() < texts[second]->y());
        QVERIFY(texts[first]->property("font").value<QFont>().pixelSize() >
                texts[second]->property("font").value<QFont>().pixelSize());
    }

    // A movie that does not declare a property the player sets still plays.
    void movies_propertyTheMovieLacksIsIgnored()
    {
        // The movie is written to a temporary folder: a bare Item that declares only the fscommand
        // signal and no language property.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("movie.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { signal fscommand(string command, string args) }\n");
        file.close();
        MoviePlayer player;
        // The property is set before the movie, so the player must apply it on load and skip it
        // without a load error.
        player.setMovieProperty("language", QStringLiteral("ru"));
        player.setMovie(file.fileName());
        QVERIFY(player.isLoaded());
        QVERIFY2(player.loadErrors().isEmpty(), qPrintable(player.loadErrors().join('\n')));
        // An invalid variant shows no dynamic property was added to the root either.
        QVERIFY(!player.rootObject()->property("language").isValid());
    }

    // close() is refused while Timer1 runs; QUIT does nothing, and only the exact lowercase quit
    // closes the splash and stops the timer.
    void splash_refusesToCloseWhileItsTimerRuns()
    {
        TestWorld world;
        TSplashForm splash(world.services);
        // FormCreate must run before show so that the title and the timer are set up.
        splash.FormCreate();
        splash.show();
        QCOMPARE(splash.windowTitle(), QStringLiteral("On Start form"));
        // Interval in milliseconds, so the splash waits twelve seconds on its own.
        QCOMPARE(splash.Timer1->interval(), 12000);
        QVERIFY(splash.Timer1->isActive());
        splash.close();
        QVERIFY(splash.isVisible());
        splash.FlashFSCommand("QUIT", "");
        QVERIFY(splash.isVisible());
        splash.FlashFSCommand("quit", "");
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
    }

    // Calling the timer's slot directly closes the splash without waiting and leaves the timer
    // stopped.
    void splash_timerClosesIt()
    {
        TestWorld world;
        TSplashForm splash(world.services);
        splash.FormCreate();
        splash.show();
        splash.Timer1Timer();
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
    }

    void movies_loadWithoutErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("start") << "read_start.qml";
        QTest::addRow("menu") << "menue_read.qml";
    }

    // Each shipped movie plays for 300 ms, so errors raised while running, not only at load, reach
    // loadErrors.
    void movies_loadWithoutErrors()
    {
        QFETCH(QString, file);
        MoviePlayer player;
        player.resize(1024, 768);
        // QOR_DATA_DIR is a build-time string literal, joined here to the flash folder by literal
        // concatenation.
        player.setMovie(QStringLiteral(QOR_DATA_DIR "/flash/") + file);
        player.show();
        QVERIFY2(player.isLoaded(), qPrintable(player.loadErrors().join('\n')));
        player.Play();
        QTest::qWait(300);
        player.Stop();
        QVERIFY2(player.loadErrors().isEmpty(), qPrintable(player.loadErrors().join('\n')));
    }

    // A left click at the centre of a 1024 by 768 player ends the start screen with quit and an
    // empty argument.
    void movies_startScreenSkipsOnAClick()
    {
        MoviePlayer player;
        player.resize(1024, 768);
        player.setMovie(QStringLiteral(QOR_DATA_DIR "/flash/read_start.qml"));
        player.show();
        // The window must be exposed before the click, or the click would reach nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QSignalSpy commands(&player, &MoviePlayer::FSCommand);
        QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(512, 384));
        QTRY_VERIFY(!commands.isEmpty());
        QCOMPARE(commands.constFirst(), (QVariantList{"quit", ""}));
    }

    // One row per entry of TFormMenue::commands(), plus four mode tiles and the quit tile; the
    // quit tile is named QUIT but sends quit with an empty argument, not menu.
    void movies_menuTilesSendTheirCommands_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QVariantList>("command");
        for (const auto& row : TFormMenue::commands())
            QTest::addRow("%s", row.command)
                << QString::fromLatin1(row.command) << QVariantList{"menu", QString::fromLatin1(row.command)};
        for (const char* mode : {"MIX", "ZADOM", "VOWEL", "RANDOM"})
            QTest::addRow("%s", mode) << QString::fromLatin1(mode) << QVariantList{"menu", QString::fromLatin1(mode)};
        QTest::addRow("quit") << "QUIT" << QVariantList{"quit", ""};
    }

    void movies_menuTilesSendTheirCommands()
    {
        QFETCH(QString, tile);
        QFETCH(QVariantList, command);
        MoviePlayer player;
        player.resize(1024, 768);
        player.setMovie(QStringLiteral(QOR_DATA_DIR "/flash/menue_read.qml"));
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        player.Play();
        QVERIFY(player.isLoaded());
        // Tiles are found by object name, tile_ followed by the command.
        auto* item = player.rootObject()->findChild<QQuickItem*>("tile_" + tile);
        QVERIFY2(item, qPrintable("no tile_" + tile));
        QSignalSpy commands(&player, &MoviePlayer::FSCommand);
        // Stopping the menu ends its entrance animation: every tile stands in its place.
        player.Stop();
        // The tile's centre is mapped to scene coordinates and clicked there.
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&player, Qt::LeftButton, {}, middle.toPoint());
        // Exactly one command per click; QTRY_COMPARE waits for it.
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands.constFirst(), command);
    }

    void menu_keyboardReachesTheMovieAfterAWindowCloses_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        // BUKVA opens its window modally and SHULTZ modelessly, so both paths for giving back
        // focus are tested.
        QTest::addRow("modal window") << "BUKVA"
                                      << "FormKarto";
        QTest::addRow("modeless window") << "SHULTZ"
                                         << "FormShultz";
    }

    // A real QorForm replaces the stub so that activation and focus really move; the test then
    // expects the menu to regain activation and Flash1 the focus.
    void menu_keyboardReachesTheMovieAfterAWindowCloses()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        TestWorld world;
        world.install(QStringLiteral("flash/menue_read.qml"), QStringLiteral("flash/menue_read.qml"));
        TFormMenue* menu = world.create<TFormMenue>();
        // A real window: shown, it takes the activation and the focus from the menu.
        auto* opened = new QorForm(world.services, window);
        auto* button = new QPushButton(QStringLiteral("Exit"), opened);
        // Space on the focused button clicks it, which rejects the form and hides it.
        QObject::connect(button, &QPushButton::clicked, opened, &QorForm::reject);
        world.roster.add(opened);
        menu->show();
        menu->activateWindow();
        // Both the active window and the focus widget must be settled before the command, or the
        // later checks would prove nothing.
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        menu->Flash1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), menu->Flash1);

        // Queued with zero delay so that it runs once the command has shown the window: inside the
        // modal loop for BUKVA, and during the wait at the end of the test for SHULTZ.
        QTimer::singleShot(0, opened, [opened, button] {
            QTRY_VERIFY(opened->isVisible());
            opened->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), opened);
            button->setFocus();
            QTest::keyClick(opened->windowHandle(), Qt::Key_Space);
        });
        // For BUKVA this call returns only after the timer's click has closed the window.
        menu->Flash1FSCommand(QStringLiteral("menu"), command);
        QTRY_VERIFY(!opened->isVisible());

        // A key typed now reaches the movie, which sends a command for it.
        QSignalSpy commands(menu->Flash1, &MoviePlayer::FSCommand);
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QTRY_COMPARE(QApplication::focusWidget(), menu->Flash1);
        // Return is sent to the menu's window, not straight to the player, so it must be routed
        // through focus to the movie.
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(commands.size(), 1);
    }

    // Hovering selects a tile, the arrow keys move on from that selection, and Enter opens the
    // keyboard's selection rather than the hovered tile.
    void movies_menuMouseAndKeyboardShareOneSelection()
    {
        MoviePlayer player;
        player.resize(1024, 768);
        player.setMovie(QStringLiteral(QOR_DATA_DIR "/flash/menue_read.qml"));
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        player.Play();
        player.Stop(); // every tile in its place
        player.setFocus();
        QQuickItem* root = player.rootObject();
        auto tile = [&](const char* command) {
            return root->findChild<QQuickItem*>(QStringLiteral("tile_") + command);
        };
        auto middleOf = [](QQuickItem* item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        QVERIFY(tile("FOTO") && tile("SHULTZ") && tile("ZADOM"));
        // FOTO is lit before any input and acts as the default selection.
        QVERIFY(tile("FOTO")->property("lit").toBool());

        // The mouse moved onto a tile selects it: it alone is lit.
        QTest::mouseMove(&player, middleOf(tile("SHULTZ")));
        QTRY_VERIFY(tile("SHULTZ")->property("lit").toBool());
        QVERIFY(!tile("FOTO")->property("lit").toBool());

        // The keys go on from the mouse's tile; the tile under the resting mouse is then only hovered.
        QTest::keyClick(&player, Qt::Key_Right);
        QTRY_VERIFY(tile("ZADOM")->property("lit").toBool());
        QVERIFY(!tile("SHULTZ")->property("lit").toBool());
        QVERIFY(tile("SHULTZ")->property("hovered").toBool());

        // Enter opens the selected tile, not the hovered one.
        QSignalSpy commands(&player, &MoviePlayer::FSCommand);
        QTest::keyClick(&player, Qt::Key_Return);
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands.constFirst(), (QVariantList{"menu", "ZADOM"}));
    }

    void movies_menuWorksFromTheKeyboard()
    {
        MoviePlayer player;
        // A larger size than the other movie tests, with the entrance animation left running.
        player.resize(1920, 1080);
        player.setMovie(QStringLiteral(QOR_DATA_DIR "/flash/menue_read.qml"));
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        player.Play();
        player.setFocus();
        QSignalSpy commands(&player, &MoviePlayer::FSCommand);
        QTest::keyClick(&player, Qt::Key_Right);
        QTest::keyClick(&player, Qt::Key_Down);
        // Right, Down and Return send some menu command; only its first argument is checked, not
        // which tile it names.
        QTest::keyClick(&player, Qt::Key_Return);
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands.constFirst().at(0).toString(), QStringLiteral("menu"));
        QTest::keyClick(&player, Qt::Key_Escape);
        // Escape followed by Return sends quit with an empty argument.
        QTest::keyClick(&player, Qt::Key_Return);
        QTRY_COMPARE(commands.size(), 2);
        QCOMPARE(commands.at(1), (QVariantList{"quit", ""}));
    }
};

// QTEST_MAIN builds a QApplication, which these widget tests need.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
