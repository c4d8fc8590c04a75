/*
 * Tests the analysis core without windows: line normalising, the word and letter analyses, counted
 * forms, item order, the show-word helpers, line splitting, the working-line and affix file
 * formats, and progress and cancelling. Table rows check fixed inputs against both the core and
 * the step-by-step functions in reference::, while seeded random texts and lines check that the
 * two agree on many inputs. Seeds are fixed, so every run sees the same generated data.
 */
#include "Reference.h"
#include "analysis/Frequency.h"
#include "analysis/ItemOrder.h"
#include "analysis/LineNormaliser.h"
#include "platform/Cp1251.h"
#include "platform/UserDocument.h"

#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <random>

// Lets AnalysisSettings be a QTest data column fetched with QFETCH.
Q_DECLARE_METATYPE(AnalysisSettings)

namespace {

// Every other field keeps its default; 4 and 7 are the analyser window's defaults.
AnalysisSettings plain(int minWordLength = 4, int letterCount = 7)
{
    AnalysisSettings settings;
    settings.minWordLength = minWordLength;
    settings.letterCount = letterCount;
    return settings;
}

// The minimum word length defaults to 0 so the short-word step stays off; marker becomes the
// ending marker, which prefixes use as well.
AnalysisSettings withAffixes(const QStringList& endings, const QStringList& prefixes, int minWordLength = 0,
                             const QString& marker = QStringLiteral("*"))
{
    AnalysisSettings settings = plain(minWordLength);
    settings.endings = endings;
    settings.prefixes = prefixes;
    settings.endingMarker = marker;
    return settings;
}

// Mixes capitals, Ё and ё, one- to three-letter words and words carrying the endings and prefixes
// used in fastAnalysesMatchTheSteps_data.
const QStringList kRussianWords = {
    "программа", "Программы", "чтение",   "быстрое",   "текст",    "книгами",  "переход",  "интересом", "с",
    "и",         "в",         "на",       "по",        "глаза",    "внимание", "ЧТЕНИЯ",   "разбор",    "слова",
    "подход",    "о",         "новое",    "ёлка",      "Ёжик",     "мысль",    "успевает", "за",        "ними",
    "какой",     "полезной",  "нагрузки", "переписка", "разговор", "книга",    "читаем",   "ами",       "ого"};
const QStringList kEnglishWords = {"Reading", "speed", "the",  "a",     "eye",     "span",     "of",      "text",
                                   "is",      "fast",  "WORD", "words", "reader",  "rereads",  "unread",  "mind",
                                   "to",      "and",   "an",   "lines", "reading", "fixation", "regress", "in"};
// Tokens placed between words: punctuation the normaliser removes, digits in both orders, both
// markers, a tab and a double blank.
const QStringList kPunctuation = {".", ",", "!", "?",  ":",    "-",  "(",  ")", "\"", "\u201C", "\u201D", "[",
                                  "]", "_", "/", "\\", "1999", "42", "21", "7", "*",  "$",      "\t",     "  "};

// A text of lines built from the words, with punctuation, digits, capitals and blanks between them, and now and
// then a stop-list line or a repeated phrase.
QStringList generatedText(quint32 seed, const QStringList& words, int lineCount)
{
    // std::mt19937 is fully specified by the standard, so a seed gives the same text everywhere;
    // each pick draws from the stream, so reordering picks changes every generated text.
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return int(random() % quint32(n)); };
    QStringList lines;
    for (int l = 0; l < lineCount; ++l) {
        // About one line in twelve is the stop-list phrase; about one in ten of the rest repeats
        // an earlier line.
        if (pick(12) == 0) {
            lines.append(QStringLiteral("какой полезной нагрузки"));
            continue;
        }
        if (pick(10) == 0 && !lines.isEmpty()) {
            lines.append(lines.at(pick(int(lines.size()))));
            continue;
        }
        QString line;
        // From 0 to 13 words, so empty lines occur too.
        const int length = pick(14);
        for (int w = 0; w < length; ++w) {
            if (w > 0)
                line += pick(6) == 0 ? kPunctuation.at(pick(int(kPunctuation.size()))) + QLatin1Char(' ')
                                     : QStringLiteral(" ");
            line += words.at(pick(int(words.size())));
        }
        // One line in three ends with a full stop, comma, exclamation or question mark.
        if (pick(3) == 0)
            line += kPunctuation.at(pick(4));
        // Some lines get surrounding blanks and a tab, which trimming must remove.
        lines.append(pick(8) == 0 ? QStringLiteral("  ") + line + QStringLiteral(" \t") : line);
    }
    return lines;
}

} // namespace

class TestAnalysisCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalisesLines_data()
    {
        QTest::addColumn<AnalysisSettings>("settings");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("normalised");

        QTest::addRow("ending becomes the marker") << withAffixes({"ами"}, {}) << "книгами "
                                                   << "книг* ";
        // The blanks before and after "с" frame a one-letter word, so " с" becomes "$".
        QTest::addRow("short word joins the word before it") << plain(4) << "читаем книгу с интересом "
                                                             << "читаем книгу$ интересом ";
        // No blank precedes the word, so the short-word check never frames it.
        QTest::addRow("short word at the start stays") << plain(4) << "с книгой "
                                                       << "с книгой ";
        QTest::addRow("last short word of the line") << plain(4) << "привет мир "
                                                     << "привет$ ";
        // The comma goes when i reaches it, but the exclamation mark still follows "мир", so no
        // blank frames it and it is not replaced.
        QTest::addRow("punctuation after a short word keeps it") << plain(4) << "ПРИВЕТ, МИР! "
                                                                 << "привет мир ";
        QTest::addRow("minimum below 2 replaces nothing") << plain(1) << "я и ты "
                                                          << "я и ты ";
        QTest::addRow("minimum 2 replaces one-letter words") << plain(2) << "книга и ручка "
                                                             << "книга$ ручка ";
        // Ё lies outside the lowered capital range, and ё stays as it is.
        QTest::addRow("capitals lowered, Ё stays") << plain(0) << "ЁЖИК Ёлка HELLO "
                                                   << "Ёжик Ёлка hello ";
        QTest::addRow("digit inside a word") << plain(0) << "a1b "
                                             << "ab ";
        QTest::addRow("digits in ascending order all go") << plain(0) << "x 12 "
                                                          << "x  ";
        // The 1 is tried before the 2 is removed, and no later check sees it.
        QTest::addRow("a lower digit after a higher one stays") << plain(0) << "x 21 "
                                                                << "x 1 ";
        QTest::addRow("underscore and colon become blanks") << plain(0) << "a_b:c "
                                                            << "a b c ";
        QTest::addRow("the thirteen punctuation characters go") << plain(0) << "a.b[c]d\"e\u201Cf\u201Dg)h(i?j-k,l!m "
                                                                << "abcdefghijklm ";
        QTest::addRow("other characters stay") << plain(0) << "a;b/c\\d*e$f "
                                               << "a;b/c\\d*e$f ";
        // The dot is removed only after the ending's position has been passed.
        QTest::addRow("ending before punctuation stays") << withAffixes({"ами"}, {}) << "книгами. "
                                                         << "книгами ";
        QTest::addRow("endings switched off") <<
            [] {
                AnalysisSettings s = withAffixes({"ами"}, {});
                s.replaceEndings = false;
                return s;
            }() << "книгами "
                                              << "книгами ";
        QTest::addRow("prefix anywhere splits the word") << withAffixes({}, {"пере"}) << "опередил "
                                                         << "о* дил ";
        QTest::addRow("prefixes switched off") <<
            [] {
                AnalysisSettings s = withAffixes({}, {"пере"});
                s.replacePrefixes = false;
                return s;
            }() << "опередил "
                                               << "опередил ";
        // The prefix leaves "* ход ", and " ход" is then a three-letter word below the minimum 4.
        QTest::addRow("prefix, then its rest as a short word") << withAffixes({}, {"пере"}, 4) << "переход "
                                                               << "*$ ";
        // The entry "*" plus a blank lies inside "** ", so it is dropped and only "ами" applies.
        QTest::addRow("later entries see the changed text")
            << withAffixes({"ами", "*"}, {}, 0, QStringLiteral("**")) << "книгами "
            << "книг** ";
        QTest::addRow("markers are trimmed") << withAffixes({"ами"}, {}, 0, QStringLiteral("  #  ")) << "книгами "
                                             << "книг# ";
        QTest::addRow("empty entries are skipped") << withAffixes({"  ", "", "ами"}, {"\t"}) << "книгами "
                                                   << "книг* ";
        // "*" occurs in the marker plus a blank, so that prefix is dropped.
        QTest::addRow("prefix equal to the marker is skipped") << withAffixes({}, {"*"}) << "ab*cd "
                                                               << "ab*cd ";
        // "a " occurs in "xa ", so the ending is dropped and the line stays.
        QTest::addRow("ending found in its replacement is skipped")
            << withAffixes({"a"}, {}, 0, QStringLiteral("xa")) << "ma "
            << "ma ";
        QTest::addRow("prefix found in its replacement is skipped")
            << withAffixes({}, {"a"}, 0, QStringLiteral("ba")) << "mam "
            << "mam ";
        // The loop ends before the last character, so a one-character line is left alone.
        QTest::addRow("empty line") << plain(4) << " "
                                    << " ";
    }

    void normalisesLines()
    {
        QFETCH(AnalysisSettings, settings);
        QFETCH(QString, line);
        QFETCH(QString, normalised);
        QCOMPARE(LineNormaliser(settings).normalise(line), normalised);
        QCOMPARE(reference::normalise(line, settings), normalised);
    }

    // The short-word step looks no further than the end of the line, whatever the minimum word length.
    void normalise_hugeMinimumWordLength()
    {
        const QString line = QStringLiteral("читаем книгу с интересом ");
        // The steps try every k up to the minimum at each position, so they get the line's length
        // instead; no k beyond it can find a blank.
        QCOMPARE(LineNormaliser(plain(INT_MAX)).normalise(line), reference::normalise(line, plain(int(line.size()))));
    }

    void normalise_markerThatFeedsItselfStops()
    {
        AnalysisSettings settings = plain(3);
        settings.shortMarker = QStringLiteral("a  b");
        // The marker holds a double blank, so each replacement frames a new short word; the core
        // throws AnalysisError instead of rewriting without end.
        QVERIFY_THROWS_EXCEPTION(AnalysisError, LineNormaliser(settings).normalise(QStringLiteral("c d ")));
    }

    void normalise_matchesTheStepsOnRandomLines()
    {
        std::mt19937 random(7);
        const QString alphabet = QStringLiteral("абвгАБВЁё xyzXY  _:.,!?-()\"\u201C\u201D[]1234567890*$/\t");
        const QStringList entries = {"аб", "в", "ба", "x", "yz", "*", "$", "", " ", "б в", "АБ", "1"};
        const QStringList markers = {"*", "$", "", " # ", "ab", "*$"};
        for (int round = 0; round < 3000; ++round) {
            AnalysisSettings settings;
            // Minimums from -1 to 5 include values below 2, where the short-word step is off.
            settings.minWordLength = int(random() % 7) - 1;
            settings.replaceEndings = random() % 4 != 0;
            settings.replacePrefixes = random() % 4 != 0;
            settings.endingMarker = markers.at(random() % markers.size());
            settings.shortMarker = markers.at(random() % markers.size());
            for (int e = int(random() % 4); e > 0; --e)
                settings.endings.append(entries.at(random() % entries.size()));
            for (int p = int(random() % 3); p > 0; --p)
                settings.prefixes.append(entries.at(random() % entries.size()));
            QString line;
            for (int c = int(random() % 40); c > 0; --c)
                line += alphabet.at(random() % alphabet.size());
            line = prepareLine(line);
            // Markers without blanks inside and the entries that are skipped never make a line grow for ever.
            QCOMPARE(LineNormaliser(settings).normalise(line), reference::normalise(line, settings));
        }
    }

    void wordAnalysisLists_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("nothing") << QStringList{} << QStringList{};
        // Each line plus its blank has four characters, and a pass needs more than four.
        QTest::addRow("lines of four characters add nothing") << QStringList{"abc", "abc", "a b"} << QStringList{};
        // Only alpha occurs twice; the last two sorted items are never examined by the thinning
        // passes, so they stay.
        QTest::addRow("the last two items stay though they occur once")
            << QStringList{"alpha beta", "alpha gamma"} << QStringList{"alpha", "alpha beta", "alpha gamma"};
        // The two alpha items are neighbours before sorting and merge, so alpha then occurs once
        // and goes.
        QTest::addRow("repeats that follow each other count once")
            << QStringList{"alpha", "alpha", "omega omega"} << QStringList{"omega", "omega omega"};
        QTest::addRow("a repeat elsewhere counts")
            << QStringList{"alpha", "omega", "alpha", "zulu"} << QStringList{"alpha", "omega", "zulu"};
        // abcd has four characters and goes though it occurs twice.
        QTest::addRow("items of fewer than five characters go")
            << QStringList{"abcd efgh", "abcd efgh", "zzzzz"} << QStringList{"abcd efgh", "zzzzz"};
        // Items equal to a stop-list entry are removed, the whole phrase among them.
        QTest::addRow("a stop-list item goes")
            << QStringList{"какой полезной нагрузки 1", "какой полезной нагрузки 2", "ящики ящики"}
            << QStringList{"какой", "какой полезной", "полезной", "ящики", "ящики ящики"};
        QTest::addRow("case and punctuation do not make items differ")
            << QStringList{"Книга, книга.", "КНИГА книга!"} << QStringList{"книга", "книга книга"};
    }

    void wordAnalysisLists()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, items);
        QCOMPARE(reference::wordAnalysis(lines, plain(0), defaultStopList()), items);
        const AnalysisResult result = ::wordAnalysis(lines, plain(0), defaultStopList());
        QCOMPARE(result.items, items);
        // One normalised line per input line.
        QCOMPARE(result.normalisedLines.size(), lines.size());
    }

    void letterAnalysisLists_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("the example") << QStringList{"Программа программы."} << 7
                                     << QStringList{"0001 ограмма", "0001 ограммы", "0002 програм", "0002 рограмм"};
        QTest::addRow("find nothing") << QStringList{"abc", "слово"} << 7 << QStringList{};
        QTest::addRow("N longer than the line") << QStringList{"Программа программы."} << 1000 << QStringList{};
        QTest::addRow("N below 0") << QStringList{"Программа программы."} << -3 << QStringList{};
        QTest::addRow("lines of three characters add nothing") << QStringList{"ab", "a b"} << 1 << QStringList{};
        // A run of equal windows at the end of the list keeps two copies, so aa is counted 2.
        QTest::addRow("repeats that follow each other count once, but not at the end")
            << QStringList{"aaaaaa"} << 2 << QStringList{"0002 aa"};
        // Normalising turns " с" into "$", so windows across it are skipped along with those
        // holding a blank.
        QTest::addRow("sequences with a blank or a marker are not counted")
            << QStringList{"читаем книгу с интересом"} << 5
            << QStringList{"0001 ересо", "0001 интер", "0001 итаем", "0001 книгу",
                           "0001 нтере", "0001 ресом", "0001 терес", "0001 читае"};
        // Equal counts keep the items' text order.
        QTest::addRow("ties stand in the order of their text")
            << QStringList{"bbbb aaaa"} << 3 << QStringList{"0001 aaa", "0001 bbb"};
    }

    void letterAnalysisLists()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, n);
        QFETCH(QStringList, items);
        QCOMPARE(reference::letterAnalysis(lines, plain(4, n), defaultStopList()), items);
        QCOMPARE(::letterAnalysis(lines, plain(4, n), defaultStopList()).items, items);
    }

    void countedForms_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("counted");
        QTest::addRow("once") << "програм" << qint64(1) << "0001 програм";
        QTest::addRow("four digits") << "програм" << qint64(9999) << "9999 програм";
        QTest::addRow("10000 shows its last four digits") << "x" << qint64(10000) << "0000 x";
        QTest::addRow("12345 likewise") << "x" << qint64(12345) << "2345 x";
        // The count and its blank take five characters, leaving 95 for the item.
        QTest::addRow("cut to 100 characters")
            << QString(120, QLatin1Char('a')) << qint64(3) << "0003 " + QString(95, QLatin1Char('a'));
    }

    void countedForms()
    {
        QFETCH(QString, item);
        QFETCH(qint64, count);
        QFETCH(QString, counted);
        QCOMPARE(::countedForm(item, count), counted);
    }

    // The core counts distinct items in a hash and sorts only what can be listed; the steps collect and sort
    // everything. On generated texts, with affixes, short words and stop-list lines, both give the same lists
    // line for line, and the same intermediate lines.
    void fastAnalysesMatchTheSteps_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<AnalysisSettings>("settings");
        const QStringList endings = {"ами", "ого", "ing", "s", "ение"};
        const QStringList prefixes = {"пере", "раз", "re", "un"};
        for (quint32 seed = 1; seed <= 4; ++seed) {
            QTest::addRow("Russian %u, defaults", seed) << generatedText(seed, kRussianWords, 150) << plain(4, 7);
            QTest::addRow("Russian %u, affixes", seed)
                << generatedText(seed + 10, kRussianWords, 150) << withAffixes(endings, prefixes, 4);
            QTest::addRow("English %u, affixes, N = 3", seed) << generatedText(seed + 20, kEnglishWords, 150) << [&] {
                AnalysisSettings s = withAffixes(endings, prefixes, 3, QStringLiteral("#"));
                s.letterCount = 3;
                s.shortMarker = QStringLiteral("~");
                return s;
            }();
            QTest::addRow("mixed %u, no short words, N = 1", seed)
                << generatedText(seed + 30, kRussianWords + kEnglishWords, 150) << [] {
                       AnalysisSettings s = plain(0, 1);
                       return s;
                   }();
        }
        QTest::addRow("one repeated line") << QStringList(40, QStringLiteral("какой полезной нагрузки")) << plain(4, 4);
        QTest::addRow("N = 0") << generatedText(99, kRussianWords, 30) << plain(4, 0);
    }

    void fastAnalysesMatchTheSteps()
    {
        QFETCH(QStringList, lines);
        QFETCH(AnalysisSettings, settings);
        QStringList stepsNormalised;
        const QStringList stepsWords = reference::wordAnalysis(lines, settings, defaultStopList(), &stepsNormalised);
        const AnalysisResult words = wordAnalysis(lines, settings, defaultStopList());
        QCOMPARE(words.items, stepsWords);
        QCOMPARE(words.normalisedLines, stepsNormalised);
        // The thinning passes never remove the final item, so any text that yields an item lists
        // at least one.
        QVERIFY(!words.items.isEmpty() || lines.isEmpty());

        stepsNormalised.clear();
        const QStringList stepsLetters =
            reference::letterAnalysis(lines, settings, defaultStopList(), &stepsNormalised);
        const AnalysisResult letters = letterAnalysis(lines, settings, defaultStopList());
        QCOMPARE(letters.items, stepsLetters);
        QCOMPARE(letters.normalisedLines, stepsNormalised);
    }

    // A text and its Windows-1251 twin (curly quotes, Ё, the Russian capitals) analyse alike.
    void utf8TextAnalysesAsItsCp1251Twin()
    {
        const QString text = QStringLiteral("\u201CПрограмма\u201D программы: ЁЖИК, ёжик и Ёжик!\r\n"
                                            "Программа — это \"план\" 2024 года.\r\nпрограмма программы");
        // canEncode confirms every character has a Windows-1251 form, so both byte strings carry
        // the same text.
        const QByteArray cp1251Bytes = cp1251::encode(text);
        QVERIFY(cp1251::canEncode(text));
        const QStringList fromUtf8 = textLines(userDocumentText(text.toUtf8()));
        const QStringList fromCp1251 = textLines(userDocumentText(cp1251Bytes));
        QCOMPARE(fromUtf8, fromCp1251);
        const AnalysisSettings settings = plain(4, 5);
        QCOMPARE(wordAnalysis(fromUtf8, settings, defaultStopList()).items,
                 wordAnalysis(fromCp1251, settings, defaultStopList()).items);
        QCOMPARE(letterAnalysis(fromUtf8, settings, defaultStopList()).items,
                 letterAnalysis(fromCp1251, settings, defaultStopList()).items);
        // Five words begin with програм once capitals are lowered, so the window прогр is counted
        // 5.
        QVERIFY(letterAnalysis(fromUtf8, settings, defaultStopList()).items.contains(QStringLiteral("0005 прогр")));
    }

    void order_isCaseInsensitiveAndTotal()
    {
        const ItemOrder order;
        QVERIFY(order(QStringLiteral("Абв"), QStringLiteral("абг")));
        QVERIFY(order(QStringLiteral("яблоко"), QStringLiteral("Ящик")));
        QVERIFY(order(QStringLiteral("арбуз"), QStringLiteral("zebra")));
        // Counted forms order by their four-digit counts compared as text.
        QVERIFY(order(QStringLiteral("0002 x"), QStringLiteral("0010 a")));
        QVERIFY(order(QStringLiteral("* x"), QStringLiteral("0001 a")));
        QVERIFY(order(QStringLiteral("$"), QStringLiteral("1")));
        QVERIFY(order(QStringLiteral("9"), QStringLiteral("a")));
        // Equal to the collation, still ordered, and never equal unless identical.
        QVERIFY(order.compare(QStringLiteral("Ёж"), QStringLiteral("ёж")) != 0);
        QCOMPARE(order.compare(QStringLiteral("ёж"), QStringLiteral("ёж")), 0);

        QStringList items = {"ёж", "Ёж", "еж", "Zulu", "alpha", "Alpha", "яма", "*x", "$y", "0001 a"};
        QStringList sorted = items;
        order.sort(sorted);
        QStringList bySteps = items;
        std::stable_sort(bySteps.begin(), bySteps.end(), order);
        // order.sort must give exactly what the steps' stable sort gives.
        QCOMPARE(sorted, bySteps);
    }

    void showWordTargets_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("target");
        QTest::addRow("count goes") << "0002 програм"
                                    << "програм";
        QTest::addRow("$ at the start") << "$книга"
                                        << "книга";
        QTest::addRow("$ at the end") << "книга$"
                                      << "книга";
        // The first blank-separated word is dropped.
        QTest::addRow("first word of a sequence goes") << "word1 word2 word3"
                                                       << "word2 word3";
        // The $ markers go before the first word is dropped.
        QTest::addRow("both $ then the first word") << "$a b$"
                                                    << "b";
        QTest::addRow("only a marker") << "$"
                                       << "";
    }

    void showWordTargets()
    {
        QFETCH(QString, item);
        QFETCH(QString, target);
        QCOMPARE(::showWordTarget(item), target);
    }

    void occurrences()
    {
        // Matches may overlap, the search is case-sensitive, and an empty needle finds nothing.
        QCOMPARE(occurrencesOf(u"aaa", u"aa"), (QList<qsizetype>{0, 1}));
        QCOMPARE(occurrencesOf(u"Программа программы", u"програм"), QList<qsizetype>{10});
        QCOMPARE(occurrencesOf(u"abc", u""), QList<qsizetype>{});
    }

    void dropsCounts()
    {
        QCOMPARE(::withoutCount(QStringLiteral("0002 програм")), QStringLiteral("програм"));
        QCOMPARE(::withoutCount(QStringLiteral("програм")), QStringLiteral("програм"));
    }

    void splitsTextLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("empty") << "" << QStringList{};
        QTest::addRow("one") << "a" << QStringList{"a"};
        QTest::addRow("every kind of line end")
            << "a\r\nb\rc\nd\u2028e\u2029f" << QStringList{"a", "b", "c", "d", "e", "f"};
        // A final line end leaves an empty last line, while empty text has no lines at all.
        QTest::addRow("a final line end leaves an empty line") << "a\n" << QStringList{"a", ""};
    }

    void splitsTextLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(::textLines(text), lines);
    }

    void workingLines_roundTrip()
    {
        const QStringList russian = {"0002 програм", "ёж", ""};
        // Cyrillic lines are written one byte per character, with CRLF after every line, the empty
        // one included.
        QCOMPARE(encodeWorkingLines(russian), QByteArray("0002 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\r\n\xB8\xE6\r\n\r\n"));
        QCOMPARE(decodeWorkingLines(encodeWorkingLines(russian)), russian);
        const QStringList greek = {"αβγ", "програм"};
        // Lines holding characters outside that form start with the bytes checked here, and still
        // read back unchanged.
        QVERIFY(encodeWorkingLines(greek).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(decodeWorkingLines(encodeWorkingLines(greek)), greek);
        // No bytes give no lines, not one empty line.
        QCOMPARE(decodeWorkingLines(QByteArray()), QStringList{});
    }

    void readsAffixLists()
    {
        QTemporaryDir dir;
        // A missing file yields an empty list.
        QCOMPARE(::readAffixList(dir.filePath("missing.txt")), QStringList{});
        QFile cp(dir.filePath("cp.txt"));
        QVERIFY(cp.open(QIODevice::WriteOnly));
        cp.write("\xE0\xEC\xE8\r\n\xEE\xE3\xEE\r\n");
        cp.close();
        QCOMPARE(::readAffixList(cp.fileName()), (QStringList{"ами", "ого"}));
        QFile utf(dir.filePath("utf.txt"));
        QVERIFY(utf.open(QIODevice::WriteOnly));
        utf.write(QStringLiteral("ами\nого").toUtf8());
        utf.close();
        // The single-byte CRLF file and the UTF-8 LF file give the same entries.
        QCOMPARE(::readAffixList(utf.fileName()), (QStringList{"ами", "ого"}));
    }

    void run_countsLinesAndCancels()
    {
        const QStringList lines = generatedText(3, kRussianWords, 50);
        AnalysisRun run;
        wordAnalysis(lines, plain(), defaultStopList(), &run);
        // Progress counts every input line, repeated and stop-list lines included.
        QCOMPARE(run.linesDone.load(), 50);
        QCOMPARE(run.linesTotal.load(), 50);
        AnalysisRun cancelled;
        // With cancel set before the start, the analysis throws AnalysisCancelled instead of
        // returning a result.
        cancelled.cancel = true;
        QVERIFY_THROWS_EXCEPTION(AnalysisCancelled, letterAnalysis(lines, plain(), defaultStopList(), &cancelled));
    }
};

QTEST_GUILESS_MAIN(TestAnalysisCore)
#include "tst_analysiscore.moc"
