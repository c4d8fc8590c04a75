/*
 * Tests the RTF reader and writer in rtf:: against QTextDocument. Each case either feeds RTF bytes
 * to rtf::read, and usually to rtf::plainText, which must give the same text, or builds a document
 * and passes it through rtf::write and back. The helpers in the anonymous namespace turn a
 * document into comparable strings: text by block, character formats as short tokens, block
 * formats as pixel lengths, list membership and picture data. This lets the expected results in
 * the _data tables be written as literals. Round trips compare these descriptions of the copy with
 * those of the original rather than raw bytes, except for the editor fixtures, which must be
 * written back unchanged.
 */
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfPictures.h"

#include "TestPaths.h"
#include "common/PictureFiles.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>

namespace {

// Blocks joined by '\n'; line separators, tabs and no-break spaces stay as they are.
QString textOf(const QTextDocument& doc)
{
    // QTextDocument always has at least one block, so an empty document gives an empty string and
    // a trailing empty block shows as a final '\n'.
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(u'\n');
}

QString number(qreal v)
{
    // Six significant digits keep computed lengths stable in the expectations; 280/15 prints as
    // 18.6667, and 10.5 stays 10.5.
    return QString::number(v, 'g', 6);
}

// The effective character format as a short string: family (when not the document's default), size in points,
// then b i u s, vertical alignment, capitals and colours.
QString describeChar(const QTextCharFormat& f, const QFont& def)
{
    QStringList parts;
    // Only the first family is shown, and it is left out when it equals the default font's. So a
    // fragment with no family (as after an unknown \f number) and one in the default family
    // describe alike.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && families.first() != def.family())
        parts << families.first();
    if (f.hasProperty(QTextFormat::FontPointSize))
        parts << number(f.fontPointSize());
    else if (f.hasProperty(QTextFormat::FontPixelSize))
        parts << number(f.intProperty(QTextFormat::FontPixelSize) * 0.75);
    else
        parts << number(def.pointSizeF());
    // Weight and italic fall back to the default font when the format leaves them unset; DemiBold
    // and heavier count as bold.
    if ((f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight()) >= QFont::DemiBold)
        parts << "b";
    if (f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def.italic())
        parts << "i";
    // Underline styles without their own case here all print as plain u.
    switch (f.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        break;
    case QTextCharFormat::WaveUnderline:
        parts << "u:wave";
        break;
    case QTextCharFormat::DotLine:
        parts << "u:dot";
        break;
    case QTextCharFormat::DashUnderline:
        parts << "u:dash";
        break;
    default:
        parts << "u";
    }
    if (f.fontStrikeOut())
        parts << "s";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts << "sup";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts << "sub";
    if (f.fontCapitalization() == QFont::AllUppercase)
        parts << "caps";
    // A colour prints only when a brush is set, so an automatic colour (\cf0) prints nothing, as
    // the "auto colour" row expects.
    if (f.foreground().style() != Qt::NoBrush)
        parts << "fg=" + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush)
        parts << "bg=" + f.background().color().name();
    return parts.join(u' ');
}

// Alignment, then the lengths that are set, in pixels, and the line height.
QString describeBlock(const QTextBlockFormat& f)
{
    QStringList parts;
    const Qt::Alignment a = f.alignment();
    // Right is tested first, then centre, then justify; anything else, including an unset
    // alignment, reads as left.
    parts << (a & Qt::AlignRight     ? "right"
              : a & Qt::AlignHCenter ? "center"
              : a & Qt::AlignJustify ? "justify"
                                     : "left");
    // Zero lengths are left out, so an unindented paragraph describes as just its alignment.
    const auto length = [&](const char* name, qreal v) {
        if (v != 0)
            parts << QString::fromLatin1(name) + '=' + number(v);
    };
    length("li", f.leftMargin());
    length("ri", f.rightMargin());
    length("fi", f.textIndent());
    length("sb", f.topMargin());
    length("sa", f.bottomMargin());
    // Single spacing prints nothing. Per readBlockFormat's rows, \sl360\slmult1 prints lh=150%,
    // \sl300 prints lh>=20px and \sl-300 prints lh=20px.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        parts << "lh=" + number(f.lineHeight()) + '%';
        break;
    case QTextBlockFormat::FixedHeight:
        parts << "lh=" + number(f.lineHeight()) + "px";
        break;
    case QTextBlockFormat::MinimumHeight:
        parts << "lh>=" + number(f.lineHeight()) + "px";
        break;
    default:
        break;
    }
    return parts.join(u' ');
}

// One line per block: its format, then its text in runs of equal character format.
QStringList describeDocument(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = describeBlock(b.blockFormat()) + ':';
        QString runText;
        QString runFormat;
        // Flushes the current run. Every describeChar result holds at least a size, so the first
        // fragment never matches the empty runFormat; an empty run is never printed.
        const auto endRun = [&] {
            if (!runText.isEmpty())
                line += " [" + runText + "]{" + runFormat + '}';
            runText.clear();
        };
        // Adjacent fragments that describe alike are merged, so fragment splits that differ only
        // in properties describeChar ignores don't make a copy and its original compare unequal.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString format = describeChar(it.fragment().charFormat(), doc.defaultFont());
            if (format != runFormat)
                endRun();
            runFormat = format;
            runText += it.fragment().text();
        }
        endRun();
        lines << line;
    }
    return lines;
}

// The format of the first fragment that holds probe.
QString formatAt(const QTextDocument& doc, const QString& probe)
{
    // The probe must lie inside one fragment; text split across two formats is not found, and the
    // marker string then fails the comparison visibly.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(probe))
                return describeChar(it.fragment().charFormat(), doc.defaultFont());
        }
    }
    return "<not found: " + probe + '>';
}

QStringList blockFormats(const QTextDocument& doc)
{
    QStringList formats;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        formats << describeBlock(b.blockFormat());
    return formats;
}

// Balanced braces, escapes taken into account, and nothing but 7-bit bytes.
bool isWellFormed(const QByteArray& rtf)
{
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    // A negative depth at any point, or a group still open at the end, both fail.
    return depth == 0;
}

// For each block, the number of its list (counted from 1 in order of appearance) or 0 outside a list.
QList<int> listNumbers(const QTextDocument& doc)
{
    // Lists are told apart by pointer, so two QTextList objects with equal formats still get
    // different numbers; this is how bulletsAndPicturesRoundTrip sees {0, 1, 1, 2, 0}.
    QList<const QTextList*> lists;
    QList<int> numbers;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        if (list && !lists.contains(list))
            lists.append(list);
        numbers.append(list ? int(lists.indexOf(list)) + 1 : 0);
    }
    return numbers;
}

// The pictures of a document in order: their data and their drawn size.
QList<QPair<QByteArray, QSizeF>> picturesOf(const QTextDocument& doc)
{
    QList<QPair<QByteArray, QSizeF>> pictures;
    // A fragment with an image format can cover several object characters, so one entry is added
    // per character, each looked up through pictureDataOf by the image name.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat(); image.isValid())
                for (int i = 0; i < it.fragment().length(); ++i)
                    pictures.append({rtf::pictureDataOf(&doc, image.name()), QSizeF(image.width(), image.height())});
    return pictures;
}

// Font 0 is Arial and font 1 Times New Roman; colour 0 is empty (automatic), 1 red, 2 blue.
// readCharFormat appends a body and a closing brace, so \cf1 expects fg=#ff0000 and \highlight2
// expects bg=#0000ff.
const QByteArray kFormatHead = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
                               R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

} // namespace

// Each slot pair follows QTest's data-driven pattern: the _data slot adds named rows, and the slot
// of the same name runs once per row, reading the columns with QFETCH.
class TestRtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beginsAsRtf_data();
    void beginsAsRtf();
    void readText_data();
    void readText();
    void readOtherCodePages_data();
    void readOtherCodePages();
    void readCharFormat_data();
    void readCharFormat();
    void readBlockFormat_data();
    void readBlockFormat();
    void readHangingIndentLinesTextUp();
    void readBulletsAsLists();
    void readPictureSizes_data();
    void readPictureSizes();
    void bulletsAndPicturesRoundTrip();
    void pictureData_data();
    void pictureData();
    void readOfficeFixture();
    void editorPagesFixtures_data();
    void editorPagesFixtures();
    void readReplacesContent();
    void roundTrip_data();
    void roundTrip();
    void writeOutput_data();
    void writeOutput();
    void brokenInput_data();
    void brokenInput();
};

void TestRtf::beginsAsRtf_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expected");
    // Only the leading bytes are checked. A bare {\rtf with nothing after it still counts, while a
    // leading space, upper case or a shorter prefix does not.
    QTest::addRow("rtf1") << QByteArray(R"({\rtf1\ansi x})") << true;
    QTest::addRow("bare prefix") << QByteArray(R"({\rtf)") << true;
    QTest::addRow("leading blank") << QByteArray(R"( {\rtf1})") << false;
    QTest::addRow("upper case") << QByteArray(R"({\RTF1})") << false;
    QTest::addRow("short") << QByteArray(R"({\rt)") << false;
    QTest::addRow("plain text") << QByteArray("rtf text") << false;
    QTest::addRow("empty") << QByteArray() << false;
}

void TestRtf::beginsAsRtf()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, expected);
    QCOMPARE(rtf::beginsAsRtf(data), expected);
}

void TestRtf::readText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::addRow("ascii") << QByteArray(R"({\rtf1\ansi Hello, world.})") << "Hello, world.";
    // The hex escapes are bytes in the code page that \ansicpg names, here 1251.
    QTest::addRow("cp1251 hex by ansicpg")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})") << u"Привет"_qs;
    QTest::addRow("cp1251 raw bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}") << u"При"_qs;
    // A font's \fcharset overrides the document code page while that font is active. Under f0 the
    // bytes read as Cyrillic; under f1 \'e0 reads as à in cp1252.
    QTest::addRow("fcharset204 in a cp1252 document")
        << QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fcharset204 Arial;}{\f1\fcharset0 Times;}})"
                      R"(\f0 \'cf\'f0\'e8 \f1 \'e0})")
        << u"При à"_qs;
    // \deff1 picks the default font, so its charset applies to text before any \f word.
    QTest::addRow("default font's charset") << QByteArray(R"({\rtf1\ansi\ansicpg1252\deff1)"
                                                          R"({\fonttbl{\f0 Arial;}{\f1\fcharset204 Times;}}\'e0})")
                                            << u"а"_qs;
    // Without \ansicpg the reader falls back to cp1251.
    QTest::addRow("no ansicpg reads cp1251") << QByteArray(R"({\rtf1\ansi \'e0\'e1})") << u"аб"_qs;
    QTest::addRow("unicode skips one fallback") << QByteArray(R"({\rtf1 \u1055?\u1088?\u1080\'3f})") << u"При"_qs;
    QTest::addRow("uc0 has no fallback") << QByteArray(R"({\rtf1\uc0\u1055\u1088 x})") << u"Прx"_qs;
    QTest::addRow("uc2 skips two") << QByteArray(R"({\rtf1\uc2\u1055\'cf\'cf\u1088??x})") << u"Прx"_qs;
    QTest::addRow("uc belongs to its group") << QByteArray(R"({\rtf1{\uc2\u1055??}\u1088?x})") << u"Прx"_qs;
    // Skipping stops at the closing brace even with three characters owed, so the x after the
    // group is kept.
    QTest::addRow("fallback ends at a brace") << QByteArray(R"({\rtf1\uc3{\u1055?}x})") << u"Пx"_qs;
    QTest::addRow("fallback counts control words")
        << QByteArray(R"({\rtf1\u1055\'3f x\u1088\endash y})") << u"П xрy"_qs;
    // Negative values add 65536: -10179 and -8704 become 55357 and 56832, a surrogate pair for one
    // character, while 8364 stays as it is.
    QTest::addRow("negative unicode is UTF-16") << QByteArray(R"({\rtf1 \u-10179?\u-8704?\u8364?})") << u"😀€"_qs;
    // \~ reads as a no-break space, \- as a soft hyphen and \_ as a non-breaking hyphen.
    QTest::addRow("control symbols") << QByteArray(R"({\rtf1 a\~b\-c\_d\{\}\\})") << u"a\u00A0b\u00ADc\u2011d{}\\"_qs;
    QTest::addRow("typographic words") << QByteArray(
                                              R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
                                       << u"—–•‘’“”"_qs;
    // \line becomes U+2028 inside the same block rather than a new block.
    QTest::addRow("paragraph, line, tab")
        << QByteArray(R"({\rtf1 one\par two\line three\tab four})") << u"one\ntwo\u2028three\tfour"_qs;
    // A \par ends a paragraph rather than opening one, so one trailing \par adds no empty block,
    // while a second one does, as the next row shows.
    QTest::addRow("final par ends the last paragraph") << QByteArray(R"({\rtf1 one\par two\par })") << "one\ntwo";
    QTest::addRow("empty paragraphs stay") << QByteArray(R"({\rtf1 one\par\par two\par\par})") << "one\n\ntwo\n";
    // A bare CR LF in the source is ignored, while a backslash followed by a newline acts as \par.
    QTest::addRow("line ends in the source") << QByteArray("{\\rtf1 on\r\ne\\\ntwo}") << "one\ntwo";
    // None of these groups contributes text, including an object's \result, a footnote and a
    // starred unknown destination.
    QTest::addRow("skipped destinations")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}})"
                      R"({\info{\title T}}{\*\generator G;}{\header H}{\footerr F}{\*\unknown U}{\pict\pngblip 8950})"
                      R"({\object{\objdata 01}{\result R}}{\footnote N}text})")
        << "text";
    // A field shows only its \fldrslt text, whether \fldinst is starred or not.
    QTest::addRow("fields show their result")
        << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} and {\field{\fldinst PAGE})"
                      R"({\fldrslt 3}}})")
        << "link and 3";
    // \listtext and \pntext are kept as the visible list marker; \listtable, \listoverridetable
    // and \pn groups give no text.
    QTest::addRow("list text shows, list definitions do not")
        << QByteArray(R"({\rtf1{\*\listtable{\list{\listlevel{\leveltext \'01\u8226 ?;}}}})"
                      R"({\listoverridetable{\listoverride\ls1}}{\listtext\'95\tab}item\par)"
                      R"({\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}second})")
        << u"•\titem\n1.\tsecond"_qs;
    // The first two paragraphs carry a bullet \pn and become a list, so their \pntext is dropped.
    // The third is reset by \pard and only has \pnlvlcont, so its \pntext stays in the text.
    QTest::addRow("a bulleted paragraph draws its bullet")
        << QByteArray(R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}\fi-360\li360 one\par)"
                      R"({\pntext\'b7\tab}two\par\pard{\pntext\'b7\tab}{\*\pn\pnlvlcont}three})")
        << u"one\ntwo\n\u00b7\tthree"_qs;
    // Each accepted picture becomes one U+FFFC. The shppict/nonshppict pair yields a single
    // picture, and \bin8 carries the data as raw bytes instead of hex.
    QTest::addRow("pictures of PNG and JPEG data")
        << QByteArray(R"({\rtf1 a{\pict\pngblip\picw1\pich1 89504e47 0d0a1a0a 00}b{\*\shppict{\pict\jpegblip ffd8ff}})"
                      R"({\nonshppict{\pict\wmetafile8 0100}}c{\pict\pngblip\bin8 )"
                      "\x89PNG\r\n\x1a\n"
                      R"(}})")
        << u"a\ufffcb\ufffcc\ufffc"_qs;
    // No character comes from these groups: data that doesn't match its blip word, a picture with
    // no blip word, one in hidden text, in a font table or in \pntext, or a picture nested inside
    // another.
    QTest::addRow("pictures that are not read")
        << QByteArray(R"({\rtf1 a{\pict\pngblip ffd9ff}{\pict\wmetafile8 89504e470d0a1a0a}{\pict 89504e470d0a1a0a})"
                      R"({\v{\pict\pngblip 89504e470d0a1a0a}}{\fonttbl{\pict\pngblip 89504e470d0a1a0a}})"
                      R"({\pntext{\pict\pngblip 89504e470d0a1a0a}}b{\pict\pngblip{\pict\pngblip ffd8ff}}})")
        << "ab";
    // \bin4 skips the next four bytes whatever they are, here }}{x, so those braces don't count;
    // \bin2 likewise eats the {} before c.
    QTest::addRow("bin data skipped") << QByteArray(R"({\rtf1 a{\pict\bin4 }}{x}b\bin2 {}c})") << "abc";
    QTest::addRow("unknown words ignored") << QByteArray(R"({\rtf1\foo\bar12 x\baz-3 y})") << "xy";
    // \v hides text until \v0 or the end of its group.
    QTest::addRow("hidden text") << QByteArray(R"({\rtf1 a{\v hidden}b\v c\v0 d})") << "abd";
    // Cells within a row are joined by a tab, and each \row ends a paragraph.
    QTest::addRow("table cells") << QByteArray(R"({\rtf1\trowd\cellx1000\cellx2000\intbl A\cell B\cell\row)"
                                               R"(\intbl C\cell D\cell\row after})")
                                 << "A\tB\nC\tD\nafter";
    QTest::addRow("page and section breaks")
        << QByteArray(R"({\rtf1 one\page two\par\sect three})") << "one\ntwo\nthree";
    // Reading stops when the outer group closes.
    QTest::addRow("text after the document") << QByteArray(R"({\rtf1 a}b)") << "a";
}

void TestRtf::readText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    rtf::read(rtf, &doc);
    QCOMPARE(textOf(doc), expected);
    // The text-only entry reads the same text without a document.
    QCOMPARE(rtf::plainText(rtf), expected);
}

void TestRtf::readOtherCodePages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("decoder");
    QTest::addColumn<QString>("expected");
    QTest::addRow("ansicpg1252") << QByteArray(R"({\rtf1\ansi\ansicpg1252 \'80\'e0})") << QByteArray("windows-1252")
                                 << u"€à"_qs;
    QTest::addRow("fcharset238") << QByteArray(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset238 A;}}\f0\'b9})")
                                 << QByteArray("windows-1250") << u"ą"_qs;
    QTest::addRow("ansicpg1253") << QByteArray(R"({\rtf1\ansi\ansicpg1253 \'e1})") << QByteArray("windows-1253")
                                 << u"α"_qs;
    // \mac selects the Mac code page for escaped bytes.
    QTest::addRow("mac") << QByteArray(R"({\rtf1\mac \'8a})") << QByteArray("macintosh") << u"ä"_qs;
    // In a double-byte code page, two escapes make one character: four escapes give two.
    QTest::addRow("shift-jis double bytes")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0\'82\'a0\'82\'a2})")
        << QByteArray("Shift_JIS") << u"あい"_qs;
}

void TestRtf::readOtherCodePages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, decoder);
    QFETCH(QString, expected);
    // Skips rather than fails when the code page is missing, since the set of codecs
    // QStringDecoder knows varies between Qt builds.
    if (!QStringDecoder(decoder.constData()).isValid())
        QSKIP("Qt has no decoder for this code page here");
    QTextDocument doc;
    rtf::read(rtf, &doc);
    QCOMPARE(textOf(doc), expected);
    QCOMPARE(rtf::plainText(rtf), expected);
}

void TestRtf::readCharFormat_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addRow("default") << QByteArray("x") << "Arial 12";
    QTest::addRow("bold") << QByteArray(R"({\b x})") << "Arial 12 b";
    QTest::addRow("bold off") << QByteArray(R"(\b a\b0 x)") << "Arial 12";
    QTest::addRow("italic") << QByteArray(R"(\i x)") << "Arial 12 i";
    QTest::addRow("underline") << QByteArray(R"(\ul x)") << "Arial 12 u";
    QTest::addRow("ulnone") << QByteArray(R"(\ul a\ulnone x)") << "Arial 12";
    QTest::addRow("ul0") << QByteArray(R"(\ul a\ul0 x)") << "Arial 12";
    QTest::addRow("wave underline") << QByteArray(R"(\ulwave x)") << "Arial 12 u:wave";
    QTest::addRow("strike") << QByteArray(R"(\strike x)") << "Arial 12 s";
    QTest::addRow("superscript") << QByteArray(R"(\super x)") << "Arial 12 sup";
    // \fs counts half-points: 21 gives 10.5 pt.
    QTest::addRow("size in half-points") << QByteArray(R"(\fs21 x)") << "Arial 10.5";
    // The size is clamped to 1638 pt instead of 49999.5.
    QTest::addRow("size clamped") << QByteArray(R"(\fs99999 x)") << "Arial 1638";
    QTest::addRow("font") << QByteArray(R"(\f1 x)") << "Times New Roman 12";
    // Font 7 is not in the table, so no family is set and only the size is expected.
    QTest::addRow("unknown font") << QByteArray(R"(\f7 x)") << "12";
    QTest::addRow("colour") << QByteArray(R"(\cf1 x)") << "Arial 12 fg=#ff0000";
    // \cf0 is the automatic colour, which sets no brush.
    QTest::addRow("auto colour") << QByteArray(R"(\cf1 a\cf0 x)") << "Arial 12";
    // An index past the colour table is ignored.
    QTest::addRow("colour out of range") << QByteArray(R"(\cf99 x)") << "Arial 12";
    QTest::addRow("highlight") << QByteArray(R"(\highlight2 x)") << "Arial 12 bg=#0000ff";
    QTest::addRow("cb") << QByteArray(R"(\cb1 x)") << "Arial 12 bg=#ff0000";
    // Closing a group restores the formats in force before it.
    QTest::addRow("group restores") << QByteArray(R"({\b\i\cf1 a}x)") << "Arial 12";
    // \plain resets the character formats to the defaults, font 0 included.
    QTest::addRow("plain resets") << QByteArray(R"(\b\i\ul\strike\fs40\f1\cf1\cb2 a\plain x)") << "Arial 12";
    QTest::addRow("all at once") << QByteArray(R"(\f1\fs28\b\i\ul\strike\cf2\highlight1 x)")
                                 << "Times New Roman 14 b i u s fg=#0000ff bg=#ff0000";
}

void TestRtf::readCharFormat()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QTextDocument doc;
    // The body goes after the font and colour tables, and the appended brace closes the document.
    rtf::read(kFormatHead + body + '}', &doc);
    QCOMPARE(formatAt(doc, "x"), expected);
}

void TestRtf::readBlockFormat_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("expected");
    // Paragraph formats carry across \par until \pard, so c and d both stay justified.
    QTest::addRow("alignments last until pard") << QByteArray(R"({\rtf1\qc a\par\qr b\par\qj c\par d\par\pard e})")
                                                << QStringList{"center", "right", "justify", "justify", "left"};
    // Twips become pixels at 15 per pixel: li300 is 20, fi-150 is -10, sb120 is 8.
    QTest::addRow("indents and spacing in twips") << QByteArray(R"({\rtf1\li300\ri150\fi-150\sb120\sa240 a})")
                                                  << QStringList{"left li=20 ri=10 fi=-10 sb=8 sa=16"};
    // \slmult1 makes \sl a multiple of 240, so 360 gives 150%. With \slmult0 a positive \sl is a
    // minimum and a negative one is exact, both 300/15 = 20 px; \sl0 means single spacing.
    QTest::addRow("line spacing") << QByteArray(R"({\rtf1\sl360\slmult1 a\par\pard\sl300\slmult0 b\par)"
                                                R"(\pard\sl-300\slmult0 c\par\pard\sl0 d})")
                                  << QStringList{"left lh=150%", "left lh>=20px", "left lh=20px", "left"};
    // The format in force at \par is the one used, so \qc after a's text still centres a.
    QTest::addRow("format at the paragraph's end")
        << QByteArray(R"({\rtf1 a\qc\par\pard b})") << QStringList{"center", "left"};
    // The group's end undoes \qc before b starts.
    QTest::addRow("pard inside a group") << QByteArray(R"({\rtf1{\qc a\par}b})") << QStringList{"center", "left"};
    // The last paragraph takes the format set inside the group, though the group closes before the
    // document does.
    QTest::addRow("last paragraph without par")
        << QByteArray(R"({\rtf1 a\par{\qr b}})") << QStringList{"left", "right"};
    // Lengths are bounded at 2112 px in both directions.
    QTest::addRow("lengths clamped") << QByteArray(R"({\rtf1\li99999999\fi-99999999 a})")
                                     << QStringList{"left li=2112 fi=-2112"};
}

void TestRtf::readBlockFormat()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, expected);
    QTextDocument doc;
    rtf::read(rtf, &doc);
    QCOMPARE(blockFormats(doc), expected);
}

// The text after a bullet and a tab starts at the left indent, where the wrapped lines below it start.
void TestRtf::readHangingIndentLinesTextUp()
{
    QTextDocument doc;
    rtf::read(R"({\rtf1\pard\fi-280\li560 \bullet\tab Item})", &doc);
    // A fixed width gives the layout lines to measure.
    doc.setTextWidth(600);
    doc.documentLayout()->documentSize(); // lays the document out
    const QTextBlock block = doc.begin();
    const QTextLine line = block.layout()->lineAt(0);
    QVERIFY(line.isValid());
    // Position 2 is after the bullet and the tab, where Item begins.
    const qreal textX = line.cursorToX(2);
    QCOMPARE(qRound(textX), qRound(block.blockFormat().leftMargin()));
}

// Bulleted paragraphs in a row make one list; the bullet stands at the paragraph's first-line indent and its text one
// list indent (360 twips) further right, where RTF's hanging indent puts it.
void TestRtf::readBulletsAsLists()
{
    QTextDocument doc;
    rtf::read(R"({\rtf1{\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\fi-360\li720 one\par)"
              R"({\pntext\'b7\tab}two\par\pard after\par)"
              R"(\pard{\pntext\'b7\tab}{\*\pn\pnlvlblt}\li360\fi-360\qc again\par)"
              R"(\pard{\*\pn\pnlvlblt}\par})",
              &doc);
    // The last paragraph is empty but still has a bullet \pn, so it yields its own empty block.
    QCOMPARE(textOf(doc), "one\ntwo\nafter\nagain\n");
    // \pard and the plain paragraph break the first list, so again and the empty paragraph form
    // list 2.
    QCOMPARE(listNumbers(doc), (QList<int>{1, 1, 0, 2, 2}));
    // Block lengths are the RTF indents moved by the list's own 24 px indent. li720 is 48 px,
    // leaving li=24, and fi-360 plus 24 leaves 0. The last paragraph has no indents, so it gives
    // li=-24 and fi=24.
    QCOMPARE(blockFormats(doc), (QStringList{"left li=24", "left li=24", "left", "center", "left li=-24 fi=24"}));
    // 360 twips is 24 px.
    QCOMPARE(doc.indentWidth(), 24.0);
    QCOMPARE(doc.begin().textList()->format().style(), QTextListFormat::ListDisc);
}

void TestRtf::readPictureSizes_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QSizeF>("expected");
    // With no size words, the picture's own pixel size is used; the test PNG is 6 by 4.
    QTest::addRow("own size") << QByteArray() << QSizeF(6, 4);
    QTest::addRow("picw and pich in pixels") << QByteArray(R"(\picw30\pich20)") << QSizeF(30, 20);
    // Goal sizes win over \picw and \pich: 1500 and 600 twips are 100 by 40 px.
    QTest::addRow("goal in twips") << QByteArray(R"(\picw6\pich4\picwgoal1500\pichgoal600)") << QSizeF(100, 40);
    // Scale percentages apply to the goal size: 100 × 50% = 50 and 40 × 200% = 80.
    QTest::addRow("scaled") << QByteArray(R"(\picwgoal1500\pichgoal600\picscalex50\picscaley200)") << QSizeF(50, 80);
    QTest::addRow("huge goal is bounded") << QByteArray(R"(\picwgoal999999\pichgoal999999)") << QSizeF(2112, 2112);
    // Zero or negative sizes are ignored, and the picture's own size is used.
    QTest::addRow("nonsense sizes are none") << QByteArray(R"(\picw-5\pich0\picwgoal-1)") << QSizeF(6, 4);
}

void TestRtf::readPictureSizes()
{
    QFETCH(QByteArray, words);
    QFETCH(QSizeF, expected);
    const QByteArray png = pictureFile("PNG");
    QTextDocument doc;
    // The PNG goes in as hex digits after the size words.
    rtf::read("{\\rtf1{\\pict\\pngblip" + words + " " + png.toHex() + "}}", &doc);
    const auto pictures = picturesOf(doc);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].first, png);
    QCOMPARE(pictures[0].second, expected);
}

// A page with bullets and pictures is written and read back as it was: the same lists, the same picture data
// (a JPEG is not encoded again) at the same sizes, and data that no program can decode is kept as it came.
void TestRtf::bulletsAndPicturesRoundTrip()
{
    const QByteArray png = pictureFile("PNG");
    const QByteArray jpeg = pictureFile("JPG", QSize(8, 8));
    // Starts like a PNG but can't be decoded, so only its bytes and the given size can carry it
    // through.
    const QByteArray broken = QByteArray("\x89PNG\r\n\x1a\n") + "not really";
    QTextDocument original;
    rtf::read(R"({\rtf1 title\par})", &original);
    QTextCursor cursor(&original);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText("first");
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    cursor.createList(bullets);
    cursor.insertBlock();
    cursor.insertText("second ");
    cursor.insertImage(rtf::addPicture(&original, png));
    cursor.insertBlock();
    // Clears the list from the new block before setting its own indents, so "own list" starts a
    // list of its own.
    cursor.setBlockFormat(QTextBlockFormat());
    QTextBlockFormat indented;
    indented.setLeftMargin(20);
    indented.setTextIndent(-10);
    cursor.setBlockFormat(indented);
    cursor.createList(bullets);
    cursor.insertText("own list");
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertImage(rtf::addPicture(&original, jpeg, QSizeF(40, 30)));
    cursor.insertImage(rtf::addPicture(&original, jpeg, QSizeF(40, 30)));
    cursor.insertImage(rtf::addPicture(&original, broken, QSizeF(12, 12)));
    // Blocks in order: title, first, second in the same list, own list as a second list, then the
    // block holding the pictures.
    QCOMPARE(listNumbers(original), (QList<int>{0, 1, 1, 2, 0}));

    const QByteArray written = rtf::write(&original);
    QVERIFY2(isWellFormed(written), written.constData());
    // Bullets must be written as \pntext plus a bullet \pn, and picture sizes in both pixels and
    // twips: 6×4 px is 90×60 twips, and 40×30 px is 600×450 twips.
    for (const char* word : {R"({\pntext)", R"({\*\pn\pnlvlblt)", R"(\pngblip\picw6\pich4\picwgoal90\pichgoal60)",
                             R"(\jpegblip\picw8\pich8\picwgoal600\pichgoal450)"})
        QVERIFY2(written.contains(word), word);
    QTextDocument copy;
    rtf::read(written, &copy);
    QCOMPARE(textOf(copy), textOf(original));
    // Comparing descriptions checks that block indents, character formats and text runs survive
    // the trip.
    QCOMPARE(describeDocument(copy), describeDocument(original));
    // RTF has no word for the end of one list of bullets and the start of the next right after it.
    QCOMPARE(listNumbers(copy), (QList<int>{0, 1, 1, 1, 0}));
    const QList<QPair<QByteArray, QSizeF>> expected{
        {png, QSizeF(6, 4)}, {jpeg, QSizeF(40, 30)}, {jpeg, QSizeF(40, 30)}, {broken, QSizeF(12, 12)}};
    // Picture bytes must match exactly, including both JPEG copies and the undecodable data.
    QCOMPARE(picturesOf(copy), expected);
}

void TestRtf::pictureData_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("kind");
    // kind is the picture kind found, plus " same" when pictureData returned its input unchanged.
    QTest::addRow("png as it is") << pictureFile("PNG") << QByteArray("png same");
    QTest::addRow("jpeg as it is") << pictureFile("JPG") << QByteArray("jpeg same");
    QTest::addRow("bmp becomes png") << pictureFile("BMP") << QByteArray("png");
    QTest::addRow("text is no picture") << QByteArray("just text") << QByteArray("none");
    QTest::addRow("empty") << QByteArray() << QByteArray("none");
}

// What a picture file becomes in a page: PNG and JPEG stay as they are, other pictures become PNG.
void TestRtf::pictureData()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, kind);
    const QByteArray data = rtf::pictureData(file);
    const rtf::PictureKind found = rtf::pictureKind(data);
    // Empty input never counts as " same", even though an empty result would equal it.
    QCOMPARE(QByteArray(found == rtf::PictureKind::Png    ? "png"
                        : found == rtf::PictureKind::Jpeg ? "jpeg"
                                                          : "none") +
                 (data == file && !file.isEmpty() ? " same" : ""),
             kind);
}

void TestRtf::readOfficeFixture()
{
    // QOR_TEST_DATA_DIR is joined to the path as a string literal.
    QFile file(QOR_TEST_DATA_DIR "/rtf/office-sample.rtf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(rtf::beginsAsRtf(data));
    QTextDocument doc;
    rtf::read(data, &doc);
    QCOMPARE(textOf(doc), u"Быстрое чтение\n"
                          "Первый абзац: жирный, курсив, подчёркнутый текст. Mixed English words here.\n"
                          "Красный абзац по центру.\n"
                          "Третий абзац с символами: «ёлки», — тире, № 5, € евро, ✓ галочка.\n"
                          "•\tПункт один\n"
                          "•\tПункт два"_qs);
    // The text-only reader must agree with the document reader on a real file.
    QCOMPARE(rtf::plainText(data), textOf(doc));
    QCOMPARE(formatAt(doc, u"Быстрое"_qs), "Liberation Sans Unicode MS 24 b");
    QCOMPARE(formatAt(doc, u"Первый"_qs), "DejaVu Serif 12");
    QCOMPARE(formatAt(doc, u"жирный"_qs), "DejaVu Serif 12 b");
    QCOMPARE(formatAt(doc, u"курсив"_qs), "DejaVu Serif 12 i");
    QCOMPARE(formatAt(doc, u"подчёркнутый"_qs), "DejaVu Serif 12 u");
    QCOMPARE(formatAt(doc, u"Красный"_qs), "DejaVu Serif 12 fg=#cc0000");
    // Paragraph spacing, and the hanging indent of the two bullet items, as read from the file.
    QCOMPARE(blockFormats(doc),
             QStringList({"left sb=16 sa=18.8667", "left sa=18.8667", "center sa=18.8667", "left sa=18.8667",
                          "left li=47.2667 fi=-18.8667", "left li=47.2667 fi=-18.8667 sa=18.8667"}));
}

void TestRtf::editorPagesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("lists");
    QTest::addColumn<int>("pictures");
    // The lists column gives listNumbers per block, for example one list of three bullets between
    // two plain blocks.
    QTest::addRow("bullets") << "editor-bullets.rtf" << QList<int>{0, 1, 1, 1, 0} << 1;
    QTest::addRow("picture") << "editor-picture.rtf" << QList<int>{0, 0, 0} << 1;
}

// Pages the editor wrote (also seeds of the fuzz corpus) read with their bullets and pictures, and are written back
// byte for byte.
void TestRtf::editorPagesFixtures()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, lists);
    QFETCH(int, pictures);
    QFile fixture(QOR_TEST_DATA_DIR "/rtf/" + file);
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray data = fixture.readAll();
    QTextDocument doc;
    // The editor's text box shows Arial at 20 pixels.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(20);
    doc.setDefaultFont(arial);
    rtf::read(data, &doc);
    QCOMPARE(listNumbers(doc), lists);
    QCOMPARE(picturesOf(doc).size(), pictures);
    QCOMPARE(rtf::plainText(data), textOf(doc));
    // The writer must reproduce the file byte for byte, so any change in the writer's output shows
    // up here.
    QCOMPARE(rtf::write(&doc), data);
}

void TestRtf::readReplacesContent()
{
    QTextDocument doc;
    // Three blocks that the read must replace entirely.
    doc.setPlainText("old\ntext\nhere");
    rtf::read(R"({\rtf1 new})", &doc);
    QCOMPARE(textOf(doc), "new");
    QCOMPARE(doc.blockCount(), 1);
    // Reading leaves undo on but with nothing to undo, so the old text can't come back through
    // undo.
    QVERIFY(doc.isUndoRedoEnabled());
    QVERIFY(!doc.isUndoAvailable());
}

void TestRtf::roundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("html");

    // Plain rows go through setPlainText and html rows through setHtml, so the formatted rows test
    // the formats QTextDocument builds from HTML.
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("one empty line") << "\n" << false;
    QTest::addRow("empty paragraphs") << "a\n\nb\n" << false;
    QTest::addRow("latin") << "Hello, world. 0123456789 ~!@#$%^&*()_+" << false;
    QTest::addRow("cyrillic") << u"Съешь же ещё этих мягких французских булок, да выпей чаю. ЁёЇїЎў"_qs << false;
    QTest::addRow("beyond cp1251") << u"中文 😀 ą α ✓ € « » — № \u0098"_qs << false;
    // Text that looks like RTF must be escaped on writing, not interpreted on reading.
    QTest::addRow("rtf specials") << "a\\b{c}d\\par{}" << false;
    QTest::addRow("tabs, line breaks, special spaces") << u"a\tb\u2028c\u00A0d\u00ADe\u2011f"_qs << false;
    // Each span must come back with the same described format; 20px is compared as 15 pt through
    // describeChar's pixel rule.
    QTest::addRow("character formats")
        << "<p><b>bold</b> <i>italic</i> <u>under</u> <s>strike</s> <span style='font-size:15pt'>big</span> "
           "<span style='font-size:20px'>pixels</span> <span style=\"font-family:'Courier New'\">mono</span> "
           "<span style='color:#ff0000'>red</span> <span style='background-color:#ffff00'>lit</span> "
           "<b><i><u><s><span style='color:#0000ff; background-color:#00ff00'>all</span></s></u></i></b> "
           "<sup>up</sup><sub>down</sub></p>"
        << true;
    QTest::addRow("cyrillic font name and text")
        << u"<p><span style=\"font-family:'Шрифт'\">текст</span> <b>жирный</b></p>"_qs << true;
    // Pixel lengths must survive the conversion to twips and back.
    QTest::addRow("paragraph formats")
        << "<p align=center>c</p><p align=right>r</p><p align=justify>j</p>"
           "<p style='margin-left:20px; margin-right:10px; text-indent:-8px; margin-top:4px; margin-bottom:6px'>m</p>"
           "<p style='line-height:150%'>p</p><p style='line-height:20px'>h</p>"
        << true;
}

void TestRtf::roundTrip()
{
    QFETCH(QString, source);
    QFETCH(bool, html);
    QTextDocument original;
    if (html)
        original.setHtml(source);
    else
        original.setPlainText(source);

    const QByteArray written = rtf::write(&original);
    // The output must be 7-bit with balanced braces before it is read back.
    QVERIFY2(isWellFormed(written), written.constData());
    QTextDocument copy;
    rtf::read(written, &copy);
    QCOMPARE(textOf(copy), textOf(original));
    QCOMPARE(describeDocument(copy), describeDocument(original));
}

void TestRtf::writeOutput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("present");
    QTest::addColumn<QByteArrayList>("absent");
    // The written header declares cp1251 and makes font 0 the default.
    QTest::addRow("header") << "x" << QByteArrayList{R"({\rtf1\ansi\ansicpg1251\deff0)", R"({\fonttbl{\f0)"}
                            << QByteArrayList{};
    QTest::addRow("cyrillic as code-page bytes")
        << u"Привет"_qs << QByteArrayList{R"(\'cf\'f0\'e8\'e2\'e5\'f2)", R"(\fcharset204)"}
        << QByteArrayList{R"(\u10)"};
    QTest::addRow("ascii font is ansi") << "abc" << QByteArrayList{R"(\fcharset0)"}
                                        << QByteArrayList{R"(\fcharset204)"};
    QTest::addRow("unicode with one fallback")
        << u"中😀"_qs << QByteArrayList{R"(\u20013?\u-10179?\u-8704?)"} << QByteArrayList{};
    QTest::addRow("escapes") << "{a}\\" << QByteArrayList{R"(\{a\}\\)"} << QByteArrayList{};
    // The last paragraph gets no \par, matching the reader's rule that \par ends a paragraph.
    QTest::addRow("paragraphs") << "a\nb" << QByteArrayList{R"(a}\par)"} << QByteArrayList{R"(b}\par)"};
    // A trailing empty block needs its own \pard \par, or it would be lost on reading.
    QTest::addRow("empty last paragraph") << "a\n" << QByteArrayList{R"(a}\par)", R"(\pard \par)"} << QByteArrayList{};
}

void TestRtf::writeOutput()
{
    QFETCH(QString, text);
    QFETCH(QByteArrayList, present);
    QFETCH(QByteArrayList, absent);
    QTextDocument doc;
    doc.setPlainText(text);
    const QByteArray written = rtf::write(&doc);
    for (const QByteArray& s : std::as_const(present))
        QVERIFY2(written.contains(s), qPrintable("missing " + s + " in " + written));
    for (const QByteArray& s : std::as_const(absent))
        QVERIFY2(!written.contains(s), qPrintable("unexpected " + s + " in " + written));
}

void TestRtf::brokenInput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("contains");

    const auto repeat = [](const QByteArray& part, int times) { return part.repeated(times); };
    // One mebibyte of bytes from a fixed seed, so every run feeds the same junk.
    QByteArray junk(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(20240611);
    for (char& c : junk)
        c = char(random.bounded(256));

    // Where contains is empty the check always passes; those rows test only that reading finishes
    // and that plainText and the round trip agree.
    QTest::addRow("empty") << QByteArray() << "";
    QTest::addRow("lone brace") << QByteArray("{") << "";
    QTest::addRow("closing braces") << QByteArray("}}}}") << "";
    // A stray } before the header doesn't stop the document from being read.
    QTest::addRow("stray close before the document") << QByteArray(R"(}{\rtf1 x})") << "x";
    // Input without an RTF header is read as plain text.
    QTest::addRow("not rtf") << QByteArray("plain text") << "plain text";
    QTest::addRow("unterminated") << QByteArray(R"({\rtf1 abc)") << "abc";
    QTest::addRow("truncated hex") << QByteArray(R"({\rtf1 a\'4)") << "a";
    // Non-hex characters after \' are kept as text.
    QTest::addRow("bad hex") << QByteArray(R"({\rtf1 a\'zzb})") << "azzb";
    QTest::addRow("truncated word") << QByteArray(R"({\rtf1 a\)") << "a";
    QTest::addRow("truncated unicode") << QByteArray(R"({\rtf1 a\u)") << "a";
    // \* at the top makes the whole document a skipped destination, so no text is expected.
    QTest::addRow("star at the top") << QByteArray(R"({\rtf1\* x})") << "";
    // Numbers past the int range must be clamped or ignored without losing the text after them.
    QTest::addRow("huge numbers")
        << QByteArray(R"({\rtf1\fs99999999999999999999\li-99999999999999\sl-2147483648\cf4294967296 a})") << "a";
    // The skip count is huge, but skipping ends at the group's close, so abc is skipped and def is
    // kept.
    QTest::addRow("huge unicode skip") << QByteArray(R"({\rtf1{\uc999999999\u1055 abc}def})") << u"Пdef"_qs;
    QTest::addRow("huge unicode value") << QByteArray(R"({\rtf1 \u99999999999?\u-99999999999?a})") << "a";
    // \bin with a huge count swallows the rest of the input.
    QTest::addRow("huge bin") << QByteArray(R"({\rtf1 a\bin99999999999 b})") << "a";
    // A negative count skips nothing.
    QTest::addRow("negative bin") << QByteArray(R"({\rtf1 a\bin-5 b})") << "ab";
    // The explicit length of 11 keeps the NUL byte and the closing brace in the data.
    QTest::addRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 11) << "ab";
    QTest::addRow("structure characters by unicode")
        << QByteArray(R"({\rtf1 a\u10?\u13?\u-560?\u-559?\u-4?b\u8233?c})") << "ab\nc";
    // 100000 nested groups, then one extra } that closes the \rtf1 group.
    QTest::addRow("deep nesting") << QByteArray(R"({\rtf1)") + repeat("{", 100000) + "deep" + repeat("}", 100001)
                                  << "deep";
    // A million groups, each with \b, that are never closed.
    QTest::addRow("deep and unclosed") << QByteArray(R"({\rtf1)") + repeat("{\\b", 1000000) + " x"
                                       << "x";
    // Starred groups nested 300 deep hide y, and z follows them.
    QTest::addRow("deep destinations") << QByteArray(R"({\rtf1)") + repeat("{\\*\\x", 300) + "y" + repeat("}", 300) +
                                              "z}"
                                       << "z";
    // A control word a million letters long must still end at the space, so b is read.
    QTest::addRow("long control word") << QByteArray(R"({\rtf1 \)") + repeat("a", 1000000) + " b}"
                                       << "b";
    QTest::addRow("long number") << QByteArray(R"({\rtf1 \fs)") + repeat("9", 1000000) + " b}"
                                 << "b";
    // contains checks only that two paragraphs appear; the point of the row is the 200000
    // paragraphs.
    QTest::addRow("many paragraphs") << QByteArray(R"({\rtf1 )") + repeat("p\\par ", 200000) + "}"
                                     << "p\np";
    QTest::addRow("many format changes") << QByteArray(R"({\rtf1 )") + repeat("{\\b a}{\\i\\fs30 b}", 100000) + "}"
                                         << "abab";
    // The same font number is defined 100000 times.
    QTest::addRow("many fonts") << QByteArray(R"({\rtf1{\fonttbl)") + repeat("{\\f7\\fcharset204 F;}", 100000) +
                                       "}\\f7 x}"
                                << "x";
    // Control characters and \tab inside a font name must not leak into the text.
    QTest::addRow("control characters in a font name")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 A\'01\u10?\u8232?B\tab;}}\f0 x})") << "x";
    // The font table never closes, so x sits inside it and no text is expected.
    QTest::addRow("font table unbalanced") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial{\f1 Times}}x)") << "";
    // Out-of-range colour values, a negative one and empty entries.
    QTest::addRow("colour table garbage") << QByteArray(R"({\rtf1{\colortbl\red999\green-5;;;\blue;}\cf1 x})") << "x";
    // A bullet with no \fi or \li must still read.
    QTest::addRow("bullet without indents")
        << QByteArray(R"({\rtf1{\pntext\bullet\tab}{\*\pn\pnlvlblt} one})") << "one";
    // Escapes and a starred group inside hex picture data, then a \' cut off by the closing brace.
    QTest::addRow("escape in picture data")
        << QByteArray(R"({\rtf1{\pict\pngblip 89\'50 4e47{\*\x}\'0d0a1a0a}x\'})") << "x";
    QTest::addRow("picture without an end") << QByteArray(R"({\rtf1 a{\pict\jpegblip ffd8ff)") << "a";
    // An odd number of hex digits, split by a space.
    QTest::addRow("odd picture digits") << QByteArray(R"({\rtf1{\pict\pngblip 8 9504e470d0a1a0a0}b})") << "b";
    QTest::addRow("binary junk") << QByteArray(R"({\rtf1 )") + junk << "";
    QTest::addRow("junk without header") << junk << "";
}

void TestRtf::brokenInput()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, contains);
    QTextDocument doc;
    rtf::read(data, &doc);
    const QString text = textOf(doc);
    QVERIFY2(text.contains(contains), qPrintable(text.left(200)));
    // The text-only reader must agree even on broken input.
    QCOMPARE(rtf::plainText(data), text);
    // What was read can be written and read back.
    QTextDocument copy;
    rtf::read(rtf::write(&doc), &copy);
    QCOMPARE(textOf(copy), text);
    QCOMPARE(describeDocument(copy), describeDocument(doc));
}

// QTEST_MAIN supplies main. The moc include adds the code that Q_OBJECT needs for a class declared
// in this .cpp file.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
