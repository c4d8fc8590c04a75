/*
 * Builds a window that charts each exercise's results log and shows the log's raw lines in a table
 * beside the chart. The constructor builds every widget with English captions. FormCreate restores
 * the saved exercise and table width and translates the fixed captions; FormDestroy stores both
 * values again. Each time the window is shown, FormShow rereads every log with readProgress, and
 * showExercise then fills the summary labels, the chart and the table for m_exercise. Picking a
 * table row and clicking a chart point both end in markAttempt, which keeps m_marked, the ring
 * series and the table selection in step; signal blockers stop table updates from calling
 * TableLinesClick again.
 */
#include "Progress.h"

#include "shell/FormParts.h"
#include "shell/SettingsStore.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>

namespace {

// One settings section holds both keys, "Exercise" and "TableWidth"; FormCreate reads them and
// FormDestroy writes them.
const QString kSection = QStringLiteral("Progress");

// The exercise list's width, and less on narrow screens, where the chart and the table need the room.
constexpr int kLeftWidth = 240;
constexpr int kNarrowLeftWidth = 200;
// resizeEvent compares this with the form's own width, not the screen's. A window 1279 pixels wide
// gets the 200-pixel list.
constexpr int kNarrowScreen = 1280;

// Colours of the chart: each attempt, the moving average, the best attempt and the attempt picked in the table.
const QColor kAttemptColour(0x8f, 0xb3, 0xd9);
const QColor kAverageColour(0x1f, 0x7a, 0x4d);
const QColor kBestColour(0xf2, 0xa9, 0x00);
const QColor kMarkColour(0xc0, 0x39, 0x2b);
// Used for the notes under the summary, the text shown when there is nothing to chart, and the
// table rows that hold no result.
const QColor kMutedText(0x5b, 0x6b, 0x5e);

// Every phrase of the window besides the captions of its controls. They are looked up at creation, so the phrase
// file lists them all after one run. No phrase begins with another, so that each finds its own line.
const char* const kPhrases[] = {
    "Attempts: %1",
    "Best: %1 (attempt %2)",
    "Last: %1",
    "Average of the last %1: %2",
    "Average of %1",
    "Best attempt",
    "Each attempt",
    "Attempt number",
    "Attempt %1: %2",
    "Skipped lines: %1",
    "Only the end of a very long log is shown.",
    "lower is better",
    "higher is better",
    "%1 attempts",
    "one attempt",
    "no results",
    "No results yet.",
    "Finish an exercise of this kind and its results will show here.",
    "No result could be read from this log.",
    "The log cannot be read.",
    "#",
    "Date",
    "Line in the log",
    "skipped",
    "This line holds no result and is not charted.",
    "Log: %1",
};

// A step of 1, 2 or 5 times a power of ten that puts at most `ticks` intervals on a span.
double niceStep(double span, int ticks)
{
    // The loop picks the first of 1, 2, 5 and 10 times the power of ten below raw that covers raw.
    // For a span of 44 and 10 ticks, raw is 4.4 and the power is 1, so 1 and 2 fall short and the
    // step is 5. A span of 199 gives raw 19.9, power 10 and a step of 20. qMax guards against a
    // zero tick count, and the 1e-9 floor keeps log10 away from zero and negative values.
    const double raw = span / qMax(1, ticks);
    const double power = std::pow(10.0, std::floor(std::log10(qMax(raw, 1e-9))));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

} // namespace

QString figureText(double value)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 1);
}

TFormProgress::TFormProgress(Services& services) : QorForm(services, QStringLiteral("FormProgress"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Progress"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 14, false));
    // The list rows, the m_logs slots and the Exercise values share one numbering. Slots are
    // indexed by int(log.exercise), and ListExercisesClick turns a row back into Exercise(row).
    // The empty slots let progress() answer before FormShow has read any log.
    for (int i = 0; i < exerciseLogs().size(); ++i)
        m_logs.append(Progress{});

    // The captions given here are English; FormCreate replaces each one with LookupPhrase of its
    // current text.
    PanelTop = makeLabel(QStringLiteral("PanelTop"), QStringLiteral("Your progress"), this);
    PanelTop->setAlignment(Qt::AlignCenter);
    PanelTop->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    PanelTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTop->setFixedHeight(41);

    PanelLeft = new QWidget(this);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    // resizeEvent sets this width again on every resize, so it only holds until the first resize.
    PanelLeft->setFixedWidth(kLeftWidth);

    ListExercises = new QListWidget(PanelLeft);
    ListExercises->setObjectName(QStringLiteral("ListExercises"));
    ListExercises->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    ListExercises->setSpacing(2);
    ListExercises->setFrameShape(QFrame::NoFrame);
    ListExercises->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListExercises->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; outline: none; }"
                       "QListWidget::item { padding: 7px 10px; border-radius: 6px; color: #1d2b22; }"
                       "QListWidget::item:hover { background: #dcf2dc; }"
                       "QListWidget::item:selected { background: #1f7a4d; color: white; }"));
    // Only the titles for now; refreshListItems adds a second line with the attempt count.
    for (const ExerciseLog& log : exerciseLogs())
        ListExercises->addItem(QString::fromLatin1(log.title));

    LabelFigure = makeLabel(QStringLiteral("LabelFigure"), QString(), PanelLeft);
    LabelFigure->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    LabelFigure->setWordWrap(true);
    LabelAttempts = makeLabel(QStringLiteral("LabelAttempts"), QString(), PanelLeft);
    LabelBest = makeLabel(QStringLiteral("LabelBest"), QString(), PanelLeft);
    LabelLast = makeLabel(QStringLiteral("LabelLast"), QString(), PanelLeft);
    LabelAverage = makeLabel(QStringLiteral("LabelAverage"), QString(), PanelLeft);
    LabelSkipped = makeLabel(QStringLiteral("LabelSkipped"), QString(), PanelLeft);
    // These three labels can hold long texts (a figure with its attempt, an average, several
    // notes), so they wrap instead of widening the panel.
    for (QLabel* label : {LabelBest, LabelAverage, LabelSkipped})
        label->setWordWrap(true);
    QPalette muted = LabelSkipped->palette();
    muted.setColor(QPalette::WindowText, kMutedText);
    LabelSkipped->setPalette(muted);

    ButtonClose = sizedButton(QStringLiteral("ButtonClose"), QStringLiteral("Exit"), PanelLeft, 120, 32);
    ButtonClose->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));

    auto* left = new QVBoxLayout(PanelLeft);
    left->setContentsMargins(10, 12, 10, 16);
    left->setSpacing(6);
    left->addWidget(ListExercises);
    left->addSpacing(10);
    left->addWidget(LabelFigure);
    left->addSpacing(4);
    for (QLabel* label : {LabelAttempts, LabelBest, LabelLast, LabelAverage, LabelSkipped})
        left->addWidget(label);
    left->addStretch(1);
    left->addWidget(ButtonClose, 0, Qt::AlignLeft);

    // Chart on the left, table on the right. Neither side can be collapsed, so a drag cannot hide
    // either one completely.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(6);

    // A stack: fillChart shows ChartView when there are figures to plot and LabelEmpty when there
    // are none.
    PanelChart = new QStackedWidget(Splitter1);
    PanelChart->setObjectName(QStringLiteral("PanelChart"));
    PanelChart->setMinimumWidth(320);

    // Created without a parent, because the QChartView built below takes it over.
    m_chart = new QChart();
    m_chart->setTheme(QChart::ChartThemeLight);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(8, 8, 12, 8));
    m_chart->setTitleFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->legend()->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 13, false));

    m_attempts = new QLineSeries(m_chart);
    QPen attemptPen(kAttemptColour, 1.5);
    m_attempts->setPen(attemptPen);
    m_attempts->setMarkerSize(7);
    m_average = new QLineSeries(m_chart);
    QPen averagePen(kAverageColour, 3.0);
    averagePen.setCapStyle(Qt::RoundCap);
    averagePen.setJoinStyle(Qt::RoundJoin);
    m_average->setPen(averagePen);
    m_best = new QScatterSeries(m_chart);
    m_best->setMarkerShape(QScatterSeries::MarkerShapeStar);
    m_best->setMarkerSize(22);
    m_best->setColor(kBestColour);
    m_best->setBorderColor(kBestColour.darker(140));
    m_mark = new QScatterSeries(m_chart);
    m_mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_mark->setMarkerSize(15);
    // The fill is transparent, so only the ring shows and the attempt point under it stays
    // visible.
    m_mark->setColor(Qt::transparent);
    m_mark->setPen(QPen(kMarkColour, 2.5));
    m_attempts->setObjectName(QStringLiteral("SeriesAttempts"));
    m_average->setObjectName(QStringLiteral("SeriesAverage"));
    m_best->setObjectName(QStringLiteral("SeriesBest"));
    m_mark->setObjectName(QStringLiteral("SeriesMark"));
    // The type is written out because the list mixes QLineSeries and QScatterSeries pointers, and
    // a plain braced list could not deduce one element type.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{m_attempts, m_average, m_best, m_mark})
        m_chart->addSeries(series);

    // Dynamic ticks follow the anchor and interval that fillChart sets for each exercise; the "%d"
    // format keeps attempt numbers whole.
    m_axisX = new QValueAxis(m_chart);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisY = new QValueAxis(m_chart);
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setTitleFont(pixelFont(QStringLiteral("MS Sans Serif"), 13, true));
        axis->setLabelsFont(pixelFont(QStringLiteral("MS Sans Serif"), 12, false));
        axis->setGridLineColor(QColor(0xe3, 0xe8, 0xe4));
        axis->setMinorGridLineVisible(false);
    }
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    // Axes must be added to the chart before a series can attach to them, which is why this comes
    // after addAxis.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{m_attempts, m_average, m_best, m_mark}) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }
    // The picked attempt needs no entry in the legend.
    for (QLegendMarker* marker : m_chart->legend()->markers(m_mark))
        marker->setVisible(false);

    ChartView = new QChartView(m_chart, PanelChart);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setFrameShape(QFrame::NoFrame);
    // fillChart gives this label a bold title and line breaks as markup.
    LabelEmpty = makeLabel(QStringLiteral("LabelEmpty"), QString(), PanelChart);
    LabelEmpty->setAlignment(Qt::AlignCenter);
    LabelEmpty->setWordWrap(true);
    LabelEmpty->setMargin(40);
    LabelEmpty->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 18, false));
    LabelEmpty->setAutoFillBackground(true);
    QPalette emptyPalette = LabelEmpty->palette();
    emptyPalette.setColor(QPalette::Window, Qt::white);
    emptyPalette.setColor(QPalette::WindowText, kMutedText);
    LabelEmpty->setPalette(emptyPalette);
    PanelChart->addWidget(ChartView);
    PanelChart->addWidget(LabelEmpty);

    // Four columns: attempt number, date, raw log line, and the figure. fillTable sets the figure
    // column's header for each exercise, which is why FormCreate leaves that caption empty.
    TableLines = new QTableWidget(0, 4, Splitter1);
    TableLines->setObjectName(QStringLiteral("TableLines"));
    TableLines->setMinimumWidth(220);
    TableLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableLines->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableLines->setSelectionMode(QAbstractItemView::SingleSelection);
    TableLines->setAlternatingRowColors(true);
    TableLines->setWordWrap(false);
    TableLines->verticalHeader()->hide();
    TableLines->verticalHeader()->setDefaultSectionSize(24);
    TableLines->horizontalHeader()->setHighlightSections(false);
    // The raw line takes what room there is; the other columns fit their contents.
    TableLines->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableLines->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    TableLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TableLines->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 13, false));

    Splitter1->addWidget(PanelChart);
    Splitter1->addWidget(TableLines);
    // When the window resizes, extra room goes to the chart; fitTableWidth decides the table's
    // share.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 8, 8);
    body->setSpacing(8);
    body->addWidget(PanelLeft);
    body->addWidget(Splitter1, 1);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(8);
    window->addWidget(PanelTop);
    window->addLayout(body, 1);

    on(ListExercises, &QListWidget::currentRowChanged, &TFormProgress::ListExercisesClick);
    on(TableLines, &QTableWidget::itemSelectionChanged, &TFormProgress::TableLinesClick);
    on(ButtonClose, &QPushButton::clicked, &TFormProgress::ButtonCloseClick);
    // The hover is ignored when state is false (the pointer left the line) or when attemptAt finds
    // no attempt. The tooltip reads like "Attempt 4: 12.5", followed by the date of every log line
    // of that attempt that has one.
    connect(m_attempts, &QXYSeries::hovered, this, [this](const QPointF& point, bool state) {
        const int attempt = attemptAt(point);
        if (!state || attempt == 0) {
            QToolTip::hideText();
            return;
        }
        const Progress& log = progress(m_exercise);
        QString text = phrase("Attempt %1: %2", QString::number(attempt), figureText(log.figures[attempt - 1]));
        for (const LogLine& line : log.lines)
            if (line.attempt == attempt && line.when.isValid())
                text += QLatin1Char('\n') + dateText(line.when);
        QToolTip::showText(QCursor::pos(), text, ChartView);
    });
    // A click rings the nearest attempt and selects its row in the table.
    connect(m_attempts, &QXYSeries::clicked, this,
            [this](const QPointF& point) { guard([&] { markAttempt(attemptAt(point)); }); });
    // Once the user drags the splitter, this value is nonzero and fitTableWidth keeps it instead
    // of measuring the columns; FormDestroy saves it.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { m_tableWidth = Splitter1->sizes().value(1); });
}

void TFormProgress::FormCreate()
{
    computeFolders();
    placeFullScreen();
    paintBackground(this, kTrainerBackground);
    paintBackground(PanelTop, kTrainerBackground);

    SettingsStore& settings = services().settings();
    const int chosen = settings.ReadInteger(kSection, QStringLiteral("Exercise"), 0);
    // Clamps a stale or edited setting into the list's rows. With four logs, a stored 7 becomes 3
    // and -2 becomes 0.
    m_exercise = Exercise(qBound(0, chosen, int(exerciseLogs().size()) - 1));
    // 0 means the splitter was never moved, so fitTableWidth measures the columns.
    m_tableWidth = settings.ReadInteger(kSection, QStringLiteral("TableWidth"), 0);

    // The phrase list must be loaded before any lookup. The loop looks up every phrase once,
    // including ones not yet on screen, so the saved list holds them all.
    loadPhraseList();
    setWindowTitle(LookupPhrase(windowTitle()));
    PanelTop->setText(LookupPhrase(PanelTop->text()));
    ButtonClose->setText(LookupPhrase(ButtonClose->text()));
    for (const QString& english : phrases())
        LookupPhrase(english);
    m_axisX->setTitleText(LookupPhrase(QStringLiteral("Attempt number")));
    m_attempts->setName(LookupPhrase(QStringLiteral("Each attempt")));
    TableLines->setHorizontalHeaderLabels({LookupPhrase(QStringLiteral("#")), LookupPhrase(QStringLiteral("Date")),
                                           LookupPhrase(QStringLiteral("Line in the log")), QString()});
    // The logs are not read yet, so every row shows "no results" until FormShow runs.
    refreshListItems();
}

// The order is window captions, then each log's title, figure and column, then kPhrases.
// removeDuplicates keeps the first copy, so a phrase shared by several logs stays at its first
// place.
QStringList TFormProgress::phrases()
{
    QStringList list = {QStringLiteral("Progress"), QStringLiteral("Your progress"), QStringLiteral("Exit")};
    for (const ExerciseLog& log : exerciseLogs())
        for (const char* english : {log.title, log.figure, log.column})
            list.append(QString::fromLatin1(english));
    for (const char* english : kPhrases)
        list.append(QString::fromUtf8(english));
    list.removeDuplicates();
    return list;
}

void TFormProgress::FormDestroy()
{
    SettingsStore& settings = services().settings();
    settings.WriteInteger(kSection, QStringLiteral("Exercise"), int(m_exercise));
    settings.WriteInteger(kSection, QStringLiteral("TableWidth"), m_tableWidth);
    savePhraseList();
}

// Uses plain text replacement rather than QString::arg: "Attempt %1: %2" with "4" and "12.5" gives
// "Attempt 4: 12.5". Only a null second argument (the default) leaves "%2" alone; an empty but
// non-null one would erase it.
QString TFormProgress::phrase(const char* english, const QString& first, const QString& second)
{
    QString text = LookupPhrase(QString::fromUtf8(english));
    text.replace(QStringLiteral("%1"), first);
    if (!second.isNull())
        text.replace(QStringLiteral("%2"), second);
    return text;
}

QString TFormProgress::dateText(const QDateTime& when) const
{
    // A fixed pattern that does not depend on the locale: minutes on a 24-hour clock, no seconds.
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void TFormProgress::resizeEvent(QResizeEvent* event)
{
    // Set before the base handler runs, so the layout uses the new width in the same pass.
    PanelLeft->setFixedWidth(width() < kNarrowScreen ? kNarrowLeftWidth : kLeftWidth);
    QorForm::resizeEvent(event);
}

void TFormProgress::showEvent(QShowEvent* event)
{
    QorForm::showEvent(event);
    // Runs on every show, not only the first, so reopening the window picks up attempts logged
    // since the last opening.
    guard([this] { FormShow(); });
}

void TFormProgress::FormShow()
{
    for (const ExerciseLog& log : exerciseLogs())
        m_logs[int(log.exercise)] = readProgress(log.exercise, programFolder());
    refreshListItems();
    // setCurrentRow emits currentRowChanged only when the row really changes. On a second opening
    // with the same exercise, the else branch is the only thing that refreshes the chart and
    // table.
    if (ListExercises->currentRow() != int(m_exercise))
        ListExercises->setCurrentRow(int(m_exercise)); // shows it through ListExercisesClick
    else
        showExercise();
    ListExercises->setFocus();
}

void TFormProgress::refreshListItems()
{
    for (const ExerciseLog& log : exerciseLogs()) {
        // Each item's text is rebuilt as the title and a count on a second line: "no results" for
        // 0, "one attempt" for 1, and "5 attempts" for 5.
        QListWidgetItem* item = ListExercises->item(int(log.exercise));
        const Progress& data = progress(log.exercise);
        QString count;
        if (data.figures.isEmpty())
            count = LookupPhrase(QStringLiteral("no results"));
        else if (data.figures.size() == 1)
            count = LookupPhrase(QStringLiteral("one attempt"));
        else
            count = phrase("%1 attempts", QString::number(data.figures.size()));
        item->setText(LookupPhrase(QString::fromLatin1(log.title)) + QLatin1Char('\n') + count);
    }
    // The whole list shows, without a scroll bar.
    int height = 2 * ListExercises->frameWidth();
    for (int row = 0; row < ListExercises->count(); ++row)
        height += ListExercises->sizeHintForRow(row) + 2 * ListExercises->spacing();
    ListExercises->setFixedHeight(height);
}

void TFormProgress::fitTableWidth()
{
    int width = m_tableWidth;
    // The measured width is the frames, the vertical scroll bar's hint, 12 pixels of slack, and
    // for each visible column the larger of its content and its header. A hidden date column adds
    // nothing.
    if (width <= 0) {
        width = 2 * TableLines->frameWidth() + TableLines->verticalScrollBar()->sizeHint().width() + 12;
        const QAbstractItemView* view = TableLines;
        for (int column = 0; column < TableLines->columnCount(); ++column)
            if (!TableLines->isColumnHidden(column))
                width += qMax(view->sizeHintForColumn(column), TableLines->horizontalHeader()->sectionSizeHint(column));
    }
    // The chart keeps at least half of the room.
    const int total = Splitter1->width() - Splitter1->handleWidth();
    // The table gets at least its 220-pixel minimum and at most half the room. For a 700-pixel
    // splitter with a 6-pixel handle, the total is 694, so a measured 500 is cut to 347. Where
    // half the room is below 220, the minimum wins.
    width = qBound(TableLines->minimumWidth(), width, qMax(TableLines->minimumWidth(), total / 2));
    // qMax keeps the chart's share from going negative when the splitter is narrower than the
    // table's minimum.
    Splitter1->setSizes({qMax(0, total - width), width});
}

void TFormProgress::ListExercisesClick()
{
    const int row = ListExercises->currentRow();
    // currentRow is -1 while no row is current; such rows and any row beyond the logs are ignored.
    if (row < 0 || row >= exerciseLogs().size())
        return;
    m_exercise = Exercise(row);
    showExercise();
}

void TFormProgress::showExercise()
{
    // A ring belongs to one exercise, so it is dropped before the new exercise is shown. fillChart
    // clears the ring series, and fillTable's signal blocker keeps its rebuild from setting a new
    // one.
    m_marked = 0;
    fillSummary();
    fillChart();
    fillTable();
}

void TFormProgress::fillSummary()
{
    const ExerciseLog& log = exerciseLog(m_exercise);
    const Progress& data = progress(m_exercise);
    LabelFigure->setText(
        LookupPhrase(QString::fromLatin1(log.figure)) + QLatin1Char('\n') +
        LookupPhrase(log.higherIsBetter ? QStringLiteral("higher is better") : QStringLiteral("lower is better")));
    // Without figures there is no best, last or average to show, so those labels are hidden and
    // only the count and the notes remain.
    const bool any = !data.figures.isEmpty();
    LabelAttempts->setText(phrase("Attempts: %1", QString::number(data.figures.size())));
    for (QLabel* label : {LabelBest, LabelLast, LabelAverage})
        label->setVisible(any);
    if (any) {
        LabelBest->setText(
            phrase("Best: %1 (attempt %2)", figureText(data.figures[data.best]), QString::number(data.best + 1)));
        LabelLast->setText(phrase("Last: %1", figureText(data.figures.constLast())));
        LabelAverage->setText(phrase("Average of the last %1: %2", QString::number(data.averageWindow),
                                     figureText(data.average.constLast())));
    }
    QStringList notes;
    if (data.skipped > 0)
        notes.append(phrase("Skipped lines: %1", QString::number(data.skipped)));
    if (data.shortened)
        notes.append(LookupPhrase(QStringLiteral("Only the end of a very long log is shown.")));
    // The log's file name is always added, so this notes label is never empty, even when nothing
    // was skipped.
    notes.append(phrase("Log: %1", QString::fromLatin1(log.fileName)));
    LabelSkipped->setText(notes.join(QLatin1Char('\n')));
}

void TFormProgress::fillChart()
{
    const ExerciseLog& log = exerciseLog(m_exercise);
    const Progress& data = progress(m_exercise);
    m_mark->clear();
    // The empty message is chosen in this order: no log found, then a read error (its text is
    // shown), then a log whose every line was skipped, and otherwise a found log with no lines,
    // which gets the same text as a missing one.
    if (data.figures.isEmpty()) {
        QString text;
        if (!data.found)
            text = LookupPhrase(QStringLiteral("No results yet.")) + QLatin1Char('\n') +
                   LookupPhrase(QStringLiteral("Finish an exercise of this kind and its results will show here."));
        else if (!data.error.isEmpty())
            text = LookupPhrase(QStringLiteral("The log cannot be read.")) + QLatin1Char('\n') + data.error;
        else if (data.skipped > 0)
            text = LookupPhrase(QStringLiteral("No result could be read from this log."));
        else
            text = LookupPhrase(QStringLiteral("No results yet.")) + QLatin1Char('\n') +
                   LookupPhrase(QStringLiteral("Finish an exercise of this kind and its results will show here."));
        // Each piece is HTML-escaped before the markup is added, so characters such as "<" in an
        // error message show as typed. Newlines then become line breaks.
        LabelEmpty->setText(
            QStringLiteral("<b>%1</b>").arg(LookupPhrase(QString::fromLatin1(log.title)).toHtmlEscaped()) +
            QStringLiteral("<br><br>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        PanelChart->setCurrentWidget(LabelEmpty);
        // Clears the previous exercise's points so they do not stay in the series behind the empty
        // message.
        m_attempts->clear();
        m_average->clear();
        m_best->clear();
        return;
    }

    // x is the attempt number from 1. data.average must hold at least as many values as
    // data.figures. low and high come from the figures alone; each average value lies between the
    // lowest and highest figure, so it fits inside them.
    const qsizetype n = data.figures.size();
    QList<QPointF> attempts, average;
    attempts.reserve(n);
    average.reserve(n);
    double low = data.figures[0], high = data.figures[0];
    for (qsizetype i = 0; i < n; ++i) {
        attempts.append(QPointF(double(i + 1), data.figures[i]));
        average.append(QPointF(double(i + 1), data.average[i]));
        low = qMin(low, data.figures[i]);
        high = qMax(high, data.figures[i]);
    }
    m_attempts->replace(attempts);
    // Beyond 80 attempts the markers would crowd the line, so only the line is drawn.
    m_attempts->setPointsVisible(n <= 80);
    m_average->replace(average);
    m_average->setName(phrase("Average of %1", QString::number(data.averageWindow)));
    m_best->replace({QPointF(double(data.best + 1), data.figures[data.best])});
    m_best->setName(LookupPhrase(QStringLiteral("Best attempt")));

    m_chart->setTitle(LookupPhrase(QString::fromLatin1(log.figure)));
    m_axisY->setTitleText(LookupPhrase(QString::fromLatin1(log.column)));

    // Attempts run from 1; a lone attempt stands in the middle.
    const double lastX = qMax<double>(2.0, double(n));
    const double stepX = niceStep(lastX - 1.0, 10);
    // A little room at each end, so the first and last markers are not cut.
    const double padX = qMax(0.5, double(n) * 0.01);
    m_axisX->setRange(n > 1 ? 1.0 - padX : 0.0, n > 1 ? lastX + padX : 2.0);
    m_axisX->setTickAnchor(0.0);
    // qMax keeps ticks on whole attempts: a step below 1, such as 0.1 for one attempt, would label
    // fractions.
    m_axisX->setTickInterval(qMax(1.0, stepX));

    // A little room above and below the values; a flat line gets room of its own.
    const double span = high - low;
    // Figures from 40 to 60 get 1.6 of padding, so the range is 38.4 to 61.6. The step is
    // niceStep(23.2, 6) = 5, and the ends round outward to 35 and 65. A flat line of zeros gets a
    // padding of 1, its bottom is lifted to 0, the step is 0.2 and the range is 0 to 1.
    const double pad = span > 0 ? span * 0.08 : qMax(1.0, std::abs(high) * 0.1);
    double bottom = low - pad, top = high + pad;
    if (low >= 0 && bottom < 0)
        bottom = 0; // no figure of these logs below 0 needs room under the axis
    const double stepY = niceStep(top - bottom, 6);
    bottom = std::floor(bottom / stepY) * stepY;
    top = std::ceil(top / stepY) * stepY;
    m_axisY->setRange(bottom, top);
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0.0);
    m_axisY->setTickInterval(stepY);
    // Steps such as 0.2 or 0.5 need one decimal in the labels; whole steps need none.
    m_axisY->setLabelFormat(stepY >= 1.0 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    PanelChart->setCurrentWidget(ChartView);
}

void TFormProgress::fillTable()
{
    const ExerciseLog& log = exerciseLog(m_exercise);
    const Progress& data = progress(m_exercise);
    // Clearing the table, resizing it and filling it can change the selection. Without the
    // blocker, each change would call TableLinesClick and set a ring that showExercise has just
    // cleared. The blocker lasts until the function returns.
    const QSignalBlocker blocker(TableLines);
    TableLines->clearContents();
    // There is one row per log line, including lines with no result, so the table can have more
    // rows than the chart has points.
    TableLines->setRowCount(int(data.lines.size()));
    TableLines->setHorizontalHeaderItem(3, new QTableWidgetItem(LookupPhrase(QString::fromLatin1(log.column))));
    // The date column is hidden for undated logs, so it also adds no width in fitTableWidth.
    TableLines->setColumnHidden(1, !data.dated);
    // When the log has no lines, the table is hidden and the chart takes the whole splitter.
    TableLines->setVisible(!data.lines.isEmpty());

    QFont lineFont(QStringLiteral("DejaVu Sans Mono"));
    // The style hint lets Qt fall back to some fixed-width font when the named one is missing, so
    // the raw lines keep their columns.
    lineFont.setStyleHint(QFont::TypeWriter);
    lineFont.setPixelSize(13);
    const QString skippedText = LookupPhrase(QStringLiteral("skipped"));
    const QString skippedTip = LookupPhrase(QStringLiteral("This line holds no result and is not charted."));
    // Highlights every row that belongs to the best attempt. Skipped rows are checked first and
    // never get the highlight.
    const int bestAttempt = data.best + 1;
    for (int row = 0; row < data.lines.size(); ++row) {
        const LogLine& line = data.lines[row];
        // Attempt 0 means the line counts as no attempt, so its number cell stays blank.
        auto* number = new QTableWidgetItem(line.attempt ? QString::number(line.attempt) : QString());
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* date = new QTableWidgetItem(line.when.isValid() ? dateText(line.when) : QString());
        auto* text = new QTableWidgetItem(line.text);
        text->setFont(lineFont);
        text->setToolTip(line.text);
        // line.figure may be empty. Rows without one show "skipped" in italics, and every cell of
        // the row gets the muted colour and the explanatory tooltip.
        auto* figure = new QTableWidgetItem(line.figure ? figureText(*line.figure) : skippedText);
        figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QList<QTableWidgetItem*> cells = {number, date, text, figure};
        if (!line.figure) {
            for (QTableWidgetItem* cell : cells) {
                cell->setForeground(kMutedText);
                cell->setToolTip(skippedTip);
            }
            QFont italic = figure->font();
            italic.setItalic(true);
            figure->setFont(italic);
        } else if (line.attempt == bestAttempt) {
            for (QTableWidgetItem* cell : cells)
                cell->setBackground(QColor(0xff, 0xf1, 0xc9));
        }
        for (int column = 0; column < cells.size(); ++column)
            TableLines->setItem(row, column, cells[column]);
    }
    // Shows the end of the log first, where its last lines are.
    TableLines->scrollToBottom();
    fitTableWidth();
}

int TFormProgress::attemptAt(const QPointF& point) const
{
    // Rounds the x value to the nearest attempt: 3.4 gives 3 and 3.6 gives 4. Anything outside 1
    // to the number of figures gives 0.
    const int attempt = int(std::lround(point.x()));
    return attempt >= 1 && attempt <= progress(m_exercise).figures.size() ? attempt : 0;
}

void TFormProgress::markAttempt(int attempt)
{
    // The mark is cleared first, so an attempt of 0 or one out of range simply removes the ring.
    // The table selection is left as it is in that case.
    m_marked = 0;
    m_mark->clear();
    const Progress& data = progress(m_exercise);
    if (attempt < 1 || attempt > data.figures.size())
        return;
    m_marked = attempt;
    m_mark->append(double(attempt), data.figures[attempt - 1]);
    // Selects the first row of that attempt only. The blocker stops this selection from calling
    // TableLinesClick again, which would run markAttempt a second time.
    for (int row = 0; row < data.lines.size(); ++row) {
        if (data.lines[row].attempt != attempt)
            continue;
        const QSignalBlocker blocker(TableLines);
        TableLines->selectRow(row);
        TableLines->scrollToItem(TableLines->item(row, 0));
        break;
    }
}

void TFormProgress::TableLinesClick()
{
    // The table allows only a single selected row, so the first range's top row is the picked row.
    const QList<QTableWidgetSelectionRange> ranges = TableLines->selectedRanges();
    const Progress& data = progress(m_exercise);
    if (ranges.isEmpty() || ranges[0].topRow() >= data.lines.size()) {
        markAttempt(0);
        return;
    }
    // A picked line that holds no attempt carries 0, so it clears the ring instead of moving it.
    markAttempt(data.lines[ranges[0].topRow()].attempt);
}

void TFormProgress::ButtonCloseClick()
{
    close();
}
