// qor-shots: screenshots of every window of the program, to look at by eye after a change of the look.
//
//   qor-shots OUTDIR
//
// Runs on the X display in DISPLAY (scripts/screenshots starts one of a given size). The program runs from a private
// copy of the built installation with a settings file of its own; every window is opened as the user opens it (menu
// commands, then the windows' own buttons), and the screen is saved as OUTDIR/NN-name.png. The real message boxes
// and open, save and font dialogs are shown and closed again; an open dialog picks a text of the book. Not a test:
// it asserts nothing, and a step that finds no control prints a warning and goes on.
#include "TestPaths.h"
#include "app/RosterWindows.h"
#include "indexer/Slova.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "shell/Appearance.h"
#include "shell/Menue.h"
#include "shell/QorForm.h"
#include "shell/Roster.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/Splash.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Copies the built installation, so what the windows write stays out of it.
bool copyTree(const QString& from, const QString& to)
{
    // Walks every file and folder of the tree. Each target is the source path with the `from`
    // prefix replaced by `to`; folders are made with mkpath, which also creates any missing
    // parents. QFile::copy does not overwrite an existing file, and the first file that fails to
    // copy aborts the whole copy with false.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Replaces any existing content; if the file cannot be opened, nothing is written and no
    // message is given.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// The program's dialogs, except that an open dialog with a file waiting in `nextFile` gives that file at once.
class ShotDialogs : public QtDialogs
{
public:
    // Set by a step just before an open button is clicked. std::exchange empties it as the choice
    // is handed back, so only the first open dialog after it skips the real dialog.
    QString nextFile;

    std::optional<FileChoice> openFile(QWidget* parent, const FileDialogOptions& options) override
    {
        if (nextFile.isEmpty())
            return QtDialogs::openFile(parent, options);
        return FileChoice{std::exchange(nextFile, QString()), false};
    }
};

// Runs the steps one after another from the event loop, each after the pause the one before asked for. A step may
// open a modal window: the next one is already scheduled and runs inside that window's loop.
class Director : public QObject
{
public:
    Director(Roster& roster, const QString& outDir) : m_roster(roster), m_outDir(outDir) {}

    // Steps are only queued here; none runs until start is called and the event loop is going.
    void step(std::function<void()> action, int pauseAfter = 400) { m_steps.append({std::move(action), pauseAfter}); }
    void start()
    {
        // A zero timer runs the first step once app.exec has started the event loop.
        QTimer::singleShot(0, this, [this] { next(); });
    }

    // The screen as the user sees it.
    void grab(const QString& name)
    {
        // The number counts grabs only and has two digits with a leading zero, so the files sort
        // in run order: the second grab, "menu", becomes "OUTDIR/02-menu.png". Each path is
        // printed and flushed at once, so a caller sees the files as they are made.
        step([this, name] {
            const QString file =
                QStringLiteral("%1/%2-%3.png").arg(m_outDir).arg(++m_shot, 2, 10, QLatin1Char('0')).arg(name);
            // Window id 0 grabs the whole screen, so message boxes and dialogs on top of the
            // windows are in the picture too.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(file);
            std::printf("%s\n", qPrintable(file));
            std::fflush(stdout);
        });
    }
    void pause(int ms)
    {
        // An empty action, so the step only delays the next one by ms.
        step([] {}, ms);
    }
    void menu(const QString& command, int pauseAfter = 700)
    {
        // The command reaches the menu window's Flash1FSCommand with "menu" as the first argument;
        // the longer default pause gives the opened window time to appear.
        step(
            [this, command] {
                if (auto* menu = m_roster.window<TFormMenue>(QStringLiteral("FormMenue")))
                    menu->Flash1FSCommand(QStringLiteral("menu"), command);
            },
            pauseAfter);
    }
    // Clicks a button or triggers an action of a window, found by their names.
    void click(const QString& window, const QString& control, int pauseAfter = 500)
    {
        // A button of that name is looked for first, then an action. If neither exists, or the
        // window is not in the roster, a warning goes to stderr and the run goes on.
        step(
            [this, window, control] {
                QorForm* form = m_roster.window(window);
                if (auto* button = form ? form->findChild<QAbstractButton*>(control) : nullptr) {
                    button->click();
                } else if (auto* action = form ? form->findChild<QAction*>(control) : nullptr) {
                    action->trigger();
                } else {
                    std::fprintf(stderr, "no %s in %s\n", qPrintable(control), qPrintable(window));
                }
            },
            pauseAfter);
    }
    // Shows a window that no button opens in this run.
    void show(const QString& window)
    {
        step([this, window] {
            // A window missing from the roster is skipped without a message.
            if (QorForm* form = m_roster.window(window))
                form->showModeless();
        });
    }
    // Closes a window as its close box does.
    void close(const QString& window)
    {
        step([this, window] {
            if (QorForm* form = m_roster.window(window))
                form->reject();
        });
    }
    // Cancels the modal box or dialog on top.
    void cancelModal()
    {
        // Only a QDialog is closed; with no modal widget, or one that is not a dialog, the step
        // does nothing.
        step([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

private:
    struct Step
    {
        std::function<void()> action;
        int pauseAfter;
    };

    void next()
    {
        // Past the last step the event loop is told to exit with 0, which ends app.exec in main.
        if (m_next >= m_steps.size()) {
            QCoreApplication::exit(0);
            return;
        }
        const Step step = m_steps[m_next++];
        // The following step is scheduled before this action runs. An action that opens a modal
        // window blocks here, and the timer then fires inside that window's own loop, so a later
        // cancelModal can close it.
        QTimer::singleShot(step.pauseAfter, this, [this] { next(); });
        step.action();
    }

    Roster& m_roster;
    QString m_outDir;
    QList<Step> m_steps;
    // Index of the step next() runs; it only grows.
    int m_next = 0;
    // Number of grabs so far; the first file is numbered 01.
    int m_shot = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, 1 a failed copy.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qor-shots OUTDIR   (on an X display of the wanted size)\n");
        return 2;
    }
    // The copy lives in a temporary folder that is removed when `install` goes out of scope at the
    // end of main, together with everything the windows wrote into it.
    QTemporaryDir install;
    if (!install.isValid() || !copyTree(QStringLiteral(QOR_APP_DIR), install.path())) {
        std::fprintf(stderr, "cannot copy %s\n", QOR_APP_DIR);
        return 1;
    }
    // Any lookup through the XDG config and data folders lands inside the copy, so the user's own
    // files are neither read nor changed.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(install.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(install.filePath(QStringLiteral("data"))));
    // A few results, so the progress window has a chart to show.
    writeFile(install.filePath(QStringLiteral("bin/results_karto.txt")),
              "41,3,10,\r\n35,3,10,\r\n38,3,10,\r\n30,4,10,\r\n27,4,10,\r\n29,4,12,\r\n24,4,12,\r\n");
    // Both logs use CRLF lines of comma-ended fields, the layout AppendResult writes.
    writeFile(install.filePath(QStringLiteral("bin/resultShultz.txt")), "100,4,960,\r\n80,4,960,\r\n60,5,960,\r\n");

    // Qt Quick scenes draw with the software renderer unless QT_QUICK_BACKEND already picks a
    // backend.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The program's own arguments only: the indexer would take OUTDIR for a project folder.
    int appArgc = 1;
    // QApplication keeps a reference to its argc, so appArgc must live as long as app; with 1,
    // only argv[0] is passed on.
    QApplication app(appArgc, argv);
    // Closing windows between shots must not end the run; only the Director's exit after the last
    // step does.
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance();
    // OUTDIR is made absolute and created, with parents, before any grab.
    const QString outDir = QDir(QFile::decodeName(argv[1])).absolutePath();
    QDir().mkpath(outDir);

    SettingsStore settings(install.filePath(QStringLiteral("config/Qor.conf")));
    ShotDialogs dialogs;
    Random random;
    // A fixed seed makes whatever the windows draw at random the same in every run, so shots from
    // two runs can be compared.
    random.seed(7);
    CountingSound sound;
    RecordingPrograms programs;
    Roster roster;
    // The executable path given is inside the copy's bin folder, so folders derived from it also
    // point into the copy.
    Services services(install.filePath(QStringLiteral("bin/qor")), settings, dialogs, random, sound, programs, roster);

    TSplashForm splash(services);
    splash.guard([&] { splash.FormCreate(); });
    splash.show();
    // Every window from rosterFactories is built up front; the steps find them by name later.
    roster.create(services, rosterFactories());
    roster.window<TFormMenue>(QStringLiteral("FormMenue"))->show();
    // The start screen is raised again above the menu window that was just shown.
    splash.raise();

    // One text of the book answers every open dialog of the run.
    const QString text = QStringLiteral(QOR_DATA_DIR "/book/en/04-how-the-eye-reads.txt");
    Director d(roster, outDir);
    // Opens the book's text through a window's open button.
    const auto openText = [&](const QString& window, const QString& button) {
        // Zero pause: the file is set right before the click, so the dialog that this click opens
        // takes it.
        d.step([&dialogs, text] { dialogs.nextFile = text; }, 0);
        d.click(window, button, 800);
    };
    // The start screen plays for 3 s before its shot.
    d.pause(3000);
    d.grab(QStringLiteral("start-screen"));
    // Ends the start screen with a "quit" command and waits 2.5 s before the menu shot.
    d.step([&splash] { splash.FlashFSCommand(QStringLiteral("quit"), QString()); }, 2500);
    d.grab(QStringLiteral("menu"));

    d.menu(QStringLiteral("FOTO"));
    d.grab(QStringLiteral("flash-reader"));
    // The first load shows the real open dialog, since nextFile is still empty, so it can be shot;
    // it is then cancelled and the load repeated with the book text.
    d.click(QStringLiteral("FormRead"), QStringLiteral("ButtonLoad"), 900);
    d.grab(QStringLiteral("open-dialog"));
    d.cancelModal();
    openText(QStringLiteral("FormRead"), QStringLiteral("ButtonLoad"));
    d.click(QStringLiteral("FormRead"), QStringLiteral("BitBtn3"));
    d.grab(QStringLiteral("flash-reader-frame"));
    d.click(QStringLiteral("FormRead"), QStringLiteral("ButtonSet"));
    d.grab(QStringLiteral("flash-reader-settings"));
    d.click(QStringLiteral("FormReaSet"), QStringLiteral("Button3"), 900);
    d.grab(QStringLiteral("font-dialog"));
    d.cancelModal();
    d.close(QStringLiteral("FormReaSet"));
    // No button opens help in this run, so showHelp is called directly with the help file below
    // the install root; the help window is then closed by its name "FormHelp".
    d.step([&roster] {
        QorForm* read = roster.window(QStringLiteral("FormRead"));
        read->showHelp(read->installRoot() + QStringLiteral("help/helpRea.rtf"));
    });
    d.grab(QStringLiteral("help"));
    d.close(QStringLiteral("FormHelp"));
    d.click(QStringLiteral("FormRead"), QStringLiteral("ButtonEnd"));

    d.menu(QStringLiteral("SHULTZ"));
    d.grab(QStringLiteral("schulte"));
    d.click(QStringLiteral("FormShultz"), QStringLiteral("ButtonNew"));
    d.grab(QStringLiteral("schulte-table"));
    d.click(QStringLiteral("FormShultz"), QStringLiteral("ButtonSet"));
    d.grab(QStringLiteral("schulte-settings"));
    d.close(QStringLiteral("FormShultzSet"));
    d.click(QStringLiteral("FormShultz"), QStringLiteral("ButtonEnd"));
    d.close(QStringLiteral("FormShultz"));

    d.menu(QStringLiteral("UGOL"));
    d.grab(QStringLiteral("field-of-view"));
    d.click(QStringLiteral("FormUgol"), QStringLiteral("ButtonNext"), 150);
    d.grab(QStringLiteral("field-of-view-task"));
    d.click(QStringLiteral("FormUgol"), QStringLiteral("ButtonSet"));
    d.grab(QStringLiteral("field-of-view-settings"));
    d.close(QStringLiteral("FormUgolSet"));
    d.click(QStringLiteral("FormUgol"), QStringLiteral("ButtonEnd"));
    d.close(QStringLiteral("FormUgol"));

    d.menu(QStringLiteral("BUKVA"));
    d.grab(QStringLiteral("letter-counting"));
    d.click(QStringLiteral("FormKarto"), QStringLiteral("Button4"));
    d.grab(QStringLiteral("letter-counting-task"));
    d.click(QStringLiteral("FormKarto"), QStringLiteral("ButtonSet"));
    d.grab(QStringLiteral("letter-counting-settings"));
    d.close(QStringLiteral("FormKartoSet"));
    d.show(QStringLiteral("FormKartoResult"));
    d.grab(QStringLiteral("letter-counting-answer"));
    d.close(QStringLiteral("FormKartoResult"));
    d.click(QStringLiteral("FormKarto"), QStringLiteral("Button1"));
    d.grab(QStringLiteral("message-box"));
    d.cancelModal();
    d.click(QStringLiteral("FormKarto"), QStringLiteral("ButtonEnd"));

    d.menu(QStringLiteral("FINDWORD"));
    d.grab(QStringLiteral("find-phrase"));
    openText(QStringLiteral("FormFindWord"), QStringLiteral("ButtonOpen"));
    d.click(QStringLiteral("FormFindWord"), QStringLiteral("ButtonNext"));
    d.grab(QStringLiteral("find-phrase-task"));
    d.click(QStringLiteral("FormFindWord"), QStringLiteral("ButtonClose"));

    d.menu(QStringLiteral("METRONOM"));
    d.grab(QStringLiteral("metronome"));
    d.click(QStringLiteral("Metronom"), QStringLiteral("ButtonNext"), 1200);
    d.grab(QStringLiteral("metronome-running"));
    d.click(QStringLiteral("Metronom"), QStringLiteral("ButtonPouse"));
    d.click(QStringLiteral("Metronom"), QStringLiteral("ButtonSet"));
    d.grab(QStringLiteral("metronome-settings"));
    d.cancelModal();
    d.click(QStringLiteral("Metronom"), QStringLiteral("ButtonEnd"));

    d.menu(QStringLiteral("MIX"));
    d.grab(QStringLiteral("mixed-letters"));
    openText(QStringLiteral("FormIzbytok"), QStringLiteral("ButtonOpen"));
    d.click(QStringLiteral("FormIzbytok"), QStringLiteral("ButtonMix"));
    d.grab(QStringLiteral("mixed-letters-text"));
    d.click(QStringLiteral("FormIzbytok"), QStringLiteral("Save"), 900);
    d.grab(QStringLiteral("save-dialog"));
    d.cancelModal();
    d.click(QStringLiteral("FormIzbytok"), QStringLiteral("ButtonClose"));
    // ZADOM opens the same FormIzbytok window and is closed with the same button.
    d.menu(QStringLiteral("ZADOM"));
    d.grab(QStringLiteral("reversed-words"));
    d.click(QStringLiteral("FormIzbytok"), QStringLiteral("ButtonClose"));

    d.menu(QStringLiteral("DOBLANKS"));
    d.grab(QStringLiteral("without-spaces"));
    openText(QStringLiteral("FormBezProbelov"), QStringLiteral("Button1"));
    d.grab(QStringLiteral("without-spaces-text"));
    d.click(QStringLiteral("FormBezProbelov"), QStringLiteral("ButtonClose"));

    d.menu(QStringLiteral("DOMINANTA"));
    d.grab(QStringLiteral("key-words"));
    openText(QStringLiteral("FormDominanta"), QStringLiteral("ButtonOpen"));
    d.click(QStringLiteral("FormDominanta"), QStringLiteral("ButtonSmisl"));
    d.grab(QStringLiteral("key-words-review"));
    // The review window FormKey2 is closed by name before the key-words window itself.
    d.close(QStringLiteral("FormKey2"));
    d.click(QStringLiteral("FormDominanta"), QStringLiteral("ButtonClose"));

    d.menu(QStringLiteral("7BLOKS"));
    d.grab(QStringLiteral("text-reconstruction"));
    d.click(QStringLiteral("Form7bloks"), QStringLiteral("ButtonEnd"));

    d.menu(QStringLiteral("CHASTOTA"));
    d.grab(QStringLiteral("analyser"));
    openText(QStringLiteral("FormAnaliz"), QStringLiteral("Button9"));
    d.click(QStringLiteral("FormAnaliz"), QStringLiteral("Button8"), 1500);
    d.grab(QStringLiteral("analyser-words"));
    d.click(QStringLiteral("FormAnaliz"), QStringLiteral("Button2"));
    d.grab(QStringLiteral("analyser-settings"));
    d.close(QStringLiteral("FormAnalizSet"));
    d.show(QStringLiteral("FormAnalizRes"));
    d.grab(QStringLiteral("analyser-results"));
    d.close(QStringLiteral("FormAnalizRes"));
    d.click(QStringLiteral("FormAnaliz"), QStringLiteral("Button1"));

    // The indexer gets longer pauses than the default before its shots.
    d.menu(QStringLiteral("INDEXER"), 1000);
    d.grab(QStringLiteral("indexer-catalogue"));
    d.click(QStringLiteral("FormSlovaDir"), QStringLiteral("Button4"), 1000);
    d.grab(QStringLiteral("indexer"));
    d.click(QStringLiteral("FormSlova"), QStringLiteral("FindNode1"));
    d.grab(QStringLiteral("indexer-search"));
    d.close(QStringLiteral("FormSlovaSearch"));
    d.click(QStringLiteral("FormSlova"), QStringLiteral("AssignIcon1"));
    d.grab(QStringLiteral("indexer-icons"));
    d.close(QStringLiteral("FormSlovaICO"));
    // The indexer's own help project, its first page in the page editor.
    d.click(QStringLiteral("FormSlova"), QStringLiteral("N1_help"), 1000);
    // setCurrentItem only selects the first page under the project's root; Tree1Click is called to
    // open it as a click would. With no root item or no child the step does nothing.
    d.step(
        [&roster] {
            auto* slova = roster.window<TFormSlova>(QStringLiteral("FormSlova"));
            QTreeWidgetItem* root = slova->Tree1->topLevelItem(0);
            if (root && root->childCount() > 0) {
                slova->Tree1->setCurrentItem(root->child(0));
                slova->Tree1Click();
            }
        },
        1000);
    d.grab(QStringLiteral("indexer-editor"));
    // The page editor is the roster's second window of that name, so it is found as
    // "FormSlovaEdit_1".
    d.click(QStringLiteral("FormSlovaEdit_1"), QStringLiteral("Paragraph1"), 900);
    d.grab(QStringLiteral("paragraph-dialog"));
    d.cancelModal();
    d.click(QStringLiteral("FormSlova"), QStringLiteral("ButtonEnd"));
    d.close(QStringLiteral("FormSlova"));

    d.menu(QStringLiteral("FONT"));
    d.grab(QStringLiteral("user-settings"));
    d.click(QStringLiteral("FormSettings"), QStringLiteral("Button2"), 900);
    d.grab(QStringLiteral("user-settings-font"));
    d.cancelModal();
    // The error and question boxes are raised directly through the dialogs object; each blocks
    // this step until the already scheduled grab and cancelModal run inside its loop.
    d.step([&dialogs, &roster] {
        dialogs.error(roster.window(QStringLiteral("FormSettings")),
                      QStringLiteral("'abc' is not a valid integer value"));
    });
    d.grab(QStringLiteral("error-box"));
    d.cancelModal();
    d.step([&dialogs, &roster] {
        dialogs.confirm(roster.window(QStringLiteral("FormSettings")), QStringLiteral("Delete node?"), Buttons::YesNo);
    });
    d.grab(QStringLiteral("question-box"));
    d.cancelModal();
    d.click(QStringLiteral("FormSettings"), QStringLiteral("Button3"));

    d.menu(QStringLiteral("PROGRESS"), 1000);
    d.grab(QStringLiteral("progress"));
    d.click(QStringLiteral("FormProgress"), QStringLiteral("ButtonClose"));
    // Started only after every step is queued; nothing runs until app.exec.
    d.start();

    const int result = app.exec();
    // After the loop ends the windows are destroyed, so their destruction steps run and write
    // inside the copy before `install` removes it.
    roster.destroyAll();
    return result;
}
