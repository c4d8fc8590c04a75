// libFuzzer target for the RTF reader. Any input must be read without a crash, a hang or a leak. Every input goes
// through the reader's text-only entry, which builds no document and so runs fast; small inputs, and a fixed share
// of the larger ones, are also read into a document, whose text must be the same, and what was read must survive a
// write and a second read with the same text, formats, bullets and pictures.
//
//   make fuzz [FUZZ_SECONDS=300]      (see the Makefile: clang build in build-fuzz, seed corpus, dictionary)

#include "platform/rtf/Rtf.h"

#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void initApplication()
{
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "rtf_reader_fuzz";
        static char* argv[] = {name, nullptr};
        auto* application = new QGuiApplication(argc, argv);
        // Broken pictures are expected here: the decoders' complaints about them would only slow the runs down.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        return application;
    }();
    (void)app;
}

// The text with the effective formats: one line per block, its format and its runs of equal character format.
QString describe(const QTextDocument& doc)
{
    const QFont def = doc.defaultFont();
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        out += QString("%1 %2 %3 %4 %5 %6 %7 %8%9:")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(bf.leftMargin())
                   .arg(bf.rightMargin())
                   .arg(bf.textIndent())
                   .arg(bf.topMargin())
                   .arg(bf.bottomMargin())
                   .arg(bf.lineHeightType())
                   .arg(bf.lineHeight())
                   .arg(b.textList() ? " bullet" : "");
        QString last;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            const QString format =
                QString("{%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                    .arg(families.isEmpty() ? def.family() : families.first())
                    .arg(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF())
                    .arg(f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight())
                    .arg(f.fontItalic())
                    .arg(f.underlineStyle())
                    .arg(f.fontStrikeOut())
                    .arg(f.verticalAlignment())
                    .arg(f.fontCapitalization())
                    .arg(f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name()) +
                (f.background().style() == Qt::NoBrush ? QString() : f.background().color().name()) +
                (f.isImageFormat() ? ' ' + f.toImageFormat().name() : QString()) + '}';
            if (format != last)
                out += format;
            last = format;
            out += it.fragment().text();
        }
        out += u'\n';
    }
    return out;
}

// The effective character format of a fragment: what describe() prints of it.
struct CharKey
{
    QString family;
    qreal pointSize;
    int weight;
    bool italic;
    int underline;
    bool strike;
    int vertical;
    int caps;
    QRgb foreground; // 0 without a brush
    bool hasForeground;
    QRgb background;
    bool hasBackground;
    QString picture; // the image's name, which the reader makes of its data

    bool operator==(const CharKey& o) const
    {
        return family == o.family && pointSize == o.pointSize && weight == o.weight && italic == o.italic &&
               underline == o.underline && strike == o.strike && vertical == o.vertical && caps == o.caps &&
               hasForeground == o.hasForeground && foreground == o.foreground && hasBackground == o.hasBackground &&
               background == o.background && picture == o.picture;
    }
    bool operator!=(const CharKey& o) const { return !(*this == o); }
};

CharKey charKey(const QTextCharFormat& f, const QFont& def)
{
    const QStringList families = f.fontFamilies().toStringList();
    const bool fg = f.foreground().style() != Qt::NoBrush;
    const bool bg = f.background().style() != Qt::NoBrush;
    return CharKey{families.isEmpty() ? def.family() : families.first(),
                   f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF(),
                   f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight(),
                   f.fontItalic(),
                   int(f.underlineStyle()),
                   f.fontStrikeOut(),
                   int(f.verticalAlignment()),
                   int(f.fontCapitalization()),
                   fg ? f.foreground().color().rgba() : 0,
                   fg,
                   bg ? f.background().color().rgba() : 0,
                   bg,
                   f.isImageFormat() ? f.toImageFormat().name() : QString()};
}

// A block's runs of equal effective character format: where each ends, and its format.
std::vector<std::pair<int, CharKey>> runsOf(const QTextBlock& block, const QFont& def)
{
    std::vector<std::pair<int, CharKey>> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int end = fragment.position() + fragment.length() - block.position();
        CharKey key = charKey(fragment.charFormat(), def);
        if (!runs.empty() && runs.back().second == key)
            runs.back().first = end;
        else
            runs.emplace_back(end, std::move(key));
    }
    return runs;
}

// What describe() would tell apart, compared without building its text (which would take most of a run's time).
bool sameDocument(const QTextDocument& a, const QTextDocument& b)
{
    if (a.blockCount() != b.blockCount())
        return false;
    const QFont defA = a.defaultFont();
    const QFont defB = b.defaultFont();
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid() && y.isValid(); x = x.next(), y = y.next()) {
        const QTextBlockFormat fx = x.blockFormat();
        const QTextBlockFormat fy = y.blockFormat();
        if ((fx.alignment() & Qt::AlignHorizontal_Mask) != (fy.alignment() & Qt::AlignHorizontal_Mask) ||
            fx.leftMargin() != fy.leftMargin() || fx.rightMargin() != fy.rightMargin() ||
            fx.textIndent() != fy.textIndent() || fx.topMargin() != fy.topMargin() ||
            fx.bottomMargin() != fy.bottomMargin() || fx.lineHeightType() != fy.lineHeightType() ||
            fx.lineHeight() != fy.lineHeight() || bool(x.textList()) != bool(y.textList()) || x.text() != y.text() ||
            runsOf(x, defA) != runsOf(y, defB))
            return false;
    }
    return true;
}

// Inputs up to this size, and one in kRoundTripShare of the larger ones, are read into a document as well.
constexpr qsizetype kRoundTripMaxSize = 512;
constexpr size_t kRoundTripShare = 64;

QString blockTexts(const QTextDocument& doc)
{
    QString text;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            text += u'\n';
        text += b.text();
    }
    return text;
}

[[noreturn]] void fail(const char* what, const QString& first, const QString& second, const QByteArray& written)
{
    std::fprintf(stderr, "%s\nfirst:   %s\nsecond:  %s\nwritten: %s\n", what,
                 first.toUtf8().toPercentEncoding(" {}:").constData(),
                 second.toUtf8().toPercentEncoding(" {}:").constData(), written.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    initApplication();
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = rtf::plainText(input);
    if (input.size() > kRoundTripMaxSize && qHash(input) % kRoundTripShare != 0)
        return 0;

    QTextDocument doc;
    rtf::read(input, &doc);
    if (blockTexts(doc) != text)
        fail("the text-only reading differs from the document", text, blockTexts(doc), QByteArray());
    const QByteArray written = rtf::write(&doc);
    QTextDocument copy;
    rtf::read(written, &copy);
    if (!sameDocument(doc, copy))
        fail("round trip changed the document", describe(doc), describe(copy), written);
    return 0;
}
