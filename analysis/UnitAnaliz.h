#pragma once

#include "AnalysisSettings.h"
#include "platform/Dialogs.h"
#include "shell/QorForm.h"

#include <QStringList>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class RichTextBox;
class TFormAnalizRes;
class TFormAnalizSet;

// The frequency analyser: lists the word sequences of the text in its text view that occur more than once (word
// analysis), or every sequence of N letters with the number of its occurrences (letter analysis), and marks the
// occurrences of a listed item in the text. Its settings dialog is TFormAnalizSet, its intermediate results
// window TFormAnalizRes. An analysis runs in a worker thread; its results are applied here when it ends.
class TFormAnaliz : public QorForm
{
    Q_OBJECT

public:
    explicit TFormAnaliz(Services& services);
    ~TFormAnaliz() override;

    void FormCreate() override;
    void FormDestroy() override;

    // The analyser's two types, and the documents the word processor converts.
    static constexpr const char* kFileFilter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|"
                                               "Documents|*.doc;*.docx;*.odt;*.htm;*.html";
    // The help file below the install root.
    static QString helpFileName();

    // The letter count N and the minimum word length, set by the settings dialog.
    int letterCount = 7;
    int minWordLength = 4;

    // The folder of the working files ("res.txt", "_end.txt", "_start.txt", "stoplist.txt", "test.txt",
    // "vhozdenia"): the program folder, the same for the whole run whatever folder a file dialog moves to.
    QString workingFile(const QString& name) const;

    // The settings an analysis started now would use: N and the minimum word length of this window, markers and
    // switches from the settings dialog's boxes, the affix lists from their files.
    AnalysisSettings currentSettings() const;

    bool analysisRunning() const { return m_job != nullptr; }
    // Runs the event loop until the analysis in progress has ended and its results are applied.
    void waitForAnalysis();

    QLabel* PanelTop;
    RichTextBox* Editor;
    QListWidget* Memo2;
    QListWidget* Memo3;
    QMenu* PopupMenu1;
    QAction* N12;
    QAction* N1;
    QFrame* Panel1;
    QPushButton* Button4;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button2;
    QPushButton* ButtonHelp;
    QPushButton* Button1;
    QPushButton* Button5;
    QProgressBar* ProgressBar1;
    FileDialogOptions OpenDialog1;

Q_SIGNALS:
    // An analysis ended and its results, or its message, are shown.
    void analysisFinished();

public Q_SLOTS:
    void Analiz();
    void AnalizN();
    void Button9Click();
    void Button2Click();
    void N11Click();
    void N1Click();
    void ButtonHelpClick();
    void Button1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Job;
    enum class Kind { Words, Letters };

    void startAnalysis(Kind kind);
    void applyAnalysis();
    void stopAnalysis();
    void showProgress();
    // Writes the items to "res.txt" and loads the result list from it.
    void showResults(const QStringList& items);
    void setAnalysing(bool analysing);
    void layOut();
    TFormAnalizRes* intermediate() const;
    TFormAnalizSet* settingsDialog() const;

    std::shared_ptr<Job> m_job;
    QThread* m_worker = nullptr;
    QTimer* m_progressTimer;
};
