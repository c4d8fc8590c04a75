/*
 * Reads the interface language from the settings store and falls back to the desktop's preferred
 * languages. It writes a choice back as the two-letter code from languageCode, which also supplies
 * the values a stored string is compared against.
 */
#include "Language.h"

#include "SettingsStore.h"

#include <QLocale>

namespace {

const QString kSection = QStringLiteral("Speed_Main");
const QString kKey = QStringLiteral("Language");

} // namespace

InterfaceLanguage languageForLocale(const QStringList& uiLanguages)
{
    // Only the first preferred language counts: {"de-DE", "ru-RU"} gives English, and an empty
    // list gives English too.
    const bool russian = !uiLanguages.isEmpty() && QLocale(uiLanguages.constFirst()).language() == QLocale::Russian;
    return russian ? InterfaceLanguage::Russian : InterfaceLanguage::English;
}

InterfaceLanguage interfaceLanguage(const SettingsStore& store)
{
    const QString code = store.ReadString(kSection, kKey, QString());
    if (code == languageCode(InterfaceLanguage::Russian))
        return InterfaceLanguage::Russian;
    if (code == languageCode(InterfaceLanguage::English))
        return InterfaceLanguage::English;
    return languageForLocale(QLocale::system().uiLanguages());
}

void storeInterfaceLanguage(SettingsStore& store, InterfaceLanguage language)
{
    store.WriteString(kSection, kKey, languageCode(language));
}

QString languageCode(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}
