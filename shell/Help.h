#pragma once

#include "QorForm.h"

#include <QDateTime>
#include <optional>

class RichTextBox;

// The shared help window: shows a help file (RTF or plain text) for whichever trainer asked, stays on top of the
// other windows and reads the file again each time it is shown or becomes the active window. It has no phrase list.
class TFormHelp : public QorForm
{
    Q_OBJECT

public:
    explicit TFormHelp(Services& services);

    void FormCreate() override;
    void windowActivated() override { FormActivate(); }
    void windowShown() override;
    // The help file to show: a full path, or one relative to the current folder. A window already shown loads it
    // at once, since showing it again need not activate it.
    void setOpenArgument(const QString& helpFile) override;
    const QString& helpFile() const { return m_helpFile; }

    RichTextBox* Editor;

public Q_SLOTS:
    // Loads the help file into Editor.
    void FormActivate();
    void ShowHelp();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a file was like when it was last read: a path, whether it existed, its size and time.
    struct Stamp
    {
        QString path;
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp& o) const
        {
            return path == o.path && exists == o.exists && size == o.size && modified == o.modified;
        }
    };
    static Stamp stampOf(const QString& path);

    QString m_helpFile;
    // The file as showing the window read it, until the next activation.
    std::optional<Stamp> m_shownStamp;
};
