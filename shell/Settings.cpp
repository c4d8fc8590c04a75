#include "Settings.h"

#include "FormParts.h"
#include "Roster.h"
#include "SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <optional>

namespace {

// The least a font sample keeps of its text, in either direction, however little room the screen leaves.
constexpr int kMinSample = 40;

} // namespace

TFormSettings::TFormSettings(Services& services) : QorForm(services, QStringLiteral("FormSettings"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("User Settings"));

    Label1 = new QLabel(QStringLiteral("Настройки программы"), this);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPixelSize(23);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);

    LabelSmall = new QLabel(QStringLiteral("Мелкий шрифт"), this);
    LabelSmall->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, false));
    LabelBig = new QLabel(QStringLiteral("Крупный шрифт"), this);
    LabelBig->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 32, false));
    Button1 = new QPushButton(QStringLiteral("Изменить"), this);
    Button2 = new QPushButton(QStringLiteral("Изменить"), this);
    Label4 = new QLabel(QStringLiteral("Имя пользователя"), this);
    EditUserName = new QLineEdit(this);
    EditUserName->setMinimumWidth(220);
    Label4->setBuddy(EditUserName);
    // The one control that an English speaker may need in this Russian window names itself in both languages.
    LabelLanguage = new QLabel(QStringLiteral("Язык интерфейса / Interface language"), this);
    ComboLanguage = new QComboBox(this);
    ComboLanguage->addItem(QStringLiteral("English"), languageCode(InterfaceLanguage::English));
    ComboLanguage->addItem(QStringLiteral("Русский"), languageCode(InterfaceLanguage::Russian));
    LabelLanguage->setBuddy(ComboLanguage);
    LabelLanguageNote = new QLabel(QStringLiteral("Язык сменится при следующем запуске программы.\n"
                                                  "The language changes at the next start of the program."),
                                   this);
    QFont note = LabelLanguageNote->font();
    note.setPixelSize(qMax(10, QFontInfo(note).pixelSize() - 1));
    LabelLanguageNote->setFont(note);
    LabelLanguageNote->setStyleSheet(QStringLiteral("color: #5b6b5e;"));
    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button3->setMinimumWidth(100);
    // Kept from the design; it has no effect.
    CheckBox1 = new QCheckBox(QStringLiteral("Женщина"), this);
    CheckBox1->hide();

    Label1->setObjectName(QStringLiteral("Label1"));
    LabelSmall->setObjectName(QStringLiteral("LabelSmall"));
    LabelBig->setObjectName(QStringLiteral("LabelBig"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Label4->setObjectName(QStringLiteral("Label4"));
    EditUserName->setObjectName(QStringLiteral("EditUserName"));
    LabelLanguage->setObjectName(QStringLiteral("LabelLanguage"));
    ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    LabelLanguageNote->setObjectName(QStringLiteral("LabelLanguageNote"));
    Button3->setObjectName(QStringLiteral("Button3"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    // The samples grow with their fonts; the window follows them.
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(24, 16, 24, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(LabelSmall, 1, 0);
    grid->addWidget(Button1, 1, 1, Qt::AlignVCenter);
    grid->addWidget(LabelBig, 2, 0);
    grid->addWidget(Button2, 2, 1, Qt::AlignVCenter);
    grid->addWidget(Label4, 3, 0, 1, 2);
    grid->addWidget(EditUserName, 4, 0, 1, 2);
    grid->addWidget(LabelLanguage, 5, 0);
    grid->addWidget(ComboLanguage, 5, 1);
    grid->addWidget(LabelLanguageNote, 6, 0, 1, 2);
    grid->addWidget(Button3, 7, 0, 1, 2, Qt::AlignRight);
    grid->setRowMinimumHeight(7, 40);
    grid->setColumnStretch(0, 1);

    // Enter presses only the focused button here, so no button is drawn as the default.
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(false);

    on(Button1, &QPushButton::clicked, &TFormSettings::Small);
    on(Button2, &QPushButton::clicked, &TFormSettings::Big);
    on(Button3, &QPushButton::clicked, &TFormSettings::Button3Click);
    // Only the user's choices switch: setting the box at creation does not.
    on(ComboLanguage, &QComboBox::activated, &TFormSettings::ComboLanguageChange);
}

const QStringList& TFormSettings::fontTargets()
{
    static const QStringList targets = {QStringLiteral("FormRead"), QStringLiteral("FormKarto"),
                                        QStringLiteral("FormShultz")};
    return targets;
}

void TFormSettings::FormCreate()
{
    const SettingsStore& store = services().settings();
    const QString section = QString::fromLatin1(kSection);
    // The window's texts are Russian whatever the language; its caption follows the interface language.
    if (interfaceLanguage(store) == InterfaceLanguage::Russian)
        setWindowTitle(QStringLiteral("Настройки"));
    smallFont = LabelSmall->font();
    bigFont = LabelBig->font();
    EditUserName->setText(store.ReadString(section, QStringLiteral("UserName"), QStringLiteral("Unknown")));
    m_smallHeight = store.ReadInteger(section, QStringLiteral("SmallHeight"), 12);
    m_bigHeight = store.ReadInteger(section, QStringLiteral("BigHeight"), 24);
    setVclFontHeight(smallFont, m_smallHeight);
    setVclFontHeight(bigFont, m_bigHeight);
    // The samples show the fonts; the other windows keep theirs until a font is changed here.
    LabelSmall->setFont(wholeFont(smallFont));
    LabelBig->setFont(wholeFont(bigFont));
    ComboLanguage->setCurrentIndex(ComboLanguage->findData(languageCode(interfaceLanguage(store))));
}

void TFormSettings::showEvent(QShowEvent* event)
{
    QorForm::showEvent(event);
    fitOnScreen();
}

void TFormSettings::fitOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The window frame, once the window system has given it one.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
    const QSize most = room.size() - frame;

    // The samples show their fonts at full size where the window then fits, and are cut where it would not.
    for (QLabel* sample : {LabelSmall, LabelBig})
        sample->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    const QSize wanted = sizeHint();
    const QSize smallHint = LabelSmall->sizeHint();
    const QSize bigHint = LabelBig->sizeHint();
    // The samples share a column: both are cut to the width it can keep.
    const int excessWidth = wanted.width() - most.width();
    if (excessWidth > 0) {
        const int width = qMax(kMinSample, qMax(smallHint.width(), bigHint.width()) - excessWidth);
        LabelSmall->setMaximumWidth(width);
        LabelBig->setMaximumWidth(width);
    }
    // They stand one above the other: each gives up height in proportion to its own.
    const int excessHeight = wanted.height() - most.height();
    const int samplesHeight = smallHint.height() + bigHint.height();
    if (excessHeight > 0 && samplesHeight > 0) {
        const int smallCut = excessHeight * smallHint.height() / samplesHeight;
        LabelSmall->setMaximumHeight(qMax(kMinSample, smallHint.height() - smallCut));
        LabelBig->setMaximumHeight(qMax(kMinSample, bigHint.height() - (excessHeight - smallCut)));
    }
    layout()->activate();
    adjustSize();

    // In the middle of the free area, and within it where the window is larger.
    QRect placed(QPoint(), size() + frame);
    placed.moveCenter(room.center());
    placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}

void TFormSettings::Small()
{
    bool accepted = false;
    smallFont = services().dialogs().font(this, smallFont, &accepted);
    if (accepted)
        m_smallHeight = vclFontHeight(smallFont);
    changefonts();
}

void TFormSettings::Big()
{
    bool accepted = false;
    bigFont = services().dialogs().font(this, bigFont, &accepted);
    if (accepted)
        m_bigHeight = vclFontHeight(bigFont);
    changefonts();
}

void TFormSettings::changefonts()
{
    LabelBig->setFont(wholeFont(bigFont));
    LabelSmall->setFont(wholeFont(smallFont));
    if (isVisible())
        fitOnScreen();
    for (const QString& name : fontTargets())
        if (QorForm* window = services().roster().window(name))
            window->userFontsChanged(smallFont, bigFont);
}

InterfaceLanguage TFormSettings::chosenLanguage() const
{
    return ComboLanguage->currentData().toString() == languageCode(InterfaceLanguage::Russian)
               ? InterfaceLanguage::Russian
               : InterfaceLanguage::English;
}

void TFormSettings::ComboLanguageChange()
{
    const InterfaceLanguage language = chosenLanguage();
    storeInterfaceLanguage(services().settings(), language);
    // Every window is tried; the first file that cannot be written is reported.
    std::optional<FileError> failure;
    for (QorForm* window : services().roster().windows()) {
        if (!window->applyLanguage(language))
            continue;
        try {
            window->savePhraseList();
        } catch (const FileError& error) {
            if (!failure)
                failure = error;
        }
    }
    if (failure)
        throw *failure;
}

void TFormSettings::Button3Click()
{
    if (!EditUserName->text().trimmed().isEmpty())
        close();
    else
        services().dialogs().message(this, QStringLiteral("Пожалуйста, заполните поле \"Имя пользователя\""));
}

void TFormSettings::FormDestroy()
{
    SettingsStore& store = services().settings();
    const QString section = QString::fromLatin1(kSection);
    store.WriteString(section, QStringLiteral("UserName"), EditUserName->text());
    store.WriteInteger(section, QStringLiteral("SmallHeight"), m_smallHeight);
    store.WriteInteger(section, QStringLiteral("BigHeight"), m_bigHeight);
    storeInterfaceLanguage(store, chosenLanguage());
}
