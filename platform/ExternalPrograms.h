#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Other programs of the desktop: the default application of a file, a text editor, a word processor, and the
// word processor's conversion of a document into plain text.
class ExternalPrograms
{
public:
    virtual ~ExternalPrograms() = default;
    // Opens a file or an address with its default application. False when the file does not exist or no
    // application could be started for it; callers that care tell the user.
    virtual bool open(const QString& pathOrUrl) = 0;
    virtual void openInTextEditor(const QString& path) = 0;
    // Opens a document in the word processor (LibreOffice Writer), or else with its default application. False when
    // neither could be started for it.
    virtual bool openInWordProcessor(const QString& path) = 0;
    // The document's text, converted by the word processor; nothing when there is none or the conversion fails.
    virtual std::optional<QString> convertToText(const QString& path) = 0;
};

class DesktopPrograms : public ExternalPrograms
{
public:
    bool open(const QString& pathOrUrl) override;
    void openInTextEditor(const QString& path) override;
    bool openInWordProcessor(const QString& path) override;
    std::optional<QString> convertToText(const QString& path) override;

    // How long a conversion may take before it counts as failed.
    int conversionTimeoutMs = 120000;
    // How long the desktop's launcher may take to give up on a file before the opening counts as done. A launcher
    // that finds no application ends at once with an error; one that found it either ends with success or keeps
    // running while the application does.
    int launcherVerdictMs = 1500;
};

// A test double that records what was asked and answers conversions from a queue.
class RecordingPrograms : public ExternalPrograms
{
public:
    QStringList opened;
    // What open() answers: false plays a desktop with no application for the file.
    bool openSucceeds = true;
    QStringList textEditor;
    QStringList wordProcessor;
    // What openInWordProcessor() answers: false plays a desktop with neither a word processor nor an application.
    bool wordProcessorSucceeds = true;
    QStringList converted;
    QList<std::optional<QString>> conversions;

    bool open(const QString& pathOrUrl) override
    {
        opened.append(pathOrUrl);
        return openSucceeds;
    }
    void openInTextEditor(const QString& path) override { textEditor.append(path); }
    bool openInWordProcessor(const QString& path) override
    {
        wordProcessor.append(path);
        return wordProcessorSucceeds;
    }
    std::optional<QString> convertToText(const QString& path) override
    {
        converted.append(path);
        return conversions.isEmpty() ? std::nullopt : conversions.takeFirst();
    }
};
