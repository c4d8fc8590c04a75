#pragma once

#include "shell/QorForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFormSlova;

// The indexer's node search: lists the nodes of the saved tree file whose text holds the typed key, and selects
// the chosen one in the indexer's tree.
class TFormSlovaSearch : public QorForm
{
    Q_OBJECT

public:
    explicit TFormSlovaSearch(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    QLabel* Label6;
    QLineEdit* Edit1;
    QListWidget* ListFind;
    QPushButton* Button3;

public Q_SLOTS:
    void Find_the_key();
    void ListFindClick();
    void Button3Click();
    void FormCanResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormSlova* indexer() const;
};
