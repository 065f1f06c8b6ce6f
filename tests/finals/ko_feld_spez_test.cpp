/*
 * Drives the final-round bracket window through its public surface and compares what lands on its
 * board. Records written in a short text form become a slot table in a sandboxed exchange folder.
 * The window reads that table when it opens, when feld_anzeigen or an option setter is called, or
 * when Timer1 is fired by hand, and the tests then look at texts, colours, geometry and the lamp.
 * A bracket kind travels through the data rows as a plain int and is cast to FinalKind. A
 * discipline has to be set before feld_anzeigen where the records are told apart by D_0.
 */
#include "desktop/lamp.h"
#include "exchange/final_players.h"
#include "finals/ko_feld_spez.h"
#include "finals/slot_drawing.h"
#include "support/boards.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"
#include "support/tables.h"

using namespace finals;
using namespace support;
using namespace std::chrono_literals;

namespace {

// Each entry is a column name, a type letter (N numeric, C text) and a width. slotTable searches
// this same string to choose the value type, so the single blank between name and letter matters.
// FD1 and FD2 hold three characters, which is room for "P12" but not for a container path such as
// "Cont_Trost.P12".
const QString slotLayout =
    "D_0 N2, D_1 C1, D_2 C2, D_3 N2, Setz_Nr N3, FD1 C3, Spi C22, Lfd_Nr N3, Farb1 C3, "
    "FD2 C3, Gew C22, G_Nr1 N3, Farb2 C3, Ergebnis C24, P_Nr N3, Skp N3, Bemerkung C30, "
    "Verein C20, Bezirk C10";

/// A slot table from records such as "D_1=H; FD1=R1; Spi=Mia; Lfd_Nr=1"; fields not named are blank.
dbase::Table slotTable(const QStringList& records)
{
    dbase::Table table = makeTable(slotLayout);
    for (const QString& record : records) {
        const int index = table.append();
        // Pairs are split at "; ", so a value must not contain that sequence. When a field is
        // named twice in a record the later pair wins, because pairs are set from left to right.
        for (const QString& pair : record.split("; ")) {
            const QString field = pair.section('=', 0, 0);
            // Everything after the first equals sign is the value, so "Farb2=" gives empty text.
            const QString value = pair.section('=', 1);
            // "Lfd_Nr" is found as "Lfd_Nr N" and stored as a number, while "Spi" is followed by C
            // and stays text. A numeric field whose text is not a number becomes 0, because toInt
            // returns that on failure.
            const bool numeric = slotLayout.contains(field + " N");
            table.set(index, field, numeric ? dbase::Value(value.toInt()) : dbase::Value(value));
        }
    }
    return table;
}

// The members are destroyed in reverse order, so the hall goes first, while the sandbox folder and
// the pause override still exist. Keep the hall last.
struct Fixture {
    // The folder is known before a window is opened. A test that wants none clears extern_path
    // between building the fixture and calling open.
    Fixture() { hall.state.extern_path = sandbox.exchangeFolder(); }

    QString fileOf(FinalKind kind) const { return sandbox.exchangeFile(finalRound(kind).table); }
    void put(FinalKind kind, const QStringList& records) const { putTable(fileOf(kind), slotTable(records)); }

    Form_KO_Feld_Spez& open(FinalKind kind)
    {
        auto* window = hall.displays.open<Form_KO_Feld_Spez>(hall, kind);
        window->place({0, 0});
        return *window;
    }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    display::Hall hall;
};

/// Ticks, and tells which colour the lamp came on in and for how long.
QString tick(const Form_KO_Feld_Spez& window)
{
    // Firing the timer by hand runs one poll at once, with no waiting for the period to pass.
    fire(window, "Timer1");
    const auto lamps = window.findChildren<desktop::Lamp*>();
    // The search result is dereferenced directly, so the window must own a lamp of this name.
    // Upper and lower case are not told apart.
    const auto& lamp = **std::ranges::find_if(lamps, [](const QObject* each) {
        return each->objectName().compare("Shape_LED", Qt::CaseInsensitive) == 0;
    });
    // An unlit lamp gives an empty string, which is how the tests recognise a poll that neither
    // read nor failed.
    if (!lamp.isVisible())
        return {};
    const QString colour = lamp.color() == QColor(0, 255, 0)   ? "green"
                           : lamp.color() == QColor(255, 0, 0) ? "red"
                                                               : "?";
    // The duration is read before Timer_Led is fired, while it still belongs to this lighting.
    // Firing it then plays the end of the lit time, so that the next tick reports its own lighting
    // and not a leftover one.
    const QString lit = QString("%1 %2").arg(colour).arg(period(window, "Timer_Led"));
    fire(window, "Timer_Led");
    return lit;
}

QString colourOf(const Form_KO_Feld_Spez& window, const QString& label)
{
    // A missing label gives "none", so a comparison fails with a readable value and no null
    // pointer is followed.
    const display::Text* text = window.board().find(label);
    return text ? text->style.color.name() : "none";
}

/// Every slot of a kind holds a long name and every match a long result.
QStringList everySlotFilled(FinalKind kind)
{
    QStringList records;
    for (const QString& label : labelsOf(kind).names) {
        // The path is taken apart because a record cannot carry it: "Cont_Trost.P12" becomes
        // FD2=P12 with D_1=D, and a label outside that container gets D_1=H.
        const QString slot = label.section('.', -1);
        const QString side = label.startsWith("Cont_Trost") ? "D" : "H";
        // FD1 stays unset, so each record fills one slot as a winner's slot. Callers adapt the
        // records by replacing the literal texts "D_3=4" and "Farb2=ge". If these are reworded
        // here, those replacements silently do nothing.
        records << QString(
                       "D_0=1; D_1=%1; D_2=ob; D_3=4; FD2=%2; Gew=Wolkenstein-Tannberg M; G_Nr1=7; Farb2=ge; "
                       "Ergebnis=3:2 (-11,13,-9,11,12)")
                       .arg(side, slot);
    }
    return records;
}

/// A final round of the RLT program's share.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    // Each edition replaces the whole table with one record whose name differs, so picture() tells
    // which edition the window has drawn.
    void put(int edition) override
    {
        f.put(FinalKind::Top24B, {"D_1=H; FD1=R1; Lfd_Nr=1; Spi=" + nameIn(edition)});
    }
    void open() override
    {
        // This must run before tick, lamp or picture, since those follow the pointer without
        // checking it.
        window = &f.open(FinalKind::Top24B);
        // The period is chosen because a freshly opened window has its poll timer at 0.
        window->setRefreshPeriod(std::chrono::seconds(8));
    }
    void tick() override { fire(*window, "Timer1"); }
    QString lamp() const override
    {
        // Unlike the free function tick, this only looks: it fires nothing and leaves the lamp's
        // timer to the caller. A lit lamp that is not pure red counts as green.
        const auto lamps = window->findChildren<desktop::Lamp*>();
        const auto& lamp = **std::ranges::find_if(lamps, [](const QObject* each) {
            return each->objectName().compare("Shape_LED", Qt::CaseInsensitive) == 0;
        });
        if (!lamp.isVisible())
            return {};
        return lamp.color() == QColor(255, 0, 0) ? "red" : "green";
    }
    QString picture() const override { return window->board().text("R1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "Ada" : "Bea"; }

    Fixture f;
    // The window is reached through the hall, and the QPointer turns null by itself if it is
    // destroyed first.
    QPointer<Form_KO_Feld_Spez> window;
};

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data added. A test with rows runs once per row and builds a new Fixture each time, so no table
// or window carries over.
class KoFeldSpezTest : public QObject {
    Q_OBJECT

private slots:
    // In these rows the kind number equals the board width, for example 970 with QSize(970, 840).
    void hasTheLabelsOfItsKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("results");
        QTest::addColumn<QSize>("size");
        // Both label columns are lists separated by single blanks: "some" must be found on the
        // board and "none" must be absent. The absent ones mark where the numbering has gaps, such
        // as S5 in the Top 48.
        QTest::addColumn<QString>("some");
        QTest::addColumn<QString>("none");
        QTest::newRow("Top 48") << 970 << 108 << 48 << QSize(970, 840)
                                << "R15 S6 S31 F12 F63 P47 Cont_F.E62 Cont_P.E46 E10"
                                << "S5 F5 P4 Cont_P.E2 Cont_F.E6";
        QTest::newRow("Top 24 A") << 962 << 100 << 44 << QSize(962, 890)
                                  << "S6 F10 F31 Cont_F.E30 Cont_P.E14 E6"
                                  << "F32 S5 Cont_F.E10";
        QTest::newRow("Top 24 B") << 632 << 72 << 32 << QSize(632, 900) << "R31 S2 S30 P39 Cont_S.E16 E36"
                                  << "S1 S31 Cont_S.E2 Cont_P.E2";
        QTest::newRow("round of 16") << 633 << 72 << 32 << QSize(633, 850) << "R1 S16 P14 Cont_R.E30 E28"
                                     << "S3";
        QTest::newRow("8 and 8") << 514 << 56 << 24 << QSize(514, 770)
                                 << "Cont_Haupt.R15 Cont_Trost.P12 Cont_Trost.Cont_R.E14 Cont_Haupt.E6"
                                 << "Cont_Haupt.P4 Cont_Haupt.P8 R1";
        QTest::newRow("combined")
            << 515 << 56 << 24 << QSize(515, 795)
            << "R2 R16 P31 Cont_R.E28 E30 Cont_Trost.P10 Cont_Trost.Cont_R.E16 Cont_Trost.E2"
            << "R1 Cont_R.E2 S2";
    }

    void hasTheLabelsOfItsKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, some);
        QFETCH(QString, none);
        Fixture f;
        Form_KO_Feld_Spez& window = f.open(FinalKind(kind));
        QTEST(window.size(), "size");
        const FinalLabels& labels = labelsOf(FinalKind(kind));
        QTEST(int(labels.names.size()), "names");
        QTEST(int(labels.results.size()), "results");
        for (const QString& label : some.split(' '))
            QVERIFY2(window.board().find(label), qPrintable(label));
        for (const QString& label : none.split(' '))
            QVERIFY2(!window.board().find(label), qPrintable(label));
    }

    // These six kinds also serve two other tests, whose own _data slots call this one.
    void fullBracketsKeepEveryTextApart_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {970, 962, 632, 633, 514, 515})
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }

    void fullBracketsKeepEveryTextApart()
    {
        QFETCH(int, kind);
        Fixture f;
        QStringList records = everySlotFilled(FinalKind(kind));
        // For 514 each record becomes a seeded one with D_3=1 and Setz_Nr=1. For the other kinds
        // the text is replaced by itself, so nothing changes.
        for (QString& record : records)
            record.replace("D_3=4", kind == 514 ? "D_3=1; Setz_Nr=1" : "D_3=4");
        f.put(FinalKind(kind), records);
        Form_KO_Feld_Spez& window = f.open(FinalKind(kind));
        // The records carry D_0=1, so the discipline is set first and the table drawn afterwards.
        window.setDiscipline(1);
        window.feld_anzeigen();
        // This check comes before the search for blemishes, since an empty board would have no
        // colliding texts and pass for the wrong reason.
        QCOMPARE(window.board().text(kind == 514 ? "Cont_Trost.P12" : "P2"), "Wolkenstein-Tannberg M");
        QCOMPARE(blemishesOf(window.board()).join(", "), QString());
        // The Top 48 has a second half with captions of its own, so its layout is examined again
        // after the switch.
        if (kind == 970) {
            window.setOption_ob_un(2);
            QCOMPARE(blemishesOf(window.board()), QStringList());
        }
    }

    void givesEachBlockAnAreaAndJoinsItsSlots()
    {
        QFETCH(int, kind);
        Fixture f;
        const display::Board& board = f.open(FinalKind(kind)).board();
        std::vector<std::pair<QString, QRect>> areas;
        std::vector<QRect> slotFrames;
        for (const display::Panel& panel : board.panels) {
            if (panel.name.startsWith("Feld_"))
                areas.emplace_back(panel.name, panel.box);
            if (panel.name.startsWith("Rahmen_"))
                slotFrames.push_back(panel.box);
        }
        // One frame per label name: a slot without a frame, or a frame without a slot, breaks the
        // count.
        QCOMPARE(slotFrames.size(), labelsOf(FinalKind(kind)).names.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            QVERIFY2(QRect(QPoint(), board.size).contains(areas[i].second), qPrintable(areas[i].first));
            // Comparing each area with the earlier ones tests every pair once. Areas that merely
            // touch do not intersect.
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(!areas[i].second.intersects(areas[j].second),
                         qPrintable(areas[i].first + " meets " + areas[j].first));
        }
        // Every connector begins and ends at the middle of a slot's side.
        const auto meetsASlot = [&](QPoint end) {
            // QRect::right() is the last pixel inside the frame, so a line that touches from
            // outside ends one further on. A frame at x 10, y 20, 100 wide and 16 high has right()
            // 109 and its centre at y 27, so a connector must end at (110, 27) or (9, 27).
            return std::ranges::any_of(slotFrames, [end](QRect frame) {
                return (end.x() == frame.right() + 1 || end.x() == frame.left() - 1)
                       && end.y() == frame.center().y();
            });
        };
        int connectors = 0;
        for (const display::Line& line : board.lines) {
            QVERIFY2(meetsASlot(line.points.constLast()), qPrintable(line.name));
            // Lines named with _Sieger need to meet a slot at their last point only, and they are
            // left out of the count.
            if (!line.name.endsWith("_Sieger")) {
                QVERIFY2(meetsASlot(line.points.constFirst()), qPrintable(line.name));
                ++connectors;
            }
        }
        // Each match result has one connector, so the two totals must agree.
        QCOMPARE(connectors, int(labelsOf(FinalKind(kind)).results.size()));
    }

    void givesEachBlockAnAreaAndJoinsItsSlots_data() { fullBracketsKeepEveryTextApart_data(); }

    void everyTextStandsOutOnItsGround_data() { fullBracketsKeepEveryTextApart_data(); }

    void everyTextStandsOutOnItsGround()
    {
        QFETCH(int, kind);
        Fixture f;
        QStringList records = everySlotFilled(FinalKind(kind));
        // Every mark of a name, and in the Top 24 A every place with its player and club.
        const QStringList marks = {"Farb2=g+", "Farb2=r+", "Farb2=", "Farb2=ge; Gew=<Tisch: 7>"};
        for (qsizetype i = 0; i < records.size(); ++i) {
            // The marks rotate by record index: 0 gets g+, 1 gets r+, 2 gets none and 3 gets a
            // table call. The fourth text brings a second Gew pair, which overrides the long name
            // set earlier in the record.
            records[i].replace("Farb2=ge", marks[i % marks.size()]);
            // P_Nr runs through the odd numbers 1 to 23 and then starts again, for example 3 for i
            // = 13. One match fills two neighbouring places, so twelve values reach all 24.
            records[i] += QString("; Spi=Ute; Lfd_Nr=8; P_Nr=%1; Skp=1").arg(2 * (i % 12) + 1);
        }
        f.put(FinalKind(kind), records);
        // The players are put straight into the window's copy because no poll is fired here to
        // bring them over. Numbers 7 and 8 match G_Nr1 and Lfd_Nr in the records above.
        putTable(top24aPlayersCopy,
                 makeTable("LfdNr N3, Name_a C10, Verein_a C10", {"7|Mia|TTC Au", "8|Ute|SV Berg"}));
        Form_KO_Feld_Spez& window = f.open(FinalKind(kind));
        window.setDiscipline(1);
        window.feld_anzeigen();
        QCOMPARE(faintTextsOf(window.board()).join(", "), QString());
        // The other sex changes the colour of captions and grounds, so contrast is measured a
        // second time.
        window.setOption_M_W(2);
        QCOMPARE(faintTextsOf(window.board()).join(", "), QString());
    }

    void drawsEachRecordIntoTheSlotsItNames()
    {
        Fixture f;
        // A result goes to the label numbered like the FD2 slot: FD2=R2 puts 3:1 into Cont_R.E2.
        // In the fourth record the winner number -99 leaves S4 and Cont_S.E4 blank. X1 and R99
        // name no slot and are passed over, and the last record waits for the other sex.
        f.put(FinalKind::Top24B,
              {"D_1=H; FD1=R1; Spi=Mia; Lfd_Nr=1; Farb1=g+; FD2=R2; Gew=Mia; G_Nr1=1; Farb2=r+; Ergebnis=3:1",
               "D_1=H; FD1=R3; Spi=Ute; Lfd_Nr=2; Farb1=ge; FD2=R4; Gew=<Tisch: 4>; G_Nr1=0; Farb2=ge",
               "D_1=H; FD1=S1; Spi=Gast; Lfd_Nr=-99; FD2=S2; Gew=Ute; G_Nr1=2; Ergebnis=3:0",
               "D_1=H; FD1=S3; Spi=Gast; Lfd_Nr=-99; FD2=S4; Gew=Alt; G_Nr1=-99; Ergebnis=3:2",
               "D_1=H; FD1=P9; Spi=Eva; Lfd_Nr=3; FD2=P10; Gew=Eva; G_Nr1=3; Farb2=ge; Ergebnis=3:0",
               "D_1=H; FD1=X1; Spi=Niemand; Lfd_Nr=9; FD2=R99; Gew=Niemand; Ergebnis=9:9",
               "D_1=D; FD1=R1; Spi=Lea; Lfd_Nr=5; FD2=R2; Gew=Lea; G_Nr1=5; Ergebnis=3:2"});
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top24B);
        // The board is held by reference, so the checks after the switch see the redrawn texts.
        const display::Board& board = window.board();
        QCOMPARE(textsOf(board, {"R1", "R2", "Cont_R.E2", "R3", "R4", "S2", "S4", "Cont_S.E4", "P10", "E10"}),
                 "Mia|Mia|3:1|Ute|<Tisch: 4>|Ute|||Eva|3:0");
        QCOMPARE(colourOf(window, "R1"), "#00ff00");
        QCOMPARE(colourOf(window, "R2"), "#ff8080");
        QCOMPARE(colourOf(window, "R3"), "#f5f5f5"); // "ge" marks winners only
        QCOMPARE(colourOf(window, "R4"), "#ffffff"); // a table call, though marked "ge"
        QCOMPARE(colourOf(window, "P10"), "#ffff00");

        window.setOption_M_W(2);
        // The redraw overwrites the slots named by the new records. R3 has none and keeps Ute,
        // while the result at E10 is cleared, so a name can outlast its result.
        QCOMPARE(textsOf(board, {"R1", "R2", "Cont_R.E2", "R3", "E10", "Lbl_Maenl_weibl"}),
                 "Lea|Lea|3:2|Ute||weiblich");
        QCOMPARE(colourOf(window, "Ueberschrift"), "#ff8040");
        QCOMPARE(child(window, "Option_M_W").palette().window().color(), QColor(255, 128, 64));

        QStringList widths;
        for (const QString name : {"RV2", "RV4", "RV16", "SV4", "PV2", "PV26", "PV28"})
            widths << QString::number(std::ranges::find(board.lines, name, &display::Line::name)->width);
        QCOMPARE(widths.join(' '), "2 3 3 3 2 2 3");
    }

    void pollsRedrawsOnChangeAndRetriesAFailedRead()
    {
        Fixture f;
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top48);
        // Opening does not start the polling, which begins once a period is chosen.
        QCOMPARE(period(window, "Timer1"), 0);
        QCOMPARE(window.board().text("R1"), "");
        window.setRefreshPeriod(8s);
        QCOMPARE(period(window, "Timer1"), 8000);
        QCOMPARE(tick(window), "red 2000");

        f.put(FinalKind::Top48,
              {"D_1=H; D_2=ob; FD1=R1; Spi=Mia; Lfd_Nr=1; FD2=R2; Gew=Mia; G_Nr1=1; Ergebnis=3:1"});
        QCOMPARE(tick(window), "green 1500");
        QCOMPARE(textsOf(window.board(), {"R1", "Cont_R.E2"}), "Mia|3:1");
        // The file has not changed since the last poll, so the lamp stays dark.
        QCOMPARE(tick(window), "");

        // A table cut short while the office rewrites it: nothing changes, and the next poll reads.
        QByteArray bytes = fileBytes(f.fileOf(FinalKind::Top48));
        // Losing the last 40 bytes makes the table unreadable. The picture must survive and the
        // lamp must not report it.
        putFile(f.fileOf(FinalKind::Top48), bytes.left(bytes.size() - 40));
        QCOMPARE(tick(window), "");
        QCOMPARE(textsOf(window.board(), {"R1", "Cont_R.E2"}), "Mia|3:1");
        putFile(f.fileOf(FinalKind::Top48), bytes);
        // These are the bytes already on the board, yet the poll must read them and light green.
        // After a failed read the window may not treat the table as already seen.
        QCOMPARE(tick(window), "green 1500");

        // A draw without the table keeps the names and loses the results.
        QFile::remove(f.fileOf(FinalKind::Top48));
        QCOMPARE(tick(window), "red 2000");
        QCOMPARE(textsOf(window.board(), {"R1", "Cont_R.E2"}), "Mia|3:1");
        // Choosing the half that is already shown still forces a draw. The failed poll before it
        // had left both name and result in place.
        window.setOption_ob_un(1);
        QCOMPARE(textsOf(window.board(), {"R1", "Cont_R.E2"}), "Mia|");
        QCOMPARE(period(window, "Timer1"), 8000);
    }

    void withoutAnExchangeFolderShowsTheRedLamp()
    {
        Fixture f;
        // Clearing comes before open, so the window starts without a path and its first poll
        // reports the missing table in red.
        f.hall.state.extern_path.clear();
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top24A);
        QCOMPARE(window.tablePath(), "");
        window.setRefreshPeriod(5s);
        QCOMPARE(tick(window), "red 2000");
        QCOMPARE(window.board().text("List1_1_1"), ""); // the list stays empty until a table is read
    }

    // With 8 seconds chosen, each kind adds its own 0 to 320 milliseconds, so the round of 16
    // polls every 8160.
    void pollsAtTheKindsPeriod_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("period");
        QTest::newRow("Top 48") << 970 << 8000;
        QTest::newRow("Top 24 A") << 962 << 8080;
        QTest::newRow("Top 24 B") << 632 << 8080;
        QTest::newRow("round of 16") << 633 << 8160;
        QTest::newRow("combined") << 515 << 8240;
        QTest::newRow("8 and 8") << 514 << 8320;
    }

    // For the Top 24 A the timer reads 8080 after the first choice, 8080 after a poll, exactly
    // 15000 after the later choice and 8080 again after the next poll. The first choice sets the
    // lasting period and the later one only delays a single poll.
    void pollsAtTheKindsPeriod()
    {
        QFETCH(int, kind);
        Fixture f;
        Form_KO_Feld_Spez& window = f.open(FinalKind(kind));
        window.setRefreshPeriod(8s);
        QTEST(period(window, "Timer1"), "period");
        fire(window, "Timer1");
        QTEST(period(window, "Timer1"), "period");

        // A period chosen later in the arranger holds for the next poll only.
        window.setRefreshPeriod(15s);
        QCOMPARE(period(window, "Timer1"), 15000);
        fire(window, "Timer1");
        QTEST(period(window, "Timer1"), "period");
    }

    void top48SwitchesHalvesAndSexes()
    {
        Fixture f;
        // D_1 selects the sex and D_2 the half. R1 appears in three of the four combinations, so a
        // draw that ignored either field would show the wrong name.
        f.put(FinalKind::Top48,
              {"D_1=H; D_2=ob; FD1=R1; Spi=Mann oben; Lfd_Nr=1",
               "D_1=D; D_2=ob; FD1=R1; Spi=Frau oben; Lfd_Nr=1",
               "D_1=D; D_2=un; FD1=R1; Spi=Frau unten; Lfd_Nr=1",
               "D_1=D; D_2=un; FD1=R3; Spi=Frau unten 2; Lfd_Nr=2; FD2=R8; Gew=Frau unten 2; "
               "G_Nr1=2; Farb2=ge; Ergebnis=3:0; P_Nr=1; Skp=4"});
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top48);
        const QStringList shown = {"R1",   "N_1",   "N11",         "N38",    "N__1",
                                   "N__8", "N___3", "Lbl_Plaetze", "Lbl_m_w"};
        QCOMPARE(textsOf(window.board(), shown),
                 "Mann oben|Platz   1 + 2|A1|B3|C1-F1|E2-D2|C -Teil  1-24|Plätze  1 - 24|männlich");
        window.setOption_ob_un(2);
        window.setOption_M_W(2);
        QCOMPARE(textsOf(window.board(), shown),
                 "Frau unten|Platz   25 + 26|A4|B6|C4-F4|E5-D5|C -Teil  25-48|Plätze  25 - 48|weiblich");
        QCOMPARE(textsOf(window.board(), {"R8", "Cont_R.E8", "N_12", "Lbl_m_w2"}),
                 "Frau unten 2|3:0|Platz   47 + 48|weiblich");
        QCOMPARE(child(window, "Option_ob_un").palette().window().color(), QColor(255, 128, 64));

        click(child(window, "Image1"), "Shape_man");
        // The sex has changed but the half has not, and the men have no record there. The old name
        // therefore stays although the draw took place.
        QCOMPARE(textsOf(window.board(), {"R1", "Lbl_Plaetze"}), "Frau unten|Plätze  25 - 48"); // no such men
        click(child(window, "Option_ob_un"), "Option1");
        QCOMPARE(window.board().text("R1"), "Mann oben");
        window.setRefreshPeriod(8s);
        // Drawings caused by the switches do not count as polls: the first poll still reads and
        // lights green, and the second finds nothing new.
        QCOMPARE(tick(window), "green 1500");
        QCOMPARE(tick(window), "");
    }

    void top24AListsThePlacesWithTheirPlayers()
    {
        Fixture f;
        // Skp is the distance from the winner's slot to the two slots that feed it. R8 with Skp=4
        // pairs R4 (Ute) with R12 (Eva): the winner Ute takes place P_Nr=1 and Eva the next. P2
        // with Skp=1 pairs P1 (Ida) with P3 (Kai), giving Kai place 3 and Ida place 4. A table
        // call in Gew leaves places 7 and 8 open.
        f.put(FinalKind::Top24A,
              {"D_1=H; FD1=R1; Spi=Mia; Lfd_Nr=1; FD2=R2; Gew=Ute; G_Nr1=2",
               "D_1=H; FD1=R3; Spi=Ute; Lfd_Nr=2; FD2=R4; Gew=Ute; G_Nr1=2",
               "D_1=H; FD1=R5; Spi=Eva; Lfd_Nr=3; FD2=R6; Gew=Eva; G_Nr1=3",
               "D_1=H; FD1=R7; Spi=Ida; Lfd_Nr=4; FD2=R8; Gew=Ute; G_Nr1=2; P_Nr=1; Skp=4",
               "D_1=H; FD1=R9; Spi=Kai; Lfd_Nr=5; FD2=R10; Gew=Eva; G_Nr1=3",
               "D_1=H; FD1=R11; Spi=Eva; Lfd_Nr=3; FD2=R12; Gew=Eva; G_Nr1=3",
               "D_1=H; FD1=P1; Spi=Ida; Lfd_Nr=4; FD2=P2; Gew=Kai; G_Nr1=5; P_Nr=3; Skp=1",
               "D_1=H; FD1=P3; Spi=Kai; Lfd_Nr=5",
               "D_1=H; FD1=P5; Spi=Leo; Lfd_Nr=6; FD2=P6; Gew=<Tisch: 2>; P_Nr=7; Skp=1",
               "D_1=H; FD1=P7; Spi=Max; Lfd_Nr=7",
               "D_1=H; FD1=P21; Spi=Ole; Lfd_Nr=8; FD2=P22; Gew=Ole; G_Nr1=8; P_Nr=23; Skp=1",
               "D_1=H; FD1=P23; Spi=Tom; Lfd_Nr=9",
               "D_1=D; FD1=P1; Spi=Zoe; Lfd_Nr=11; FD2=P2; Gew=Zoe; G_Nr1=11; P_Nr=3; Skp=1",
               "D_1=D; FD1=P3; Spi=Ina; Lfd_Nr=12"});
        // The three players cover the choice of name: Ute has all long fields, Eva has none, and
        // Kai has a long surname only. Ida is left out on purpose.
        putTable(f.sandbox.exchangeFile(exchange::top24aPlayersFile),
                 makeTable("LfdNr N3, Name_a C10, Verein_a C10, L_Nachname C40, L_Vorname C20, L_Verein C40",
                           {"2|Ute|TTC|Utenbach-Großkreuz-Überlingen|Ute|TTC Rot-Weiß Hohenstein-Ernstthal",
                            "3|Eva|SV Au|||", "5|Kai|TuS|Kaiser||"}));
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top24A);
        const auto rows = [&](std::initializer_list<int> places) {
            QStringList texts;
            for (int place : places) {
                const QString row = "List1_" + QString::number(place);
                texts << textsOf(window.board(), {row + "_1", row + "_2", row + "_3"});
            }
            return texts;
        };
        // The players have not been copied yet, so names come from the draw and the clubs are
        // blank.
        QCOMPARE(rows({1, 2, 3, 4, 7, 23, 24}), QStringList({" 1.|Ute|", " 2.|Eva|", " 3.|Kai|", " 4.|Ida|",
                                                             " 7.||", "23.|Ole|", "24.|Tom|"}));

        window.setRefreshPeriod(5s);
        QCOMPARE(tick(window), "green 1500"); // and the copy of the players, with a second drawing
        // Ute's long name and club are each cut to 30 characters. Eva falls back to the short
        // fields. Kai's long surname selects the long set as a whole, so his club is blank
        // although Verein_a says TuS. Ida has no player record and keeps the name from the draw.
        QCOMPARE(rows({1, 2, 3, 4}),
                 QStringList({" 1.|Utenbach-Großkreuz-Überlingen,|TTC Rot-Weiß Hohenstein-Ernstt",
                              " 2.|Eva|SV Au", " 3.|Kaiser, |", " 4.|Ida|"}));
        QCOMPARE(recordsOf(tableAt(top24aPlacesFile)).mid(2, 2), QStringList({"3.|Kaiser,||0", "4.|Ida||0"}));
        QCOMPARE(recordsOf(tableAt(top24aPlayersCopy), {"LfdNr"}), QStringList({"2", "3", "5"}));

        QCOMPARE(textsOf(window.board(), {"R8", "Lbl_Plaetze"}), "Ute|Platz  1 - 24");
        window.setOption_M_W(2);
        // The women have no match for place 1, and the list shows it blank. Unlike the slots, list
        // rows do not keep the previous names.
        QCOMPARE(rows({1, 3, 4}), QStringList({" 1.||", " 3.|Zoe|", " 4.|Ina|"}));
        QCOMPARE(textsOf(window.board(), {"Lbl_m_w", "Lbl_m_w2"}), "weiblich|weiblich");
    }

    void roundOf16ShowsItsDisciplineAndRound()
    {
        Fixture f;
        Form_KO_Feld_Spez& empty = f.open(FinalKind::Rounds16);
        QCOMPARE(empty.board().text("Ueberschrift"), "-- leer --");
        f.put(
            FinalKind::Rounds16,
            {"D_0=2; D_1=H; FD1=R1; Spi=Mia; Lfd_Nr=1; FD2=R2; Gew=Mia; G_Nr1=1; Ergebnis=3:0; Bemerkung=  Jungen U15",
             "D_0=2; D_1=H; FD1=P25; Spi=Ida; Lfd_Nr=4; FD2=P26; Gew=Ida; G_Nr1=4; Ergebnis=3:2",
             "D_0=2; D_1=D; FD1=R1; Spi=Eva; Lfd_Nr=9; Bemerkung=Mädchen U15 Trostrunde",
             "D_0=3; D_1=H; FD1=R1; Spi=Kai; Lfd_Nr=1; Bemerkung=Jungen U18"});
        Form_KO_Feld_Spez& window = f.open(FinalKind::Rounds16);
        // With a table but no matching discipline the heading has trailing blanks, which tells
        // this state from the missing table above.
        QCOMPARE(window.board().text("Ueberschrift"), "-- leer --     ");
        window.setDiscipline(2);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(),
                         {"Ueberschrift", "R1", "Cont_R.E2", "E26", "Lbl_Maenl_weibl", "N__3", "N31"}),
                 "Jungen U15   |Mia|3:0|3:2|Haupt-Runde|11-12| 9");
        click(child(window, "Image1"), "Shape_fem");
        QCOMPARE(textsOf(window.board(), {"Ueberschrift", "R1", "Cont_R.E2", "Lbl_Maenl_weibl"}),
                 "Mädchen U15 Trostrunde|Eva||Trost-Runde");
        QCOMPARE(colourOf(window, "Lbl_Maenl_weibl"), "#ff952b");
        const auto ground = std::ranges::find(window.board().panels, "Lbl_Platz_1_8", &display::Panel::name);
        QCOMPARE(ground->fill, QColor(255, 204, 204));
        window.setDiscipline(7);
        window.feld_anzeigen();
        // No record belongs to discipline 7, so the heading returns to its empty form while R1
        // keeps the last name drawn.
        QCOMPARE(textsOf(window.board(), {"Ueberschrift", "R1"}), "-- leer --     |Eva");
    }

    void aLongHeadingStaysClearOfTheSwitches_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("round of 16") << 633;
        QTest::newRow("8 and 8") << 514;
    }

    void aLongHeadingStaysClearOfTheSwitches()
    {
        QFETCH(int, kind);
        Fixture f;
        f.put(FinalKind(kind),
              {"D_0=1; D_1=H; FD1=R1; Spi=Mia; Lfd_Nr=1; Bemerkung=Mädchen U18 Einzel Hauptrunde B"});
        Form_KO_Feld_Spez& window = f.open(FinalKind(kind));
        window.setDiscipline(1);
        window.feld_anzeigen();
        // The long remark is used as the heading, and the board must still be free of overlaps.
        QCOMPARE(blemishesOf(window.board()), QStringList());
    }

    void roundsOf8FillBothContainersWithTooltips()
    {
        Fixture f;
        const Form_KO_Feld_Spez& before = f.open(FinalKind::Rounds8);
        // These are the texts of a window that has never found a table.
        QCOMPARE(textsOf(before.board(), {"Lbl_Ueberschrift", "Cont_Trost.Cont_R.E14", "Cont_Haupt.E6"}),
                 "-|ohne|ohne");
        f.put(
            FinalKind::Rounds8,
            {"D_0=1; D_1=H; FD1=R1; Spi=Anderer; Lfd_Nr=5",
             "D_0=2; D_1=H; D_3=1; Setz_Nr=1; FD1=R1; Spi=Mia; Lfd_Nr=7; Verein=TTC Au; Bezirk=Süd; FD2=R2; Gew=Mia; "
             "G_Nr1=-99; Ergebnis=3:1; Bemerkung=Jungen U13",
             "D_0=2; D_1=H; D_3=1; Setz_Nr=2; FD1=R3; Spi=Ute; Lfd_Nr=123; Verein=SV; FD2=P10; Gew=Ute; Ergebnis=3:0",
             "D_0=2; D_1=H; D_3=1; Setz_Nr=3; FD1=R5; Lfd_Nr=0",
             "D_0=2; D_1=D; D_3=1; Setz_Nr=1; FD1=R1; Spi=Eva; Lfd_Nr=-99; Verein=TV; FD2=R2; Gew=Eva; Ergebnis=3:2"});
        Form_KO_Feld_Spez& window = f.open(FinalKind::Rounds8);
        // Before a discipline is set, the record with D_0=1 is the one drawn.
        QCOMPARE(textsOf(window.board(), {"Lbl_Ueberschrift", "Cont_Haupt.R1"}), "|Anderer");
        window.setDiscipline(2);
        window.feld_anzeigen();
        QCOMPARE(textsOf(window.board(),
                         {"Lbl_Ueberschrift", "Cont_Haupt.R1", "Cont_Haupt.R2", "Cont_Haupt.Cont_R.E2",
                          "Cont_Haupt.E10", "Cont_Trost.R1", "Cont_Trost.Cont_R.E2"}),
                 "Jungen U13|Mia|Mia|3:1|3:0|Eva|3:2");
        const auto tip = [&](const QString& name) { return window.board().find(name)->toolTip; };
        // The tip belongs to the label N1 followed by Setz_Nr. A number is padded to two places,
        // so 7 gives "( 7)", and longer ones keep their width. Without a Bezirk the bracketed part
        // is dropped, and a seed without a name gives an empty tip.
        QCOMPARE(tip("Cont_Haupt.N11"), "Mia ,TTC Au  (Süd) - ( 7)");
        QCOMPARE(tip("Cont_Haupt.N12"), "Ute ,SV - (123)");
        QCOMPARE(tip("Cont_Haupt.N13"), "");
        QCOMPARE(tip("Cont_Trost.N11"), "Eva ,TV - (-99)");

        f.put(FinalKind::Rounds8, {"D_0=2; D_1=H; FD1=R3; Spi=Neu; Lfd_Nr=8"});
        window.feld_anzeigen();
        // In this kind names do not linger: R1 in both containers is blank because the new table
        // does not mention it.
        QCOMPARE(
            textsOf(window.board(), {"Lbl_Ueberschrift", "Cont_Haupt.R1", "Cont_Haupt.R3", "Cont_Trost.R1"}),
            "||Neu|");
    }

    void combinedShowsPlacesOneToEightOfBothRounds()
    {
        Fixture f;
        // D_0 picks the container here, so both rounds are drawn at once and no discipline is set.
        // The final P2 record with D_0=2 fills Cont_Trost.E2 and must leave the main E2 blank.
        f.put(FinalKind::Combined8,
              {"D_0=1; D_1=H; D_3=1; FD1=R1; Spi=Mia; Lfd_Nr=1; FD2=R2; Gew=Mia; G_Nr1=1; Ergebnis=3:0",
               "D_0=1; D_1=H; D_3=1; FD1=R3; Spi=Ute; Lfd_Nr=2; FD2=R4; Gew=Mia; G_Nr1=1; Ergebnis=3:1",
               "D_0=1; D_1=H; D_3=4; FD1=P25; Spi=Eva; Lfd_Nr=3; FD2=P26; Gew=Eva; G_Nr1=3; Ergebnis=3:2",
               "D_0=1; D_1=H; D_3=2; FD1=S2; Spi=Kai; Lfd_Nr=4; FD2=S4; Gew=Kai; G_Nr1=4",
               "D_0=2; D_1=D; D_3=1; FD1=R1; Spi=Ida; Lfd_Nr=5; FD2=R2; Gew=Ida; G_Nr1=5; Ergebnis=3:0",
               "D_0=2; D_1=D; D_3=7; FD1=P1; Spi=Leo; Lfd_Nr=6; FD2=P2; Gew=Leo; G_Nr1=6; Ergebnis=3:1"});
        Form_KO_Feld_Spez& window = f.open(FinalKind::Combined8);
        QCOMPARE(textsOf(window.board(), {"R2", "R4", "Cont_R.E4", "P25", "P26", "E26", "Cont_Trost.R2",
                                          "Cont_Trost.P1", "Cont_Trost.E2", "E2"}),
                 "Mia|Mia|3:1|Eva|Eva|3:2|Ida|Leo|3:1|");
        // The table names results and slots that this kind does not show, and drawing them must
        // not create the labels.
        QVERIFY(!window.board().find("Cont_R.E2"));
        QVERIFY(!window.board().find("S4"));
    }

    void closesByItsButton()
    {
        Fixture f;
        Form_KO_Feld_Spez& window = f.open(FinalKind::Top24B);
        QCOMPARE(window.objectName(), "FORM_KO_FELD_SPEZ");
        QCOMPARE(window.windowTitle(), "Spezielles TOP 24  KO-System");
        click(window, "Command2");
        // Closing is finished by the event loop, so the hall is counted only after it has settled.
        settle();
        QCOMPARE(f.hall.displays.count(), 0);
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        // The shared scenario knows the window only through the ShareSubject overrides.
        followTheShare(subject, share, "red");
    }
};

// The test class is declared in this source file, so its moc output has to be included after the
// class.
GUI_TEST_MAIN(KoFeldSpezTest)
#include "ko_feld_spez_test.moc"
