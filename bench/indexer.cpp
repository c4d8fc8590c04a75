// Speed of the indexer on a big project: a tree file of 10 000 nodes in a folder of 2 000 pages (half of them
// without a node yet). Prints the time to open the project (LoadMenue), to draw the tree from the folder
// (Tree_prog), to save it and to search it, beside the time to list the folder (QDir::entryList) as the floor.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "Figures.h"
#include "indexer/Slova.h"
#include "indexer/SlovaSearch.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/TextFiles.h"
#include "shell/Roster.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each timed step runs kRounds times, and the printed median and maximum are taken over those
// samples.
constexpr int kNodes = 10000;
constexpr int kPages = 2000;
constexpr int kRounds = 9;

// Wall time of one call in milliseconds on the steady clock, which a change of the system clock
// cannot move; whatever the work produces is discarded.
double timed(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 100 chapters of 9 sections of 10 paragraphs, and the root: 10 000 nodes. Every other section has a page.
QStringList bigTree()
{
    // Each inner loop also checks the size, so the tree stops at exactly kNodes lines: the root
    // and 99 whole chapters of 100 lines make 9 901, and chapter 99 ends one paragraph short, at
    // 10 000.
    QStringList lines{QStringLiteral("Menue")};
    for (int chapter = 0; lines.size() < kNodes; ++chapter) {
        lines.append(QStringLiteral("\tChapter %1").arg(chapter));
        for (int section = 0; section < 9 && lines.size() < kNodes; ++section) {
            lines.append(QStringLiteral("\t\tSection %1.%2").arg(chapter).arg(section));
            for (int paragraph = 0; paragraph < 10 && lines.size() < kNodes; ++paragraph)
                lines.append(QStringLiteral("\t\t\tParagraph %1.%2.%3").arg(chapter).arg(section).arg(paragraph));
        }
    }
    return lines;
}

// Median and maximum of one step's samples as figures() computes them, followed by an optional
// note.
void print(const char* what, const std::vector<double>& values, const char* note = "")
{
    const Figures f = figures(values);
    std::printf("  %-28s median %8.2f ms   max %8.2f ms   %s\n", what, f.median, f.max, note);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bin")) + QLatin1Char('/');
    const QString project = program + QStringLiteral("Big/");
    QDir().mkpath(project);
    QDir().mkpath(dir.filePath(QStringLiteral("localization")));
    const QStringList tree = bigTree();
    // The dir file names the one project, Big/, whose tree file and icon file follow.
    writeLines(program + QStringLiteral("dir"), {QStringLiteral("Big/")});
    writeLines(project + QStringLiteral("Menue"), tree);
    QStringList icons;
    // One icon index per tree line, cycling through 0 to 13, so Menue_ind has as many lines as
    // Menue.
    for (int i = 0; i < tree.size(); ++i)
        icons.append(QString::number(i % 14));
    writeLines(project + QStringLiteral("Menue_ind"), icons);
    // 1 000 pages of sections that are in the tree, 1 000 pages that are not.
    const QStringList kinds{QStringLiteral(".rtf"), QStringLiteral(".htm"), QStringLiteral(".html"),
                            QStringLiteral(".txt")};
    // The first half take section names the way bigTree writes them, i / 9 and i % 9 giving
    // chapter and section: i = 22 gives "Section 2.4"; the second half take names no node has.
    for (int i = 0; i < kPages; ++i) {
        const QString name = i < kPages / 2 ? QStringLiteral("Section %1.%2").arg(i / 9).arg(i % 9)
                                            : QStringLiteral("Loose page %1").arg(i);
        QFile page(project + name + kinds[i % 3]);
        if (!page.open(QIODevice::WriteOnly))
            return 1;
        page.write("{\\rtf1 page}");
    }
    // The tree as written, kept so that each round can put it back after saving.
    const QByteArray treeBytes = readFileBytes(project + QStringLiteral("Menue"));

    SettingsStore settings(dir.filePath(QStringLiteral("Qor.conf")));
    settings.WriteString(QStringLiteral("Speed_TextIndexer"), QStringLiteral("path"), project);
    ScriptedDialogs dialogs;
    Random random;
    CountingSound sound;
    RecordingPrograms programs;
    Roster roster;
    Services services(program + QStringLiteral("qor"), settings, dialogs, random, sound, programs, roster);

    auto* slova = new TFormSlova(services);
    slova->setFirstArgument(QString());
    roster.add(slova);
    slova->guard([slova] { slova->FormCreate(); });
    // Stopped after FormCreate, so no tick of this timer runs inside the measured rounds.
    slova->Timer1->stop();
    auto* search = new TFormSlovaSearch(services);
    roster.add(search);
    search->guard([search] { search->FormCreate(); });
    // Shown and given one pass of the event loop before the rounds, so the first round does not
    // also pay for the window's first showing.
    slova->show();
    QCoreApplication::processEvents();

    std::vector<double> listing, load, draw, loadAndDraw, paint, save, find;
    int nodes = 0;
    int found = 0;
    // Each round times listing, opening, drawing, repainting, saving and searching in that order;
    // opening and drawing are also summed, since the printed target covers the two together.
    for (int round = 0; round < kRounds; ++round) {
        listing.push_back(timed([&] { QDir(project).entryList(QDir::Files); }));
        const double opened = timed([&] { slova->LoadMenue(); });
        const double drawn = timed([&] { slova->Tree_prog(); });
        load.push_back(opened);
        draw.push_back(drawn);
        loadAndDraw.push_back(opened + drawn);
        // The node count after drawing is printed beside the number of lines in the tree file.
        nodes = slova->nodeCount();
        paint.push_back(timed([&] { slova->Tree1->viewport()->repaint(); }));
        save.push_back(timed([&] { slova->SaveTree(); }));
        // The search reads the saved file; every round starts again from the original tree.
        search->Edit1->setText(QStringLiteral("ter 5"));
        find.push_back(timed([&] { search->Find_the_key(); }));
        found = search->ListFind->count();
        // The restore sits outside every timed call, so it adds nothing to the measured times.
        writeFileBytes(project + QStringLiteral("Menue"), treeBytes);
    }
    // Any message shown during the rounds means a step reported a problem: the first one is
    // printed and the run ends with 1 before any timing is printed.
    if (!dialogs.shown.isEmpty()) {
        std::fprintf(stderr, "the indexer reported: %s\n", qPrintable(dialogs.shown.constFirst().text));
        return 1;
    }

    std::printf("indexer on a project of %d tree nodes and %d pages (%d nodes after drawing), %d rounds, platform %s\n",
                int(tree.size()), kPages, nodes, kRounds, qPrintable(QGuiApplication::platformName()));
    print("list the folder (floor)", listing);
    print("open the project", load);
    print("draw the tree", draw);
    print("open and draw", loadAndDraw, "(target < 200 ms)");
    print("repaint the tree", paint);
    print("save the tree", save);
    // The pointer from qPrintable lives until the end of this statement, which covers the whole
    // print call.
    print("search \"ter 5\"", find, qPrintable(QStringLiteral("(target < 30 ms; %1 found)").arg(found)));

    // Destroys the added windows while the temporary folder, declared first and so removed last,
    // still exists.
    roster.destroyAll();
    return 0;
}
