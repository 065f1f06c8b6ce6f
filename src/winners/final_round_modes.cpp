/*
 * Offers the final rounds as modes and shows the chosen one as a men's and a women's list with
 * ticks. Free functions tell whether a round's tables are there and warn of an old bracket; both
 * name the paths they still wait for instead of blocking. FinalRoundLists keeps the current lists
 * in its two models: refresh() copies them, lets m_data update the copies and puts them back only
 * if something changed. Ticks and fresh starts are saved at once through save(), while refresh()
 * saves quietly and tries again later if that fails.
 */
#include "winners/final_round_modes.h"

#include "desktop/message_box.h"
#include "desktop/theme.h"
#include "exchange/files.h"
#include "exchange/paths.h"
#include "winners/tick_list.h"
#include "winners/winners_tables.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace winners {

using namespace std::chrono_literals;

// Each round needs an entry here, because showTitles uses the result of its search without
// checking that it found one.
const std::vector<FinalRoundMode>& finalRoundModes()
{
    static const std::vector<FinalRoundMode> modes{
        {FinalRound::Top48,
         {"Check_Top48", "Top48",
          "Aktivierung erst möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top48_KO.dbf\" + \"Ext_Top48_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.0  wenn ein Top48 Endrunden-KO-Turnier erstellt wurde.)  Umschaltung dann auf 2 mal 1-48 Plätze Anzeig"},
         ""},
        {FinalRound::Top24B,
         {"Check_Top24", "Top24 b",
          "Top24 Variante B:  Aktivierung möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top24_KO.dbf\" + \"Ext_Top24_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.2  wenn ein Top24 Endrunden-KO-Turnier Variante B  erstellt wurde.)  "},
         "Variante B"},
        {FinalRound::Top24A,
         {"Check_Top24a", "Top24 a",
          "Top24 Variante A :  Aktivierung möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top24a_KO.dbf\" + \"Ext_Top24a_Spi.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.02  wenn ein Top24 Endrunden-KO-Turnier Variante A erstellt wurde.)  "},
         "Variante A"},
        {FinalRound::Top16,
         {"Check_Top16", "Top16",
          "Aktivierung erst möglich, wenn im Netzwerk-Pfad die Datei  \"Ext_Top16_Gruppen.dbf\" erkannt wirf. (Übertragung der Daten vom RLT-Prg. ab V3.11.2  wenn die Top16  Endrunden-Gruppen erstellt wurden.  Im RLT-HptAuswahl=Spezial)  Umschaltg dann auf 2 mal 1-16 Plätze"},
         "Platzierung ändert sich bei neuer Ergebniseingabe !"},
    };
    return modes;
}

// Answers nothing while the state is open, and only then adds to pending. For the Top 48 one
// missing table means false at once, even if the other is still pending. For the Top 16 one
// present list means true at once, while one missing and one pending leave it open.
std::optional<bool> modeTablesExist(FinalRound round, const QString& folder, QStringList& pending)
{
    const QStringList files = round == FinalRound::Top16
                                  ? QStringList{top16MenFile, top16WomenFile}
                                  : QStringList{bracketFileOf(round), playerFileOf(round)};
    // The Top 16 needs one of its two lists, the others both of their tables.
    const exchange::Known deciding =
        round == FinalRound::Top16 ? exchange::Known::Present : exchange::Known::Missing;
    // Kept apart from the caller's list, because a later file may still decide the answer and then
    // no path is to be waited for.
    QStringList waiting;
    for (const QString& file : files) {
        const QString path = exchange::inFolder(folder, file);
        const exchange::Known known = exchange::lookAt(path);
        // The state that settles the question alone: present for the Top 16, giving true, and
        // missing for the others, giving false.
        if (known == deciding)
            return round == FinalRound::Top16;
        if (known == exchange::Known::Pending)
            waiting << path;
    }
    // Every file is known and none was decisive: both lists of the Top 16 are missing, or both
    // tables of another round are present.
    if (waiting.isEmpty())
        return round != FinalRound::Top16;
    pending << waiting;
    return std::nullopt;
}

// Answers the bracket's path while its state is pending, so that the caller can ask again, and an
// empty list once the check is finished, with or without a message.
QStringList warnOfOldBracket(FinalRound round, const QString& folder)
{
    if (round == FinalRound::Top16)
        return {};
    const QString path = exchange::inFolder(folder, bracketFileOf(round));
    // Asked before the stamp, so that a table still on its way is not taken for one without a
    // stamp, which would end the check without a warning.
    if (exchange::lookAt(path) == exchange::Known::Pending)
        return {path};
    const std::optional<exchange::Stamp> stamp = exchange::stampOf(path);
    if (!stamp || !stamp->isBeforeYesterday())
        return {};
    const QString gap = round == FinalRound::Top48 ? "   (" : "  (";
    desktop::showMessage(
        {QMessageBox::Critical, "ACHTUNG alte Daten:",
         listNameOf(round) + " Daten nicht von Heute !!" + gap + stamp->date().toString("dd.MM.yyyy") + ")",
         2500ms});
    return {};
}

FinalRoundLists::FinalRoundLists(QWidget* parent)
    : QWidget(parent),
      m_men(new PlaceListModel(this)),
      m_women(new PlaceListModel(this))
{
    setObjectName("Cont_Top48");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_note = desktop::makeLabel(this, {"Lbl_Info_Platzierung", ""});
    m_note->setFont(desktop::theme::font(10, QFont::Bold));
    grid->addWidget(m_note, 0, 0, 1, 2);
    m_menTitle = desktop::makeLabel(this, {"Lbl_maennlich", "Top48  männlich"});
    m_womenTitle = desktop::makeLabel(this, {"Lbl_weiblich", "Top48  weiblich"});
    grid->addWidget(m_menTitle, 1, 0);
    grid->addWidget(m_womenTitle, 1, 1);
    // Captures by reference, which holds because the lambda is called only inside this
    // constructor.
    const auto addList = [&](const QString& name, PlaceListModel* model, int column) {
        QTableView* view = makeTickList(this, name, model);
        QHeaderView* header = view->horizontalHeader();
        header->resizeSection(0, 24);
        header->resizeSection(1, 44);
        // The third column takes the width that the fixed ones leave over.
        header->setSectionResizeMode(2, QHeaderView::Stretch);
        header->resizeSection(3, 150);
        view->verticalHeader()->setDefaultSectionSize(20);
        // A tick in either list saves both of them immediately.
        connect(model, &PlaceListModel::ticked, this, &FinalRoundLists::save);
        grid->addWidget(view, 2, column);
        return view;
    };
    m_menView = addList("Grid1", m_men, 0);
    addList("Grid2", m_women, 1);
    // Starts hidden, so whoever owns the widget must show it when a mode is switched on.
    hide();
}

void FinalRoundLists::showTitles(FinalRound round)
{
    const FinalRoundMode& mode = *std::ranges::find(finalRoundModes(), round, &FinalRoundMode::round);
    m_note->setText(mode.note);
    // An empty note, as for the Top 48, hides its label.
    m_note->setVisible(!mode.note.isEmpty());
    const QString list = listNameOf(round);
    m_menTitle->setText(list + "  männlich");
    m_womenTitle->setText(list + "  weiblich");
}

// Replaces both lists by empty ones of the round's size, so names and ticks are gone. It saves
// them before m_data forgets its state, and the next refresh starts from these empty lists.
void FinalRoundLists::startAfresh(FinalRound round)
{
    m_men->setList(PlaceList::empty(placesOf(round), false));
    m_women->setList(PlaceList::empty(placesOf(round), true));
    save();
    m_data.forgetAll();
}

Findings FinalRoundLists::refresh(FinalRound round, const QString& folder, RunNotes& notes)
{
    Findings found;
    // A copy to work on: the models keep showing the old lists until the refresh has reported a
    // change.
    PlaceLists lists = this->lists();
    const bool changed = round == FinalRound::Top16
                             ? m_data.refreshTop16(folder, lists, notes, found)
                             : m_data.refreshBracket(round, folder, lists, notes, found);
    // Without a change the models are left alone, so the views are not reset for nothing.
    if (changed) {
        m_men->setList(std::move(lists.men));
        m_women->setList(std::move(lists.women));
    }
    // A failed save is remembered and repeated at the next refresh even if nothing has changed by
    // then. If the men's list fails, the women's is not tried, but m_unsaved stays true and the
    // next refresh begins with both again.
    if (changed || m_unsaved)
        m_unsaved = !savePlaceList(m_men->list()) || !savePlaceList(m_women->list());
    return found;
}

void FinalRoundLists::setFilter(std::optional<PlaceFilter> filter)
{
    m_men->setFilter(filter);
    m_women->setFilter(filter);
}

void FinalRoundLists::save()
{
    // Both lists are saved before either result is looked at, so a failure of the men's list does
    // not keep the women's from being saved. If both fail, only the first failure is shown.
    const Status men = savePlaceList(m_men->list());
    const Status women = savePlaceList(m_women->list());
    if (!men)
        desktop::showFailure(men.failure());
    else if (!women)
        desktop::showFailure(women.failure());
}

} // namespace winners
