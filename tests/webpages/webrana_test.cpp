/*
 * Tests the whole path from tables in an exchange folder, through block assignments and a window's
 * timed run, to the HTML pages on disk. Tests that need a window build a Webrana, which fills a
 * sandbox with tables, saves the paths and opens the window. They then assign blocks with
 * saveBlocks, drive the window by clicking its buttons or firing its timers, and check page bytes,
 * button colours and lamps. Blocks 1 to 6 show groups and blocks 7 to 12 show knockout
 * disciplines. The working folder is shared state: block tables, saved paths and pages are read
 * from it by relative names, so the order of saving, opening and running matters.
 */
#include "dbase/code_page.h"
#include "desktop/column_list.h"
#include "desktop/lamp.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"
#include "webpages/page_text.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTabWidget>

using namespace webpages;
using namespace support;

namespace {

// Block numbers start at 1 and run through both kinds, so the first knockout block is 7, not 1.
QString pageFile(int block)
{
    return exchange::nativePath(pagePath(block));
}

// The undecoded bytes serve the tests that ask whether a run left a page untouched, where any
// changed byte counts. Tests that look for text go through Webrana::page, which decodes the same
// bytes.
QByteArray pageBytes(int block)
{
    return fileBytes(pageFile(block));
}

// The nine columns must stay in the order in which drawRecords joins its fields, because a record
// is only a string split at the bars.
const QString drawLayout =
    "Disz C3, Setz_Nr N3, Spi C20, Lfd_Nr N3, Mal N1, Gew C20, G_Nr1 N3, G_Nr2 N3, Ergebnis C12";

/// A discipline's draw, in which every entrant may have a bye.
QStringList drawRecords(const QString& code, int size, bool byes = false)
{
    // Mal is the number of trailing zero bits of the slot plus 1: slot 1 gives 1, slot 2 gives 2,
    // slot 12 (binary 1100) gives 3 and slot 16 gives 5. With byes, only odd slots get a player.
    // Even ones have an empty name and number 0, so each pair 1/2, 3/4 and so on has one entrant.
    // The record count stays at size either way, which matters to tests that compare it with the
    // field.
    QStringList records;
    for (int slot = 1; slot <= size; ++slot) {
        const bool taken = !byes || slot % 2 == 1;
        records << QString("%1|%2|%3|%4|%5|||0|")
                       .arg(code)
                       .arg(slot)
                       .arg(taken ? "Spieler " + QString::number(slot) : "")
                       .arg(taken ? slot : 0)
                       .arg(std::countr_zero(unsigned(slot)) + 1);
    }
    return records;
}

/// Webrana after its start in an empty folder, with both paths at the sandbox's exchange folder,
/// which holds two groups, a final pair and three disciplines.
struct Webrana {
    // The tables have to be in place before any run, and the paths must be saved before the window
    // is built, because the window takes them up when it is constructed. Tests that change the
    // saved paths afterwards therefore build a new window. Some entries are there for their edge
    // cases: BIG with 20 places and the inactive XX are not offered by the dialog, H17 begins like
    // H1, and HB has 16 records but a bye in every first pairing.
    Webrana()
    {
        putTable(sandbox.exchangeFile("ext_tt_Ausw.dbf"),
                 makeTable("Gruppe C4, Gr_Sys N2", {"A1|4", "H1|2", "H17|2", "BIG|20", "___|0"}));
        putTable(sandbox.exchangeFile("Ext_A1.dbf"), groupTable(roundRobin(4)));
        putTable(sandbox.exchangeFile("Ext_H1.dbf"), groupTable("AB 3:2"));
        putTable(sandbox.exchangeFile("Ext_H17.dbf"), groupTable("AB"));
        putTable(sandbox.exchangeFile("Platz_Top16_24.dbf"),
                 makeTable("Gruppe C4, Platz N2", {"H17|16", "H1|8"}));
        putTable(sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1",
                           {"HA|Herren A|16|T", "HB|Herren B|16|T", "DA|Damen A|32|T", "XX|Alt|16|F"}));
        putTable(sandbox.exchangeFile("_Ext_Zeit.dbf"),
                 makeTable(drawLayout,
                           drawRecords("HA", 16) + drawRecords("HB", 16, true) + drawRecords("DA", 32)));
        prepareLocalFiles();
        std::ignore = savePaths({sandbox.exchangeFolder(), sandbox.exchangeFolder()});
        window = std::make_unique<Haupt_Form>();
        window->show();
    }

    QString page(int block) const { return dbase::decode(pageBytes(block)); }
    // The text colour of a block's button is the only sign of its state that the tests read: red
    // after a run that wrote the page from current data, black when the block has nothing to show
    // or its page is old.
    QColor caption(int block) const
    {
        return child<QPushButton>(*window, QString("Cmd_URL_%1").arg(block))
            .palette()
            .color(QPalette::ButtonText);
    }
    QColor lamp(const QString& name) const { return child<desktop::Lamp>(*window, name).color(); }

    // Members are destroyed in reverse order, so the window goes first, while the message boxes
    // and the folder it works with still exist. Moving window above sandbox would break that.
    Sandbox sandbox;
    Boxes boxes;
    std::unique_ptr<Haupt_Form> window;
};

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

// Beside a block's entry that today's list lacks.
const QString groupNote =
    "Dieser Eintrag fehlt zurzeit in der Liste des RLT-Programms. Er bleibt im Block, bis er entfernt wird.";
const QString disciplineNote =
    "Dieser Eintrag fehlt zurzeit in der Liste des KO-Programms. Er bleibt im Block, bis er entfernt wird.";

// The page is looked up first because both tabs of the dialog use the same list names, such as
// List1 and List2. Each row becomes its columns joined by bars, so an empty column shows as two
// bars in a row, and a note appears as a fourth column: "H1| 4||" followed by the text.
QStringList rowsOf(const QDialog& dialog, const QString& page, const QString& list)
{
    QStringList rows;
    for (const QStringList& row : child<desktop::ColumnList>(child(dialog, page), list).rows())
        rows << row.join('|');
    return rows;
}

} // namespace

class WebranaTest : public QObject {
    Q_OBJECT

private slots:
    void theStartCreatesTablesAndPlaceholderPages()
    {
        const Sandbox sandbox;
        QVERIFY(prepareLocalFiles().isEmpty());
        // One table for the paths, six for the group blocks and six for the knockout blocks make
        // 13.
        QCOMPARE(exchange::filesIn(".", "*.dbf").size(), 13);
        QCOMPARE(recordsOf(tableAt("HTML_Cfg.dbf")), QStringList{"|"});
        QCOMPARE(layoutOf(tableAt("Tab_Block6.dbf")), "FGRUPPE C8, GRSYS N2, KURZ N1");
        QCOMPARE(layoutOf(tableAt("KO_Block6.dbf")),
                 "FBEMERKUNG C17, FDISZ C3, FFELD N3, F2FELD N3, FDOPP L1, KURZ N1");

        // The second call meets files that already exist. It must keep the tables, even one with a
        // foreign layout such as ANDERS, since they hold the operator's assignments. Pages are
        // treated the other way round: all of them go back to the placeholder, so the text put
        // into page 7 has to vanish.
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}}}, {}));
        putFile(pageFile(7), "a bracket");
        putTable("KO_Block2.dbf", makeTable("Anders C4"));
        QVERIFY(prepareLocalFiles().isEmpty());
        QCOMPARE(readGroupBlock(1).size(), 1u);
        QCOMPARE(layoutOf(tableAt("KO_Block2.dbf")), "ANDERS C4");
        for (int block = 1; block <= blockCount; ++block)
            QCOMPARE(pageBytes(block), placeholderPage());
    }

    void startWithoutPathsWritesNothingButArmsTheTimer()
    {
        Webrana webrana;
        click(*webrana.window, "Cmd_Clear_Path");
        QCOMPARE(webrana.boxes.takeTexts(), QStringList{"|Beide Pfadeingaben wurden gelöscht !|0|none"});
        QCOMPARE(recordsOf(tableAt("HTML_Cfg.dbf")), QStringList{"|"});

        // Without paths the button stays pressed and the timer runs at two minutes, but its text
        // remains "Start" and the lamp stays dim, because no run has reached a folder. The second
        // click must stop the timer, which reads as a period of 0.
        click(*webrana.window, "Check1");
        auto& check1 = child<QPushButton>(*webrana.window, "Check1");
        QVERIFY(check1.isChecked());
        QCOMPARE(check1.text(), "Start");
        QCOMPARE(period(*webrana.window, "Timer1"), 2 * 60000);
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(91, 91, 0));
        for (int block = 1; block <= blockCount; ++block)
            QCOMPARE(pageBytes(block), placeholderPage());

        click(*webrana.window, "Check1");
        QCOMPARE(period(*webrana.window, "Timer1"), 0);
        QCOMPARE(check1.text(), "Start");
    }

    void aRunWritesTheAssignedBlocksAndShowsItInTheLamps()
    {
        Webrana webrana;
        // The first list fills blocks 1 to 3 and the second fills blocks 7 to 9. ZZ has no table
        // and NN is in no list, so block 3 and block 9 have nothing to show, while block 8 mixes a
        // known discipline with an unknown one.
        QVERIFY(saveBlocks(
            {{{{"Ext_A1", 4}}, {{"Ext_H1", 2}, {"Ext_H17", 2}}, {{"Ext_ZZ", 4}}}},
            {{{{"Herren A", "HA", 16}}, {{"Herren B", "HB", 8}, {"Nie", "NN", 16}}, {{"Nie", "NN", 8}}}}));
        click(*webrana.window, "Check1");

        QVERIFY(webrana.page(1).contains("Gruppe:&nbsp;&nbsp;A1</B>"));
        QVERIFY(webrana.page(1).contains(
            "\r\n<TD  NOWRAP><Font size='2'>&nbsp; 1. Name A              &nbsp;,Verein A      </FONT></TD>\r\n"));
        // A final-round group takes its own base place, not that of a group whose name begins alike.
        QVERIFY(webrana.page(2).contains("<B>&nbsp; 9.</B>"));
        // A group's first place is its base place plus 1: H1 has 8 and starts at 9, H17 has 16 and
        // starts at 17. H17 stands first in the table of base places, so a lookup that compared
        // only the beginning of the name would give H1 the 16 and fail here.
        QVERIFY(webrana.page(2).contains("<B>&nbsp;17.</B>"));
        QVERIFY(webrana.page(3).endsWith("nicht belegt !</B></FONT></CENTER>\r\n</BODY>\r\n</HTML>"));
        // A block whose only group has no table ends up with the same page as a block without any
        // assignment.
        QCOMPARE(pageBytes(4), pageBytes(3));
        // A field of 16 recorded as 8 is drawn with its 16 records.
        QCOMPARE(webrana.page(7).count("<HTML>"), 1);
        QCOMPARE(webrana.page(8).count("<TR><TD><"), 16 + 2);
        // The two kinds of nothing differ for knockout blocks: an assigned block whose disciplines
        // are all unknown gets a page of zero bytes, while an unassigned one gets the placeholder.
        QCOMPARE(webrana.page(9), QString());
        QCOMPARE(pageBytes(10), knockoutPlaceholderPage());

        // Red stands only at blocks 1, 2, 7 and 8, the ones with at least one entry that could be
        // drawn. Blocks 3 and 9 are assigned but stay black.
        const QList<QColor> expected{red, red, black, black, black, black,
                                     red, red, black, black, black, black};
        for (int block = 1; block <= blockCount; ++block)
            QCOMPARE(webrana.caption(block), expected[block - 1]);
        auto& check1 = child<QPushButton>(*webrana.window, "Check1");
        QCOMPARE(check1.text(), "STOP");
        QVERIFY(check1.isChecked());
        // The pixel is read from the painted button, near its left edge and at half its height, so
        // that the test sees what a user sees and not just a palette entry that a style might
        // ignore.
        QCOMPARE(check1.grab().toImage().pixelColor(8, check1.height() / 2), QColor(255, 128, 0));
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(255, 255, 0));
        QCOMPARE(webrana.lamp("Shape_LED"), QColor(255, 47, 47));
        QCOMPARE(period(*webrana.window, "Timer_LED"), 1500);
        // The run lights the lamp and starts this timer; when it fires, the lamp goes dark and the
        // timer stops itself. The next run has to light the lamp again, which is checked further
        // down.
        fire(*webrana.window, "Timer_LED");
        QCOMPARE(webrana.lamp("Shape_LED"), QColor(81, 81, 81));
        QCOMPARE(period(*webrana.window, "Timer_LED"), 0);

        // The KO program locks its draw table: the knockout pages stay as they are.
        putFile(webrana.sandbox.exchangeFile("_Ext_Zeit.dbf"), "locked");
        // No run could produce this text, so finding it afterwards proves that page 7 was not
        // written, even with the same content.
        putFile(pageFile(7), "kept");
        click(*webrana.window, "Cmd_Clear_Path");
        // The message about the cleared paths is taken away here, as it is already checked
        // elsewhere.
        webrana.boxes.take();
        fire(*webrana.window, "Timer1");
        QCOMPARE(pageBytes(7), "kept");
        QCOMPARE(webrana.caption(7), red);
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(91, 91, 0));
        QCOMPARE(webrana.lamp("Shape_LED"), QColor(255, 47, 47));
        QCOMPARE(check1.text(), "STOP");
    }

    void anUnreachableRltFolderKeepsTheGroupPages()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}}}, {{{{"Herren A", "HA", 16}}}}));
        click(*webrana.window, "Check1");
        QCOMPARE(webrana.caption(1), red);
        const QByteArray groups = pageBytes(1);

        QVERIFY(savePaths({webrana.sandbox.path("gone/Quendrix"), webrana.sandbox.exchangeFolder()}));
        // The running window still holds the old paths, so a new one is needed to pick up the
        // saved ones. Its buttons also start without any colour from the earlier run, which makes
        // the black captions below a result for the new window alone.
        webrana.window = std::make_unique<Haupt_Form>();
        click(*webrana.window, "Cmd_Pfadanzeige");
        // value(0) yields an empty message when no box appeared, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(webrana.boxes.take().value(0).text,
                 "Der eingegebene Pfad zu den externen RLT-Ergebnissen lautet:\n\n"
                     + webrana.sandbox.path("gone/Quendrix"));
        click(*webrana.window, "Check1");
        // Block 1 keeps its page from the first window byte for byte, yet its button is black. The
        // knockout path still leads to the real folder, so block 7 is drawn and turns red in the
        // same run: the two halves do not hold each other up.
        QCOMPARE(pageBytes(1), groups);
        for (int block = 2; block <= blocksOfAKind; ++block)
            QVERIFY(webrana.page(block).endsWith("nicht belegt !</B></FONT></CENTER>\r\n</BODY>\r\n</HTML>"));
        for (int block = 1; block <= blocksOfAKind; ++block)
            QCOMPARE(webrana.caption(block), black);
        QCOMPARE(webrana.caption(7), red);
        QVERIFY(webrana.page(7).contains("Herren A"));

        click(*webrana.window, "Image1");
        const auto& info = child(*webrana.window, "Form1");
        QVERIFY(info.isVisible());
        QCOMPARE(info.windowTitle(), "INFO:  zum Mini-Web-Server.");
    }

    /// The phones keep the last good pages, and the buttons tell the operator that they are old.
    void theGroupButtonsTurnBlackWhileThePagesShowAnEarlierState()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}, {{"Ext_H1", 2}}}}, {{{{"Herren A", "HA", 16}}}}));
        click(*webrana.window, "Check1");
        const QByteArray a1 = pageBytes(1);
        const QByteArray h1 = pageBytes(2);
        QVERIFY(dbase::decode(a1).contains("Gruppe:&nbsp;&nbsp;A1</B>"));
        // The range includes both ends. The colours are read anew at each call, so the same lambda
        // can compare the state before and after a run.
        const auto captions = [&webrana](int from, int to) {
            QList<QColor> colors;
            for (int block = from; block <= to; ++block)
                colors << webrana.caption(block);
            return colors;
        };
        QCOMPARE(captions(1, 2), (QList<QColor>{red, red}));

        // The office rewrites the table of group A1 just now.
        const QString a1Table = webrana.sandbox.exchangeFile("Ext_A1.dbf");
        // Half the bytes stand for a table caught in the middle of being written. Only the block
        // that uses it turns black; block 2 stays red and the folder lamp stays lit, because the
        // folder itself can still be read. The good bytes are kept so that the next run can show
        // the recovery.
        const QByteArray a1Good = fileBytes(a1Table);
        putFile(a1Table, a1Good.first(a1Good.size() / 2));
        fire(*webrana.window, "Timer1");
        QCOMPARE(pageBytes(1), a1);
        QCOMPARE(captions(1, 2), (QList<QColor>{black, red}));
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(255, 255, 0));
        putFile(a1Table, a1Good);
        fire(*webrana.window, "Timer1");
        QCOMPARE(captions(1, 2), (QList<QColor>{red, red}));

        // The RLT laptop leaves the WLAN: the pages stay as the phones know them, all six group
        // buttons turn black, and the first run that reaches the folder again turns them red.
        const QString folder = webrana.sandbox.exchangeFolder();
        // Renaming the folder makes it unreachable for a running window without touching the saved
        // paths. Both paths lead there, so the draw table is gone as well, but only the group
        // buttons turn black; the knockout button keeps its red.
        QVERIFY(QDir().rename(folder, folder + "_weg"));
        fire(*webrana.window, "Timer1");
        QCOMPARE(pageBytes(1), a1);
        QCOMPARE(pageBytes(2), h1);
        QCOMPARE(captions(1, 6), QList<QColor>(6, black));
        QCOMPARE(webrana.caption(7), red);
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(91, 91, 0));
        QVERIFY(QDir().rename(folder + "_weg", folder));
        fire(*webrana.window, "Timer1");
        QCOMPARE(captions(1, 2), (QList<QColor>{red, red}));
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(255, 255, 0));
    }

    /// The KO program empties its draw table for a moment while it rewrites it.
    void aDrawTableWithoutRecordsKeepsTheKnockoutPages()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({}, {{{{"Herren A", "HA", 16}}, {}, {{"Damen A", "DA", 32}}}}));
        click(*webrana.window, "Check1");
        QList<QByteArray> pages;
        for (int block = 7; block <= blockCount; ++block)
            pages << pageBytes(block);
        QVERIFY(dbase::decode(pages[0]).contains("Herren A"));
        QCOMPARE(pages[1], knockoutPlaceholderPage());
        QVERIFY(dbase::decode(pages[2]).contains("Damen A"));

        putTable(webrana.sandbox.exchangeFile("_Ext_Zeit.dbf"), makeTable(drawLayout));
        // Block 8 has no discipline and received the knockout placeholder in the first run. The
        // marker shows that an empty draw table stops the writing of every knockout page,
        // including those that need no draw at all.
        putFile(pageFile(8), "kept");
        pages[1] = "kept";
        fire(*webrana.window, "Timer1");
        for (int block = 7; block <= blockCount; ++block)
            QCOMPARE(pageBytes(block), pages[block - 7]);
        QCOMPARE(webrana.caption(7), red);
        QCOMPARE(webrana.caption(9), red);
    }

    /// The KO program rewrites its draw table one discipline after another. A discipline that has
    /// fewer records than its field for a moment keeps its page; one that its list no longer offers,
    /// or has not drawn, empties its page as before.
    void aDisciplineCutShortKeepsItsPage()
    {
        Webrana webrana;
        // This replaces the fixture's list to add ND, a discipline with a field of 0, which stands
        // for one that has not been drawn. XX stays listed but inactive, so it counts as no longer
        // offered.
        putTable(webrana.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1",
                           {"HA|Herren A|16|T", "HB|Herren B|16|T", "DA|Damen A|32|T", "XX|Alt|16|F",
                            "ND|Neu|0|T"}));
        const QString drawTable = webrana.sandbox.exchangeFile("_Ext_Zeit.dbf");
        // Each call replaces the whole draw table, so a discipline left out of the argument has no
        // records at all at the next run.
        const auto putDraw = [&drawTable](const QStringList& records) {
            putTable(drawTable, makeTable(drawLayout, records));
        };
        // XX and ND get records here although one is inactive and the other has a field of 0.
        // Their pages are drawn from these records all the same, so that there is something to
        // lose when the records disappear.
        putDraw(drawRecords("HA", 16) + drawRecords("HB", 16, true) + drawRecords("DA", 32)
                + drawRecords("XX", 16) + drawRecords("ND", 16));
        QVERIFY(saveBlocks({}, {{{{"Herren A", "HA", 16}},
                                 {{"Herren B", "HB", 16}},
                                 {{"Damen A", "DA", 32}, {"Herren A", "HA", 16}},
                                 {{"Alt", "XX", 16}},
                                 {{"Neu", "ND", 0}}}}));
        click(*webrana.window, "Check1");
        QList<QByteArray> pages;
        for (int block = 7; block <= 11; ++block) {
            pages << pageBytes(block);
            QCOMPARE(webrana.caption(block), red);
        }
        for (const auto& [block, title] :
             {std::pair{8, "Herren B"}, {9, "Damen A"}, {10, "Alt"}, {11, "Neu"}})
            QVERIFY(webrana.page(block).contains(title));

        // Four records of the second discipline, and nothing after them.
        putDraw(drawRecords("HA", 16) + drawRecords("HB", 16, true).first(4));
        // Only a real rewrite can bring the first page back over this text, which proves that the
        // complete discipline HA is still drawn while others are held.
        putFile(pageFile(7), "older");
        fire(*webrana.window, "Timer1");
        QCOMPARE(pageBytes(7), pages[0]);
        QCOMPARE(pageBytes(8), pages[1]);
        // Block 9 also holds HA, which is complete, but DA has 0 of its 32 records. One short
        // discipline keeps the whole page, since a new one would drop DA from it.
        QCOMPARE(pageBytes(9), pages[2]);
        // XX is not offered and ND expects 0 records, so neither counts as cut short. With no
        // records left, their pages become empty instead of being kept.
        QCOMPARE(pageBytes(10), QByteArray());
        QCOMPARE(pageBytes(11), QByteArray());
        // Kept pages and emptied pages both show black; only block 7, written in this run, is red.
        // The lamp stays lit because the folder was reached.
        const QList<QColor> cut{red, black, black, black, black};
        for (int block = 7; block <= 11; ++block)
            QCOMPARE(webrana.caption(block), cut[block - 7]);
        QCOMPARE(webrana.lamp("Shape_gruen"), QColor(255, 255, 0));

        putDraw(drawRecords("HA", 16) + drawRecords("HB", 16, true) + drawRecords("DA", 32));
        // HB again has 16 records for its field of 16, so this text must give way to the first
        // page. XX and ND stay without records, and so the loop below ends at block 9.
        putFile(pageFile(8), "older");
        fire(*webrana.window, "Timer1");
        QCOMPARE(pageBytes(8), pages[1]);
        QCOMPARE(pageBytes(9), pages[2]);
        for (int block = 7; block <= 9; ++block)
            QCOMPARE(webrana.caption(block), red);
    }

    /// The page folder may be a link to a web server's folder on another disk.
    void thePagesReachAPageFolderOnAnotherDisk()
    {
        Webrana webrana;
        // On Linux, /dev/shm is normally a file system in memory and thus a different one from the
        // working folder. The comparison of root paths checks this, and the test is skipped where
        // it does not hold, since a rename within one file system would prove nothing here.
        QTemporaryDir elsewhere("/dev/shm/webrana-XXXXXX");
        if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()).rootPath() == QStorageInfo(".").rootPath())
            QSKIP("No other file system to put the page folder on");
        // QFile::link does not replace an existing name, so the real page folder has to go before
        // the link can take its place.
        QVERIFY(QDir(pageFolder).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), pageFolder));
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}}}, {{{{"Herren A", "HA", 16}}}}));

        QCOMPARE(prepareLocalFiles(), QStringList());
        QStringList pages;
        for (int block = 1; block <= blockCount; ++block) {
            pages << pageName(block);
            QCOMPARE(pageBytes(block), placeholderPage());
        }
        click(*webrana.window, "Check1");
        QVERIFY(webrana.page(1).contains("Gruppe:&nbsp;&nbsp;A1</B>"));
        QVERIFY(webrana.page(7).contains("Herren A"));
        QCOMPARE(webrana.caption(1), red);
        QCOMPARE(webrana.caption(7), red);
        pages.sort();
        // A rename cannot cross file systems, so a page has to be composed on the disk where it
        // ends up. Hidden files are listed too, to catch any temporary file left behind in the
        // linked folder.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), pages);
    }

    /// The run holds the one thread: a copy of the base places that the disk refuses is written once
    /// more at once, and else at the next run, but never after a pause.
    void aRefusedCopyOfTheBasePlacesHoldsUpNoRun()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({{{{"Ext_H1", 2}}}}, {}));
        // A folder under the copy's name makes each attempt to write that file fail, until it is
        // removed below.
        QVERIFY(QDir().mkdir(basePlacesCopy));
        QList<std::chrono::milliseconds> pauses;
        // The override notes every wait that the retry code asks for. An empty list after the run
        // therefore means that the failed copy led to no pause.
        const exchange::PauseOverride noted([&pauses](std::chrono::milliseconds wait) { pauses << wait; });
        click(*webrana.window, "Check1");
        QCOMPARE(pauses, QList<std::chrono::milliseconds>());
        // Until the copy can be written, the final pair plays for its own places.
        QVERIFY(webrana.page(1).contains("<B>&nbsp; 1.</B>"));
        QVERIFY(QDir().rmdir(basePlacesCopy));
        // The next run writes the copy, and H1 gets its base place of 8, so its numbering moves
        // from 1 to 9.
        fire(*webrana.window, "Timer1");
        QVERIFY(webrana.page(1).contains("<B>&nbsp; 9.</B>"));
    }

    void aPageThatCannotBeReplacedKeepsItsContent()
    {
        Webrana webrana;
        // Both blocks show the same group, so the only difference between them is the target. The
        // folder in the place of page 1 makes the replacement fail, its button stays black, and
        // the failure must not stop block 2.
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}, {{"Ext_A1", 4}}}}, {}));
        QVERIFY(QFile::remove(pageFile(1)));
        QVERIFY(QDir().mkdir(pageFile(1)));
        click(*webrana.window, "Check1");
        QCOMPARE(webrana.caption(1), black);
        QCOMPARE(webrana.caption(2), red);
        QVERIFY(webrana.page(2).contains("Gruppe:&nbsp;&nbsp;A1</B>"));
    }

    /// The web server lists the page folder to the phones: a page is composed elsewhere on the same
    /// disk and only then takes its place, so that the list never shows a page half written.
    void thePageFolderHoldsNothingButThePages()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}}}, {{{{"Herren A", "HA", 16}}}}));
        QStringList pages;
        for (int block = 1; block <= blockCount; ++block)
            pages << pageName(block);
        pages.sort();
        QList<QStringList> listed;
        {
            // The watcher is called at every disk step, and returning nullopt lets the step go on
            // as usual. It lists the folder only when a page is about to be replaced, so a
            // temporary file lying there at that moment would show up.
            const exchange::DiskOverride watch(
                [&](exchange::DiskStep step, const QString& path) -> std::optional<Failure> {
                    if (step == exchange::DiskStep::Replace && path.startsWith(pageFolder))
                        listed << QDir(pageFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
                    return std::nullopt;
                });
            // The fixture has already created all 12 pages, so even the first listing must be
            // complete. This call replaces 12 pages and the run another 12, assigned or not, which
            // gives the 24 listings expected below.
            QVERIFY(prepareLocalFiles().isEmpty());
            click(*webrana.window, "Check1");
        }
        QCOMPARE(listed.size(), 2 * blockCount);
        QCOMPARE(listed, QList<QStringList>(2 * blockCount, pages));
        QCOMPARE(QDir(pageFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name), pages);
        QVERIFY(webrana.page(1).contains("Gruppe:&nbsp;&nbsp;A1</B>"));
        QVERIFY(webrana.page(7).contains("Herren A"));
    }

    void theAutomaticReloadTakesEffectAtTheNextRun()
    {
        Webrana webrana;
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}}}}, {{{{"Herren A", "HA", 16}}}}));
        hiddenGesture(*webrana.window, "Lbl_Ueberschr");
        QCOMPARE(webrana.boxes.takeTexts(), QStringList{"|AutoRefresh 60sec eingeschaltet !|800|none"});
        // The gesture only changes the setting; page 1 still holds the placeholder until a run
        // writes it.
        QCOMPARE(pageBytes(1), placeholderPage());
        click(*webrana.window, "Check1");
        const QString refresh = "\r\n<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">\r\n";
        QVERIFY(webrana.page(1).contains(refresh));
        QVERIFY(webrana.page(7).contains(refresh));
        // Block 8 has no discipline, and its placeholder does not carry the reload line.
        QVERIFY(!webrana.page(8).contains(refresh));
        hiddenGesture(*webrana.window, "Lbl_Ueberschr");
        QCOMPARE(webrana.boxes.takeTexts(), QStringList{"|AutoRefresh AUS !|800|none"});
    }

    void aPathMustEndInTheExchangeFolder()
    {
        Webrana webrana;
        // The picked file only serves to name its folder. This one ends in "Daten" and is refused,
        // while "quendrix2" further down is accepted, so neither upper case nor an exact name is
        // required.
        const QString other = webrana.sandbox.path("laptop/Daten");
        putFile(other + "/any.dbf", "");
        whenAskedForFile(other + "/any.dbf");
        click(*webrana.window, "Cmd_Pfad_KO");
        const QList<desktop::Message> refusal = webrana.boxes.take();
        QCOMPARE(refusal.size(), 1);
        QCOMPARE(refusal[0].title, "Pfad-Fehler:");
        QVERIFY(refusal[0].text.endsWith(
            "\n\n( ACHTUNG: Benötigte Daten werden erst ab RLT-/KO Version 3.2 zur Verfügung gestellt !"));

        const QString second = webrana.sandbox.path("laptop2/quendrix2");
        putFile(second + "/any.dbf", "");
        whenAskedForFile(second + "/any.dbf");
        click(*webrana.window, "Cmd_Pfad");
        QVERIFY(webrana.boxes.take().isEmpty());
        // The new path must reach both the open window and the saved table; otherwise it would be
        // lost at the next start.
        QCOMPARE(webrana.window->paths().extern_path, QDir::toNativeSeparators(second));
        QCOMPARE(loadPaths().extern_path, QDir::toNativeSeparators(second));
    }

    void bothListsMissingAreReportedAtEveryCall()
    {
        Webrana webrana;
        const QString empty = webrana.sandbox.path("other/Quendrix");
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(savePaths({empty, empty}));
        webrana.window = std::make_unique<Haupt_Form>();
        // The second round shows that this message is repeated at each call, unlike the one about
        // stale lists. The handler is set anew each time and before the click, because the dialog
        // opens within that click.
        for (int call = 0; call < 2; ++call) {
            whenDialogOpens("Form__Anzeiger", [](QDialog& dialog) {
                QVERIFY(child(child(dialog, "Page_RLT"), "Cont_Info_RLT").isHidden());
                QVERIFY(rowsOf(dialog, "Page_RLT", "List1").isEmpty());
            });
            click(*webrana.window, "Cmd_Tab_Wahl");
            QCOMPARE(
                webrana.boxes.takeTexts(),
                QStringList{
                    "Datei Fehler|LAN/WLAN Unterbruch, oder RLT/KO-Programm noch nicht gestartet !|5000|none"});
        }

        QVERIFY(savePaths({}));
        webrana.window = std::make_unique<Haupt_Form>();
        click(*webrana.window, "Cmd_Tab_Wahl");
        QCOMPARE(
            webrana.boxes.takeTexts(),
            QStringList{"Fehlerhafter Pfad|Pfad Eingabe fehlt !\n\n(SubDir: 'C:\\Quendrix' wird vom RLT / KO "
                        "Prg. erstellt,und wird dann über das Netzwerk ausgewählt. Ordner muß lesend "
                        "freigeschaltet sein !)|0|stop"});
    }

    void theListsAreCopiedAndStaleOnesReportedOnce()
    {
        Webrana webrana;
        // Only the discipline list is dated back, so exactly one message is expected, and none for
        // the group list.
        backdate(webrana.sandbox.exchangeFile("_Ext_ko_Disz.dbf"), 3);
        whenDialogOpens("Form__Anzeiger", [](QDialog&) {});
        click(*webrana.window, "Cmd_Tab_Wahl");
        const QList<desktop::Message> stale = webrana.boxes.take();
        QCOMPARE(stale.size(), 1);
        QCOMPARE(stale[0].icon, QMessageBox::NoIcon);
        QVERIFY(stale[0].text.startsWith("KO-Daten nicht von heute, sondern vom:  "));
        // Locked players count for nobody, and a pair is listed with four places.
        QCOMPARE(recordsOf(tableAt("tt_Ausw_y.dbf")),
                 (QStringList{"A1|4", "H1|4", "H17|4", "BIG|20", "___|0"}));
        // The copy takes over all four disciplines, including the inactive XX. Leaving it out is
        // the dialog's work, not the copy's.
        QCOMPARE(recordsOf(tableAt("ko_disz_y.dbf")).size(), 4);

        whenDialogOpens("Form__Anzeiger", [](QDialog&) {});
        click(*webrana.window, "Cmd_Tab_Wahl");
        QVERIFY(webrana.boxes.take().isEmpty());
    }

    void theDialogOffersRestoresAndSavesTheBlocks()
    {
        Webrana webrana;
        // These entries disagree with today's lists on purpose: H1 is saved with 2 places but
        // listed with 4, GONE is not listed, HB is saved under an old code, and DA under a title
        // the list does not have. Disciplines are matched by title, so the first one gets its new
        // code, while the second counts as missing although its code exists.
        QVERIFY(saveBlocks({{{{"Ext_H1", 2}, {"Ext_GONE", 4}}}},
                           {{{{"Herren B", "OLD", 16}, {"Umbenannt", "DA", 32}}}}));
        putTable("Ext_GONE.dbf", groupTable("AB"));
        whenDialogOpens("Form__Anzeiger", [&](QDialog& dialog) {
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List1"),
                     (QStringList{"A1| 4|", "H1| 4|", "H17| 4|", "___| 0|"}));
            // A group that the list lacks stays, as it was saved.
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List2"), (QStringList{"H1| 4|", "GONE| 4||" + groupNote}));
            // A field of 16 without a complete pairing is offered as 8; the saved discipline takes
            // the code that its title has now.
            QCOMPARE(rowsOf(dialog, "Page_KO", "List1"),
                     (QStringList{"Herren A         | 16|HA", "Herren B         |  8|HB",
                                  "Damen A          | 32|DA"}));
            QCOMPARE(rowsOf(dialog, "Page_KO", "List2"),
                     (QStringList{"Herren B         | 16|HB", "Umbenannt        | 32|DA|" + disciplineNote}));
            QVERIFY(child(dialog, "Image_Blue_blinken").isVisible());
            QCOMPARE(child<QSpinBox>(dialog, "Spinner1").value(), 2);

            // Clicking the lamp makes block 3 the target, whose entries appear in List4. The
            // second cmdAdd must not enter A1 twice. The double click on row 2 still hits H17,
            // because List1 keeps its entries after they are added.
            click(child(dialog, "Page_RLT"), "Shape3");
            clickRow(child(dialog, "Page_RLT"), "List1", 0);
            click(child(dialog, "Page_RLT"), "cmdAdd");
            click(child(dialog, "Page_RLT"), "cmdAdd");
            doubleClickRow(child(dialog, "Page_RLT"), "List1", 2);
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List4"), (QStringList{"A1| 4|", "H17| 4|"}));
            QCOMPARE(child<desktop::Lamp>(child(dialog, "Page_RLT"), "Shape3").color(), QColor(0, 255, 64));

            child<QTabWidget>(dialog, "PageFrame1").setCurrentIndex(1);
            QVERIFY(!child(dialog, "Image_Blue_blinken").isVisible());
            // Block 1 is the target when the tab opens, so this empties it; the lamp then moves
            // the target to block 2 before everything on offer is added.
            click(child(dialog, "Page_KO"), "cmdRemoveall");
            click(child(dialog, "Page_KO"), "Shape2");
            click(child(dialog, "Page_KO"), "cmdAddall");
            child<QSpinBox>(dialog, "Spinner1").setValue(5);
            click(dialog, "Cmd_Anzeigen");
        });
        click(*webrana.window, "Cmd_Tab_Wahl");

        // The local table of a group that the list lacks is deleted, though its entry stays in the
        // block. H1 is saved with the 4 places of the list, replacing the earlier 2.
        QVERIFY(!QFile::exists("Ext_GONE.dbf"));
        QCOMPARE(recordsOf(tableAt("Tab_Block1.dbf")), (QStringList{"Ext_H1|4|0", "Ext_GONE|4|0"}));
        QCOMPARE(recordsOf(tableAt("Tab_Block3.dbf")), (QStringList{"Ext_A1|4|0", "Ext_H17|4|0"}));
        QVERIFY(recordsOf(tableAt("KO_Block1.dbf")).isEmpty());
        // HB is stored with a field of 8 because each of its first pairings has a bye: 16 slots
        // with 8 players.
        QCOMPARE(recordsOf(tableAt("KO_Block2.dbf")),
                 (QStringList{"Herren A|HA|16|16|F|0", "Herren B|HB|8|8|F|0", "Damen A|DA|32|32|F|0"}));
        // Saving ran the cycle at the new period.
        QCOMPARE(period(*webrana.window, "Timer1"), 5 * 60000);
        QVERIFY(webrana.page(3).contains("Gruppe:&nbsp;&nbsp;H17</B>"));
        // Each discipline contributes a complete document of its own, so three disciplines in a
        // block give three titles on one page.
        QCOMPARE(webrana.page(8).count("<TITLE>KO-FELDER</TITLE>"), 3);
    }

    /// The office rewrites its lists all day. What today's copy lacks stays in its block, marked,
    /// and leaves it only by the operator's hand.
    void aBlockKeepsWhatTheListsLackJustNow()
    {
        Webrana webrana;
        QVERIFY(
            saveBlocks({{{{"Ext_A1", 4}, {"Ext_H1", 2}}, {{"Ext_H17", 2}}}}, {{{{"Herren A", "HA", 16}}}}));
        // The lists shrink after the blocks were saved. H1 and H17 have no current entry to take a
        // size from, so they keep their saved 2 places instead of the 4 that a listed pair gets.
        putTable(webrana.sandbox.exchangeFile("ext_tt_Ausw.dbf"),
                 makeTable("Gruppe C4, Gr_Sys N2", {"A1|4"}));
        putTable(webrana.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1"));
        whenDialogOpens("Form__Anzeiger", [&](QDialog& dialog) {
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List1"), QStringList{"A1| 4|"});
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List2"), (QStringList{"A1| 4|", "H1| 2||" + groupNote}));
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List3"), QStringList{"H17| 2||" + groupNote});
            QCOMPARE(rowsOf(dialog, "Page_KO", "List2"),
                     QStringList{"Herren A         | 16|HA|" + disciplineNote});
            // The model is asked directly, because the mark consists of more than the fourth
            // column: the missing entry also has a tooltip and an italic font, and an entry found
            // in the list has no font of its own.
            const QAbstractItemModel& block1 =
                *child<desktop::ColumnList>(child(dialog, "Page_RLT"), "List2").model();
            QCOMPARE(block1.index(1, 0).data(Qt::ToolTipRole).toString(), groupNote);
            QVERIFY(block1.index(1, 0).data(Qt::FontRole).value<QFont>().italic());
            QVERIFY(!block1.index(0, 0).data(Qt::FontRole).isValid());

            // Block 2 was never chosen through its lamp; selecting a row in its list is enough for
            // cmdRemove to act on it.
            clickRow(child(dialog, "Page_RLT"), "List3", 0);
            click(child(dialog, "Page_RLT"), "cmdRemove");
            click(dialog, "Cmd_Anzeigen");
        });
        click(*webrana.window, "Cmd_Tab_Wahl");

        QCOMPARE(recordsOf(tableAt("Tab_Block1.dbf")), (QStringList{"Ext_A1|4|0", "Ext_H1|2|0"}));
        QVERIFY(recordsOf(tableAt("Tab_Block2.dbf")).isEmpty());
        QCOMPARE(recordsOf(tableAt("KO_Block1.dbf")), QStringList{"Herren A|HA|16|16|F|0"});
        // H1 is gone from the list, but its result table still lies in the exchange folder, so the
        // group goes on being shown. The same holds for HA and its draw.
        QVERIFY(webrana.page(1).contains("Gruppe:&nbsp;&nbsp;H1</B>"));
        QVERIFY(webrana.page(7).contains("Herren A"));
    }

    void cancellingKeepsTheBlocksButNotThePeriod()
    {
        Webrana webrana;
        webrana.boxes.take();
        putTable(webrana.sandbox.exchangeFile("ext_tt_Ausw.dbf"),
                 makeTable("Gruppe C4, Gr_Sys N2", {"A1|4"}));
        // This assignment stays in the first working folder. After the change of folder,
        // prepareLocalFiles creates a new set of tables, and the block read at the end holds the
        // two groups saved there.
        QVERIFY(saveBlocks({{{{"Ext_B2", 4}}}}, {}));
        // Working in the exchange folder itself, a vanished group's table is the office's own.
        QDir::setCurrent(webrana.sandbox.exchangeFolder());
        std::ignore = prepareLocalFiles();
        QVERIFY(saveBlocks({{{{"Ext_A1", 4}, {"Ext_H1", 4}}}}, {}));
        whenDialogOpens("Form__Anzeiger", [&](QDialog& dialog) {
            QCOMPARE(rowsOf(dialog, "Page_RLT", "List2"), (QStringList{"A1| 4|", "H1| 4||" + groupNote}));
            click(child(dialog, "Page_RLT"), "cmdRemoveall");
            child<QSpinBox>(dialog, "Spinner1").setValue(7);
            click(dialog, "Cmd_Abbruch");
        });
        click(*webrana.window, "Cmd_Tab_Wahl");
        // Ext_H1.dbf survives although H1 is missing from the list: here the working folder and
        // the exchange folder are one, so deleting the file would destroy the source and not a
        // copy.
        QVERIFY(QFile::exists("Ext_H1.dbf"));
        QCOMPARE(readGroupBlock(1).size(), 2u);
        // Cancelling drops the removal of the groups but keeps the new period of 7. The timer
        // stays off, because only saving starts a run.
        QCOMPARE(webrana.window->spin_value(), 7);
        QCOMPARE(period(*webrana.window, "Timer1"), 0);
    }

    void withTheKoPathButNoDrawTableTheKnockoutPageSaysSo()
    {
        Webrana webrana;
        QVERIFY(QFile::remove(webrana.sandbox.exchangeFile("_Ext_Zeit.dbf")));
        whenDialogOpens("Form__Anzeiger", [&](QDialog& dialog) {
            webrana.boxes.take();
            QVERIFY(rowsOf(dialog, "Page_KO", "List1").isEmpty());
            auto& pages = child<QTabWidget>(dialog, "PageFrame1");
            // The tab widget reports a change only when the index really changes, so the test goes
            // back to 0 in between. Turning to the knockout page twice must give two notes, one
            // for each visit.
            pages.setCurrentIndex(1);
            pages.setCurrentIndex(0);
            pages.setCurrentIndex(1);
            const QStringList notes = webrana.boxes.takeTexts();
            QCOMPARE(notes.size(), 2);
            QCOMPARE(notes[0],
                     "|Keine KO-Daten in: \n" + webrana.sandbox.exchangeFolder()
                         + "   Verzeichnis.\n\nVermutlich wurde das KO-Programm noch nicht gestartet ! "
                           "(Daten ab Version 3.5)|3000|none");
        });
        click(*webrana.window, "Cmd_Tab_Wahl");
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// after it; without that include, the class's meta-object code would be missing when linking.
GUI_TEST_MAIN(WebranaTest)
#include "webrana_test.moc"
