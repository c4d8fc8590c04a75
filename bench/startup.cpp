// Start-up benchmark: starts the real program in a private copy of the installation whose movies quit at once, and
// beside it, in the same run, the floor program (startup_floor: a bare QApplication with a QQuickWidget that
// loads the same quitting menu movie). Prints the median times from process start to the menu being ready and to the
// end of the process for both, and the program's ratio to the floor: absolute figures move with the machine, the
// ratio much less.
// Usage: bench_startup [runs]
#include "Figures.h"
#include "common/ProgramRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Times
{
    std::vector<double> toMenu, shutdown, total;
};

// Starts a program, waits for its end and takes its report; false (with a message) when it failed.
bool timeRun(QProcess& process, const QString& executable, const QStringList& arguments,
             const QProcessEnvironment& environment, Times& times)
{
    process.setProcessEnvironment(environment);
    const double started = nowMs();
    process.start(executable, arguments);
    if (!process.waitForFinished(60000)) {
        std::fprintf(stderr, "%s did not end\n", qPrintable(executable));
        return false;
    }
    const double ended = nowMs();
    double menuReady = 0, quit = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "menu-ready")
            menuReady = parts[1].toDouble();
        else if (parts[0] == "quit")
            quit = parts[1].toDouble();
    }
    if (menuReady == 0 || quit == 0 || process.exitCode() != 0) {
        std::fprintf(stderr, "%s: no report (exit code %d)\n%s\n", qPrintable(executable), process.exitCode(),
                     process.readAllStandardError().constData());
        return false;
    }
    times.toMenu.push_back(menuReady - started);
    times.shutdown.push_back(ended - quit);
    times.total.push_back(ended - started);
    return true;
}

void print(const char* name, const Times& t)
{
    std::printf("  %-8s process start -> menu ready: median %7.1f ms (min %.1f, max %.1f)\n", name,
                figures(t.toMenu).median, *std::min_element(t.toMenu.begin(), t.toMenu.end()),
                *std::max_element(t.toMenu.begin(), t.toMenu.end()));
    std::printf("  %-8s quit -> process exit:        median %7.1f ms\n", name, figures(t.shutdown).median);
    std::printf("  %-8s whole run:                   median %7.1f ms\n", name, figures(t.total).median);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    ProgramRun program(QStringLiteral(QOR_APP_DIR));
    if (!program.ready) {
        std::fprintf(stderr, "cannot copy the installation from %s\n", QOR_APP_DIR);
        return 1;
    }
    program.environment.insert("QOR_STARTUP_REPORT", "1");
    const QString movie = program.install.filePath("flash/menue_read.qml");

    // Taken in turns, so that a change in the machine's load falls on both alike.
    Times full, floor;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        if (!timeRun(process, program.executable(), {}, program.environment, full))
            return 1;
        QProcess bare;
        if (!timeRun(bare, QStringLiteral(QOR_STARTUP_FLOOR), {movie}, program.environment, floor))
            return 1;
    }
    std::printf("startup: %d runs each, platform %s\n", runs, qPrintable(program.environment.value("QT_QPA_PLATFORM")));
    print("program", full);
    print("floor", floor);
    std::printf("  ratio to the floor: to the menu %.2f, whole run %.2f   (goal: <= 3.5)\n",
                figures(full.toMenu).median / figures(floor.toMenu).median,
                figures(full.total).median / figures(floor.total).median);
    return 0;
}
