/*
 * Checks the shared desktop helpers: message boxes, the hidden gesture, the path dialog, window
 * placement, flagged list entries and the end of the program. Calls that open a dialog block until
 * it closes, so the tests register their answers and checks beforehand and have them run while the
 * dialog is up.
 */
#include "desktop/application.h"
#include "desktop/column_list.h"
#include "desktop/controls.h"
#include "desktop/gesture.h"
#include "desktop/path_dialog.h"
#include "desktop/placement.h"
#include "support/boards.h"
#include "support/gui.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

using namespace desktop;
using namespace support;

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void boxesSpeakGermanAndShowTextAsItIs()
    {
        Boxes boxes;
        // There is one answer for two questions: the first returns true, the second finds none
        // left and must return false.
        boxes.answers = {QMessageBox::Yes};
        boxes.meanwhile = [] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QCOMPARE(box->button(QMessageBox::Yes)->text(), "&Ja");
            QCOMPARE(box->textFormat(), Qt::PlainText);
        };
        QVERIFY(askYesNo("", "<b>?"));
        QVERIFY(!askYesNo("", "<b>?"));
        // Parsing the tooltip as HTML must give back the exact text, so its angle bracket and
        // ampersand have to be escaped.
        QCOMPARE(QTextDocumentFragment::fromHtml(plainToolTip("<b>A & B")).toPlainText(), "<b>A & B");
    }

    void onlyTheExactGestureCounts()
    {
        QWidget widget;
        int count = 0;
        onHiddenGesture(&widget, [&count] { ++count; });
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
        QTest::mouseClick(&widget, Qt::LeftButton, both);
        QTest::mouseClick(&widget, Qt::RightButton, Qt::ControlModifier);
        // An additional modifier spoils the gesture just as a missing one does.
        QTest::mouseClick(&widget, Qt::RightButton, both | Qt::ShiftModifier);
        QCOMPARE(count, 0);
        QTest::mouseClick(&widget, Qt::RightButton, both);
        QCOMPARE(count, 1);
    }

    void thePathDialogSaysWhatToLookFor()
    {
        QTemporaryDir laptop;
        const QString table = laptop.filePath("Quendrix/ext_tt_Ausw.dbf");
        QDir().mkpath(laptop.filePath("Quendrix"));
        QFile(table).open(QIODevice::WriteOnly);
        QString label;
        // The label is copied out while the dialog lives and compared after the call has returned.
        whenDialogOpens("Pfadsuche", [&](QDialog& dialog) {
            label = child<QLabel>(dialog, "fileNameLabel").text();
            child<QLineEdit>(dialog, "fileNameEdit").setText(table);
            dialog.accept();
        });
        QWidget window;
        // The user picks a file, but the result is its folder, with the separators of the
        // platform.
        QCOMPARE(askForTableFolder(&window, {}), QDir::toNativeSeparators(laptop.filePath("Quendrix")));
        QCOMPARE(label, "Pfadsuche: Ext_...");

        whenAskedForFile("");
        QCOMPARE(askForTableFolder(&window, {}), std::nullopt);
    }

    void aDialogStandsBesideTheMainWindow()
    {
        QWidget mainWindow;
        QWidget dialog;
        mainWindow.resize(200, 180);
        dialog.resize(220, 400);

        mainWindow.move(1300, 700);
        placeBeside(dialog, mainWindow, 1600);
        // To the right the dialog would end at 1300 + 200 + 220 = 1720, beyond 1600, so it goes to
        // the left with a gap of 15: 1300 - 220 - 15 = 1065. The lower edges align: 700 + 180 -
        // 400 = 480.
        QCOMPARE(dialog.pos(), QPoint(1065, 480));

        mainWindow.move(30, 20);
        placeBeside(dialog, mainWindow, 1600);
        // Here the right side has room, at 30 + 200 = 230. Aligned lower edges would give 20 + 180
        // - 400 = -200, above the screen, and 250 is expected instead.
        QCOMPARE(dialog.pos(), QPoint(230, 250));
    }

    void aFlaggedEntryIsReadableOnItsList_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("light grey") << QColor(240, 240, 240);
        QTest::newRow("a dark desktop theme") << QColor(30, 30, 30);
        QTest::newRow("a grey dark theme") << QColor(60, 63, 65);
    }

    void aFlaggedEntryIsReadableOnItsList()
    {
        QFETCH(QColor, ground);
        ColumnList list(nullptr, "List2", {2});
        QPalette colors = list.palette();
        colors.setColor(QPalette::Base, ground);
        list.setPalette(colors);
        // The third text flags an entry and becomes its tooltip; the second row has none.
        list.setRows({{"07", " 6", "fehlt zurzeit"}, {"01", " 4"}});
        const QAbstractItemModel& shown = *list.model();
        const QColor ink = shown.index(0, 0).data(Qt::ForegroundRole).value<QColor>();
        QVERIFY2(contrast(ink, ground) >= 4.5, qPrintable(ink.name() + " on " + ground.name()));
        QCOMPARE(shown.index(0, 0).data(Qt::ToolTipRole).toString(), "fehlt zurzeit");
        // An entry without a flag sets no colour and leaves it to the list's palette.
        QVERIFY(!shown.index(1, 0).data(Qt::ForegroundRole).isValid());
    }

    void closingTheMainWindowEndsTheProgramEvenBehindABox()
    {
        QWidget mainWindow;
        QTimer::singleShot(0, [&mainWindow] {
            // The close is queued before the box opens, because showMessage() does not return by
            // itself. The event loop of the box then delivers it.
            QTimer::singleShot(0, &mainWindow, &QWidget::close);
            showMessage({.text = "waits for ever"});
        });
        // The cast holds only while the test's main function creates a desktop::Application.
        QCOMPARE(static_cast<Application*>(qApp)->Start_Now(mainWindow), 0);
    }
};

GUI_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
