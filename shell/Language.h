#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The language of the interface. English is the program's own; Russian comes from the translation pack installed
// in localization/ru/, merged into the phrase files.
enum class InterfaceLanguage { English, Russian };

// Russian when the desktop's first interface language is Russian ("ru", "ru-RU", …), English otherwise.
InterfaceLanguage languageForLocale(const QStringList& uiLanguages);

// The language chosen in the user settings, kept as "Language" ("en" or "ru") in [Speed_Main]; without a choice
// (or with a value it does not know) the desktop's.
InterfaceLanguage interfaceLanguage(const SettingsStore& store);
void storeInterfaceLanguage(SettingsStore& store, InterfaceLanguage language);

// "en" or "ru": the stored value, and the menu movie's language property.
QString languageCode(InterfaceLanguage language);
