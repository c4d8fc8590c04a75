/*
 * Turns text into 32-bit integers under two rules: parseInteger accepts leading blanks, a sign,
 * and hexadecimal after '$' or "0x", while parseDecimal first checks for a bare optional minus and
 * ASCII digits and then reuses parseInteger for the value. StrToInt and StrToIntDef differ only in
 * what a rejected text gives: a ConvertError or the fallback. trimControls strips U+0000 to U+0020
 * from both ends.
 */
#include "Convert.h"

#include "Errors.h"

std::optional<int> parseInteger(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, blanks only, or a sign or prefix with nothing after it ("-", "$", "0x") is not a
    // number.
    if (i >= n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        // isDigit alone would also accept non-ASCII digits; the code-point test keeps only 0 to 9.
        const int digit = text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0'
                          : base == 16 && QStringLiteral("abcdef").contains(text[i].toLower())
                              ? text[i].toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Stopping at 2^31 keeps the sum small yet still admits -2147483648: its magnitude
        // 2147483648 passes here and fits after negation, while "2147483648" fails the range check
        // below.
        if (value > qint64(2147483648LL))
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL || value < -2147483648LL)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parseDecimal(const QString& text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start >= text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    return parseInteger(text);
}

int StrToInt(const QString& text)
{
    if (const auto value = parseInteger(text))
        return *value;
    throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int StrToIntDef(const QString& text, int fallback)
{
    return parseInteger(text).value_or(fallback);
}

QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
