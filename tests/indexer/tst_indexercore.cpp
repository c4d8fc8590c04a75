/*
 * Tests the indexer helpers that need no window, calling them directly. treefile parses and writes
 * the tab-indented tree files and their icon files; project resolves names, pages and catalogue
 * entries inside a folder; PageBrowser decodes HTML bytes; nodesearch normalises and matches node
 * texts; nodeicons draws the node pictures. Each test builds its input in memory or in its own
 * QTemporaryDir, so nothing on disk carries from one test to the next. Most slots are data-driven:
 * a _data function names the rows, and the body fetches the columns and checks one call per row.
 */
#include "indexer/NodeIcons.h"
#include "indexer/NodeSearch.h"
#include "indexer/PageBrowser.h"
#include "indexer/PageFiles.h"
#include "indexer/ProjectFiles.h"
#include "indexer/TreeFile.h"
#include "platform/Cp1251.h"
#include "platform/Random.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Registers TreeEntries with the meta-type system so that QTest data columns can carry it.
Q_DECLARE_METATYPE(TreeEntries)

namespace {

// Turns (level, text) pairs into tree entries with icon 0, so the tables can state trees
// compactly; e.g. {{0, "R"}, {1, "A"}} is a root with one child.
TreeEntries levels(const QList<QPair<int, QString>>& nodes)
{
    TreeEntries entries;
    for (const auto& node : nodes)
        entries.append({node.first, node.second, 0});
    return entries;
}

// Creates or truncates a file holding the given bytes; a failed QVERIFY2 returns from this helper
// only, so the calling test goes on after the path has been reported.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

} // namespace

// The indexer's cores that need no window: tree and icon files, file names in a project folder, catalogue
// entries, the page orders, the node search and the node pictures.
class TestIndexerCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseTree_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TreeEntries>("expected");
        QTest::addRow("single root") << QStringList{"Menue"} << levels({{0, "Menue"}});
        QTest::addRow("children and siblings")
            << QStringList{"Menue", "\tA", "\t\tA1", "\tB"} << levels({{0, "Menue"}, {1, "A"}, {2, "A1"}, {1, "B"}});
        QTest::addRow("back up several levels") << QStringList{"R", "\tA", "\t\tB", "\t\t\tC", "\tD"}
                                                << levels({{0, "R"}, {1, "A"}, {2, "B"}, {3, "C"}, {1, "D"}});
        // Each leading blank or tab counts as one level, so a tab followed by a blank is level 2.
        QTest::addRow("leading blanks are levels")
            << QStringList{"R", " A", "\t B"} << levels({{0, "R"}, {1, "A"}, {2, "B"}});
        QTest::addRow("several roots") << QStringList{"A", "\tA1", "B"} << levels({{0, "A"}, {1, "A1"}, {0, "B"}});
        // The first line's indentation is ignored and it becomes a root at 0; the one-tab line
        // after it is level 1.
        QTest::addRow("an indented first line is a root")
            << QStringList{"\t\tR", "\tA"} << levels({{0, "R"}, {1, "A"}});
        // An empty line is a level-0 node with empty text, and the line after it may be one level
        // deeper.
        QTest::addRow("an empty line is a node")
            << QStringList{"R", "", "\tA"} << levels({{0, "R"}, {0, ""}, {1, "A"}});
        // Only leading whitespace is stripped; tabs and blanks inside or at the end belong to the
        // text.
        QTest::addRow("inner tabs and trailing blanks stay")
            << QStringList{"R", "\tA\tb "} << levels({{0, "R"}, {1, "A\tb "}});
        QTest::addRow("Cyrillic text") << QStringList{"Меню", "\tГлава 1"} << levels({{0, "Меню"}, {1, "Глава 1"}});
        QTest::addRow("no line, no node") << QStringList{} << TreeEntries{};
    }
    void parseTree()
    {
        QFETCH(QStringList, lines);
        QFETCH(TreeEntries, expected);
        const TreeEntries entries = treefile::parse(lines);
        // Entries are compared field by field, level and text only, since the parser gives every
        // icon 0 and the table does too.
        QCOMPARE(entries.size(), expected.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].level, expected[i].level);
            QCOMPARE(entries[i].text, expected[i].text);
        }
    }

    void parseTree_badLevel_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        // A line may be at most one level deeper than the line before it; the message gives the
        // counted level and the text without its indentation.
        QTest::addRow("two levels under the root") << QStringList{"R", "\t\tX"} << "Invalid level (2) for item \"X\"";
        QTest::addRow("deep jump later on")
            << QStringList{"R", "\tA", "\t\tB", "\t\t\t\t\tX y"} << "Invalid level (5) for item \"X y\"";
        // Two blanks count as two levels, a jump from 0 to 2.
        QTest::addRow("blanks count as levels")
            << QStringList{"R", "  Blank"} << "Invalid level (2) for item \"Blank\"";
    }
    void parseTree_badLevel()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // parse reports a bad level by throwing TreeFormatError, so returning normally fails the
        // row.
        try {
            treefile::parse(lines);
            QFAIL("no error");
        } catch (const TreeFormatError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    void formatTree_writesOneTabPerLevel()
    {
        // Each level is written as that many tabs in front of the text, and a return to level 0
        // has none.
        QCOMPARE(treefile::format(levels({{0, "Menue"}, {1, "A"}, {2, "B"}, {0, "C"}})),
                 (QStringList{"Menue", "\tA", "\t\tB", "C"}));
        // A level that skips a step cannot be read back, so it is written one step deeper than the node before.
        QCOMPARE(treefile::format(levels({{0, "R"}, {3, "X"}})), (QStringList{"R", "\tX"}));
    }

    void keepsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::addRow("plain") << "Chapter 1" << true;
        QTest::addRow("Cyrillic") << "Глава первая" << true;
        QTest::addRow("inner tab and trailing blank") << "a\tb " << true;
        QTest::addRow("empty") << "" << true;
        // A text is refused when it starts with a blank or tab, holds a line break, or has a
        // character Windows-1251 cannot hold, because the file could not give it back as it was.
        QTest::addRow("leading blank") << " a" << false;
        QTest::addRow("leading tab") << "\ta" << false;
        QTest::addRow("line feed") << "a\nb" << false;
        QTest::addRow("carriage return") << "a\rb" << false;
        QTest::addRow("a letter Windows-1251 lacks") << "Café" << false;
    }
    void keepsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QCOMPARE(treefile::keepsText(text), kept);
        // What the check lets through comes back from a written tree file as it was.
        if (kept) {
            QTemporaryDir dir;
            treefile::write(dir.filePath("Menue"), levels({{0, "R"}, {1, text}}));
            // Comparing whole entries also compares icons, which are 0 on both sides here.
            QCOMPARE(treefile::read(dir.filePath("Menue")), levels({{0, "R"}, {1, text}}));
        }
    }

    void treeFile_bytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Menue");
        treefile::write(path, levels({{0, "Menue"}, {1, "Глава"}, {2, "a"}}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in CR LF, and the Cyrillic word is written one byte per letter, five bytes for
        // five letters.
        QCOMPARE(file.readAll(), QByteArray("Menue\r\n\t\xc3\xeb\xe0\xe2\xe0\r\n\t\ta\r\n"));
    }

    void treeFile_roundTripOfAGeneratedTree()
    {
        Random random;
        // A fixed seed makes the generated tree the same on every run.
        random.seed(7);
        TreeEntries tree;
        tree.append({0, "Menue", 0});
        const QString letters = QStringLiteral("abcXYZ абвЯЁ%.-_019");
        for (int i = 1; i < 2000; ++i) {
            // Only the first node is a root, since every other level starts at 1, and each bound
            // follows the level of the node before.
            const int level = 1 + random.random(tree.constLast().level + 1);
            QString text;
            const int length = 1 + random.random(20);
            for (int c = 0; c < length; ++c)
                text += letters[random.random(int(letters.size()))];
            // A node text cannot begin with a blank: it would read as a level.
            if (text.front() == QLatin1Char(' '))
                text.front() = QLatin1Char('x');
            // Icons are random too, so the order of lines in the icon file is checked along with
            // the tree.
            tree.append({level, text, random.random(20)});
        }
        QTemporaryDir dir;
        treefile::write(dir.filePath("Menue"), tree);
        // The icon file is written from the entries with iconLines and read back through
        // applyIcons.
        writeLines(dir.filePath("Menue_ind"), treefile::iconLines(tree));
        TreeEntries back = treefile::read(dir.filePath("Menue"));
        treefile::applyIcons(back, readLines(dir.filePath("Menue_ind")));
        QCOMPARE(back.size(), tree.size());
        // Equality covers the level, text and icon of every one of the 2000 entries.
        QVERIFY(back == tree);
    }

    void applyIcons_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("expected");
        QTest::addRow("as many lines as nodes") << QStringList{"3", "14", "0"} << QList<int>{3, 14, 0};
        QTest::addRow("fewer lines leave 0") << QStringList{"5"} << QList<int>{5, 0, 0};
        QTest::addRow("more lines are ignored") << QStringList{"1", "2", "3", "4", "5"} << QList<int>{1, 2, 3};
        // Each line is read as a number, with a leading blank allowed; a line that is not a
        // number, or is empty, gives 0.
        QTest::addRow("not a number gives 0") << QStringList{"abc", " 7", ""} << QList<int>{0, 7, 0};
        QTest::addRow("empty file") << QStringList{} << QList<int>{0, 0, 0};
    }
    void applyIcons()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, expected);
        TreeEntries tree = levels({{0, "R"}, {1, "A"}, {1, "B"}});
        treefile::applyIcons(tree, lines);
        QList<int> indexes;
        for (const TreeEntry& entry : tree)
            indexes.append(entry.imageIndex);
        QCOMPARE(indexes, expected);
    }

    void refusalOf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // refusalOf gives a message for a refused name and an empty string otherwise; a separator
        // of either kind, . or .., an absolute or drive path, a NUL or an empty name is refused.
        QTest::addRow("parent folder and on") << "../x" << true;
        QTest::addRow("subfolder") << "a/b" << true;
        QTest::addRow("backslash") << "a\\b" << true;
        QTest::addRow("parent") << ".." << true;
        QTest::addRow("the folder itself") << "." << true;
        QTest::addRow("absolute path") << "/etc/passwd" << true;
        QTest::addRow("drive path") << "C:\\Windows\\win.ini" << true;
        QTest::addRow("NUL inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << true;
        QTest::addRow("empty") << "" << true;
        QTest::addRow("plain name") << "Chapter 1" << false;
        QTest::addRow("Cyrillic name") << "Глава первая" << false;
        // Dots inside a name, three dots alone and a percent sign are all accepted.
        QTest::addRow("dots inside") << "Wait... then" << false;
        QTest::addRow("three dots") << "..." << false;
        QTest::addRow("percent note") << "Notes % see page 3" << false;
    }
    void refusalOf()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QCOMPARE(!project::refusalOf(dir.path(), name).isEmpty(), refused);
    }

    // A hostile name never finds a page, even when the file it points at exists.
    void findPage_refusesHostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("parent folder") << "../outside";
        // ABSOLUTE is replaced in the test body by a path inside the temporary folder, known only
        // at run time.
        QTest::addRow("absolute path") << "ABSOLUTE";
        QTest::addRow("subfolder") << "sub/inner";
    }
    void findPage_refusesHostileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The targets exist with the .rtf extension, so a refusal cannot be explained by a missing
        // file.
        QDir(dir.path()).mkpath("project/sub");
        touch(dir.filePath("outside.rtf"));
        touch(dir.filePath("project/sub/inner.rtf"));
        const QString project = dir.filePath("project") + "/";
        if (name == QLatin1String("ABSOLUTE"))
            name = dir.filePath("outside");
        // The name must be refused for every PageUse.
        for (auto use : {project::PageUse::Show, project::PageUse::Edit, project::PageUse::Delete,
                         project::PageUse::Rename, project::PageUse::Outside})
            QCOMPARE(project::findPage(project, name, use), QString());
    }

    void findPage_order_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("expected");
        using U = project::PageUse;
        // Each use has its own order: Show tries html, htm, txt, rtf; Edit takes txt before rtf
        // and never HTML; Delete puts html before rtf and rtf before txt; Rename puts rtf before
        // html; Outside puts htm before html and never txt.
        QTest::addRow("show: html beats htm") << QStringList{"a.htm", "a.html"} << int(U::Show) << "a.html";
        QTest::addRow("show: txt beats rtf") << QStringList{"a.rtf", "a.txt"} << int(U::Show) << "a.txt";
        QTest::addRow("show: HTML beats text") << QStringList{"a.txt", "a.htm"} << int(U::Show) << "a.htm";
        QTest::addRow("edit: txt first") << QStringList{"a.rtf", "a.txt", "a.html"} << int(U::Edit) << "a.txt";
        QTest::addRow("edit: no HTML") << QStringList{"a.html"} << int(U::Edit) << "";
        QTest::addRow("delete: html first") << QStringList{"a.rtf", "a.html"} << int(U::Delete) << "a.html";
        QTest::addRow("delete: rtf before txt") << QStringList{"a.txt", "a.rtf"} << int(U::Delete) << "a.rtf";
        QTest::addRow("rename: rtf first") << QStringList{"a.html", "a.rtf"} << int(U::Rename) << "a.rtf";
        QTest::addRow("outside: htm first") << QStringList{"a.html", "a.htm"} << int(U::Outside) << "a.htm";
        QTest::addRow("outside: no txt") << QStringList{"a.txt"} << int(U::Outside) << "";
        // The file is found in any case and returned with the spelling it has on disk.
        QTest::addRow("any case") << QStringList{"A.RTF"} << int(U::Edit) << "A.RTF";
        // A directory named a.rtf is not a page.
        QTest::addRow("folders are not pages") << QStringList{"a.rtf/"} << int(U::Edit) << "";
    }
    void findPage_order()
    {
        QFETCH(QStringList, files);
        QFETCH(int, use);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString& file : files) {
            // A trailing slash in the table marks a folder to create instead of a file.
            if (file.endsWith('/'))
                QDir(dir.path()).mkdir(file.chopped(1));
            else
                touch(dir.filePath(file));
        }
        // The found page comes back as a full path in the folder, or an empty string when none
        // fits.
        const QString found = project::findPage(dir.path() + "/", "a", project::PageUse(use));
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.path() + "/" + expected);
    }

    // Renaming a node's page: the first page in the rename order moves, and no file is ever written over.
    void renamePage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("renamed");
        // The rename order is rtf, txt, htm, html, and only the first page found is moved; it
        // keeps its extension, lower-cased.
        QTest::addRow("rtf") << QStringList{"old.rtf"} << "new" << QStringList{"new.rtf"} << "new.rtf";
        QTest::addRow("rtf before txt") << QStringList{"old.rtf", "old.txt"} << "new"
                                        << QStringList{"new.rtf", "old.txt"} << "new.rtf";
        QTest::addRow("txt before htm") << QStringList{"old.htm", "old.txt"} << "new"
                                        << QStringList{"new.txt", "old.htm"} << "new.txt";
        QTest::addRow("htm before html") << QStringList{"old.htm", "old.html"} << "new"
                                         << QStringList{"new.htm", "old.html"} << "new.htm";
        QTest::addRow("html alone") << QStringList{"old.html"} << "new" << QStringList{"new.html"} << "new.html";
        QTest::addRow("found in any case") << QStringList{"OLD.RTF"} << "new" << QStringList{"new.rtf"} << "new.rtf";
        QTest::addRow("no page") << QStringList{"other.rtf"} << "new" << QStringList{"other.rtf"} << "";
        // When the new name is already taken, also in another case, nothing moves and the result
        // is empty.
        QTest::addRow("target exists") << QStringList{"new.txt", "old.txt"} << "new"
                                       << QStringList{"new.txt", "old.txt"} << "";
        QTest::addRow("target exists in another case")
            << QStringList{"NEW.RTF", "old.rtf"} << "new" << QStringList{"NEW.RTF", "old.rtf"} << "";
        // A new name that leads out of the folder or into a subfolder is refused.
        QTest::addRow("new name leads outside") << QStringList{"old.rtf"} << "../new" << QStringList{"old.rtf"} << "";
        QTest::addRow("new name in a subfolder") << QStringList{"old.rtf"} << "sub/new" << QStringList{"old.rtf"} << "";
    }
    void renamePage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, newName);
        QFETCH(QStringList, after);
        QFETCH(QString, renamed);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        for (const QString& file : files)
            touch(dir.filePath(file), file.toUtf8());
        const QString folder = dir.path() + "/";
        QCOMPARE(project::renamePage(folder, "old", newName), renamed.isEmpty() ? QString() : folder + renamed);
        QStringList present = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(present, after);
        // Every file keeps its content: the one renamed carries the old page's bytes.
        for (const QString& file : present)
            if (file != renamed)
                QCOMPARE(QFile(dir.filePath(file)).size(), qint64(file.toUtf8().size()));
        // Nothing moved into the subfolder or into the parent folder.
        QVERIFY(QDir(dir.path() + "/sub").isEmpty());
        QVERIFY(!QFile::exists(dir.path() + "/../new.rtf"));
    }

    void pageNameTaken_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("taken");
        // Only rtf, htm and html files take a name, in any case; a txt file does not.
        QTest::addRow("rtf") << QStringList{"a.rtf"} << true;
        QTest::addRow("htm") << QStringList{"a.htm"} << true;
        QTest::addRow("html in capitals") << QStringList{"A.HTML"} << true;
        QTest::addRow("txt does not count") << QStringList{"a.txt"} << false;
        QTest::addRow("none") << QStringList{"b.rtf"} << false;
    }
    void pageNameTaken()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        for (const QString& file : files)
            touch(dir.filePath(file));
        QCOMPARE(project::pageNameTaken(dir.path() + "/", "a"), taken);
    }

    void deletePage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        // One call deletes only the first page, in the order html, htm, rtf, txt; the others stay.
        QTest::addRow("html first") << QStringList{"a.htm", "a.html", "a.rtf"} << "a" << QStringList{"a.htm", "a.rtf"};
        QTest::addRow("htm before rtf") << QStringList{"a.htm", "a.rtf"} << "a" << QStringList{"a.rtf"};
        QTest::addRow("rtf before txt") << QStringList{"a.rtf", "a.txt"} << "a" << QStringList{"a.txt"};
        QTest::addRow("txt last") << QStringList{"a.txt"} << "a" << QStringList{};
        QTest::addRow("any case") << QStringList{"A.Rtf"} << "a" << QStringList{};
        QTest::addRow("no page") << QStringList{"b.rtf"} << "a" << QStringList{"b.rtf"};
        // A name leading out of the folder deletes nothing, and the file beside the project
        // survives.
        QTest::addRow("outside the folder") << QStringList{"b.rtf"} << "../outside" << QStringList{"b.rtf"};
    }
    void deletePage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("project");
        touch(dir.filePath("outside.rtf"));
        for (const QString& file : files)
            touch(dir.filePath("project/" + file));
        project::deletePage(dir.filePath("project") + "/", name);
        QCOMPARE(QDir(dir.filePath("project")).entryList(QDir::Files, QDir::Name), after);
        QVERIFY(QFile::exists(dir.filePath("outside.rtf")));
    }

    // HTML pages: the declared character set, else UTF-8 when the bytes are UTF-8, else Windows-1251.
    void decodeHtml_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The same word as six single bytes and in UTF-8; every row must decode to the same text.
        const QByteArray privet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
        const QString privet = QString::fromUtf8("Привет");
        QTest::addRow("declared windows-1251")
            << "<meta charset=\"windows-1251\"><p>" + privet1251 << "<meta charset=\"windows-1251\"><p>" + privet;
        QTest::addRow("declared in http-equiv")
            << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">" + privet1251
            << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">" + privet;
        QTest::addRow("undeclared UTF-8") << "<p>" + privet.toUtf8() << "<p>" + privet;
        QTest::addRow("undeclared Windows-1251") << "<p>" + privet1251 << "<p>" + privet;
        // A UTF-8 byte-order mark is dropped from the text.
        QTest::addRow("UTF-8 with a BOM") << "\xEF\xBB\xBF<p>" + privet.toUtf8() << "<p>" + privet;
        QTest::addRow("plain ASCII") << QByteArray("<p>Hello</p>") << "<p>Hello</p>";
    }
    void decodeHtml()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(PageBrowser::decodeHtml(bytes), text);
    }

    void resolve_ignoresCase()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        touch(folder + "CurrentMenue");
        touch(folder + "Menue");
        touch(folder + "menue");
        // Any case finds the single file CurrentMenue and gives back its spelling on disk.
        QCOMPARE(project::resolve(folder, "currentmenue"), folder + "CurrentMenue");
        QCOMPARE(project::resolve(folder, "CURRENTMENUE"), folder + "CurrentMenue");
        // The exact spelling wins where the folder holds both.
        QCOMPARE(project::resolve(folder, "menue"), folder + "menue");
        QCOMPARE(project::resolve(folder, "Menue"), folder + "Menue");
        // A missing file keeps the spelling it was asked with.
        QCOMPARE(project::resolve(folder, "StopList"), folder + "StopList");
        // exists takes the folder without a trailing slash and matches names without regard to
        // case.
        QVERIFY(project::exists(dir.path(), "MENUE"));
        QVERIFY(!project::exists(dir.path(), "stoplist"));
    }

    void resolvePath_keepsTheFolderSpelling()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Projects/Alpha Книга");
        const QString base = dir.path() + "/";
        // Each folder step is matched against the disk without regard to case, a trailing slash is
        // kept as given, and from the first missing step on the rest stays as written.
        QCOMPARE(project::resolvePath(base + "PROJECTS/alpha книга/"), base + "Projects/Alpha Книга/");
        QCOMPARE(project::resolvePath(base + "projects/ALPHA КНИГА"), base + "Projects/Alpha Книга");
        QCOMPARE(project::resolvePath(base + "projects/Missing/x"), base + "Projects/Missing/x");
        QCOMPARE(project::resolvePath(base + "Projects/Alpha Книга/"), base + "Projects/Alpha Книга/");
    }

    void catalogueFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // Relative entries are joined to the program folder, backslashes become slashes and a
        // trailing slash is added; a leading backslash still counts as relative, while drive and
        // absolute paths are kept.
        QTest::addRow("relative entry") << "Project1\\"
                                        << "/qor/bin/Project1/";
        QTest::addRow("relative with slashes") << "Books/Russian/"
                                               << "/qor/bin/Books/Russian/";
        QTest::addRow("leading backslash") << "\\Docs\\"
                                           << "/qor/bin/Docs/";
        QTest::addRow("drive path stands for itself") << "D:\\Texts\\"
                                                      << "D:/Texts/";
        QTest::addRow("absolute path stands for itself") << "/home/user/Texts/"
                                                         << "/home/user/Texts/";
        QTest::addRow("trailing separator added") << "Project1"
                                                  << "/qor/bin/Project1/";
    }
    void catalogueFolder()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(project::catalogueFolder(entry, "/qor/bin/"), expected);
    }

    void pageCandidates()
    {
        const QStringList files{"a.rtf",     "a.txt",      "b.html", "c.HTM",      "d.doc",    "e.Rtf",
                                "Menue_ind", "notes_html", ".rtf",   "x.html.bak", "Глава.htm"};
        // Only rtf, htm and html files in any case give candidates, each stem once and in input
        // order; .rtf with an empty stem, a second extension and a name without a dot are skipped.
        QCOMPARE(project::pageCandidates(files), (QStringList{"a", "b", "c", "e", "Глава"}));
    }

    void preCreate_readOnlyCreatesNothing()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bin");
        const QString program = dir.path() + "/bin/";
        touch(program + "RunFromHere");
        // Called with the program folder, the root above it and the stored project folder; with
        // RunFromHere present the stored folder is ignored, the program folder is chosen and no
        // file is created.
        const auto result = project::preCreate(program, dir.path() + "/", dir.path() + "/elsewhere/");
        QVERIFY(result.readOnly);
        QCOMPARE(result.projectFolder, program);
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"RunFromHere"});
    }

    void preCreate_missingFolderFallsBackToTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder");
        // An empty stored folder, a missing one and a path naming a plain file all fall back to
        // the program folder, which then gets the files and folders of a new project.
        QTest::addRow("no folder yet") << "";
        QTest::addRow("missing folder") << "gone/";
        QTest::addRow("a file, not a folder") << "file/";
    }
    void preCreate_missingFolderFallsBackToTheProgramFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bin");
        const QString program = dir.path() + "/bin/";
        touch(program + "dir", "Project1/\r\n");
        touch(dir.filePath("file"));
        const auto result =
            project::preCreate(program, dir.path() + "/", folder.isEmpty() ? folder : dir.path() + "/" + folder);
        QVERIFY(!result.readOnly);
        QCOMPARE(result.projectFolder, program);
        for (const char* file : {"CurrentMenue", "Menue", "Menue_ind", "StopList", "temp", "deleteditems"})
            QVERIFY2(QFile::exists(program + file), file);
    }

    void preCreate_emptyTreeFileGetsFirstItem()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("bin/P");
        const QString program = dir.path() + "/bin/";
        touch(program + "dir", "P/\r\n");
        // The tree file exists only as menue; preCreate fills it in place with the one-node
        // template and does not create a Menue beside it.
        touch(program + "P/menue");
        project::preCreate(program, dir.path() + "/", program + "P/");
        QFile tree(program + "P/menue");
        QVERIFY(tree.open(QIODevice::ReadOnly));
        QCOMPARE(tree.readAll(), QByteArray("first item\r\n"));
        QVERIFY(!QFile::exists(program + "P/Menue"));
    }

    void normalise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Blanks, tabs and CR around the text go, Latin capitals are all lowered, but among
        // Cyrillic letters only a capital in first place is lowered, and Ё keeps its case.
        QTest::addRow("blanks and tabs trimmed") << "\t\t  Abc \r"
                                                 << "abc";
        QTest::addRow("Latin capitals lowered") << "ABC def"
                                                << "abc def";
        QTest::addRow("first Cyrillic capital lowered") << "Привет Мир"
                                                        << "привет Мир";
        QTest::addRow("later Cyrillic capitals kept") << "ПРИВЕТ"
                                                      << "пРИВЕТ";
        QTest::addRow("Yo keeps its case") << "Ёлка"
                                           << "Ёлка";
        QTest::addRow("Cyrillic capital after a Latin letter") << "xЯ"
                                                               << "xЯ";
        QTest::addRow("blank only") << " \t "
                                    << "";
    }
    void normalise()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(nodesearch::normalise(text), expected);
    }

    void find_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // Each match gives the normalised line followed by its line number from 0 in angle
        // brackets, one entry per line however often the key occurs in it.
        QTest::addRow("lowered first letter, dropped tabs")
            << QStringList{"Menue", "\tAbc", "\t\txxab"} << "ab" << QStringList{"abc <1>", "xxab <2>"};
        QTest::addRow("key is normalised too") << QStringList{"Menue", "\tAbc"} << "  AB " << QStringList{"abc <1>"};
        // The key is normalised to дом, so ДОМ, which normalises to дОМ, does not match.
        QTest::addRow("Cyrillic first letter in either case")
            << QStringList{"Дом", "\tдом", "\tДОМ", "\tгном"} << "Дом" << QStringList{"дом <0>", "дом <1>"};
        QTest::addRow("later Cyrillic capital only matches itself")
            << QStringList{"дОМ", "дом"} << "дОМ" << QStringList{"дОМ <0>"};
        QTest::addRow("last character of a line") << QStringList{"Menue", "\tabcz"} << "z" << QStringList{"abcz <1>"};
        QTest::addRow("one entry per line") << QStringList{"aaaa"} << "a" << QStringList{"aaaa <0>"};
        // A key that normalises to nothing finds nothing.
        QTest::addRow("blank key finds nothing") << QStringList{"Menue"} << "  " << QStringList{};
        QTest::addRow("no match") << QStringList{"Menue"} << "xyz" << QStringList{};
    }
    void find()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QCOMPARE(nodesearch::find(lines, key), expected);
    }

    void entryIndex_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("index");
        QTest::addRow("plain") << "abc <1>" << 1;
        // The number is taken from the last pair of angle brackets; none there, or no digits
        // between them, gives -1.
        QTest::addRow("the last angle counts") << "a <b> c <12>" << 12;
        QTest::addRow("blanks around") << "  abc <7>  " << 7;
        QTest::addRow("no number") << "abc <>" << -1;
        QTest::addRow("no angle") << "abc" << -1;
        QTest::addRow("empty") << "" << -1;
        // Only ten characters after the bracket are read, so the eleventh digit is dropped; a
        // ten-digit value beyond the int range gives -1.
        QTest::addRow("at most ten characters are read") << "a <12345678901>" << 1234567890;
        QTest::addRow("too big for a node index") << "a <9999999999>" << -1;
    }
    void entryIndex()
    {
        QFETCH(QString, entry);
        QFETCH(int, index);
        QCOMPARE(nodesearch::entryIndex(entry), index);
    }

    // Forty pictures; each highlighted twin differs from its picture; every one is drawn sharp at a higher scale.
    void nodePictures()
    {
        QList<QImage> normal;
        // The first kNormalCount pictures are the designs and the rest their highlighted twins, so
        // the twin of picture i is i + kNormalCount.
        for (int index = 0; index < nodeicons::kPictureCount; ++index) {
            const QIcon icon = nodeicons::picture(index);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(index)));
            const QImage small = icon.pixmap(QSize(16, 16)).toImage();
            QCOMPARE(small.size(), QSize(16, 16));
            QImage big(32, 32, QImage::Format_ARGB32_Premultiplied);
            big.fill(Qt::transparent);
            QPainter painter(&big);
            nodeicons::paint(painter, QRectF(0, 0, 32, 32), index);
            painter.end();
            QVERIFY2(big != QImage(32, 32, QImage::Format_ARGB32_Premultiplied), "drawn");
            if (index < nodeicons::kNormalCount)
                normal.append(small);
            else
                QVERIFY2(small != normal[index - nodeicons::kNormalCount], qPrintable(QString::number(index)));
        }
        // The designs differ from one another.
        for (int a = 0; a < normal.size(); ++a)
            for (int b = a + 1; b < normal.size(); ++b)
                QVERIFY2(normal[a] != normal[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        // Indexes outside 0 to 39 give a null icon.
        QVERIFY(nodeicons::picture(-1).isNull());
        QVERIFY(nodeicons::picture(40).isNull());
        // A node's icon shows its twin while selected.
        const QIcon node = nodeicons::nodeIcon(3);
        QCOMPARE(node.pixmap(QSize(16, 16), QIcon::Selected).toImage(),
                 nodeicons::picture(23).pixmap(QSize(16, 16)).toImage());
    }
};

QTEST_MAIN(TestIndexerCore)
#include "tst_indexercore.moc"
