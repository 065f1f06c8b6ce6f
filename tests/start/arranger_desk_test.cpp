#include "desktop/column_list.h"
#include "exchange/share_reading.h"
#include "support/desk.h"
#include "support/slow_folder.h"
#include "tavlora.h"

#include <QScreen>

using namespace support;
using namespace std::chrono_literals;
using desktop::ColumnList;

namespace {

QStringList texts(const QDialog& arranger, const QString& list)
{
    QStringList shown;
    for (const QStringList& row : child<ColumnList>(arranger, list).rows())
        shown << row.value(0).trimmed();
    return shown;
}

/// Fires the scroll timer until every window of the tall row has gone out of view and come back
/// into it, and answers which of them stood above `dialog` once they were back.
QStringList coverWhileScrolling(const Tavlora& tavlora, const QWidget& dialog)
{
    QList<QWidget*> windows;
    for (const auto& window : tavlora.window->hall().displays.all())
        windows << window;
    QSet<QWidget*> cameBack;
    QStringList covering;
    for (int tick = 0; tick < 300 && cameBack.size() < windows.size(); ++tick) {
        QSet<QWidget*> hidden;
        for (QWidget* window : windows) {
            if (!window->isVisible())
                hidden << window;
        }
        fire(*tavlora.window, "Timer1");
        for (QWidget* window : windows) {
            if (!hidden.contains(window) || !window->isVisible())
                continue;
            cameBack << window;
            // Mapped again: the window manager has stacked it.
            if (!QTest::qWaitForWindowExposed(window))
                return {"not shown again: " + window->objectName()};
            covering << shownAbove(dialog, windows);
        }
    }
    if (cameBack.size() < windows.size())
        return {"the row never came round"};
    covering.removeDuplicates();
    return covering;
}

} // namespace

/// On a laptop's screen of 1024 x 768, with the hall's display scrolling behind the operator's
/// windows.
class ArrangerDeskTest : public QObject {
    Q_OBJECT

private slots:
    void theArrangerAndItsHelpStayOnTheScreenAboveTheDisplay()
    {
        Tavlora tavlora;
        tavlora.putGroups(6);
        tavlora.buildOneRow();
        QCOMPARE(tavlora.displays().size(), 6);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.width(), 1024);

        bool helped = false;
        whenDialogOpens("Form__Anzeiger", [&](QDialog& arranger) {
            QVERIFY(QTest::qWaitForWindowExposed(&arranger));
            // There is no room left of the control window, nor 200 pixels right of it.
            QTRY_VERIFY(screen.contains(arranger.frameGeometry()));
            QCOMPARE(coverWhileScrolling(tavlora, arranger), QStringList());

            whenDialogOpens("INFO_RLT_KO_WAHL", [&](QDialog& help) {
                QVERIFY(QTest::qWaitForWindowExposed(&help));
                // Its close button in the frame's corner stays on the screen, and the picture is
                // no smaller than the screen needs.
                QTRY_VERIFY(help.frameGeometry() != help.geometry());
                QVERIFY2(
                    screen.contains(help.frameGeometry()),
                    qPrintable(QString("%1 wide at %2").arg(help.frameGeometry().width()).arg(help.x())));
                QVERIFY(help.frameGeometry().width() > screen.width() - 10);
                QCOMPARE(coverWhileScrolling(tavlora, help), QStringList());
                helped = true;
            });
            click(arranger, "Cmd_Info");
        });
        click(*tavlora.window, "Cmd_Tab_Wahl");
        QVERIFY(helped);
    }

    void aModalWindowStaysAboveTheDisplay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("network examples") << "BEISPIELE_FORM"
                                          << "Cmd_Beispiele";
        QTest::newRow("path dialog") << "Pfadsuche"
                                     << "Cmd_Pfad_KO";
    }

    void aModalWindowStaysAboveTheDisplay()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        Tavlora tavlora;
        tavlora.putGroups(6);
        tavlora.buildOneRow();
        bool shown = false;
        whenDialogOpens(window, [&](QDialog& dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(coverWhileScrolling(tavlora, dialog), QStringList());
            shown = true;
        });
        click(*tavlora.window, button);
        QVERIFY(shown);
    }

    void aSlowDragMovesWhatItPressedOn()
    {
        Tavlora tavlora;
        tavlora.putGroups(3);
        putFile(tavlora.sandbox.exchangeFile("Ext_Top48_KO.dbf"), "");
        bool worked = false;
        whenDialogOpens("Form__Anzeiger", [&](QDialog& arranger) {
            QVERIFY(QTest::qWaitForWindowExposed(&arranger));
            const auto& groupRow = child<ColumnList>(arranger, "List2");
            click(arranger, "cmdAddall");
            QCOMPARE(texts(arranger, "List2"), QStringList({"01", "02", "03"}));
            // The first moves stay within the drag distance and cross into the entry above.
            const QList<QPoint> creep{{0, -3}, {0, -3}};
            slowDrag(nearTopOfRow(groupRow, 2), creep, onRow(groupRow, 0));
            QCOMPARE(texts(arranger, "List2"), QStringList({"03", "01", "02"}));

            // From the source list onto any row list: into the active row.
            click(arranger, "Shape3");
            slowDrag(nearTopOfRow(child(arranger, "List1"), 1), creep, belowRows(child(arranger, "List6")));
            QCOMPARE(texts(arranger, "List4"), QStringList({"02"}));

            const auto& finals = child<ColumnList>(arranger, "List_T48");
            clickRow(arranger, "List_T48", 0);
            clickRow(arranger, "List_T48", 3, Qt::ShiftModifier);
            click(arranger, "CmdAdd3");
            const auto& entryRow = child<ColumnList>(arranger, "List_2");
            QCOMPARE(entryRow.rows().size(), 4);
            const QStringList before = texts(arranger, "List_2");
            slowDrag(nearTopOfRow(entryRow, 2), creep, onRow(entryRow, 0));
            QCOMPARE(texts(arranger, "List_2"), QStringList({before[2], before[0], before[1], before[3]}));

            // Final rounds dragged onto a row list go into the active row: all four that are
            // selected, since the press fell on one of them.
            click(arranger, "Shape_2");
            slowDrag(nearTopOfRow(finals, 1), creep, belowRows(child(arranger, "List_3")));
            QCOMPARE(texts(arranger, "List_3"), before);
            worked = true;
            click(arranger, "Cmd_Abbruch");
        });
        click(*tavlora.window, "Cmd_Tab_Wahl");
        QVERIFY(worked);
    }

    /// A real click on "RLT- , KO- und CH Turniere" while the share answers slowly: the screen shows
    /// the busy pointer until the arranger has opened, and the arrow over the arranger.
    void theScreenShowsTheBusyPointerWhileTheArrangerWaits()
    {
        Tavlora tavlora;
        tavlora.putGroups(3);
        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading;
        slow.answerAfter(100ms);
        QVERIFY(QTest::qWaitForWindowExposed(tavlora.window.get()));
        const QWidget& button = child(*tavlora.window, "Cmd_Tab_Wahl");
        const QPoint onButton = button.mapToGlobal(button.rect().center());
        xdotool({"mousemove", "--sync", QString::number(onButton.x()), QString::number(onButton.y())});
        const QString arrow = screenPointer();

        QString overTheArranger;
        whenDialogOpens("Form__Anzeiger", [&overTheArranger](QDialog& arranger) {
            QVERIFY(QTest::qWaitForWindowExposed(&arranger));
            const QPoint inside = arranger.mapToGlobal(QPoint(arranger.width() / 2, 10));
            xdotool({"mousemove", "--sync", QString::number(inside.x()), QString::number(inside.y())});
            QTest::qWait(100);
            overTheArranger = screenPointer();
            click(arranger, "Cmd_Abbruch");
        });
        xdotool({"click", "1"});
        QVERIFY(overTheArranger.isEmpty());
        QTRY_VERIFY(screenPointer() != arrow);
        QCOMPARE(pointer(), "busy");
        QTRY_VERIFY_WITH_TIMEOUT(!overTheArranger.isEmpty(), 120000);
        QCOMPARE(overTheArranger, arrow);
        settle();
        QTRY_COMPARE(screenPointer(), arrow);
        slow.answerAtOnce();
    }
};

DESK_TEST_MAIN(ArrangerDeskTest)
#include "arranger_desk_test.moc"
