/*
 * Loads .txt and .rtf files straight into the editor. Any other document goes to the
 * external-programs service for conversion, and the plain text it returns is loaded instead.
 */
#include "OpenDocument.h"

#include "QorForm.h"
#include "platform/Dialogs.h"
#include "platform/ExternalPrograms.h"
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The wait cursor while an outside program works.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool openDocument(QorForm& window, RichTextBox* editor, const QString& path)
{
    // Only the last suffix, upper-cased, decides: "notes.Txt" and "a.tar.RTF" both take the direct
    // path.
    const QString extension = QFileInfo(path).suffix().toUpper();
    if (extension == QLatin1String("TXT") || extension == QLatin1String("RTF")) {
        editor->loadFile(path);
        return true;
    }
    std::optional<QString> text;
    {
        // The cursor object is scoped so the override cursor is restored before any message box
        // appears, even if the conversion throws.
        const WaitCursor wait;
        text = window.services().programs().convertToText(path);
    }
    if (!text) {
        window.services().dialogs().message(&window, window.LookupPhrase(QStringLiteral("Can not open the file.")));
        return false;
    }
    editor->loadPlainText(*text);
    return true;
}
