#include "arranger/saved_rows.h"
#include "display/local_tables.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QDir>
#include <QTest>

using namespace arranger;
using namespace support;
using display::RowKind;

namespace {

QStringList stored(RowKind kind, int row)
{
    return recordsOf(tableAt(display::rowFile(kind, row)));
}

QStringList texts(const QList<Item>& items)
{
    QStringList shown;
    for (const Item& item : items)
        shown << QString("%1|%2|%3").arg(item.text.trimmed()).arg(item.code).arg(item.key);
    return shown;
}

exchange::DisciplineEntry discipline(const QString& code, const QString& title, int size = 16)
{
    return {code, title.leftJustified(17), size, true};
}

/// What the lists say of each entry: L listed, W withdrawn, ? unknown.
QString listings(const QList<Item>& items)
{
    QString marks;
    for (const Item& item : items)
        marks += item.listing == Listing::Listed ? 'L' : item.listing == Listing::Withdrawn ? 'W' : '?';
    return marks;
}

/// Whole lists: a group too big to be shown, a discipline and a class that are not offered.
StillThere everything()
{
    exchange::DisciplineEntry notOffered = discipline("HE", "Herren Einzel", 32);
    notOffered.active = false;
    return {std::vector<exchange::GroupEntry>{{"01", 8}, {"02", 6}, {"05", 20}},
            std::vector<exchange::DisciplineEntry>{discipline("J18", "Jungen U18 Einzel"), notOffered},
            std::vector<exchange::AgeClassEntry>{{"U15", 11, 3}, {"U18", 1, 1}}};
}

/// A knockout row as the arranger holds it.
Arrangement knockoutRows()
{
    Arrangement arrangement;
    Row& groups = arrangement.rows[0];
    groups.groups = {Item{"01", 4}, Item{"02", 6}};
    groups.kurz = true;
    groups.big = display::GroupSize::Size2;
    Row& brackets = arrangement.rows[1];
    brackets.entries = {Item{"Jungen U18 Einzel", 16, "J18"}, Item{tableOccupationText, 3},
                        Item{"Top48_männl__1-24", kind::top48}};
    brackets.smallOrOneColumn = false;
    arrangement.rows[2].entries = {Item{"Haupt16_U15      ", kind::hauptTrost16, "2"}};
    arrangement.rows[2].smallOrOneColumn = false;
    arrangement.table = {.row = 1, .columns = 3};
    return arrangement;
}

} // namespace

class SavedRowsTest : public QObject {
    Q_OBJECT

private slots:
    void knockoutRowsComeBackAsTheyWereSaved()
    {
        Sandbox sandbox;
        QVERIFY(saveRows(knockoutRows()));
        QCOMPARE(stored(RowKind::Groups, 0), QStringList({"Ext_01|4|1|4", "Ext_02|6|1|4"}));
        // The table occupation is saved first, so that it stands at the top of its row.
        QCOMPARE(stored(RowKind::Knockout, 1),
                 QStringList({"___Tischbelegung_||3|3|0", "Jungen U18 Einzel|J18|16|16|0",
                              "Top48_männl__1-24||970|970|0"}));
        QCOMPARE(stored(RowKind::Knockout, 7), QStringList());
        QVERIFY(!QFile::exists(display::rowFile(RowKind::Swiss, 0)));

        Arrangement reloaded;
        loadRows(reloaded, everything());
        // Group 01 has grown since.
        QCOMPARE(texts(reloaded.rows[0].groups), QStringList({"01|8|", "02|6|"}));
        QVERIFY(reloaded.rows[0].kurz);
        QCOMPARE(reloaded.rows[0].big, display::GroupSize::Size2);
        QCOMPARE(texts(reloaded.rows[1].entries),
                 QStringList({"___Tischbelegung_|3|", "Jungen U18 Einzel|16|J18", "Top48_männl__1-24|970|"}));
        QCOMPARE(reloaded.table.row, 1);
        QCOMPARE(reloaded.table.columns, 3);
        QVERIFY(!reloaded.rows[1].smallOrOneColumn);
        // A row of final rounds alone keeps its font box at its start.
        QCOMPARE(texts(reloaded.rows[2].entries), QStringList({"Haupt16_U15|633|2"}));
        QVERIFY(reloaded.rows[2].smallOrOneColumn);
        QCOMPARE(QList(reloaded.groupsMarked.begin(), reloaded.groupsMarked.end()),
                 QList<bool>({true, false, false, false, false, false, false, false}));
        QCOMPARE(QList(reloaded.entriesMarked.begin(), reloaded.entriesMarked.end()),
                 QList<bool>({false, true, true, false, false, false, false, false}));
    }

    void whatTheListsNoLongerOfferComesBackWithdrawn()
    {
        Sandbox sandbox;
        Arrangement arrangement;
        arrangement.rows[0].groups = {Item{"03", 4}, Item{"02", 6}, Item{"05", 16}};
        arrangement.rows[0].kurz = true;
        arrangement.rows[0].big = display::GroupSize::Size3;
        arrangement.rows[0].entries = {Item{"Herren Einzel", 32, "HE"}, Item{"Top24_weibl_1-16 ", 515},
                                       Item{tableOccupationText, 1}, Item{tableOccupationText, 2}};
        arrangement.rows[0].smallOrOneColumn = false;
        arrangement.rows[1].groups = {Item{"03", 4}};
        arrangement.rows[1].kurz = true;
        arrangement.rows[1].big = display::GroupSize::Size3;
        arrangement.rows[3].entries = {Item{tableOccupationText, 2}};
        QVERIFY(saveRows(arrangement));

        // Deleted from the group list, grown too big to be shown, or a discipline that the KO program
        // no longer offers: each stays in its place, marked, with what was saved of it.
        Arrangement reloaded;
        loadRows(reloaded, everything());
        QCOMPARE(texts(reloaded.rows[0].groups), QStringList({"03|4|", "02|6|", "05|16|"}));
        QCOMPARE(listings(reloaded.rows[0].groups), "WLW");
        QVERIFY(reloaded.rows[0].kurz);
        QCOMPARE(reloaded.rows[0].big, display::GroupSize::Size3);
        // A final round stays, of whatever kind it was saved.
        // Each table occupation is put before all others, so the second one of a row comes first.
        QCOMPARE(texts(reloaded.rows[0].entries),
                 QStringList({"___Tischbelegung_|2|", "Herren Einzel|32|HE", "Top24_weibl_1-16|515|"}));
        QCOMPARE(listings(reloaded.rows[0].entries), "LWL");
        QVERIFY(reloaded.rows[3].entries.isEmpty());
        QCOMPARE(reloaded.table.columns, 2);
        // The switches come only from what the lists offer: rows of withdrawn entries alone keep
        // theirs at the start.
        QVERIFY(reloaded.rows[0].smallOrOneColumn);
        QCOMPARE(texts(reloaded.rows[1].groups), QStringList({"03|4|"}));
        QVERIFY(!reloaded.rows[1].kurz);
        QCOMPARE(reloaded.rows[1].big, display::GroupSize::Size0);
        QVERIFY(reloaded.groupsMarked[1]);

        // Nothing withdrawn counts in the part of the row that is shown.
        const Row shown = shownPart(reloaded.rows[0]);
        QCOMPARE(texts(shown.groups), QStringList({"02|6|"}));
        QCOMPARE(texts(shown.entries), QStringList({"___Tischbelegung_|2|", "Top24_weibl_1-16|515|"}));
        QVERIFY(shownPart(reloaded.rows[1]).groups.isEmpty());

        // Lists that name nothing tell nothing: the rows come back whole with their switches, and
        // the next save writes them as they were.
        for (const StillThere& nothing : {StillThere{}, StillThere{{}, {}, everything().ageClasses}}) {
            Arrangement withoutCopies;
            loadRows(withoutCopies, nothing);
            QCOMPARE(texts(withoutCopies.rows[0].groups), QStringList({"03|4|", "02|6|", "05|16|"}));
            QCOMPARE(listings(withoutCopies.rows[0].groups), "???");
            QCOMPARE(listings(withoutCopies.rows[0].entries), "L?L");
            QVERIFY(withoutCopies.rows[1].kurz);
            QVERIFY(!withoutCopies.rows[0].smallOrOneColumn);
            QCOMPARE(shownPart(withoutCopies.rows[0]).groups.size(), 3);
            QVERIFY(withoutCopies.groupsMarked[0] && withoutCopies.entriesMarked[0]);
            QVERIFY(saveRows(withoutCopies));
            QCOMPARE(stored(RowKind::Groups, 0),
                     QStringList({"Ext_03|4|1|5", "Ext_02|6|1|5", "Ext_05|16|1|5"}));
            QCOMPARE(stored(RowKind::Groups, 1), QStringList({"Ext_03|4|1|5"}));
            QCOMPARE(stored(RowKind::Knockout, 0),
                     QStringList({"___Tischbelegung_||2|2|0", "Herren Einzel|HE|32|32|0",
                                  "Top24_weibl_1-16||515|515|0"}));
        }
    }

    void aDisciplineTakesTodaysCode()
    {
        Sandbox sandbox;
        Arrangement arrangement;
        arrangement.rows[0].entries = {Item{"Herren A Einzel  ", 32, "HA"},
                                       Item{"Damen Einzel     ", 16, "D2"}};
        QVERIFY(saveRows(arrangement));

        // The next tournament lists the title under another code, or two disciplines under one title.
        const StillThere still{{},
                               std::vector{discipline("HA9", "Herren A Einzel", 32),
                                           discipline("D1", "Damen Einzel"),
                                           discipline("D2", "Damen Einzel")}};
        Arrangement reloaded;
        loadRows(reloaded, still);
        QCOMPARE(texts(reloaded.rows[0].entries),
                 QStringList({"Herren A Einzel|32|HA9", "Damen Einzel|16|D2"}));
    }

    void theKnockoutRowsComeBackWithoutTheDisciplineList()
    {
        Sandbox sandbox;
        QVERIFY(saveRows(knockoutRows()));
        Arrangement reloaded;
        loadRows(reloaded, {});
        QCOMPARE(texts(reloaded.rows[1].entries),
                 QStringList({"___Tischbelegung_|3|", "Jungen U18 Einzel|16|J18", "Top48_männl__1-24|970|"}));
        QCOMPARE(listings(reloaded.rows[1].entries), "L?L");
        QVERIFY(!reloaded.rows[1].smallOrOneColumn);
        QCOMPARE(reloaded.table.row, 1);
        QCOMPARE(texts(reloaded.rows[2].entries), QStringList({"Haupt16_U15|633|2"}));
    }

    void swissRowsKeepTheirOwnTables()
    {
        Sandbox sandbox;
        QVERIFY(saveRows(knockoutRows()));
        const QStringList knockout = stored(RowKind::Knockout, 1);

        Arrangement swiss(display::TournamentMode::Swiss);
        swiss.rows[0].entries = {Item{"U15       Bilanz", 5}, Item{"U15       Spiele", 4},
                                 Item{"U18       Bilanz", 5}};
        swiss.rows[0].smallOrOneColumn = false;
        swiss.rows[1].entries = {Item{"U15       Spiele", 4}};
        swiss.freilos = false;
        QVERIFY(saveRows(swiss));
        QCOMPARE(
            recordsOf(tableAt(display::rowFile(RowKind::Swiss, 0)), {"fak", "fak_anz", "kurz", "freilos_ja"}),
            QStringList({"U15       Bilanz|5|0|0", "U15       Spiele|4|0|0", "U18       Bilanz|5|0|0"}));
        QCOMPARE(stored(RowKind::Knockout, 1), knockout);

        Arrangement reloaded(display::TournamentMode::Swiss);
        loadRows(reloaded, everything());
        // U18 has only one player today.
        QCOMPARE(texts(reloaded.rows[0].entries),
                 QStringList({"U15       Bilanz|5|", "U15       Spiele|4|", "U18       Bilanz|5|"}));
        QCOMPARE(listings(reloaded.rows[0].entries), "LLW");
        QVERIFY(!reloaded.rows[0].smallOrOneColumn);
        QVERIFY(!reloaded.freilos);
        QCOMPARE(texts(reloaded.rows[1].entries), QStringList({"U15       Spiele|4|"}));

        // An empty first row takes the bye switch with it.
        swiss.rows[0].entries.clear();
        swiss.freilos = true;
        QVERIFY(saveRows(swiss));
        Arrangement again(display::TournamentMode::Swiss);
        loadRows(again, everything());
        QVERIFY(!again.freilos);
    }

    void rowsAreSavedAllOrNone()
    {
        Sandbox sandbox;
        QVERIFY(saveRows(knockoutRows()));
        const QStringList before = stored(RowKind::Groups, 0);
        QVERIFY(QFile::remove(display::rowFile(RowKind::Knockout, 5)));
        QVERIFY(QDir().mkdir(display::rowFile(RowKind::Knockout, 5)));

        Arrangement changed = knockoutRows();
        changed.rows[0].groups.removeFirst();
        QVERIFY(!saveRows(changed));
        QCOMPARE(stored(RowKind::Groups, 0), before);
    }
};

QTEST_APPLESS_MAIN(SavedRowsTest)
#include "saved_rows_test.moc"
