#pragma once

#include "shell/QorForm.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTimer;
class RichTextBox;

// The blanks trainer: the user opens a text, the window removes the blanks between its words (the blank after a
// full stop stays) and starts the clock; the user puts the blanks back by clicking between the letters. The
// count of blank actions and the time go to "BezProbelovStat.txt" when the user leaves.
class TFormBezProbelov : public QorForm
{
    Q_OBJECT

public:
    explicit TFormBezProbelov(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    // Every way of closing stops the clock, closes the help window and writes the results line.
    void FormClose() override;

    static constexpr const char* kResultsFile = "BezProbelovStat.txt";
    static constexpr const char* kScratchFile = "path";
    static constexpr const char* kFileFilter =
        "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|Other documents|*";

    int blankCount() const { return m_blanks; }
    int seconds() const { return m_seconds; }
    const QString& currentFile() const { return m_currentFile; }

    QLabel* Panel3;
    QSplitter* Splitter1;
    QWidget* Panel2;
    QWidget* PanelMiddle;
    QWidget* Panel1;
    RichTextBox* editor;
    RichTextBox* EditorPrompt;
    QPushButton* Button1;
    QPushButton* ButtonPrompt;
    QPushButton* ButtonPouse;
    QLabel* LabelProbelov;
    QLabel* LabelTime;
    QPushButton* ButtonHelp;
    QPushButton* ButtonClose;
    QPushButton* ButtonDelBlank;
    QPushButton* Button3;
    QPushButton* Button6;
    QPushButton* Save;
    QPushButton* Button2;
    QPushButton* Button4;
    QTimer* TimerSec;
    QTimer* TimerPrompt;

public Q_SLOTS:
    void Button1Click();
    // Removes the blanks of the exercise view, then passes it through the scratch file beside the program.
    void DelBlank();
    // The mouse button was released over the exercise view, at a point of its viewport.
    void editorMouseUp(const QPoint& point);
    // A key was pressed in the exercise view or the prompt copy.
    void editorKeyDown(int key);
    void ButtonPromptClick();
    void ButtonPouseClick();
    void TimerSecTimer();
    void SaveResults();
    void ButtonHelpClick();
    void ButtonCloseClick();
    void Splitter1Paint();
    void refreshLables();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the window speaks English: its Open button reads exactly "Open".
    bool english() const;

    int m_blanks = 0;
    int m_seconds = 0;
    QString m_currentFile;
    int m_leftWidth = 150;
};
