#include "start/backup_copies.h"

#include "display/local_tables.h"
#include "exchange/files.h"
#include "exchange/group_table.h"
#include "exchange/held_listings.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "start/backup_folders.h"
#include "start/player_list.h"

#include <QDir>
#include <QDirIterator>

#include <array>

namespace start {
namespace {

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

/// The office rewrites its tables in place: a copy that fails gets one more try a moment later.
template <typename Attempt>
auto twice(Attempt attempt)
{
    if (auto result = attempt())
        return result;
    exchange::pause(exchange::pauseBeforeRecopy);
    return attempt();
}

/// A failure to write the backup, naming the file as the operator knows it.
QString shown(const Failure& failure)
{
    return Failure{failure.kind, shownName(failure.file), failure.reason}.message();
}

/// Whether the share says that the file is there, or cannot say; a file that it says is not there
/// is passed over.
bool present(const QString& file)
{
    const Result<exchange::Stamp> stamp = exchange::waiting::stampOf(file);
    return stamp || stamp.failure().kind != Failure::Kind::Missing;
}

/// Puts one part of the backup together beside its folder.
class Assembly {
public:
    explicit Assembly(PartCopy& part) : m_part(part), m_staging(stagingOf(part.folder)) {}

    const QString& staging() const { return m_staging; }

    /// False once the part is broken: the disk takes nothing more.
    bool write(const QString& name, const QByteArray& bytes)
    {
        const Status written = twice([&] {
            return exchange::replaceFile(m_staging + '/' + name, bytes, exchange::Durability::Flushed);
        });
        if (!written)
            m_part.broken = shown(written.failure());
        return bool(written);
    }

    /// A file that cannot be read keeps the earlier backup's copy, so that nothing is lost.
    bool copy(const QString& source, const QString& name)
    {
        const Result<QByteArray> bytes = twice([&] { return exchange::waiting::readFile(source); });
        if (bytes)
            return write(name, *bytes);
        m_part.failures << bytes.failure().message();
        return keepEarlier(name);
    }

    /// Files other than the tables that were put into the earlier backup come along.
    bool carryOver()
    {
        const QDir earlier(QFileInfo(m_part.folder).absoluteFilePath());
        for (QDirIterator files(earlier.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString file = earlier.relativeFilePath(files.next());
            if (!file.contains('/') && file.endsWith(".dbf", Qt::CaseInsensitive))
                continue;
            const Result<QByteArray> bytes = exchange::readFile(m_part.folder + '/' + file);
            if (!bytes) {
                m_part.broken = shown(bytes.failure());
                return false;
            }
            if (const Status made = exchange::createFolder(QFileInfo(m_staging + '/' + file).path()); !made) {
                m_part.broken = shown(made.failure());
                return false;
            }
            if (!write(file, *bytes))
                return false;
        }
        return true;
    }

private:
    bool keepEarlier(const QString& name)
    {
        const QString shownCopy = shownName(m_part.folder + '/' + name);
        const QStringList earlier = QDir(m_part.folder).entryList(QDir::Files);
        const auto found = std::ranges::find_if(
            earlier, [&name](const QString& file) { return file.compare(name, Qt::CaseInsensitive) == 0; });
        const Result<QByteArray> bytes = found == earlier.end()
                                             ? Result<QByteArray>(Failure{Failure::Kind::Missing, name, {}})
                                             : exchange::readFile(m_part.folder + '/' + *found);
        if (!bytes) {
            m_part.lacking << shownCopy;
            return true;
        }
        m_part.earlierCopies << shownCopy;
        return write(name, *bytes);
    }

    PartCopy& m_part;
    QString m_staging;
};

/// An empty folder beside the backup's, once what an earlier backup could not remove is gone.
PartCopy begin(const QString& folder)
{
    PartCopy part{.folder = folder};
    exchange::recoverFolder(folder);
    if (const QString aside = exchange::asideOf(folder); QFileInfo::exists(aside)) {
        const QString held = heldFileIn(aside);
        part.broken = QString("Die vorletzte Kopie '%1' lässt sich noch nicht entfernen").arg(aside)
                      + (held.isEmpty() ? "." : QString(": '%1' ist noch geöffnet.").arg(held));
        return part;
    }
    const QString staging = stagingOf(folder);
    if (!exchange::removeFolder(staging) || !exchange::createFolder(staging))
        part.broken = QString();
    return part;
}

} // namespace

PartCopy copyRlt(const QString& rltFolder)
{
    // The office writes "Ext_05.dbf" where this asks for "Ext_05.DBF".
    const exchange::HeldListings oneListingEach;
    PartCopy part = begin(rltBackupFolder);
    if (part.broken)
        return part;
    Assembly assembly(part);

    // Written anew, so that no index of the local copy comes along.
    const Result<dbase::Table> groups = twice([] { return exchange::readTable(display::groupListCopy); });
    if (groups) {
        std::ignore = twice([&] {
            return exchange::writeTable(assembly.staging() + "/tt_Ausw.dbf", *groups,
                                        exchange::Durability::Flushed);
        });
        const dbase::Column name = groups->column(u"Gruppe");
        for (const dbase::Record record : *groups) {
            const QString group = record.trimmed(name);
            const QString file = exchange::inFolder(rltFolder, exchange::groupTableName(group) + ".DBF");
            if (!record.isDeleted() && exchange::isPlainFileName(group) && present(file)
                && !assembly.copy(file, group + ".DBF"))
                return part;
        }
    }
    for (const auto& [source, copy] : specialTables) {
        const QString file = exchange::inFolder(rltFolder, source);
        if (present(file) && !assembly.copy(file, copy))
            return part;
    }
    if (const Status written = ak_xcode_erstellen(assembly.staging()); !written)
        part.broken = shown(written.failure());
    return part;
}

PartCopy copyKo(const QString& koFolder)
{
    const exchange::HeldListings oneListingEach;
    PartCopy part = begin(koBackupFolder);
    if (part.broken)
        return part;
    Assembly assembly(part);
    for (const QString& file : exchange::filesIn(koFolder, "_Ext_*.dbf")) {
        const auto renamed = std::ranges::find_if(koRenames, [&file](const auto& rename) {
            return file.compare(rename.first, Qt::CaseInsensitive) == 0;
        });
        const QString name = renamed == koRenames.end() ? file : QString(renamed->second);
        if (!assembly.copy(exchange::inFolder(koFolder, file), name))
            return part;
    }
    return part;
}

PartCopy completePart(PartCopy part, bool withPlayerList)
{
    // The player list reads "07.dbf" where the copy wrote "07.DBF".
    const exchange::HeldListings oneListingEach;
    const QString staging = stagingOf(part.folder);
    if (!part.broken && withPlayerList) {
        if (const Result<bool> made = tt_alle_erstellen(staging); made)
            part.playerList = *made;
        else
            part.broken = shown(made.failure());
    }
    if (!part.broken)
        Assembly(part).carryOver();
    if (!part.broken) {
        if (const Status replaced = exchange::replaceFolder(staging, part.folder); !replaced)
            part.broken = shown(replaced.failure());
    }
    exchange::removeFolder(staging);
    if (part.broken) {
        part.playerList = false;
    } else if (const QString aside = exchange::asideOf(part.folder); QFileInfo::exists(aside)) {
        part.heldAside = heldFileIn(aside);
    }
    return part;
}

} // namespace start
