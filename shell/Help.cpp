#include "Help.h"

#include "platform/RichTextBox.h"

#include <QFileInfo>
#include <utility>

namespace {
constexpr int kMargin = 2;
constexpr QSize kClientSize(598, 384);
} // namespace

TFormHelp::TFormHelp(Services& services) : QorForm(services, QStringLiteral("FormHelp"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(kClientSize);

    Editor = new RichTextBox(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setReadOnly(true);
    Editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TFormHelp::FormCreate()
{
    // The window has no phrase list; its caption follows the interface language.
    if (interfaceLanguage(services().settings()) == InterfaceLanguage::Russian)
        setWindowTitle(QStringLiteral("Помощь"));
    Editor->setGeometry(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
    centreOnScreen();
}

void TFormHelp::setOpenArgument(const QString& helpFile)
{
    m_helpFile = helpFile;
    if (isVisible())
        guard([this] { windowShown(); });
}

TFormHelp::Stamp TFormHelp::stampOf(const QString& path)
{
    const QFileInfo info(path);
    return Stamp{path, info.exists(), info.exists() ? info.size() : -1,
                 info.exists() ? info.lastModified() : QDateTime()};
}

void TFormHelp::windowShown()
{
    // The activation that usually follows the showing does not read the file (or report it missing) a second time.
    m_shownStamp = stampOf(m_helpFile);
    ShowHelp();
}

void TFormHelp::FormActivate()
{
    const std::optional<Stamp> shown = std::exchange(m_shownStamp, std::nullopt);
    if (shown && *shown == stampOf(m_helpFile))
        return;
    ShowHelp();
}

void TFormHelp::ShowHelp()
{
    // A file that cannot be read raises a file error and leaves the previous content.
    Editor->loadFile(m_helpFile);
}

void TFormHelp::resizeEvent(QResizeEvent* event)
{
    QorForm::resizeEvent(event);
    Editor->setGeometry(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
}
