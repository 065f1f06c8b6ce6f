#include "start/create_tables.h"

#include "arranger/saved_rows.h"
#include "display/local_tables.h"
#include "exchange/folders.h"
#include "exchange/held_listings.h"
#include "start/backup_folders.h"

#include <span>

namespace start {
namespace {

using display::RowKind;
using exchange::LocalTableSetup;

void removeSwissScratchTables()
{
    for (const QString& file : exchange::filesIn(".", "__[xyz]*.dbf"))
        exchange::removeFile(file);
}

/// An added number starts as 0 in the records that were there: a strict reader takes a blank one
/// for no value at all.
void addField(dbase::Table& table, const dbase::Field& field)
{
    table.addField(field);
    if (field.type == dbase::FieldType::Number) {
        for (int index = 0; index < table.size(); ++index)
            table.set(index, field.name, 0);
    }
}

/// Older versions knew neither the CH path nor the tournament mode.
void createOrUpgradeSettings(LocalTableSetup& setup)
{
    constexpr size_t firstLaterField = 4;
    const dbase::Table fresh = display::freshSettings();
    std::optional<dbase::Table> settings = setup.ensure(display::settingsFile, fresh);
    if (!settings)
        return;

    const size_t fieldsBefore = settings->fields().size();
    for (const dbase::Field& field : std::span(fresh.fields()).subspan(firstLaterField)) {
        if (!settings->column(field.name))
            addField(*settings, field);
    }
    if (settings->fields().size() != fieldsBefore)
        setup.save(display::settingsFile, *settings);
}

void Create_RLT_Tables(LocalTableSetup& setup)
{
    createOrUpgradeSettings(setup);
    for (int row = 0; row < display::displayRowCount; ++row) {
        const QString file = display::rowFile(RowKind::Groups, row);
        const dbase::Table fresh = display::emptyRowTable(RowKind::Groups, row);
        // Older versions had one size of table only, and so lacked the last field.
        if (auto table = setup.ensure(file, fresh);
            table && table->fields().size() == fresh.fields().size() - 1) {
            addField(*table, fresh.fields().back());
            setup.save(file, *table);
        }
    }
}

void createRowTables(LocalTableSetup& setup, RowKind kind)
{
    for (int row = 0; row < display::displayRowCount; ++row)
        setup.ensure(display::rowFile(kind, row), display::emptyRowTable(kind, row));
}

void Create_KO_Tables(LocalTableSetup& setup)
{
    createRowTables(setup, RowKind::Knockout);
}

void Create_CH_Tables(LocalTableSetup& setup)
{
    createRowTables(setup, RowKind::Swiss);
}

} // namespace

QStringList prepareLocalFiles()
{
    // A table that is not there yet would list the working folder at its read and again at its write.
    const exchange::HeldListings oneListingEach;
    removeSwissScratchTables();
    recoverBackups();

    LocalTableSetup setup;
    setup.recover(arranger::rowsJournal);
    Create_RLT_Tables(setup);
    Create_KO_Tables(setup);
    Create_CH_Tables(setup);
    return setup.notes();
}

QStringList createExchangeFolders()
{
    LocalTableSetup setup;
    setup.ensureFolder(exchange::localExchangeFolder);
    setup.ensureFolder(exchange::localSwissFolder);
    return setup.notes();
}

} // namespace start
