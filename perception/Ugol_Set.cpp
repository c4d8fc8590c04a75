/*
 * Builds and runs the settings dialog of the field-of-view exercise, whose values live on the
 * exercise window found through the roster under "FormUgol". FormCreate loads every stored key of
 * the "Ugol" section onto that window, clamping the numbers into range. It then fills the four
 * boxes and translates the captions, and FormActivate refills the boxes from the window's current
 * values each time the dialog is activated. OK (SavePar) parses the boxes back onto the window,
 * writes the whole section and returns focus to the exercise's answer box, while the Font button
 * changes the three display labels at once. Each handler does nothing when the exercise window is
 * absent.
 */
#include "Ugol_Set.h"

#include "UgolTask.h"
#include "Ugolf.h"
#include "platform/Convert.h"
#include "platform/Fonts.h"
#include "platform/KeyFilter.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The one settings section that every key read and written by this dialog belongs to.
const QString kSection = QStringLiteral("Ugol");

} // namespace

TFormUgolSet::TFormUgolSet(Services& services) : QorForm(services, QStringLiteral("FormUgolSet"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("У с т а н о в к и"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    setFont(font);

    // Fixed pixel layout: the captions take 170 px after a 10 px margin, and the edit boxes start
    // 10 px further, at x = 190, each 80 px wide, so the boxes end at x = 270.
    const int margin = 10;
    const int labelWidth = 170;
    const int editLeft = margin + labelWidth + 10;
    const int editWidth = 80;

    Label5 = new QLabel(QStringLiteral("Установки"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    QFont title = font;
    title.setPixelSize(23);
    title.setBold(true);
    Label5->setFont(title);
    Label5->setStyleSheet(QStringLiteral("color: navy;"));

    // Places one right-aligned caption at the left and its edit box beside it on the same top
    // line, 26 px high, and links the caption to its box as buddy.
    auto row = [&](QLabel*& label, const char* labelName, const QString& text, QLineEdit*& edit, const char* editName,
                   int top) {
        label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(margin, top, labelWidth, 26);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setGeometry(editLeft, top, editWidth, 26);
        label->setBuddy(edit);
    };
    row(Label1, "Label1", QStringLiteral("Шаг увеличения"), Edit1, "Edit1", 55);
    row(Label2, "Label2", QStringLiteral("Время показа 1000 -1c"), Edit2, "Edit2", 90);
    row(Label8, "Label8", QStringLiteral("Количество разрядов"), Edit6, "Edit6", 125);
    row(Label6, "Label6", QStringLiteral("Начальное растояние"), Edit5, "Edit5", 160);
    // The four boxes share one key filter, installed once after all of them exist.
    DigitKeyFilter::install({Edit1, Edit2, Edit5, Edit6});

    const int buttonTop = 210;
    const int buttonWidth = 80;
    Button3 = new QPushButton(QStringLiteral("Шрифт"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(margin, buttonTop, buttonWidth, 28);
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // OK's right edge lines up with the boxes' right edge: 190 + 80 - 80 = 190, so it spans 190 to
    // 270, and Cancel sits 8 px to its left at 102.
    Button1->setGeometry(editLeft + editWidth - buttonWidth, buttonTop, buttonWidth, 28);
    Button2->setGeometry(Button1->x() - buttonWidth - 8, buttonTop, buttonWidth, 28);
    // The title spans from the margin to OK's right edge, 269 + 1 - 10 = 260 px wide, so it
    // centres over the rows and buttons; it is placed last because it depends on OK's geometry.
    Label5->setGeometry(margin, 8, Button1->geometry().right() + 1 - margin, 36);

    on(Button1, &QPushButton::clicked, &TFormUgolSet::SavePar);
    on(Button2, &QPushButton::clicked, &TFormUgolSet::Button2Click);
    setCancelButton(Button2);
    on(Button3, &QPushButton::clicked, &TFormUgolSet::Button3Click);
}

void TFormUgolSet::FormCreate()
{
    // Settings are loaded before FormActivate so the boxes show the stored and clamped values
    // rather than the exercise's construction defaults.
    loadSettings();
    FormActivate();
    // The window is sized from OK's bottom-right corner plus a 30 px border: 269 + 1 + 30 = 300
    // wide and 237 + 1 + 30 = 268 high.
    setFixedSize(Button1->geometry().right() + 1 + 30, Button1->geometry().bottom() + 1 + 30);
    centreOnScreen();

    // Folders come from the exercise window so the phrase list loaded next is taken from the same
    // place as the exercise's; without that window setFolders is skipped.
    if (QorForm* ugol = services().roster().window<TFormUgol>(QStringLiteral("FormUgol")))
        setFolders(ugol->programFolder(), ugol->installRoot());
    loadPhraseList();
    // Captions are replaced through the phrase list by fixed keys, so the keys' spelling must
    // match the list's entries exactly.
    setWindowTitle(LookupPhrase(QStringLiteral("Settingth")));
    Label1->setText(LookupPhrase(QStringLiteral("The step:")));
    Label2->setText(LookupPhrase(QStringLiteral("Show time:")));
    Label8->setText(LookupPhrase(QStringLiteral("Rank of digits:")));
    Label6->setText(LookupPhrase(QStringLiteral("Start disatance:")));
    Button1->setText(LookupPhrase(QStringLiteral("OK")));
    Button2->setText(LookupPhrase(QStringLiteral("Cancel")));
    Button3->setText(LookupPhrase(QStringLiteral("Font")));
}

void TFormUgolSet::loadSettings()
{
    // Without the exercise window nothing is read, not even the dialog's own two flags.
    TFormUgol* ugol = services().roster().window<TFormUgol>(QStringLiteral("FormUgol"));
    if (!ugol)
        return;
    const SettingsStore& settings = services().settings();

    // The stored font heights reach the groups and the echo; face and style are not stored.
    auto setHeight = [](QLabel* label, int height) {
        QFont font = label->font();
        setVclFontHeight(font, height);
        label->setFont(font);
    };
    // FontHeight is applied to all three labels first; font_height below then resets LabelL and
    // copies its height to the other two, so when both keys exist font_height wins.
    const int firstHeight = settings.ReadInteger(kSection, QStringLiteral("FontHeight"), 3);
    for (QLabel* label : {ugol->LabelL, ugol->LabelR, ugol->Label1})
        setHeight(label, firstHeight);

    // Each default applies only when its key is missing; a stored value is taken as it is and
    // bounded only further down.
    ugol->Step = settings.ReadInteger(kSection, QStringLiteral("Step"), 10);
    ugol->TimeShow = settings.ReadInteger(kSection, QStringLiteral("TimeShow"), 300);
    ugol->TimeWait = settings.ReadInteger(kSection, QStringLiteral("TimeWait"), 10);
    ugol->L = settings.ReadInteger(kSection, QStringLiteral("L"), 100);
    ugol->Razryad = settings.ReadInteger(kSection, QStringLiteral("Razryad"), 1);
    Len_True = settings.ReadBool(kSection, QStringLiteral("Len_True"), true);
    Verticale_True = settings.ReadBool(kSection, QStringLiteral("Verticale_True"), true);
    ugol->Lib = settings.ReadString(kSection, QStringLiteral("Lib"), kUgolDefaultLibrary);
    ugol->Dig = settings.ReadString(kSection, QStringLiteral("Dig"), kUgolDefaultMask);

    setHeight(ugol->LabelL, settings.ReadInteger(kSection, QStringLiteral("font_height"), -37));
    // Reading back the height LabelL ended with, rather than reusing the stored number, gives the
    // other two labels exactly what setVclFontHeight produced.
    const int height = vclFontHeight(ugol->LabelL->font());
    for (QLabel* label : {ugol->LabelR, ugol->Label1})
        setHeight(label, height);

    // Clamps: Step at least 1, TimeShow at least 300, TimeWait at least 5, L at least 100, Razryad
    // from 1 to 5; a stored Razryad of 7 becomes 5 and a TimeShow of 0 becomes 300. SavePar stores
    // what the boxes hold without these bounds.
    if (ugol->Step <= 0)
        ugol->Step = 1;
    if (ugol->TimeShow < 300)
        ugol->TimeShow = 300;
    if (ugol->TimeWait < 5)
        ugol->TimeWait = 5;
    if (ugol->L < 100)
        ugol->L = 100;
    if (ugol->Razryad <= 0)
        ugol->Razryad = 1;
    if (ugol->Razryad > 5)
        ugol->Razryad = 5;
}

void TFormUgolSet::FormDestroy()
{
    savePhraseList();
}

void TFormUgolSet::FormActivate()
{
    // Reads the live values, so the boxes show the distance L as OneStep last moved it, not as it
    // was when the dialog was first opened.
    const TFormUgol* ugol = services().roster().window<TFormUgol>(QStringLiteral("FormUgol"));
    if (!ugol)
        return;
    Edit1->setText(QString::number(ugol->Step));
    Edit2->setText(QString::number(ugol->TimeShow));
    Edit5->setText(QString::number(ugol->L));
    Edit6->setText(QString::number(ugol->Razryad));
}

void TFormUgolSet::SavePar()
{
    TFormUgol* ugol = services().roster().window<TFormUgol>(QStringLiteral("FormUgol"));
    if (!ugol)
        return;
    // The four box values go straight onto the exercise window before anything is written, so the
    // next task uses them even if the store fails.
    ugol->Step = StrToInt(Edit1->text());
    ugol->TimeShow = StrToInt(Edit2->text());
    ugol->L = StrToInt(Edit5->text());
    ugol->Razryad = StrToInt(Edit6->text());

    SettingsStore& settings = services().settings();
    // One height, taken from LabelL, is written under both FontHeight and font_height, so the two
    // keys agree on the next load.
    const int height = vclFontHeight(ugol->LabelL->font());
    settings.WriteInteger(kSection, QStringLiteral("FontHeight"), height);
    settings.WriteInteger(kSection, QStringLiteral("Step"), ugol->Step);
    settings.WriteInteger(kSection, QStringLiteral("TimeShow"), ugol->TimeShow);
    // TimeWait, Lib, Dig and the two flags have no box here and are written back as they were
    // loaded.
    settings.WriteInteger(kSection, QStringLiteral("TimeWait"), ugol->TimeWait);
    settings.WriteInteger(kSection, QStringLiteral("L"), ugol->L);
    settings.WriteInteger(kSection, QStringLiteral("Razryad"), ugol->Razryad);
    settings.WriteBool(kSection, QStringLiteral("Len_True"), Len_True);
    settings.WriteBool(kSection, QStringLiteral("Verticale_True"), Verticale_True);
    settings.WriteString(kSection, QStringLiteral("Lib"), ugol->Lib);
    settings.WriteString(kSection, QStringLiteral("Dig"), ugol->Dig);
    settings.WriteInteger(kSection, QStringLiteral("font_height"), height);

    // Closes first, then gives the exercise window the activation and its hidden answer box the
    // focus, so typing goes to the task.
    close();
    ugol->activateWindow();
    ugol->Edit1->setFocus();
}

void TFormUgolSet::Button2Click()
{
    close();
}

void TFormUgolSet::Button3Click()
{
    TFormUgol* ugol = services().roster().window<TFormUgol>(QStringLiteral("FormUgol"));
    if (!ugol)
        return;
    // Applied whatever the answer: on Cancel the dialog hands back the font it was given.
    const QFont chosen = services().dialogs().font(this, ugol->LabelL->font());
    // The chosen font goes to all three labels through wholeFont; loadSettings restores only
    // heights, so the face and style do not survive a restart.
    for (QLabel* label : {ugol->LabelL, ugol->LabelR, ugol->Label1})
        label->setFont(wholeFont(chosen));
}
