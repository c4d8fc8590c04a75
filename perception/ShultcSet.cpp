/*
 * A settings dialog for the Schulte window. The constructor lays out three input boxes and three
 * buttons at fixed pixel positions. FormCreate sizes the dialog to the OK button, copies the
 * Schulte window's folders and translates the captions. FormActiv fills the boxes from that
 * window's Sec, Raz and P. OK writes the limited values back and calls New, and the font button
 * passes the table font through the font dialog. The handlers that read or write the Schulte
 * window look it up by name and return at once when it is absent.
 */
#include "ShultcSet.h"

#include "Shultc.h"
#include "platform/Convert.h"
#include "platform/KeyFilter.h"
#include "shell/Roster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormShultzSet::TFormShultzSet(Services& services) : QorForm(services, QStringLiteral("FormShultzSet"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("У с т а н о в к и"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(17);
    font.setBold(true);
    setFont(font);

    const int margin = 5;
    const int labelWidth = 290;
    // The boxes start at 5 + 290 + 15 = 310 and end at 400, and the title is 395 px wide from x 5,
    // so it also ends at 400.
    const int editLeft = margin + labelWidth + 15;
    const int editWidth = 90;

    Label1 = new QLabel(QStringLiteral("Установки"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = font;
    title.setPixelSize(23);
    Label1->setFont(title);
    Label1->setStyleSheet(QStringLiteral("color: navy;"));
    Label1->setGeometry(margin, margin, editLeft + editWidth - margin, 40);

    // Each label is 44 px high and its box 30 px high, set 7 px lower so the box sits near the
    // label's middle. With tops 50 px apart, the rows never overlap. The buddy lets the label's
    // mnemonic move focus to its box.
    auto row = [&](QLabel*& label, const char* labelName, const QString& text, QLineEdit*& edit, const char* editName,
                   int top) {
        label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(margin + 10, top, labelWidth, 44);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setGeometry(editLeft, top + 7, editWidth, 30);
        label->setBuddy(edit);
    };
    row(Label2, "Label2", QStringLiteral("Время показа кадра:"), EditS, "EditS", 55);
    row(Label4, "Label4", QStringLiteral("Количество строк и столбцов:"), EditR, "EditR", 105);
    row(Label3, "Label3", QStringLiteral("Размер таблицы, пикс."), EditP, "EditP", 155);
    DigitKeyFilter::install({EditS, EditR, EditP});

    const int buttonTop = 220;
    const int buttonWidth = 110;
    Button3 = new QPushButton(QStringLiteral("Шрифт"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(margin + 10, buttonTop, buttonWidth, 32);
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // OK is right-aligned with the boxes at x 400 - 110 = 290. Cancel is placed from OK's
    // position, so it must come after it: 290 - 110 - 10 = 170.
    Button1->setGeometry(editLeft + editWidth - buttonWidth, buttonTop, buttonWidth, 32);
    Button2->setGeometry(Button1->x() - buttonWidth - 10, buttonTop, buttonWidth, 32);

    on(Button1, &QPushButton::clicked, &TFormShultzSet::Button1Click);
    on(Button2, &QPushButton::clicked, &TFormShultzSet::Button2Click);
    setCancelButton(Button2);
    on(Button3, &QPushButton::clicked, &TFormShultzSet::Button3Click);
}

void TFormShultzSet::fitToButton(int margin)
{
    // right() and bottom() are the last pixel inside, hence the + 1. With OK at 290..399 and
    // 220..251, a margin of 30 gives a 430 × 282 dialog.
    setFixedSize(Button1->geometry().right() + 1 + margin, Button1->geometry().bottom() + 1 + margin);
}

void TFormShultzSet::FormCreate()
{
    fitToButton(30);
    centreOnScreen();

    // When the Schulte window is missing, the folders are left untouched and the captions are
    // still translated.
    if (QorForm* shultz = services().roster().window<TFormShultz>(QStringLiteral("FormShultz")))
        setFolders(shultz->programFolder(), shultz->installRoot());
    loadPhraseList();
    setWindowTitle(LookupPhrase(QStringLiteral("Settings")));
    Label1->setText(LookupPhrase(QStringLiteral("Settings")));
    Label2->setText(LookupPhrase(QStringLiteral("Show time")));
    Label4->setText(LookupPhrase(QStringLiteral("Range of array")));
    Label3->setText(LookupPhrase(QStringLiteral("Length of array")));
    Button1->setText(LookupPhrase(QStringLiteral("OK")));
    Button2->setText(LookupPhrase(QStringLiteral("Cancel")));
    Button3->setText(LookupPhrase(QStringLiteral("Font")));
}

void TFormShultzSet::FormDestroy()
{
    savePhraseList();
}

void TFormShultzSet::FormActiv()
{
    const TFormShultz* shultz = services().roster().window<TFormShultz>(QStringLiteral("FormShultz"));
    if (!shultz)
        return;
    EditS->setText(QString::number(shultz->Sec));
    EditR->setText(QString::number(shultz->Raz));
    EditP->setText(QString::number(shultz->P));
}

void TFormShultzSet::Button1Click()
{
    TFormShultz* shultz = services().roster().window<TFormShultz>(QStringLiteral("FormShultz"));
    if (!shultz)
        return;
    // The table side is kept 100 px short of the Schulte window's height. For example, a window
    // 700 px high allows 100..600. Below 200 px the lower bound wins and P becomes 100.
    const int limit = shultz->height() - 100;

    // Each value is kept in its range as soon as it is taken: when a later box does not hold a number, the values
    // already taken stay in force, and the size must never exceed the 10 × 10 table.
    if (EditS->text().isEmpty())
        EditS->setText(QStringLiteral("100"));
    shultz->Sec = qMax(TFormShultz::kMinFrameTime, StrToInt(EditS->text()));
    if (EditR->text().isEmpty())
        EditR->setText(QStringLiteral("2"));
    // The count is held to 2..10, so 15 becomes 10 and 1 becomes 2.
    shultz->Raz = qMax(2, qMin(10, StrToInt(EditR->text())));
    if (EditP->text().isEmpty())
        EditP->setText(QString::number(limit));
    // An empty box takes the largest allowed side, limit.
    shultz->P = qMax(100, qMin(limit, StrToInt(EditP->text())));

    close();
    shultz->New();
}

void TFormShultzSet::Button2Click()
{
    close();
}

void TFormShultzSet::Button3Click()
{
    TFormShultz* shultz = services().roster().window<TFormShultz>(QStringLiteral("FormShultz"));
    if (!shultz)
        return;
    // Applied whatever the answer: on Cancel the dialog hands back the font it was given.
    shultz->setTableFont(services().dialogs().font(this, shultz->tableFont()));
}
