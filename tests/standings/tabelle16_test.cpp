/*
 * Opens the window of a group table on files in a sandbox folder and checks what it shows. A test
 * writes the group's file, fires the window's timers by hand instead of waiting, and reads back
 * labels, lamps and message boxes. The lamp tells the outcome of a tick: green for a new picture,
 * red for a file that is gone, yellow for one that cannot be used, none if nothing changed. An
 * adapter takes the same window through the scenario of a slow share.
 */
#include "display/board_controls.h"
#include "display/local_tables.h"
#include "standings/tabelle16.h"
#include "support/boards.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"
#include "support/tables.h"

#include <QAbstractItemView>
#include <QSignalSpy>

using namespace standings;
using namespace support;
using display::GroupSize;

namespace {

// Members are destroyed in reverse order, so the hall goes before the sandbox that holds its
// files.
struct Fixture {
    Fixture() { hall.state.extern_path = sandbox.exchangeFolder(); }

    QString fileOf(const QString& group) const { return sandbox.exchangeFile("Ext_" + group + ".dbf"); }

    // The file is written before openGroup reads it. The group is 01 each time, so a second call
    // rewrites that file and opens one more window on it. If the group does not open, the window
    // is returned without being placed.
    Form_Tabelle& open(const QString& matches, GroupSize size = GroupSize::Size1,
                       GroupVersion version = GroupVersion::Full)
    {
        putTable(fileOf("01"), groupTable(matches));
        auto* window = hall.displays.open<Form_Tabelle>(hall, size);
        if (window->openGroup("01", version))
            window->place({0, 0});
        return *window;
    }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    display::Hall hall;
};

QString rowOf(const Form_Tabelle& window, int row)
{
    // Name labels carry the plain row number, the others two digits: Lbl_Name_3 but Lbl_Sp_03.
    const QString rr = QString::number(row).rightJustified(2, '0');
    return textsOf(window.board(), {"Lbl_Name_" + QString::number(row), "Lbl_Sp_" + rr, "Lbl_Saetze_" + rr,
                                    "Lbl_sDif_" + rr, "Lbl_dV_" + rr, "Lbl_Platz_" + rr});
}

/// Ticks, tells which lamp came on for how long, and lets it go out.
QString tick(const Form_Tabelle& window)
{
    fire(window, "Timer1");
    QString lit;
    for (const auto& [name, colour] :
         {std::pair("Image1", "green"), {"Image_Gelb", "yellow"}, {"Image3", "red"}}) {
        if (child(window, name).isVisible())
            lit += QString("%1 %2").arg(colour).arg(period(window, "Timer_Led"));
    }
    // A lamp left on would be taken for the answer to the next tick.
    if (!lit.isEmpty())
        fire(window, "Timer_Led");
    return lit;
}

void switchTo(const Form_Tabelle& window, const QString& group)
{
    // Chooses as a user does, in the open list with Return, since setting the index of a QComboBox
    // from code does not emit activated. The group must be in the list.
    auto& box = child<QComboBox>(window, "Cb_Auswahl");
    box.showPopup();
    box.view()->setCurrentIndex(box.model()->index(box.findText(group), 0));
    QTest::keyClick(box.view(), Qt::Key_Return);
    settle();
}

/// A group table of the RLT program's share.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    void put(int edition) override
    {
        // The editions differ in the winner, so the name in first place tells which one the window
        // shows.
        putTable(f.fileOf("01"), groupTable(edition == 1 ? "AB 3:1" : "AB 1:3"));
    }
    void open() override
    {
        window = f.hall.displays.open<Form_Tabelle>(f.hall, GroupSize::Size1);
        QVERIFY(window->openGroup("01", GroupVersion::Full));
        window->place({0, 0});
    }
    // Leaves the lamp on, unlike the free function of the same name, so that lamp can read it
    // afterwards.
    void tick() override { fire(*window, "Timer1"); }
    QString lamp() const override
    {
        for (const auto& [name, colour] :
             {std::pair("Image1", "green"), {"Image_Gelb", "yellow"}, {"Image3", "red"}}) {
            if (child(*window, name).isVisible())
                return colour;
        }
        return {};
    }
    QString picture() const override { return window->board().text("Lbl_Name_1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "Name A" : "Name B"; }

    Fixture f;
    QPointer<Form_Tabelle> window;
};

} // namespace

class Tabelle16Test : public QObject {
    Q_OBJECT

private slots:
    void showsStandingsAndCrossTableByPlace()
    {
        Fixture f;
        // D beat B, B beat A, A beat C, and C against D is open. B and A are level at 1:1 and 4:4;
        // their own match, 3:1 for B, puts A third with -2.
        const Form_Tabelle& window = f.open("BA 3:1, AC 3:1, DB 3:1, CD");
        QCOMPARE(window.windowTitle(), "RLT Gruppe: 01");
        QCOMPARE(rowOf(window, 1), "Name D| 1:0| 3:1|  2|| 1");
        QCOMPARE(rowOf(window, 3), "Name A| 1:1| 4:4|  0|-2| 3");
        // The digits are row and column by place, not by start number: 12 is D against B and 21
        // the same match from the other side. 14 is still open, 22 lies on the diagonal.
        QCOMPARE(textsOf(window.board(), {"Label_12", "Label_21", "Label_14", "Label_22", "Label_34"}),
                 "3:1|1:3|||3:1");
        QCOMPARE(recordsOf(tableAt("xcSort_LT.dbf"), {"LfdNr"}).join(' '), "4 2 1 3");
    }

    void takesItsSizeFromTheGroup_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("players");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("shortWidth");
        QTest::newRow("S, 16") << 1 << 16 << QSize(640, 341) << 270;
        QTest::newRow("0, 16") << 2 << 16 << QSize(688, 373) << 296;
        QTest::newRow("1, 16") << 3 << 16 << QSize(785, 421) << 312;
        QTest::newRow("2, 16") << 4 << 16 << QSize(959, 501) << 395;
        QTest::newRow("unknown size is 3") << 0 << 16 << QSize(1095, 501) << 424;
        QTest::newRow("a pair") << 1 << 2 << QSize(318, 75) << 270;
        QTest::newRow("three") << 1 << 3 << QSize(364, 113) << 270;
    }

    void takesItsSizeFromTheGroup()
    {
        QFETCH(int, index);
        QFETCH(int, players);
        Fixture f;
        Form_Tabelle& window =
            f.open(roundRobin(players), display::groupSizeFromIndex(index), GroupVersion::Short);
        // The window starts in the short version, so its width is checked first; the menu entry
        // then brings the full one.
        QTEST(window.width(), "shortWidth");
        click(window, "Cmd_Menu");
        chooseFromMenu("Kurzversion anzeigen");
        QTEST(window.size(), "size");

        QCOMPARE(blemishesOf(window.board()), QStringList());
        QCOMPARE(shortenedTextsOf(window.board()), QStringList());
        // Two-digit places run together: 110 is place 1 against 10, 101 is 10 against 1. Place 11
        // against 1 is 1101, as 111 could be read both ways.
        if (players == 16)
            QCOMPARE(textsOf(window.board(), {"Label_110", "Label_101", "Label_1101"}), "3:1|1:3|1:3");
    }

    void followsTheFileAndKeepsTheLastGoodPicture()
    {
        Fixture f;
        const Form_Tabelle& window = f.open("AB");
        QCOMPARE(period(window, "Timer1"), 8000);
        // Removed to see whether the tick writes it again, which it must not do while the group's
        // file is unchanged.
        QFile::remove("xcSort_LT.dbf");
        QCOMPARE(tick(window), "");
        QVERIFY(!QFile::exists("xcSort_LT.dbf"));

        putTable(f.fileOf("01"), groupTable("BA 3:0"));
        QCOMPARE(tick(window), "green 1500");
        QCOMPARE(tick(window), "");

        QFile::remove(f.fileOf("01"));
        QCOMPARE(tick(window), "red 1000");
        putTable(f.fileOf("01"), groupTable("AQ 3:0")); // start number 17
        QCOMPARE(tick(window), "yellow 1000");
        // An unusable file lights the lamp again on the second tick, while an unchanged good one
        // stays dark. The standings remain those of the last good file, B's 3:0.
        QCOMPARE(tick(window), "yellow 1000");
        QCOMPARE(rowOf(window, 1), "Name B| 1:0| 3:0|  3|| 1");

        putTable(f.fileOf("01"), groupTable("AB 3:2"));
        QCOMPARE(tick(window), "green 1500");
        QCOMPARE(rowOf(window, 1), "Name A| 1:0| 3:2|  1|| 1");
        QCOMPARE(f.boxes.takeTexts(), QStringList());
    }

    void switchesToAnotherGroup()
    {
        Fixture f;
        putTable(display::groupListCopy,
                 makeTable("Gruppe C4, Gr_Sys N2", {"01|4", "BIG|17", "___|0", "H_9|4", "02|4"}));
        // With 8 for H_9, the first of that group is shown in place 9.
        putTable(f.sandbox.exchangeFile("Platz_Top16_24.dbf"), makeTable("Gruppe C4, Platz N2", {"H_9|8"}));
        putTable(f.fileOf("H_9"), groupTable("CD 3:0"));
        const Form_Tabelle& window = f.open("AB 3:1");

        switchTo(window, "H_9");
        QCOMPARE(child<QComboBox>(window, "Cb_Auswahl").count(), 4);
        QCOMPARE(window.windowTitle(), "RLT Gruppe: H_9");
        QCOMPARE(rowOf(window, 1), "Name C| 1:0| 3:0|  3|| 9");

        // The file of 02 does not exist yet: a box says so and the old standings are cleared. Once
        // the file is there, the next tick picks it up.
        switchTo(window, "02");
        QCOMPARE(f.boxes.takeTexts(),
                 QStringList{"Datei fehlt !|Die Gruppen-Datei:\n'Ext_02.dbf'\n\nim Verzeichnis:\n"
                             + f.sandbox.exchangeFolder()
                             + "\n\nnicht vorhanden, oder LAN/WLAN  Fehler !|3000|none"});
        QCOMPARE(rowOf(window, 1), "|||||");
        putTable(f.fileOf("02"), groupTable("EF 3:0"));
        QCOMPARE(tick(window), "green 1500");
        QCOMPARE(rowOf(window, 1), "Name E| 1:0| 3:0|  3|| 1");

        QFile::remove(f.fileOf("01"));
        // Closes every window in the middle of the switch to a group whose file is gone, so the
        // switch has to survive the loss of its own window.
        f.boxes.meanwhile = [&f] {
            f.hall.displays.closeAll();
            settle();
        };
        switchTo(window, "01");
        QCOMPARE(f.hall.displays.count(), 0);
    }

    void itsMenuReachesTheControlWindowAndClosesOnlyItself()
    {
        Fixture f;
        const Form_Tabelle& window = f.open("AB");
        const Form_Tabelle& other = f.open("AB");
        // Created before the click, since a spy records just what is emitted during its lifetime.
        const QSignalSpy arranger(&f.hall, &display::Hall::arrangerRequested);

        click(window, "Cmd_Menu");
        chooseFromMenu("Tabellen bearbeiten");
        QCOMPARE(arranger.count(), 1);
        click(window, "Cmd_Menu");
        chooseFromMenu("Beenden (nur diese Tabelle)");
        QCOMPARE(f.hall.displays.count(), 1);
        QVERIFY(other.isVisible());
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        // A share that fails may show in the red lamp, but no message box may come up along the
        // way.
        followTheShare(subject, share, "red");
        QCOMPARE(subject.f.boxes.takeTexts(), QStringList());
    }
};

GUI_TEST_MAIN(Tabelle16Test)
#include "tabelle16_test.moc"
