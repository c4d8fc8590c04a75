/*
 * Keeps a catalogue of project folders, read from the catalogue file of the program folder on
 * creation and written back on destruction unless the indexer is read-only. The caption holds the
 * working value: a click or typed character in the list copies an entry there, activation puts the
 * indexer's folder there, and OK hands the caption's folder to the indexer and reloads its menu
 * before closing. ADD_Dir swaps the list for a file-system tree with its own buttons. From there,
 * Choice adds the chosen folder and opens it at once, ButtonDirClick with Edit1KeyDown makes a new
 * folder below it, and No_Choice returns to the list. The check box and the project path go to
 * settings on OK, on closing and on each click of the box.
 */
#include "SlovaDir.h"

#include "ProjectFiles.h"
#include "Slova.h"
#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTreeView>

namespace {

// Settings section shared with the indexer: the ShowDirForm flag and the project path are stored
// under it.
const QString kSection = QStringLiteral("Speed_TextIndexer");

QAction* makeAction(const QString& name, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    return action;
}

} // namespace

TFormSlovaDir::TFormSlovaDir(Services& services) : QorForm(services, QStringLiteral("FormSlovaDir"))
{
    // No system buttons: the window closes through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Project catalog form"));
    resize(620, 420);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 14, false));

    memo1 = new QListWidget(this);
    memo1->setObjectName(QStringLiteral("memo1"));
    memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    memo1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 16, false));
    memo1->installEventFilter(this);

    dlModel = new QFileSystemModel(this);
    dlModel->setObjectName(QStringLiteral("dlModel"));
    // Only folders and drives are listed, without "." and "..", so any valid index in the tree
    // names a folder.
    dlModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    dl = new QTreeView(this);
    dl->setObjectName(QStringLiteral("dl"));
    dl->setModel(dlModel);
    dl->setHeaderHidden(true);
    // Only the name column stays; every other column of the model is hidden.
    for (int column = 1; column < dlModel->columnCount(); ++column)
        dl->hideColumn(column);
    dl->setIndentation(19);
    dl->setRootIsDecorated(true);
    // The tree shares the list's place and starts hidden; ADD_Dir shows it and No_Choice hides it
    // again.
    dl->hide();
    // Folders are read in the background: the chosen one comes into view once its folder is listed.
    connect(dlModel, &QFileSystemModel::directoryLoaded, this, [this] {
        if (dl->currentIndex().isValid())
            dl->scrollTo(dl->currentIndex());
    });

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Escape, Return and Enter typed here are taken by eventFilter and sent to Edit1KeyDown.
    Edit1->installEventFilter(this);
    Edit1->hide();

    Button1 = sizedButton(QStringLiteral("Button1"), QStringLiteral("Add Dir"), this, 112, 30);
    ButtonSelect = sizedButton(QStringLiteral("ButtonSelect"), QStringLiteral("Select"), this, 112, 30);
    Button3 = sizedButton(QStringLiteral("Button3"), QStringLiteral("Cancel"), this, 112, 30);
    Button4 = sizedButton(QStringLiteral("Button4"), QStringLiteral("OK"), this, 112, 30);
    ButtonDir = sizedButton(QStringLiteral("ButtonDir"), QStringLiteral("NewDir"), this, 112, 30);
    // The window opens in list mode, so the three buttons that act on the folder tree start
    // disabled.
    ButtonSelect->setEnabled(false);
    Button3->setEnabled(false);
    ButtonDir->setEnabled(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Do not show this form at stat"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AddNewItem1 = makeAction(QStringLiteral("AddNewItem1"), QStringLiteral("Add new item"), this);
    SelectItem1 = makeAction(QStringLiteral("SelectItem1"), QStringLiteral("Select item"), this);
    DeleteItem1 = makeAction(QStringLiteral("DeleteItem1"), QStringLiteral("Delete item"), this);
    MoveUp1 = makeAction(QStringLiteral("MoveUp1"), QStringLiteral("Move Up"), this);
    MoveDown1 = makeAction(QStringLiteral("MoveDown1"), QStringLiteral("Move Down"), this);
    PopupMenu1->addActions({AddNewItem1, SelectItem1, DeleteItem1, MoveUp1, MoveDown1});
    connect(memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(memo1->viewport()->mapToGlobal(at)); });

    on(memo1, &QListWidget::itemClicked, &TFormSlovaDir::memo1Click);
    on(memo1, &QListWidget::itemDoubleClicked, &TFormSlovaDir::OK);
    on(Button1, &QPushButton::clicked, &TFormSlovaDir::ADD_Dir);
    on(ButtonSelect, &QPushButton::clicked, &TFormSlovaDir::Choice);
    on(Button3, &QPushButton::clicked, &TFormSlovaDir::No_Choice);
    on(Button4, &QPushButton::clicked, &TFormSlovaDir::OK);
    on(ButtonDir, &QPushButton::clicked, &TFormSlovaDir::ButtonDirClick);
    on(CheckBox1, &QCheckBox::clicked, &TFormSlovaDir::CheckBox1Click);
    on(AddNewItem1, &QAction::triggered, &TFormSlovaDir::ADD_Dir);
    on(SelectItem1, &QAction::triggered, &TFormSlovaDir::OK);
    on(DeleteItem1, &QAction::triggered, &TFormSlovaDir::Dlete);
    on(MoveUp1, &QAction::triggered, &TFormSlovaDir::MoveUp1Click);
    on(MoveDown1, &QAction::triggered, &TFormSlovaDir::MoveDown1Click);
    // Lays the widgets out for the 620 by 420 size before the window is first shown.
    FormResize();
}

void TFormSlovaDir::FormCreate()
{
    computeFolders();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A small screen gets a smaller window, never one that reaches beyond its edges.
        const QRect area = screen->geometry();
        // On a 1024 by 768 screen the size stays 620 by 420 and the window moves to (202, 174):
        // (768 - 420) / 4 * 2 = 87 * 2. On a 600 by 400 screen it shrinks to 580 by 360.
        resize(qMin(width(), area.width() - 20), qMin(height(), area.height() - 40));
        move(qMax(0, (area.width() - width()) / 2), qMax(0, (area.height() - height()) / 4 * 2));
    }
    // The indexer has read the stored project folder itself (and may have taken another from the command line).
    CheckBox1->setChecked(services().settings().ReadBool(kSection, QStringLiteral("ShowDirForm"), true));

    const QString catalogue = project::resolve(programFolder(), project::kCatalogueFile);
    if (QFileInfo::exists(catalogue))
        memo1->addItems(readLines(catalogue));
    // A missing or empty catalogue gives two entries, each with a trailing separator: the help
    // project under the install root and "Project1" in the program folder.
    if (memo1->count() == 0)
        memo1->addItems({project::withTrailingSeparator(installRoot() + project::kHelpProject),
                         project::withTrailingSeparator(programFolder() + QStringLiteral("Project1"))});

    // Each caption is passed through LookupPhrase with the English text the constructor gave it.
    loadPhraseList();
    setWindowTitle(LookupPhrase(QStringLiteral("Project catalog form")));
    Button1->setText(LookupPhrase(Button1->text()));
    CheckBox1->setText(LookupPhrase(CheckBox1->text()));
    for (QPushButton* button : {Button3, Button4, ButtonDir, ButtonSelect})
        button->setText(LookupPhrase(button->text()));
    for (QAction* action : {SelectItem1, DeleteItem1, AddNewItem1, MoveUp1, MoveDown1})
        action->setText(LookupPhrase(action->text()));
}

void TFormSlovaDir::FormDestroy()
{
    const TFormSlova* slova = indexer();
    // In read-only mode neither the catalogue nor the phrase list is written, so changes to the
    // list are dropped at the end of the run.
    if (slova && slova->readOnly())
        return;
    writeLines(project::resolve(programFolder(), project::kCatalogueFile), entries());
    savePhraseList();
}

void TFormSlovaDir::FormClose()
{
    // Once closed, the caption no longer names an entry, and the check box and path are written to
    // settings.
    setWindowTitle(LookupPhrase(QStringLiteral("Project form")));
    CheckBox1Click();
}

TFormSlova* TFormSlovaDir::indexer() const
{
    // nullptr when the roster has no indexer; every caller checks for it.
    return services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
}

QStringList TFormSlovaDir::entries() const
{
    QStringList list;
    for (int row = 0; row < memo1->count(); ++row)
        list.append(memo1->item(row)->text());
    return list;
}

bool TFormSlovaDir::browsing() const
{
    // isHidden rather than isVisible, so tree mode is reported even while the window itself is
    // hidden.
    return !dl->isHidden();
}

QString TFormSlovaDir::selectedFolder() const
{
    const QModelIndex index = dl->currentIndex();
    return index.isValid() ? QDir::toNativeSeparators(dlModel->filePath(index)) : QString();
}

void TFormSlovaDir::FormActivate()
{
    TFormSlova* slova = indexer();
    if (!slova)
        return;
    // The result is ignored: activation goes on even when the user keeps the editor open.
    slova->closeEditor();
    const QString folder = slova->projectFolder();
    // The caption starts as the open project's folder, so OK without a click reopens that project.
    setWindowTitle(folder);
    if (memo1->count() == 0)
        return;
    // The entry of the open project: written as it is, or one that stands for its folder.
    int row = 0;
    // Entries are compared as written and as resolved against the program folder. The scan runs
    // from the end, so with duplicates the last match wins. With no match row 0 becomes current,
    // but the caption keeps the project folder, because setting the row copies nothing into it.
    for (int i = memo1->count() - 1; i >= 0; --i) {
        const QString entry = memo1->item(i)->text();
        if (entry == folder || project::catalogueFolder(entry, programFolder()) == folder) {
            row = i;
            break;
        }
    }
    memo1->setCurrentRow(row);
}

void TFormSlovaDir::memo1Click()
{
    // The item must be selected, not only current; otherwise the caption keeps its value.
    if (const QListWidgetItem* item = memo1->currentItem(); item && item->isSelected())
        setWindowTitle(item->text());
}

void TFormSlovaDir::OK()
{
    const QString caption = windowTitle();
    // An empty caption means no project and no entry chosen yet, and OK does nothing.
    if (caption.isEmpty())
        return;
    TFormSlova* slova = indexer();
    if (!slova)
        return;
    // The caption may be an entry as written; catalogueFolder turns it into a folder, resolving
    // against the program folder. The settings get the new folder before LoadMenue opens it.
    slova->setProjectFolder(project::catalogueFolder(caption, programFolder()));
    slova->setCurrentNodeIndex(0);
    CheckBox1Click();
    slova->LoadMenue();
    close();
}

void TFormSlovaDir::ADD_Dir()
{
    // The model is rooted only on the first browse; later calls keep the folders it has already
    // loaded.
    if (dlModel->rootPath().isEmpty() || dlModel->rootPath() == QLatin1String(".")) {
        dlModel->setRootPath(QDir::rootPath());
        dl->setRootIndex(dlModel->index(QDir::rootPath()));
    }
    // The tree opens at the selected entry's folder when that exists.
    if (const QListWidgetItem* item = memo1->currentItem(); item && item->isSelected()) {
        const QString folder = project::catalogueFolder(item->text(), programFolder());
        if (QFileInfo(folder).isDir()) {
            // Catalogue folders end in a separator, which chopped(1) removes before the lookup,
            // e.g. "/home/u/Proj/" becomes "/home/u/Proj".
            const QModelIndex index = dlModel->index(QDir::fromNativeSeparators(folder).chopped(1));
            // Each ancestor is expanded so the folder shows; the directoryLoaded handler scrolls
            // to it again once its folder has been listed in the background.
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                dl->expand(parent);
            dl->setCurrentIndex(index);
            dl->scrollTo(index);
        }
    }
    dl->setEnabled(true);
    dl->show();
    memo1->hide();
    // In tree mode only Select, Cancel and NewDir act; Add Dir and OK stay off until No_Choice.
    Button1->setEnabled(false);
    Button4->setEnabled(false);
    ButtonSelect->setEnabled(true);
    Button3->setEnabled(true);
    ButtonDir->setEnabled(true);
    FormResize();
}

void TFormSlovaDir::No_Choice()
{
    dl->hide();
    memo1->show();
    Button1->setEnabled(true);
    Button4->setEnabled(true);
    ButtonSelect->setEnabled(false);
    Button3->setEnabled(false);
    // A new folder is made below a folder of the tree, which list mode does not show.
    ButtonDir->setEnabled(false);
    FormResize();
}

void TFormSlovaDir::Choice()
{
    const QString folder = selectedFolder();
    if (folder.isEmpty())
        return;
    // The chosen folder with a separator becomes both the caption and a new entry, with no check
    // for duplicates. No_Choice then restores list mode, and OK opens the folder at once.
    setWindowTitle(project::withTrailingSeparator(folder));
    memo1->addItem(windowTitle());
    ButtonSelect->setEnabled(false);
    ButtonDir->setEnabled(false);
    No_Choice();
    OK();
}

void TFormSlovaDir::ButtonDirClick()
{
    // The list stays disabled while a name is typed; only Escape or a made folder in Edit1KeyDown
    // enables it again.
    memo1->setEnabled(false);
    Edit1->clear();
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
}

void TFormSlovaDir::Edit1KeyDown(int key)
{
    if (key == Qt::Key_Escape) {
        memo1->setEnabled(true);
        Edit1->hide();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString parent = selectedFolder();
    // Without a folder selected in the tree the message is shown and Edit1 stays open for another
    // try.
    if (parent.isEmpty()) {
        services().dialogs().message(this, LookupPhrase(QStringLiteral("Choose a folder in the tree first.")));
        return;
    }
    const QString name = Edit1->text();
    // An empty name skips the check. The folder is then the parent itself, which mkdir finds
    // already there, and the parent is added as an entry.
    if (!name.isEmpty() && !project::refusalOf(parent, name).isEmpty()) {
        services().dialogs().message(
            this, LookupPhrase(QStringLiteral("The name \"%1\" cannot be used: a folder name must hold no \"/\", "
                                              "\"\\\", \"..\" or NUL character."))
                      .arg(name));
        return;
    }
    const QString folder = project::withTrailingSeparator(parent) + name;
    QDir().mkdir(folder);
    memo1->setEnabled(true);
    Edit1->hide();
    ButtonSelect->setEnabled(false);
    ButtonDir->setEnabled(false);
    // The new folder is only added to the list; unlike Choice, it is not opened and the caption is
    // unchanged.
    memo1->addItem(project::withTrailingSeparator(folder));
    No_Choice();
}

void TFormSlovaDir::Dlete()
{
    const QListWidgetItem* item = memo1->currentItem();
    if (!item || !item->isSelected())
        return;
    // takeItem removes the row and delete frees the item. The catalogue file changes only at
    // FormDestroy.
    delete memo1->takeItem(memo1->currentRow());
}

void TFormSlovaDir::swapEntries(int row, int other)
{
    // Only the texts are swapped, so the items stay put; making the other row current keeps the
    // moved entry selected. The caption is not touched.
    const QString text = memo1->item(row)->text();
    memo1->item(row)->setText(memo1->item(other)->text());
    memo1->item(other)->setText(text);
    memo1->setCurrentRow(other);
}

void TFormSlovaDir::MoveUp1Click()
{
    const QListWidgetItem* item = memo1->currentItem();
    if (item && item->isSelected() && memo1->currentRow() > 0)
        swapEntries(memo1->currentRow(), memo1->currentRow() - 1);
}

void TFormSlovaDir::MoveDown1Click()
{
    const QListWidgetItem* item = memo1->currentItem();
    // The last row cannot move down, as the first cannot move up.
    if (item && item->isSelected() && memo1->currentRow() < memo1->count() - 1)
        swapEntries(memo1->currentRow(), memo1->currentRow() + 1);
}

void TFormSlovaDir::CheckBox1Click()
{
    SettingsStore& settings = services().settings();
    settings.WriteBool(kSection, QStringLiteral("ShowDirForm"), CheckBox1->isChecked());
    if (const TFormSlova* slova = indexer())
        settings.WriteString(kSection, QStringLiteral("path"), slova->projectFolder());
}

void TFormSlovaDir::FormResize()
{
    const int w = width();
    const int h = height();
    // The list fills the area above a 90-pixel strip holding the buttons and the check box, and is
    // never narrower or shorter than 50 pixels.
    memo1->setGeometry(5, 5, qMax(50, w - 10), qMax(50, h - 90));
    dl->setGeometry(memo1->geometry());
    // Edit1 sits just above the buttons, over the bottom of the list or tree.
    Edit1->setGeometry(5, qMax(0, h - 118), qMax(50, w - 10), 28);
    const QList<QPushButton*> buttons = {Button1, ButtonSelect, Button3, Button4, ButtonDir};
    const int gap = 6;
    const int count = int(buttons.size());
    const int room = w - 10 - gap * (count - 1);
    // Each button gets the width its caption needs and an equal share of the rest; equal widths when the captions
    // need more than there is.
    int needed = 0;
    for (const QPushButton* button : buttons)
        needed += button->sizeHint().width();
    // For w = 620, room = 620 - 10 - 24 = 586. If the captions need 400, each button gets its own
    // width plus (586 - 400) / 5 = 37. If they need 700, each gets qMax(60, 586 / 5) = 117.
    const int share = room >= needed ? (room - needed) / count : 0;
    int x = 5;
    for (QPushButton* button : buttons) {
        const int width = room >= needed ? button->sizeHint().width() + share : qMax(60, room / count);
        button->setGeometry(x, h - 80, width, 30);
        x += width + gap;
    }
    CheckBox1->setGeometry(5, h - 42, qMax(50, w - 10), 28);
}

void TFormSlovaDir::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

bool TFormSlovaDir::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QorForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Edit1) {
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            guard([&] { Edit1KeyDown(key->key()); });
            // Consumed, so the line edit itself never receives these three keys.
            return true;
        }
    } else if (watched == memo1) {
        if (key->key() == Qt::Key_Delete) {
            guard([this] { Dlete(); });
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            guard([this] { OK(); });
            return true;
        }
        // A typed character shows the selected entry in the caption; the arrow keys type none.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            guard([this] { memo1Click(); });
    }
    return QorForm::eventFilter(watched, event);
}
