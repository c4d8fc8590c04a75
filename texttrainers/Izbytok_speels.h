#pragma once

#include "shell/QorForm.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTimer;
class RichTextBox;
class UpDown;

// The excessive-text trainer: one window for four exercises that make a text harder to read — letters mixed
// inside words ("MIX"), lines back to front ("ZADOM"), vowels removed ("VOWEL"), letters dropped at random
// ("RANDOM"). The menu hands over the mode before each showing; the window then shows only that mode's button
// and trains on the mode's help text until the user opens a text. "Prompt" shows the text as it was loaded.
class TFormIzbytok : public QorForm
{
    Q_OBJECT

public:
    explicit TFormIzbytok(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    // Every way of closing stops the set-up timer and closes the help window.
    void FormClose() override;
    void windowActivated() override { FormActivate(); }
    // The excessive-text mode: "MIX", "ZADOM", "VOWEL" or "RANDOM".
    void setOpenArgument(const QString& mode) override { m_mode = mode; }

    static constexpr const char* kSection = "Speed_speels";
    // "Open" also takes other documents (through the word processor); "Save as" writes rich text only.
    static constexpr const char* kFileFilter =
        "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|Other documents|*";
    static constexpr const char* kSaveFilter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT";

    const QString& mode() const { return m_mode; }
    // The file last loaded: the mode's help file after the set-up, the chosen file after "Open".
    const QString& currentFile() const { return m_currentFile; }
    // The help file that "Help" shows, relative to the install root.
    const QString& helpFile() const { return m_helpFile; }
    // The transformation button of a mode (nullptr for an unknown mode) and the help file of a mode.
    QPushButton* modeButton(const QString& mode) const;
    static QString modeHelpFile(const QString& mode);

    QLabel* Panel3;
    QSplitter* Splitter1;
    QWidget* Panel2;
    QWidget* PanelMiddle;
    QWidget* Panel1;
    RichTextBox* editor;
    RichTextBox* EditorPrompt;
    QPushButton* ButtonOpen;
    QPushButton* ButtonMix;
    QPushButton* ButtonZadom;
    QPushButton* Buttonvowel;
    QPushButton* ButtonRandom;
    QPushButton* ButtonPrompt;
    QPushButton* Save;
    QPushButton* ButtonHelp;
    QPushButton* ButtonClose;
    UpDown* UpDown1;
    QTimer* TimerSet;

public Q_SLOTS:
    void FormActivate();
    // The mode set-up: the mode's button under "Open", the mode's help text in the view.
    void TimerSetTimer();
    void ButtonOpenClick();
    void SaveClick();
    void ButtonMixClick();
    void ButtonZadomClick();
    void ButtonvowelClick();
    void ButtonRandomClick();
    void ButtonPromptClick();
    void ButtonHelpClick();
    void ButtonCloseClick();
    void Splitter1Paint();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True when the window speaks English: its Open button reads exactly "Open".
    bool english() const;
    QList<QPushButton*> transformationButtons() const;

    QString m_mode;
    QString m_currentFile;
    QString m_helpFile;
    int m_leftWidth = 150;
    // The mode set-up ran for this showing of the window.
    bool m_setUpDone = false;
};
