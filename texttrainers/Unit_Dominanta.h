#pragma once

#include "platform/Dialogs.h"
#include "shell/QorForm.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class RichTextBox;

// The dominant trainer: the user opens a text, selects the words that carry its meaning and adds them through a
// pop-up menu to a list of key words, puts the list in order, corrects or removes entries, and then opens the
// review window (TFormKey2) to write the chain of sense beside them. Nothing is scored or logged.
class TFormDominanta : public QorForm
{
    Q_OBJECT

public:
    explicit TFormDominanta(Services& services);

    void FormCreate() override;
    void FormDestroy() override;
    // Every way of closing switches the pop-up timer off.
    void FormClose() override;

    static constexpr const char* kSection = "Speed_Kluch";
    static constexpr const char* kFileFilter =
        "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT|Other documents|*";
    // The shortest pop-up interval: a shorter one would poll the text view without pause.
    static constexpr int kMinPopUpInterval = 100;

    const QString& fileName() const { return m_fileName; }
    const QPoint& popUpAnchor() const { return m_anchor; }
    int cancelPosition() const { return m_cancelPosition; }
    // The screen point where the pop-up menu was last offered.
    const QPoint& lastPopUpPoint() const { return m_lastPopUp; }
    // The key words in list order.
    QStringList keyWords() const;

    QLabel* PanelTop;
    QSplitter* Splitter1;
    QWidget* Panel1;
    RichTextBox* Editor;
    QPushButton* ButtonOpen;
    QPushButton* ButtonSmisl;
    QLabel* LabelKeys;
    QListWidget* LBKey;
    QPushButton* ButtonX;
    QPushButton* ButtonXX;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QLineEdit* Edit1;
    QWidget* Panel3;
    QLabel* Label2;
    QPushButton* ButtonHelp;
    QPushButton* ButtonClose;
    QMenu* PopupMenu1;
    QAction* N2;
    QAction* N5;
    QTimer* TimerPopUp;
    // The open dialog's filter and initial folder.
    FileDialogOptions OpenDialog;

public Q_SLOTS:
    void FileOpen();
    // Mouse button pressed or released in the text view, at a point of its viewport.
    void EditorMouseDown(const QPoint& point);
    void EditorMouseUp(const QPoint& point);
    void TimerPopUpTimer();
    void Add_keyWords();
    void N5Click();
    void up();
    void Down();
    void X();
    void XX();
    void LBKeyKeyDown(int key);
    void LBKeyClick();
    void Edit1KeyPress(QChar key);
    void Okno();
    void ButtonHelpClick();
    void ButtonCloseClick();
    void FormResize();
    void Splitter1Moved();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offerPopUp();
    // The text view's text rectangle: 6 px in from the left and the right edge.
    void insetText();
    int selectedIndex() const;
    void selectIndex(int index);

    QString m_fileName;
    QPoint m_anchor;
    int m_cancelPosition = 0;
    QPoint m_lastPopUp;
    int m_leftWidth = 220;
};
