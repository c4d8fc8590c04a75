#pragma once

#include "shell/QorForm.h"

class QAction;
class QListWidget;
class QMenu;

// The indexer's icon picker: a strip at the top of the screen with the node pictures 0-13. A click on a picture
// gives it to the node selected in the indexer's tree.
class TFormSlovaICO : public QorForm
{
    Q_OBJECT

public:
    explicit TFormSlovaICO(Services& services);

    void FormCreate() override;

    QListWidget* LV1;
    QMenu* PopupMenu1;
    QAction* close1;

public Q_SLOTS:
    void LV1Click();
    void close1Click();
};
