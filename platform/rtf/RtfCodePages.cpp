/*
 * Maps RTF font character sets to code pages and turns bytes into text for them. For 1251, decode
 * uses a byte table. The symbol pseudo page goes through Windows-1252 with bullets remapped. Other
 * pages use Qt decoders that namedDecoder builds and a per-thread cache keeps. The returned view
 * points into the decoder's buffer, so callers copy it before decoding again.
 */
#include "RtfCodePages.h"

#include "platform/Cp1251.h"

#include <QList>

namespace rtf::detail {

// Unlisted charsets, 0 and 1 among them, take the document's page; \fcharset204 gives 1251
// whatever \ansicpg says.
int codePageForCharset(int charset, int documentCodePage)
{
    switch (charset) {
    case 2:
        return kSymbolCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return documentCodePage;
    }
}

namespace {

QStringDecoder namedDecoder(int codePage)
{
    QList<QByteArray> names;
    switch (codePage) {
    case 10000:
        names = {"macintosh"};
        break;
    case 10007:
        names = {"x-mac-cyrillic"};
        break;
    case 20866:
        names = {"KOI8-R"};
        break;
    case 21866:
        names = {"KOI8-U"};
        break;
    case 65001:
        names = {"UTF-8"};
        break;
    case 932:
        names = {"windows-31j", "Shift_JIS"};
        break;
    case 936:
        names = {"GBK"};
        break;
    case 950:
        names = {"Big5"};
        break;
    default:
        // Pages 28591 to 28606 are the ISO-8859 parts, e.g. 28595 becomes ISO-8859-5.
        if (codePage >= 28591 && codePage <= 28606)
            names = {"ISO-8859-" + QByteArray::number(codePage - 28590)};
        else if (codePage > 0)
            names = {"windows-" + QByteArray::number(codePage), "cp" + QByteArray::number(codePage)};
    }
    // Windows-1252 is the last name tried for every page, and Latin-1 follows if even that is
    // invalid, so no code page yields an invalid decoder.
    names << "windows-1252";
    for (const QByteArray& name : std::as_const(names)) {
        // Stateless, so a multibyte sequence split between two decode calls is not carried over;
        // each piece decodes on its own.
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder(QStringConverter::Latin1);
}

} // namespace

QStringDecoder& CodePageDecoder::decoderFor(int codePage)
{
    // Kept for the thread's life: making a decoder looks its code page up by name, which costs more than
    // reading a short document.
    thread_local std::unordered_map<int, QStringDecoder> decoders;
    auto it = decoders.find(codePage);
    if (it == decoders.end())
        it = decoders.emplace(codePage, namedDecoder(codePage)).first;
    return it->second;
}

namespace {

struct Cp1251Table
{
    char16_t chars[256];
    Cp1251Table()
    {
        for (int b = 0; b < 256; ++b)
            chars[b] = cp1251::toUnicode(uchar(b)).unicode();
    }
};

void decodeCp1251(const char* bytes, qsizetype count, QChar* out)
{
    // Built once on first use from cp1251::toUnicode; each byte then costs one array lookup.
    static const Cp1251Table table;
    for (qsizetype i = 0; i < count; ++i)
        out[i] = QChar(table.chars[uchar(bytes[i])]);
}

} // namespace

QStringView CodePageDecoder::decode(int codePage, const QByteArray& bytes)
{
    if (codePage == 1251) {
        m_text.resize(bytes.size());
        decodeCp1251(bytes.constData(), bytes.size(), m_text.data());
        return m_text;
    }
    if (codePage == kSymbolCodePage) {
        // Symbol fonts draw their own glyphs; the bullets that list texts use get their Unicode meaning.
        m_text = decoderFor(1252).decode(bytes);
        for (QChar& c : m_text) {
            if (c == QChar(0xB7))
                c = QChar(0x2022);
            else if (c == QChar(0xA7))
                c = QChar(0x25AA);
        }
        return m_text;
    }
    QStringDecoder& decoder = decoderFor(codePage);
    // Decoders are shared by every caller on the thread, so state left by an earlier piece is
    // cleared first.
    decoder.resetState();
    m_text = decoder.decode(bytes);
    return m_text;
}

} // namespace rtf::detail
