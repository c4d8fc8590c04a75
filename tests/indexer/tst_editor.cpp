#include "IndexerWorld.h"
#include "common/PictureFiles.h"
#include "indexer/EditorCore.h"
#include "indexer/SlovaParaFmt.h"
#include "indexer/Slovaremain.h"
#include "platform/RichTextBox.h"
#include "platform/UpDown.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextList>
#include <QTimer>
#include <QTreeWidget>

Q_DECLARE_METATYPE(Answer)

using namespace pageeditor;

namespace {

// The paragraphs of a document: "•" before a bulleted one, "[picture]" for each picture.
QStringList paragraphs(const QTextDocument* doc)
{
    QStringList texts;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString text = b.text();
        text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[picture]"));
        texts.append((b.textList() ? QStringLiteral("• ") : QString()) + text);
    }
    return texts;
}

// The data of the pictures of a document, in order.
QList<QByteArray> pictures(const QTextDocument* doc)
{
    QList<QByteArray> found;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat(); image.isValid())
                found.append(rtf::pictureDataOf(doc, image.name()));
    return found;
}

} // namespace

// Both editors of the program (the indexer uses the second, "FormSlovaEdit_1") in a test world; with a tree, the
// indexer and its search and catalogue windows too, on the project "Project1" with that tree.
struct EditorWorld
{
    explicit EditorWorld(const QStringList& tree = {}) : w(false)
    {
        if (!tree.isEmpty()) {
            w.writeLines("bin/dir", {"Project1/"});
            w.writeLines("bin/Project1/Menue", tree);
            w.world.settings.WriteString("Speed_TextIndexer", "path", w.project());
            w.createWindows();
        }
        first = w.world.create<TFormSlovaEdit>();
        editor = w.world.create<TFormSlovaEdit>();
        w.world.dialogs.clear();
    }

    QString path(const QString& name) const { return w.world.path("bin/" + name); }
    void write(const QString& name, const QByteArray& bytes) { w.world.writeFile("bin/" + name, bytes); }
    QByteArray read(const QString& name) const { return w.world.readFile("bin/" + name); }
    ScriptedDialogs& dialogs() { return w.world.dialogs; }
    // The user types at the caret.
    void type(const QString& text) { editor->Editor->textCursor().insertText(text); }
    QString text() const { return editor->Editor->text().replace("\r\n", "\n"); }
    void answer(Answer a) { w.world.dialogs.answers.enqueue(a); }
    void chooseFile(const QString& name) { w.world.dialogs.files.enqueue(FileChoice{path(name), false}); }

    IndexerWorld w;
    TFormSlovaEdit* first = nullptr;
    TFormSlovaEdit* editor = nullptr;
};

// The indexer's page editor: what it computes (file formats, the ruler, paragraph formats, the caret, web addresses)
// and what its commands do to the files and the text, alone and as the indexer's pane.
class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The format of a page file follows its extension, in any case.
    void pageFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("plain");
        QTest::addRow("txt") << "/p/a.txt" << true;
        QTest::addRow("TXT") << "/p/a.TXT" << true;
        QTest::addRow("rtf") << "/p/a.rtf" << false;
        QTest::addRow("other") << "/p/a.doc" << false;
        QTest::addRow("none") << "/p/Untitled" << false;
        QTest::addRow("txt inside the name") << "/p/a.txt.rtf" << false;
    }
    void pageFormat()
    {
        QFETCH(QString, path);
        QFETCH(bool, plain);
        QCOMPARE(pageFormatOf(path) == PageFormat::Plain, plain);
    }

    // Markers stand at trunc(points × 4/3) + 2 (the left one counted from the first-line indent), the right one
    // from the ruler's end with the 6-pixel gutter; a marker dropped where it stands gives its indent back.
    void rulerConversion_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("leftX");
        QTest::addColumn<int>("rightX");
        QTest::addRow("no indents") << 0 << 0 << 0 << 2 << 2 << 786;
        QTest::addRow("first line in") << 36 << -36 << 0 << 50 << 2 << 786;
        QTest::addRow("left from first") << 36 << 12 << 18 << 50 << 66 << 762;
        QTest::addRow("truncated thirds") << 1 << 1 << 1 << 3 << 4 << 785;
        QTest::addRow("hanging") << 0 << 20 << 0 << 2 << 28 << 786;
        QTest::addRow("negative first") << -10 << 10 << -3 << -11 << 2 << 790;
    }
    void rulerConversion()
    {
        QFETCH(int, first);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, firstX);
        QFETCH(int, leftX);
        QFETCH(int, rightX);
        const int width = 800;
        QCOMPARE(ruler::firstIndLeft(first), firstX);
        QCOMPARE(ruler::leftIndLeft(left, first), leftX);
        QCOMPARE(ruler::rightIndLeft(right, width), rightX);
        // The markers are held at half their width, 5 pixels.
        if (first >= 0) {
            QCOMPARE(ruler::firstIndentAt(firstX, 5), first);
            QCOMPARE(ruler::leftIndentAt(leftX, 5, first), left);
        }
        QCOMPARE(ruler::rightIndentAt(rightX, 5, width), right);
    }

    // Every whole indent a marker can show comes back when it is dropped in place.
    void rulerMarkersKeepTheirIndents()
    {
        for (int points = 0; points <= 300; ++points) {
            QCOMPARE(ruler::firstIndentAt(ruler::firstIndLeft(points), 5), points);
            QCOMPARE(ruler::rightIndentAt(ruler::rightIndLeft(points, 640), 5, 640), points);
        }
    }

    // A paragraph's format in points survives the trip through a block format; the left indent counts from the first
    // line.
    void paragraphFormat()
    {
        ParagraphFormat p;
        p.firstIndent = 36;
        p.leftIndent = -18;
        p.rightIndent = 9;
        p.alignment = ParagraphFormat::Center;
        p.spaceBefore = 6;
        p.spaceAfter = 12;
        p.lineSpacing = 20;
        QTextBlockFormat format;
        setParagraphFormat(format, p);
        QCOMPARE(format.leftMargin(), 24.0);
        QCOMPARE(format.textIndent(), 24.0);
        QCOMPARE(paragraphFormatOf(format), p);

        // Justified text and proportional spacing are kept unless the dialog's boxes say otherwise.
        QTextBlockFormat justified;
        justified.setAlignment(Qt::AlignJustify);
        justified.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        const ParagraphFormat shown = paragraphFormatOf(justified);
        QCOMPARE(shown.alignment, int(ParagraphFormat::Other));
        QCOMPARE(shown.lineSpacing, 0);
        setParagraphFormat(justified, shown, false);
        QCOMPARE(justified.alignment(), Qt::AlignJustify);
        QCOMPARE(justified.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    }

    // The caret's line counts the lines as laid out; the status text right-aligns both numbers in three places.
    void caretLineAndColumn()
    {
        QCOMPARE(caretText(LineColumn{}), "Line:   1   Col:   1");
        QCOMPARE(caretText(LineColumn{11, 104}), "Line:  12   Col: 105");
        QTextDocument doc;
        doc.setPlainText("first\n" + QString("word ").repeated(40) + "\nlast");
        QCOMPARE(lineColumnOf(&doc, 3).line, 0);
        QCOMPARE(lineColumnOf(&doc, 3).column, 3);
        doc.setTextWidth(200);
        doc.documentLayout()->documentSize();
        const QTextBlock wrapped = doc.findBlockByNumber(1);
        QVERIFY(wrapped.layout()->lineCount() > 2);
        const QTextLine second = wrapped.layout()->lineAt(1);
        const LineColumn at = lineColumnOf(&doc, wrapped.position() + second.textStart() + 2);
        QCOMPARE(at.line, 2);
        QCOMPARE(at.column, 2);
        QCOMPARE(lineColumnOf(&doc, doc.findBlockByNumber(2).position()).line, 1 + wrapped.layout()->lineCount());
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("url");
        QTest::addRow("http") << "see http://example.org/a?b=1 now"
                              << "example"
                              << "http://example.org/a?b=1";
        QTest::addRow("www gets http") << "at www.example.org."
                                       << "example"
                                       << "http://www.example.org";
        QTest::addRow("mailto") << "write to mailto:me@example.org"
                                << "me@"
                                << "mailto:me@example.org";
        QTest::addRow("bracket ends it") << "(https://example.org/x)"
                                         << "x)"
                                         << "https://example.org/x";
        QTest::addRow("plain words") << "no address here"
                                     << "address"
                                     << "";
    }
    void webAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, at);
        QFETCH(QString, url);
        QTextDocument doc;
        doc.setPlainText(text);
        QCOMPARE(urlAt(&doc, int(text.indexOf(at))), url);
    }

    // Pages load and save in the format of their extension: .txt as plain text (RTF in it shows as text), .rtf as
    // rich text, any other as rich text when it holds it; plain text keeps the encoding it was read in.
    void fileFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved"); // "rtf" for any RTF
        QTest::addRow("txt holding rtf") << "a.txt" << QByteArray(R"({\rtf1 x})") << R"({\rtf1 x})"
                                         << QByteArray(R"({\rtf1 x}!)");
        QTest::addRow("txt cp1251") << "a.txt" << QByteArray("\xcf\xf0\xe8\r\n2") << u"При\n2"_qs
                                    << QByteArray("\xcf\xf0\xe8\r\n2!");
        QTest::addRow("txt utf-8 stays utf-8") << "a.txt" << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8") << u"При"_qs
                                               << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8!");
        QTest::addRow("txt keeps no-break spaces") << "a.txt"
                                                   << QByteArray("a\xa0"
                                                                 "b")
                                                   << u"a\u00a0b"_qs
                                                   << QByteArray("a\xa0"
                                                                 "b!");
        QTest::addRow("TXT in capitals") << "A.TXT" << QByteArray("x") << "x" << QByteArray("x!");
        QTest::addRow("rtf") << "a.rtf" << QByteArray(R"({\rtf1 {\b x}})") << "x" << QByteArray("rtf");
        QTest::addRow("rtf holding plain text") << "a.rtf" << QByteArray("plain") << "plain" << QByteArray("rtf");
        QTest::addRow("other holding rtf") << "a.doc" << QByteArray(R"({\rtf1 y})") << "y" << QByteArray("rtf");
        QTest::addRow("other holding text") << "a.md" << QByteArray("# y") << "# y" << QByteArray("rtf");
    }
    void fileFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        EditorWorld e;
        e.write(name, content);
        e.editor->LoadPageFile(e.path(name));
        QCOMPARE(e.text(), shown);
        QCOMPARE(e.editor->fileName(), e.path(name));
        QCOMPARE(e.editor->windowTitle(), name + " - Qor");
        QVERIFY(!e.editor->isModified());
        QCOMPARE(e.editor->StatusModified->text(), QString());

        e.editor->Editor->moveCursor(QTextCursor::End);
        e.type("!");
        QVERIFY(e.editor->isModified());
        QCOMPARE(e.editor->StatusModified->text(), "Modified");
        e.editor->FileSave();
        QVERIFY(!e.editor->isModified());
        const QByteArray written = e.read(name);
        if (saved == "rtf") {
            QVERIFY(rtf::beginsAsRtf(written));
            QTextDocument back;
            rtf::read(written, &back);
            QCOMPARE(back.toPlainText(), shown + "!");
        } else {
            QCOMPARE(written, saved);
        }
        QVERIFY(e.dialogs().shown.isEmpty());
    }

    // A file that cannot be read leaves the editor as it was, with the error shown.
    void unreadableFileChangesNothing()
    {
        EditorWorld e;
        e.write("a.rtf", R"({\rtf1 kept})");
        e.editor->LoadPageFile(e.path("a.rtf"));
        e.editor->guard([&] { e.editor->LoadPageFile(e.path("missing.rtf")); });
        QCOMPARE(e.dialogs().shown.size(), 1);
        QCOMPARE(e.dialogs().shown[0].kind, "error");
        QCOMPARE(e.text(), "kept");
        QCOMPARE(e.editor->fileName(), e.path("a.rtf"));
    }

    // A changed text asks "Save changes to <file>?" before another file opens: Yes saves and opens, No opens without
    // saving, Cancel stops. Closing the editor asks the same, and Cancel keeps it open.
    void askToSave_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goesOn");
        QTest::addRow("yes") << Answer::Yes << true << true;
        QTest::addRow("no") << Answer::No << false << true;
        QTest::addRow("cancel") << Answer::Cancel << false << false;
    }
    void askToSave()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);
        EditorWorld e;
        e.write("a.rtf", R"({\rtf1 old})");
        e.write("b.txt", "other");
        e.editor->LoadPageFile(e.path("a.rtf"));
        e.type("new ");
        e.answer(answer);
        e.chooseFile("b.txt");
        e.editor->FileOpen();
        QCOMPARE(e.dialogs().shown[0].kind, "confirm");
        QCOMPARE(e.dialogs().shown[0].text, "Save changes to " + e.path("a.rtf") + "?");
        QTextDocument written;
        rtf::read(e.read("a.rtf"), &written);
        QCOMPARE(written.toPlainText(), saved ? "new old" : "old");
        QCOMPARE(e.editor->fileName(), e.path(goesOn ? "b.txt" : "a.rtf"));
        QCOMPARE(e.text(), goesOn ? "other" : "new old");
        if (goesOn) {
            QCOMPARE(e.dialogs().shown[1].kind, "open");
            QCOMPARE(e.dialogs().fileOptions[0].filter, "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
            QCOMPARE(e.dialogs().fileOptions[0].initialDir, e.w.programFolder());
        }

        e.editor->show();
        e.type("more");
        e.dialogs().clear();
        e.answer(answer);
        QCOMPARE(e.editor->close(), goesOn);
        QCOMPARE(e.editor->isVisible(), !goesOn);
        QCOMPARE(e.dialogs().shown.size(), 1);
        // A change given up with No is not asked about again, at the end of the program either.
        QCOMPARE(e.editor->isModified(), answer == Answer::Cancel);
    }

    // Yes on an untitled text asks for a name; when none is given, nothing is lost: the operation stops.
    void askToSave_untitledCancelled()
    {
        EditorWorld e;
        e.type("unsaved words");
        e.answer(Answer::Yes);
        QVERIFY(!e.editor->AskToSave());
        QCOMPARE(e.dialogs().shown[1].kind, "save");
        QVERIFY(e.editor->isModified());
    }

    // Save as: the chosen name becomes the file; an existing file is written over only after "OK to overwrite".
    void saveAs()
    {
        EditorWorld e;
        e.write("taken.rtf", "taken");
        e.type("words");
        e.chooseFile("taken.rtf");
        e.answer(Answer::No);
        QVERIFY(!e.editor->FileSaveAs());
        QCOMPARE(e.dialogs().shown[1].text, "OK to overwrite " + e.path("taken.rtf"));
        QCOMPARE(e.read("taken.rtf"), QByteArray("taken"));
        QCOMPARE(e.editor->fileName(), "Untitled");

        e.chooseFile("taken.rtf");
        e.answer(Answer::Yes);
        QVERIFY(e.editor->FileSaveAs());
        QVERIFY(rtf::beginsAsRtf(e.read("taken.rtf")));
        QCOMPARE(e.editor->fileName(), e.path("taken.rtf"));
        QVERIFY(!e.dialogs().fileOptions[0].confirmOverwrite);
        QVERIFY(!e.editor->isModified());
    }

    // An emptied page is not written: its file stays as it was. New empties the editor without a question.
    void emptyTextIsNotSaved()
    {
        EditorWorld e;
        e.write("a.rtf", R"({\rtf1 kept})");
        e.editor->LoadPageFile(e.path("a.rtf"));
        e.editor->Editor->selectAll();
        e.editor->Editor->textCursor().removeSelectedText();
        e.editor->FileSave();
        QCOMPARE(e.read("a.rtf"), QByteArray(R"({\rtf1 kept})"));

        e.editor->FileNew();
        QCOMPARE(e.editor->fileName(), "Untitled");
        QVERIFY(!e.editor->isModified());
        QVERIFY(e.dialogs().shown.isEmpty());
        e.editor->FileSave();
        QVERIFY(e.dialogs().shown.isEmpty());
    }

    // A page with pictures and bullets is saved and opened again as it was: the same picture data (PNG and JPEG as
    // they came, BMP as PNG) and the same bullets.
    void picturePageRoundTrip()
    {
        EditorWorld e;
        const QByteArray png = pictureFile("PNG");
        const QByteArray jpeg = pictureFile("JPG", QSize(10, 10));
        e.write("p.png", png);
        e.write("p.jpg", jpeg);
        e.write("p.bmp", pictureFile("BMP"));
        e.write("not.png", "text, not a picture");
        e.type("Title");
        e.editor->Editor->textCursor().insertBlock();
        e.type("one");
        e.editor->BulletsBtn->setChecked(true);
        e.editor->BulletsBtnClick();
        e.editor->Editor->textCursor().insertBlock();
        e.type("two ");
        QVERIFY(e.editor->insertPicture(e.path("p.png")));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(6, 4));
        e.editor->Editor->textCursor().insertBlock();
        e.editor->BulletsBtn->setChecked(false);
        e.editor->BulletsBtnClick();
        QVERIFY(e.editor->insertPicture(e.path("p.jpg")));
        QVERIFY(e.editor->insertPicture(e.path("p.bmp")));
        QVERIFY(!e.editor->insertPicture(e.path("not.png")));
        const QStringList expected{"Title", "• one", "• two [picture]", "[picture][picture]"};
        QCOMPARE(paragraphs(e.editor->Editor->document()), expected);

        e.chooseFile("page.rtf");
        e.editor->FileSave();
        QVERIFY(!e.editor->isModified());
        const QByteArray written = e.read("page.rtf");
        QVERIFY(written.contains(R"(\pngblip)"));
        QVERIFY(written.contains(R"(\jpegblip)"));

        EditorWorld again;
        again.editor->LoadPageFile(e.path("page.rtf"));
        QCOMPARE(paragraphs(again.editor->Editor->document()), expected);
        const QList<QByteArray> found = pictures(again.editor->Editor->document());
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[0], png);
        QCOMPARE(found[1], jpeg);
        QCOMPARE(rtf::pictureKind(found[2]), rtf::PictureKind::Png);
        QCOMPARE(QImage::fromData(found[2]).size(), QSize(6, 4));
    }

    // Insert Picture takes the file from the picture dialog.
    void insertPictureCommand()
    {
        EditorWorld e;
        e.write("p.png", pictureFile("PNG"));
        e.write("not.png", "no picture");
        e.chooseFile("p.png");
        e.editor->Picture1Click();
        QCOMPARE(e.dialogs().fileOptions[0].filter,
                 "Picture files (*.bmp;*.jpg;*.gif;*.png;*.jpeg)|*.bmp;*.jpg;*.gif;*.png;*.jpeg|All files (*)|*");
        QCOMPARE(pictures(e.editor->Editor->document()).size(), 1);
        e.chooseFile("not.png");
        e.editor->Picture1Click();
        QCOMPARE(e.dialogs().messages(),
                 QStringList{"\"" + e.path("not.png") + "\" is not a picture that can be shown."});
        QCOMPARE(pictures(e.editor->Editor->document()).size(), 1);
    }

    // Commands for what this editor does not keep say so and change nothing: embedded objects and hidden text.
    void unavailableCommandsChangeNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("message");
        QTest::addRow("insert object") << "Object1"
                                       << "Objects of other programs cannot be embedded in a page here. Use Insert "
                                          "Picture for a picture, or paste the object's text.";
        QTest::addRow("hidden text") << "HiddenItem"
                                     << "Hidden text is not available in this editor: the text stays as it is.";
    }
    void unavailableCommandsChangeNothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, message);
        EditorWorld e;
        e.write("a.rtf", R"({\rtf1 {\b bold} text})");
        e.editor->LoadPageFile(e.path("a.rtf"));
        e.editor->Editor->selectAll();
        const QByteArray before = rtf::write(e.editor->Editor->document());
        e.editor->findChild<QAction*>(item)->trigger();
        QCOMPARE(e.dialogs().messages(), QStringList{message});
        QCOMPARE(rtf::write(e.editor->Editor->document()), before);
        QVERIFY(!e.editor->isModified());
        QVERIFY(!e.editor->Editor->document()->isUndoAvailable());
    }

    // Files dropped on the editor: a picture goes into the text; a page opens after the question about the change.
    void droppedFiles()
    {
        EditorWorld e;
        e.write("p.png", pictureFile("PNG"));
        e.write("b.txt", "dropped page");
        e.type("typed ");
        e.editor->dropFiles({e.path("p.png"), e.path("b.txt")});
        QCOMPARE(paragraphs(e.editor->Editor->document()), QStringList{"typed [picture]"});
        QVERIFY(e.dialogs().shown.isEmpty());

        e.answer(Answer::Cancel);
        e.editor->dropFiles({e.path("b.txt")});
        QCOMPARE(e.text(), "typed \uFFFC");
        e.answer(Answer::No);
        e.editor->dropFiles({e.path("b.txt")});
        QCOMPARE(e.text(), "dropped page");
        QCOMPARE(e.editor->fileName(), e.path("b.txt"));
    }

    // The paragraph dialog shows the first selected paragraph and, on OK, gives its values to every selected
    // paragraph; Cancel changes nothing.
    void paragraphDialog_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("ok") << true;
        QTest::addRow("cancel") << false;
    }
    void paragraphDialog()
    {
        QFETCH(bool, ok);
        EditorWorld e;
        e.w.world.writeFile("bin/a.rtf", R"({\rtf1\pard\li300\fi-150 one\par\pard two\par\pard three})");
        e.editor->LoadPageFile(e.path("a.rtf"));
        QTextCursor cursor(e.editor->Editor->document());
        cursor.setPosition(1);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        e.editor->Editor->setTextCursor(cursor);
        ParagraphFormat shown;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<TSlovaParaFormatDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), "Paragraph form");
            shown = dialog->paragraph();
            dialog->FirstIndent->setValue(18);
            dialog->LeftIndent->setValue(9);
            dialog->RightIndent->setValue(30);
            dialog->findChild<QAbstractButton*>("AlignmentCenter")->click();
            dialog->SpaceAfter->setValue(6);
            dialog->LineSpacing->setValue(20);
            (ok ? dialog->OKButton : dialog->CancelButton)->click();
        });
        e.editor->Paragraph1Click();
        ParagraphFormat first;
        first.firstIndent = 8; // 150 twips from 300: 7.5 points
        first.leftIndent = 7;
        QCOMPARE(shown, first);

        ParagraphFormat applied;
        applied.firstIndent = 18;
        applied.leftIndent = 9;
        applied.rightIndent = 30;
        applied.alignment = ParagraphFormat::Center;
        applied.spaceAfter = 6;
        applied.lineSpacing = 20;
        const QTextDocument* doc = e.editor->Editor->document();
        QCOMPARE(paragraphFormatOf(doc->findBlockByNumber(0).blockFormat()), ok ? applied : first);
        QCOMPARE(paragraphFormatOf(doc->findBlockByNumber(1).blockFormat()), ok ? applied : ParagraphFormat());
        QCOMPARE(paragraphFormatOf(doc->findBlockByNumber(2).blockFormat()), ParagraphFormat());
        QCOMPARE(e.editor->isModified(), ok);
        if (ok)
            QCOMPARE(e.editor->CenterAlign->isChecked(), true);
    }

    // Dragging a marker of the ruler sets the indent it stands for; the left indent stays where it was when the
    // first-line indent moves; a marker put back where it was changes nothing.
    void rulerDrag()
    {
        EditorWorld e;
        e.editor->resize(800, 600);
        e.type("paragraph");
        QCOMPARE(e.editor->FirstInd->x(), 2);
        // Taken at its middle and moved 48 pixels (36 points) right.
        e.editor->RulerItemMouseDown(e.editor->FirstInd, 5);
        QVERIFY(e.editor->dragging());
        e.editor->RulerItemMouseMove(e.editor->FirstInd, 5 + 48);
        e.editor->RulerItemMouseUp(e.editor->FirstInd);
        QVERIFY(!e.editor->dragging());
        ParagraphFormat p = paragraphFormatOf(e.editor->Editor->textCursor().blockFormat());
        QCOMPARE(p.firstIndent, 36);
        QCOMPARE(p.leftIndent, -36);
        QCOMPARE(e.editor->FirstInd->x(), ruler::firstIndLeft(36));

        const int rightX = e.editor->RightInd->x();
        e.editor->RulerItemMouseDown(e.editor->RightInd, 5);
        e.editor->RulerItemMouseMove(e.editor->RightInd, 5 - 24);
        e.editor->RulerItemMouseUp(e.editor->RightInd);
        p = paragraphFormatOf(e.editor->Editor->textCursor().blockFormat());
        QCOMPARE(p.rightIndent, ruler::rightIndentAt(rightX - 24, 5, e.editor->Ruler->width()));
        QCOMPARE(p.rightIndent, 18);

        const QByteArray before = rtf::write(e.editor->Editor->document());
        e.editor->RulerItemMouseDown(e.editor->LeftInd, 5);
        e.editor->RulerItemMouseUp(e.editor->LeftInd);
        QCOMPARE(rtf::write(e.editor->Editor->document()), before);
    }

    // The format buttons act on the selection, or on the word around the caret; the size box refuses what is not
    // a whole number with the conversion error and keeps the size.
    void formatControls()
    {
        EditorWorld e;
        e.type("one two");
        QTextCursor cursor = e.editor->Editor->textCursor();
        cursor.setPosition(1);
        e.editor->Editor->setTextCursor(cursor);
        e.editor->BoldButton->setChecked(true);
        e.editor->BoldButtonClick();
        const auto weightAt = [&](int position) {
            QTextCursor c(e.editor->Editor->document());
            c.setPosition(position);
            return c.charFormat().fontWeight();
        };
        QCOMPARE(weightAt(2), int(QFont::Bold));
        QCOMPARE(weightAt(6), int(QFont::Normal));

        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        e.editor->Editor->setTextCursor(cursor);
        e.editor->FontSize->setText("18");
        e.editor->FontSizeChange();
        QCOMPARE(e.editor->Editor->textCursor().charFormat().fontPointSize(), 18.0);
        QCOMPARE(e.editor->UpDown1->position(), 18);
        e.editor->FontSize->setText("ab");
        e.editor->guard([&] { e.editor->FontSizeChange(); });
        QCOMPARE(e.dialogs().messages(), QStringList{"'ab' is not a valid integer value"});
        QCOMPARE(e.editor->Editor->textCursor().charFormat().fontPointSize(), 18.0);

        e.editor->RightAlign->setChecked(true);
        e.editor->AlignButtonClick();
        QCOMPARE(e.editor->Editor->textCursor().blockFormat().alignment(), Qt::AlignRight);
    }

    // The status bar: the caret at the start shows line 1, column 1; the column counts from the line's start.
    void statusBar()
    {
        EditorWorld e;
        e.editor->resize(800, 600);
        QCOMPARE(e.editor->StatusPosition->text(), "Line:   1   Col:   1");
        e.type("ab\ncd");
        QCOMPARE(e.editor->StatusPosition->text(), "Line:   2   Col:   3");
        QCOMPARE(e.editor->StatusModified->text(), "Modified");
    }

    // Find selects the next occurrence after the selection; without one it says "Text "x" not found.".
    void find()
    {
        EditorWorld e;
        e.type("one two one");
        e.editor->Editor->moveCursor(QTextCursor::Start);
        QVERIFY(e.editor->findNext("one", {}));
        QVERIFY(e.editor->findNext("one", {}));
        QCOMPARE(e.editor->Editor->textCursor().selectionStart(), 8);
        QVERIFY(!e.editor->findNext("one", {}));
        QCOMPARE(e.dialogs().messages(), QStringList{"Text \"one\" not found."});
        QVERIFY(e.editor->findNext("ONE", QTextDocument::FindBackward));
        QCOMPARE(e.editor->Editor->textCursor().selectionStart(), 0);

        e.editor->ToolButton4Click();
        QVERIFY(e.editor->FindDialog->isVisible());
        QCOMPARE(e.editor->FindText->text(), "one");
    }

    // A click on a web address in the text opens it with the desktop's program.
    void urlClick()
    {
        EditorWorld e;
        e.editor->resize(800, 600);
        e.editor->show();
        e.type("visit www.example.org today");
        QTextCursor at(e.editor->Editor->document());
        at.setPosition(10);
        const QPoint point = e.editor->Editor->cursorRect(at).center() + QPoint(2, 0);
        QTest::mouseClick(e.editor->Editor->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(e.w.world.programs.opened, QStringList{"http://www.example.org"});
        QTest::mouseClick(e.editor->Editor->viewport(), Qt::LeftButton, {},
                          e.editor->Editor->cursorRect(QTextCursor(e.editor->Editor->document())).center());
        QCOMPARE(e.w.world.programs.opened.size(), 1);
    }

    // Printing goes through the print dialog with the file name as the job's title; with no printer the dialog
    // prints into a PDF file, pictures and all.
    void printToPdf()
    {
        EditorWorld e;
        e.write("p.png", pictureFile("PNG", QSize(40, 30)));
        e.write("page.rtf", R"({\rtf1 Printed page\par})");
        e.editor->LoadPageFile(e.path("page.rtf"));
        e.editor->Editor->moveCursor(QTextCursor::End);
        QVERIFY(e.editor->insertPicture(e.path("p.png")));
        e.dialogs().prints.enqueue(false);
        e.editor->FilePrint();
        e.dialogs().prints.enqueue(true);
        e.dialogs().printFiles.enqueue(e.path("page.pdf"));
        e.editor->FilePrint();
        QCOMPARE(e.dialogs().shown.size(), 2);
        QCOMPARE(e.dialogs().shown[1].kind, "print");
        QCOMPARE(e.dialogs().shown[1].text, e.path("page.rtf"));
        const QByteArray pdf = e.read("page.pdf");
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("/Subtype /Image"));

        // A file that cannot be written is told, not passed over.
        e.dialogs().prints.enqueue(true);
        e.dialogs().printFiles.enqueue(e.path("missing/page.pdf"));
        e.editor->guard([&] { e.editor->FilePrint(); });
        QCOMPARE(e.dialogs().messages(),
                 QStringList{"The page could not be printed into \"" + e.path("missing/page.pdf") + "\"."});
    }

    // The edit commands follow the selection and the undo history.
    void editActions()
    {
        EditorWorld e;
        QVERIFY(!e.editor->EditCutCmd->isEnabled());
        QVERIFY(!e.editor->EditUndoCmd->isEnabled());
        e.type("text");
        QVERIFY(e.editor->EditUndoCmd->isEnabled());
        e.editor->Editor->selectAll();
        QVERIFY(e.editor->EditCutCmd->isEnabled());
        QVERIFY(e.editor->EditCopyCmd->isEnabled());
        e.editor->EditCut();
        QCOMPARE(e.text(), QString());
        e.editor->EditUndo();
        QCOMPARE(e.text(), "text");
        e.editor->ToolButton3Click();
        QCOMPARE(e.text(), QString());
        e.editor->EditPaste();
        QCOMPARE(e.text(), "text");
        QCOMPARE(e.editor->FileOpenCmd->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(e.editor->FileExitCmd->shortcut(), QKeySequence("Alt+X"));
        QCOMPARE(e.editor->FileSaveAsCmd->statusTip(), "Save current file under a new name");
    }

    // Each editor reads and writes its own phrase file: the second is named "FormSlovaEdit_1".
    void twoEditorsTwoPhraseFiles()
    {
        EditorWorld e;
        QCOMPARE(e.first->objectName(), "FormSlovaEdit");
        QCOMPARE(e.editor->objectName(), "FormSlovaEdit_1");
        e.w.world.roster.destroyAll();
        const QByteArray first = e.w.world.readFile("localization/FormSlovaEdit");
        QCOMPARE(first, e.w.world.readFile("localization/FormSlovaEdit_1"));
        QVERIFY(first.startsWith("Editor\r\n&File\r\n&New\r\n&Open...\r\n&Save\r\nSave &As...\r\n&Print\r\n&Edit\r\n"));
        QVERIFY(
            first.endsWith("Insert\r\nInsert Picture\r\nInsert Object\r\nFormat\r\nFont\r\nParagraph\r\nProtected\r\n"
                           "Disabled\r\nHiden\r\n"));

        TestWorld world;
        world.writeFile("localization/FormSlovaEdit_1", cp1251::encode(u"&File=&Файл\r\n"_qs));
        auto* one = world.create<TFormSlovaEdit>();
        auto* two = world.create<TFormSlovaEdit>();
        QCOMPARE(one->File1->title(), "&File");
        QCOMPARE(two->File1->title(), u"&Файл"_qs);
    }

    // As the indexer's pane: a click loads the node's .txt page (before .rtf) as plain text and switching pages saves
    // it as plain text; a new node's page is empty, named name.rtf, and only written once there is text.
    void indexerPages()
    {
        EditorWorld e({"Menue", "\ta", "\tnew"});
        e.w.world.writeFile("bin/Project1/a.txt", "plain page");
        e.w.world.writeFile("bin/Project1/a.rtf", R"({\rtf1 not this})");
        QCOMPARE(e.w.slova->pageEditor(), static_cast<PageEditor*>(e.editor));
        const auto click = [&](const QString& name) {
            for (QTreeWidgetItemIterator it(e.w.slova->Tree1); *it; ++it)
                if ((*it)->text(0) == name)
                    e.w.slova->Tree1->setCurrentItem(*it);
            e.w.slova->Tree1Click();
        };
        e.w.slova->show();
        click("a");
        QVERIFY(e.editor->isVisible());
        QCOMPARE(e.text(), "plain page");
        // The editor is a pane of the indexer: closing the indexer hides it and showing it brings it back.
        e.w.slova->close();
        QVERIFY(e.editor->isHidden());
        QVERIFY(e.w.slova->editorShown());
        e.w.slova->show();
        QVERIFY(e.editor->isVisible());
        QCOMPARE(e.editor->fileName(), e.w.project("a.txt"));
        e.editor->Editor->moveCursor(QTextCursor::End);
        e.type(" changed");
        QCOMPARE(e.editor->StatusModified->text(), "Modified");
        click("new");
        QCOMPARE(e.w.read("bin/Project1/a.txt"), QByteArray("plain page changed"));
        QCOMPARE(e.text(), QString());
        QCOMPARE(e.editor->fileName(), e.w.project("new.rtf"));
        QVERIFY(!QFile::exists(e.w.project("new.rtf")));
        QVERIFY(e.dialogs().shown.isEmpty());

        // Adding a node closes the editor, which asks about the change first.
        e.type("first words");
        e.answer(Answer::Yes);
        e.w.slova->ADD_Node();
        QCOMPARE(e.dialogs().shown[0].text, "Save changes to " + e.w.project("new.rtf") + "?");
        QVERIFY(e.editor->isHidden());
        QVERIFY(!e.w.slova->editorShown());
        QTextDocument written;
        rtf::read(e.w.read("bin/Project1/new.rtf"), &written);
        QCOMPARE(written.toPlainText(), "first words");
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
