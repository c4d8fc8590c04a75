#pragma once

#include "QorForm.h"

#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The user settings: the user's name, the small and big display fonts, which it pushes into the text displays of
// the flash reader, the letter-counting trainer and the Schulte table, and the interface language. Its texts are
// not translated.
class TFormSettings : public QorForm
{
    Q_OBJECT

public:
    explicit TFormSettings(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    static constexpr const char* kSection = "Speed_Main";
    // The windows that take the fonts, in the order they get them.
    static const QStringList& fontTargets();

    QLabel* Label1;
    QLabel* LabelSmall;
    QLabel* LabelBig;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label4;
    QLineEdit* EditUserName;
    QLabel* LabelLanguage;
    QComboBox* ComboLanguage;
    QLabel* LabelLanguageNote;
    QPushButton* Button3;
    QCheckBox* CheckBox1;

    QFont smallFont;
    QFont bigFont;

public Q_SLOTS:
    void Small();
    void Big();
    void changefonts();
    // The language chosen in ComboLanguage: stored at once, and the phrase files of every window with a translation
    // pack written for it, keeping the lines the user wrote. The windows show it from the next start.
    void ComboLanguageChange();
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the window on the screen whatever the fonts: samples too large for the screen are cut to what fits, and
    // the window stands in the middle of the screen's free area.
    void fitOnScreen();
    InterfaceLanguage chosenLanguage() const;

    // The heights as the store keeps them: the stored value until a font is chosen in the dialog, then the chosen
    // font's character height (negative).
    int m_smallHeight = 12;
    int m_bigHeight = 24;
};
