/*
 * Builds the analyser window and runs its two analyses off the window's thread. startAnalysis
 * copies the settings, the text view's lines and the hidden stop list into a shared Job, and a
 * QThread fills that Job's result, error or cancelled flag. QThread::finished then brings control
 * back to applyAnalysis, which releases the job and thread and shows the items, a message or
 * nothing. While a job runs, m_job and m_worker are both set, a timer reads the job's line
 * counters for the progress bar, and stopAnalysis can cancel and wait. The context menu marks or
 * unmarks each occurrence of a listed item in the text view.
 */
#include "UnitAnaliz.h"

#include "Frequency.h"
#include "ItemOrder.h"
#include "LineNormaliser.h"
#include "UnitAnalizRes.h"
#include "UnitAnalizSet.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"
#include "platform/UserDocument.h"
#include "shell/FormParts.h"
#include "shell/OpenDocument.h"
#include "shell/Roster.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kTopHeight = 41;
constexpr int kPanelWidth = 210;
constexpr int kButtonWidth = 170;
constexpr int kButtonHeight = 34;
constexpr int kButtonStep = 48;
constexpr int kItemHeight = 20;
// How much taller "Show word in text" makes an occurrence, in pixels.
constexpr int kHighlightGrowth = 5;
// The character format an occurrence had before "Show word in text" marked it; its presence marks the occurrence.
constexpr int kHighlightOriginal = QTextFormat::UserProperty + 1;

// Rows of the result list, kItemHeight high.
class ItemHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Keeps the width the style asks for but fixes every row at kItemHeight, which matches the
        // uniform item sizes the result list is told to assume.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight);
    }
};

// One run of the document that has a single character format throughout.
struct Piece
{
    int start;
    int length;
    QTextCharFormat format;
};

// The runs of one character format that make up [start, start + length) of the document.
QList<Piece> piecesOf(QTextDocument* document, int start, int length)
{
    QList<Piece> pieces;
    const int end = start + length;
    // Starts at the block holding start and stops at the first block that begins at or past end;
    // each fragment is clipped to [start, end). For start 10, length 5 and fragments at 8 (length
    // 4) and 12 (length 6), the pieces are {10, 2} and {12, 3}.
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from < to)
                pieces.append({from, to - from, fragment.charFormat()});
        }
    }
    return pieces;
}

// Marks an occurrence bold, red and kHighlightGrowth pixels taller, or gives a marked one its own format back.
// Whether it is marked is told by its first character.
void toggleOccurrence(QTextDocument* document, QTextCursor& cursor, int start, int length, qreal dpi)
{
    const QList<Piece> pieces = piecesOf(document, start, length);
    if (pieces.isEmpty())
        return;
    // The whole occurrence follows its first piece. If that piece is marked, marked pieces get
    // their stored format back and unmarked ones stay as they are; otherwise every piece is
    // marked.
    const bool marked = pieces.constFirst().format.hasProperty(kHighlightOriginal);
    for (const Piece& piece : pieces) {
        cursor.setPosition(piece.start);
        cursor.setPosition(piece.start + piece.length, QTextCursor::KeepAnchor);
        if (marked) {
            if (piece.format.hasProperty(kHighlightOriginal))
                cursor.setCharFormat(piece.format.property(kHighlightOriginal).value<QTextFormat>().toCharFormat());
            continue;
        }
        const QFont font = piece.format.font().resolve(document->defaultFont());
        // A font sized in pixels has no point size, so its pixel size is turned into points: 17 px
        // at 96 dpi gives 17 × 72 / 96 = 12.75 pt.
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
        QTextCharFormat format = piece.format;
        // The unchanged format is kept inside the new one, so unmarking restores it exactly, pixel
        // size included.
        format.setProperty(kHighlightOriginal, QVariant::fromValue(QTextFormat(piece.format)));
        // Cleared so that the point size set next decides the size. With the 96 dpi example, 5 px
        // adds 3.75 pt, so 12.75 pt becomes 16.5 pt.
        format.clearProperty(QTextFormat::FontPixelSize);
        format.setFontPointSize(points + kHighlightGrowth * 72.0 / dpi);
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(Qt::red));
        cursor.setCharFormat(format);
    }
}

} // namespace

// Everything one analysis needs and produces, shared through shared_ptr by the window and the
// worker's lambda, so it outlives the reset of m_job. The worker writes result, error and
// cancelled; the window reads run's line counters while it works and sets run.cancel to stop it.
struct TFormAnaliz::Job
{
    Kind kind = Kind::Words;
    QStringList lines;
    AnalysisSettings settings;
    QStringList stopList;
    AnalysisRun run;
    AnalysisResult result;
    QString error;
    bool cancelled = false;
};

TFormAnaliz::TFormAnaliz(Services& services) : QorForm(services, QStringLiteral("FormAnaliz"))
{
    setWindowTitle(QStringLiteral("Text freqency analizator"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const QFont bold = pixelFont(QStringLiteral("MS Sans Serif"), 17, true);

    PanelTop = new QLabel(QStringLiteral("Text freqency analizator"), this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setAlignment(Qt::AlignCenter);
    PanelTop->setFont(bold);
    PanelTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTop->setAutoFillBackground(true);

    Editor = new RichTextBox(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setFont(bold);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Memo2 = new QListWidget(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setFont(bold);
    Memo2->setUniformItemSizes(true);
    // Uniform sizes let the list take every row's height from one item, and the delegate makes
    // that height kItemHeight.
    Memo2->setItemDelegate(new ItemHeightDelegate(Memo2));
    Memo2->setSelectionMode(QAbstractItemView::SingleSelection);
    Memo2->setContextMenuPolicy(Qt::CustomContextMenu);

    // The stop list: hidden for the life of the window.
    Memo3 = new QListWidget(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->addItems(defaultStopList());
    Memo3->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N12 = PopupMenu1->addAction(QStringLiteral("Show word in text"));
    N12->setObjectName(QStringLiteral("N12"));
    N1 = PopupMenu1->addAction(QStringLiteral("Delete count of the words"));
    N1->setObjectName(QStringLiteral("N1"));
    // Delete count is offered only after a letter analysis; startAnalysis shows or hides it.
    N1->setVisible(false);
    connect(Memo2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo2->viewport()->mapToGlobal(pos)); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button4 =
        sizedButton(QStringLiteral("Button4"), QStringLiteral("Letters analiz"), Panel1, kButtonWidth, kButtonHeight);
    Button8 =
        sizedButton(QStringLiteral("Button8"), QStringLiteral("Word analiz"), Panel1, kButtonWidth, kButtonHeight);
    Button9 = sizedButton(QStringLiteral("Button9"), QStringLiteral("Open"), Panel1, kButtonWidth, kButtonHeight);
    Button2 = sizedButton(QStringLiteral("Button2"), QStringLiteral("Settings"), Panel1, kButtonWidth, kButtonHeight);
    ButtonHelp = sizedButton(QStringLiteral("ButtonHelp"), QStringLiteral("Help"), Panel1, kButtonWidth, kButtonHeight);
    // Help stays disabled until the first analysis starts.
    ButtonHelp->setEnabled(false);
    Button1 = sizedButton(QStringLiteral("Button1"), QStringLiteral("Exit"), Panel1, kButtonWidth, kButtonHeight);
    Button5 = sizedButton(QStringLiteral("Button5"), QStringLiteral("Save"), Panel1, kButtonWidth, kButtonHeight);
    // Save is created but stays hidden and outside the button column.
    Button5->hide();
    int y = 20;
    // The six visible buttons form a column centred in the 210-pixel panel at x = 20 and y = 20,
    // 68, 116 … 260, which leaves y = 308 for the progress bar's row, drawn at 318.
    for (QPushButton* button : {Button4, Button8, Button9, Button2, ButtonHelp, Button1}) {
        button->setFont(bold);
        button->move((kPanelWidth - kButtonWidth) / 2, y);
        y += kButtonStep;
    }

    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setGeometry((kPanelWidth - kButtonWidth) / 2, y + 10, kButtonWidth, 24);
    ProgressBar1->hide();
    m_progressTimer = new QTimer(this);
    // Every 100 ms showProgress reads the running job's counters; the timer runs only while
    // setAnalysing(true) holds.
    m_progressTimer->setInterval(100);
    connect(m_progressTimer, &QTimer::timeout, this, &TFormAnaliz::showProgress);

    on(Button4, &QPushButton::clicked, &TFormAnaliz::AnalizN);
    on(Button8, &QPushButton::clicked, &TFormAnaliz::Analiz);
    on(Button9, &QPushButton::clicked, &TFormAnaliz::Button9Click);
    on(Button2, &QPushButton::clicked, &TFormAnaliz::Button2Click);
    on(ButtonHelp, &QPushButton::clicked, &TFormAnaliz::ButtonHelpClick);
    on(Button1, &QPushButton::clicked, &TFormAnaliz::Button1Click);
    on(N12, &QAction::triggered, &TFormAnaliz::N11Click);
    on(N1, &QAction::triggered, &TFormAnaliz::N1Click);
}

TFormAnaliz::~TFormAnaliz()
{
    // The worker thread must end before the Job it writes and the window it reports to go away.
    stopAnalysis();
}

QString TFormAnaliz::helpFileName()
{
    // Relative to the install root, which FormCreate and ButtonHelpClick put in front.
    return QStringLiteral("help") + QDir::separator() + QStringLiteral("HelpAnaliz.rtf");
}

QString TFormAnaliz::workingFile(const QString& name) const
{
    return programFolder() + name;
}

TFormAnalizRes* TFormAnaliz::intermediate() const
{
    return services().roster().window<TFormAnalizRes>(QStringLiteral("FormAnalizRes"));
}

TFormAnalizSet* TFormAnaliz::settingsDialog() const
{
    return services().roster().window<TFormAnalizSet>(QStringLiteral("FormAnalizSet"));
}

void TFormAnaliz::FormCreate()
{
    // The folders come first, since installRoot and the working files depend on them.
    computeFolders();
    placeFullScreen();
    layOut();
    paintBackground(this, kTrainerBackground);

    loadPhraseList();
    const QString title = LookupPhrase(QStringLiteral("Text freqency analizator"));
    setWindowTitle(title);
    PanelTop->setText(title);
    // Each button's English caption is the key looked up in the phrase list.
    for (QPushButton* button : {Button4, Button8, Button9, Button2, ButtonHelp, Button1})
        button->setText(LookupPhrase(button->text()));
    N12->setText(LookupPhrase(N12->text()));
    N1->setText(LookupPhrase(N1->text()));

    // The result list starts with one heading line until an analysis fills it.
    Memo2->clear();
    Memo2->addItem(LookupPhrase(QStringLiteral("The results of the program")));

    const QString help = installRoot() + helpFileName();
    // The help file, when present, is the first text shown in the text view, with the credits
    // after it.
    if (QFileInfo::exists(help))
        Editor->loadFile(help);
    appendCredits(Editor);

    OpenDialog1.filter = QString::fromLatin1(kFileFilter);
    OpenDialog1.initialDir = installRoot() + QStringLiteral("help") + QDir::separator();
}

void TFormAnaliz::FormDestroy()
{
    // The worker is stopped before the stop list and text view are read and saved.
    stopAnalysis();
    QStringList stopList;
    for (int i = 0; i < Memo3->count(); ++i)
        stopList.append(Memo3->item(i)->text());
    // The stop list is saved sorted; the text view is saved as rich text to test.txt.
    ItemOrder().sort(stopList);
    writeLines(workingFile(QStringLiteral("stoplist.txt")), stopList);
    Editor->saveFile(workingFile(QStringLiteral("test.txt")), RichTextBox::Format::Rich);
    savePhraseList();
}

void TFormAnaliz::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    layOut();
}

void TFormAnaliz::layOut()
{
    const int w = width();
    const int h = height();
    // The panel takes a 210-pixel strip on the right below the title bar; the text view gets the
    // upper half of the rest and the result list what remains. For 1024 × 768: left = 814, the
    // text view spans y 41 to 425 and the list 425 to 768.
    const int left = qMax(0, w - kPanelWidth);
    PanelTop->setGeometry(0, 0, w, kTopHeight);
    Panel1->setGeometry(left, kTopHeight, kPanelWidth, qMax(0, h - kTopHeight));
    Editor->setGeometry(0, kTopHeight, left, h / 2);
    Memo2->setGeometry(0, kTopHeight + h / 2, left, qMax(0, h - kTopHeight - h / 2));
}

AnalysisSettings TFormAnaliz::currentSettings() const
{
    AnalysisSettings settings;
    settings.letterCount = letterCount;
    settings.minWordLength = minWordLength;
    // Without the settings dialog the markers and switches keep the defaults of AnalysisSettings.
    if (const TFormAnalizSet* dialog = settingsDialog()) {
        settings.endingMarker = dialog->EditEnd->text();
        settings.shortMarker = dialog->EditErase->text();
        settings.replaceEndings = dialog->ChB_end->isChecked();
        settings.replacePrefixes = dialog->ChB_start->isChecked();
    }
    // The affix files are read again for every analysis, so edits to them take effect on the next
    // start.
    settings.endings = readAffixList(workingFile(QStringLiteral("_end.txt")));
    settings.prefixes = readAffixList(workingFile(QStringLiteral("_start.txt")));
    return settings;
}

void TFormAnaliz::Analiz()
{
    startAnalysis(Kind::Words);
}

void TFormAnaliz::AnalizN()
{
    startAnalysis(Kind::Letters);
}

void TFormAnaliz::startAnalysis(Kind kind)
{
    // One analysis at a time: a start while one runs does nothing.
    if (m_job)
        return;
    ButtonHelp->setEnabled(true);
    N1->setVisible(kind == Kind::Letters);
    // The intermediate window loses the previous run's lines before this one adds its own.
    if (TFormAnalizRes* res = intermediate())
        res->clearLines();

    // Settings, text lines and stop list are copied now, so the worker never touches a widget and
    // later edits don't change a run in progress.
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->settings = currentSettings();
    job->lines = textLines(documentText(Editor->document()));
    for (int i = 0; i < Memo3->count(); ++i)
        job->stopList.append(Memo3->item(i)->text());

    m_job = job;
    // The lambda holds its own reference to the job. A cancelled run ends with AnalysisCancelled;
    // QorError and std::exception failures become the message in job->error.
    m_worker = QThread::create([job] {
        try {
            job->result = job->kind == Kind::Words
                              ? wordAnalysis(job->lines, job->settings, job->stopList, &job->run)
                              : letterAnalysis(job->lines, job->settings, job->stopList, &job->run);
        } catch (const AnalysisCancelled&) {
            job->cancelled = true;
        } catch (const QorError& e) {
            job->error = e.message();
        } catch (const std::exception& e) {
            job->error = QString::fromLocal8Bit(e.what());
        }
    });
    // finished is sent from the worker thread, so applyAnalysis runs queued on the window's thread
    // after the lambda has returned.
    connect(m_worker, &QThread::finished, this, &TFormAnaliz::applyAnalysis);
    setAnalysing(true);
    m_worker->start();
}

void TFormAnaliz::applyAnalysis()
{
    // The job leaves m_job first, so analysisRunning() is false and a new start is accepted by the
    // time results are shown.
    const std::shared_ptr<Job> job = std::move(m_job);
    m_job.reset();
    if (m_worker) {
        // deleteLater rather than delete, because this runs from the thread's own finished signal.
        m_worker->deleteLater();
        m_worker = nullptr;
    }
    setAnalysing(false);
    // A cancelled run shows nothing. Otherwise the normalised lines go to the intermediate window
    // even when the run failed, then the error, "Find nothing" for an empty letter result, or the
    // items are shown; an empty word result just empties the list.
    if (job && !job->cancelled) {
        guard([&] {
            if (TFormAnalizRes* res = intermediate())
                res->addLines(job->result.normalisedLines);
            if (!job->error.isEmpty()) {
                services().dialogs().message(this, LookupPhrase(job->error));
            } else if (job->kind == Kind::Letters && job->result.items.isEmpty()) {
                services().dialogs().message(this, LookupPhrase(QStringLiteral("Find nothing")));
            } else {
                showResults(job->result.items);
            }
        });
    }
    // Sent in every case, cancelled included, which waitForAnalysis depends on.
    Q_EMIT analysisFinished();
}

void TFormAnaliz::stopAnalysis()
{
    if (!m_worker)
        return;
    // m_job is set whenever m_worker is. The flag asks the worker to stop; disconnecting keeps
    // applyAnalysis from running for a job being thrown away, and wait blocks until the lambda has
    // returned, so the thread can be deleted at once.
    m_job->run.cancel = true;
    disconnect(m_worker, nullptr, this, nullptr);
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    m_job.reset();
    setAnalysing(false);
}

void TFormAnaliz::waitForAnalysis()
{
    if (!m_job)
        return;
    // A nested event loop keeps the window answering and quits on analysisFinished, which
    // applyAnalysis sends after the results are shown.
    QEventLoop loop;
    connect(this, &TFormAnaliz::analysisFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TFormAnaliz::setAnalysing(bool analysing)
{
    // Only the two analyses and Open are blocked; Settings and Exit stay usable.
    for (QPushButton* button : {Button4, Button8, Button9})
        button->setEnabled(!analysing);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(analysing);
    if (analysing)
        m_progressTimer->start();
    else
        m_progressTimer->stop();
}

void TFormAnaliz::showProgress()
{
    if (!m_job)
        return;
    // For 50 of 200 lines the bar shows 50 × 90 / 200 = 22; the 64-bit product keeps done × 90
    // from overflowing int.
    const int total = m_job->run.linesTotal;
    const int done = m_job->run.linesDone;
    // The last tenth is the sorting.
    ProgressBar1->setValue(total > 0 ? int(qint64(done) * 90 / total) : 0);
}

void TFormAnaliz::showResults(const QStringList& items)
{
    // The list shows the lines as read back from res.txt through decodeWorkingLines, so it matches
    // the file's content rather than the items as computed.
    const QString path = workingFile(QStringLiteral("res.txt"));
    writeFileBytes(path, encodeWorkingLines(items));
    const QStringList loaded = decodeWorkingLines(readFileBytes(path));
    Memo2->clear();
    Memo2->addItems(loaded);
}

void TFormAnaliz::Button9Click()
{
    const std::optional<FileChoice> choice = services().dialogs().openFile(this, OpenDialog1);
    // A cancelled file dialog changes nothing.
    if (!choice)
        return;
    loadDocument(*this, choice->path, {Editor});
    Editor->moveCursor(QTextCursor::Start);
}

void TFormAnaliz::Button2Click()
{
    if (TFormAnalizSet* dialog = settingsDialog())
        dialog->exec();
}

void TFormAnaliz::N11Click()
{
    const QList<QListWidgetItem*> selected = Memo2->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item counts; showWordTarget gives the text searched for in the view.
    const QString w = showWordTarget(selected.constFirst()->text());
    // The document's text has one character for each of the document's positions.
    const QList<qsizetype> positions = occurrencesOf(documentText(Editor->document()), w);
    QTextDocument* document = Editor->document();
    QTextCursor cursor(document);
    // All toggles form one edit block, so a single undo reverts them together.
    cursor.beginEditBlock();
    for (const qsizetype position : positions)
        toggleOccurrence(document, cursor, int(position), int(w.size()), Editor->logicalDpiY());
    cursor.endEditBlock();
    // The cursor is put on the first occurrence so the view scrolls to it.
    if (!positions.isEmpty()) {
        QTextCursor first(document);
        first.setPosition(int(positions.constFirst()));
        Editor->setTextCursor(first);
        Editor->ensureCursorVisible();
    }

    // vhozdenia is written empty and then loaded, which leaves the intermediate window with no
    // lines.
    const QString path = workingFile(QStringLiteral("vhozdenia"));
    writeFileBytes(path, QByteArray());
    if (TFormAnalizRes* res = intermediate())
        res->loadFromFile(path);
}

void TFormAnaliz::N1Click()
{
    QStringList items;
    items.reserve(Memo2->count());
    // withoutCount strips each line's number; the stripped items are then put in ItemOrder's
    // order.
    for (int i = 0; i < Memo2->count(); ++i)
        items.append(withoutCount(Memo2->item(i)->text()));
    ItemOrder().sort(items);
    Memo2->clear();
    Memo2->addItems(items);
}

void TFormAnaliz::ButtonHelpClick()
{
    showHelp(installRoot() + helpFileName());
}

void TFormAnaliz::Button1Click()
{
    close();
}
