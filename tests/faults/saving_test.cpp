/*
 * Checks that a save interrupted or refused by the disk leaves either the old files or the new
 * ones. A save is chosen by name and packed with two editions of its data and a step that prepares
 * the local files; one test hands it to the harness that kills it at every step, another to the
 * one that makes its files fail. A third test stands apart: it builds a page twice, the second
 * time with one scratch table refused, and compares the bytes.
 */
#include "arranger/saved_rows.h"
#include "display/local_tables.h"
#include "exchange/paths.h"
#include "start/create_tables.h"
#include "support/groups.h"
#include "support/sandbox.h"
#include "support/saves.h"
#include "webpages/local_tables.h"
#include "webpages/page_run.h"
#include "winners/winners_tables.h"

#include <QTest>

#include <ranges>

using namespace support;
using exchange::DiskStep;

namespace {

// The name must be one of those in the data function below. The two editions of a save have to
// differ, or an old state could not be told from a new one. Just the pages use the sandbox; the
// other saves write to local files.
Save saveOf(const QString& name, const Sandbox& sandbox)
{
    if (name == "Tavlora settings") {
        return {[](int edition) {
                    return display::saveSettings(
                        {{"ext_pfad", edition == 1 ? "C:\\Quendrix" : "C:\\Quendrix2"},
                         {"ext_pfad_2", edition == 1 ? "" : "\\\\KO\\Quendrix"}});
                },
                [] { start::prepareLocalFiles(); }};
    }
    if (name == "Tavlora rows") {
        return {[](int edition) {
                    arranger::Arrangement arrangement;
                    // Both rows change between the editions: 01 with 4 and 03 with 4 become 02
                    // with 4 and 03 with 6. A file holding one new row beside an old one would
                    // thus match neither.
                    arrangement.rows[0].groups = {arranger::Item{edition == 1 ? "01" : "02", 4}};
                    arrangement.rows[1].groups = {arranger::Item{"03", edition == 1 ? 4 : 6}};
                    return arranger::saveRows(arrangement);
                },
                [] { start::prepareLocalFiles(); }};
    }
    if (name == "Podiva settings") {
        return {
            [](int edition) { return winners::saveExchangeFolder(edition == 1 ? "C:\\Quendrix" : "D:\\KO"); },
            [] { winners::prepareLocalFiles(); }};
    }
    if (name == "Podiva ticks") {
        // The first entry changes its name and the second its flag, so each entry tells the
        // editions apart by itself.
        return {[](int edition) {
                    return winners::saveWinners({{edition == 1 ? "Herren" : "Damen", "HE", false, {}},
                                                 {"Jugend", "JE", edition == 2, {}}});
                },
                [] { winners::prepareLocalFiles(); }};
    }
    if (name == "Webrana settings") {
        return {[](int edition) {
                    return webpages::savePaths(
                        {edition == 1 ? "C:\\Quendrix" : "\\\\RLT\\Quendrix", "C:\\Quendrix"});
                },
                [] { webpages::prepareLocalFiles(); }};
    }
    if (name == "Webrana blocks") {
        return {[](int edition) {
                    webpages::GroupBlocks groups;
                    groups[0] = {{edition == 1 ? "Ext_01" : "Ext_02", 4}};
                    // The index moves with the edition: Ext_03 stands at index 1 in edition 1 and
                    // at index 2 in edition 2, while index 0 changes its table.
                    groups[edition] = {{"Ext_03", 4}};
                    return webpages::saveBlocks(groups, {});
                },
                [] { webpages::prepareLocalFiles(); }};
    }
    if (name == "Webrana pages") {
        // The web server may hand out each page as it was or as it is, never a part of one.
        auto run = std::make_shared<webpages::PageRun>();
        // Prepared here, once, and not in the save's own preparation, which stays empty: the
        // blocks saved below must still be there when the editions run.
        webpages::prepareLocalFiles();
        webpages::GroupBlocks groups;
        // Every group block gets a table and the knockout blocks get none, which is why the check
        // of the outcomes below stops after the first blocksOfAKind pages.
        for (int block = 0; block < webpages::blocksOfAKind; ++block)
            groups[block] = {{"Ext_01", 2}};
        std::ignore = webpages::saveBlocks(groups, {});
        return {[run, folder = sandbox.exchangeFolder()](int edition) -> Status {
                    putTable(folder + "/Ext_01.dbf", groupTable(edition == 1 ? "AB 3:1" : "AB 0:3"));
                    const webpages::RunOutcome outcome = run->tabellen_erzeugen({folder, {}}, {});
                    if (!std::ranges::all_of(outcome.pages | std::views::take(webpages::blocksOfAKind),
                                             [](webpages::PageOutcome page) {
                                                 return page == webpages::PageOutcome::Current;
                                             }))
                        return Failure{Failure::Kind::Other, "pages", "not all written"};
                    return Success();
                },
                // A page that cannot be composed in the working folder is tried beside itself.
                [] {}, false, [](const QString& path) { return path.endsWith(".html"); }, true};
    }
    // Reached by a name that no branch above knows; qFatal ends the program, so no value has to be
    // returned.
    qFatal("no save %s", qPrintable(name));
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void oldOrNewNeverAMix_data()
    {
        QTest::addColumn<QString>("save");
        for (const char* save : {"Tavlora settings", "Tavlora rows", "Podiva settings", "Podiva ticks",
                                 "Webrana settings", "Webrana blocks", "Webrana pages"})
            QTest::newRow(save) << QString(save);
    }

    /// The process is killed at any step of the save: every step of every file's replacement is a
    /// moment at which the disk holds what it leaves, and the program starts again on that.
    void oldOrNewNeverAMix()
    {
        QFETCH(QString, save);
        const Sandbox sandbox;
        killedAtEveryStep(saveOf(save, sandbox));
    }

    // Qt Test looks for a test's rows under the test's name with _data added, so this passes on
    // the same list.
    void aFullDiskOrARefusedRenameLeavesTheOld_data() { oldOrNewNeverAMix_data(); }

    /// The disk fills up in the middle of any one file, or a file cannot be replaced, perhaps
    /// because another program holds it.
    void aFullDiskOrARefusedRenameLeavesTheOld()
    {
        QFETCH(QString, save);
        const Sandbox sandbox;
        failingAtEveryFile(saveOf(save, sandbox));
    }

    /// Nothing reads Webrana's sorted scratch table, so a disk that will not take it changes no page.
    void aScratchTableThatCannotBeWrittenCostsNoGroup()
    {
        const Sandbox sandbox;
        webpages::prepareLocalFiles();
        QVERIFY(webpages::saveBlocks({{{{"Ext_01", 2}}}}, {}));
        putTable(sandbox.exchangeFile("Ext_01.dbf"), groupTable("AB 3:1"));
        const webpages::Paths paths{sandbox.exchangeFolder(), {}};
        const QString page = exchange::nativePath(webpages::pagePath(1));
        QCOMPARE(webpages::PageRun().tabellen_erzeugen(paths, {}).pages[0], webpages::PageOutcome::Current);
        const QByteArray shown = fileBytes(page);
        // Without this check, two pages that both lack the group would compare equal and prove
        // nothing.
        QVERIFY(shown.contains("Name A"));

        // Set up after the first run, so that the page to compare with comes from an undisturbed
        // disk. Steps on the sorted table fail with a full disk's message, whatever the case of
        // the letters in its path; the others get no failure from here.
        const exchange::DiskOverride disk([](DiskStep, const QString& path) -> std::optional<Failure> {
            if (!path.contains(webpages::sortedTableFile, Qt::CaseInsensitive))
                return std::nullopt;
            return Failure{Failure::Kind::Other, path, "Auf dem Datenträger ist kein Platz mehr."};
        });
        QCOMPARE(webpages::PageRun().tabellen_erzeugen(paths, {}).pages[0], webpages::PageOutcome::Current);
        QCOMPARE(fileBytes(page), shown);
    }
};

QTEST_GUILESS_MAIN(SavingTest)
#include "saving_test.moc"
