// qor-analyse: the frequency analyser's word and letter analyses from the command line, on the same core as the
// analyser window, printing the result list as the window would show it.
#include "Frequency.h"
#include "LineNormaliser.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/TextFiles.h"
#include "platform/UserDocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace {

// Kept in step with parse and run: every Exit they throw carries status 2, except the empty-result
// case, which carries 1.
const char* const kUsage =
    "Usage: qor-analyse --words|--letters [options] TEXT\n"
    "\n"
    "Prints the frequency analyser's result list for TEXT, one item a line, in UTF-8, exactly as the analyser\n"
    "window of Qor shows it for the same text and settings.\n"
    "\n"
    "  --words              word analysis: the word sequences of at least 5 characters that occur more than once\n"
    "  --letters            letter analysis: every sequence of N letters with its number of occurrences\n"
    "  -n N                 letters per sequence of the letter analysis (default 7, at least 1)\n"
    "  --min-length M       words shorter than M letters become the short-word marker (default 4; below 2: none)\n"
    "  --endings FILE       the ending list, one entry a line (default: none)\n"
    "  --prefixes FILE      the prefix list, one entry a line (default: none)\n"
    "  --ending-marker S    what replaces endings and prefixes (default *)\n"
    "  --short-marker S     what replaces short words (default $)\n"
    "  --no-endings         do not replace endings\n"
    "  --no-prefixes        do not replace prefixes\n"
    "  --help               show this text\n"
    "\n"
    "TEXT is read as the program reads a user's text: RTF, or plain text in UTF-8 or Windows-1251. Affix lists\n"
    "are Windows-1251 or UTF-8.\n"
    "\n"
    "Exit status: 0 with a result, 1 when the analysis finds nothing (\"Find nothing\"), 2 on bad arguments or a\n"
    "file that cannot be read.\n";

// A failure that ends the program with a message and an exit status.
struct Exit
{
    int status;
    QString message;
};

// Encodes to UTF-8 and writes the raw bytes and a newline; used only for the error message in
// main.
void printLine(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Checked before reading so that a missing path or a directory gets its own message; readAffixList
// on its own returns an empty list for a missing file without complaint.
void checkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Exit{2, QStringLiteral("Cannot read \"%1\": no such file.").arg(path)};
    if (!info.isFile())
        throw Exit{2, QStringLiteral("Cannot read \"%1\": not a file.").arg(path)};
}

// Turns a FileError into a status-2 Exit, so every file problem ends the program the same way.
QByteArray readFile(const QString& path)
{
    checkFile(path);
    try {
        return readFileBytes(path);
    } catch (const FileError& e) {
        throw Exit{2, e.message()};
    }
}

QStringList readList(const QString& path)
{
    checkFile(path);
    try {
        return readAffixList(path);
    } catch (const FileError& e) {
        throw Exit{2, e.message()};
    }
}

// Any value parseInteger rejects becomes a status-2 Exit naming the option; range checks are left
// to the caller, as -n does.
int number(const QString& option, const QString& value)
{
    const std::optional<int> n = parseInteger(value);
    if (!n)
        throw Exit{2, QStringLiteral("%1 needs an integer, not \"%2\".").arg(option, value)};
    return *n;
}

// kind stays None until --words or --letters is seen; text is the single positional argument.
struct Options
{
    enum class Kind { None, Words, Letters } kind = Kind::None;
    AnalysisSettings settings;
    QString text;
    bool help = false;
};

// Arguments are read left to right from index 1, past the program name, so a later -n or marker
// overrides an earlier one. The affix files are only remembered in the loop and read after it,
// once help and the required choices have been checked.
Options parse(const QStringList& arguments)
{
    Options options;
    QString endingsFile;
    QString prefixesFile;
    // Takes the next argument as the option's value and moves i past it; an option that is the
    // last argument is a status-2 error.
    const auto value = [&](qsizetype& i) -> QString {
        if (i + 1 >= arguments.size())
            throw Exit{2, QStringLiteral("%1 needs a value.").arg(arguments.at(i))};
        return arguments.at(++i);
    };
    const auto kind = [&](Options::Kind k) {
        if (options.kind != Options::Kind::None && options.kind != k)
            throw Exit{2, QStringLiteral("Choose one of --words and --letters, not both.")};
        options.kind = k;
    };
    // After "--", every argument is taken as TEXT, so a file whose name starts with '-' can still
    // be named.
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // A second TEXT is rejected rather than replacing the first: "--words a.txt b.txt" fails
        // with both names in the message.
        if (onlyFiles || !a.startsWith(QLatin1Char('-'))) {
            if (!options.text.isEmpty())
                throw Exit{2, QStringLiteral("Give one TEXT only (\"%1\" and \"%2\").").arg(options.text, a)};
            options.text = a;
        } else if (a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            options.help = true;
        } else if (a == QLatin1String("--words")) {
            kind(Options::Kind::Words);
        } else if (a == QLatin1String("--letters")) {
            kind(Options::Kind::Letters);
        } else if (a == QLatin1String("-n")) {
            options.settings.letterCount = number(a, value(i));
            if (options.settings.letterCount < 1)
                throw Exit{2, QStringLiteral("-n must be at least 1.")};
        } else if (a == QLatin1String("--min-length")) {
            // Not range-checked: the usage text gives values below 2 the meaning of no short-word
            // marker.
            options.settings.minWordLength = number(a, value(i));
        } else if (a == QLatin1String("--endings")) {
            endingsFile = value(i);
        } else if (a == QLatin1String("--prefixes")) {
            prefixesFile = value(i);
        } else if (a == QLatin1String("--ending-marker")) {
            options.settings.endingMarker = value(i);
        } else if (a == QLatin1String("--short-marker")) {
            options.settings.shortMarker = value(i);
        } else if (a == QLatin1String("--no-endings")) {
            options.settings.replaceEndings = false;
        } else if (a == QLatin1String("--no-prefixes")) {
            options.settings.replacePrefixes = false;
        } else {
            throw Exit{2, QStringLiteral("Unknown option \"%1\" (see --help).").arg(a)};
        }
    }
    // Help is honoured before the kind and TEXT checks, so "--help" alone still prints the usage;
    // unknown options and missing values have already failed in the loop.
    if (options.help)
        return options;
    if (options.kind == Options::Kind::None)
        throw Exit{2, QStringLiteral("Choose --words or --letters (see --help).")};
    if (options.text.isEmpty())
        throw Exit{2, QStringLiteral("Name the TEXT to analyse (see --help).")};
    // An empty name counts as not given, so an explicitly empty file argument means no list.
    if (!endingsFile.isEmpty())
        options.settings.endings = readList(endingsFile);
    if (!prefixesFile.isEmpty())
        options.settings.prefixes = readList(prefixesFile);
    return options;
}

// Reads and decodes the text, splits it into lines, analyses them with the built-in stop list and
// writes the items; every failure leaves as an Exit for main.
int run(const QStringList& arguments)
{
    const Options options = parse(arguments);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Decoding comes before splitting, so textLines works on characters and its breaks (\n, \r,
    // \r\n and the Unicode line and paragraph separators) bound the lines analysed.
    const QStringList lines = textLines(userDocumentText(readFile(options.text)));
    AnalysisResult result;
    try {
        // No AnalysisRun is passed, so there is no progress and no cancellation, and
        // AnalysisCancelled cannot come out of either analysis here.
        result = options.kind == Options::Kind::Words ? wordAnalysis(lines, options.settings, defaultStopList())
                                                      : letterAnalysis(lines, options.settings, defaultStopList());
    } catch (const AnalysisError& e) {
        throw Exit{2, e.message()};
    }
    // An empty list gets its own status 1 with the analyser's own message, apart from argument
    // errors.
    if (result.items.isEmpty())
        throw Exit{1, QStringLiteral("Find nothing")};
    QByteArray out;
    for (const QString& item : result.items) {
        out += item.toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace

// QCoreApplication comes first so that arguments() is available to run; an Exit from anywhere in
// run is printed to stderr after the program name, and its status is returned.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const Exit& e) {
        printLine(stderr, QStringLiteral("qor-analyse: ") + e.message);
        return e.status;
    }
}
