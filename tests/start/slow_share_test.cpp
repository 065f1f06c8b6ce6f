#include "exchange/share_reading.h"
#include "support/draws.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QFile>
#include <QLineEdit>
#include <QTimer>

using namespace std::chrono_literals;
using namespace support;

namespace {

/// A share that went away is given up after this, here rather than after the programs' 20 s; still
/// far more than a folder that answers every access in 250 ms leaves between two answers.
constexpr std::chrono::seconds silence{10};
/// Far more than the answers of a slow share take to come.
constexpr int patience = 180000;

/// Three groups and a bracket of 16 in row 1.
void putTournament(const Tavlora& tavlora)
{
    tavlora.putGroups(3);
    putTable(tavlora.sandbox.exchangeFile("_Ext_ko_Disz.dbf"),
             makeTable("Disz C3, Bemerkung C20, Feld N2, akt L1", {"E_A|Herren A|16|T"}));
    putTable(tavlora.sandbox.exchangeFile("_Ext_Zeit.dbf"), fullDraw("E_A", 16).table());
}

/// Each display window: its name, place and size, and the period of its poll when it has one.
QStringList layoutOf(const Tavlora& tavlora)
{
    QStringList layout;
    for (const auto& window : tavlora.window->hall().displays.all()) {
        const QRect frame(window->position(), window->size());
        const auto* poll = window->findChild<QTimer*>("Timer1");
        layout << QString("%1 %2,%3 %4x%5 %6")
                      .arg(window->objectName())
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(poll ? QString::number(poll->isActive() ? poll->interval() : 0) : "-");
    }
    return layout;
}

/// Opens the arranger and starts the display from the rows that it reloads; with `fill`, all groups
/// and disciplines go into row 1 first.
void build(const Tavlora& tavlora, bool fill, std::function<void()> before = {},
           std::function<void()> after = {})
{
    whenDialogOpens("Form__Anzeiger", [fill, before, after](QDialog& arranger) {
        if (fill) {
            click(arranger, "cmdAddall");
            click(arranger, "CmdAddall2");
        }
        if (before)
            before();
        click(arranger, "Cmd_Anzeigen");
        if (after)
            after();
    });
    click(*tavlora.window, "Cmd_Tab_Wahl");
}

QStringList titlesOf(const QList<desktop::Message>& boxes)
{
    QStringList titles;
    for (const desktop::Message& box : boxes)
        titles << box.title;
    return titles;
}

} // namespace

class SlowShareTest : public QObject {
    Q_OBJECT

private slots:
    void theOperatorWaitsForASlowShare_data()
    {
        QTest::addColumn<int>("access");
        QTest::addRow("40 ms an access") << 40;
        QTest::addRow("250 ms an access") << 250;
    }

    /// The arranger opens, and the display it builds stands as on a fast folder, with no box: a slow
    /// answer is no missing table. The busy pointer shows while the click and the build wait, not
    /// over the arranger.
    void theOperatorWaitsForASlowShare()
    {
        QFETCH(int, access);
        Tavlora tavlora;
        putTournament(tavlora);
        build(tavlora, true);
        const QStringList fast = layoutOf(tavlora);
        QCOMPARE(fast.size(), 4);
        QCOMPARE(tavlora.boxes.takeTexts(), QStringList());
        click(*tavlora.window, "Command1");

        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading({.silence = silence});
        if (!exchange::isReadByPoller(tavlora.sandbox.exchangeFile("Ext_01.dbf")))
            QSKIP("the exchange folders are still read on the one thread");
        slow.answerAfter(std::chrono::milliseconds(access));

        QStringList pointers;
        build(
            tavlora, false, [&pointers] { pointers << pointer(); }, [&pointers] { pointers << pointer(); });
        QCOMPARE(pointer(), "busy");
        QTRY_COMPARE_WITH_TIMEOUT(layoutOf(tavlora), fast, patience);
        QCOMPARE(tavlora.boxes.takeTexts(), QStringList());
        // Over the arranger, and once the build has gone off to wait for the group tables.
        QCOMPARE(pointers, QStringList({"arrow", "busy"}));
        QCOMPARE(pointer(), "arrow");

        // The picker's window opens as soon as its table has come.
        tavlora.pick("Cmd_Tabelle", [](QDialog& picker) { doubleClickRow(picker, "List2", 1); });
        QTRY_COMPARE_WITH_TIMEOUT(tavlora.displays().size(), 5, patience);
        QCOMPARE(period(*tavlora.window->hall().displays.all().last(), "Timer1"), 8000);
        QCOMPARE(tavlora.boxes.takeTexts(), QStringList());
    }

    /// A share that does not answer at all is taken as gone once it has been silent long enough,
    /// and gives the boxes that a missing folder gives; not before.
    void aHangingShareGivesTheBoxesOfAMissingFolder()
    {
        Tavlora tavlora;
        putTournament(tavlora);
        build(tavlora, true);
        click(*tavlora.window, "Command1");

        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading({.silence = silence});
        if (!exchange::isReadByPoller(tavlora.sandbox.exchangeFile("Ext_01.dbf")))
            QSKIP("the exchange folders are still read on the one thread");

        // The titles of the boxes since the last time that all that were due had come.
        QStringList seen;
        const auto titles = [&tavlora, &seen] {
            seen << titlesOf(tavlora.boxes.take());
            return seen;
        };
        QStringList underTheBoxes;
        tavlora.boxes.meanwhile = [&underTheBoxes] { underTheBoxes << pointer(); };

        // The share goes away while the arranger is open: the build waits for it, then gives up.
        bool started = false;
        build(tavlora, false, [&slow, &started] {
            slow.hang();
            started = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(started, patience);
        QVERIFY(tavlora.displays().isEmpty());
        QCOMPARE(tavlora.boxes.takeTexts(), QStringList());
        QCOMPARE(pointer(), "busy");
        QTRY_COMPARE_WITH_TIMEOUT(
            titles(), QStringList({"in Quendrix", "Datei fehlt !", "Datei fehlt !", "Datei fehlt !"}),
            patience);
        QCOMPARE(underTheBoxes, QStringList(4, "arrow"));
        QCOMPARE(pointer(), "arrow");
        QCOMPARE(tavlora.displays(),
                 QStringList({"FORM__KO_1", "FORM__RLT_2", "FORM__RLT_3", "FORM__RLT_4"}));
        seen.clear();

        // The arranger itself needs a folder that answers; this one is known to be gone.
        click(*tavlora.window, "Cmd_Tab_Wahl");
        QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList({"Fehlerhafter Pfad"}), patience);
        QVERIFY(!tavlora.window->findChild<QDialog*>("Form__Anzeiger"));
        QCOMPARE(underTheBoxes, QStringList(5, "arrow"));
        QCOMPARE(pointer(), "arrow");
        slow.answerAtOnce();
    }

    void eachClickThatWaitsShowsTheBusyPointer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");

        QTest::addRow("arranger") << "Cmd_Tab_Wahl" << 100 << "Form__Anzeiger"
                                  << "";
        QTest::addRow("arranger on a fast folder") << "Cmd_Tab_Wahl" << 0 << "Form__Anzeiger"
                                                   << "";
        QTest::addRow("group picker") << "Cmd_Tabelle" << 100 << "EINZEL_WAHL"
                                      << "";
        QTest::addRow("bracket picker") << "Cmd_KO_Feld" << 100 << "EINZEL_WAHL"
                                        << "";
        // There is no Swiss folder in the laptop's.
        QTest::addRow("Swiss picker") << "Command5" << 100 << ""
                                      << "Fehlerhafter Pfad";
        QTest::addRow("path panel") << "Cmd_Pfad_RLT" << 100 << "Pfadsuche"
                                    << "";
        QTest::addRow("path panel on a fast folder") << "Cmd_Pfad_RLT" << 0 << "Pfadsuche"
                                                     << "";
    }

    /// From the click until its window or box has come, and not over that window or box. A second
    /// click while the first one waits is the same wait.
    void eachClickThatWaitsShowsTheBusyPointer()
    {
        QFETCH(QString, button);
        QFETCH(int, access);
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        Tavlora tavlora;
        putTournament(tavlora);
        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        std::optional<exchange::ShareReading> reading;
        if (access > 0) {
            reading.emplace(exchange::ShareReading::Settings{.silence = silence});
            slow.answerAfter(std::chrono::milliseconds(access));
        }

        QStringList shown;
        if (!dialog.isEmpty())
            whenDialogOpens(dialog,
                            [&shown](QDialog& opened) { shown << opened.objectName() + " " + pointer(); });
        tavlora.boxes.meanwhile = [&shown, &tavlora] {
            shown << tavlora.boxes.take().constLast().title + " " + pointer();
        };
        click(*tavlora.window, button);
        QCOMPARE(pointer(), access > 0 ? "busy" : "arrow");
        if (access > 0)
            click(*tavlora.window, button);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), patience);
        settle();
        QCOMPARE(shown, QStringList({(dialog.isEmpty() ? box : dialog) + " arrow"}));
        QCOMPARE(pointer(), "arrow");
        slow.answerAtOnce();
    }

    /// After a new path the lists are copied from it, under the busy pointer until they have come.
    void theListsOfANewPathAreCopiedUnderTheBusyPointer()
    {
        Tavlora tavlora;
        putTournament(tavlora);
        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading({.silence = silence});
        slow.answerAfter(100ms);
        QVERIFY(!QFile::exists(display::groupListCopy));

        bool chosen = false;
        whenDialogOpens("Pfadsuche", [&tavlora, &chosen](QDialog& dialog) {
            child<QLineEdit>(dialog, "fileNameEdit").setText(tavlora.sandbox.exchangeFile("Ext_01.dbf"));
            dialog.accept();
            // The dialog asks the share whether the table is there, and closes once it has answered.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), patience);
            chosen = true;
        });
        click(*tavlora.window, "Cmd_Pfad_RLT");
        QTRY_VERIFY_WITH_TIMEOUT(chosen, patience);
        QCOMPARE(pointer(), "busy");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(display::groupListCopy), patience);
        QCOMPARE(pointer(), "arrow");
        slow.answerAtOnce();
    }

    /// "Clear" ends the display also when the build still waits for the share.
    void aClearDropsTheBuildThatWaits()
    {
        Tavlora tavlora;
        putTournament(tavlora);
        build(tavlora, true);
        click(*tavlora.window, "Command1");

        SlowFolder slow(tavlora.sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading({.silence = silence});
        bool started = false;
        build(tavlora, false, [&slow, &started] {
            slow.hang();
            started = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(started, patience);
        QCOMPARE(pointer(), "busy");
        click(*tavlora.window, "Command1");
        QCOMPARE(pointer(), "arrow");

        // Called when the same silence ends the build's wait, right after it: these are what the build
        // reads, one at least not known yet.
        QObject sentinel;
        bool silent = false;
        QStringList read;
        for (const char* file :
             {"Ext_01.dbf", "Ext_02.dbf", "Ext_03.dbf", "_Ext_Zeit.dbf", "Platz_Top16_24.dbf"})
            read << tavlora.sandbox.exchangeFile(file);
        exchange::whenKnown(&sentinel, read, [&silent] { silent = true; });
        QVERIFY(!silent);
        QTRY_VERIFY_WITH_TIMEOUT(silent, patience);
        settle();
        QCOMPARE(titlesOf(tavlora.boxes.take()), QStringList());
        QCOMPARE(tavlora.displays(), QStringList());
        slow.answerAtOnce();
    }
};

GUI_TEST_MAIN(SlowShareTest)
#include "slow_share_test.moc"
