#include "ExternalPrograms.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QUrl toUrl(const QString& pathOrUrl)
{
    const QUrl url(pathOrUrl);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(pathOrUrl);
}

QString wordProcessor()
{
    for (const char* name : {"soffice", "libreoffice", "lowriter"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// A GUI editor named by $VISUAL or $EDITOR; terminal editors would start without a terminal.
QString textEditor()
{
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    static const QStringList terminalEditors = {"vi", "vim", "nvim", "nano", "emacs", "ed", "joe", "mcedit", "micro"};
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QString editor = qEnvironmentVariable(variable).trimmed();
        if (!editor.isEmpty() && !terminalEditors.contains(QFileInfo(editor.section(' ', 0, 0)).fileName()))
            return editor;
    }
    return QString();
#endif
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Runs the desktop's launcher on target and waits a moment for its verdict: an early end with an error means no
// application was found. A launcher still running after verdictMs runs the application itself and is left to it.
bool launch(const QString& launcher, const QString& target, int verdictMs)
{
    auto* process = new QProcess;
    // The application may inherit these channels; nobody reads them.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(launcher, {target});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(verdictMs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // Deleting a running QProcess kills it, so the object has no parent and goes only when the launcher ends: the
    // end of this program must not end the application the user is reading in.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}
#endif

} // namespace

bool DesktopPrograms::open(const QString& pathOrUrl)
{
    const QUrl url = toUrl(pathOrUrl);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt would hand the file to xdg-open too, but reports only whether the launcher started, not whether it found
    // an application.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!launcher.isEmpty())
        return launch(launcher, url.isLocalFile() ? url.toLocalFile() : url.toString(), launcherVerdictMs);
#endif
    return QDesktopServices::openUrl(url);
}

void DesktopPrograms::openInTextEditor(const QString& path)
{
    const QString editor = textEditor();
    if (!editor.isEmpty()) {
        QStringList arguments = QProcess::splitCommand(editor);
        const QString program = arguments.takeFirst();
        if (QProcess::startDetached(program, arguments << path))
            return;
    }
    open(path);
}

bool DesktopPrograms::openInWordProcessor(const QString& path)
{
    const QString office = wordProcessor();
    if (!office.isEmpty() && QProcess::startDetached(office, {QStringLiteral("--writer"), path}))
        return true;
    return open(path);
}

std::optional<QString> DesktopPrograms::convertToText(const QString& path)
{
    const QString office = wordProcessor();
    if (office.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    // A private folder for the result and for the office profile, so a running office instance does not take
    // the request over and nothing is left behind.
    QTemporaryDir work;
    if (!work.isValid())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(office,
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath("profile")).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                   QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), work.filePath("out"), path});
    if (!process.waitForFinished(conversionTimeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return std::nullopt;
    }
    QFile result(QDir(work.filePath("out")).filePath(QFileInfo(path).completeBaseName() + ".txt"));
    if (process.exitCode() != 0 || !result.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = result.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}
