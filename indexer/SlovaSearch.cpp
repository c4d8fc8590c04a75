/*
 * Runs the indexer's search window: every key released in Edit1 reruns Find_the_key, which reads
 * the indexer's saved tree file and lists what nodesearch::find returns for the normalised key.
 * Clicking a listed line makes the indexer select that node and closes the window. The indexer is
 * looked up by name in the roster at each use, so each step copes with its absence. FormCreate
 * loads the phrase list and translates the captions, FormDestroy saves the list, and FormCanResize
 * lays the widgets out by hand on every resize.
 */
#include "SlovaSearch.h"

#include "NodeSearch.h"
#include "Slova.h"
#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "shell/FormParts.h"
#include "shell/Roster.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

TFormSlovaSearch::TFormSlovaSearch(Services& services) : QorForm(services, QStringLiteral("FormSlovaSearch"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("FormSlovaSearch form"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 14, false));
    resize(340, 420);

    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Search form"), this);
    Label6->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    ListFind = new QListWidget(this);
    ListFind->setObjectName(QStringLiteral("ListFind"));
    Button3 = sizedButton(QStringLiteral("Button3"), QStringLiteral("Close"), this, 100, 30);

    on(ListFind, &QListWidget::itemClicked, &TFormSlovaSearch::ListFindClick);
    on(Button3, &QPushButton::clicked, &TFormSlovaSearch::Button3Click);
    FormCanResize();
}

void TFormSlovaSearch::FormCreate()
{
    // The phrase file lies under the indexer's install root.
    const TFormSlova* slova = indexer();
    if (slova && !slova->installRoot().isEmpty())
        setFolders(slova->programFolder(), slova->installRoot());
    else
        computeFolders();
    loadPhraseList();
    setWindowTitle(LookupPhrase(QStringLiteral("FormSlovaSearch form")));
    Label6->setText(LookupPhrase(QStringLiteral("Search form")));
    Button3->setText(LookupPhrase(QStringLiteral("Close")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A small screen gets a smaller window, never one that reaches beyond its edges.
        const QRect area = screen->geometry();
        resize(qMin(width(), area.width() - 20), qMin(height(), area.height() - 40));
        // E.g. on a 1024x600 screen a 340x420 window keeps its size and goes to x (1024-340)/2 =
        // 342, y (600-420)/4*2 = 90.
        move(qMax(0, (area.width() - width()) / 2), qMax(0, (area.height() - height()) / 4 * 2));
    }
}

void TFormSlovaSearch::FormDestroy()
{
    savePhraseList();
}

TFormSlova* TFormSlovaSearch::indexer() const
{
    return services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
}

void TFormSlovaSearch::Find_the_key()
{
    // Cleared first, so an emptied key box or a closed indexer leaves no stale results.
    ListFind->clear();
    const QString key = nodesearch::normalise(Edit1->text());
    const TFormSlova* slova = indexer();
    if (key.isEmpty() || !slova)
        return;
    const QString treeFile = slova->treeFilePath();
    if (!QFileInfo(treeFile).isFile()) {
        services().dialogs().message(this, LookupPhrase(QStringLiteral("File CURRENT MENUE not exists")));
        return;
    }
    // The file on disk is searched, not the tree widget, so the results are what the indexer last
    // wrote.
    ListFind->addItems(nodesearch::find(readLines(treeFile), key));
}

void TFormSlovaSearch::ListFindClick()
{
    const QListWidgetItem* item = ListFind->currentItem();
    if (!item)
        return;
    if (TFormSlova* slova = indexer())
        slova->selectNode(nodesearch::entryIndex(item->text()));
    close();
}

void TFormSlovaSearch::Button3Click()
{
    close();
}

void TFormSlovaSearch::FormCanResize()
{
    // E.g. a 340x420 window: inner width 325, list at y 72 with height 420-118 = 302, button at
    // 72+302+5 = 379, ending at 411; small windows keep at least 50 wide and a 40 high list.
    const int w = width();
    const int inner = qMax(50, w - 15);
    Label6->setGeometry(6, 6, inner, 26);
    Edit1->setGeometry(6, 38, inner, 28);
    ListFind->setGeometry(6, 72, inner, qMax(40, height() - 72 - 46));
    Button3->setGeometry(6, ListFind->y() + ListFind->height() + 5, inner, 32);
}

void TFormSlovaSearch::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormCanResize(); });
}

bool TFormSlovaSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Every key released in the key box searches again.
    if (watched == Edit1 && event->type() == QEvent::KeyRelease)
        guard([this] { Find_the_key(); });
    return QorForm::eventFilter(watched, event);
}
