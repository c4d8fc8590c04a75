/*
 * Unit tests for the platform helpers. They cover the cp1251 codec, splitting text into lines, CR
 * LF line files, and guessing the encoding of user text. They also cover the lenient and strict
 * integer parsers, the error raised by StrToInt, trimControls and guarded, which reports an
 * exception and goes on. The seeded Random, the conversion of file filters to Qt's form and
 * DesktopPrograms::open are tested too, the last against a fake launcher. Each *_data slot feeds
 * the rows of the slot with the same name before it, as QtTest pairs them.
 */
#include "platform/Convert.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExternalPrograms.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "platform/TextFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cp1251_everyByteRoundTrips()
    {
        QByteArray all;
        // All 256 byte values in order. Decoding must give one character per byte, and encoding
        // must restore every byte, so no two bytes share a character.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1251::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(cp1251::encode(text), all);
        QCOMPARE(cp1251::decode("\xC2\xFB\xF5\xEE\xE4 \xA8\xB8"), QStringLiteral("Выход Ёё"));
        // A byte may map to its own code point, as 0x98 does, or to a code point elsewhere, as
        // 0xB9 does.
        QCOMPARE(cp1251::toUnicode(0x98), QChar(0x98));
        QCOMPARE(cp1251::toUnicode(0xB9), QChar(0x2116)); // №
    }

    void cp1251_unmappableBecomesQuestionMark()
    {
        // A character outside the code page becomes '?' and its neighbours are kept. canEncode
        // lets a caller find this out beforehand.
        QCOMPARE(cp1251::encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
        QVERIFY(!cp1251::canEncode(QStringLiteral("\u4E2D")));
        QVERIFY(cp1251::canEncode(QStringLiteral("Привет, мир — «ок»")));
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("lines");
        // Empty input gives no lines, not one empty line.
        QTest::addRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::addRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::addRow("LF only") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
        QTest::addRow("CR only") << QByteArray("a\rb") << QList<QByteArray>{"a", "b"};
        // A last line without an end is still a line, and a final end adds no empty line after it.
        QTest::addRow("last line without end") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        // CR LF counts as one end, and a lone LF or CR each count as one, so these four bytes make
        // three empty lines.
        QTest::addRow("empty lines kept") << QByteArray("\r\n\n\r") << QList<QByteArray>{"", "", ""};
        // LF followed by CR is not a pair, unlike CR LF.
        QTest::addRow("LF CR is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    }

    void splitLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(::splitLines(data), lines);
    }

    void lineFiles_writeCrLfAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lines.txt");
        // writeLines stores text as cp1251 and ends every line, the last one included, with CR LF.
        // An empty string becomes an empty line.
        writeLines(path, {QStringLiteral("Exit Выход"), QString(), QStringLiteral("end")});
        QCOMPARE(readFileBytes(path), QByteArray("Exit \xC2\xFB\xF5\xEE\xE4\r\n\r\nend\r\n"));
        QCOMPARE(readLines(path), (QStringList{QStringLiteral("Exit Выход"), QString(), QStringLiteral("end")}));
    }

    void lineFiles_errorsAreFileErrors()
    {
        QTemporaryDir dir;
        // A missing file and a missing folder both surface as FileError.
        QVERIFY_THROWS_EXCEPTION(FileError, readLines(dir.filePath("missing.txt")));
        QVERIFY_THROWS_EXCEPTION(FileError, writeLines(dir.filePath("no/such/folder/file.txt"), {"x"}));
    }

    void decodeUserText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        // User text that is valid UTF-8 is expected to decode as UTF-8, with a BOM dropped. Bytes
        // that are not valid UTF-8 are read as cp1251.
        QTest::addRow("ASCII") << QByteArray("plain") << QStringLiteral("plain");
        QTest::addRow("UTF-8") << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8") << QStringLiteral("При");
        QTest::addRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFok") << QStringLiteral("ok");
        QTest::addRow("cp1251") << QByteArray("\xCF\xF0\xE8") << QStringLiteral("При");
        QTest::addRow("cp1251 that is not UTF-8") << QByteArray("\xD0\xE0\xE7") << QStringLiteral("Раз");
    }

    void decodeUserText()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QCOMPARE(::decodeUserText(data), text);
    }

    void parseInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        // parseInteger allows leading blanks, a plus sign, leading zeros and $ hex. It rejects
        // trailing blanks, decimal points and values outside int.
        QTest::addRow("plain") << "300" << true << 300;
        QTest::addRow("negative") << "-18" << true << -18;
        QTest::addRow("plus") << "+7" << true << 7;
        QTest::addRow("leading blanks") << "  42" << true << 42;
        QTest::addRow("leading zero") << "07" << true << 7;
        QTest::addRow("hex") << "$1F" << true << 31;
        QTest::addRow("largest") << "2147483647" << true << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
        QTest::addRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::addRow("too large") << "2147483648" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("letters") << "abc" << false << 0;
        QTest::addRow("trailing blank") << "12 " << false << 0;
        QTest::addRow("sign only") << "-" << false << 0;
        QTest::addRow("decimal point") << "1.5" << false << 0;
    }

    void parseInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto parsed = ::parseInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
        // StrToIntDef gives the default, -99 here, exactly on the rows where parseInteger fails,
        // so the two agree.
        QCOMPARE(StrToIntDef(text, -99), valid ? value : -99);
    }

    void parseDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::addRow("plain") << "300" << true << 300;
        QTest::addRow("negative") << "-18" << true << -18;
        QTest::addRow("leading zero") << "007" << true << 7;
        QTest::addRow("largest") << "2147483647" << true << 2147483647;
        QTest::addRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::addRow("too large") << "2147483648" << false << 0;
        // parseDecimal is strict: it takes only an optional minus and digits, with no plus, blanks
        // or hex of either form.
        QTest::addRow("plus") << "+7" << false << 0;
        QTest::addRow("leading blank") << " 42" << false << 0;
        QTest::addRow("trailing blank") << "42 " << false << 0;
        QTest::addRow("dollar hex") << "$10" << false << 0;
        QTest::addRow("0x hex") << "0x10" << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("sign only") << "-" << false << 0;
        QTest::addRow("double sign") << "--1" << false << 0;
        // A digit from another script is rejected, although Unicode counts it as a digit.
        QTest::addRow("other digits") << QStringLiteral("\u0663") << false << 0;
    }

    void parseDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto parsed = ::parseDecimal(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void strToInt_failureNamesTheText()
    {
        try {
            // StrToInt throws ConvertError whose message quotes the text. QFAIL is reached only if
            // nothing is thrown.
            StrToInt(QStringLiteral("abc"));
            QFAIL("no error");
        } catch (const ConvertError& e) {
            QCOMPARE(e.message(), QStringLiteral("'abc' is not a valid integer value"));
        }
    }

    void trimControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        // Blanks and control characters go from both ends, while the inner space stays.
        QTest::addRow("blanks and controls") << "\r\n\t a b \x01\r\n"
                                             << "a b";
        // A no-break space is not trimmed.
        QTest::addRow("no-break space stays") << QStringLiteral("\u00A0a\u00A0") << QStringLiteral("\u00A0a\u00A0");
        QTest::addRow("all blank") << " \r\n "
                                   << "";
    }

    void trimControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(::trimControls(text), trimmed);
    }

    void guard_showsTheErrorAndGoesOn()
    {
        // ScriptedDialogs records the messages it is asked to show, so no window opens.
        ScriptedDialogs dialogs;
        bool after = false;
        // The throw stops the action, so after stays false. guarded returns false and shows the
        // error's message. With an action that does not throw it returns true.
        QVERIFY(!guarded(dialogs, nullptr, [&] {
            StrToInt(QStringLiteral("x1"));
            after = true;
        }));
        QVERIFY(!after);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("'x1' is not a valid integer value")});
        QVERIFY(guarded(dialogs, nullptr, [] {}));
    }

    void random_seededIsRepeatableAndInRange()
    {
        Random a, b;
        // The same seed must give the same sequence.
        a.seed(7);
        b.seed(7);
        for (int i = 0; i < 200; ++i) {
            const int r = a.random(10);
            QCOMPARE(r, b.random(10));
            // random(n) stays in 0 to n-1.
            QVERIFY(r >= 0 && r < 10);
        }
        // A bound of 0, 1 or below 0 always gives 0.
        QCOMPARE(a.random(0), 0);
        QCOMPARE(a.random(1), 0);
        QCOMPARE(a.random(-5), 0);
    }

    void fileFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // Each "description|patterns" pair becomes "description (patterns)", with the patterns'
        // semicolons turned into spaces and the pairs joined by ";;".
        QTest::addRow("several patterns") << "text files|*.txt;*.doc;*.rtf|RTF|*.rtf"
                                          << "text files (*.txt *.doc *.rtf);;RTF (*.rtf)";
        // A trailing semicolon leaves no empty pattern.
        QTest::addRow("trailing semicolon") << "HTML|*.htm;*.html;"
                                            << "HTML (*.htm *.html)";
        // Patterns already at the end of the description are not added again.
        QTest::addRow("patterns already in the description") << "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"
                                                             << "Rich Text Files (*.RTF);;Text Files (*.TXT)";
        QTest::addRow("several patterns already in the description") << "Texts (*.txt;*.rtf)|*.txt;*.rtf"
                                                                     << "Texts (*.txt *.rtf)";
        // Parenthesised text that is not the patterns is kept, and the patterns are appended.
        QTest::addRow("other text in parentheses kept") << "Texts (plain)|*.txt"
                                                        << "Texts (plain) (*.txt)";
        QTest::addRow("empty") << ""
                               << "";
    }

    void fileFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(filter), qt);
    }

    // The desktop's launcher is played by a script on PATH that records its argument and ends with the given code.
    void desktopOpen_reportsWhetherAnApplicationWasFound_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("launcherExit");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<bool>("opened");
        QTest::addRow("file opened") << "book.zip" << 0 << true << true;
        // Exit codes other than 0 mean open returns false, although the launcher did run.
        QTest::addRow("no application for it") << "book.zip" << 3 << true << false;
        QTest::addRow("the application failed") << "book.zip" << 4 << true << false;
        // For a file that does not exist, the launcher is never started.
        QTest::addRow("missing file: nothing started") << "absent.zip" << 0 << false << false;
        // Targets containing ':' are passed to the launcher as they are.
        QTest::addRow("address passed as it is") << "https://example.org/a?b=c" << 0 << true << true;
    }
    void desktopOpen_reportsWhetherAnApplicationWasFound()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        QFETCH(QString, target);
        QFETCH(int, launcherExit);
        QFETCH(bool, launched);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString record = dir.filePath("argument");
        QFile launcher(dir.filePath("xdg-open"));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        // The script writes its first argument to the record file with printf '%s', so no newline
        // is added, then exits with the row's code.
        launcher.write(
            QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(record).arg(launcherExit).toUtf8());
        launcher.close();
        // The script must be executable to be found on PATH.
        QVERIFY(launcher.setPermissions(launcher.permissions() | QFile::ExeOwner));
        QFile book(dir.filePath("book.zip"));
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.close();

        const QByteArray path = qgetenv("PATH");
        // Putting the temp directory first makes PATH find the fake launcher before the real one.
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
        const QString argument = target.contains(':') ? target : dir.filePath(target);
        DesktopPrograms programs;
        const bool result = programs.open(argument);
        // PATH is restored before any comparison, so a failing QCOMPARE, which returns at once,
        // cannot leave it changed.
        qputenv("PATH", path);

        QCOMPARE(result, opened);
        QFile recorded(record);
        // The record file exists only if the launcher ran.
        QCOMPARE(recorded.exists(), launched);
        if (launched) {
            QVERIFY(recorded.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(recorded.readAll()), argument);
        }
#else
        QSKIP("The launcher is the desktop's own here.");
#endif
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
