/*
 * Checks that one refresh tick redraws the open bracket windows when the draw table changes,
 * repeats a failed read, signals a missing table and swaps a field of 64 to its second round. The
 * Fixture joins a sandbox folder, a hall that holds the windows and the refresh under test. A test
 * writes a table, opens windows and learns from tick which lamps were lit. Both open and tick fire
 * the lamp timer afterwards, so each tick reports only what it lit itself. OnAShare puts the same
 * refresh through the common scenario for slow shares.
 */
#include "brackets/ko_feld.h"
#include "brackets/ko_feld_refresh.h"
#include "desktop/lamp.h"
#include "exchange/draw_table.h"
#include "support/draws.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_share.h"

#include <QFile>

using namespace brackets;
using namespace support;

namespace {

/// Stands for a final-round window, which polls its own table.
class FinalRound : public display::DisplayWindow {
public:
    FinalRound() : DisplayWindow("FORM_KO_FELD_SPEZ") {}
    // Counting the calls shows that the refresh also tells windows that are not a KoFeld about the
    // missing table.
    void signalMissingDrawTable() override { ++missing; }
    int missing = 0;
};

struct Fixture {
    Fixture() { hall.state.extern_path_2 = sandbox.exchangeFolder(); }

    QString drawFile() const { return sandbox.exchangeFile(exchange::drawTableFile); }

    void put(const DrawBuilder& draw) const { putTable(drawFile(), draw.table()); }

    KoFeld& open(const QString& code, int size, const QString& name)
    {
        KoFeld* window = KoFeld::open(hall, {code, "Titel " + code, size, true}, BracketFont::Small);
        window->setObjectName(name);
        window->setRow(2);
        window->place({100, 50});
        window->feld_anzeigen();
        // Puts out the lamp that the first drawing lit; otherwise the next tick would report it as
        // a redraw.
        fire(*window, "Timer_LED");
        return *window;
    }

    /// The names of the windows whose lamps a tick lit, and how.
    QStringList tick()
    {
        refresh.ko_feld_refresh();
        QStringList lit;
        for (const auto& window : hall.displays.all<KoFeld>()) {
            const QColor colour = child<desktop::Lamp>(*window, "Shape_LED").color();
            if (colour != desktop::theme::lampOff) {
                lit << QString("%1 %2 %3")
                           .arg(window->objectName(), colour == desktop::theme::lampRed ? "red" : "green")
                           .arg(period(*window, "Timer_LED"));
                // Firing by hand puts the lamp out without waiting 600 or 1000 ms, so one redraw
                // shows up in one tick only.
                fire(*window, "Timer_LED");
            }
        }
        return lit;
    }

    // The order matters: refresh is built from hall, so hall must come first, and the sandbox
    // folder outlives the windows because members are destroyed in reverse.
    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    display::Hall hall;
    KoFeldRefresh refresh{hall};
};

// The entry of record 1 appears in label F1, so that one text tells which edition of the table a
// window has drawn.
DrawBuilder named(const QString& code, int records, const QString& first)
{
    DrawBuilder draw(code, records);
    draw[1].spi = first;
    return draw;
}

/// A bracket of the KO program's share, redrawn by the control window's refresh.
class OnAShare : public ShareSubject {
public:
    QString share() const override { return f.sandbox.path("laptop"); }
    void put(int edition) override { f.put(named("E_A", 16, nameIn(edition))); }
    void open() override
    {
        window = KoFeld::open(f.hall, {"E_A", "Herren A", 16, true}, BracketFont::Small);
        window->setObjectName("FORM__KO_1");
        window->place({0, 0});
        window->feld_anzeigen();
    }
    void tick() override { f.refresh.ko_feld_refresh(); }
    QString lamp() const override
    {
        // The empty string stands for a lamp that is out. Unlike Fixture::tick, this does not fire
        // the timer, so asking leaves the lamp as it is.
        const QColor colour = child<desktop::Lamp>(*window, "Shape_LED").color();
        return colour == desktop::theme::lampRed       ? "red"
               : colour == desktop::theme::lampRedrawn ? "green"
                                                       : "";
    }
    QString picture() const override { return window->board().text("F1"); }
    QString nameIn(int edition) const override { return edition == 1 ? "Ada" : "Bea"; }

    Fixture f;
    // A QPointer turns null when its window is deleted, so it cannot dangle.
    QPointer<KoFeld> window;
};

} // namespace

class KoFeldRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void redrawsTheBracketsWhenTheDrawTableChanges()
    {
        Fixture f;
        dbase::Table table = named("E_A", 16, "Ada").table();
        // Both disciplines lie in one file, so a single rewrite has to reach both windows.
        named("E_B", 32, "Bea").appendTo(table);
        putTable(f.drawFile(), table);
        const KoFeld& a = f.open("E_A", 16, "FORM__KO_1");
        const KoFeld& b = f.open("E_B", 32, "FORM__KO_2");
        auto* finalRound = f.hall.displays.open<FinalRound>();
        finalRound->setObjectName("FORM__KO_S3");
        // The first tick redraws although open has just drawn the same table; the second finds the
        // file unchanged and lights nothing.
        QCOMPARE(f.tick(), QStringList({"FORM__KO_1 green 600", "FORM__KO_2 green 600"}));
        QCOMPARE(f.tick(), QStringList());

        table = named("E_A", 16, "Cleo").table();
        named("E_B", 32, "Dora").appendTo(table);
        putTable(f.drawFile(), table);
        QCOMPARE(f.tick(), QStringList({"FORM__KO_1 green 600", "FORM__KO_2 green 600"}));
        QCOMPARE(a.board().text("F1") + b.board().text("F1"), "CleoDora");

        QFile::remove(f.drawFile());
        QCOMPARE(f.tick(), QStringList({"FORM__KO_1 red 1000", "FORM__KO_2 red 1000"}));
        QCOMPARE(finalRound->missing, 1);
        // The content is the same as before the removal, yet the return of the file alone has to
        // redraw both windows.
        putTable(f.drawFile(), table);
        QCOMPARE(f.tick().size(), 2);
        QCOMPARE(f.boxes.takeTexts(), QStringList());
    }

    void aFailedReadIsRepeatedAtTheNextTick()
    {
        Fixture f;
        f.put(named("E_A", 16, "Ada"));
        const KoFeld& window = f.open("E_A", 16, "FORM__KO_1");
        QCOMPARE(f.tick().size(), 1);

        // The office is caught in the middle of a rewrite, which it finishes within the same second.
        QByteArray bytes = fileBytes(f.drawFile());
        // Bytes 8 and 9 of a dBASE file hold the header length. 0xffff claims 65535 bytes, more
        // than this small table has, so the read fails.
        bytes[8] = char(0xff);
        bytes[9] = char(0xff);
        putFile(f.drawFile(), bytes);
        const QDateTime rewritten = QFileInfo(f.drawFile()).lastModified();
        // A failed read keeps the old drawing and lights no lamp, whereas a missing file turns it
        // red.
        QCOMPARE(f.tick(), QStringList());
        QCOMPARE(window.board().text("F1"), "Ada");

        putTable(f.drawFile(), named("E_A", 16, "Bea").table());
        // The good table gets the timestamp of the broken one. The time then gives no hint of a
        // change, so the refresh must have kept in mind that its last read failed.
        QFile file(f.drawFile());
        QVERIFY(file.open(QIODevice::ReadWrite)
                && file.setFileTime(rewritten, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(f.tick(), QStringList({"FORM__KO_1 green 600"}));
        QCOMPARE(window.board().text("F1"), "Bea");
        QCOMPARE(f.tick(), QStringList());
    }

    void a64WindowGivesWayOnceTheQuarterFinalsAreReached()
    {
        Fixture f;
        DrawBuilder draw = named("E_A", 64, "Ada");
        // This mark asks for the third-place box, which a field of 64 shows only in its
        // second-round view; there F66 belongs to the box.
        draw[64].r1 = "*";
        f.put(draw);
        f.open("E_A", 64, "FORM__KO_4");
        QCOMPARE(f.tick().size(), 1);
        QCOMPARE(f.hall.displays.all<KoFeld>().first()->ausschn(), 64);

        // Record 4 holds a match of the round of 16, so its winner is the first quarter-finalist,
        // and one is enough for the swap.
        draw[4].gew = "Ada";
        f.put(draw);
        f.tick();
        const auto windows = f.hall.displays.all<KoFeld>();
        QCOMPARE(windows.size(), 1);
        // The new window shows 32 names but takes over the object name, row, position and title of
        // the old one.
        const KoFeld& replacement = *windows.first();
        QCOMPARE(replacement.ausschn(), 32);
        QCOMPARE(replacement.view(), View::SecondRound);
        QCOMPARE(replacement.objectName(), "FORM__KO_4");
        QCOMPARE(replacement.row(), 2);
        QCOMPARE(replacement.position(), QPoint(100, 50));
        QCOMPARE(replacement.windowTitle(), "Titel E_A");
        QCOMPARE(replacement.size(), QSize(636, 545));
        QCOMPARE(replacement.board().text("Label1"), "2. Runde");
        QVERIFY(replacement.board().find("F66"));

        f.put(draw);
        f.tick();
        // The quarter-finals are still reached, but the window that already shows the second round
        // is not replaced again.
        QCOMPARE(f.hall.displays.all<KoFeld>().first(), windows.first());
    }

    void theButtonAsksForTheSecondRoundAtTheNextTick()
    {
        Fixture f;
        f.put(named("E_A", 64, "Ada"));
        KoFeld& window = f.open("E_A", 64, "FORM__KO_4");
        f.tick();
        // Without the table the swap cannot happen yet. The click only sets umsch_32er, and the
        // wish has to survive this tick until one finds the table again.
        QFile::remove(f.drawFile());
        click(window, "Cmd_32er_Um");
        QVERIFY(window.umsch_32er());
        f.tick();
        QCOMPARE(f.hall.displays.all<KoFeld>().first()->ausschn(), 64);

        f.put(named("E_A", 64, "Ada"));
        f.tick();
        QCOMPARE(f.hall.displays.all<KoFeld>().first()->ausschn(), 32);
    }

    void followsASlowShareAndWaitsOutAHang_data() { addShareRows(); }

    void followsASlowShareAndWaitsOutAHang()
    {
        QFETCH(ShareCase, share);
        OnAShare subject;
        followTheShare(subject, share, "red");
        QCOMPARE(subject.f.boxes.takeTexts(), QStringList());
    }
};

GUI_TEST_MAIN(KoFeldRefreshTest)
#include "ko_feld_refresh_test.moc"
