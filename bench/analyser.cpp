// Frequency analyser benchmark: word and letter analysis of generated Russian texts of 1 MB and 10 MB (Windows-1251
// sizes: one character a byte) with the shipped affix lists, printing seconds per analysis and the peak memory of
// each, beside `sort | uniq -c` on the same text's words as a floor. Nothing is asserted.
#include "analysis/Frequency.h"
#include "analysis/LineNormaliser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

// A vocabulary of Russian-looking words (syllables of Russian letters, some with common endings), drawn with
// Zipf's law, in sentences with capitals, commas, a few digits and full stops, a paragraph a line.
class TextGenerator
{
public:
    explicit TextGenerator(quint32 seed) : m_random(seed)
    {
        const QStringList onsets = {"б", "в", "г", "д", "ж", "з",  "к",  "л",  "м",  "н",  "п",  "р",  "с", "т",
                                    "ф", "х", "ц", "ч", "ш", "пр", "ст", "тр", "кр", "гр", "сл", "дв", ""};
        const QStringList vowels = {"а", "о", "у", "ы", "и", "е", "я", "ю", "ё"};
        const QStringList endings = {"ами", "ого", "ому", "ать", "ение", "ость", "ный", "ая", "ой", "ий", "ет", ""};
        const QStringList small = {"и", "в", "не", "на", "я", "с", "что", "он", "по", "это", "к", "но", "из", "у"};
        m_words = small;
        while (m_words.size() < 30000) {
            QString word;
            for (int s = 1 + pick(4); s > 0; --s)
                word += onsets.at(pick(int(onsets.size()))) + vowels.at(pick(int(vowels.size())));
            word += endings.at(pick(int(endings.size())));
            m_words.append(word);
        }
        double sum = 0;
        for (int r = 1; r <= m_words.size(); ++r) {
            sum += 1.0 / r;
            m_cumulative.push_back(sum);
        }
    }

    // Paragraphs until the text holds at least `characters` characters.
    QStringList text(qint64 characters)
    {
        QStringList lines;
        qint64 size = 0;
        while (size < characters) {
            QString paragraph;
            for (int s = 3 + pick(6); s > 0; --s) {
                QString sentence;
                for (int w = 5 + pick(15); w > 0; --w) {
                    QString word = pick(200) == 0 ? QString::number(pick(3000)) : zipfWord();
                    if (sentence.isEmpty())
                        word[0] = word[0].toUpper();
                    sentence += word + (pick(9) == 0 && w > 1 ? QStringLiteral(", ") : QStringLiteral(" "));
                }
                sentence.chop(1);
                paragraph += sentence + (pick(8) == 0 ? QStringLiteral("? ") : QStringLiteral(". "));
            }
            paragraph.chop(1);
            size += paragraph.size() + 2;
            lines.append(paragraph);
        }
        return lines;
    }

private:
    int pick(int n) { return int(m_random() % quint32(n)); }

    const QString& zipfWord()
    {
        const double x = std::uniform_real_distribution<double>(0, m_cumulative.back())(m_random);
        const auto it = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), x);
        return m_words.at(qMin<qsizetype>(it - m_cumulative.begin(), m_words.size() - 1));
    }

    std::mt19937 m_random;
    QStringList m_words;
    std::vector<double> m_cumulative;
};

// The default settings with the affix lists shipped beside the program.
AnalysisSettings shippedSettings()
{
    AnalysisSettings settings;
    settings.endings = readAffixList(QStringLiteral(QOR_APP_DIR "/bin/_end.txt"));
    settings.prefixes = readAffixList(QStringLiteral(QOR_APP_DIR "/bin/_start.txt"));
    return settings;
}

// Processor time of the process so far, in seconds: on a busy machine the wall clock also counts the time other
// programs had the processor.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// The peak resident memory of this process, in MB (Linux; 0 elsewhere).
double peakMemoryMb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// One analysis in a process of its own (this program, started with "--one words|letters MEGABYTES"), so that its
// peak memory is its own: the text, the analysis and its result.
int measureOne(const QString& kind, int megabytes)
{
    AnalysisSettings settings = shippedSettings();
    TextGenerator generator(2024);
    const QStringList lines = generator.text(qint64(megabytes) * 1024 * 1024);
    const double textMb = peakMemoryMb();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds();
    const AnalysisResult result = kind == QLatin1String("words") ? wordAnalysis(lines, settings, defaultStopList())
                                                                 : letterAnalysis(lines, settings, defaultStopList());
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("  %-16s %7.3f s (processor %6.3f s)   peak %6.1f MB (%.1f MB with the text alone)   %lld items\n",
                kind == QLatin1String("words") ? "word analysis" : "letter analysis", seconds, cpu, peakMemoryMb(),
                textMb, static_cast<long long>(result.items.size()));
    return 0;
}

void measure(const QString& kind, int megabytes)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), kind, QString::number(megabytes)});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        std::printf("  %s analysis failed\n", qPrintable(kind));
    std::fflush(stdout);
}

void measureFloor(const QStringList& lines)
{
    QTemporaryDir dir;
    QFile words(dir.filePath(QStringLiteral("words.txt")));
    if (!words.open(QIODevice::WriteOnly))
        return;
    for (const QString& line : lines)
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.write(word.toUtf8() + '\n');
    words.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("sort \"$0\" | uniq -c > /dev/null"), words.fileName()});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::printf("  sort | uniq -c   failed\n");
        return;
    }
    std::printf("  sort | uniq -c   %7.3f s   (the text's words, one a line, LC_ALL=C.UTF-8)\n",
                timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--one"))
        return measureOne(arguments.at(2), arguments.at(3).toInt());

    const AnalysisSettings settings = shippedSettings();
    std::printf("Frequency analyser: N = %d, minimum word length %d, %lld endings, %lld prefixes\n",
                settings.letterCount, settings.minWordLength, static_cast<long long>(settings.endings.size()),
                static_cast<long long>(settings.prefixes.size()));

    for (const int megabytes : {1, 10}) {
        TextGenerator generator(2024);
        const QStringList lines = generator.text(qint64(megabytes) * 1024 * 1024);
        std::printf("%d MB of Russian text (%lld paragraphs):\n", megabytes, static_cast<long long>(lines.size()));
        std::fflush(stdout);
        measure(QStringLiteral("words"), megabytes);
        measure(QStringLiteral("letters"), megabytes);
        measureFloor(lines);
    }
    return 0;
}
