/*
 * Cuts a text into blocks of whole paragraphs and names the block files. fileName turns a drawn
 * number into a name, drawFreeName redraws until that name is free, and isBlockFileName recognises
 * names of this form.
 */
#include "BlockCutter.h"

#include "platform/Convert.h"

#include <QRegularExpression>

namespace blocks {

QStringList cut(const QString& text)
{
    QStringList result;
    QString scratch;
    QString rest = text;
    while (!rest.isEmpty()) {
        const qsizetype cr = rest.indexOf(QLatin1Char('\r'));
        if (cr >= 0) {
            // The paragraph with its CR LF; what follows loses the LF, empty lines and leading blanks.
            scratch += rest.left(cr + 2);
            rest = trimControls(rest.mid(cr + 1));
        } else {
            scratch += rest;
            rest.clear();
        }
        // A block closes only once it passes 100 characters, so paragraphs of 60 characters with
        // CR LF go two to a block (62, then 124).
        if (scratch.size() > 100) {
            result.append(scratch);
            scratch.clear();
        }
    }
    // The remainder is always appended, so empty text gives one empty block.
    result.append(scratch);
    return result;
}

QString fileName(int r)
{
    // For example, r = 42 gives "100000042.rtf".
    return QString::number(100000000 + r) + QStringLiteral(".rtf");
}

QString drawFreeName(const std::function<int()>& draw, const std::function<bool(const QString&)>& taken, int maxDraws)
{
    for (int i = 0; i < maxDraws; ++i) {
        const QString name = fileName(draw());
        if (!taken(name))
            return name;
    }
    // An empty name means every draw was taken, or maxDraws was not positive.
    return QString();
}

bool isBlockFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^1[0-9]{8}\\.rtf$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace blocks
