#pragma once

#include "shell/QorForm.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The review window of the dominant exercise: the key words the user collected, in their order, beside a free
// text box for the chain of sense of the text. It checks and stores nothing. Only the dominant window opens it.
class TFormKey2 : public QorForm
{
    Q_OBJECT

public:
    explicit TFormKey2(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    QLabel* Label1;
    QLabel* Label2;
    QPlainTextEdit* LBKey;
    QPlainTextEdit* Memo1;
    QListWidget* LBFakt;
    QLabel* LabelH;
    QPushButton* ButtonEnd;

public Q_SLOTS:
    void FormResize();
    void ButtonEndClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
