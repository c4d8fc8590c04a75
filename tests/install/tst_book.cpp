/*
 * Checks the reading texts that ship with the installation. Each text in the book's en and ru
 * folders must be UTF-8 with no byte order mark and must have a title line, an empty line and then
 * paragraphs. Within a language, word counts must rise in file-name order. The index page must
 * list every text once, with the title and word count this file computes. The zipped copy under
 * help is unpacked with CMake's tar and compared with the sources file by file. The helpers
 * readAll, textNames and text all resolve paths under kBook.
 */
#include "TestPaths.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// QOR_DATA_DIR must expand to a string literal, because it is joined to "/book" by literal
// concatenation.
const QString kBook = QStringLiteral(QOR_DATA_DIR "/book");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, exactly like an empty file, so callers
    // test for emptiness rather than for an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of one language in the book's order (by file name).
QStringList textNames(const QString& language)
{
    // Takes only regular .txt files directly in the folder, sorted by name; a missing folder gives
    // an empty list.
    return QDir(kBook + '/' + language).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

// Words as the index counts them: runs between blanks that hold a letter or a digit, so a dash is no word.
int wordCount(const QString& text)
{
    int count = 0;
    // Splits on any run of whitespace and drops empty pieces. For example, "a - b" gives three
    // tokens, but "-" has no letter or digit, so the count is 2.
    for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            ++count;
    return count;
}

QString text(const QString& relative)
{
    // Decodes as UTF-8 with no fallback; an unreadable file gives an empty string.
    return QString::fromUtf8(readAll(kBook + '/' + relative));
}

} // namespace

class TestBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_readByTheExercisesAsUtf8_data()
    {
        QTest::addColumn<QString>("relative");
        // One row per text of each language, named by its file name and carrying its path relative
        // to kBook.
        for (const char* language : {"en", "ru"})
            for (const QString& name : textNames(QString::fromLatin1(language)))
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(language) + '/' + name;
    }
    // The exercises take a text as UTF-8 only when it is valid UTF-8; otherwise they read it as Windows-1251.
    void texts_readByTheExercisesAsUtf8()
    {
        QFETCH(QString, relative);
        const QByteArray bytes = readAll(kBook + '/' + relative);
        QVERIFY(!bytes.isEmpty());
        // A UTF-8 byte order mark would appear as a stray first character of the title, so no text
        // may begin with one.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // Equality with a plain UTF-8 decode shows that decodeUserText took its UTF-8 branch for
        // these bytes.
        QCOMPARE(decodeUserText(bytes), QString::fromUtf8(bytes));
        // Invalid UTF-8 sequences decode to the replacement character, so its absence confirms the
        // bytes are valid.
        QVERIFY(!QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));
        // A title line, an empty line, then the paragraphs.
        const QStringList lines = QString::fromUtf8(bytes).split('\n');
        // At least four lines, so the title, the separator and some body are present and the
        // indexing below stays in range.
        QVERIFY(lines.size() > 3);
        QVERIFY(!lines[0].trimmed().isEmpty());
        // The separator must be exactly empty, so a CR left by CR LF line endings or a trailing
        // blank fails here.
        QVERIFY(lines[1].isEmpty());
    }

    void gradedFromShortToLong_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Russian") << "ru";
    }
    void gradedFromShortToLong()
    {
        QFETCH(QString, language);
        const QStringList names = textNames(language);
        // Requires at least eight texts per language before checking the grading.
        QVERIFY(names.size() >= 8);
        int previous = 0;
        for (const QString& name : names) {
            const int words = wordCount(text(language + '/' + name));
            // The counts must rise strictly, so two texts with equal counts fail; the message
            // names the file and its count.
            QVERIFY2(words > previous, qPrintable(QStringLiteral("%1 has %2 words").arg(name).arg(words)));
            previous = words;
        }
        // The first text may have at most 200 words, and the last, whose count is still held in
        // previous after the loop, at least 1000.
        QVERIFY(wordCount(text(language + '/' + names.first())) <= 200);
        QVERIFY(previous >= 1000);
    }

    // The index lists every text once, under its own title and with its word count, by which a reader times himself.
    void index_listsEveryText()
    {
        const QString index = text(QStringLiteral("index.html"));
        // Captures the link target, the title text up to the next '<', and the digits of the count
        // cell. The anchor cell and the count cell must sit back to back with no whitespace
        // between them.
        static const QRegularExpression row(
            QStringLiteral("<a href=\"([^\"]+)\">([^<]+)</a></td><td class=\"n\">(\\d+)</td>"));
        QStringList listed;
        for (auto it = row.globalMatch(index); it.hasNext();) {
            const auto match = it.next();
            const QString relative = match.captured(1);
            listed.append(relative);
            // The link target is used as a path under kBook: a language folder and a file name.
            const QString body = text(relative);
            QVERIFY2(!body.isEmpty(), qPrintable(relative));
            // The title must be the text's first line, HTML-escaped as the page has to write it;
            // for example, an '&' must appear as &amp;.
            QCOMPARE(match.captured(2), body.section('\n', 0, 0).toHtmlEscaped());
            QCOMPARE(match.captured(3).toInt(), wordCount(body));
        }
        QStringList all;
        for (const char* language : {"en", "ru"})
            for (const QString& name : textNames(QString::fromLatin1(language)))
                all.append(QString::fromLatin1(language) + '/' + name);
        // The order matters: all English texts in file-name order, then the Russian ones, with no
        // extra or repeated rows.
        QCOMPARE(listed, all);
    }

    // help/book.zip holds the sources as they are, under one folder.
    void archive_holdsTheSources()
    {
        // A fresh temporary folder, removed when out goes out of scope.
        QTemporaryDir out;
        QProcess tar;
        tar.setWorkingDirectory(out.path());
        // CMake's "-E tar xf" also unpacks zip archives, so no separate unzip tool is needed.
        tar.start(QStringLiteral(QOR_CMAKE_COMMAND), {QStringLiteral("-E"), QStringLiteral("tar"), QStringLiteral("xf"),
                                                      QStringLiteral(QOR_APP_DIR "/help/book.zip")});
        // Waits up to 60 seconds; a timeout fails the test before the exit code is read.
        QVERIFY(tar.waitForFinished(60000));
        QCOMPARE(tar.exitCode(), 0);

        QStringList sources;
        for (QDirIterator it(kBook, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            sources.append(QDir(kBook).relativeFilePath(it.next()));
        QStringList packed;
        // Everything must sit under one top-level book folder; files outside it are never
        // collected, so their absence makes the lists differ.
        const QString root = out.filePath(QStringLiteral("book"));
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            packed.append(QDir(root).relativeFilePath(it.next()));
        // Both lists are sorted because directory iteration order is not specified.
        sources.sort();
        packed.sort();
        QCOMPARE(packed, sources);
        // Compares each file byte for byte; a failure names the differing path.
        for (const QString& relative : sources)
            QVERIFY2(readAll(root + '/' + relative) == readAll(kBook + '/' + relative), qPrintable(relative));
    }
};

// Runs under a QCoreApplication, since no widgets are created.
QTEST_GUILESS_MAIN(TestBook)
#include "tst_book.moc"
