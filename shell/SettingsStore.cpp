#include "SettingsStore.h"

#include "platform/Convert.h"
#include "platform/Cp1251.h"

#include <QIODevice>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

namespace {

// The settings file: "[Section]" lines and "key=value" lines, every value kept as the text it is. Qt's own INI
// format would read a value with a comma (a name typed by hand, "Ivanov, Ivan") as a list and quote values when
// writing; here a value is the rest of its line after the blanks that follow "=". Backslash, CR and LF are escaped,
// and so is a blank or tab at the start of a value, so any text fits a line.
QString escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 1);
    if (value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1Char('\t')))
        out += QLatin1Char('\\');
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                   : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                              : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The file is UTF-8, but a section, key or value typed by hand in another editor may be in cp1251, the code page
// of the user's texts. Such a piece is read as cp1251 and remembered, so that it is written back in the bytes it
// came in while nobody changes it (cp1251 maps every byte to one character and back).
class LegacyPieces
{
public:
    QString decode(const QByteArray& bytes)
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
        text = cp1251::decode(bytes);
        const QMutexLocker lock(&m_mutex);
        m_pieces.insert(text);
        return text;
    }

    // The bytes of a piece, escaped as escape says. The escapes are ASCII, the same in both code pages.
    QByteArray encode(const QString& text, QString (*escape)(const QString&) = nullptr)
    {
        const QString escaped = escape ? escape(text) : text;
        const QMutexLocker lock(&m_mutex);
        return m_pieces.contains(text) ? cp1251::encode(escaped) : escaped.toUtf8();
    }

private:
    QMutex m_mutex;
    QSet<QString> m_pieces;
};

LegacyPieces& legacyPieces()
{
    static LegacyPieces pieces;
    return pieces;
}

bool readSettingsFile(QIODevice& device, QSettings::SettingsMap& map)
{
    LegacyPieces& pieces = legacyPieces();
    QByteArray data = device.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QString section;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = pieces.decode(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = pieces.decode(line.left(equals).trimmed());
        qsizetype start = equals + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        const QString value = unescapeValue(pieces.decode(line.mid(start)));
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, value);
    }
    return true;
}

bool writeSettingsFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    LegacyPieces& pieces = legacyPieces();
    QMap<QString, QList<QByteArray>> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section].append(pieces.encode(key) + '=' + pieces.encode(it.value().toString(), escapeValue));
    }
    QByteArray text;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (!it.key().isEmpty())
            text += '[' + pieces.encode(it.key()) + "]\n";
        for (const QByteArray& line : it.value())
            text += line + '\n';
        text += '\n';
    }
    return device.write(text) == text.size();
}

QSettings::Format settingsFileFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readSettingsFile, writeSettingsFile);
    return format;
}

} // namespace

SettingsStore::SettingsStore()
#ifdef Q_OS_WIN
    : m_settings(
          std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Qor"), QSettings::NativeFormat))
#else
    : m_settings(std::make_unique<QSettings>(settingsFileFormat(), QSettings::UserScope, QStringLiteral("Qor")))
#endif
{
}

SettingsStore::SettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, settingsFileFormat()))
{
}

SettingsStore::~SettingsStore()
{
    m_settings->sync();
}

QString SettingsStore::key(const QString& section, const QString& key) const
{
    return section + QLatin1Char('/') + key;
}

int SettingsStore::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    const QVariant value = m_settings->value(this->key(section, key));
    if (!value.isValid())
        return fallback;
    return parseDecimal(value.toString()).value_or(fallback);
}

QString SettingsStore::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const QVariant value = m_settings->value(this->key(section, key));
    return value.isValid() ? value.toString() : fallback;
}

bool SettingsStore::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void SettingsStore::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void SettingsStore::WriteString(const QString& section, const QString& key, const QString& value)
{
    m_settings->setValue(this->key(section, key), value);
}

void SettingsStore::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::ValueExists(const QString& section, const QString& key) const
{
    return m_settings->contains(this->key(section, key));
}

void SettingsStore::sync()
{
    m_settings->sync();
}

QString SettingsStore::location() const
{
    return m_settings->fileName();
}
