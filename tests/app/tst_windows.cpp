#include "app/RosterTable.h"
#include "app/RosterWindows.h"
#include "common/TestWorld.h"

#include <QAbstractButton>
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
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
