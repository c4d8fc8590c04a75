#pragma once

#include "ProgressLog.h"
#include "shell/QorForm.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QScatterSeries;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QValueAxis;

// The progress window: for each exercise that keeps a results log, a chart of its key figure by attempt with a
// moving average and the best attempt marked, and the raw lines of the log beside it. The logs are read again each
// time the window opens; it never writes them.
class TFormProgress : public QorForm
{
    Q_OBJECT

public:
    explicit TFormProgress(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    // Every phrase the window looks up, in the order of its first lookup at creation.
    static QStringList phrases();

    Exercise exercise() const { return m_exercise; }
    // What was read of an exercise's log at the last opening.
    const Progress& progress(Exercise exercise) const { return m_logs[int(exercise)]; }
    // The attempt marked on the chart (from 1), 0 for none.
    int markedAttempt() const { return m_marked; }

    QLabel* PanelTop;
    QWidget* PanelLeft;
    QListWidget* ListExercises;
    QLabel* LabelFigure;
    QLabel* LabelAttempts;
    QLabel* LabelBest;
    QLabel* LabelLast;
    QLabel* LabelAverage;
    QLabel* LabelSkipped;
    QPushButton* ButtonClose;
    QSplitter* Splitter1;
    QStackedWidget* PanelChart;
    QChartView* ChartView;
    QLabel* LabelEmpty;
    QTableWidget* TableLines;

public Q_SLOTS:
    // Reads every log again and shows the chosen exercise; runs each time the window is shown.
    void FormShow();
    // Shows the exercise chosen in the list.
    void ListExercisesClick();
    // Marks the attempt of the chosen table row on the chart.
    void TableLinesClick();
    void ButtonCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showExercise();
    void fillSummary();
    void fillChart();
    void fillTable();
    void refreshListItems();
    // The table gets the width its columns need, until the user moves the splitter.
    void fitTableWidth();
    // A phrase looked up with a number put in place of %1 (and %2).
    QString phrase(const char* english, const QString& first, const QString& second = QString());
    QString dateText(const QDateTime& when) const;
    // The attempt nearest to a point of the chart's attempt series.
    int attemptAt(const QPointF& point) const;
    void markAttempt(int attempt);

    QList<Progress> m_logs;
    Exercise m_exercise = Exercise::Karto;
    int m_marked = 0;
    int m_tableWidth = 0;

    QChart* m_chart;
    QLineSeries* m_attempts;
    QLineSeries* m_average;
    QScatterSeries* m_best;
    QScatterSeries* m_mark;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
};

// A figure as the window shows it: whole numbers without decimals, others with one.
QString figureText(double value);
