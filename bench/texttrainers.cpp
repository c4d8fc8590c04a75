// Speed of the text trainers on a generated Russian text of 1 MB (Windows-1251): the time to load it into a view,
// beside the time of each distortion of the excessive-text window and of the blanks window's blank removal, each
// run through the window's own handler over its view (blank removal also alone, without the scratch file). The same
// again for the text as one single paragraph, where a pass that is quadratic in a line's length would show. Seconds per
// run, medians of a few runs. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "Figures.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/Random.h"
#include "platform/RichTextBox.h"
#include "platform/Sound.h"
#include "shell/Roster.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "texttrainers/BezProbelovText.h"
#include "texttrainers/Izbytok_speels.h"
#include "texttrainers/UnitBezProbelov.h"
#include "texttrainers/ViewLines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr qsizetype kTextSize = 1 << 20;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// A Russian text of about kTextSize characters, in paragraphs of some 80 words, or as one paragraph.
QString generateText(bool oneParagraph)
{
    const QStringList words =
        QStringLiteral("быстрое чтение начинается с внимания глаза охватывают сразу несколько слов мысль "
                       "успевает за ними текст абзац строка смысл главное упражнение тренировка память "
                       "понимание скорость читатель книга страница предложение вопрос ответ привычка "
                       "взгляд поле зрения буква слово фраза")
            .split(QLatin1Char(' '));
    Random random;
    random.seed(1);
    QString text;
    text.reserve(kTextSize + 200);
    int inParagraph = 0;
    bool sentenceStart = true;
    while (text.size() < kTextSize) {
        QString word = words.at(random.random(int(words.size())));
        if (sentenceStart)
            word[0] = word.at(0).toUpper();
        text += word;
        sentenceStart = random.random(12) == 0;
        text +=
            sentenceStart ? QStringLiteral(". ") : (random.random(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
        if (!oneParagraph && ++inParagraph >= 80 && sentenceStart) {
            text.chop(1);
            text += QStringLiteral("\r\n");
            inParagraph = 0;
        }
    }
    return text;
}

// The median seconds of kRuns runs of work, each after prepare.
double median(const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        runs.push_back(seconds(Clock::now() - start));
    }
    return figures(runs).median;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    for (const char* sub : {"bin", "help", "localization"})
        QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    SettingsStore settings(dir.filePath(QStringLiteral("Qor.conf")));
    ScriptedDialogs dialogs;
    Random random;
    CountingSound sound;
    RecordingPrograms programs;
    Roster roster;
    Services services(dir.filePath(QStringLiteral("bin/qor")), settings, dialogs, random, sound, programs, roster);

    auto* izbytok = new TFormIzbytok(services);
    roster.add(izbytok);
    izbytok->FormCreate();
    auto* blanks = new TFormBezProbelov(services);
    roster.add(blanks);
    blanks->FormCreate();

    for (const bool oneParagraph : {false, true}) {
        const QString text = generateText(oneParagraph);
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        file.write(cp1251::encode(text));
        file.close();

        std::printf("%s: %lld characters\n", oneParagraph ? "one paragraph" : "paragraphs of some 80 words",
                    static_cast<long long>(text.size()));
        RichTextBox box;
        const double load = median([] {}, [&] { box.loadFile(path); });
        std::printf("  %-34s %8.3f s\n", "load into a view", load);

        const auto openInIzbytok = [&] {
            dialogs.files.enqueue(FileChoice{path, false});
            izbytok->ButtonOpenClick();
        };
        const struct
        {
            const char* name;
            std::function<void()> run;
        } distortions[] = {
            {"Mix", [&] { izbytok->ButtonMixClick(); }},
            {"Back to front", [&] { izbytok->ButtonZadomClick(); }},
            {"Without vowel", [&] { izbytok->ButtonvowelClick(); }},
            {"Random letters", [&] { izbytok->ButtonRandomClick(); }},
        };
        for (const auto& distortion : distortions) {
            const double time = median(openInIzbytok, distortion.run);
            std::printf("  %-34s %8.3f s  (%.2f x load)\n", distortion.name, time, time / load);
        }

        // DelBlank's passes over the view, then the whole handler, which also writes the view to the scratch
        // file as RTF and loads it back.
        const auto loadBlanks = [&] { blanks->editor->loadFile(path); };
        const double passes = median(loadBlanks, [&] {
            rewriteLines(blanks->editor->document(),
                         [](int index, const QString& line) { return delBlankLine(line, index == 0); });
        });
        std::printf("  %-34s %8.3f s  (%.2f x load)\n", "DelBlank passes", passes, passes / load);
        const double delBlank = median(loadBlanks, [&] { blanks->DelBlank(); });
        std::printf("  %-34s %8.3f s  (%.2f x load)\n", "DelBlank with the scratch file", delBlank, delBlank / load);
        std::fflush(stdout);
    }

    roster.destroyAll();
    return 0;
}
