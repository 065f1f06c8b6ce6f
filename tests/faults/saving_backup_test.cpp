// The backup asks its questions and reports in boxes, so its saves run in a program with widgets;
// the other saves need none, and run under wine as well.

#include "display/local_tables.h"
#include "start/backup.h"
#include "start/create_tables.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/saves.h"
#include "support/tables.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace support;

namespace {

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
                start::Sicherung backup(state, *refresh, nullptr);
                QSignalSpy finished(&backup, &start::Sicherung::finished);
                backup.start();
                if (finished.isEmpty() && !finished.wait())
                    return Failure{Failure::Kind::Other, "COPY_" + program, "still running"};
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

} // namespace

class SavingBackupTest : public QObject {
    Q_OBJECT

private slots:
    void oldOrNewNeverAMix_data()
    {
        QTest::addColumn<QString>("program");
        for (const char* program : {"RLT", "KO"})
            QTest::newRow(program) << QString(program);
    }

    void oldOrNewNeverAMix()
    {
        QFETCH(QString, program);
        const Sandbox sandbox;
        killedAtEveryStep(backupOf(program, sandbox));
    }

    void aFullDiskOrARefusedRenameLeavesTheOld_data() { oldOrNewNeverAMix_data(); }

    void aFullDiskOrARefusedRenameLeavesTheOld()
    {
        QFETCH(QString, program);
        const Sandbox sandbox;
        failingAtEveryFile(backupOf(program, sandbox));
    }
};

GUI_TEST_MAIN(SavingBackupTest)
#include "saving_backup_test.moc"
