#pragma once

#include <QFont>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;
class QTextDocument;

// The buttons of a confirmation box and the answers it gives.
enum class Buttons { YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogOptions
{
    QString title;
    // Filter in the "description|pattern;pattern|description|pattern" form, e.g. "RTF|*.rtf|Text|*.txt".
    QString filter;
    QString initialDir;
    QString fileName;
    QString defaultSuffix;
    // Offer the "Open as read-only" tick.
    bool showReadOnly = false;
    // A save dialog asks before a chosen file is replaced; off for callers that ask themselves.
    bool confirmOverwrite = true;
};

struct FileChoice
{
    QString path;
    bool readOnly = false;
};

// Message boxes and the common dialogs. Windows never call Qt's dialog statics directly: they go through this
// service so that tests can script the answers.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The box that reports an error raised inside a handler.
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual Answer confirm(QWidget* parent, const QString& text, Buttons buttons) = 0;
    virtual std::optional<FileChoice> openFile(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogOptions& options) = 0;
    // The chosen font; on Cancel the initial font. accepted (when given) tells which.
    virtual QFont font(QWidget* parent, const QFont& initial, bool* accepted = nullptr) = 0;
    // Prints the document after the print dialog, the job named title; false when the user cancelled. Without a
    // printer the dialog prints into a PDF file.
    virtual bool print(QWidget* parent, QTextDocument* document, const QString& title) = 0;
};

// Prints a document on a printer (or into the file it is set to), the job named title. Throws QorError when printing
// fails, say when the file cannot be written.
void printDocument(QTextDocument* document, QPrinter& printer, const QString& title);

// Converts a "description|patterns|..." filter into Qt's "description (patterns);;..." form.
QString qtFileFilter(const QString& filter);

// The font a font dialog opens on: the face the font is really drawn with (the designs name faces such as
// "MS Sans Serif" that a system may lack, and the dialog lists only the faces it has), its size in points (the
// dialog's unit) and its weight and slant. So the dialog shows the font being changed, and a change of size keeps
// the face and the weight.
QFont fontDialogStart(const QFont& font);
// The dialog's choice in the unit of the font it was opened for: a font sized in pixels comes back sized in pixels.
QFont fontDialogResult(const QFont& chosen, const QFont& initial);

// Gives an open or save dialog a size that shows the name, size, type and date of its files, within the screen,
// and fits the size, type and date columns to their contents whenever a folder has been read.
void sizeFileDialog(QFileDialog& dialog);

class QtDialogs : public Dialogs
{
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    Answer confirm(QWidget* parent, const QString& text, Buttons buttons) override;
    std::optional<FileChoice> openFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogOptions& options) override;
    QFont font(QWidget* parent, const QFont& initial, bool* accepted = nullptr) override;
    bool print(QWidget* parent, QTextDocument* document, const QString& title) override;
};

// A test double: records every box and answers from queues. With an empty queue, a confirmation answers
// Cancel (No for Yes/No), a file dialog and a font dialog are cancelled, printing is cancelled. A print that is
// answered true prints into the next PDF file of printFiles, when there is one.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind; // "message", "error", "confirm", "open", "save", "font", "print" (with the job's title)
        QString text;
    };

    QList<Shown> shown;
    QQueue<Answer> answers;
    QQueue<std::optional<FileChoice>> files;
    QQueue<std::optional<QFont>> fonts;
    QQueue<bool> prints;
    QQueue<QString> printFiles;
    QList<FileDialogOptions> fileOptions;

    // Texts of the message and error boxes shown so far, in order.
    QStringList messages() const;
    void clear() { shown.clear(); }

    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    Answer confirm(QWidget* parent, const QString& text, Buttons buttons) override;
    std::optional<FileChoice> openFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogOptions& options) override;
    QFont font(QWidget* parent, const QFont& initial, bool* accepted = nullptr) override;
    bool print(QWidget* parent, QTextDocument* document, const QString& title) override;
};
