/*
 * Puts nine kinds of window or page behind one interface, so that a single test body can strike
 * them all with the same faults. A test calls put to write an edition's tables, open to build the
 * window on them, then tick for one poll and picture for the name in front. Windows are polled by
 * firing their timers or calling their refresh by hand, and a lamp or panel found lit is dealt
 * with in the same tick. The rows at the end pair each kind with the texts expected of it, and
 * subjectOf builds the matching subject.
 */
#pragma once

// The windows of the three programs as the office feeds them, for the tests of what a fault on the
// way from the office's laptop does to them.

#include "brackets/ko_feld.h"
#include "brackets/ko_feld_refresh.h"
#include "brackets/tisch_belegung.h"
#include "dbase/code_page.h"
#include "desktop/lamp.h"
#include "exchange/draw_table.h"
#include "exchange/paths.h"
#include "finals/final_rounds.h"
#include "finals/ko_feld_spez.h"
#include "standings/tabelle16.h"
#include "support/draws.h"
#include "support/faults.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "swiss/form_bilanz1.h"
#include "swiss/form_ch_spiele2.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

#include <QTableView>

#include <numeric>

namespace faults {

using namespace support;
using namespace std::chrono_literals;

/// One kind of window, or one of the two other programs, as the office feeds it. Edition 1 of its
/// tables puts one name in front, edition 2 another.
class Subject {
public:
    // Tests hold a subject through a pointer to this base, so the destructor must be virtual for
    // the window of the derived class to go with it.
    virtual ~Subject() = default;

    /// Within the exchange folder: the table that the faults strike.
    virtual QString file() const = 0;
    // Replaces the tables in the exchange folder and leaves the window alone; the new edition
    // shows after a later tick.
    virtual void put(int edition) = 0;
    // Must come before tick and picture, which use the window without asking whether it is there.
    // A QVERIFY that fails in an override leaves that override only, and the test goes on after
    // the call.
    virtual void open() = 0;
    /// One poll; answers what the lamp or the panels said: a colour, a panel's name, or nothing.
    virtual QString tick() = 0;
    /// The name in front, as the hall or the phone sees it.
    virtual QString picture() const = 0;

    QString folder() const { return sandbox.exchangeFolder(); }
    QString path(const QString& file) const { return sandbox.exchangeFile(file); }

    // Members of this base are built before those of the derived classes and destroyed after them,
    // so the hall and the windows live wholly within the life of the sandbox. The constructor of
    // Display already relies on this when it calls folder().
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    // Collects the message boxes; the tests take its texts and expect none.
    Boxes boxes;
};

/// A display window of Tavlora.
class Display : public Subject {
public:
    Display()
    {
        // Both paths lead to the same folder, so a display finds the table there whichever of the
        // two it reads. The Swiss tables have a subfolder of their own, the one that chFile writes
        // to.
        hall.state.extern_path = folder();
        hall.state.extern_path_2 = folder();
        hall.state.extern_path_ch = folder() + "\\CH-TURNIER";
    }

    display::Hall hall;
};

/// The colour of the final-round window's lamp while it is lit, and the lamp goes out. Its name
/// differs by kind in its letters' case only.
inline QString lampOf(const finals::Form_KO_Feld_Spez& window)
{
    const auto lamps = window.findChildren<desktop::Lamp*>();
    const auto& lamp = **std::ranges::find_if(lamps, [](const QObject* each) {
        return each->objectName().compare("Shape_LED", Qt::CaseInsensitive) == 0;
    });
    // An unlit lamp answers with an empty text, whatever colour it last had.
    if (!lamp.isVisible())
        return {};
    fire(window, "Timer_Led");
    // Red is the one colour tested for; a lamp lit in any other colour is reported as green.
    return lamp.color() == desktop::theme::lampRed ? "red" : "green";
}

class GroupTable : public Display {
public:
    QString file() const override { return "Ext_01.dbf"; }
    // The result decides who leads: 3:1 for AB puts Name A in front, 1:3 puts Name B there.
    void put(int edition) override { putTable(path(file()), groupTable(edition == 1 ? "AB 3:1" : "AB 1:3")); }
    void open() override
    {
        window = hall.displays.open<standings::Form_Tabelle>(hall, display::GroupSize::Size1);
        QVERIFY(window->openGroup("01", standings::GroupVersion::Full));
        window->place({0, 0});
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        QString lit;
        // The names of all images that are visible are strung together, so green and red lit at
        // once would give "greenred" and match no expected colour.
        for (const auto& [name, colour] :
             {std::pair("Image1", "green"), {"Image_Gelb", "yellow"}, {"Image3", "red"}}) {
            if (child(*window, name).isVisible())
                lit += colour;
        }
        // Fired after the images have been read, and only when one was lit, so that the light of
        // this tick is not taken for that of the next.
        if (!lit.isEmpty())
            fire(*window, "Timer_Led");
        return lit;
    }
    QString picture() const override { return window->board().text("Lbl_Name_1"); }

    // A QPointer does not own the window: it is null until open and turns null again should the
    // window be deleted elsewhere.
    QPointer<standings::Form_Tabelle> window;
};

class Bracket : public Display {
public:
    QString file() const override { return exchange::drawTableFile; }
    void put(int edition) override
    {
        DrawBuilder draw("E_A", 16);
        // The editions differ in one field, the name at draw position 1, which is what picture
        // reads from F1.
        draw[1].spi = edition == 1 ? "Ada" : "Bea";
        putTable(path(file()), draw.table());
    }
    void open() override
    {
        window = brackets::KoFeld::open(hall, {"E_A", "Herren A", 16, true}, brackets::BracketFont::Small);
        window->setObjectName("FORM__KO_1");
        window->place({0, 0});
        window->feld_anzeigen();
        refresh.ko_feld_refresh();
    }
    QString tick() override
    {
        // The poll comes from the refresh object and not from a timer of the window, so the test
        // calls it directly. open has already called it once.
        refresh.ko_feld_refresh();
        // The colour is read before the timer fires, since firing may change it. With a timer
        // period of 0 nothing is reported, whatever the colour.
        const QColor colour = child<desktop::Lamp>(*window, "Shape_LED").color();
        if (period(*window, "Timer_LED") == 0)
            return {};
        fire(*window, "Timer_LED");
        return colour == desktop::theme::lampRed ? "red" : "green";
    }
    QString picture() const override { return window->board().text("F1"); }

    // Takes the hall of the base class, which is complete by the time this member is built.
    brackets::KoFeldRefresh refresh{hall};
    QPointer<brackets::KoFeld> window;
};

class TableOccupation : public Display {
public:
    QString file() const override { return exchange::tableOccupationFile; }
    void put(int edition) override
    {
        // One table with two players; the edition changes both names, and picture reads the first
        // of them.
        putTable(path(file()), makeTable("Tisch N3, Na_1 C22, Na_2 C22, Schiri C22",
                                         {edition == 1 ? "1|Ada|Bea|" : "1|Cleo|Dora|"}));
    }
    void open() override
    {
        window = hall.displays.open<brackets::TischBelegung>(hall, 1);
        window->place({0, 0});
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        // Nothing is read from a lamp or panel here, so a fault can show itself in the picture
        // alone.
        return {};
    }
    QString picture() const override { return window->board().text("Grid1_1_Text1"); }

    QPointer<brackets::TischBelegung> window;
};

class FinalRound : public Display {
public:
    QString file() const override { return finals::finalRound(finals::FinalKind::Top24B).table; }
    void put(int edition) override
    {
        dbase::Table table =
            makeTable("D_0 N2, D_1 C1, D_2 C2, D_3 N2, Setz_Nr N3, FD1 C3, Spi C22, Lfd_Nr N3, "
                      "Farb1 C3, FD2 C3, Gew C22, G_Nr1 N3, Farb2 C3, Ergebnis C24, P_Nr N3, "
                      "Skp N3, Bemerkung C30, Verein C20, Bezirk C10");
        // The eight values go to the first eight columns: "R1" lands in FD1, the name in Spi and 1
        // in Lfd_Nr. FD1 names the field on the board, so picture looks the name up under R1.
        table.append({0, "H", "", 0, 0, "R1", edition == 1 ? "Ada" : "Bea", 1});
        putTable(path(file()), table);
    }
    void open() override
    {
        window = hall.displays.open<finals::Form_KO_Feld_Spez>(hall, finals::FinalKind::Top24B);
        window->place({0, 0});
        window->setRefreshPeriod(8s);
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        return lampOf(*window);
    }
    QString picture() const override { return window->board().text("R1"); }

    QPointer<finals::Form_KO_Feld_Spez> window;
};

/// Both kinds of Swiss window read their class from the list beside the class's tables.
class Swiss : public Display {
public:
    QString chFile(const QString& name) const { return path("CH-TURNIER/" + name); }
    // Each put of a Swiss subject calls this first, because the class list has to name U18. Its
    // row gives the class 2 players and current round 1, which agrees with the two players and the
    // round 01 in the tables below.
    void putClass() const
    {
        putTable(chFile("Ext_ch_Ak_Ausw.dbf"), makeTable("Ak C9, Ak_Anz N3, akt_Runde N2", {"U18|2|1"}));
    }
};

class SwissStandings : public Swiss {
public:
    QString file() const override { return "CH-TURNIER/Ext_CH_U18.dbf"; }
    void put(int edition) override
    {
        putClass();
        // The totals are the same nines for winner and loser in both editions, so the order can
        // come only from the last columns, those of round 1. The placeholder is ru_01, the
        // opponent's number: Ada, number 1, gets 2, and Bea, number 2, gets 1.
        const QString won = "9|9|9|9| 9:9|9|9|%1|1|0|2|10";
        const QString lost = "9|9|9|9| 9:9|9|9|%1|0|1|-2|-10";
        putTable(path(file()),
                 makeTable("Lfd_Nr N3, Name C20, Verein C20, AK C9, TTR N4, fehlt C1, Freilos C1, P_plus N2, "
                           "P_minus N2, S_dif N3, B_Dif N4, Bilanz C5, BHZ N3, fBHZ N4, "
                           "ru_01 N3, Pp01 N2, Pm01 N2, Sd01 N3, Bd01 N4",
                           {"1|Ada|V|U18|1500|||" + (edition == 1 ? won : lost).arg(2),
                            "2|Bea|V|U18|1500|||" + (edition == 1 ? lost : won).arg(1)}));
    }
    void open() override
    {
        window = hall.displays.open<swiss::Form_Bilanz>(hall, "U18", swiss::StandingsGrids::One);
        QVERIFY(window->open(0));
        window->place({0, 0});
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        return {};
    }
    QString picture() const override { return window->board().text("Grid1_Name_1"); }

    QPointer<swiss::Form_Bilanz> window;
};

class SwissGames : public Swiss {
public:
    QString file() const override { return "CH-TURNIER/Ext_U18_ru01.dbf"; }
    void put(int edition) override
    {
        putClass();
        // The same game with its sides exchanged: number and name move together, so edition 2 has
        // Bea, number 2, on side a, where picture looks.
        putTable(path(file()),
                 makeTable("Runde N2, Spiel N3, Nr_a N3, Name_a C20, Nr_b N3, Name_b C20, Sätze N2",
                           {edition == 1 ? "1|1|1|Ada|2|Bea|31" : "1|1|2|Bea|1|Ada|31"}));
    }
    void open() override
    {
        window = hall.displays.open<swiss::Form_Spiele>(hall, "U18", swiss::GamesLayout::Stacked, 8s,
                                                        swiss::Byes::Hidden);
        window->open(0);
        window->place({0, 0});
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        return {};
    }
    QString picture() const override { return window->board().text("Grid1_Name_a_1"); }

    QPointer<swiss::Form_Spiele> window;
};

/// Podiva's knockout list; its panels speak for it.
class Winners : public Subject {
public:
    QString file() const override { return exchange::drawTableFile; }
    // Three tables belong together here. The draw holds no names, only numbers that point into the
    // list of participants, and the faults strike the draw alone.
    void put(int edition) override
    {
        putTable(path("_Ext_ko_Disz.dbf"),
                 makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1, Doppel L1", {"HE|Herren Einzel|2|T|F"}));
        // A field of 2: record 1 is the final.
        dbase::Table draw = makeTable(
            "Disz C3, Setz_Nr N2, Spi C20, Lfd_Nr N3, Mal N1, Gew C20, G_Nr1 N3, G_Nr2 N3, Ergebnis C10");
        // The winner's number goes into G_Nr1 of record 1. Edition 2 writes 2 there, which is the
        // Lfd_Nr of Bea in the participants' table.
        const int winner = edition == 1 ? 1 : 2;
        draw.append({"HE", 1, "", 1, 1, "", winner, 0, ""});
        draw.append({"HE", 2, "", 2, 1, "", 0, 0, ""});
        putTable(path(file()), draw);
        putTable(path("_Ext_ko_Teiln.dbf"),
                 makeTable("Lfd_Nr N3, Name C14, Vorname C10, Verein C20, InternalNr C13",
                           {"1|Ada|A|V|N1", "2|Bea|B|V|N2"}));
    }
    void open() override
    {
        // This program gets its folder from saved settings and not from a hall, so the local files
        // are prepared and the folder saved before the window is built.
        winners::prepareLocalFiles();
        QVERIFY(winners::saveExchangeFolder(folder()));
        window = std::make_unique<winners::Form_Siegerliste>();
        window->show();
        settle();
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        QStringList shown;
        // Every visible panel is named, so an unexpected second one would give a text such as
        // "Cont_Mdg1 Cont_Mdg2" and fail the comparison.
        for (int panel = 1; panel <= 4; ++panel) {
            if (child(*window, QString("Cont_Mdg%1").arg(panel)).isVisible())
                shown << QString("Cont_Mdg%1").arg(panel);
        }
        // Comes after the names have been gathered, for firing the timer may change which panels
        // are visible.
        if (!shown.isEmpty())
            fire(*window, "Timer3");
        return shown.join(' ');
    }
    QString picture() const override
    {
        const QAbstractItemModel& model = *child<QTableView>(*window, "Grid1").model();
        // The cell's text is split at double spaces, its second part taken, and of that the first
        // word: a part reading "Ada A" gives "Ada". A cell without a double space gives an empty
        // name.
        return model.index(0, 2).data().toString().section("  ", 1, 1).section(' ', 0, 0);
    }

    std::unique_ptr<winners::Form_Siegerliste> window;
};

/// Webrana, with one group in block 1 or one discipline in block 7; its operating lamp speaks for it.
class Webrana : public Subject {
public:
    // The kind is fixed for life and decides the file struck, the path and block saved, and the
    // page read back.
    explicit Webrana(webpages::BlockKind kind) : kind(kind) {}

    QString file() const override
    {
        return kind == webpages::BlockKind::Groups ? "Ext_01.dbf" : exchange::drawTableFile;
    }
    void put(int edition) override
    {
        if (kind == webpages::BlockKind::Groups) {
            putTable(path(file()), groupTable(edition == 1 ? "AB 3:1" : "AB 1:3"));
            return;
        }
        DrawBuilder draw("E_A", 16);
        draw[1].spi = edition == 1 ? "Ada" : "Bea";
        putTable(path(file()), draw.table());
    }
    void open() override
    {
        webpages::prepareLocalFiles();
        const bool groups = kind == webpages::BlockKind::Groups;
        // The folder is given for the kind under test only and the other path stays empty, just as
        // the blocks of the other kind do.
        QVERIFY(webpages::savePaths({groups ? folder() : QString(), groups ? QString() : folder()}));
        QVERIFY(groups ? webpages::saveBlocks({{{{"Ext_01", 2}}}}, {})
                       : webpages::saveBlocks({}, {{{{"Herren A", "E_A", 16}}}}));
        window = std::make_unique<webpages::Haupt_Form>();
        click(*window, "Check1");
    }
    QString tick() override
    {
        fire(*window, "Timer1");
        // Read before the lamp's timer fires, which may change the colour.
        const QColor lamp = child<desktop::Lamp>(*window, "Shape_gruen").color();
        if (period(*window, "Timer_LED") != 0)
            fire(*window, "Timer_LED");
        // Only pure yellow counts as lit; every other colour comes back as "dark", so this text
        // does not tell those apart.
        return lamp == QColor(255, 255, 0) ? "yellow" : "dark";
    }
    /// The name at the head of the standings, or of the first draw position.
    QString picture() const override
    {
        const bool groups = kind == webpages::BlockKind::Groups;
        // The page is read from the disk as a browser would get it, not from the window: page 1
        // for the groups, page 7 for the knockout.
        const QString page =
            dbase::decode(fileBytes(exchange::nativePath(webpages::pagePath(groups ? 1 : 7))));
        // The exact markup that stands before the name on the page. If the page's layout changes,
        // this text must change with it, or picture finds nothing and answers with an empty name.
        const QString before = groups ? "<TD bgcolor='#eeffff'><Font size='1'>&nbsp;"
                                      : "<TD bgcolor='#CFFFFF' NOWRAP><FONT size='1'>";
        const qsizetype start = page.indexOf(before);
        if (start < 0)
            return {};
        // Takes what lies between that markup and the next closing mark, without the blanks around
        // it, so the first match on the page decides.
        return page.mid(start + before.size()).section(groups ? "<BR>" : "</FONT>", 0, 0).trimmed();
    }

    webpages::BlockKind kind;
    std::unique_ptr<webpages::Haupt_Form> window;
};

// A new kind needs an entry here, a case in subjectOf and a row in the table below; without the
// row no test runs it.
enum class Kind { Group, Bracket, Occupation, Final, Standings, Games, Podiva, GroupPage, KnockoutPage };

inline std::unique_ptr<Subject> subjectOf(Kind kind)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point to a
    // kind left out. The null pointer at the end is for values outside the list.
    switch (kind) {
    case Kind::Group:
        return std::make_unique<GroupTable>();
    case Kind::Bracket:
        return std::make_unique<Bracket>();
    case Kind::Occupation:
        return std::make_unique<TableOccupation>();
    case Kind::Final:
        return std::make_unique<FinalRound>();
    case Kind::Standings:
        return std::make_unique<SwissStandings>();
    case Kind::Games:
        return std::make_unique<SwissGames>();
    case Kind::Podiva:
        return std::make_unique<Winners>();
    case Kind::GroupPage:
        return std::make_unique<Webrana>(webpages::BlockKind::Groups);
    case Kind::KnockoutPage:
        return std::make_unique<Webrana>(webpages::BlockKind::Knockout);
    }
    return nullptr;
}

/// Each subject as the office feeds it, and what its lamp or panel says under each fault.
struct Row {
    // Goes into the name of each test row, through a format with %s, so it must stay a plain C
    // string.
    const char* name;
    Kind kind;
    // The text in failed serves four faults: refused, empty, cut short and scrambled. For those
    // and for a folder that is gone, the name in front must stay first, so only the missing table
    // has a name of its own in shownMissing.
    QString first, second, missing, failed, folderGone, shownMissing;
};
// What the lamp or panel says when the table is missing, when it cannot be read, and when the
// folder is gone; the name in front while the table is missing.
inline const Row rows[] = {
    {"group table", Kind::Group, "Name A", "Name B", "red", "yellow", "red", "Name A"},
    {"bracket", Kind::Bracket, "Ada", "Bea", "red", "", "red", "Ada"},
    {"table occupation", Kind::Occupation, "Ada", "Cleo", "", "", "", "Ada"},
    {"final round", Kind::Final, "Ada", "Bea", "red", "", "red", "Ada"},
    // A class whose table is missing has no standings yet.
    {"Swiss standings", Kind::Standings, "Ada", "Bea", "", "", "", ""},
    {"Swiss games", Kind::Games, "Ada", "Bea", "", "", "", "Ada"},
    {"Podiva", Kind::Podiva, "Ada", "Bea", "", "", "Cont_Mdg1", "Ada"},
    // A group whose table is gone is left out; a block without any says it is not in use.
    {"Webrana groups", Kind::GroupPage, "Name A", "Name B", "dark", "yellow", "dark", ""},
    {"Webrana knockout", Kind::KnockoutPage, "Ada", "Bea", "dark", "dark", "dark", "Ada"},
};

} // namespace faults
