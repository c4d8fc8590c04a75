/*
 * Plays the menu movie full screen and receives its FSCommand signals. Each argument is
 * upper-cased and matched against a fixed table that says how the named window from the roster
 * opens. Commands that arrive while one is still being handled, for example while a modal trainer
 * runs, are queued and replayed in order once it returns. When a window opened from here closes,
 * keyboard focus goes back to the movie. FormCreate must run first, since it sets the folders that
 * build the movie's path and the movie's language property.
 */
#include "Menue.h"

#include "Roster.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/MoviePlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

TFormMenue::TFormMenue(Services& services) : QorForm(services, QStringLiteral("FormMenue"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Qor"));
    setStyleSheet(QStringLiteral("TFormMenue { background: #10161f; }"));

    // The notice lies under the movie and shows only where the movie cannot draw.
    Label1 = new QLabel(QStringLiteral("Please install FLASH player for playing this software"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: #e8eef5;"));
    Label1->adjustSize();

    Flash1 = new MoviePlayer(this);
    Flash1->setObjectName(QStringLiteral("Flash1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Flash1, &MoviePlayer::FSCommand, this, &TFormMenue::Flash1FSCommand);
}

void TFormMenue::FormCreate()
{
    placeFullScreen();
    computeFolders();
    // The menu has no phrase list: the movie names its tiles in the interface language first, and the window's own
    // texts come in that language.
    const InterfaceLanguage language = interfaceLanguage(services().settings());
    m_russian = language == InterfaceLanguage::Russian;
    Flash1->setMovieProperty("language", languageCode(language));
    if (m_russian) {
        Label1->setText(QStringLiteral("Установите проигрыватель FLASH, чтобы работать с программой"));
        Label1->adjustSize();
    }
    // With the install root "/opt/qor/", the movie is "/opt/qor/flash/menue_read.qml".
    Flash1->setMovie(installRoot() + QStringLiteral("flash") + QDir::separator() + QStringLiteral("menue_read.qml"));
    Flash1->Play();
    // layOut runs after the notice's text may have changed, so the label is centred at its new
    // size.
    layOut();
}

void TFormMenue::layOut()
{
    Flash1->setGeometry(rect());
    // For example, a width of 1920 and a label 600 wide give x = 660.
    Label1->move((width() - Label1->width()) / 2, (height() - Label1->height()) / 2);
}

void TFormMenue::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    layOut();
}

const QList<TFormMenue::Command>& TFormMenue::commands()
{
    // A function-local static, built once on the first call.
    static const QList<Command> table = {
        {"DOBLANKS", "FormBezProbelov", Opening::Modal},
        {"FINDWORD", "FormFindWord", Opening::Modal},
        {"BUKVA", "FormKarto", Opening::Modal},
        {"DOMINANTA", "FormDominanta", Opening::Modal},
        {"UGOL", "FormUgol", Opening::Modeless},
        {"SHULTZ", "FormShultz", Opening::Modeless},
        {"METRONOM", "Metronom", Opening::Modal},
        {"FOTO", "FormRead", Opening::Modal},
        {"INDEXER", "FormSlova", Opening::Indexer},
        {"CHASTOTA", "FormAnaliz", Opening::Modal},
        {"7BLOKS", "Form7bloks", Opening::Modal},
        {"FONT", "FormSettings", Opening::Modal},
        {"BOOK", "", Opening::Book},
        {"PROGRESS", "FormProgress", Opening::Modal},
    };
    return table;
}

QString TFormMenue::menuCommand(const QString& args)
{
    QString command = args;
    // Only a–z change, whatever the locale: "Indexer" becomes "INDEXER", while Cyrillic letters
    // stay as they are.
    for (QChar& c : command)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return command;
}

void TFormMenue::Flash1FSCommand(const QString& command, const QString& args)
{
    // A command that arrives while dispatch runs, for example from the movie during a modal
    // window's event loop, waits in the queue.
    if (m_running > 0) {
        m_pending.append({command, args});
        return;
    }
    ++m_running;
    guard([&] { dispatch(command, args); });
    --m_running;
    // Queued commands replay one at a time through this same path. Replay stops once the menu is
    // hidden, for example after "quit", and the rest of the queue is then discarded.
    while (m_running == 0 && !m_pending.isEmpty() && isVisible()) {
        const auto next = m_pending.takeFirst();
        Flash1FSCommand(next.first, next.second);
    }
    if (!isVisible())
        m_pending.clear();
}

void TFormMenue::openModal(QorForm* window)
{
    // The roster can return null for a window it cannot supply; nothing opens then.
    if (!window)
        return;
    // exec blocks in a nested event loop until the window closes, and meanwhile Flash1FSCommand
    // queues the movie's commands.
    window->exec();
    focusMovie();
}

void TFormMenue::focusMovie()
{
    // The menu stays where it is in the stack of windows: a modeless trainer still open keeps its place.
    if (!isVisible())
        return;
    activateWindow();
    Flash1->setFocus(Qt::OtherFocusReason);
}

void TFormMenue::openBook()
{
    const QString book = installRoot() + QStringLiteral("help") + QDir::separator() + QStringLiteral("book.zip");
    // Checked first so a missing book gets its own message, separate from the one shown when no
    // application opens it.
    if (!QFileInfo::exists(book)) {
        services().dialogs().message(
            this, (m_russian ? QStringLiteral("Книга не найдена: %1") : QStringLiteral("The book is missing: %1"))
                      .arg(QDir::toNativeSeparators(book)));
        return;
    }
    // A false result means no desktop application accepted the file.
    if (!services().programs().open(book))
        services().dialogs().message(
            this, (m_russian ? QStringLiteral("Ни одна программа не смогла открыть книгу %1.\n\nУстановите программу "
                                              "для ZIP-архивов (менеджер архивов, например File Roller, Ark или "
                                              "Engrampa) или откройте файл сами.")
                             : QStringLiteral("No application could open the book %1.\n\nInstall a program that opens "
                                              "ZIP archives (an archive manager such as File Roller, Ark or Engrampa), "
                                              "or open the file yourself."))
                      .arg(QDir::toNativeSeparators(book)));
}

void TFormMenue::dispatch(const QString& command, const QString& args)
{
    Roster& roster = services().roster();
    // Table rows match the upper-cased args. "quit" is matched against the command name as sent,
    // case-sensitively.
    const QString menu = menuCommand(args);

    // These four variants open the same window, passing the variant as its open argument before it
    // runs modally. They return early, so they never reach the table or the quit check.
    if (menu == QLatin1String("MIX") || menu == QLatin1String("VOWEL") || menu == QLatin1String("ZADOM") ||
        menu == QLatin1String("RANDOM")) {
        if (QorForm* izbytok = roster.window(QStringLiteral("FormIzbytok"))) {
            izbytok->setOpenArgument(menu);
            openModal(izbytok);
        }
        return;
    }

    // Every row is compared; the loop does not stop at the first match.
    for (const Command& row : commands()) {
        if (menu != QLatin1String(row.command))
            continue;
        QorForm* window = roster.window(QString::fromLatin1(row.window));
        switch (row.opening) {
        case Opening::Modal:
            openModal(window);
            break;
        case Opening::Modeless:
            if (window) {
                // UniqueConnection keeps repeated openings of the same window from connecting
                // focusMovie more than once.
                connect(window, &QDialog::finished, this, &TFormMenue::focusMovie, Qt::UniqueConnection);
                // Modeless windows return at once, so the movie keeps sending commands while they
                // stay open.
                window->showModeless();
            }
            break;
        case Opening::Indexer:
            if (window) {
                connect(window, &QDialog::finished, this, &TFormMenue::focusMovie, Qt::UniqueConnection);
                window->setOpenArgument(QStringLiteral("help/helpIndex.rtf"));
                window->show();
            }
            // The catalogue opens over the indexer, which keeps the keyboard once the catalogue closes.
            if (QorForm* catalogue = roster.window(QStringLiteral("FormSlovaDir"))) {
                // The catalogue runs modally on top of the indexer that was just shown.
                catalogue->exec();
                // Focus goes back to the movie only if the indexer is absent or closed while the
                // catalogue ran. Otherwise the indexer keeps focus, and its finished signal hands
                // it back later.
                if (!window || !window->isVisible())
                    focusMovie();
            }
            break;
        case Opening::Book:
            openBook();
            break;
        }
    }

    // "quit" closes the menu even when a table row also matched.
    if (command == QLatin1String("quit"))
        close();
}
