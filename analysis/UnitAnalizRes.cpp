/*
 * Shows a list of lines in a read-only, unwrapped plain-text view. m_lines is the only store:
 * setLines, addLines, clearLines and loadFromFile all pass through setLines, which refreshes the
 * view only while the window is visible, and showEvent fills it on each show.
 */
#include "UnitAnalizRes.h"

#include "platform/TextFiles.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormAnalizRes::TFormAnalizRes(Services& services) : QorForm(services, QStringLiteral("FormAnalizRes"))
{
    setWindowTitle(QStringLiteral("FormAnalizRes"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(600, 400);
    // Starts with a heading line and an empty line.
    m_lines = {QStringLiteral("Промежуточные результаты работы"), QString()};
    fillMemo();
}

void TFormAnalizRes::FormCreate()
{
    computeFolders();
    loadPhraseList();
}

void TFormAnalizRes::FormDestroy()
{
    savePhraseList();
}

void TFormAnalizRes::setLines(const QStringList& lines)
{
    m_lines = lines;
    if (isVisible())
        fillMemo();
}

void TFormAnalizRes::addLines(const QStringList& lines)
{
    setLines(m_lines + lines);
}

void TFormAnalizRes::loadFromFile(const QString& path)
{
    setLines(readLines(path));
}

void TFormAnalizRes::showEvent(QShowEvent* event)
{
    fillMemo();
    QorForm::showEvent(event);
}

void TFormAnalizRes::fillMemo()
{
    Memo1->setPlainText(m_lines.join(QLatin1Char('\n')));
}
