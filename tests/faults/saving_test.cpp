#include "arranger/saved_rows.h"
#include "display/local_tables.h"
#include "exchange/paths.h"
#include "start/backup.h"
#include "start/create_tables.h"
#include "support/faults.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"
#include "webpages/local_tables.h"
#include "webpages/page_run.h"
#include "winners/winners_tables.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <ranges>

using namespace support;
using exchange::DiskStep;

namespace {

using Contents = QMap<QString, QByteArray>;

/// One of the saves of the operator's work, as its program makes it, and the program's start,
/// which is the first thing that runs after the process was killed.
struct Save {
    std::function<Status(int edition)> save;
    std::function<void()> start;
    /// The files belong together: all of them are of one edition. Else each file is of one.
    bool together = true;
    /// The files that the disk fails: those whose failure the save reports.
    std::function<bool(const QString& path)> reported = [](const QString&) { return true; };
    /// The save tries a file once more after a failure; the disk then refuses it again.
    bool retries = false;
};

/// The hidden backup of one office program's tables, with the player list.
Save backupOf(const QString& program, const Sandbox& sandbox)
{
    const bool rlt = program == "RLT";
    putTable(display::groupListCopy, makeTable("Gruppe C4, Gr_Sys N2", {"07|2", "08|2"}));
    auto boxes = std::make_shared<Boxes>();
    auto refresh = std::make_shared<QTimer>();
    return {[=, folder = sandbox.exchangeFolder()](int edition) -> Status {
                const QString result = edition == 1 ? "AB 3:1" : "AB 0:3";
                for (const char* file : {"Ext_07.dbf", "Ext_08.dbf", "Ext_Top48_KO.dbf", "_Ext_Zeit.dbf",
                                         "_Ext_ko_Cfg.dbf", "_Ext_KO_Spi_Langtext.dbf"})
                    putTable(folder + '/' + file, groupTable(result));
                display::SharedState state;
                (rlt ? state.extern_path : state.extern_path_2) = folder;
                boxes->answers = {QMessageBox::Yes, QMessageBox::Yes};
                start::sicherung(state, *refresh);
                const QString done =
                    QString("INFO:|%1-BACKUP im  ..\\COPY_%1\\*.dbf  erledigt|5000|none").arg(program);
                if (!boxes->takeTexts().contains(done))
                    return Failure{Failure::Kind::Other, "COPY_" + program, "not done"};
                return Success();
            },
            [] { start::prepareLocalFiles(); }, true,
            // A group list that cannot be written is passed over in silence, and with it the players.
            [](const QString& path) { return !path.endsWith("/tt_Ausw.dbf"); }, true};
}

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
                    groups[edition] = {{"Ext_03", 4}};
                    return webpages::saveBlocks(groups, {});
                },
                [] { webpages::prepareLocalFiles(); }};
    }
    if (name == "Webrana pages") {
        // The web server may hand out each page as it was or as it is, never a part of one.
        auto run = std::make_shared<webpages::PageRun>();
        webpages::prepareLocalFiles();
        webpages::GroupBlocks groups;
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
                [] {}, false, [](const QString& path) { return path.endsWith(".html"); }};
    }
    if (name.startsWith("Tavlora backup of "))
        return backupOf(name.section(' ', -1), sandbox);
    qFatal("no save %s", qPrintable(name));
}

/// Makes the working folder hold exactly these files.
void restore(const Contents& contents)
{
    const QDir folder(".");
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    for (const auto& [file, bytes] : contents.asKeyValueRange())
        putFile(file, bytes);
}

/// The files that either edition has, as the folder holds them.
Contents ofEither(const Contents& folder, const Contents& first, const Contents& second)
{
    Contents found;
    for (const Contents* edition : {&first, &second}) {
        for (const QString& file : edition->keys())
            found.insert(file, folder.value(file));
    }
    return found;
}

/// Why the folder is not wholly of the first or the second edition; empty when it is.
QString mixOf(const Contents& folder, const Contents& first, const Contents& second, bool together)
{
    const Contents found = ofEither(folder, first, second);
    if (found == ofEither(first, first, second) || found == ofEither(second, first, second))
        return {};
    QStringList mixed;
    for (const auto& [file, bytes] : found.asKeyValueRange()) {
        if (together || (bytes != first.value(file) && bytes != second.value(file)))
            mixed << QString("%1 %2").arg(file, bytes == first.value(file)    ? "old"
                                                : bytes == second.value(file) ? "new"
                                                                              : "neither");
    }
    return mixed.join(", ");
}

} // namespace

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    void oldOrNewNeverAMix_data()
    {
        QTest::addColumn<QString>("save");
        for (const char* save :
             {"Tavlora settings", "Tavlora rows", "Podiva settings", "Podiva ticks", "Webrana settings",
              "Webrana blocks", "Webrana pages", "Tavlora backup of RLT", "Tavlora backup of KO"})
            QTest::newRow(save) << QString(save);
    }

    /// The process is killed at any step of the save: every step of every file's replacement is a
    /// moment at which the disk holds what it leaves, and the program starts again on that.
    void oldOrNewNeverAMix()
    {
        QFETCH(QString, save);
        const Sandbox sandbox;
        const Save work = saveOf(save, sandbox);
        work.start();
        QVERIFY(work.save(1));
        const Contents first = contentsOf(".");
        QVERIFY(work.save(2));
        const Contents second = contentsOf(".");
        QVERIFY(first != second);

        restore(first);
        QList<Contents> moments;
        {
            const exchange::DiskOverride watch(
                [&moments](DiskStep step, const QString&) -> std::optional<Failure> {
                    if (step != DiskStep::Read)
                        moments << contentsOf(".");
                    return std::nullopt;
                });
            QVERIFY(work.save(2));
        }
        QVERIFY(moments.size() >= 2);
        for (qsizetype moment = 0; moment < moments.size(); ++moment) {
            restore(moments[moment]);
            work.start();
            const QString mix = mixOf(contentsOf("."), first, second, work.together);
            QVERIFY2(mix.isEmpty(), qPrintable(QString("killed at step %1: %2").arg(moment + 1).arg(mix)));
        }
    }

    void aFullDiskOrARefusedRenameLeavesTheOld_data() { oldOrNewNeverAMix_data(); }

    /// The disk fills up in the middle of any one file, or a file cannot be replaced, perhaps
    /// because another program holds it.
    void aFullDiskOrARefusedRenameLeavesTheOld()
    {
        QFETCH(QString, save);
        const Sandbox sandbox;
        const Save work = saveOf(save, sandbox);
        work.start();
        QVERIFY(work.save(1));
        const Contents first = contentsOf(".");
        QVERIFY(work.save(2));
        const Contents second = contentsOf(".");

        for (const DiskStep failing : {DiskStep::Write, DiskStep::Replace}) {
            for (int failAt = 1;; ++failAt) {
                restore(first);
                int steps = 0;
                QString refused;
                Status saved = Success();
                {
                    const exchange::DiskOverride disk(
                        [&](DiskStep step, const QString& path) -> std::optional<Failure> {
                            if (step != failing || !work.reported(path))
                                return std::nullopt;
                            if (!(work.retries && path == refused) && ++steps != failAt)
                                return std::nullopt;
                            refused = path;
                            return Failure{Failure::Kind::Other, path,
                                           "Auf dem Datenträger ist kein Platz mehr."};
                        });
                    saved = work.save(2);
                }
                if (steps < failAt)
                    break; // every file has failed once
                const QString where =
                    QString("%1 %2 failed").arg(failing == DiskStep::Write ? "write" : "rename").arg(failAt);
                QVERIFY2(!saved, qPrintable(where + " and the save said it succeeded"));
                QCOMPARE(contentsOf(".").keys(), (work.together ? first : second).keys());
                if (work.together)
                    QVERIFY2(contentsOf(".") == first,
                             qPrintable(where + ": " + mixOf(contentsOf("."), first, first, true)));
                work.start();
                const QString mix = mixOf(contentsOf("."), first, second, work.together);
                QVERIFY2(mix.isEmpty(), qPrintable(where + ": " + mix));
            }
        }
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
        QVERIFY(shown.contains("Name A"));

        const exchange::DiskOverride disk([](DiskStep, const QString& path) -> std::optional<Failure> {
            if (!path.contains(webpages::sortedTableFile, Qt::CaseInsensitive))
                return std::nullopt;
            return Failure{Failure::Kind::Other, path, "Auf dem Datenträger ist kein Platz mehr."};
        });
        QCOMPARE(webpages::PageRun().tabellen_erzeugen(paths, {}).pages[0], webpages::PageOutcome::Current);
        QCOMPARE(fileBytes(page), shown);
    }
};

GUI_TEST_MAIN(SavingTest)
#include "saving_test.moc"
