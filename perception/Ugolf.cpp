/*
 * Runs the field-of-view exercise on a full-screen frameless window: two letter groups are shown
 * either side of a vertical centre line, L pixels from it, and the user types both groups run
 * together into an invisible answer box. OneStep draws a new pair through generateUgolTask and
 * moves L by Step in the direction m_sign gives (+1 after a right answer, -1 after Enter, 0
 * otherwise). It then places the groups and starts TimerShow, which hides them, and TimerWait,
 * which counts a timeout as two wrong attempts. Edit1Change checks each keystroke against the pair
 * and moves on as soon as it matches. The settings dialog writes Step, TimeShow, L and Razryad
 * straight into this window's fields.
 */
#include "Ugolf.h"

#include "UgolTask.h"
#include "Ugol_Set.h"
#include "platform/RichTextBox.h"
#include "platform/Sound.h"
#include "shell/FormParts.h"
#include "shell/ResultsLog.h"
#include "shell/Roster.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

// Changes only the WindowText role, which the label's text is drawn with, leaving the rest of the
// palette inherited.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The counters' grey, dark enough to read on the light green.
const QColor kStatusGrey(0x66, 0x6b, 0x70);
// The counters' text height on a 768 px screen; on a taller one it grows with the screen, up to what their 24 px
// spacing holds.
constexpr int kStatusPixels = 13;
constexpr int kStatusMostPixels = 19;

// Narrows a millisecond count to the int QTimer takes: negatives become 0 and anything past
// INT_MAX becomes INT_MAX, so a TimeWait of 3000000 s (3e9 ms) gives 2147483647.
int clampedMilliseconds(qint64 milliseconds)
{
    return int(std::clamp<qint64>(milliseconds, 0, std::numeric_limits<int>::max()));
}

} // namespace

TFormUgol::TFormUgol(Services& services)
    : QorForm(services, QStringLiteral("FormUgol")), Lib(kUgolDefaultLibrary), Dig(kUgolDefaultMask)
{
    // A frameless top-level window; FormCreate later makes it full screen.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Ugol training"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 17, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTrainerBackground);
    palette.setColor(QPalette::WindowText, QColor(bgrColor(0x808000)));
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new QLabel(QStringLiteral("Angle of view"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);

    // Both groups start with a 37 px font; the settings dialog's loadSettings later replaces its
    // height from the stored keys.
    QFont task = font();
    task.setPixelSize(37);
    LabelL = new QLabel(this);
    LabelL->setObjectName(QStringLiteral("LabelL"));
    LabelR = new QLabel(this);
    LabelR->setObjectName(QStringLiteral("LabelR"));
    for (QLabel* group : {LabelL, LabelR}) {
        group->setFont(task);
        setTextColour(group, Qt::black);
    }

    Label1 = new QLabel(QStringLiteral("Press Next button"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    // The answer box cannot be seen; it only holds the keyboard focus and the typed answer.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFrame(false);
    Edit1->setGeometry(0, 0, 0, 1);
    // The filter routes Enter and Backspace pressed in the box to Edit1KeyDown and Edit1KeyPress.
    Edit1->installEventFilter(this);

    const QFont small = pixelFont(QStringLiteral("MS Sans Serif"), 13, false);
    // Small grey counter labels stacked at x = 8, 24 px apart (tops 40, 64, 88); placeControls
    // later rescales their font to the screen.
    auto status = [&](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(small);
        setTextColour(label, kStatusGrey);
        label->move(8, top);
        return label;
    };
    Label_TrTrue = status("Label_TrTrue", QStringLiteral("good"), 40);
    Label_rast = status("Label_rast", QStringLiteral("curent distanse "), 64);
    Label_TrFalse = status("Label_TrFalse", QStringLiteral("bad"), 88);
    // The wrong-attempt counter stays hidden, though FormPaint keeps its text current.
    Label_TrFalse->hide();

    Editor = new RichTextBox(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setReadOnly(true);
    Editor->hide();

    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ButtonNext = button("ButtonNext", QStringLiteral("Go"));
    ButtonSet = button("ButtonSet", QStringLiteral("Settings"));
    ButtonHelp = button("ButtonHelp", QStringLiteral("Help"));
    // Help becomes usable only once the first task is started by OneStep.
    ButtonHelp->setEnabled(false);
    ButtonEnd = button("ButtonEnd", QStringLiteral("Exit"));
    ButtonStat = button("ButtonStat", QStringLiteral("Статистика"));
    ButtonStat->hide();

    TimerShow = new QTimer(this);
    TimerShow->setObjectName(QStringLiteral("TimerShow"));
    // A precise timer keeps the show time close to the set number of milliseconds.
    TimerShow->setTimerType(Qt::PreciseTimer);
    TimerWait = new QTimer(this);
    TimerWait->setObjectName(QStringLiteral("TimerWait"));

    on(ButtonNext, &QPushButton::clicked, &TFormUgol::OneStep);
    on(ButtonSet, &QPushButton::clicked, &TFormUgol::Settup);
    on(ButtonHelp, &QPushButton::clicked, &TFormUgol::ButtonHelpClick);
    on(ButtonEnd, &QPushButton::clicked, &TFormUgol::ButtonEndClick);
    on(Edit1, &QLineEdit::textChanged, &TFormUgol::Edit1Change);
    on(TimerShow, &QTimer::timeout, &TFormUgol::TimerShowTimer);
    on(TimerWait, &QTimer::timeout, &TFormUgol::TimerWaitTimer);
}

void TFormUgol::FormCreate()
{
    computeFolders();
    loadPhraseList();
    setWindowTitle(LookupPhrase(windowTitle()));
    for (QLabel* label : {Panel1, Label_TrTrue, Label_rast, Label_TrFalse})
        label->setText(LookupPhrase(label->text()));
    for (QPushButton* button : {ButtonNext, ButtonSet, ButtonHelp, ButtonEnd})
        button->setText(LookupPhrase(button->text()));

    // Starting with m_sign at 1 means the first Go moves L out by one Step and counts one right
    // attempt.
    m_rightCount = 0;
    m_shown = 0;
    m_sign = 1;
    // FormResize runs before and after going full screen: the second call recomputes the centre
    // and every position for the final size.
    FormResize();
    LabelL->clear();
    LabelR->clear();
    Label1->setText(LookupPhrase(QStringLiteral("Press Next button")));
    Label1->adjustSize();
    for (QLabel* label : {Label_TrTrue, Label_rast, Label_TrFalse})
        label->clear();
    placeFullScreen();
    FormResize();

    const QString help = installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpUgol.rtf");
    m_hasIntro = QFile::exists(help);
    // The intro box is centred over two thirds of the width and three quarters of the height:
    // 1024×768 gives a 682×576 box at (171, 96). m_hasIntro also lets FormClose show it again.
    if (m_hasIntro) {
        const int w = width() / 3 * 2;
        const int h = height() / 4 * 3;
        Editor->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
        Editor->show();
        Editor->loadFile(help);
    }
    appendCredits(Editor);
}

void TFormUgol::FormDestroy()
{
    TimerWait->stop();
    savePhraseList();
}

void TFormUgol::FormClose()
{
    // Stopping both timers keeps a closed window from clearing the groups or counting a timeout.
    TimerShow->stop();
    TimerWait->stop();
    if (m_hasIntro)
        Editor->show();
}

void TFormUgol::computeCentre()
{
    // Integer halves of the window: a width of 1366 puts the centre line at 683. The groups are
    // placed against it and paintEvent draws it.
    m_cx = width() / 2;
    m_cy = height() / 2;
}

void TFormUgol::placeControls()
{
    Panel1->setGeometry(0, 0, width(), 30);
    // The buttons form a column 150 px from the right edge and 130 px wide, 50 px apart counting
    // up from the bottom: Exit at height - 100 up to the hidden statistics button at height - 300.
    const int left = width() - 150;
    const int w = 130;
    const int h = 33;
    ButtonStat->setGeometry(left, height() - 300, w, h);
    ButtonHelp->setGeometry(left, height() - 250, w, h);
    ButtonSet->setGeometry(left, height() - 200, w, h);
    ButtonNext->setGeometry(left, height() - 150, w, h);
    ButtonEnd->setGeometry(left, height() - 100, w, h);
    // The counter font follows the screen height: 13 * 1080 / 768 = 18 px on a 1080 px screen, 13
    // px at or below 768, and never more than 19.
    const int pixels = qBound(kStatusPixels, kStatusPixels * height() / 768, kStatusMostPixels);
    for (QLabel* label : {Label_TrTrue, Label_rast, Label_TrFalse}) {
        QFont font = label->font();
        font.setPixelSize(pixels);
        label->setFont(font);
        label->adjustSize();
    }
}

void TFormUgol::FormResize()
{
    placeControls();
    computeCentre();
    update();
    Label1->adjustSize();
    // Label1 is centred horizontally, 10 px above the middle, until OneStep moves it onto the
    // centre point.
    Label1->move((width() - Label1->width()) / 2, height() / 2 - 10);
    FormPaint();
}

void TFormUgol::FormPaint()
{
    update();
    // Schedules a repaint and rewrites the three counter texts; each label is resized because its
    // text length changes with the number.
    Label_TrTrue->setText(LookupPhrase(QStringLiteral("Right attempts:")) + QLatin1Char(' ') +
                          QString::number(m_rightCount));
    Label_TrFalse->setText(LookupPhrase(QStringLiteral("Not right attempts:")) + QLatin1Char(' ') +
                           QString::number(m_wrongCount));
    Label_rast->setText(LookupPhrase(QStringLiteral("Current interval:")) + QLatin1Char(' ') +
                        QString::number(m_shown));
    for (QLabel* label : {Label_TrTrue, Label_TrFalse, Label_rast})
        label->adjustSize();
}

void TFormUgol::New_Hod()
{
    // A stored library and mask that cannot be drawn from give way to the default pair.
    const bool usable = isUsableCharacterPair(Lib, Dig);
    const UgolTask task = generateUgolTask(Razryad, usable ? Lib : kUgolDefaultLibrary, usable ? Dig : kUgolDefaultMask,
                                           services().random());
    // The pair is kept so Edit1Change can compare the typed answer with the left group followed by
    // the right one.
    m_leftGroup = task.left;
    m_rightGroup = task.right;
    computeCentre();
    update();
}

void TFormUgol::OneStep()
{
    ButtonHelp->setEnabled(true);
    Editor->hide();
    Edit1->setFocus();
    // m_sign is nonzero only after a right answer, Enter or the first Go, and each of those counts
    // one right attempt here; Edit1KeyDown offsets this for Enter on an empty box.
    if (m_sign != 0)
        ++m_rightCount;
    New_Hod();

    Label1->move(m_cx - Label1->width() / 2, m_cy);
    Label1->clear();
    Edit1->clear();

    // Wide arithmetic: the distance and the step are taken from the settings dialog without bounds.
    qint64 distance = qint64(L) + qint64(Step) * m_sign;
    m_sign = 0;
    // The distance is kept between 10 and m_cx - 30, so the right group starts at least 30 px from
    // the right edge: on a 1024 px window the upper limit is 482, and L 100 with Step 10 after
    // Enter gives 90.
    if (distance < 10)
        distance = 10;
    if (distance > m_cx - 30)
        distance = m_cx - 30;
    L = int(distance);
    // m_shown keeps the distance actually used for this task, which the counter shows, before L is
    // raised to 50 below.
    m_shown = L;

    LabelL->setText(m_leftGroup);
    LabelR->setText(m_rightGroup);
    LabelL->adjustSize();
    LabelR->adjustSize();
    // LabelL's right edge and LabelR's left edge each sit L px from the centre line, and both are
    // centred vertically on the middle.
    LabelL->move(m_cx - L - LabelL->width(), m_cy - LabelL->height() / 2);
    LabelR->move(m_cx + L, m_cy - LabelR->height() / 2);

    TimerShow->setInterval(clampedMilliseconds(TimeShow));
    // TimeWait is in seconds, hence the factor of 1000: the clamped minimum of 5 gives 5000 ms.
    TimerWait->setInterval(clampedMilliseconds(qint64(TimeWait) * 1000));
    // A show time of 0 (or less) is no timer at all: the task stays shown until the answer.
    if (TimerShow->interval() > 0)
        TimerShow->start();
    else
        TimerShow->stop();
    // Stopping TimerWait here and starting it below restarts the answer deadline from zero for
    // every task.
    TimerWait->stop();
    m_sign = 0;
    // The next task starts from 50 at the lowest; this one stays where it was put.
    if (L < 50)
        L = 50;
    TimerWait->start();
    // The moved labels repaint the window, which refreshes the status labels.
    FormPaint();
}

void TFormUgol::Edit1Change()
{
    const QString answer = Edit1->text();
    // An emptied box, as after each answer, only hides the echo.
    if (answer.isEmpty()) {
        Label1->hide();
        return;
    }
    // Label1 echoes what has been typed, recentred on the centre line at its current height.
    update();
    Label1->setText(answer);
    Label1->adjustSize();
    Label1->move(m_cx - Label1->width() / 2, Label1->y());
    Label1->show();

    // The answer must be both groups run together with the same case: groups AB and CD need ABCD.
    // A match sets m_sign to 1 so the next distance grows by Step and goes straight on to the next
    // task; any typed text that does not match yet sets m_sign to 0.
    if (answer == m_leftGroup + m_rightGroup) {
        // SaveResults runs before OneStep, so the logged TimeShow, L and Razryad belong to the
        // task just answered, with L as raised to at least 50.
        SaveResults();
        Label1->hide();
        Edit1->clear();
        m_sign = 1;
        OneStep();
        services().sound().beep(Sound::DefaultSound);
        services().sound().beep(Sound::DefaultSound);
    } else {
        m_sign = 0;
    }
}

void TFormUgol::Edit1KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!Edit1->text().isEmpty())
        ++m_wrongCount;
    else
        --m_rightCount; // OneStep adds it back: giving up on nothing typed is no attempt
    Label1->hide();
    Edit1->clear();
    // m_sign -1 makes OneStep shrink the distance by Step for the next task.
    m_sign = -1;
    FormPaint();
    OneStep();
}

void TFormUgol::Edit1KeyPress(int key)
{
    update();
    if (key == Qt::Key_Backspace)
        Edit1->setText(Edit1->text().chopped(qMin(1, int(Edit1->text().size()))));
}

void TFormUgol::TimerShowTimer()
{
    // Hides the task when the show time ends; the answer deadline keeps running and is started
    // only if it is not already counting and the window is enabled.
    Edit1->clear();
    TimerShow->stop();
    LabelL->clear();
    LabelR->clear();
    if (isEnabled() && !TimerWait->isActive())
        TimerWait->start();
    FormPaint();
}

void TFormUgol::TimerWaitTimer()
{
    // A hidden window ignores the timeout.
    if (!isVisible())
        return;
    TimerWait->stop();
    services().dialogs().message(this, LookupPhrase(QStringLiteral("Time is out.")));
    // A timeout costs two wrong attempts and clears m_sign, so the next Go keeps the same
    // distance.
    m_wrongCount += 2;
    m_sign = 0;
    FormPaint();
}

void TFormUgol::Settup()
{
    // The deadline is stopped while the settings dialog is open; the next OneStep restarts it.
    TimerWait->stop();
    if (QorForm* dialog = services().roster().window<TFormUgolSet>(QStringLiteral("FormUgolSet")))
        dialog->showModeless();
}

void TFormUgol::ButtonHelpClick()
{
    showHelp(installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("helpUgol.rtf"));
}

void TFormUgol::ButtonEndClick()
{
    // Every way of closing stops the timers and brings the intro text back (FormClose).
    reject();
}

void TFormUgol::SaveResults()
{
    // Appends one record of TimeShow, the constant 3, L and Razryad, comma-separated with a
    // trailing comma, such as "300,3,120,1,".
    AppendResult(programFolder(), QStringLiteral("resultUgol.txt"),
                 QStringLiteral("%1,3,%2,%3,").arg(TimeShow).arg(L).arg(Razryad), ResultsVariant::B);
}

void TFormUgol::paintEvent(QPaintEvent* event)
{
    QorForm::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // The base paint runs first so the one-pixel centre line is drawn over the background.
    painter.drawLine(m_cx, 0, m_cx, height());
}

void TFormUgol::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    guard([this] { FormResize(); });
}

void TFormUgol::showEvent(QShowEvent* event)
{
    QorForm::showEvent(event);
    guard([this] { FormPaint(); });
}

void TFormUgol::changeEvent(QEvent* event)
{
    QorForm::changeEvent(event);
    // The counters are refreshed whenever the window becomes active again, such as when the
    // settings dialog is closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guard([this] { FormPaint(); });
}

void TFormUgol::keyPressEvent(QKeyEvent* event)
{
    // A character typed while the window itself holds the focus sends the focus to the answer box.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        Edit1->setFocus();
        return;
    }
    QorForm::keyPressEvent(event);
}

bool TFormUgol::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([&] { Edit1KeyDown(key); });
            // Returning true keeps Enter and Backspace from reaching the box itself, so Backspace
            // is not applied twice.
            return true;
        }
        if (key == Qt::Key_Backspace) {
            guard([&] { Edit1KeyPress(key); });
            return true;
        }
        // Any other key schedules a repaint and then reaches the box as usual.
        update();
    }
    return QorForm::eventFilter(watched, event);
}
