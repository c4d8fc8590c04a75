/*
 * Base dialog for the program's windows. It finds each window's phrase file from its object name
 * under the install root, and merges or removes the Russian pack in the phrase list. It turns Qt's
 * show, activate and close events into the hooks windowShown, windowActivated, FormCloseQuery and
 * FormClose, each run through guard. computeFolders or setFolders must run before any phrase or
 * pack path is built, since both paths start from m_installRoot.
 */
#include "QorForm.h"

#include "PhrasePack.h"
#include "Roster.h"
#include "platform/RichTextBox.h"
#include "platform/TextFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

QorForm::QorForm(Services& services, const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Window), m_services(services)
{
    setObjectName(name);
}

QString QorForm::phraseFile() const
{
    // For example, the window "FormHelp" reads <install root>localization/FormHelp.
    return m_installRoot + QStringLiteral("localization") + QDir::separator() + objectName();
}

void QorForm::loadPhraseList()
{
    m_phrases.load(phraseFile());
    // Only Russian needs work on load; for English the list stays as read.
    if (interfaceLanguage(m_services.settings()) == InterfaceLanguage::Russian)
        applyLanguage(InterfaceLanguage::Russian);
}

void QorForm::savePhraseList()
{
    m_phrases.save(phraseFile());
}

QString QorForm::packFile() const
{
    return m_installRoot + QStringLiteral("localization") + QDir::separator() + QStringLiteral("ru") +
           QDir::separator() + objectName();
}

QStringList QorForm::packLines() const
{
    const QString file = packFile();
    // A missing pack file gives an empty list, which applyLanguage treats as nothing to do.
    return QFileInfo::exists(file) ? readLines(file) : QStringList();
}

bool QorForm::applyLanguage(InterfaceLanguage language)
{
    const QStringList pack = packLines();
    // Returns false and leaves the phrase list untouched when the window has no pack lines.
    if (pack.isEmpty())
        return false;
    m_phrases.setLines(language == InterfaceLanguage::Russian ? withPack(m_phrases.lines(), pack)
                                                              : withoutPack(m_phrases.lines(), pack));
    return true;
}

void QorForm::computeFolders()
{
    m_programFolder = m_services.folders().programFolder;
    m_installRoot = m_services.folders().installRoot;
}

void QorForm::setFolders(const QString& programFolder, const QString& installRoot)
{
    m_programFolder = programFolder;
    m_installRoot = installRoot;
}

void QorForm::placeFullScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window falls back to a fixed 1024×768 rectangle at the origin.
    setGeometry(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
}

void QorForm::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void QorForm::showModeless()
{
    QWidget* modal = QApplication::activeModalWidget();
    // winId creates the native window, so windowHandle is not null before the window is shown.
    winId();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
}

void QorForm::appendCredits(RichTextBox* editor, int emptyLines)
{
    for (int i = 0; i < emptyLines; ++i)
        editor->addLine(QString());
    editor->addLine(LookupPhrase(QStringLiteral("Qor speed-reading trainer. Made by the Qor team.")));
    editor->addLine(LookupPhrase(QStringLiteral("www.qor-reader.example")));
    // The intro text is read from its beginning.
    editor->moveCursor(QTextCursor::Start);
}

void QorForm::showHelp(const QString& helpFile)
{
    QorForm* help = m_services.roster().window(QStringLiteral("FormHelp"));
    if (!help)
        return;
    help->setOpenArgument(helpFile);
    help->showModeless();
}

void QorForm::reject()
{
    bool allowed = true;
    guard([&] { allowed = FormCloseQuery(); });
    // FormClose runs and the dialog rejects only when FormCloseQuery returned true.
    if (!allowed)
        return;
    guard([&] { FormClose(); });
    QDialog::reject();
}

namespace {

bool isOwnedBy(const QWidget* widget, const QWidget* owner)
{
    // The walk starts at the parent, so a window never counts as owned by itself.
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

} // namespace

bool QorForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        // The window that takes the activation over is already known here.
        QWidget* next = QApplication::activeModalWidget();
        // A modal widget that is this window itself does not count; the active window is used
        // instead.
        if (!next || next == this)
            next = QApplication::activeWindow();
        // Records whether the window taking over is a child of this one, such as a message box it
        // opened.
        m_ownDialogActive = isOwnedBy(next, this);
    } else if (event->type() == QEvent::WindowActivate) {
        const bool returning = m_ownDialogActive;
        m_ownDialogActive = false;
        // Returning from one of its own child dialogs does not run windowActivated again.
        if (!returning)
            guard([this] { windowActivated(); });
    }
    return QDialog::event(event);
}

void QorForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guard([this] { windowShown(); });
}

void QorForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        // Escape clicks the cancel button only without modifiers and only while that button is
        // visible and enabled. The key is consumed in every case, so QDialog never rejects the
        // window on Escape.
        if (event->modifiers() == Qt::NoModifier && m_cancelButton && m_cancelButton->isVisible() &&
            m_cancelButton->isEnabled())
            m_cancelButton->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter clicks the focused button rather than the dialog's default button. On any other
        // widget the key is left ignored, and QDialog's default-button handling is skipped.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
