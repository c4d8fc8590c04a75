/*
 * Builds the analyser's settings dialog and links it to the analyser window found through the
 * roster. FormCreate fills the boxes from the settings store, falling back to defaults, and hands
 * the two numbers to the analyser; closing hands them over again, and FormDestroy writes every box
 * and switch back. Its two run buttons pass the numbers, start an analysis on the analyser and
 * keep the dialog open until the results are applied. The list buttons open the affix files
 * through the program services.
 */
#include "UnitAnalizSet.h"

#include "UnitAnaliz.h"
#include "platform/Convert.h"
#include "platform/ExternalPrograms.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Kept as text because they go straight into the boxes, both as first values and in place of a
// stored value that isn't an integer.
const QString kDefaultLetterCount = QStringLiteral("7");
const QString kDefaultMinWordLength = QStringLiteral("4");

QLineEdit* makeBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QCheckBox* makeCheckBox(const QString& name, const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TFormAnalizSet::TFormAnalizSet(Services& services) : QorForm(services, QStringLiteral("FormAnalizSet"))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Settings"));
    setContentsMargins(3, 3, 3, 3);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));

    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Settings"), this);
    Label2->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 23, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Analiz words by N letters"), this);
    Edit1 = makeBox(QStringLiteral("Edit1"), this);
    ChB_end = makeCheckBox(QStringLiteral("ChB_end"), QStringLiteral("Delet ending"), this);
    ChB_start = makeCheckBox(QStringLiteral("ChB_start"), QStringLiteral("Delete prefix"), this);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Do not operate with words less, letters"), this);
    Label3->setWordWrap(true);
    Edit2 = makeBox(QStringLiteral("Edit2"), this);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Change ending to"), this);
    EditEnd = makeBox(QStringLiteral("EditEnd"), this);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Change prefix  to"), this);
    EditErase = makeBox(QStringLiteral("EditErase"), this);
    Button6 = makeButton(QStringLiteral("Button6"), QStringLiteral("List of words prefix"), this);
    Button7 = makeButton(QStringLiteral("Button7"), QStringLiteral("List of words ending"), this);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Letter analiz"), this);
    Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("Word analis"), this);
    for (QPushButton* button : {Button6, Button7, Button1, Button2})
        button->setAutoDefault(false);

    constexpr int kLeft = 20;
    constexpr int kLabelWidth = 300;
    constexpr int kBoxX = 362;
    constexpr int kBoxWidth = 90;
    constexpr int kRow = 40;
    // Rows sit 40 pixels apart from y = 56; the wrapping Label3 is 48 high, so its row takes 58
    // and Edit2 moves down 9 to sit in its middle. The button rows then come at y = 328 and 378.
    Label2->setGeometry(kLeft, 10, kBoxX + kBoxWidth - kLeft, 34);
    int y = 56;
    Label1->setGeometry(kLeft, y, kLabelWidth, 30);
    Edit1->setGeometry(kBoxX, y, kBoxWidth, 30);
    y += kRow;
    ChB_end->setGeometry(kLeft, y, kLabelWidth, 30);
    y += kRow;
    ChB_start->setGeometry(kLeft, y, kLabelWidth, 30);
    y += kRow;
    Label3->setGeometry(kLeft, y, kLabelWidth, 48);
    Edit2->setGeometry(kBoxX, y + 9, kBoxWidth, 30);
    y += 58;
    Label4->setGeometry(kLeft, y, kLabelWidth, 30);
    EditEnd->setGeometry(kBoxX, y, kBoxWidth, 30);
    y += kRow;
    Label5->setGeometry(kLeft, y, kLabelWidth, 30);
    EditErase->setGeometry(kBoxX, y, kBoxWidth, 30);
    y += 54;
    constexpr int kButtonWidth = 212;
    // kSecondX = 362 + 90 − 212 = 240, so the right column of buttons ends at x = 452, where the
    // boxes end.
    constexpr int kSecondX = kBoxX + kBoxWidth - kButtonWidth;
    Button6->setGeometry(kLeft, y, kButtonWidth, 36);
    Button7->setGeometry(kSecondX, y, kButtonWidth, 36);
    y += 50;
    Button1->setGeometry(kLeft, y, kButtonWidth, 36);
    Button2->setGeometry(kSecondX, y, kButtonWidth, 36);

    on(Button1, &QPushButton::clicked, &TFormAnalizSet::AnalizN);
    on(Button2, &QPushButton::clicked, &TFormAnalizSet::Analiz);
    on(Button6, &QPushButton::clicked, &TFormAnalizSet::Button6Click);
    on(Button7, &QPushButton::clicked, &TFormAnalizSet::Button7Click);
}

TFormAnaliz* TFormAnalizSet::analyser() const
{
    return services().roster().window<TFormAnaliz>(QStringLiteral("FormAnaliz"));
}

void TFormAnalizSet::FormCreate()
{
    // With the analyser present its folders are used, so both windows open the same working files.
    if (const TFormAnaliz* a = analyser())
        setFolders(a->programFolder(), a->installRoot());
    else
        computeFolders();

    const SettingsStore& store = services().settings();
    const QString section = QString::fromLatin1(kSection);
    Edit1->setText(store.ReadString(section, QStringLiteral("Edit1"), kDefaultLetterCount));
    Edit2->setText(store.ReadString(section, QStringLiteral("Edit2"), kDefaultMinWordLength));
    EditEnd->setText(store.ReadString(section, QStringLiteral("EditEnd"), QStringLiteral("*")));
    EditErase->setText(store.ReadString(section, QStringLiteral("EditErase"), QStringLiteral("$")));
    // flag0 belongs to the prefix switch and flag1 to the ending switch, both on by default.
    ChB_start->setChecked(store.ReadBool(section, QStringLiteral("flag0"), true));
    ChB_end->setChecked(store.ReadBool(section, QStringLiteral("flag1"), true));
    // A stored number that is not an integer would stop the start-up of this dialog (and lose its phrase file at
    // the end); it reads as its default instead, as stored numbers do everywhere.
    if (!parseInteger(Edit1->text()))
        Edit1->setText(kDefaultLetterCount);
    if (!parseInteger(Edit2->text()))
        Edit2->setText(kDefaultMinWordLength);
    // The analyser's letterCount and minWordLength follow the boxes from the start.
    takeNumbers();

    // The size follows the last button: 240 + 212 + 30 = 482 wide and 378 + 36 + 50 = 464 high.
    setFixedSize(Button2->x() + Button2->width() + 30, Button2->y() + Button2->height() + 50);
    centreOnScreen();

    loadPhraseList();
    setWindowTitle(LookupPhrase(windowTitle()));
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        label->setText(LookupPhrase(label->text()));
    for (QCheckBox* box : {ChB_end, ChB_start})
        box->setText(LookupPhrase(box->text()));
    for (QPushButton* button : {Button1, Button2, Button6, Button7})
        button->setText(LookupPhrase(button->text()));
}

void TFormAnalizSet::FormDestroy()
{
    SettingsStore& store = services().settings();
    const QString section = QString::fromLatin1(kSection);
    // The boxes are stored as typed, not as the numbers taken from them.
    store.WriteString(section, QStringLiteral("Edit1"), Edit1->text());
    store.WriteString(section, QStringLiteral("Edit2"), Edit2->text());
    store.WriteString(section, QStringLiteral("EditEnd"), EditEnd->text());
    store.WriteString(section, QStringLiteral("EditErase"), EditErase->text());
    store.WriteBool(section, QStringLiteral("flag0"), ChB_start->isChecked());
    store.WriteBool(section, QStringLiteral("flag1"), ChB_end->isChecked());
    savePhraseList();
}

bool TFormAnalizSet::FormCloseQuery()
{
    // Each close passes the boxes' numbers to the analyser, and whether it goes ahead is guard's
    // result for that step.
    return guard([this] { takeNumbers(); });
}

void TFormAnalizSet::takeNumbers()
{
    // Both are converted before the analyser is looked up; without an analyser the numbers are
    // dropped.
    const int letters = StrToInt(Edit1->text());
    const int minimum = StrToInt(Edit2->text());
    if (TFormAnaliz* a = analyser()) {
        a->letterCount = letters;
        a->minWordLength = minimum;
    }
}

void TFormAnalizSet::runAnalysis(void (TFormAnaliz::*analysis)())
{
    TFormAnaliz* a = analyser();
    if (!a)
        return;
    // Numbers first, so the analysis uses what the boxes hold now. If an analysis already runs,
    // the start does nothing and the wait covers the running one.
    takeNumbers();
    (a->*analysis)();
    // The dialog stays while the analysis runs; the window keeps answering meanwhile.
    a->waitForAnalysis();
    close();
}

void TFormAnalizSet::AnalizN()
{
    runAnalysis(&TFormAnaliz::AnalizN);
}

void TFormAnalizSet::Analiz()
{
    runAnalysis(&TFormAnaliz::Analiz);
}

void TFormAnalizSet::openList(const QString& name)
{
    const TFormAnaliz* a = analyser();
    // Falls back to this dialog's own program folder when there is no analyser; a missing file
    // opens nothing.
    const QString path = a ? a->workingFile(name) : programFolder() + name;
    if (QFileInfo::exists(path))
        services().programs().open(path);
}

void TFormAnalizSet::Button6Click()
{
    // Button6 is the prefix list, kept in _start.txt.
    openList(QStringLiteral("_start.txt"));
}

void TFormAnalizSet::Button7Click()
{
    // Button7 is the ending list, kept in _end.txt.
    openList(QStringLiteral("_end.txt"));
}
