/*
 * Drives the real Qt font and file dialogs to check how the platform layer opens them and reads
 * their results. whenModal arms a zero-delay timer that waits for the dialog to become modal, acts
 * on it, then accepts or rejects it. Because of this, it has to be called before the blocking call
 * that opens the dialog. sizeEdit finds the font dialog's size field for that step. The tests
 * cover QtDialogs::font, the fontDialogStart/fontDialogResult size conversion and the layout that
 * sizeFileDialog gives a non-native file dialog.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {

// Runs `step` on the modal dialog once it is open, then lets it end with `accept`.
void whenModal(std::function<void(QDialog*)> step, bool accept)
{
    // A zero-delay timer only fires once an event loop runs, which here is the modal dialog's own
    // loop started by the call under test.
    QTimer::singleShot(0, [step, accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no modal dialog is up yet, the timer is armed again, so the check repeats on each
        // event-loop pass until one appears.
        if (!dialog) {
            whenModal(step, accept);
            return;
        }
        // A failing QVERIFY inside step only returns from step, so the dialog is still ended on
        // the next line and the blocked call can return.
        step(dialog);
        accept ? dialog->accept() : dialog->reject();
    });
}

// Returns the first line edit whose validator is a QIntValidator, or null if the dialog has none.
QLineEdit* sizeEdit(QDialog* dialog)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator()))
            return edit;
    return nullptr;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontDialog_opensOnTheFontAndASizeChangeKeepsFaceAndWeight_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        // Faces the designs name, which this system may lack, and one it has.
        QTest::addRow("MS Sans Serif, bold") << "MS Sans Serif" << 17 << true;
        QTest::addRow("Courier, bold") << "Courier" << 20 << true;
        QTest::addRow("Arial, bold, 37 px") << "Arial" << 37 << true;
        // The first family the font database lists, so at least one row uses a face that is surely
        // installed.
        QTest::addRow("a face of the system, normal") << QFontDatabase::families().value(0) << 24 << false;
    }

    void fontDialog_opensOnTheFontAndASizeChangeKeepsFaceAndWeight()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFont initial(family);
        initial.setPixelSize(pixels);
        initial.setBold(bold);
        // The family the font really resolves to, since a named face this system lacks is replaced
        // by another.
        const QString shownFamily = QFontInfo(initial).family();

        QtDialogs dialogs;
        QFont opened;
        // Armed before dialogs.font, which blocks until the dialog ends; the step records what the
        // dialog opened on and types 40 into the size field.
        whenModal(
            [&](QDialog* dialog) {
                auto* fontDialog = qobject_cast<QFontDialog*>(dialog);
                QVERIFY(fontDialog);
                opened = fontDialog->currentFont();
                QLineEdit* size = sizeEdit(dialog);
                QVERIFY(size);
                size->setText(QStringLiteral("40"));
            },
            true);
        bool accepted = false;
        const QFont chosen = dialogs.font(nullptr, initial, &accepted);

        QVERIFY(accepted);
        QCOMPARE(opened.family(), shownFamily);
        QCOMPARE(opened.bold(), bold);
        // Upright and of normal width, as the initial font: not the face's first bold style.
        QCOMPARE(opened.style(), QFont::StyleNormal);
        QVERIFY(opened.stretch() == QFont::AnyStretch || opened.stretch() == QFont::Unstretched);
        // The dialog shows points, so its size must match the initial pixel size resolved to whole
        // points.
        QCOMPARE(qRound(opened.pointSizeF()), QFontInfo(initial).pointSize());
        QCOMPARE(chosen.family(), shownFamily);
        QCOMPARE(chosen.bold(), bold);
        QCOMPARE(chosen.style(), QFont::StyleNormal);
        // Sized in pixels as it came, at the new size.
        QVERIFY(chosen.pixelSize() > 0);
        // Expected pixels keep the initial font's pixel-to-point ratio. For example, at 96 dpi, 17
        // px is 12.75 pt, so 40 pt gives 40 * 17 / 12.75 = 53.3, which rounds to 53.
        QCOMPARE(chosen.pixelSize(), qRound(40 * QFontInfo(initial).pixelSize() / QFontInfo(initial).pointSizeF()));
    }

    void fontDialog_cancelGivesTheInitialFont()
    {
        QFont initial(QStringLiteral("MS Sans Serif"));
        initial.setPixelSize(17);
        QtDialogs dialogs;
        // The size is changed, but the dialog is rejected, so the change must not reach the
        // result.
        whenModal([](QDialog* dialog) { sizeEdit(dialog)->setText(QStringLiteral("40")); }, false);
        // Starts as true so the test shows that font writes false on cancel.
        bool accepted = true;
        QCOMPARE(dialogs.font(nullptr, initial, &accepted), initial);
        QVERIFY(!accepted);
    }

    void fontDialogResult_unchangedSizeComesBackInPixels_data()
    {
        QTest::addColumn<int>("pixels");
        for (int pixels : {8, 12, 17, 20, 23, 32, 37, 64})
            QTest::addRow("%d px", pixels) << pixels;
    }

    void fontDialogResult_unchangedSizeComesBackInPixels()
    {
        QFETCH(int, pixels);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixels);
        font.setBold(true);
        // The dialog lists whole points: the size comes back from the rounded point size.
        QFont shown = fontDialogStart(font);
        shown.setPointSize(qRound(shown.pointSizeF()));
        QCOMPARE(fontDialogResult(shown, font).pixelSize(), pixels);
    }

    void fileDialog_showsEveryColumnWhole()
    {
        QTemporaryDir dir;
        // A long name and a 14000-byte size give the name and size columns wide texts to fit.
        QFile file(dir.filePath(QStringLiteral("a rather long file name of a text.rtf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(14000, 'x'));
        file.close();

        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path(), QStringLiteral("RTF (*.rtf)"));
        // Only the non-native dialog has a QTreeView that can be checked.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        sizeFileDialog(dialog);
        dialog.show();

        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(dialog.width() <= room.width() && dialog.height() <= room.height());
        // At least 900 pixels wide, or nine tenths of the screen when that is smaller.
        QVERIFY(dialog.width() >= qMin(900, room.width() * 9 / 10));

        auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(tree);
        // What a column needs to show its texts whole (public through the base class).
        const QAbstractItemView* view = tree;
        // The file system model fills in asynchronously, so this waits until the file's row is
        // listed.
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        // Columns 1 to 3 are size, type and date in QFileDialog's detail view; sizes are retried
        // while the header settles.
        for (int column = 1; column <= 3; ++column)
            QTRY_VERIFY2(tree->header()->sectionSize(column) >= view->sizeHintForColumn(column),
                         qPrintable(QStringLiteral("column %1").arg(column)));
        // The name keeps room too.
        QVERIFY(tree->header()->sectionSize(0) >= view->sizeHintForColumn(0));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
