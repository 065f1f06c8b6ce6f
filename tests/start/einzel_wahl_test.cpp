#include "desktop/column_list.h"
#include "standings/tabelle16.h"
#include "support/groups.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QComboBox>

using namespace support;

namespace {

/// The groups "1" to "n" of four players, and two entries that are not on offer.
void putGroups(const Tavlora& tavlora, int count)
{
    QStringList groups = {"___|0", "BIG|17"};
    for (int i = 1; i <= count; ++i)
        groups << QString("%1|4").arg(i);
    putTable(tavlora.sandbox.exchangeFile("ext_tt_Ausw.dbf"), makeTable("Gruppe C4, Gr_Sys N2", groups));
}

desktop::ColumnList::Rows rowsOf(const QDialog& picker, const QString& list)
{
    return child<desktop::ColumnList>(picker, list).rows();
}

} // namespace

class EinzelWahlTest : public QObject {
    Q_OBJECT

private slots:
    void splitsMoreThanSixteenGroupsIntoTwoLists()
    {
        Tavlora tavlora;
        QList<qsizetype> lengths;
        for (const int count : {16, 17}) {
            putGroups(tavlora, count);
            tavlora.pick("Cmd_Tabelle", [&](QDialog& picker) {
                lengths << rowsOf(picker, "List2").size() << rowsOf(picker, "List3").size();
                click(picker, "Cmd_Hinzu");
                QVERIFY(!picker.isVisible());
            });
        }
        QCOMPARE(lengths, QList<qsizetype>({16, 0, 8, 9}));
        QCOMPARE(tavlora.displays(), QStringList());
    }

    void addsAGroupAndRemembersTheSize()
    {
        Tavlora tavlora;
        putGroups(tavlora, 17);
        putTable(tavlora.sandbox.exchangeFile("Ext_9.dbf"), groupTable(roundRobin(5)));
        tavlora.pick("Cmd_Tabelle", [](QDialog& picker) {
            child<QComboBox>(picker, "Cbo_Big").setCurrentText("1");
            click(picker, "Check_Kurz");
            clickRow(picker, "List2", 0);
            doubleClickRow(picker, "List3", 0);
        });

        QCOMPARE(tavlora.displays(), QStringList{"FORM__RLT_3"});
        const auto table = tavlora.window->hall().displays.all().first();
        QCOMPARE(table->board().text("Lbl_Name_5"), "Name E");
        QCOMPARE(table->size(), QSize(312, 157));
        QVERIFY(table->isVisible() && !table->row());
        QVERIFY(QRect(406, 238, 251, 251).contains(table->position()));

        bool reopened = false;
        whenDialogOpens("EINZEL_WAHL", [&reopened](QDialog& picker) {
            reopened = true;
            QCOMPARE(child<QComboBox>(picker, "Cbo_Big").currentText(), "1");
            QCOMPARE(rowsOf(picker, "List3").first(2),
                     desktop::ColumnList::Rows({{"9", " 5", "/"}, {"10", " 4", " "}}));
        });
        click(*table, "Cmd_Menu");
        chooseFromMenu("Neue Tabelle zufügen");
        settle();
        QVERIFY(reopened);
    }

    void aMissingGroupLeavesAnEmptyWindowThatDoesNotPoll()
    {
        Tavlora tavlora;
        putGroups(tavlora, 1);
        tavlora.pick("Cmd_Tabelle", [](QDialog& picker) { doubleClickRow(picker, "List2", 0); });

        const desktop::Message message = tavlora.boxes.take().value(0);
        QCOMPARE(message.icon, QMessageBox::Critical);
        QCOMPARE(message.timeout.count(), 2500);
        const auto table = tavlora.window->hall().displays.all().first();
        QCOMPARE(table->windowTitle(), "RLT Gruppe: 1");
        QCOMPARE(table->size(), QSize(650, 360));
        QCOMPARE(period(*table, "Timer1"), 0);
    }
};

GUI_TEST_MAIN(EinzelWahlTest)
#include "einzel_wahl_test.moc"
