#pragma once

#include "shell/QorForm.h"

class QAction;
class QCheckBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeView;
class TFormSlova;

// The project catalogue: the list of project folders of the indexer, kept in the catalogue file "dir" of the
// program folder. "OK" opens the folder named in the window's caption in the indexer; folders are added by
// browsing the file system (or made there), and entries are removed and reordered. The caption is the working
// value: the folder that "OK" opens.
class TFormSlovaDir : public QorForm
{
    Q_OBJECT

public:
    explicit TFormSlovaDir(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    void FormClose() override;
    void windowActivated() override { FormActivate(); }

    // The entries in list order.
    QStringList entries() const;
    // True while the folder tree is shown instead of the list.
    bool browsing() const;

    QListWidget* memo1;
    QTreeView* dl;
    QFileSystemModel* dlModel;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* ButtonSelect;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* ButtonDir;
    QCheckBox* CheckBox1;
    QMenu* PopupMenu1;
    QAction* AddNewItem1;
    QAction* SelectItem1;
    QAction* DeleteItem1;
    QAction* MoveUp1;
    QAction* MoveDown1;

public Q_SLOTS:
    void FormActivate();
    void memo1Click();
    void OK();
    void ADD_Dir();
    void Choice();
    void No_Choice();
    void ButtonDirClick();
    // Enter makes the folder typed in Edit1 below the folder chosen in the tree; Escape gives up.
    void Edit1KeyDown(int key);
    void Dlete();
    void MoveUp1Click();
    void MoveDown1Click();
    void CheckBox1Click();
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormSlova* indexer() const;
    // The folder selected in the folder tree, without a trailing separator; empty when none is.
    QString selectedFolder() const;
    void swapEntries(int row, int other);
};
