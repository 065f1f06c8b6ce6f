/*
 * Maps the twelve blocks to their files and pages and moves their contents between dBase tables
 * and plain structs. Reading falls back to empty values instead of reporting an error, while
 * writing returns a Status. saveBlocks() and prepareLocalFiles() share one journal: the first
 * saves through it, the second recovers from it at the start, before the tables are used.
 */
#include "webpages/local_tables.h"

#include "dbase/field_lookup.h"
#include "webpages/page_text.h"

namespace webpages {
namespace {

using dbase::Field;

/// Holds the former blocks while a save is under way.
const QString blocksJournal = "HTML_Block.jnl";
// Where a group page and a knockout page are composed.
const QString groupPageDraft = "_TT_Alternate.txt";
const QString knockoutPageDraft = "_TT_Alternate_KO.txt";

int indexOf(int block)
{
    // Gives the position within the kind, from 0: blocks 1 and 7 both yield 0, block 12 yields 5.
    return (block - 1) % blocksOfAKind;
}

dbase::Table freshSettings()
{
    dbase::Table settings({Field::text("ext_pfad", 200), Field::text("ext_pfad_2", 200)});
    // The blank record gives the table a first record, so that loadPaths() finds blank paths in a
    // new file.
    settings.append({QString(), QString()});
    return settings;
}

dbase::Table emptyBlockTable(BlockKind kind)
{
    // The order of the fields is binding, because groupBlockTable() and knockoutBlockTable()
    // append their values by position. Of the eight characters of fgruppe, "Ext_" takes four.
    if (kind == BlockKind::Groups)
        return dbase::Table({Field::text("fgruppe", 8), Field::number("grsys", 2), Field::number("kurz", 1)});
    return dbase::Table({Field::text("fbemerkung", 17), Field::text("fdisz", 3), Field::number("ffeld", 3),
                         Field::number("f2feld", 3), Field::logical("fdopp"), Field::number("kurz", 1)});
}

dbase::Table groupBlockTable(const std::vector<GroupBlockEntry>& entries)
{
    dbase::Table table = emptyBlockTable(BlockKind::Groups);
    for (const GroupBlockEntry& entry : entries)
        table.append({entry.fgruppe, entry.grsys, 0});
    return table;
}

dbase::Table knockoutBlockTable(const std::vector<KnockoutBlockEntry>& entries)
{
    dbase::Table table = emptyBlockTable(BlockKind::Knockout);
    // The assigned size goes into both ffeld and f2feld; readKnockoutBlock() takes back only the
    // first.
    for (const KnockoutBlockEntry& entry : entries)
        table.append({entry.fbemerkung, entry.fdisz, entry.ffeld, entry.ffeld, false, 0});
    return table;
}

} // namespace

BlockKind kindOf(int block)
{
    return block <= blocksOfAKind ? BlockKind::Groups : BlockKind::Knockout;
}

QString blockFile(int block)
{
    const QString prefix = kindOf(block) == BlockKind::Groups ? "Tab" : "KO";
    // The number restarts with each kind, so block 7 is "KO_Block1.dbf", whereas pageName() keeps
    // counting and calls its page 7.
    return QString("%1_Block%2.dbf").arg(prefix).arg(indexOf(block) + 1);
}

QString pageName(int block)
{
    const QString kind = kindOf(block) == BlockKind::Groups ? "" : "KO-";
    return QString("_TT-%1ERGEBNISSE_BLOCK_%2.html").arg(kind).arg(block);
}

QString pagePath(int block)
{
    return pageFolder + '\\' + pageName(block);
}

Status replacePage(int block, const QByteArray& bytes)
{
    const QString& draft = kindOf(block) == BlockKind::Groups ? groupPageDraft : knockoutPageDraft;
    // A Status tests true on success, so the second way is tried only after the first has failed,
    // and its outcome is the one reported.
    if (Status replaced = exchange::replaceFileVia(pagePath(block), draft, bytes))
        return replaced;
    // The page folder may be a link to a web server's folder on another disk, to which no rename
    // carries a file. There the page is composed beside itself, under a hidden name that is gone
    // again once the page has taken its place.
    return exchange::replaceFileVia(pagePath(block), pageFolder + "\\." + draft, bytes);
}

std::vector<GroupBlockEntry> readGroupBlock(int block)
{
    const Result<dbase::Table> table = exchange::readTable(blockFile(block));
    if (!table)
        return {};
    dbase::FieldLookup fields(*table);
    const dbase::Column group = fields.required(u"fgruppe");
    const dbase::Column size = fields.required(u"grsys");
    return fields
        .mapRecords([&](dbase::Record record) {
            // The size is the one recorded at assignment, not a count of the group's present
            // players.
            return GroupBlockEntry{record.trimmed(group), record.number(size)};
        })
        .valueOr({});
}

std::vector<KnockoutBlockEntry> readKnockoutBlock(int block)
{
    const Result<dbase::Table> table = exchange::readTable(blockFile(block));
    if (!table)
        return {};
    dbase::FieldLookup fields(*table);
    const dbase::Column title = fields.required(u"fbemerkung");
    const dbase::Column code = fields.required(u"fdisz");
    const dbase::Column size = fields.required(u"ffeld");
    return fields
        .mapRecords([&](dbase::Record record) {
            // Only the code is trimmed; the title keeps its blanks and goes back into the table as
            // it was read.
            return KnockoutBlockEntry{record.text(title), record.trimmed(code), record.number(size)};
        })
        .valueOr({});
}

Paths loadPaths()
{
    const Result<dbase::Table> table = exchange::readTable(settingsFile);
    // The test for an empty table has to precede the access to record 0.
    if (!table || table->isEmpty())
        return {};
    const dbase::Record settings = (*table)[0];
    return {settings.trimmed(table->column(u"ext_pfad")), settings.trimmed(table->column(u"ext_pfad_2"))};
}

Status savePaths(const Paths& paths)
{
    return exchange::saveInFirstRecord(
        settingsFile, freshSettings(),
        {{"ext_pfad", paths.extern_path}, {"ext_pfad_2", paths.extern_path_2}});
}

Status saveBlocks(const GroupBlocks& groups, const KnockoutBlocks& knockouts)
{
    // All twelve tables are built first and handed over in one call, which lets them succeed or
    // fail together. A block without entries still gets a table, so its former contents are
    // replaced.
    std::map<QString, dbase::Table> tables;
    for (int i = 0; i < blocksOfAKind; ++i) {
        tables[blockFile(i + 1)] = groupBlockTable(groups[i]);
        tables[blockFile(blocksOfAKind + i + 1)] = knockoutBlockTable(knockouts[i]);
    }
    return exchange::saveTogether(blocksJournal, tables);
}

QStringList prepareLocalFiles()
{
    exchange::LocalTableSetup setup;
    // Recovery comes first, so that a save cut short is settled before ensure() looks for missing
    // block files. The page folder must exist before the placeholders are written below.
    setup.recover(blocksJournal);
    setup.ensureFolder(pageFolder);
    setup.ensure(settingsFile, freshSettings());
    for (int block = 1; block <= blockCount; ++block)
        setup.ensure(blockFile(block), emptyBlockTable(kindOf(block)));

    QStringList notes = setup.notes();
    for (int block = 1; block <= blockCount; ++block) {
        // A page that cannot be written adds a note and does not keep the others from being
        // replaced.
        if (const Status written = replacePage(block, placeholderPage()); !written)
            notes << written.failure().message();
    }
    return notes;
}

} // namespace webpages
