#include "Unit_Dominanta_key.h"

#include "shell/FormParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kBoxTop = 60;

QPlainTextEdit* makeTextBox(const QString& name, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    return box;
}

} // namespace

TFormKey2::TFormKey2(Services& services) : QorForm(services, QStringLiteral("FormKey2"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Dominant form"));

    const QFont headingFont = pixelFont(QStringLiteral("MS Sans Serif"), 23, true);
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Ключевые слова"), this);
    Label1->setFont(headingFont);
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Смысловые ряды"), this);
    Label2->setFont(headingFont);

    LBKey = makeTextBox(QStringLiteral("LBKey"), this);
    Memo1 = makeTextBox(QStringLiteral("Memo1"), this);
    // The facts list of the design is never shown: the sense chain box takes its place.
    LBFakt = new QListWidget(this);
    LBFakt->setObjectName(QStringLiteral("LBFakt"));
    LBFakt->addItem(QStringLiteral("Окно для фактов. В этой версии программы не используется."));
    LBFakt->hide();

    LabelH = makeLabel(QStringLiteral("LabelH"), QStringLiteral("Analize list of keywords. Type handly list of sence."),
                       this);
    LabelH->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    LabelH->setWordWrap(true);
    LabelH->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelH->setStyleSheet(QStringLiteral("color: teal;"));
    LabelH->resize(590, 48);

    ButtonEnd = sizedButton(QStringLiteral("ButtonEnd"), QStringLiteral("Возврат"), this, 120, 34);
    ButtonEnd->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));

    on(ButtonEnd, &QPushButton::clicked, &TFormKey2::ButtonEndClick);
}

void TFormKey2::FormCreate()
{
    // Created before the dominant window, so it finds its folders by itself.
    computeFolders();
    loadPhraseList();
    Label1->setText(LookupPhrase(QStringLiteral("Key words")));
    Label2->setText(LookupPhrase(QStringLiteral("List of Sence chain")));
    ButtonEnd->setText(LookupPhrase(QStringLiteral("Return")));
    // The caption names the window in task lists, in the interface language too.
    setWindowTitle(LookupPhrase(windowTitle()));
    FormResize();
}

void TFormKey2::FormDestroy()
{
    savePhraseList();
}

void TFormKey2::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

void TFormKey2::FormResize()
{
    // The window's green, while its text boxes stay white.
    QPalette green = palette();
    green.setColor(QPalette::Window, kTrainerBackground);
    setPalette(green);
    setAutoFillBackground(true);
    placeFullScreen();
    const int W = width();
    const int H = height();
    const int boxWidth = qMax(0, (W - 200) / 2);
    const int boxHeight = qMax(0, H - 200);

    ButtonEnd->move(W - ButtonEnd->width() - 10, H - 50);
    Label1->setGeometry(50, kBoxTop - 40, boxWidth, 32);
    LBKey->setGeometry(50, kBoxTop, boxWidth, boxHeight);
    LBFakt->setGeometry(W / 2 + 50, kBoxTop, boxWidth, boxHeight);
    Label2->setGeometry(LBFakt->x() + 150, kBoxTop - 40, qMax(0, boxWidth - 150), 32);
    // The sense chain box keeps what the user typed: a change of the screen's size must not wipe it.
    Memo1->setGeometry(LBFakt->geometry());
    LabelH->move(50, Memo1->y() + Memo1->height() + 10);
    LabelH->setText(LookupPhrase(QStringLiteral("Analize list of keywords. Type handly list of sence.")));
}

void TFormKey2::ButtonEndClick()
{
    close();
}
