#include "start/backup.h"

#include "desktop/message_box.h"
#include "display/local_tables.h"
#include "exchange/files.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"
#include "exchange/retry.h"

#include <QDir>
#include <QDirIterator>
#include <QTimer>

namespace start {
namespace {

using namespace std::chrono_literals;
using dbase::Field;

/// The age groups that the RLT program writes into its groups, and the age classes they stand for.
struct AgeClass {
    const char* ageGroup;
    const char* ak;
    const char* vorschlag;
};

constexpr std::array<AgeClass, 56> ageClasses{{
    {"Gesamtjugend", "Gesamtjug", "01"},
    {"Jungen U18", "JungenU18", "J18A"},
    {"Jungen U18a", "Jung.U18a", "18A1"},
    {"Jungen U18b", "Jung.U18b", "18B1"},
    {"Jungen U15", "JungenU15", "J15A"},
    {"Jungen U14", "JungenU14", "J14A"},
    {"Jungen U13", "JungenU13", "J13A"},
    {"Jungen U12", "JungenU12", "J12A"},
    {"Jungen U11", "JungenU11", "J11A"},
    {"Mädchen U18", "Mäd. U18", "M18A"},
    {"Mädchen U18a", "Mäd. U18a", ""},
    {"Mädchen U18b", "Mäd. U18b", ""},
    {"Mädchen U15", "Mäd. U15", "M15A"},
    {"Mädchen U14", "Mäd. U14", "M14A"},
    {"Mädchen U13", "Mäd. U13", "M13A"},
    {"Mädchen U12", "Mäd. U12", "M12A"},
    {"Mädchen U11", "Mäd. U11", "M11A"},
    {"Damen_Herren", "Da / He", "DH_1"},
    {"Herren", "Herren", "H_1"},
    {"Herren A", "Herren A", "HA_1"},
    {"Herren B", "Herren B", "HB_1"},
    {"Herren C", "Herren C", "HC_1"},
    {"Herren D", "Herren D", "HD_1"},
    {"Damen", "Damen", "D_1"},
    {"Damen A", "Damen A", "DA_1"},
    {"Damen B", "Damen B", "DB_1"},
    {"Damen C", "Damen C", "DC_1"},
    {"Seniorinnen/Senioren", "Se'in/Sen", "SSn1"},
    {"Seniorinnen", "Seniorin", "SN_1"},
    {"Seniorinnen AK40", "S'in AK40", ""},
    {"Seniorinnen AK50", "S'in AK50", ""},
    {"Seniorinnen AK60", "S'in AK60", ""},
    {"Seniorinnen AK65", "S'in AK65", ""},
    {"Seniorinnen AK70", "S'in AK70", ""},
    {"Seniorinnen AK75", "S'in AK75", ""},
    {"Seniorinnen AK80", "S'in AK80", ""},
    {"Seniorinnen AK85", "S'in AK85", ""},
    {"Senioren AK40", "Sen AK40", "S40A"},
    {"Senioren AK50", "Sen AK50", "S50A"},
    {"Senioren AK60", "Sen AK60", "S60A"},
    {"Senioren AK65", "Sen AK65", "S65A"},
    {"Senioren AK70", "Sen AK70", "S70A"},
    {"Senioren AK75", "Sen AK75", "S75A"},
    {"Senioren AK80", "Sen AK80", "S80A"},
    {"Senioren AK85", "Sen AK85", "S85A"},
    {"Mini", "Mini", ""},
    {"Hobby", "Hobby", ""},
    {"Klasse 1", "Klasse 1", "K1_A"},
    {"Klasse 2", "Klasse 2", "K2_A"},
    {"Klasse 3", "Klasse 3", "K3_A"},
    {"Klasse 4", "Klasse 4", "K4_A"},
    {"Klasse 5", "Klasse 5", "K5_A"},
    {"Klasse 6", "Klasse 6", "K6_A"},
    {"Klasse 7", "Klasse 7", "K7_A"},
    {"Klasse 8", "Klasse 8", "K8_A"},
    {"Klasse 9", "Klasse 9", "K9_A"},
}};

/// The RLT program's tables besides its groups, and their names in the backup.
constexpr std::array<std::pair<const char*, const char*>, 9> specialTables{{
    {"Ext_KO_Haupt_Trost.DBF", "KO_Hpt_Tro.DBF"},
    {"Ext_KO_Hpt8_Tro8.DBF", "KO_Hpt8_Tro8.DBF"},
    {"Ext_KO_Hpt_Tro_Tisch.DBF", "Hpt_Tro_Tisch.DBF"},
    {"Ext_Top24a_KO.DBF", "Top24a_KO.DBF"},
    {"Ext_Top24a_Spi.DBF", "Top24aSpieler.DBF"},
    {"Ext_Top24_KO.DBF", "Top24_KO.DBF"},
    {"Ext_Top24_Spi.DBF", "Top24Spieler.DBF"},
    {"Ext_Top48_KO.DBF", "Top48.DBF"},
    {"Ext_Top48_Spi.DBF", "Top48Spieler.DBF"},
}};

/// The KO program's tables that get short names in the backup.
constexpr std::array<std::pair<const char*, const char*>, 5> koRenames{{
    {"_Ext_ko_Disz.dbf", "ko_Disz.dbf"},
    {"_Ext_ko_Teiln.dbf", "ko_Teiln.dbf"},
    {"_Ext_ko_Tisch.dbf", "Spiele.dbf"},
    {"_Ext_Zeit.dbf", "zeit.dbf"},
    {"_Ext_ko_cfg.dbf", "koconfig.dbf"},
}};

void info(const QString& text)
{
    desktop::showMessage({QMessageBox::NoIcon, "INFO:", text, 5000ms});
}

/// Byte for byte, with one more try; a second failure is reported and the backup goes on.
bool copyFile(const QString& from, const QString& to)
{
    const Status copied = exchange::withRetry(exchange::pauseBeforeRecopy, [&]() -> Status {
        const Result<QByteArray> bytes = exchange::readFile(from);
        return bytes ? exchange::replaceFile(to, *bytes, exchange::Durability::Flushed)
                     : Status(bytes.failure());
    });
    if (!copied)
        info(copied.failure().message());
    return bool(copied);
}

/// An empty folder in which a new backup is put together.
bool freshFolder(const QString& path)
{
    return exchange::removeFolder(path) && exchange::createFolder(path);
}

/// The new backup takes the place of the old one as a whole, or the old one stays whole.
bool replaceBackup(const QString& staging, const QString& folder)
{
    const Status replaced = exchange::replaceFolder(staging, folder);
    if (!replaced)
        info(replaced.failure().message());
    return bool(replaced);
}

/// Whether every copy succeeded.
bool backUpRlt(const QString& rltFolder, const QString& staging)
{
    bool complete = true;

    // Written anew, so that no index of the local copy comes along.
    const Result<dbase::Table> groups = exchange::withRetry(
        exchange::pauseBeforeRecopy, [] { return exchange::readTable(display::groupListCopy); });
    if (groups) {
        std::ignore = exchange::withRetry(exchange::pauseBeforeRecopy, [&] {
            return exchange::writeTable(staging + "/tt_Ausw.dbf", *groups, exchange::Durability::Flushed);
        });
        const dbase::Column name = groups->column(u"Gruppe");
        for (const dbase::Record record : *groups) {
            const QString group = record.trimmed(name);
            const QString file = exchange::inFolder(rltFolder, exchange::groupTableName(group) + ".DBF");
            if (!record.isDeleted() && exchange::isPlainFileName(group) && exchange::fileExists(file))
                complete &= copyFile(file, staging + '/' + group + ".DBF");
        }
    }
    for (const auto& [source, copy] : specialTables) {
        const QString file = exchange::inFolder(rltFolder, source);
        if (exchange::fileExists(file))
            complete &= copyFile(file, staging + '/' + copy);
    }
    complete &= tt_alle_erstellen(staging);
    return complete;
}

bool backUpKo(const QString& koFolder, const QString& staging)
{
    bool complete = true;
    for (const QString& file : exchange::filesIn(koFolder, "_Ext_*.dbf"))
        complete &= copyFile(exchange::inFolder(koFolder, file), staging + '/' + file);
    for (const auto& [name, shortName] : koRenames) {
        for (const QString& file : exchange::filesIn(staging, name)) {
            if (!QFile::rename(staging + '/' + file, staging + '/' + shortName))
                complete = false;
        }
    }
    return complete;
}

/// A backup replaces the tables of the earlier one: whatever else was put into its folder comes
/// along into the new one.
bool carryOver(const QString& folder, const QString& staging)
{
    bool carried = true;
    const QDir earlier(QFileInfo(folder).absoluteFilePath());
    for (QDirIterator files(earlier.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = earlier.relativeFilePath(files.next());
        if (file.contains('/') || !file.endsWith(".dbf", Qt::CaseInsensitive)) {
            carried &= exchange::createFolder(QFileInfo(staging + '/' + file).path())
                       && copyFile(folder + '/' + file, staging + '/' + file);
        }
    }
    return carried;
}

/// A part of the backup is put together beside its folder and takes the folder's place only when
/// complete, so that a failure or a crash leaves the earlier backup whole.
template <typename Copies>
void backUpPart(const QString& folder, const QString& source, const QString& program, Copies copies)
{
    const QString staging = stagingOf(folder);
    const bool done = freshFolder(staging) && copies(source, staging) && carryOver(folder, staging)
                      && replaceBackup(staging, folder);
    exchange::removeFolder(staging);
    const QString where = QString("-BACKUP im  ..\\%1\\*.dbf  ").arg(folder);
    info(done ? program + where + "erledigt"
              : program + where + "NICHT erledigt !\n\nDie frühere Kopie bleibt dort erhalten.");
}

/// Runs one part of the backup with the knockout refresh paused.
template <typename Part>
void withRefreshPaused(QTimer& refreshTimer, std::chrono::seconds period, Part part)
{
    const bool running = refreshTimer.isActive();
    refreshTimer.stop();
    part();
    if (running)
        refreshTimer.start(period);
}

Status ak_xcode_erstellen(const QString& folder)
{
    const QString file = folder + "/ak_xCode.dbf";
    if (exchange::fileExists(file))
        return Success();
    dbase::Table table({Field::text("age_group", 20), Field::text("Ak", 9), Field::text("Vorschlag", 4),
                        Field::text("Ak_Filter", 2), Field::text("Geb_Filter", 4)});
    for (const AgeClass& row : ageClasses)
        table.append({QString(row.ageGroup), QString(row.ak), QString(row.vorschlag)});
    return exchange::writeTable(file, table, exchange::Durability::Flushed);
}

} // namespace

bool tt_alle_erstellen(const QString& folder)
{
    if (const Status written = ak_xcode_erstellen(folder); !written) {
        info(written.failure().message());
        return false;
    }
    if (!desktop::askYesNo("TT_ALLE.DBF  erstellen ?", "Aus den Gruppen, die  'tt_Alle.dbf'  erstellen ?"))
        return true;
    const Result<dbase::Table> groups = exchange::readTable(folder + "/tt_Ausw.dbf");
    if (!groups)
        return true;

    dbase::Table players({Field::text("gruppe", 4), Field::text("name", 20), Field::text("verein", 14),
                          Field::text("bezirk", 5), Field::text("ak", 9), Field::date("geboren"),
                          Field::text("Pkte", 4), Field::text("lfdnr", 2), Field::text("J", 1),
                          Field::text("ttr", 4), Field::text("Geb_Jahr", 4), Field::text("player", 10),
                          Field::text("age_group", 20), Field::text("Internalnr", 13)});
    dbase::Table search({Field::text("Suche", 6), Field::text("InternalNr", 13)});
    QStringList keys;

    const dbase::Column name = groups->column(u"Gruppe");
    for (const dbase::Record record : *groups) {
        const QString group = record.trimmed(name);
        if (record.isDeleted() || !exchange::isPlainFileName(group))
            continue;
        const auto matches =
            exchange::readTable(folder + '/' + group + ".DBF").then(exchange::parseGroupMatches);
        if (!matches)
            continue;
        for (const exchange::GroupMatch& match : *matches) {
            // Every player has a match in one of the first two rounds.
            if (match.round >= 3)
                break;
            for (const exchange::GroupPlayer& player : {match.a.player, match.b.player}) {
                const QString number = QString::number(player.number).rightJustified(2);
                const QString key = match.group.leftJustified(4).left(4) + number;
                if (match.round == 2 && keys.contains(key))
                    continue;
                keys << key;
                players.append({match.group, player.name, player.club, player.district, QString(), QDate(),
                                QString(), number, QString(), QString(), QString(), QString(),
                                player.ageGroup, player.internalNumber});
                search.append({key, player.internalNumber});
            }
        }
    }

    // The age class by the age group, as the RLT program spells it.
    const dbase::Column ageGroup = players.column(u"age_group");
    for (int i = 0; i < players.size(); ++i) {
        const QString spelled = players[i].text(ageGroup);
        const auto found = std::ranges::find_if(ageClasses, [&spelled](const AgeClass& row) {
            return QString(row.ageGroup).leftJustified(20) == spelled;
        });
        if (found != ageClasses.end())
            players.set(i, u"ak", QString(found->ak));
    }
    for (const auto& [file, table] :
         {std::pair("Such_Grup_LfdNr.dbf", &search), std::pair("tt_alle.dbf", &players)}) {
        if (const Status written =
                exchange::writeTable(folder + '/' + file, *table, exchange::Durability::Flushed);
            !written) {
            info(written.failure().message());
            return false;
        }
    }
    desktop::showMessage(
        {QMessageBox::Question, "ERLEDIGT !", "'tt_Alle.dbf'  aus den kopierten Gruppen erstellt !!"});
    return true;
}

void sicherung(const display::SharedState& state, QTimer& refreshTimer)
{
    if (!desktop::askYesNo("", "COPY  vom RLT, vom KO + Spezial-KO erstellem ?"))
        return;
    desktop::showMessage(
        {QMessageBox::NoIcon, "",
         "Kopie von RLT nach 'COPY_RLT\\*.DBF'\nKopie von KO  nach 'COPY_KO\\*.DBF'\nohne Aktualisierungs-Timer !",
         4000ms});

    std::ignore = exchange::createFolder(rltBackupFolder);
    if (exchange::folderExists(state.extern_path)) {
        withRefreshPaused(refreshTimer, state.spin_value,
                          [&state] { backUpPart(rltBackupFolder, state.extern_path, "RLT", backUpRlt); });
    }
    std::ignore = exchange::createFolder(koBackupFolder);
    if (exchange::folderExists(state.extern_path_2)) {
        withRefreshPaused(refreshTimer, state.spin_value,
                          [&state] { backUpPart(koBackupFolder, state.extern_path_2, "KO", backUpKo); });
    }
}

} // namespace start
