#pragma once

#include "shell/QorForm.h"

#include <QStringList>

class QPlainTextEdit;

// The analyser's intermediate results: every line of the text as the last analysis normalised it. No command of
// the program shows this window; its lines are kept and put into the memo when it is shown.
class TFormAnalizRes : public QorForm
{
    Q_OBJECT

public:
    explicit TFormAnalizRes(Services& services);

    void FormCreate() override;
    void FormDestroy() override;

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines);
    void clearLines() { setLines({}); }
    void addLines(const QStringList& lines);
    // Replaces the lines with those of a Windows-1251 line file. Throws FileError when it cannot be read.
    void loadFromFile(const QString& path);

    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillMemo();

    QStringList m_lines;
};
