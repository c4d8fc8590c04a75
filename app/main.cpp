#include "RosterWindows.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/MoviePlayer.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "shell/Appearance.h"
#include "shell/Folders.h"
#include "shell/Menue.h"
#include "shell/SettingsStore.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// With QOR_STARTUP_REPORT set, the program prints the moments of its start-up and shut-down on the monotonic
// clock (milliseconds), for the start-up benchmark, and the creation and destruction of each window of the roster.
bool reporting()
{
    static const bool enabled = qEnvironmentVariableIsSet("QOR_STARTUP_REPORT");
    return enabled;
}

void report(const QByteArray& event)
{
    if (!reporting())
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.3f\n", event.constData(), std::chrono::duration<double, std::milli>(now).count());
    std::fflush(stdout);
}

// The roster's windows in the order of their creation, and each one's destruction as it happens.
void reportRoster(const Roster& roster)
{
    if (!reporting())
        return;
    for (QorForm* window : roster.windows()) {
        const QByteArray name = window->objectName().toUtf8();
        report("created " + name);
        QObject::connect(window, &QObject::destroyed, [name] { report("destroyed " + name); });
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The movies need no graphics card: Qt Quick's software renderer draws them everywhere.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The icon of the desktop entry, built into the program in every size; the entry's name lets Wayland match the
    // windows to that entry.
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        icon.addFile(it.next());
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(QOR_APP_ID));
    applyAppearance();

    const ProgramFolders folders = chooseFolders(QCoreApplication::applicationFilePath());
    SettingsStore settings;
    QtDialogs dialogs;
    Random random;
    QtSound sound(folders.installRoot + QStringLiteral("sounds") + QDir::separator());
    DesktopPrograms programs;
    Roster roster;
    Services services(folders, settings, dialogs, random, sound, programs, roster);

    TSplashForm splash(services);
    splash.guard([&] { splash.FormCreate(); });
    splash.show();
    QApplication::processEvents();

    roster.create(services, rosterFactories());
    reportRoster(roster);
    TFormMenue* menu = roster.window<TFormMenue>(QStringLiteral("FormMenue"));
    // Queued: a "quit" that comes before the message loop runs must still end it. exit(), not quit(): quit() first
    // asks every window to close and gives up when one refuses, as the start screen does while its timer runs.
    QObject::connect(menu, &QDialog::finished, &app, [] { report("quit"); });
    QObject::connect(
        menu, &QDialog::finished, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QObject::connect(&splash, &QDialog::finished, menu, [menu] {
        menu->activateWindow();
        menu->Flash1->setFocus();
    });
    menu->show();
    splash.raise();
    QTimer::singleShot(0, &app, [] { report("menu-ready"); });

    app.exec();

    roster.destroyAll();
    splash.guard([&] { splash.FormDestroy(); });
    settings.sync();
    report("done");
    return 0;
}
