#pragma once

#include "shell/QorForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormAnaliz;

// The analyser's settings: the letter count N, the minimum word length, the ending and short-word markers and the
// two replacement switches, kept in the section "TextAnalizator". It also starts either analysis and opens the
// affix lists "_start.txt" and "_end.txt" with their default application. The analyser reads the markers and
// switches straight from these boxes; N and the minimum word length are copied into it.
class TFormAnalizSet : public QorForm
{
    Q_OBJECT

public:
    explicit TFormAnalizSet(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    // Taking the numbers fails on a text that is not an integer: the error is shown and the dialog stays open.
    bool FormCloseQuery() override;

    static constexpr const char* kSection = "TextAnalizator";

    // N = Edit1, minimum word length = Edit2, into the analyser. Throws ConvertError on a text that is not an
    // integer.
    void takeNumbers();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* EditEnd;
    QLineEdit* EditErase;
    QCheckBox* ChB_end;
    QCheckBox* ChB_start;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button6;
    QPushButton* Button7;

public Q_SLOTS:
    void AnalizN();
    void Analiz();
    void Button6Click();
    void Button7Click();

private:
    TFormAnaliz* analyser() const;
    // Takes the numbers, runs an analysis while the dialog stays shown, then closes the dialog.
    void runAnalysis(void (TFormAnaliz::*analysis)());
    void openList(const QString& name);
};
