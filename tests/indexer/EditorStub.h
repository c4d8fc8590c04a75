#pragma once

#include "indexer/PageEditor.h"
#include "indexer/ProjectFiles.h"
#include "indexer/Slova.h"
#include "platform/Dialogs.h"
#include "platform/TextFiles.h"
#include "shell/QorForm.h"
#include "shell/Roster.h"

#include <QFileInfo>

// Stands in for the indexer editor the indexer uses: loads the indexer's current page as the editor does (the
// .txt file, else the .rtf file, else an empty page of the .rtf name), writes its text back on FileSave, and when it
// closes with a change asks "Save changes to <file>?" with Yes, No and Cancel. It records what it was asked.
class EditorStub : public QorForm, public PageEditor
{
public:
    explicit EditorStub(Services& services) : QorForm(services, QStringLiteral("FormSlovaEdit_1")) {}

    void EditFileFromTree() override
    {
        const TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova"));
        const QString folder = slova->projectFolder();
        const QString name = slova->currentPageName();
        file = project::resolve(folder, name + ".txt");
        if (!QFileInfo(file).isFile())
            file = project::resolve(folder, name + ".rtf");
        text = QFileInfo(file).isFile() ? readFileBytes(file) : QByteArray();
        modified = false;
        loads.append(QFileInfo(file).fileName());
    }
    void FileSave() override
    {
        saves.append(QFileInfo(file).fileName());
        if (!text.isEmpty())
            writeFileBytes(file, text);
        modified = false;
    }
    bool isModified() const override { return modified; }
    QString fileName() const override { return file; }

    bool FormCloseQuery() override
    {
        if (!modified)
            return true;
        switch (
            services().dialogs().confirm(this, QStringLiteral("Save changes to %1?").arg(file), Buttons::YesNoCancel)) {
        case Answer::Yes:
            FileSave();
            return true;
        case Answer::No:
            return true;
        default:
            return false;
        }
    }
    void FormClose() override
    {
        if (TFormSlova* slova = services().roster().window<TFormSlova>(QStringLiteral("FormSlova")))
            slova->setEditorShown(false);
    }

    // The user types: the page's text changes and "Modified" shows.
    void type(const QByteArray& newText)
    {
        text = newText;
        modified = true;
    }

    QString file = QStringLiteral("Untitled");
    QByteArray text;
    bool modified = false;
    QStringList loads;
    QStringList saves;
};
