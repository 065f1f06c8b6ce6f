#include "dbase/code_page.h"
#include "desktop/column_list.h"
#include "exchange/paths.h"
#include "exchange/share_reading.h"
#include "support/draws.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "webpages/local_tables.h"
#include "webpages/main_html.h"
#include "webpages/page_text.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

using namespace webpages;
using namespace support;
using namespace std::chrono_literals;

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

QByteArray pageBytes(int block)
{
    return fileBytes(exchange::nativePath(pagePath(block)));
}

/// The longest time that the one thread was held, between two turns of its event loop, while it
/// lives: a handler that waited for the share shows here.
class LongestHold {
public:
    LongestHold()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceLast.restart());
            for (const std::function<void()>& check : m_checks)
                check();
        });
        m_sinceLast.start();
        m_timer.start(5ms);
    }

    /// Made at every turn.
    void check(std::function<void()> check) { m_checks.push_back(std::move(check)); }
    /// Milliseconds.
    qint64 longest() const { return m_longest; }
    /// After the test's own work, which holds the thread as long as it takes.
    void skip() { m_sinceLast.restart(); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
    std::vector<std::function<void()>> m_checks;
};

/// Webrana on the RLT and KO laptop's share, seen through a slow folder and read as the program
/// reads it: group A1 in block 1, Herren A in block 7.
struct Webrana {
    Webrana()
    {
        put(1);
        putTable(sandbox.exchangeFile("ext_tt_Ausw.dbf"), makeTable("Gruppe C4, Gr_Sys N2", {"A1|4"}));
        putTable(
            sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
            makeTable("Disz C3, Bemerkung C25, Feld N2, akt L1", {"HA|Herren A|16|T", "HB|Herren B|16|T"}));
        prepareLocalFiles();
        std::ignore = savePaths({sandbox.exchangeFolder(), sandbox.exchangeFolder()});
        std::ignore = saveBlocks({{{{"Ext_A1", 4}}}}, {{{{"Herren A", "HA", 16}}}});
        window = std::make_unique<Haupt_Form>();
        window->show();
    }

    /// Edition 1 or 2 of the group's results and of the draw.
    void put(int edition)
    {
        putTable(sandbox.exchangeFile("Ext_A1.dbf"), groupTable(edition == 1 ? roundRobin(4) : "AB 3:0"));
        DrawBuilder herrenA("HA", 16);
        herrenA[1].spi = edition == 1 ? "Ada" : "Bea";
        // A complete first pairing: the field is one of 16.
        herrenA[1].lfd_nr = 1;
        herrenA[2].lfd_nr = 2;
        dbase::Table draw = herrenA.table();
        DrawBuilder("HB", 16).appendTo(draw);
        putTable(sandbox.exchangeFile("_Ext_Zeit.dbf"), draw);
    }

    QString page(int block) const { return dbase::decode(pageBytes(block)); }
    QColor caption(int block) const
    {
        return child<QPushButton>(*window, QString("Cmd_URL_%1").arg(block))
            .palette()
            .color(QPalette::ButtonText);
    }

    Sandbox sandbox;
    Boxes boxes;
    SlowFolder slow{sandbox.path("laptop")};
    /// As the programs read.
    exchange::ShareReading reading;
    std::unique_ptr<Haupt_Form> window;
};

/// The page of block 1 shows group A1 with the results of edition 1 or 2; block 7 Herren A.
bool showsEdition(const Webrana& webrana, int edition)
{
    const QString group = webrana.page(1);
    const QString draw = webrana.page(7);
    const bool groupShown = group.contains("Gruppe:&nbsp;&nbsp;A1</B>")
                            && (edition == 1 ? !group.contains(">3:0<") : group.contains(">3:0<"));
    return groupShown && draw.contains(edition == 1 ? "Ada" : "Bea");
}

} // namespace

class SlowShareTest : public QObject {
    Q_OBJECT

private slots:
    void aSlowShareKeepsThePagesCurrent_data()
    {
        QTest::addColumn<int>("access");
        QTest::newRow("40 ms an access") << 40;
        QTest::newRow("250 ms an access") << 250;
    }

    /// Nothing that comes late is taken for missing: no placeholder over a page, no black button,
    /// and no handler waits for the share.
    void aSlowShareKeepsThePagesCurrent()
    {
        QFETCH(int, access);
        Webrana webrana;
        VERIFY_SLOW_FOLDER(webrana.slow);
        if (!exchange::isReadByPoller(webrana.sandbox.exchangeFile("Ext_A1.dbf")))
            QSKIP("The exchange folders are read on the one thread");
        webrana.slow.answerAfter(std::chrono::milliseconds(access));

        LongestHold hold;
        std::map<int, bool> shown;
        hold.check([&] {
            // Once a page has shown its group or discipline, it never shows less, and its button,
            // once red, never turns black.
            for (const auto& [block, name] : {std::pair{1, "Gruppe:&nbsp;&nbsp;A1</B>"}, {7, "Herren A"}}) {
                const bool showsIt = webrana.page(block).contains(name);
                QVERIFY2(showsIt || !shown[block],
                         qPrintable(QString("page %1 lost its content").arg(block)));
                QVERIFY2(webrana.caption(block) == red || !shown[-block],
                         qPrintable(QString("button %1 turned black").arg(block)));
                shown[block] = shown[block] || showsIt;
                shown[-block] = shown[-block] || webrana.caption(block) == red;
            }
        });
        click(*webrana.window, "Check1");
        QTRY_VERIFY_WITH_TIMEOUT(showsEdition(webrana, 1), 30000);
        QCOMPARE(webrana.caption(1), red);
        QCOMPARE(webrana.caption(7), red);

        // The timer's next ticks show the change, once the share has told of it.
        webrana.put(2);
        hold.skip();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                fire(*webrana.window, "Timer1");
                return showsEdition(webrana, 2);
            }(),
            30000);
        // Each change is shown within a few looks at the share.
        QTRY_VERIFY_WITH_TIMEOUT(webrana.caption(1) == red, 5000);
        // A read on the one thread would hold it for several accesses; a loaded machine may hold it
        // for a while by itself.
        if (access >= 100)
            QVERIFY2(hold.longest() < 4 * access, qPrintable(QString("held for %1 ms").arg(hold.longest())));
        QCOMPARE(webrana.boxes.takeTexts(), QStringList());
    }

    /// A laptop that leaves the WLAN: once its share has answered nothing for a while, the group
    /// buttons turn black over the pages that the phones have, and the first run after its return
    /// writes them anew.
    void aShareThatHangsKeepsThePagesAndTurnsTheButtonsBlack()
    {
        Webrana webrana;
        VERIFY_SLOW_FOLDER(webrana.slow);
        if (!exchange::isReadByPoller(webrana.sandbox.exchangeFile("Ext_A1.dbf")))
            QSKIP("The exchange folders are read on the one thread");
        click(*webrana.window, "Check1");
        QTRY_VERIFY_WITH_TIMEOUT(showsEdition(webrana, 1), 10000);
        const QByteArray group = pageBytes(1);
        const QByteArray draw = pageBytes(7);

        webrana.slow.hang();
        LongestHold hold;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                fire(*webrana.window, "Timer1");
                return webrana.caption(1) == black;
            }(),
            std::chrono::milliseconds(exchange::silenceLimit + 15s).count());
        QCOMPARE(pageBytes(1), group);
        QCOMPARE(pageBytes(7), draw);
        // A KO laptop that is gone leaves its buttons as they were.
        QCOMPARE(webrana.caption(7), red);
        // A wait for the share would last until it answers again.
        QVERIFY2(hold.longest() < 5000, qPrintable(QString("held for %1 ms").arg(hold.longest())));

        webrana.slow.answerAtOnce();
        webrana.put(2);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                fire(*webrana.window, "Timer1");
                return showsEdition(webrana, 2) && webrana.caption(1) == red;
            }(),
            15000);
    }

    /// A run waits for the share past its timer's next tick, and the tick starts no second one. The
    /// run that "Start" asked for shows the busy pointer until its pages are written, and "STOP"
    /// takes it away.
    void aRunThatWaitsIsNotStartedTwice()
    {
        Webrana webrana;
        VERIFY_SLOW_FOLDER(webrana.slow);
        if (!exchange::isReadByPoller(webrana.sandbox.exchangeFile("Ext_A1.dbf")))
            QSKIP("The exchange folders are read on the one thread");
        webrana.slow.answerAfter(250ms);
        int replaced = 0;
        const exchange::DiskOverride count([&replaced](exchange::DiskStep step, const QString& path) {
            if (step == exchange::DiskStep::Replace && path.endsWith(".html"))
                ++replaced;
            return std::optional<Failure>();
        });
        // Stopped while it waits, and started again.
        click(*webrana.window, "Check1");
        QCOMPARE(pointer(), "busy");
        click(*webrana.window, "Check1");
        QCOMPARE(pointer(), "arrow");
        click(*webrana.window, "Check1");
        fire(*webrana.window, "Timer1");
        fire(*webrana.window, "Timer1");
        QCOMPARE(replaced, 0);
        QCOMPARE(pointer(), "busy");
        QTRY_VERIFY_WITH_TIMEOUT(showsEdition(webrana, 1), 30000);
        QCOMPARE(pointer(), "arrow");
        QTest::qWait(3000);
        QCOMPARE(replaced, blockCount);
    }

    /// The block dialog opens once the lists and the draw table have come, with what they hold; the
    /// busy pointer shows meanwhile, and again while the run that its button starts waits.
    void theBlockDialogWaitsForTheLists()
    {
        Webrana webrana;
        VERIFY_SLOW_FOLDER(webrana.slow);
        if (!exchange::isReadByPoller(webrana.sandbox.exchangeFile("Ext_A1.dbf")))
            QSKIP("The exchange folders are read on the one thread");
        webrana.slow.answerAfter(250ms);
        QStringList offered;
        bool opened = false;
        QStringList pointers;
        whenDialogOpens("Form__Anzeiger", [&](QDialog& dialog) {
            opened = true;
            for (const char* page : {"Page_RLT", "Page_KO"}) {
                for (const QStringList& row : child<desktop::ColumnList>(child(dialog, page), "List1").rows())
                    offered << row.join('|');
            }
            pointers << pointer();
            click(dialog, "Cmd_Anzeigen");
            pointers << pointer();
        });
        LongestHold hold;
        click(*webrana.window, "Cmd_Tab_Wahl");
        click(*webrana.window, "Cmd_Tab_Wahl");
        QCOMPARE(pointer(), "busy");
        QTRY_VERIFY_WITH_TIMEOUT(opened, 30000);
        QCOMPARE(pointers, QStringList({"arrow", "busy"}));
        QTRY_VERIFY_WITH_TIMEOUT(showsEdition(webrana, 1), 30000);
        QCOMPARE(pointer(), "arrow");
        // Herren B has no complete pairing in the draw table, which the dialog has read.
        QCOMPARE(offered, (QStringList{"A1| 4|", "Herren A         | 16|HA", "Herren B         |  8|HB"}));
        QCOMPARE(webrana.boxes.takeTexts(), QStringList());
        QVERIFY2(hold.longest() < 1000, qPrintable(QString("held for %1 ms").arg(hold.longest())));
    }
};

GUI_TEST_MAIN(SlowShareTest)
#include "slow_share_test.moc"
