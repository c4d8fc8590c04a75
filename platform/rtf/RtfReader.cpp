#include "Rtf.h"

#include "RtfCodePages.h"
#include "RtfPictures.h"
#include "RtfUnits.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rtf {

bool beginsAsRtf(const QByteArray& data)
{
    return data.startsWith("{\\rtf");
}

namespace {

using namespace detail;

// Groups nested deeper than this are read as if their braces were not there.
constexpr int kMaxDepth = 200;
// Control words are at most 32 letters; longer runs of letters are read to their end and ignored.
constexpr int kMaxWordLength = 32;
// Digits past these are read and ignored, so a parameter always fits an int.
constexpr int kMaxDigits = 10;
constexpr int kMaxFontNameLength = 256;
constexpr int kMaxUnicodeSkip = 255;
// Without \ansicpg, bytes are read in the code page of the system's own texts.
constexpr int kDefaultCodePage = 1251;

// Marker: the text of a list item's number or bullet (\pntext, \listtext), shown unless the paragraph is bulleted.
// Numbering: a paragraph's numbering (\pn). Picture: a picture's properties and data (\pict).
enum class Dest : quint8 { Text, Skip, FontTable, ColorTable, Marker, Numbering, Picture };

enum class Align : quint8 { Left, Right, Center, Justify };

struct CharProps
{
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    quint8 underline = QTextCharFormat::NoUnderline;
    quint8 vertical = QTextCharFormat::AlignNormal;
    quint8 caps = QFont::MixedCase;
    int halfPoints = kDefaultHalfPoints;
    int font = -1; // -1: the document's default font
    int foreground = 0;
    int background = 0;

    bool operator==(const CharProps& o) const
    {
        return bold == o.bold && italic == o.italic && strike == o.strike && hidden == o.hidden &&
               underline == o.underline && vertical == o.vertical && caps == o.caps && halfPoints == o.halfPoints &&
               font == o.font && foreground == o.foreground && background == o.background;
    }
    bool operator!=(const CharProps& o) const { return !(*this == o); }
};

// Lengths in twips.
struct ParaProps
{
    Align align = Align::Left;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool bullet = false;
};

struct State
{
    Dest dest = Dest::Text;
    int unicodeSkip = 1;
    CharProps chr;
    ParaProps para;
};

struct FontDef
{
    QString name;
    int charset = -1;
    int codePage = 0;
};

enum class Op : quint8 {
    Dest,
    Char,
    Par,
    SoftBreak,
    Cell,
    Pard,
    Plain,
    Bold,
    Italic,
    Strike,
    Hidden,
    Underline,
    UnderlineNone,
    Vertical,
    Caps,
    FontSize,
    Font,
    Foreground,
    Background,
    Align,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    CodePage,
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Bin,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    NumberBullet,
    NumberOther,
    PictureType,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
};

// The kinds of picture data that \pict declares; only PNG and JPEG are read.
enum class Blip : quint8 { None, Png, Jpeg, Other };

// The picture being read: its declared kind and sizes, and its data (all of it, or only the first bytes that tell
// PNG from JPEG when no document is built).
struct Picture
{
    Blip blip = Blip::None;
    int width = 0;
    int height = 0;
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray data;
    int pendingNibble = -1;
};

struct Keyword
{
    Op op;
    int arg = 0;
};

const std::unordered_map<std::string_view, Keyword>& keywords()
{
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t;
        const auto dest = [&](Dest d, std::initializer_list<std::string_view> words) {
            for (const auto w : words)
                t.emplace(w, Keyword{Op::Dest, int(d)});
        };
        dest(Dest::FontTable, {"fonttbl"});
        dest(Dest::ColorTable, {"colortbl"});
        // Destinations whose text a word processor does not show in the body of the document. Fields show
        // their \fldrslt; \listtext and \pntext (a list item's number or bullet) show as text.
        dest(Dest::Skip, {"stylesheet", "info", "generator", "userprops", "docvar", "template", "private"});
        dest(Dest::Skip, {"filetbl", "revtbl", "rsidtbl", "pgdsctbl", "themedata", "colorschememapping"});
        dest(Dest::Skip, {"latentstyles", "datastore", "xmlnstbl", "mmathPr", "protusertbl", "falt", "panose"});
        dest(Dest::Skip, {"fname", "title", "subject", "author", "operator", "keywords", "comment", "doccomm"});
        dest(Dest::Skip, {"company", "category", "manager"});
        dest(Dest::Skip, {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"});
        dest(Dest::Skip, {"footnote", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn"});
        dest(Dest::Skip, {"annotation", "atnid", "atnauthor", "atndate", "atnref", "atnicn"});
        dest(Dest::Skip, {"object", "objdata", "result", "blipuid", "picprop", "do"});
        dest(Dest::Skip, {"shp", "shpinst", "nonshppict", "sp", "sn", "sv"});
        dest(Dest::Skip, {"listtable", "listoverridetable", "listpicture"});
        // A picture with its Word 97 wrapping; the older picture beside it (\nonshppict) is skipped.
        dest(Dest::Picture, {"pict"});
        dest(Dest::Text, {"shppict"});
        dest(Dest::Numbering, {"pn"});
        dest(Dest::Marker, {"pntext", "listtext"});
        dest(Dest::Skip, {"fldinst", "datafield", "formfield", "xe", "tc", "txe", "rxe", "bkmkstart", "bkmkend"});
        dest(Dest::Skip, {"fchars", "lchars", "ud"});
        const auto chr = [&](std::string_view w, char16_t c) { t.emplace(w, Keyword{Op::Char, c}); };
        chr("tab", u'\t');
        chr("line", 0x2028);
        chr("emdash", 0x2014);
        chr("endash", 0x2013);
        chr("bullet", 0x2022);
        chr("lquote", 0x2018);
        chr("rquote", 0x2019);
        chr("ldblquote", 0x201C);
        chr("rdblquote", 0x201D);
        chr("emspace", 0x2003);
        chr("enspace", 0x2002);
        chr("qmspace", 0x2005);
        chr("zwj", 0x200D);
        chr("zwnj", 0x200C);
        chr("ltrmark", 0x200E);
        chr("rtlmark", 0x200F);
        const auto op = [&](std::string_view w, Op o, int arg = 0) { t.emplace(w, Keyword{o, arg}); };
        op("par", Op::Par);
        op("page", Op::SoftBreak);
        op("sect", Op::SoftBreak);
        op("row", Op::SoftBreak);
        op("nestrow", Op::SoftBreak);
        op("cell", Op::Cell);
        op("nestcell", Op::Cell);
        op("pard", Op::Pard);
        op("plain", Op::Plain);
        op("b", Op::Bold);
        op("i", Op::Italic);
        op("strike", Op::Strike);
        op("striked", Op::Strike);
        op("v", Op::Hidden);
        op("ul", Op::Underline, QTextCharFormat::SingleUnderline);
        op("ulw", Op::Underline, QTextCharFormat::SingleUnderline);
        op("uldb", Op::Underline, QTextCharFormat::SingleUnderline);
        op("ulth", Op::Underline, QTextCharFormat::SingleUnderline);
        op("uld", Op::Underline, QTextCharFormat::DotLine);
        op("ulthd", Op::Underline, QTextCharFormat::DotLine);
        op("uldash", Op::Underline, QTextCharFormat::DashUnderline);
        op("ulthdash", Op::Underline, QTextCharFormat::DashUnderline);
        op("ulldash", Op::Underline, QTextCharFormat::DashUnderline);
        op("uldashd", Op::Underline, QTextCharFormat::DashDotLine);
        op("ulthdashd", Op::Underline, QTextCharFormat::DashDotLine);
        op("uldashdd", Op::Underline, QTextCharFormat::DashDotDotLine);
        op("ulthdashdd", Op::Underline, QTextCharFormat::DashDotDotLine);
        op("ulwave", Op::Underline, QTextCharFormat::WaveUnderline);
        op("ulhwave", Op::Underline, QTextCharFormat::WaveUnderline);
        op("ululdbwave", Op::Underline, QTextCharFormat::WaveUnderline);
        op("ulnone", Op::UnderlineNone);
        op("super", Op::Vertical, QTextCharFormat::AlignSuperScript);
        op("sub", Op::Vertical, QTextCharFormat::AlignSubScript);
        op("nosupersub", Op::Vertical, QTextCharFormat::AlignNormal);
        op("caps", Op::Caps, QFont::AllUppercase);
        op("scaps", Op::Caps, QFont::SmallCaps);
        op("fs", Op::FontSize);
        op("f", Op::Font);
        op("cf", Op::Foreground);
        op("cb", Op::Background);
        op("highlight", Op::Background);
        op("chcbpat", Op::Background);
        op("ql", Op::Align, int(Align::Left));
        op("qr", Op::Align, int(Align::Right));
        op("qc", Op::Align, int(Align::Center));
        op("qj", Op::Align, int(Align::Justify));
        op("li", Op::LeftIndent);
        op("ri", Op::RightIndent);
        op("fi", Op::FirstIndent);
        op("sb", Op::SpaceBefore);
        op("sa", Op::SpaceAfter);
        op("sl", Op::LineSpacing);
        op("slmult", Op::LineMultiple);
        op("mac", Op::CodePage, 10000);
        op("pc", Op::CodePage, 437);
        op("pca", Op::CodePage, 850);
        op("ansicpg", Op::AnsiCodePage);
        op("deff", Op::DefaultFont);
        op("uc", Op::UnicodeSkip);
        op("u", Op::Unicode);
        op("bin", Op::Bin);
        op("fcharset", Op::FontCharset);
        op("cpg", Op::FontCodePage);
        op("red", Op::Red);
        op("green", Op::Green);
        op("blue", Op::Blue);
        op("pnlvlblt", Op::NumberBullet);
        for (const auto w : {"pnlvlbody", "pnlvlcont", "pnlvl"})
            op(w, Op::NumberOther);
        op("pngblip", Op::PictureType, int(Blip::Png));
        op("jpegblip", Op::PictureType, int(Blip::Jpeg));
        for (const auto w : {"emfblip", "wmetafile", "pmmetafile", "macpict", "dibitmap", "wbitmap"})
            op(w, Op::PictureType, int(Blip::Other));
        op("picw", Op::PictureWidth);
        op("pich", Op::PictureHeight);
        op("picwgoal", Op::PictureGoalWidth);
        op("pichgoal", Op::PictureGoalHeight);
        op("picscalex", Op::PictureScaleX);
        op("picscaley", Op::PictureScaleY);
        return t;
    }();
    return table;
}

// One comparison each: the reader calls these for every byte of every control word.
bool isLetter(char c)
{
    return unsigned((uchar(c) | 0x20) - 'a') < 26u;
}

bool isDigit(char c)
{
    return unsigned(uchar(c) - '0') < 10u;
}

struct HexDigits
{
    signed char value[256] = {};
    constexpr HexDigits()
    {
        for (int i = 0; i < 256; ++i)
            value[i] = -1;
        for (int i = 0; i < 10; ++i)
            value['0' + i] = char(i);
        for (int i = 0; i < 6; ++i)
            value['a' + i] = value['A' + i] = char(10 + i);
    }
};

constexpr HexDigits kHexDigits;

int hexValue(char c)
{
    return kHexDigits.value[uchar(c)];
}

// The byte of a \'hh escape, whose one or two hex digits start at pos (pos moves past them); -1 without a digit.
// Most of the text of a document in a Cyrillic code page comes this way.
int readHexByte(const char*& pos, const char* end)
{
    int value = -1;
    for (int digits = 0; digits < 2 && pos < end && hexValue(*pos) >= 0; ++digits)
        value = (value < 0 ? 0 : value * 16) + hexValue(*pos++);
    return value;
}

// Characters that never become text: control characters, and QTextDocument's own frame and object marks,
// which would change the document's structure.
bool isDropped(char16_t u)
{
    // Printable ASCII and most other text fail the first test at once.
    if (unsigned(u - 0x20) < 0x5Fu)
        return false;
    return (u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC;
}

// Whether a text holds characters that need more than appending: dropped ones and the paragraph separator.
bool needsCleaning(const QChar* text, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t u = text[i].unicode();
        if (unsigned(u - 0x20) >= 0x5Fu && (isDropped(u) || u == 0x2029))
            return true;
    }
    return false;
}

int clampTwips(int twips)
{
    return std::clamp(twips, -kMaxTwips, kMaxTwips);
}

// Where the reader puts what it reads: a document, or only the text.
class Output
{
public:
    virtual ~Output() = default;
    // False when the output keeps no formats: the reader then builds none.
    virtual bool keepsFormats() const = 0;
    virtual void insertBlock() = 0;
    virtual void insertText(const QString& text, const QTextCharFormat& format) = 0;
    // A picture of PNG or JPEG data, drawn at the size in pixels (its own size when empty).
    virtual void insertPicture(const QByteArray& data, QSizeF size, const QTextCharFormat& format) = 0;
    // The format of the current block, which joins the bullet list of the block before it when both are bulleted.
    virtual void setBlockFormat(const QTextBlockFormat& format, bool bullet) = 0;
};

class DocumentOutput final : public Output
{
public:
    // Inside an edit block the cursor does not lay out the block after each insertion, which would make
    // loading a long paragraph quadratic.
    explicit DocumentOutput(QTextDocument* doc) : m_cursor(doc) { m_cursor.beginEditBlock(); }
    ~DocumentOutput() override { m_cursor.endEditBlock(); }

    bool keepsFormats() const override { return true; }
    void insertBlock() override { m_cursor.insertBlock(); }
    void insertText(const QString& text, const QTextCharFormat& format) override { m_cursor.insertText(text, format); }
    void insertPicture(const QByteArray& data, QSizeF size, const QTextCharFormat& format) override
    {
        QTextImageFormat image;
        image.merge(format);
        image.merge(addPicture(m_cursor.document(), data, size));
        m_cursor.insertImage(image);
    }
    void setBlockFormat(const QTextBlockFormat& format, bool bullet) override
    {
        QTextBlockFormat f = format;
        const bool continues = bullet && m_list && m_bulletBefore;
        if (continues)
            f.setObjectIndex(m_list->objectIndex());
        // A new block takes the format of the one before it, list and all; this format replaces it.
        m_cursor.setBlockFormat(f);
        if (bullet && !continues) {
            QTextListFormat list;
            list.setStyle(QTextListFormat::ListDisc);
            list.setIndent(1);
            m_list = m_cursor.createList(list);
        }
        m_bulletBefore = bullet;
    }

private:
    QTextCursor m_cursor;
    QTextList* m_list = nullptr;
    bool m_bulletBefore = false;
};

class TextOutput final : public Output
{
public:
    bool keepsFormats() const override { return false; }
    void insertBlock() override { text += u'\n'; }
    void insertText(const QString& more, const QTextCharFormat&) override { text += more; }
    void insertPicture(const QByteArray&, QSizeF, const QTextCharFormat&) override
    {
        text += QChar::ObjectReplacementCharacter;
    }
    void setBlockFormat(const QTextBlockFormat&, bool) override {}

    QString text;
};

// One pass over the data: every byte is looked at a bounded number of times, and the document grows by at
// most a few characters per byte, so time and memory are linear in the size of the input.
class Reader
{
public:
    Reader(const QByteArray& data, Output& output)
        : m_pos(data.constData()), m_end(data.constData() + data.size()), m_output(output)
    {
        m_stack.reserve(16);
        m_stack.emplace_back();
    }

    void run();

private:
    State& state() { return m_stack.back(); }

    void openGroup();
    void closeGroup();
    void controlSymbol(char c);
    void controlWord();
    void applyWord(const Keyword& kw, bool hasParam, int param);
    void textWord(const Keyword& kw, bool hasParam, int param);
    void pictureWord(const Keyword& kw, int param);
    void textByte(char c);
    void takePictureData(const char* begin, const char* end, bool hex);
    void finishPicture();

    int codePage() const;
    const FontDef* font(int number) const;
    void flushBytes();
    void deliver(QStringView text);
    void appendText(QStringView text);
    // Text without characters to drop or paragraph separators, and no cell pending.
    void appendClean(QStringView text);
    // Starts the text of a paragraph, with the list item's marker when it shows.
    void startText();
    // The text of a list item's marker waits until the paragraph's text shows whether it is bulleted: a bulleted
    // paragraph draws its own bullet, any other shows the marker as text.
    void appendMarker(QStringView text);
    void resolveMarker();
    void flushRun();
    void endParagraph();
    void finish();
    void commitFont();
    void commitColor();

    QTextCharFormat charFormat(const CharProps& p) const;
    static QTextBlockFormat blockFormat(const ParaProps& p);

    const char* m_pos;
    const char* m_end;
    std::vector<State> m_stack;
    int m_flatDepth = 0; // groups opened past kMaxDepth and not yet closed
    bool m_done = false;
    // The stack size at a \* in the text: the control word after it may name a destination that the reader knows.
    size_t m_ignorableAt = 0;
    int m_unicodeSkipLeft = 0;

    int m_documentCodePage = kDefaultCodePage;
    int m_defaultFont = 0;
    QHash<int, FontDef> m_fonts;
    QList<QColor> m_colors;
    CodePageDecoder m_decoder;
    QByteArray m_bytes; // text bytes not yet decoded; consecutive \'hh may form one double-byte character

    // The font table entry being read.
    bool m_fontOpen = false;
    int m_fontNumber = 0;
    FontDef m_fontEntry;
    // The colour table entry being read.
    bool m_colorSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;

    Output& m_output;
    QString m_runText;
    CharProps m_runProps;
    ParaProps m_lastTextPara;
    QString m_marker;
    CharProps m_markerProps;
    bool m_numberBullet = false; // the \pn being read makes a bullet
    Picture m_picture;
    size_t m_pictureAt = 0; // the stack size of the picture being read; 0 while none is
    bool m_paraHasText = false;
    bool m_blockPending = false; // a \par ended the last block; the next one is made when text follows
    bool m_cellPending = false;  // a \cell ended a cell; a tab separates it from the next one's text
};

// Bytes that are text in every destination and end no group, entry or word: they are taken in runs.
constexpr bool isPlainByte(char c)
{
    return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n' && c != ';';
}

struct PlainBytes
{
    bool table[256] = {};
    constexpr PlainBytes()
    {
        for (int i = 0; i < 256; ++i)
            table[i] = isPlainByte(char(i));
    }
};

// A table rather than comparisons: the loop over the text of a document is the reader's hottest.
constexpr PlainBytes kPlainBytes;

// Whether a run of text bytes starts at pos: a plain byte, or a \'hh escape with at least one digit.
bool startsTextBytes(const char* pos, const char* end)
{
    return kPlainBytes.table[uchar(*pos)] || (*pos == '\\' && end - pos > 2 && pos[1] == '\'' && hexValue(pos[2]) >= 0);
}

// Takes the run of plain bytes and \'hh escapes that starts at pos, which is most of the text of a document
// (a document in a Cyrillic code page spells nearly every letter as an escape); keeps its bytes in bytes when
// keep is true. Returns where the run ends.
const char* takeTextBytes(const char* pos, const char* end, bool keep, QByteArray& bytes)
{
    char buffer[256];
    int n = 0;
    while (pos < end) {
        if (kPlainBytes.table[uchar(*pos)]) {
            buffer[n++] = *pos++;
        } else if (*pos == '\\' && end - pos > 2 && pos[1] == '\'' && hexValue(pos[2]) >= 0) {
            int value = hexValue(pos[2]);
            pos += 3;
            if (pos < end && hexValue(*pos) >= 0)
                value = value * 16 + hexValue(*pos++);
            buffer[n++] = char(value);
        } else {
            break;
        }
        if (n == int(sizeof buffer)) {
            if (keep)
                bytes.append(buffer, n);
            n = 0;
        }
    }
    if (keep)
        bytes.append(buffer, n);
    return pos;
}

void Reader::run()
{
    while (m_pos < m_end && !m_done) {
        if (m_unicodeSkipLeft == 0 && startsTextBytes(m_pos, m_end)) {
            const Dest dest = state().dest;
            if (dest != Dest::Picture) {
                m_pos = takeTextBytes(m_pos, m_end,
                                      dest == Dest::Text || dest == Dest::FontTable || dest == Dest::Marker, m_bytes);
                continue;
            }
            // Picture data runs to the next group or control word; an escape (\'hh) is no picture data and is read
            // as a control symbol below.
            const char* end = m_pos;
            while (end < m_end && *end != '{' && *end != '}' && *end != '\\')
                ++end;
            if (end > m_pos) {
                takePictureData(m_pos, end, true);
                m_pos = end;
                continue;
            }
        }
        const char c = *m_pos++;
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            if (m_pos < m_end && isLetter(*m_pos))
                controlWord();
            else if (m_pos < m_end)
                controlSymbol(*m_pos++);
            break;
        case '\r':
        case '\n':
            break;
        default:
            textByte(c);
        }
    }
    finish();
}

void Reader::openGroup()
{
    flushBytes();
    m_unicodeSkipLeft = 0;
    m_ignorableAt = 0;
    if (int(m_stack.size()) > kMaxDepth) {
        ++m_flatDepth;
        return;
    }
    m_stack.push_back(m_stack.back());
}

void Reader::closeGroup()
{
    flushBytes();
    m_unicodeSkipLeft = 0;
    m_ignorableAt = 0;
    if (m_flatDepth > 0) {
        --m_flatDepth;
        return;
    }
    if (m_stack.size() == 1)
        return; // a stray brace before any group
    const Dest dest = state().dest;
    if (dest == Dest::FontTable)
        commitFont();
    if ((dest == Dest::Numbering || dest == Dest::Picture) && m_stack.size() > 2) {
        State& outer = m_stack[m_stack.size() - 2];
        // A paragraph's numbering belongs to the paragraph, outside the group that gives it.
        if (dest == Dest::Numbering && outer.dest == Dest::Text)
            outer.para.bullet = m_numberBullet;
        if (dest == Dest::Picture && m_stack.size() == m_pictureAt)
            finishPicture();
    }
    if (m_stack.size() == 2) {
        // The document's outermost group ends the document; anything after it is not RTF.
        m_done = true;
        return;
    }
    m_stack.pop_back();
}

void Reader::controlSymbol(char c)
{
    if (c == '\'') {
        const int value = readHexByte(m_pos, m_end);
        if (value < 0)
            return;
        if (m_unicodeSkipLeft > 0) {
            --m_unicodeSkipLeft;
            return;
        }
        const Dest dest = state().dest;
        if (dest == Dest::Text || dest == Dest::FontTable || dest == Dest::Marker)
            m_bytes.append(char(value));
        return;
    }
    flushBytes();
    if (m_unicodeSkipLeft > 0) {
        --m_unicodeSkipLeft;
        return;
    }
    switch (c) {
    case '*':
        if (state().dest == Dest::Text)
            m_ignorableAt = m_stack.size();
        state().dest = Dest::Skip;
        break;
    case '\\':
    case '{':
    case '}': {
        const char16_t u = char16_t(uchar(c));
        deliver(QStringView(&u, 1));
        break;
    }
    case '~':
        deliver(u"\u00A0");
        break;
    case '-':
        deliver(u"\u00AD");
        break;
    case '_':
        deliver(u"\u2011");
        break;
    case '\r':
    case '\n':
        if (state().dest == Dest::Text)
            endParagraph();
        break;
    case '\t':
        deliver(u"\t");
        break;
    default:
        break; // \| \: and unknown symbols
    }
}

void Reader::controlWord()
{
    char word[kMaxWordLength + 1];
    int length = 0;
    bool tooLong = false;
    while (m_pos < m_end && isLetter(*m_pos)) {
        if (length < kMaxWordLength)
            word[length++] = *m_pos;
        else
            tooLong = true;
        ++m_pos;
    }
    bool negative = false;
    if (m_pos + 1 < m_end && *m_pos == '-' && isDigit(m_pos[1])) {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    long long value = 0;
    int digits = 0;
    while (m_pos < m_end && isDigit(*m_pos)) {
        if (digits < kMaxDigits)
            value = value * 10 + (*m_pos - '0');
        ++digits;
        hasParam = true;
        ++m_pos;
    }
    if (m_pos < m_end && *m_pos == ' ')
        ++m_pos;
    if (negative)
        value = -value;
    const int param = int(std::clamp<long long>(value, INT_MIN + 1, INT_MAX));

    flushBytes();
    const std::string_view name(word, length);
    if (name == "bin") {
        // Binary data is skipped wherever it is, so that its bytes are never read as RTF.
        const long long count = std::clamp<long long>(param, 0, m_end - m_pos);
        if (state().dest == Dest::Picture && m_unicodeSkipLeft == 0)
            takePictureData(m_pos, m_pos + count, false);
        m_pos += count;
        if (m_unicodeSkipLeft > 0)
            --m_unicodeSkipLeft;
        return;
    }
    if (m_unicodeSkipLeft > 0) {
        --m_unicodeSkipLeft;
        return;
    }
    const bool ignorable = m_ignorableAt == m_stack.size();
    m_ignorableAt = 0;
    if (tooLong)
        return;
    if (ignorable) {
        // \* before a destination the reader knows in the text: that destination; before any other, a skipped one.
        const auto& table = keywords();
        const auto it = table.find(name);
        if (it != table.end() && it->second.op == Op::Dest && Dest(it->second.arg) != Dest::Skip &&
            Dest(it->second.arg) != Dest::FontTable && Dest(it->second.arg) != Dest::ColorTable) {
            state().dest = Dest::Text;
            applyWord(it->second, hasParam, param);
        }
        return;
    }
    if (state().dest == Dest::Skip)
        return;
    const auto& table = keywords();
    const auto it = table.find(name);
    if (it != table.end())
        applyWord(it->second, hasParam, param);
}

void Reader::applyWord(const Keyword& kw, bool hasParam, int param)
{
    State& s = state();
    switch (kw.op) {
    case Op::Dest: {
        const Dest dest = Dest(kw.arg);
        // Destinations of the body's text are read only in the text; elsewhere (a font table, a picture, a list
        // item's marker) they are skipped, as is a picture inside a picture.
        if ((dest == Dest::Text || dest == Dest::Marker || dest == Dest::Numbering || dest == Dest::Picture) &&
            s.dest != Dest::Text) {
            s.dest = Dest::Skip;
            return;
        }
        if (dest == Dest::FontTable) {
            m_fontOpen = false;
            m_fontEntry = FontDef();
        } else if (dest == Dest::ColorTable) {
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
        } else if (dest == Dest::Numbering) {
            m_numberBullet = false;
        } else if (dest == Dest::Picture) {
            m_picture = Picture();
            m_pictureAt = m_stack.size();
        }
        s.dest = dest;
        return;
    }
    case Op::UnicodeSkip:
        s.unicodeSkip = std::clamp(hasParam ? param : 1, 0, kMaxUnicodeSkip);
        return;
    case Op::Unicode: {
        // Parameters above 32767 are written as negative signed 16-bit numbers.
        const int unit = std::clamp(param, -32768, 65535);
        const char16_t u = char16_t(unit < 0 ? unit + 65536 : unit);
        deliver(QStringView(&u, 1));
        m_unicodeSkipLeft = s.unicodeSkip;
        return;
    }
    case Op::CodePage:
        m_documentCodePage = kw.arg;
        return;
    case Op::AnsiCodePage:
        if (param > 0)
            m_documentCodePage = param;
        return;
    case Op::DefaultFont:
        m_defaultFont = param;
        return;
    default:
        break;
    }

    switch (s.dest) {
    case Dest::FontTable:
        if (kw.op == Op::Font) {
            commitFont();
            m_fontOpen = true;
            m_fontNumber = param;
        } else if (kw.op == Op::FontCharset) {
            m_fontEntry.charset = param;
        } else if (kw.op == Op::FontCodePage) {
            m_fontEntry.codePage = param;
        }
        return;
    case Dest::ColorTable: {
        const int v = std::clamp(param, 0, 255);
        if (kw.op == Op::Red)
            m_red = v;
        else if (kw.op == Op::Green)
            m_green = v;
        else if (kw.op == Op::Blue)
            m_blue = v;
        else
            return;
        m_colorSet = true;
        return;
    }
    case Dest::Text:
    case Dest::Marker:
        textWord(kw, hasParam, param);
        return;
    case Dest::Numbering:
        if (kw.op == Op::NumberBullet)
            m_numberBullet = true;
        else if (kw.op == Op::NumberOther)
            m_numberBullet = false;
        return;
    case Dest::Picture:
        pictureWord(kw, param);
        return;
    case Dest::Skip:
        return;
    }
}

void Reader::pictureWord(const Keyword& kw, int param)
{
    // Sizes beyond any page are read as none; the drawn size is bounded again when the picture is made.
    const int length = param > 0 && param <= 1'000'000 ? param : 0;
    switch (kw.op) {
    case Op::PictureType:
        m_picture.blip = Blip(kw.arg);
        break;
    case Op::PictureWidth:
        m_picture.width = length;
        break;
    case Op::PictureHeight:
        m_picture.height = length;
        break;
    case Op::PictureGoalWidth:
        m_picture.goalWidth = length;
        break;
    case Op::PictureGoalHeight:
        m_picture.goalHeight = length;
        break;
    case Op::PictureScaleX:
        m_picture.scaleX = std::clamp(param, 1, 10000);
        break;
    case Op::PictureScaleY:
        m_picture.scaleY = std::clamp(param, 1, 10000);
        break;
    default:
        break;
    }
}

void Reader::takePictureData(const char* begin, const char* end, bool hex)
{
    // Without a document only the first bytes count: they tell whether the data is PNG or JPEG.
    const qsizetype keep = m_output.keepsFormats() ? std::numeric_limits<qsizetype>::max() : 8;
    QByteArray& data = m_picture.data;
    if (!hex) {
        data.append(begin, qMin<qsizetype>(end - begin, qMax<qsizetype>(0, keep - data.size())));
        return;
    }
    for (const char* p = begin; p < end && data.size() < keep; ++p) {
        const int nibble = hexValue(*p);
        if (nibble < 0)
            continue; // line ends and blanks between the digits
        if (m_picture.pendingNibble < 0) {
            m_picture.pendingNibble = nibble;
        } else {
            data.append(char(m_picture.pendingNibble * 16 + nibble));
            m_picture.pendingNibble = -1;
        }
    }
}

void Reader::finishPicture()
{
    m_pictureAt = 0;
    Picture picture = std::move(m_picture);
    m_picture = Picture();
    const State& s = state();
    if (s.chr.hidden || (picture.blip != Blip::Png && picture.blip != Blip::Jpeg) ||
        pictureKind(picture.data) == PictureKind::None)
        return;
    startText();
    if (m_cellPending) {
        m_cellPending = false;
        appendClean(u"\t");
    }
    flushRun();
    QSizeF size;
    if (m_output.keepsFormats()) {
        if (picture.goalWidth > 0 && picture.goalHeight > 0)
            size = QSizeF(picture.goalWidth / kTwipsPerPixel, picture.goalHeight / kTwipsPerPixel);
        else if (picture.width > 0 && picture.height > 0)
            size = QSizeF(picture.width, picture.height);
        size = QSizeF(size.width() * picture.scaleX / 100.0, size.height() * picture.scaleY / 100.0);
    }
    m_output.insertPicture(picture.data, size, m_output.keepsFormats() ? charFormat(s.chr) : QTextCharFormat());
    m_paraHasText = true;
    m_lastTextPara = s.para;
}

void Reader::textWord(const Keyword& kw, bool hasParam, int param)
{
    State& s = state();
    CharProps& c = s.chr;
    ParaProps& p = s.para;
    const bool on = !hasParam || param != 0;
    switch (kw.op) {
    case Op::Char: {
        const char16_t u = char16_t(kw.arg);
        deliver(QStringView(&u, 1));
        break;
    }
    case Op::Par:
        if (s.dest != Dest::Text)
            break;
        m_cellPending = false;
        endParagraph();
        break;
    case Op::SoftBreak:
        // Page, section and row ends break the text where it has any; they never make an empty paragraph.
        if (s.dest != Dest::Text)
            break;
        m_cellPending = false;
        if (m_paraHasText)
            endParagraph();
        break;
    case Op::Cell:
        if (s.dest == Dest::Text)
            m_cellPending = true;
        break;
    case Op::Pard:
        p = ParaProps();
        break;
    case Op::Plain:
        c = CharProps();
        break;
    case Op::Bold:
        c.bold = on;
        break;
    case Op::Italic:
        c.italic = on;
        break;
    case Op::Strike:
        c.strike = on;
        break;
    case Op::Hidden:
        c.hidden = on;
        break;
    case Op::Underline:
        c.underline = on ? kw.arg : QTextCharFormat::NoUnderline;
        break;
    case Op::UnderlineNone:
        c.underline = QTextCharFormat::NoUnderline;
        break;
    case Op::Vertical:
        c.vertical = on ? kw.arg : QTextCharFormat::AlignNormal;
        break;
    case Op::Caps:
        c.caps = on ? kw.arg : QFont::MixedCase;
        break;
    case Op::FontSize:
        c.halfPoints = hasParam ? std::clamp(param, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
        break;
    case Op::Font:
        c.font = param;
        break;
    case Op::Foreground:
        c.foreground = std::max(param, 0);
        break;
    case Op::Background:
        c.background = std::max(param, 0);
        break;
    case Op::Align:
        p.align = Align(kw.arg);
        break;
    case Op::LeftIndent:
        p.left = clampTwips(param);
        break;
    case Op::RightIndent:
        p.right = clampTwips(param);
        break;
    case Op::FirstIndent:
        p.first = clampTwips(param);
        break;
    case Op::SpaceBefore:
        p.before = clampTwips(param);
        break;
    case Op::SpaceAfter:
        p.after = clampTwips(param);
        break;
    case Op::LineSpacing:
        p.lineSpacing = clampTwips(param);
        break;
    case Op::LineMultiple:
        p.lineMultiple = on;
        break;
    default:
        break;
    }
}

void Reader::textByte(char c)
{
    if (m_unicodeSkipLeft > 0) {
        --m_unicodeSkipLeft;
        return;
    }
    switch (state().dest) {
    case Dest::Text:
    case Dest::Marker:
        m_bytes.append(c);
        break;
    case Dest::FontTable:
        if (c == ';')
            commitFont();
        else
            m_bytes.append(c);
        break;
    case Dest::ColorTable:
        if (c == ';')
            commitColor();
        break;
    case Dest::Skip:
    case Dest::Numbering:
    case Dest::Picture:
        break;
    }
}

const FontDef* Reader::font(int number) const
{
    const auto it = m_fonts.constFind(number);
    return it == m_fonts.constEnd() ? nullptr : &it.value();
}

int Reader::codePage() const
{
    const State& s = m_stack.back();
    const FontDef* def = nullptr;
    if (s.dest == Dest::FontTable)
        def = m_fontOpen ? &m_fontEntry : nullptr;
    else
        def = font(s.chr.font >= 0 ? s.chr.font : m_defaultFont);
    if (!def)
        return m_documentCodePage;
    if (def->codePage > 0)
        return def->codePage;
    return codePageForCharset(def->charset, m_documentCodePage);
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QStringView text = m_decoder.decode(codePage(), m_bytes);
    m_bytes.resize(0); // keeps the buffer for the next text
    deliver(text);
}

void Reader::deliver(QStringView text)
{
    switch (state().dest) {
    case Dest::Text:
        appendText(text);
        break;
    case Dest::Marker:
        appendMarker(text);
        break;
    case Dest::FontTable:
        if (!m_fontOpen)
            break;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (m_fontEntry.name.size() < kMaxFontNameLength && !isDropped(u) && u != u'\t' && u != 0x2028 &&
                u != 0x2029)
                m_fontEntry.name += ch;
        }
        break;
    default:
        break;
    }
}

void Reader::appendText(QStringView text)
{
    if (state().chr.hidden)
        return;
    // Most text holds nothing to drop or break at: it goes to the run as it is.
    const bool clean = !m_cellPending && !needsCleaning(text.data(), text.size());
    if (clean) {
        appendClean(text);
        return;
    }
    QString cleaned;
    cleaned.reserve(text.size() + 1);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (isDropped(u))
            continue;
        if (u == 0x2029) {
            appendClean(cleaned);
            cleaned.clear();
            endParagraph();
            continue;
        }
        if (m_cellPending) {
            m_cellPending = false;
            cleaned += u'\t';
        }
        cleaned += ch;
    }
    appendClean(cleaned);
}

void Reader::startText()
{
    if (!m_marker.isEmpty())
        resolveMarker();
    if (m_blockPending) {
        m_output.insertBlock();
        m_blockPending = false;
    }
}

void Reader::appendMarker(QStringView text)
{
    if (state().chr.hidden)
        return;
    if (m_marker.isEmpty())
        m_markerProps = state().chr;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (!isDropped(u) && u != 0x2029)
            m_marker += ch;
    }
}

void Reader::resolveMarker()
{
    const QString marker = std::exchange(m_marker, QString());
    if (state().para.bullet)
        return;
    if (m_blockPending) {
        m_output.insertBlock();
        m_blockPending = false;
    }
    if (m_markerProps != m_runProps) {
        flushRun();
        m_runProps = m_markerProps;
    }
    m_runText += marker;
    m_paraHasText = true;
    m_lastTextPara = state().para;
}

void Reader::appendClean(QStringView text)
{
    if (text.isEmpty())
        return;
    const State& s = state();
    if (m_blockPending || !m_marker.isEmpty())
        startText();
    if (s.chr != m_runProps) {
        flushRun();
        m_runProps = s.chr;
    }
    m_runText += text;
    m_paraHasText = true;
    m_lastTextPara = s.para;
}

void Reader::flushRun()
{
    if (m_runText.isEmpty())
        return;
    m_output.insertText(m_runText, m_output.keepsFormats() ? charFormat(m_runProps) : QTextCharFormat());
    m_runText.resize(0);
}

void Reader::endParagraph()
{
    if (!m_marker.isEmpty())
        resolveMarker();
    if (m_blockPending)
        m_output.insertBlock();
    flushRun();
    if (m_output.keepsFormats())
        m_output.setBlockFormat(blockFormat(state().para), state().para.bullet);
    m_blockPending = true;
    m_paraHasText = false;
}

void Reader::finish()
{
    flushBytes();
    if (!m_marker.isEmpty())
        resolveMarker();
    flushRun();
    // A last \par with nothing after it ends the last paragraph; it does not open an empty one.
    if (!m_blockPending && m_output.keepsFormats()) {
        const ParaProps& para = m_paraHasText ? m_lastTextPara : state().para;
        m_output.setBlockFormat(blockFormat(para), para.bullet);
    }
}

void Reader::commitFont()
{
    flushBytes();
    if (m_fontOpen) {
        m_fontEntry.name = m_fontEntry.name.trimmed();
        m_fonts.insert(m_fontNumber, m_fontEntry);
    }
    m_fontOpen = false;
    m_fontEntry = FontDef();
}

void Reader::commitColor()
{
    // An entry without components is "auto": the text keeps the default colour.
    m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
    m_colorSet = false;
    m_red = m_green = m_blue = 0;
}

QTextCharFormat Reader::charFormat(const CharProps& p) const
{
    QTextCharFormat f;
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontStrikeOut(p.strike);
    f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(p.underline));
    f.setFontPointSize(p.halfPoints / 2.0);
    if (p.vertical != QTextCharFormat::AlignNormal)
        f.setVerticalAlignment(QTextCharFormat::VerticalAlignment(p.vertical));
    if (p.caps != QFont::MixedCase)
        f.setFontCapitalization(QFont::Capitalization(p.caps));
    if (const FontDef* def = font(p.font >= 0 ? p.font : m_defaultFont); def && !def->name.isEmpty())
        f.setFontFamilies({def->name});
    if (p.foreground < m_colors.size() && m_colors.at(p.foreground).isValid())
        f.setForeground(m_colors.at(p.foreground));
    if (p.background < m_colors.size() && m_colors.at(p.background).isValid())
        f.setBackground(m_colors.at(p.background));
    return f;
}

QTextBlockFormat Reader::blockFormat(const ParaProps& p)
{
    QTextBlockFormat f;
    switch (p.align) {
    case Align::Left:
        break;
    case Align::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case Align::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Align::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    // A bulleted paragraph's bullet stands at its first-line indent and its text one list indent further right,
    // where the list draws it; the paragraph keeps the indents of its bullet.
    const int left = p.bullet ? p.left - kBulletIndentTwips : p.left;
    const int first = p.bullet ? p.first + kBulletIndentTwips : p.first;
    if (left != 0)
        f.setLeftMargin(left / kTwipsPerPixel);
    if (p.right != 0)
        f.setRightMargin(p.right / kTwipsPerPixel);
    if (first != 0)
        f.setTextIndent(first / kTwipsPerPixel);
    // A hanging first line ("\fi-360\li360 \bullet\tab text") has an implicit tab stop at the left indent, so
    // the text after a bullet or number lines up with the lines below it. Qt measures tab stops from the start
    // of the first line.
    if (first < 0)
        f.setTabPositions({QTextOption::Tab(-first / kTwipsPerPixel, QTextOption::LeftTab)});
    if (p.before != 0)
        f.setTopMargin(p.before / kTwipsPerPixel);
    if (p.after != 0)
        f.setBottomMargin(p.after / kTwipsPerPixel);
    if (p.lineSpacing != 0) {
        // \sl: positive "at least", negative "exactly"; with \slmult1 a multiple of single spacing.
        if (p.lineMultiple)
            f.setLineHeight(std::abs(p.lineSpacing) * 100.0 / kSingleLineTwips, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    return f;
}

} // namespace

void read(const QByteArray& data, QTextDocument* doc)
{
    if (!doc)
        return;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    doc->setIndentWidth(kBulletIndentTwips / kTwipsPerPixel);
    {
        DocumentOutput output(doc);
        Reader reader(data, output);
        reader.run();
    }
    doc->setUndoRedoEnabled(undo);
}

QString plainText(const QByteArray& data)
{
    TextOutput output;
    // The text is rarely longer than the data: one allocation for it.
    output.text.reserve(data.size());
    Reader reader(data, output);
    reader.run();
    return output.text;
}

} // namespace rtf
