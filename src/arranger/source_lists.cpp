/*
 * Collects what the arranger can offer, partly from the local list copies and partly from the
 * files lying in the exchange folders. readOffers() fills one Offers value step by step: the
 * groups first, then, depending on the mode, either the age classes or the final rounds, table
 * settings and disciplines. A helper that finds its file missing or unreadable returns early and
 * leaves its part at the defaults. awaitSources() names the folder files those steps depend on, so
 * the two must change together: a file that is only tested for existence is looked at, one whose
 * content is used is read.
 */
#include "arranger/source_lists.h"

#include "display/local_tables.h"
#include "exchange/draw_table.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "exchange/slot_table.h"
#include "exchange/table_occupation.h"

namespace arranger {
namespace {

using display::TournamentMode;

// In characters. The fixed final-round texts below are typed to this same length, trailing space
// included, so a new one should be as well.
constexpr int entryWidth = 17;
// With the seven characters of " Bilanz" or " Spiele" behind it, a padded name gives an entry of
// 16.
constexpr int ageClassWidth = 9;

// What `code` means depends on the caller: a group's size, a field size, a number of players, a
// current round or one of the `kind` constants.
Offer offer(const QString& text, int code, const QString& key = {})
{
    return {Item{text, code, key}};
}

/// One entry for the first record of every block of a main and consolation round's table.
void addBlockEntries(QList<Offer>& offers, const QString& file, int blockSize, const QStringList& prefixes,
                     int code)
{
    const Result<dbase::Table> table = exchange::readTableWithRetry(file);
    if (!table)
        return;
    const dbase::Column ageClass = table->column(u"Ak");
    const dbase::Column discipline = table->column(u"D_0");
    // Only the first record of a block is looked at. With blocks of 96, a table of 200 records is
    // read at 0, 96 and 192, so a last, shorter block still gets its entries.
    for (int first = 0; first < table->size(); first += blockSize) {
        const dbase::Record record = (*table)[first];
        for (const QString& prefix : prefixes) {
            // The twelve spaces fill up a short age class and left() cuts the surplus. "H8T8_" has
            // 5 characters, so even an empty age class reaches the full 17. Entries of one block
            // differ only in their prefix and share the key.
            offers << offer((prefix + record.text(ageClass) + QString(12, ' ')).left(entryWidth), code,
                            record.trimmed(discipline));
        }
    }
}

void readTableSettings(Offers& offers, const QString& koFolder)
{
    const QString path = exchange::inFolder(koFolder, exchange::tableConfigFile);
    if (!exchange::fileExists(path))
        return;
    // Whether the reading or the parsing fails, the number of tables stays 0 and the umpire switch
    // off.
    const Result<exchange::TableConfig> config =
        exchange::readTableWithRetry(path).then(exchange::parseTableConfig);
    if (!config)
        return;
    offers.tables = config->tables;
    offers.withUmpire = config->umpires;
}

void offerDisciplines(Offers& offers, const QString& koFolder)
{
    if (!exchange::fileExists(display::disciplineListCopy))
        return;
    std::vector<exchange::DisciplineEntry> active = display::copiedDisciplines();
    // Stored before the inactive ones are dropped. Were it stored afterwards, a list with nothing
    // but inactive disciplines would look empty, and the saved rows would come back `Unknown`
    // instead of `Withdrawn`.
    offers.still.disciplines = active;
    std::erase_if(active, [](const exchange::DisciplineEntry& entry) { return !entry.active; });

    if (koFolder.isEmpty() || !exchange::fileExists(exchange::inFolder(koFolder, exchange::drawTableFile)))
        return;
    // leftJustified() pads a short title but does not cut a long one, so these entries can be
    // wider than 17 characters.
    for (const exchange::DisciplineEntry& discipline : exchange::offeredDisciplines(active, koFolder))
        offers.entries << offer(discipline.title.leftJustified(entryWidth), discipline.fieldSize,
                                discipline.code);
    offers.tableOccupationOffered =
        exchange::fileExists(exchange::inFolder(koFolder, exchange::tableOccupationFile));
}

void offerAgeClasses(Offers& offers)
{
    if (!exchange::fileExists(display::ageClassListCopy))
        return;
    std::vector<exchange::AgeClassEntry> classes = display::copiedAgeClasses();
    // The whole list again, classes of one player or none included, since the reload has to tell a
    // class no longer offered from a list that names nothing.
    offers.still.ageClasses = classes;
    std::erase_if(classes, [](const exchange::AgeClassEntry& entry) { return entry.participants <= 1; });
    for (const exchange::AgeClassEntry& ageClass : classes) {
        const QString name = ageClass.name.leftJustified(ageClassWidth);
        // One class gives two entries in two lists: its standings carry the number of players as
        // code, its games the current round.
        offers.entries << offer(name + " Bilanz", ageClass.participants);
        offers.finals << offer(name + " Spiele", ageClass.currentRound);
    }
}

} // namespace

QList<Offer> finalRoundOffers(const QString& rltFolder)
{
    QList<Offer> offers;
    // Existence is enough for the tables whose entries have fixed texts; only the main and
    // consolation rounds are opened, because their entries take age class and discipline from the
    // records.
    const auto present = [&rltFolder](const QString& file) {
        return exchange::fileExists(exchange::inFolder(rltFolder, file));
    };
    if (present(exchange::top24bFile))
        offers << offer("Top24_männl_1-16 ", kind::top24b) << offer("Top24_weibl_1-16 ", kind::top24b);
    if (present(exchange::top24aFile))
        offers << offer("Top24a_männl_1-24", kind::top24a) << offer("Top24a_weibl_1-24", kind::top24a);
    if (present(exchange::hauptTrost16File)) {
        addBlockEntries(offers, exchange::inFolder(rltFolder, exchange::hauptTrost16File), 96,
                        {"Haupt16_", "Trost16_"}, kind::hauptTrost16);
    }
    if (present(exchange::hauptTrost8File))
        addBlockEntries(offers, exchange::inFolder(rltFolder, exchange::hauptTrost8File), 32, {"H8T8_"},
                        kind::hauptTrost8);
    if (present(exchange::top48File)) {
        for (const char* text :
             {"Top48_männl__1-24", "Top48_männl_25-48", "Top48_weibl__1-24", "Top48_weibl_25-48"})
            offers << offer(text, kind::top48);
    }
    return offers;
}

void awaitSources(TournamentMode mode, const display::SharedState& folders, exchange::Awaited& waits)
{
    using namespace exchange;
    if (mode == TournamentMode::Swiss)
        return; // the age classes come from their copy
    if (const QString& rlt = folders.extern_path; !rlt.isEmpty()) {
        for (const QString& file : {top24bFile, top24aFile, top48File})
            waits.look(inFolder(rlt, file));
        for (const QString& file : {hauptTrost16File, hauptTrost8File})
            waits.read(inFolder(rlt, file));
    }
    if (const QString& ko = folders.extern_path_2; !ko.isEmpty()) {
        waits.read(inFolder(ko, tableConfigFile));
        waits.look(inFolder(ko, tableOccupationFile));
        // An inactive field of 16 does not count here, just as offerDisciplines() drops inactive
        // entries before it asks for the offered ones.
        const std::vector<DisciplineEntry> listed = display::copiedDisciplines();
        // The draw table is read only for the fields of 16 that may be fields of 8.
        if (std::ranges::any_of(
                listed, [](const DisciplineEntry& entry) { return entry.active && entry.fieldSize == 16; }))
            waits.read(inFolder(ko, drawTableFile));
        else
            waits.look(inFolder(ko, drawTableFile));
    }
}

Offers readOffers(TournamentMode mode, const display::SharedState& folders)
{
    Offers offers;
    const bool swiss = mode == TournamentMode::Swiss;
    if (!folders.extern_path.isEmpty()) {
        for (const exchange::GroupEntry& group : display::offeredGroups())
            offers.groups << offer(group.name, group.size);
        // Outside Swiss mode the list of finals appears only when it has entries; a Swiss
        // tournament shows it even when no age class qualifies.
        if (!swiss) {
            offers.finals = finalRoundOffers(folders.extern_path);
            offers.finalsShown = !offers.finals.isEmpty();
        }
    }
    // Does not depend on the RLT folder: without one no group is offered, yet the saved rows can
    // still be compared with the copied list.
    if (exchange::fileExists(display::groupListCopy))
        offers.still.groups = display::copiedGroups();
    if (swiss) {
        offers.finalsShown = true;
        offerAgeClasses(offers);
    } else {
        readTableSettings(offers, folders.extern_path_2);
        offerDisciplines(offers, folders.extern_path_2);
    }
    return offers;
}

} // namespace arranger
