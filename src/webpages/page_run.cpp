#include "webpages/page_run.h"

#include "exchange/draw_table.h"
#include "exchange/files.h"
#include "exchange/paths.h"
#include "webpages/html_ko_feld.h"
#include "webpages/page_text.h"

namespace webpages {
namespace {

using exchange::Known;

const QString basePlacesFile = "Platz_Top16_24.dbf";

/// The copy of the base places is written on the one thread, which must not pause: a write that the
/// disk refuses is tried once more at once, and else at the next run.
Status writeBasePlacesCopy(const QString& path, const dbase::Table& table)
{
    if (Status written = exchange::writeTable(path, table, exchange::Durability::Scratch))
        return written;
    return exchange::writeTable(path, table, exchange::Durability::Scratch);
}

/// The number of records of each active and drawn discipline, as the KO program's list gives it in
/// `Feld`. Webrana's copy of the list stands in while the list itself cannot be read, or is empty
/// because the KO program rewrites it just now.
std::map<QString, int> drawnFields(const QString& folder)
{
    const auto disciplinesIn = [](const QString& path) {
        return exchange::readTable(path).then(exchange::parseDisciplineList);
    };
    Result<std::vector<exchange::DisciplineEntry>> listed =
        disciplinesIn(exchange::inFolder(folder, exchange::disciplineListFile));
    if (!listed || listed->empty())
        listed = disciplinesIn(disciplineListCopy);
    std::map<QString, int> fields;
    for (const exchange::DisciplineEntry& discipline : listed.valueOr({})) {
        if (discipline.active && discipline.fieldSize > 0)
            fields.emplace(discipline.code, discipline.fieldSize);
    }
    return fields;
}

std::vector<KnockoutSection> knockoutSections(const std::vector<KnockoutBlockEntry>& entries,
                                              const exchange::DrawTable& draws)
{
    std::vector<KnockoutSection> sections;
    for (const KnockoutBlockEntry& entry : entries) {
        const exchange::Draw& draw = draws.discipline(entry.fdisz);
        if (drawnSize(draw))
            sections.push_back({entry.fbemerkung, draw});
    }
    return sections;
}

} // namespace

PageRun::PageRun() : m_basePlaces(basePlacesCopy, {exchange::readTableWithRetry, writeBasePlacesCopy}) {}

QStringList PageRun::tablesNotYetKnown(const Paths& paths) const
{
    QStringList waiting;
    const auto ask = [&waiting](const QString& path) {
        if (!exchange::hasArrived(path))
            waiting << path;
    };
    if (const QString& folder = paths.extern_path; !folder.isEmpty()) {
        ask(exchange::inFolder(folder, basePlacesFile));
        for (int block = 1; block <= blocksOfAKind; ++block) {
            for (const GroupBlockEntry& entry : readGroupBlock(block))
                ask(groupTableFile(folder, entry.fgruppe));
        }
    }
    if (const QString& folder = paths.extern_path_2; !folder.isEmpty()) {
        ask(exchange::inFolder(folder, exchange::drawTableFile));
        ask(exchange::inFolder(folder, exchange::disciplineListFile));
    }
    // The folder's own answer comes with its files'; it is waited for alone only where none is asked.
    if (waiting.isEmpty() && !paths.extern_path.isEmpty()
        && exchange::lookAtFolder(paths.extern_path) == Known::Pending)
        waiting << paths.extern_path;
    waiting.removeDuplicates();
    return waiting;
}

PageRun::GroupPage PageRun::groupPage(int block, const QString& folder,
                                      const std::vector<exchange::BasePlace>& basePlaces)
{
    GroupPage page;
    for (const GroupBlockEntry& entry : readGroupBlock(block)) {
        const QString table = groupTableFile(folder, entry.fgruppe);
        const Known known = exchange::lookAt(table);
        if (known == Known::Missing) {
            m_lastGood.erase(table);
            continue;
        }
        if (known == Known::Pending || !exchange::hasArrived(table)) {
            page.complete = false;
            continue;
        }
        GroupSection section{.name = exchange::groupOfTableName(entry.fgruppe), .grsys = entry.grsys};
        if (Result<GroupResult> result = auswertung0(folder, entry.fgruppe))
            m_lastGood.insert_or_assign(table, *std::move(result));
        else if (result.failure().kind == Failure::Kind::Pending)
            page.complete = false;
        else
            page.showsEarlier = true;
        if (const auto lastGood = m_lastGood.find(table); lastGood != m_lastGood.end())
            section.result = lastGood->second;
        section.basePlace = exchange::basePlaceOf(basePlaces, section.name);
        page.sections.push_back(std::move(section));
    }
    return page;
}

bool RunOutcome::wrotePages() const
{
    return std::ranges::any_of(
        pages, [](PageOutcome page) { return page == PageOutcome::Current || page == PageOutcome::Earlier; });
}

RunOutcome PageRun::tabellen_erzeugen(const Paths& paths, const RunOptions& options)
{
    exchange::updateBasePlaces(m_basePlaces, paths.extern_path);
    RunOutcome outcome;
    if (!paths.extern_path.isEmpty())
        writeGroupPages(paths.extern_path, options, outcome);
    ko_feld_erzeugen(paths.extern_path_2, options, outcome);
    return outcome;
}

void PageRun::writeGroupPages(const QString& folder, const RunOptions& options, RunOutcome& outcome)
{
    switch (exchange::lookAtFolder(folder)) {
    case Known::Missing:
        // A lost network keeps every page as the phones last saw it, and the buttons say so.
        std::fill_n(outcome.pages.begin(), blocksOfAKind, PageOutcome::Nothing);
        return;
    case Known::Pending:
        return;
    case Known::Present:
        break;
    }
    const std::vector<exchange::BasePlace> basePlaces =
        exchange::readTable(basePlacesCopy).then(exchange::parseBasePlaces).valueOr({});
    for (int block = 1; block <= blocksOfAKind; ++block) {
        const GroupPage page = groupPage(block, folder, basePlaces);
        // The folder may fall silent while the page is put together, and its tables then read as
        // missing: the page would lose its groups.
        if (exchange::lookAtFolder(folder) == Known::Missing) {
            std::fill_n(outcome.pages.begin(), blocksOfAKind, PageOutcome::Nothing);
            return;
        }
        // A page is made from all its groups or not at all: one that came late leaves it as it is.
        if (!page.complete)
            continue;
        const bool showsGroups = std::ranges::any_of(
            page.sections, [](const GroupSection& section) { return section.result.has_value(); });
        const bool replaced = bool(
            replacePage(block, html_Tabellen(page.sections, {options.auto_refresh, options.button_link})));
        outcome.pages[block - 1] = !replaced || !showsGroups ? PageOutcome::Nothing
                                   : page.showsEarlier       ? PageOutcome::Earlier
                                                             : PageOutcome::Current;
    }
}

void PageRun::ko_feld_erzeugen(const QString& folder, const RunOptions& options, RunOutcome& outcome)
{
    const QString path = exchange::inFolder(folder, exchange::drawTableFile);
    if (exchange::lookAt(path) != Known::Present)
        return;
    // Read once. A table that the KO program holds just now, or has emptied while it rewrites it, is
    // read again at the next run; until then the pages keep what they show.
    const Result<exchange::DrawTable> draws = exchange::readTable(path).then(exchange::parseDrawTable);
    if (!draws || draws->isEmpty())
        return;

    // While the KO program rewrites the table, a discipline may have fewer records than its field
    // has places, or none: its page stays as the phones know it until the discipline is whole again.
    const std::map<QString, int> fields = drawnFields(folder);
    const auto cutShort = [&fields, &draws](const KnockoutBlockEntry& entry) {
        const auto field = fields.find(entry.fdisz);
        return field != fields.end() && draws->discipline(entry.fdisz).size() < field->second;
    };

    for (int block = blocksOfAKind + 1; block <= blockCount; ++block) {
        const std::vector<KnockoutBlockEntry> entries = readKnockoutBlock(block);
        if (entries.empty()) {
            std::ignore = replacePage(block, knockoutPlaceholderPage());
            continue;
        }
        if (std::ranges::any_of(entries, cutShort)) {
            outcome.pages[block - 1] = PageOutcome::Nothing;
            continue;
        }
        const std::vector<KnockoutSection> sections = knockoutSections(entries, *draws);
        const QByteArray page = html_ko_Feld(sections, options.auto_refresh);
        outcome.pages[block - 1] =
            replacePage(block, page) && !sections.empty() ? PageOutcome::Current : PageOutcome::Nothing;
    }
}

} // namespace webpages
