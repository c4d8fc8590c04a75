/*
 * Puts the Dialogs interface onto Qt: QtDialogs shows real message, file, font and print dialogs,
 * and ScriptedDialogs records each request in shown and answers from queues. The free helpers
 * shape Qt's dialogs: qtFileFilter converts the pipe-separated filters of FileDialogOptions,
 * fontDialogStart and fontDialogResult convert a font to the dialog's points and back, and
 * sizeFileDialog enlarges file dialogs. Open and save share runFileDialog and differ only in
 * accept mode and file mode. Both print paths end in printDocument, which raises QorError when the
 * printer reports an error.
 */
#include "Dialogs.h"

#include "Errors.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTreeView>

QString qtFileFilter(const QString& filter)
{
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Items go in description/pattern pairs, and a last description with no pattern list after it
    // is dropped: "RTF|*.rtf|Text|*.txt" gives "RTF (*.rtf);;Text (*.txt)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Qt shows the patterns after the description; a description that already ends with them
        // ("Rich Text Files (*.RTF)") would show them twice.
        QString description = parts[i];
        const QRegularExpressionMatch match = shownPatterns.match(description);
        // The comparison is exact: "Rich Text Files (*.RTF)" with pattern "*.RTF" becomes "Rich
        // Text Files", but "(*.rtf)" with "*.RTF" stays, so the patterns show twice.
        if (match.hasMatch() && match.captured(1).split(separators, Qt::SkipEmptyParts) == patterns)
            description.truncate(match.capturedStart());
        out.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))));
    }
    return out.join(QStringLiteral(";;"));
}

QFont fontDialogStart(const QFont& font)
{
    // QFontInfo gives the face, weight, slant and point size actually used, which may differ from
    // what the font requests.
    const QFontInfo info(font);
    QFont start = font;
    start.setFamilies({});
    start.setFamily(info.family());
    start.setWeight(QFont::Weight(info.weight()));
    start.setStyle(info.style());
    // The dialog finds the style by its name: the face's own name for this weight, slant and width ("Roman",
    // "Book"), or when the face has none, the name the dialog makes of them.
    start.setStyleName(QString());
    // AnyStretch counts as Unstretched on both sides, so a font with no set stretch still matches
    // a normal-width style.
    const int stretch = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    for (const QString& style : QFontDatabase::styles(info.family())) {
        const QFont face = QFontDatabase::font(info.family(), style, 12);
        const int faceStretch = face.stretch() == QFont::AnyStretch ? QFont::Unstretched : face.stretch();
        if (face.weight() == info.weight() && face.style() == info.style() && faceStretch == stretch) {
            start.setStyleName(style);
            break;
        }
    }
    // Taken from the resolved font, so a font sized in pixels opens at its equivalent in points.
    start.setPointSizeF(info.pointSizeF());
    return start;
}

QFont fontDialogResult(const QFont& chosen, const QFont& initial)
{
    QFont result = chosen;
    if (initial.pixelSize() > 0 && chosen.pointSizeF() > 0) {
        // Points back to pixels at the rate the initial font was converted with.
        const QFontInfo info(initial);
        // Example: an initial 16-pixel font that resolves to 12 points gives 4/3 pixels per point,
        // so a chosen 10-point size returns as 13 pixels; without a point size the 96/72 rate
        // applies, and the result is never under 1 pixel.
        const qreal pixelsPerPoint = info.pointSizeF() > 0 ? info.pixelSize() / info.pointSizeF() : 96.0 / 72.0;
        result.setPixelSize(qMax(1, qRound(chosen.pointSizeF() * pixelsPerPoint)));
    }
    return result;
}

void sizeFileDialog(QFileDialog& dialog)
{
    // 960 by 600 is cut to 90% of the screen's free area, then grown back to the minimum size hint
    // so the dialog is never smaller than its layout asks for.
    QSize size(960, 600);
    if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.9;
        size = size.boundedTo(room);
    }
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));

    // The detail view of Qt's own dialog; a native dialog has none and sizes its columns itself.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    // Column 0 holds the names and keeps its width; the other columns are refitted after each
    // folder load.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        for (int column = 1; column < view->header()->count(); ++column)
            view->resizeColumnToContents(column);
    });
}

namespace {

// Message boxes carry the product name; window titles stay as each window sets them.
const QString kTitle = QStringLiteral("Qor");

std::optional<FileChoice> runFileDialog(QWidget* parent, const FileDialogOptions& options, bool save)
{
    QFileDialog dialog(parent, options.title, options.initialDir, qtFileFilter(options.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    QCheckBox* readOnly = nullptr;
    if (options.showReadOnly && !save) {
        // The read-only tick needs Qt's own dialog: the native ones cannot take extra controls.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The tick is added only when the dialog's layout is a grid, in a new row spanning all
        // columns; otherwise readOnly stays null and the choice reports not read-only.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            readOnly = new QCheckBox(QObject::tr("Open as read-only"), &dialog);
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
        }
    }
    sizeFileDialog(dialog);
    // Cancel, or an accept with no selected file, gives nullopt; only the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(), readOnly && readOnly->isChecked()};
}

} // namespace

void QtDialogs::message(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, kTitle, text);
}

void QtDialogs::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, kTitle, text);
}

Answer QtDialogs::confirm(QWidget* parent, const QString& text, Buttons buttons)
{
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton fallback = QMessageBox::Cancel;
    switch (buttons) {
    case Buttons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        fallback = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        fallback = QMessageBox::Cancel;
        break;
    case Buttons::OkCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        fallback = QMessageBox::Cancel;
        break;
    }
    QMessageBox box(QMessageBox::Question, kTitle, text, set, parent);
    // The escape button decides what Escape or closing the box returns: No for Yes/No, otherwise
    // Cancel.
    box.setEscapeButton(fallback);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Cancel and anything unexpected map to the escape button's default, so a Yes/No box never
    // answers Cancel.
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<FileChoice> QtDialogs::openFile(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, false);
}

std::optional<FileChoice> QtDialogs::saveFile(QWidget* parent, const FileDialogOptions& options)
{
    return runFileDialog(parent, options, true);
}

QFont QtDialogs::font(QWidget* parent, const QFont& initial, bool* accepted)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, fontDialogStart(initial), parent);
    if (accepted)
        *accepted = ok;
    // On Cancel the initial font comes back untouched, without passing through fontDialogResult.
    return ok ? fontDialogResult(chosen, initial) : initial;
}

void printDocument(QTextDocument* document, QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    document->print(&printer);
    // Printing itself says nothing when it fails, say when its file cannot be written.
    if (printer.printerState() == QPrinter::Error) {
        // The message names the output file only when the printer was set to print into one.
        const QString file = printer.outputFileName();
        throw QorError(
            file.isEmpty()
                ? QStringLiteral("The page could not be printed.")
                : QStringLiteral("The page could not be printed into \"%1\".").arg(QDir::toNativeSeparators(file)));
    }
}

bool QtDialogs::print(QWidget* parent, QTextDocument* document, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // Without a printer the dialog offers a PDF file only: it starts with one named after the document, among the
    // user's documents (or in the home folder when there is no folder of documents).
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Example: title "Lesson.rtf" proposes Lesson.pdf; an empty or suffix-only base such as
        // ".rtf" gives page.pdf.
        const QString base = QFileInfo(title).completeBaseName();
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath((base.isEmpty() ? QStringLiteral("page") : base) + ".pdf"));
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Printing errors reach the caller as QorError; false is returned only for a cancelled dialog.
    printDocument(document, printer, title);
    return true;
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    // Confirmations and file, font and print requests are left out; only message and error kinds
    // count.
    for (const auto& s : shown)
        if (s.kind == QLatin1String("message") || s.kind == QLatin1String("error"))
            texts.append(s.text);
    return texts;
}

void ScriptedDialogs::message(QWidget*, const QString& text)
{
    shown.append({QStringLiteral("message"), text});
}

void ScriptedDialogs::error(QWidget*, const QString& text)
{
    shown.append({QStringLiteral("error"), text});
}

Answer ScriptedDialogs::confirm(QWidget*, const QString& text, Buttons buttons)
{
    shown.append({QStringLiteral("confirm"), text});
    // The queued answer is returned as is, even when it is not one of the buttons offered.
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<FileChoice> ScriptedDialogs::openFile(QWidget*, const FileDialogOptions& options)
{
    shown.append({QStringLiteral("open"), options.title});
    fileOptions.append(options);
    // Open and save take from one shared files queue in call order, and every options object is
    // kept in fileOptions.
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<FileChoice> ScriptedDialogs::saveFile(QWidget*, const FileDialogOptions& options)
{
    shown.append({QStringLiteral("save"), options.title});
    fileOptions.append(options);
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

QFont ScriptedDialogs::font(QWidget*, const QFont& initial, bool* accepted)
{
    shown.append({QStringLiteral("font"), initial.family()});
    const std::optional<QFont> chosen = fonts.isEmpty() ? std::nullopt : fonts.dequeue();
    if (accepted)
        *accepted = chosen.has_value();
    return chosen.value_or(initial);
}

bool ScriptedDialogs::print(QWidget*, QTextDocument* document, const QString& title)
{
    shown.append({QStringLiteral("print"), title});
    // A true answer with printFiles empty returns true without printing anything.
    const bool accepted = prints.isEmpty() ? false : prints.dequeue();
    if (accepted && !printFiles.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFiles.dequeue());
        printDocument(document, printer, title);
    }
    return accepted;
}
