#include "app/RosterTable.h"
#include "app/RosterWindows.h"
#include "common/TestWorld.h"
#include "perception/Spead.h"
#include "perception/Ugolf.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QSignalSpy>

// What every window of the program shares, checked on the whole roster as the program creates it.
class TestWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escape_closesNothingButClicksCancel_data()
    {
        QTest::addColumn<QString>("name");
#define QOR_ROW(Class, Name) QTest::addRow(#Name) << QStringLiteral(#Name);
        QOR_ROSTER(QOR_ROW)
#undef QOR_ROW
    }

    // Escape never leaves an exercise or closes the help or the user settings, wherever it is typed; a settings
    // window with a Cancel button takes it as Cancel.
    void escape_closesNothingButClicksCancel()
    {
        QFETCH(QString, name);
        TestWorld world;
        world.roster.create(world.services, rosterFactories());
        QorForm* window = world.roster.window(name);
        QVERIFY(window);
        window->show();
        QAbstractButton* cancel = window->cancelButton();
        QSignalSpy cancelled(window, &QDialog::rejected);

        QList<QWidget*> targets{window};
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->focusPolicy() != Qt::NoFocus && child->window() == window)
                targets.append(child);
        for (QWidget* target : targets) {
            window->show();
            QTest::keyClick(target, Qt::Key_Escape);
            QCOMPARE(window->isVisible(), !cancel);
        }
        QCOMPARE(cancelled.count(), cancel ? targets.size() : 0);
    }

    // The settings windows that have a Cancel button hand it to Escape.
    void escape_settingsWithCancel()
    {
        TestWorld world;
        world.roster.create(world.services, rosterFactories());
        const QList<QPair<QString, QString>> windows{{"FormReaSet", "ButtonCancel"},
                                                     {"FormShultzSet", "Button2"},
                                                     {"FormUgolSet", "Button2"},
                                                     {"FormMetronomSet", "ButtonCancel"}};
        for (const auto& [name, button] : windows) {
            const QorForm* window = world.roster.window(name);
            QVERIFY2(window && window->cancelButton(), qPrintable(name));
            QCOMPARE(window->cancelButton()->objectName(), button);
        }
    }

    void russianPack_stateCaptionsAreRussian_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("caption");
        QTest::addRow("find word, prompt") << "FormFindWord"
                                           << "ButtonPrompt"
                                           << "ButtonPromptClick"
                                           << "Подсказка";
        QTest::addRow("find word, pause") << "FormFindWord"
                                          << "ButtonPouse"
                                          << "ButtonPouseClick"
                                          << "Пауза";
        QTest::addRow("excessive text, prompt") << "FormIzbytok"
                                                << "ButtonPrompt"
                                                << "ButtonPromptClick"
                                                << "Подсказка";
        QTest::addRow("blanks, prompt") << "FormBezProbelov"
                                        << "ButtonPrompt"
                                        << "ButtonPromptClick"
                                        << "Подсказка";
        QTest::addRow("blanks, pause") << "FormBezProbelov"
                                       << "ButtonPouse"
                                       << "ButtonPouseClick"
                                       << "Пауза";
    }

    // With the Russian pack, the windows whose buttons switch between two states find their Open button translated
    // and use the Russian captions of both states.
    void russianPack_stateCaptionsAreRussian()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, handler);
        QFETCH(QString, caption);
        TestWorld world;
        const QString pack = QStringLiteral(QOR_APP_DIR "/localization/ru");
        QDir(world.path(QStringLiteral("localization"))).mkpath(QStringLiteral("ru"));
        for (QDirIterator it(pack, QDir::Files); it.hasNext();) {
            const QString file = it.next();
            QVERIFY(QFile::copy(file, world.path(QStringLiteral("localization/ru/")) + it.fileName()));
        }
        world.settings.WriteString(QStringLiteral("Speed_Main"), QStringLiteral("Language"), QStringLiteral("ru"));
        world.roster.create(world.services, rosterFactories());
        QorForm* window = world.roster.window(name);
        QVERIFY(window);
        auto* stateButton = window->findChild<QAbstractButton*>(button);
        QVERIFY(stateButton);
        QCOMPARE(stateButton->text(), caption);
        QVERIFY(QMetaObject::invokeMethod(window, handler.toLatin1().constData()));
        QCOMPARE(stateButton->text(), QStringLiteral("Продолжить"));
        QVERIFY(QMetaObject::invokeMethod(window, handler.toLatin1().constData()));
        QCOMPARE(stateButton->text(), caption);
    }

    // The look of the program draws the controls only: showing a window changes no font that the window, its
    // settings or the user chose, and labels keep the colours their window gives them.
    void appearance_keepsFontsAndColours()
    {
        TestWorld world;
        world.roster.create(world.services, rosterFactories());
        for (QorForm* window : world.roster.windows()) {
            QHash<QWidget*, QFont> fonts;
            for (QWidget* child : window->findChildren<QWidget*>())
                fonts.insert(child, child->font());
            window->show();
            for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
                QVERIFY2(it.key()->font() == it.value(),
                         qPrintable(window->objectName() + QLatin1Char('/') + it.key()->objectName()));
            window->hide();
        }
        // The flash reader's frame label lies on the window's light green; the field of view's echo is teal.
        TFormRead* read = world.roster.window<TFormRead>(QStringLiteral("FormRead"));
        read->show();
        QCOMPARE(read->Label1->palette().color(QPalette::Window), kTrainerBackground);
        TFormUgol* ugol = world.roster.window<TFormUgol>(QStringLiteral("FormUgol"));
        ugol->show();
        QCOMPARE(ugol->Label1->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
