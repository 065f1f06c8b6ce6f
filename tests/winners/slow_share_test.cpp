#include "exchange/retry.h"
#include "exchange/share_reading.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "winners/form_siegerliste.h"
#include "winners/winners_tables.h"

#include <QDesktopServices>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QUrl>

using namespace std::chrono_literals;
using namespace support;
using namespace winners;

namespace {

const QString drawLayout =
    "Disz C3, Setz_Nr N2, Spi C20, Lfd_Nr N3, Mal N1, Gew C20, G_Nr1 N3, G_Nr2 N3, Ergebnis C10";

/// The KO program's tables of one field of 8 whose final `champion` has won (0: not yet played);
/// the semi-finals went to 1 and 5.
void putKnockout(const Sandbox& sandbox, int champion)
{
    putTable(sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
             makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1, Doppel L1", {"HE|Herren Einzel|8|T|F"}));
    const QList<int> winners{1, 1, 3, champion, 5, 5, 7, 0};
    dbase::Table draw = makeTable(drawLayout);
    for (int k = 1; k <= 8; ++k) {
        const int winner = winners[k - 1];
        draw.append({"HE", k, "", k, 1, winner ? QString("Gew %1").arg(winner) : "", winner, 0, ""});
    }
    putTable(sandbox.exchangeFile("_Ext_Zeit.dbf"), draw);
    dbase::Table participants = makeTable("Lfd_Nr N3, Name C14, Vorname C10, Verein C20, InternalNr C13");
    for (int number = 1; number <= 8; ++number)
        participants.append(
            {number, QString("Name%1").arg(number), "Vor", "Club", QString("N%1").arg(number)});
    putTable(sandbox.exchangeFile("_Ext_ko_Teiln.dbf"), participants);
}

/// Takes what would be opened in another program, and opens nothing.
class NothingOpened : public QObject {
    Q_OBJECT

public:
    NothingOpened() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~NothingOpened() override { QDesktopServices::unsetUrlHandler("file"); }

public slots:
    void open(const QUrl&) {}
};

/// Once the next pop-up menu is open: notes the pointer over it and chooses the entry.
class MenuChoice : public QObject {
public:
    MenuChoice(QString entry, QStringList& seen) : m_entry(std::move(entry)), m_seen(seen)
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            qApp->removeEventFilter(this);
            m_seen << "menu " + pointer();
            QTimer::singleShot(0, [entry = m_entry] { chooseFromMenu(entry); });
        }
        return false;
    }

    QString m_entry;
    QStringList& m_seen;
};

} // namespace

class SlowShareTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheListAndItsTicksWhileTheShareIsSlowOrGone_data()
    {
        QTest::addColumn<int>("wait"); // in milliseconds, for each access
        QTest::newRow("40 ms") << 40;
        QTest::newRow("250 ms") << 250;
    }

    void anExportThatWaitsForTheRefreshShowsTheBusyPointer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");

        QTest::newRow("csv-Datei") << "Cmd_Excel_2"
                                   << "1. *.csv-Datei für Serienbrief (Urkunden)"
                                   << "";
        QTest::newRow("Excel") << "Cmd_Excel_1"
                               << "Einzel-Diszipline (in Excel eintragen)"
                               << "";
        QTest::newRow("Liste Drucken") << "Cmd_Drucken"
                                       << ""
                                       << "Preview2_Form";
    }

    /// The refresh at the window's opening waits for the share with no sign; an export clicked
    /// meanwhile shows the busy pointer until it goes on, and its menu or preview has the arrow.
    void anExportThatWaitsForTheRefreshShowsTheBusyPointer()
    {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        const Sandbox sandbox;
        const exchange::PauseOverride noSleep;
        Boxes boxes;
        prepareLocalFiles();
        QVERIFY(saveExchangeFolder(sandbox.exchangeFolder()));
        putKnockout(sandbox, 3);
        SlowFolder slow(sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(250ms);
        const exchange::ShareReading reading({.silence = 8s});
        const NothingOpened nothingOpened;

        Form_Siegerliste window;
        window.show();
        settle();
        QCOMPARE(pointer(), "arrow");
        QStringList seen;
        std::optional<MenuChoice> choice;
        if (!entry.isEmpty())
            choice.emplace(entry, seen);
        else
            whenDialogOpens(dialog, [&seen](QDialog&) { seen << "dialog " + pointer(); });
        click(window, button);
        QCOMPARE(pointer(), "busy");
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), 60'000);
        settle();
        QCOMPARE(seen, QStringList({(entry.isEmpty() ? "dialog " : "menu ") + QString("arrow")}));
        QCOMPARE(pointer(), "arrow");
        slow.answerAtOnce();
    }

    /// The KO laptop behind the hall's WLAN: every access takes its while, and now and then the
    /// laptop is gone.
    void keepsTheListAndItsTicksWhileTheShareIsSlowOrGone()
    {
        QFETCH(int, wait);
        const Sandbox sandbox;
        const exchange::PauseOverride noSleep;
        Boxes boxes;
        prepareLocalFiles();
        QVERIFY(saveExchangeFolder(sandbox.exchangeFolder()));
        putKnockout(sandbox, 0);
        // Top 24 A can be chosen only when its tables are found as the window opens.
        putTable(sandbox.exchangeFile("Ext_Top24a_KO.dbf"), makeTable("D_1 C1"));
        putTable(sandbox.exchangeFile("Ext_Top24a_Spi.dbf"), makeTable("LfdNr N3"));
        SlowFolder slow(sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(std::chrono::milliseconds(wait));
        // Silent for longer than the office's rewrites through the slow share take here.
        const exchange::ShareReading reading({.lookPeriod = 100ms, .silence = 8s});

        Form_Siegerliste window;
        window.show();
        auto& list = child<QTableView>(window, "Grid1");
        QStringList panels;
        // Who stands on a place, as the list shows it; and every panel that showed meanwhile.
        const auto onPlace = [&](int place) {
            for (const QString panel : {"Cont_Mdg1", "Cont_Mdg2", "Cont_Mdg3", "Cont_Mdg4"}) {
                if (child(window, panel).isVisible() && !panels.contains(panel))
                    panels << panel;
            }
            return list.model()->index(place, 2).data().toString();
        };
        const auto tick = [&] {
            if (child<QTimer>(window, "Timer1").isActive())
                fire(window, "Timer1");
        };

        // A slow answer is no missing table: the list comes, and no panel says that it is gone.
        QTRY_COMPARE_WITH_TIMEOUT(onPlace(2), "3.  Name3 Vor   (Club)", 60'000);
        QTRY_VERIFY_WITH_TIMEOUT(child(window, "Check_Top24a").isEnabled(), 60'000);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(2, 1)).center());
        QVERIFY(window.winners().at(0).places[2].done);
        putKnockout(sandbox, 5);
        // The change comes without waiting for the next ten-second tick.
        QTRY_COMPARE_WITH_TIMEOUT(onPlace(0), "1.  Name5 Vor   (Club)", 60'000);
        QCOMPARE(panels, QStringList());

        // The laptop goes: each tick comes back, the list and its tick stay, and no panel comes
        // until the folder has answered nothing for a while.
        slow.hang();
        tick();
        QCOMPARE(onPlace(0), "1.  Name5 Vor   (Club)");
        QCOMPARE(panels, QStringList());
        QTRY_VERIFY_WITH_TIMEOUT((tick(), onPlace(0), panels.contains("Cont_Mdg1")), 30'000);
        QCOMPARE(onPlace(0), "1.  Name5 Vor   (Club)");
        QVERIFY(window.winners().at(0).places[2].done);

        // It comes back, and the list catches up.
        slow.answerAfter(std::chrono::milliseconds(wait));
        putKnockout(sandbox, 1);
        QTRY_COMPARE_WITH_TIMEOUT((tick(), onPlace(0)), "1.  Name1 Vor   (Club)", 60'000);
        QVERIFY(window.winners().at(0).places[2].done);
        QCOMPARE(boxes.takeTexts(), QStringList());
    }
};

GUI_TEST_MAIN(SlowShareTest)
#include "slow_share_test.moc"
