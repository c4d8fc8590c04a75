#include "platform/Cp1251.h"
#include "platform/Random.h"
#include "platform/TextFiles.h"
#include "texttrainers/IzbytokText.h"
#include "texttrainers/ViewLines.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

// The words of a line as Mix cuts them: runs of letters of the mixing set.
QStringList mixWords(const QString& line)
{
    QStringList words;
    QString word;
    for (const QChar c : line + QLatin1Char('.')) {
        if (isMixLetter(c)) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    return words;
}

} // namespace

// The four distortions of the excessive-text trainer over one line, and their application to a document.
class TestIzbytokText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterSets()
    {
        QCOMPARE(QStringLiteral("AEIJOUWYaeijouwyАЕИЙОУЫЭЮЯаеийоуыэюя").size(), 36);
        for (const QChar c : QStringLiteral("AEIJOUWYaeijouwyАЕИЙОУЫЭЮЯаеийоуыэюя"))
            QVERIFY2(isVowel(c), qPrintable(QString(c)));
        for (const QChar c : QStringLiteral("ЁёbBzZбБ1 .,"))
            QVERIFY2(!isVowel(c), qPrintable(QString(c)));
        int letters = 0;
        for (int u = 0; u < 0x500; ++u)
            letters += isMixLetter(QChar(u)) ? 1 : 0;
        QCOMPARE(letters, 58);
        for (const QChar c : QStringLiteral("AZАЯё09 .-"))
            QVERIFY2(!isMixLetter(c), qPrintable(QString(c)));
    }

    void removeVowels_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::addRow("Russian") << "Мама мыла раму"
                                 << "Мм мл рм";
        QTest::addRow("English, the blank stays") << "Yellow jay"
                                                  << "ll ";
        QTest::addRow("ё and Ё are no vowels here") << "Ёлка ёж"
                                                    << "Ёлк ёж";
        QTest::addRow("punctuation and digits stay") << "Oh, 42 eels!"
                                                     << "h, 42 ls!";
        QTest::addRow("empty") << ""
                               << "";
    }

    void removeVowels()
    {
        QFETCH(QString, line);
        QFETCH(QString, result);
        QCOMPARE(::removeVowels(line), result);
    }

    void reverseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::addRow("punctuation and blanks too") << "abc, def"
                                                    << "fed ,cba";
        QTest::addRow("Russian") << "Мама мыла раму."
                                 << ".умар алым амаМ";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("a character beyond 16 bits stays whole")
            << QStringLiteral("a\U0001F600b") << QStringLiteral("b\U0001F600a");
    }

    void reverseLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, result);
        QCOMPARE(::reverseLine(line), result);
        QCOMPARE(::reverseLine(result), line);
    }

    void mix_shortLinesAndWordsStay_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("line of 4 characters") << "абвг";
        QTest::addRow("words of up to 4 letters") << "мама мыла раму, папа спит.";
        QTest::addRow("last word without a non-letter after it") << "молоко";
        QTest::addRow("capitals are no letters here") << "ЗАГЛАВНЫЕ БУКВЫ ТОЖЕ.";
        QTest::addRow("empty") << "";
    }

    void mix_shortLinesAndWordsStay()
    {
        QFETCH(QString, line);
        Random random;
        for (quint32 seed = 0; seed < 30; ++seed) {
            random.seed(seed);
            const QString mixed = mixLine(line, random);
            // Capitals get the forced exchange after 101 draws only when there are two different ones; a word of
            // capitals may change, its characters never.
            if (line.startsWith(QStringLiteral("ЗАГЛ")))
                QCOMPARE(sorted(mixed), sorted(line));
            else
                QCOMPARE(mixed, line);
        }
    }

    void mix_keepsCharactersAndTheRulesOfEachWord()
    {
        // Words after a single blank keep their last letter; a word after the line's start keeps its first and last
        // letter only through the draws (position 0 is no letter); every word keeps its letters.
        const QString line =
            QStringLiteral("быстрое чтение начинается с внимания, глаза охватывают несколько слов сразу.");
        Random random;
        bool changed = false;
        for (quint32 seed = 0; seed < 200; ++seed) {
            random.seed(seed);
            const QString mixed = mixLine(line, random);
            QCOMPARE(mixed.size(), line.size());
            QCOMPARE(sorted(mixed), sorted(line));
            const QStringList before = mixWords(line);
            const QStringList after = mixWords(mixed);
            QCOMPARE(after.size(), before.size());
            for (int w = 0; w < before.size(); ++w) {
                QCOMPARE(sorted(after[w]), sorted(before[w]));
                QCOMPARE(after[w].back(), before[w].back());
            }
            changed = changed || mixed != line;
        }
        QVERIFY(changed);
    }

    void mix_lastWordWithoutANonLetterAfterItStays()
    {
        // 'молоко вкусное': only 'молоко' can change, and its final 'о' keeps its place.
        const QString line = QStringLiteral("молоко вкусное");
        Random random;
        bool changed = false;
        for (quint32 seed = 0; seed < 100; ++seed) {
            random.seed(seed);
            const QString mixed = mixLine(line, random);
            QCOMPARE(mixed.mid(5), line.mid(5));
            QCOMPARE(sorted(mixed.left(5)), sorted(line.left(5)));
            changed = changed || mixed != line;
        }
        QVERIFY(changed);
    }

    void mix_capitalFirstLetterMakesTheRestMovable()
    {
        // 'Привет,': the capital ends the span before it, so the span 'Привет' starts at 'П' and covers every
        // lower-case letter; 'т' can move, the capital never (it is no letter of the set).
        const QString line = QStringLiteral("Ну. Привет, друзья.");
        Random random;
        bool lastMoved = false;
        for (quint32 seed = 0; seed < 300; ++seed) {
            random.seed(seed);
            const QString mixed = mixLine(line, random);
            QCOMPARE(mixed.at(4), QChar(u'П'));
            lastMoved = lastMoved || mixed.at(9) != QChar(u'т');
        }
        QVERIFY(lastMoved);
    }

    void mix_forcedExchange_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("mayChange");
        // Every draw fails; the last is taken even when it falls on position 0, before the line, which then stays.
        QTest::addRow("first word of one letter") << "ааааа." << false;
        // The capital is no letter of the set, but the forced exchange may move it.
        QTest::addRow("capital before one letter") << "ну Ааааа." << true;
        QTest::addRow("hyphen before one letter") << "да-ааааа." << true;
    }

    void mix_forcedExchange()
    {
        QFETCH(QString, line);
        QFETCH(bool, mayChange);
        Random random;
        bool changed = false;
        for (quint32 seed = 0; seed < 100; ++seed) {
            random.seed(seed);
            const QString mixed = mixLine(line, random);
            QCOMPARE(sorted(mixed), sorted(line));
            changed = changed || mixed != line;
        }
        QCOMPARE(changed, mayChange);
    }

    void mix_utf8TextMixesAsItsCp1251Twin()
    {
        const QString line = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю.");
        const QString twin = cp1251::decode(cp1251::encode(line));
        QCOMPARE(decodeUserText(line.toUtf8()), twin);
        Random a;
        Random b;
        a.seed(7);
        b.seed(7);
        QCOMPARE(mixLine(decodeUserText(line.toUtf8()), a), mixLine(twin, b));
    }

    void randomLetters_shortLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("ten characters") << "abcdefghij";
        QTest::addRow("one character") << "a";
        QTest::addRow("two characters") << "ab";
        QTest::addRow("empty") << "";
    }

    void randomLetters_shortLines()
    {
        QFETCH(QString, line);
        Random random;
        for (quint32 seed = 0; seed < 60; ++seed) {
            random.seed(seed);
            const QString result = removeRandomLetters(line, random);
            QVERIFY(result.size() >= line.size() - 1);
            if (!line.isEmpty())
                QCOMPARE(result.back(), line.back());
        }
    }

    void randomLetters_oneFromEachBlockOfTen()
    {
        // Blocks are counted in the shortened line: from a line of 100, at most one character per block of ten
        // goes, never the last, and what stays keeps its order.
        QString line;
        for (int i = 0; i < 100; ++i)
            line.append(QChar(u'A' + i % 26));
        Random random;
        for (quint32 seed = 0; seed < 40; ++seed) {
            random.seed(seed);
            const QString result = removeRandomLetters(line, random);
            QVERIFY(result.size() >= 90 && result.size() < 100);
            QCOMPARE(result.back(), line.back());
            // A subsequence of the line.
            qsizetype j = 0;
            for (const QChar c : result) {
                while (j < line.size() && line.at(j) != c)
                    ++j;
                QVERIFY(j < line.size());
                ++j;
            }
        }
    }

    void randomLetters_followsTheDraws()
    {
        // The generator's draws replayed by removing characters one by one: r for k = 0, 10, 20 ... while k is
        // within the shortened line.
        QString line;
        for (int i = 0; i < 1000; ++i)
            line.append(QChar(u'а' + i % 32));
        for (quint32 seed = 0; seed < 20; ++seed) {
            Random random;
            random.seed(seed);
            Random replay;
            replay.seed(seed);
            QString expected = line;
            for (int k = 0; k < expected.size(); k += 10) {
                const int p = k + replay.random(10);
                if (p >= 1 && p < expected.size())
                    expected.remove(p - 1, 1);
            }
            QCOMPARE(removeRandomLetters(line, random), expected);
        }
    }

    void rewriteLines_keepsFormatsOfTheCharactersThatStay()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Заголовок"), bold);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("обычный "), QTextCharFormat());
        cursor.insertText(QStringLiteral("жирный"), bold);
        cursor.insertText(QStringLiteral(" текст"), QTextCharFormat());

        rewriteLines(&document, [](int, const QString& line) { return ::removeVowels(line); });
        QCOMPARE(document.toPlainText(), QStringLiteral("Зглвк\nбчн жрн ткст"));
        const QTextBlock second = document.firstBlock().next();
        QStringList boldRuns;
        for (QTextBlock::iterator it = second.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                boldRuns.append(it.fragment().text());
        QCOMPARE(boldRuns, QStringList{QStringLiteral("жрн")});
        QCOMPARE(QTextCursor(document.firstBlock()).charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(!document.isUndoAvailable());

        // Back to front, the bold word goes along with its letters.
        rewriteLines(&document, [](int, const QString& line) { return ::reverseLine(line); });
        QStringList reversedRuns;
        for (QTextBlock::iterator it = document.firstBlock().next().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                reversedRuns.append(it.fragment().text());
        QCOMPARE(reversedRuns, QStringList{QStringLiteral("нрж")});
    }

    void rewriteLines_keepsParagraphFormatsAndCount()
    {
        // A centred heading, then plain paragraphs (written back together) and an empty one.
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        cursor.insertText(QStringLiteral("Заголовок"));
        QTextBlockFormat indented;
        indented.setLeftMargin(20);
        for (const char* line : {"первая строка", "", "вторая строка"}) {
            cursor.insertBlock(indented);
            cursor.insertText(QString::fromUtf8(line));
        }
        rewriteLines(&document, [](int, const QString& line) { return ::reverseLine(line); });
        QCOMPARE(document.blockCount(), 4);
        QCOMPARE(document.toPlainText(), QStringLiteral("ковологаЗ\nакортс яавреп\n\nакортс яаротв"));
        QCOMPARE(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
        for (QTextBlock block = document.firstBlock().next(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().leftMargin(), 20.0);
    }

    void rewriteLines_givesEachLineItsIndex()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("a\n\nb"));
        QList<int> seen;
        rewriteLines(&document, [&seen](int index, const QString& line) {
            seen.append(index);
            return line + QString::number(index);
        });
        QCOMPARE(seen, (QList<int>{0, 1, 2}));
        QCOMPARE(document.toPlainText(), QStringLiteral("a0\n1\nb2"));
    }
};

QTEST_MAIN(TestIzbytokText)
#include "tst_izbytoktext.moc"
