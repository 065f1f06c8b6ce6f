/*
 * Lets the operator pick one more display window from the groups, the KO disciplines or the
 * Swiss-system views, depending on the OfficeProgram given. The constructor fills the lists and
 * options for that one source. A double click or "Hinzufügen" runs hinzufuegen(), which waits for
 * the tables named by awaitWindow() and then calls the method that opens the window. These steps
 * share m_clickedList, the list with the lit entry, and m_option, a check box whose meaning
 * differs with the source. Paths, settings and open windows live in the Hall.
 */
#include "start/einzel_wahl.h"

#include "brackets/ko_feld.h"
#include "desktop/column_list.h"
#include "desktop/controls.h"
#include "display/local_tables.h"
#include "exchange/draw_table.h"
#include "exchange/group_table.h"
#include "exchange/paths.h"
#include "exchange/selection_lists.h"
#include "exchange/swiss_tables.h"
#include "standings/tabelle16.h"
#include "swiss/open_swiss_view.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QRandomGenerator>

namespace start {
namespace {

using namespace std::chrono_literals;
using desktop::ColumnList;

constexpr QSize pickerSize(223, 430);
// Each row built here keeps this third column for the mark, a blank at first and "/" once
// reihen_anzeigen() finds its window open.
constexpr int markColumn = 2;

/// A games list added here refreshes at the usual period, whatever the arranger's setting.
constexpr std::chrono::seconds swissGamesPeriod{8};
/// A Swiss-system window added here writes its first scratch tables under this number, and later
/// ones under the number in its name.
constexpr int firstScratchNumber = 0;

/// Windows that are added one after the other should not cover each other exactly.
QPoint randomOffset()
{
    // bounded() excludes its upper limit, hence the + 1: each offset lies from 0 to 250, so a
    // window moves right and down, or stays.
    constexpr int farthest = 250;
    return {QRandomGenerator::global()->bounded(farthest + 1),
            QRandomGenerator::global()->bounded(farthest + 1)};
}

/// Marks the first entry with each of the keys as being on the display already.
void reihen_anzeigen(ColumnList::Rows& rows, int keyColumn, const QStringList& shownKeys)
{
    // A key without a row is passed over, and a key that comes twice marks the same row again. The
    // rows must reach as far as both keyColumn and markColumn.
    for (const QString& key : shownKeys) {
        const auto row =
            std::ranges::find(rows, key, [keyColumn](const QStringList& r) { return r[keyColumn]; });
        if (row != rows.end())
            (*row)[markColumn] = "/";
    }
}

} // namespace

// The hall is kept by reference and must outlive the picker; opening a group also writes the
// chosen size into its state.
Einzel_Wahl::Einzel_Wahl(QWidget* parent, display::Hall& hall, OfficeProgram rlt_ko_ch)
    : QDialog(parent, Qt::WindowStaysOnTopHint),
      m_hall(hall),
      m_rlt_ko_ch(rlt_ko_ch)
{
    setObjectName("EINZEL_WAHL");
    setWindowTitle("Einzel-Wahl");

    auto* lists = new QHBoxLayout;
    auto* options = new QHBoxLayout;
    // One branch runs, and it sets m_option. m_sizeBox is made by offerGroups() alone, which
    // suffices because show_tabelle(), its reader, is reached for RLT only.
    if (rlt_ko_ch == OfficeProgram::RLT)
        offerGroups(lists, options);
    else if (rlt_ko_ch == OfficeProgram::KO)
        offerDisciplines(lists, options);
    else if (rlt_ko_ch == OfficeProgram::CH)
        offerSwissViews(lists, options);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = desktop::makeButton(this, {"Cmd_Hinzu", "Hinzufügen"}, [this] { hinzufuegen(); });
    add->setDefault(true);
    buttons->addWidget(add);
    buttons->addWidget(desktop::makeButton(this, {"Command1", "Abbrechen"}, [this] { reject(); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(lists, 1);
    column->addLayout(options);
    column->addLayout(buttons);
    setFixedSize(pickerSize);
}

// Makes an empty list and connects it to the shared selection; the caller fills it with rows.
ColumnList* Einzel_Wahl::addList(QBoxLayout* layout, const QString& name, int sizeDigits)
{
    auto* list = new ColumnList(this, name, {sizeDigits, 1});
    list->setToolTip("DblClick zum übertragen.");
    layout->addWidget(list);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
        // Clearing the former list below sends this signal again from that list, now without a
        // selection. Returning here keeps that second call from making the former list the clicked
        // one again.
        if (!list->selectionModel()->hasSelection())
            return;
        // One entry at a time is lit: the one that "Hinzufügen" takes.
        if (ColumnList* former = std::exchange(m_clickedList, list); former && former != list)
            former->clearSelection();
    });
    connect(list, &ColumnList::doubleClicked, this, &Einzel_Wahl::hinzufuegen);
    return list;
}

// Names what offerDisciplines() will need of the draw table, so that it can be waited for before
// the picker is filled. For the other two sources, or without a KO path, nothing is added.
void Einzel_Wahl::awaitSources(const display::Hall& hall, OfficeProgram rlt_ko_ch, exchange::Awaited& waits)
{
    if (rlt_ko_ch != OfficeProgram::KO || hall.state.extern_path_2.isEmpty())
        return;
    // Only the fields of 16 are looked up in the draw table, whether they are fields of 8.
    const QString draws = exchange::inFolder(hall.state.extern_path_2, exchange::drawTableFile);
    const std::vector<exchange::DisciplineEntry> listed = display::copiedDisciplines();
    // One active field of 16 is enough to need the table's contents. Without one,
    // offerDisciplines() needs to know only whether the file is there, so a look will do.
    if (std::ranges::any_of(listed, [](const exchange::DisciplineEntry& entry) {
            return entry.active && entry.fieldSize == 16;
        }))
        waits.read(draws);
    else
        waits.look(draws);
}

// Names the tables that opening this entry will read. With an empty path for the source nothing is
// added, and hinzufuegen() goes on at once.
void Einzel_Wahl::awaitWindow(const QStringList& entry, exchange::Awaited& waits) const
{
    const display::SharedState& state = m_hall.state;
    if (m_rlt_ko_ch == OfficeProgram::RLT && !state.extern_path.isEmpty()) {
        waits.read(exchange::groupTablePath(state.extern_path, entry.first()));
        m_hall.awaitBasePlaces(waits);
    } else if (m_rlt_ko_ch == OfficeProgram::KO && !state.extern_path_2.isEmpty()) {
        waits.read(exchange::inFolder(state.extern_path_2, exchange::drawTableFile));
    } else if (m_rlt_ko_ch == OfficeProgram::CH && !state.extern_path_ch.isEmpty()) {
        // Parsed from the same trimmed text as in ch_hinzufuegen(), so the tables waited for
        // belong to the view that is opened. A text that does not parse waits for nothing and is
        // dropped there as well.
        const std::optional<swiss::SwissEntry> parsed = swiss::SwissEntry::parse(entry.first().trimmed());
        if (!parsed)
            return;
        waits.read(exchange::inFolder(state.extern_path_ch, exchange::ageClassListFile));
        // A games list does without this wait; the age class list above is awaited for both views.
        if (parsed->view == swiss::SwissView::Standings)
            waits.read(exchange::participantTablePath(state.extern_path_ch, parsed->ageClass));
    }
}

void Einzel_Wahl::hinzufuegen()
{
    // Gives -1 when no list was clicked yet or its selection is gone; the entry is then empty and
    // no window opens.
    const int selected = m_clickedList ? m_clickedList->selectedRows().value(0, -1) : -1;
    // Copied out of the list, so that a changed selection during the wait does not change what is
    // opened.
    const QStringList entry = selected >= 0 ? m_clickedList->rows()[selected] : QStringList();
    // The window opens once what it reads has come; a second click meanwhile takes its place.
    exchange::untilKnown(this, "waitForWindow", [this, entry] {
        exchange::Awaited waits;
        if (!entry.isEmpty())
            awaitWindow(entry, waits);
        // Returning before anything is opened keeps a run that still has to wait without effect,
        // so the whole function can be run again.
        if (!waits.isEmpty())
            return waits;
        if (!entry.isEmpty()) {
            if (m_rlt_ko_ch == OfficeProgram::RLT)
                show_tabelle(entry.first());
            else if (m_rlt_ko_ch == OfficeProgram::KO)
                show_feld(entry);
            else if (m_rlt_ko_ch == OfficeProgram::CH)
                ch_hinzufuegen(entry.first());
        }
        // The Swiss picker stays open for further views. The other two close after one try, even
        // if no entry was selected or no window came of it.
        if (m_rlt_ko_ch != OfficeProgram::CH)
            accept();
        return waits;
    });
}

// Supplies the number at the end of a new window's object name: with three displays it is 5, as in
// FORM__RLT_5.
int Einzel_Wahl::openWindowCount() const
{
    constexpr int controlWindowAndPicker = 2;
    return m_hall.displays.count() + controlWindowAndPicker;
}

void Einzel_Wahl::offerGroups(QBoxLayout* lists, QBoxLayout* options)
{
    ColumnList::Rows rows;
    for (const exchange::GroupEntry& group : display::offeredGroups())
        rows << QStringList{group.name, QString::number(group.size).rightJustified(2), " "};
    QStringList shown;
    for (const auto& window : m_hall.displays.all<standings::Form_Tabelle>())
        shown << window->group();
    reihen_anzeigen(rows, 0, shown);

    constexpr int mostInOneList = 16;
    // Up to 16 groups stay in the first list and leave the second empty. With more, the first gets
    // the smaller half: 17 rows become 8 and 9.
    const qsizetype split = rows.size() > mostInOneList ? rows.size() / 2 : rows.size();
    addList(lists, "List2", 2)->setRows(rows.first(split));
    addList(lists, "List3", 2)->setRows(rows.sliced(split));

    auto* frame = new QFrame(this);
    frame->setObjectName("Shape_Big");
    frame->setFrameShape(QFrame::StyledPanel);
    m_sizeBox = new QComboBox(frame);
    m_sizeBox->setObjectName("Cbo_Big");
    m_sizeBox->addItems(display::groupSizeNames());
    // The size counts from 1 and the box from 0; show_tabelle() adds the 1 again.
    m_sizeBox->setCurrentIndex(int(m_hall.state.big_einzel) - 1);
    auto* framed = new QHBoxLayout(frame);
    framed->setContentsMargins(6, 3, 3, 3);
    framed->addWidget(desktop::makeLabel(frame, {"Lbl_Big", "Grösse:"}));
    framed->addWidget(m_sizeBox);

    m_option = desktop::makeCheckBox(
        this,
        {"Check_Kurz", "Kurz", "Kurzform  (ohne Einzelergebnisse, z.B: Platz sparen, wenn KO begonnen.)"});
    options->addWidget(frame);
    options->addWidget(m_option, 1, Qt::AlignCenter);
}

void Einzel_Wahl::show_tabelle(const QString& group)
{
    using standings::GroupVersion;
    // Written back to the hall, so the next picker starts with the size chosen last.
    m_hall.state.big_einzel = display::groupSizeFromIndex(m_sizeBox->currentIndex() + 1);
    auto* window = m_hall.displays.open<standings::Form_Tabelle>(m_hall, m_hall.state.big_einzel);
    window->setObjectName("FORM__RLT_" + QString::number(openWindowCount()));

    const QPoint centred = window->position();
    // If the group cannot be opened, the window remains all the same, at its first position
    // without an offset, and the missing file is reported.
    if (window->openGroup(group, m_option->isChecked() ? GroupVersion::Short : GroupVersion::Full)) {
        window->place(centred + randomOffset());
    } else {
        window->place(centred);
        desktop::showMessage(window->missingFileMessage(QMessageBox::Critical, 2500ms));
    }
}

void Einzel_Wahl::offerSwissViews(QBoxLayout* lists, QBoxLayout* options)
{
    using swiss::SwissEntry;
    using swiss::SwissView;
    std::vector<exchange::AgeClassEntry> classes = display::copiedAgeClasses();
    // A class without participants has nothing to show, so it is offered in neither half of the
    // list.
    std::erase_if(classes, [](const exchange::AgeClassEntry& entry) { return entry.participants == 0; });

    ColumnList::Rows rows;
    // Runs once for each view, so each class is listed twice: three classes give three standings,
    // the separator and three games lists, seven rows in all. Without classes the list stays
    // empty.
    const auto addEntries = [&rows, &classes](SwissView view) {
        for (const exchange::AgeClassEntry& ageClass : classes) {
            const SwissEntry entry{ageClass.name, view};
            rows << QStringList{entry.text(), QString::number(entry.kindCode()).rightJustified(3), " "};
        }
    };
    addEntries(SwissView::Standings);
    if (!classes.empty())
        rows << QStringList{swiss::separatorLine, "", " "};
    addEntries(SwissView::Games);
    ColumnList* list = addList(lists, "List1", 3);
    // The entries are texts of fixed width, whose second words stand one below the other.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setRows(rows);

    m_option = desktop::makeCheckBox(this, {"Check1", "1 od. 2-reihig", "Häckchen = 1-Reihig"});
    // Ticked means one column, which ch_hinzufuegen() hands on as oneColumn.
    m_option->setChecked(true);
    options->addWidget(m_option, 1, Qt::AlignCenter);
}

void Einzel_Wahl::ch_hinzufuegen(const QString& entryText)
{
    const std::optional<swiss::SwissEntry> entry = swiss::SwissEntry::parse(entryText.trimmed());
    if (!entry)
        return;

    // The arranger keeps the bye switch of all games lists in its first row.
    const Result<dbase::Table> firstRow = exchange::readTable(display::rowFile(display::RowKind::Swiss, 0));
    // A table that cannot be read or has no record counts as byes hidden. Both tests must stand
    // before the access to record 0.
    const bool byesShown =
        firstRow && !firstRow->isEmpty() && (*firstRow)[0].number(firstRow->column(u"freilos_ja")) != 0;
    display::DisplayWindow* window =
        swiss::openSwissView(m_hall, {.entry = *entry,
                                      .oneColumn = m_option->isChecked(),
                                      .windowNumber = firstScratchNumber,
                                      .gamesPeriod = swissGamesPeriod,
                                      .byes = byesShown ? swiss::Byes::Shown : swiss::Byes::Hidden});
    // No window came of the entry; the picker stays open for another choice.
    if (!window)
        return;
    const bool standings = entry->view == swiss::SwissView::Standings;
    // The suffix tells a games list from the standings of the same age class.
    window->setWindowTitle(standings ? entry->ageClass : entry->ageClass + "   Spiele-Liste");
    window->setObjectName("FORM__CH_TURNIER_" + QString::number(openWindowCount()));
    window->place(window->position() + randomOffset());
}

void Einzel_Wahl::offerDisciplines(QBoxLayout* lists, QBoxLayout* options)
{
    // The code stands behind the mark, where it serves as the key for reihen_anzeigen() and as
    // entry[3] in show_feld().
    constexpr int codeColumn = 3;
    const QString& folder = m_hall.state.extern_path_2;
    ColumnList::Rows rows;
    // Without the draw table the picker still opens, with a message and an empty list.
    if (!exchange::fileExists(exchange::inFolder(folder, exchange::drawTableFile))) {
        desktop::showMessage({QMessageBox::NoIcon, QString(),
                              "Keine KO-Daten in '\\Quendrix' Verzeichnis.\n\nVermutlich wurde das "
                              "KO-Programm noch nicht gestartet ! (ab Version 3.2)",
                              1000ms});
    } else {
        for (const exchange::DisciplineEntry& entry :
             exchange::offeredDisciplines(display::copiedDisciplines(), folder))
            rows << QStringList{entry.title.trimmed(), QString::number(entry.fieldSize).rightJustified(3),
                                " ", entry.code};
        QStringList shown;
        for (const auto& window : m_hall.displays.all<brackets::KoFeld>()) {
            const QString name = window->objectName().toUpper();
            // Windows added by show_feld() have a digit after FORM__KO_, so they pass this test;
            // names that go on with S are left out and mark no row.
            if (name.startsWith("FORM__KO_") && !name.startsWith("FORM__KO_S"))
                shown << window->discipline().code;
        }
        reihen_anzeigen(rows, codeColumn, shown);
    }
    addList(lists, "List1", 3)->setRows(rows);

    m_option =
        desktop::makeCheckBox(this, {"Check1", "kleinere Schrift", "Wechsel von Schriftgröße 11 auf 9"});
    m_option->setChecked(true);
    options->addWidget(m_option);
}

void Einzel_Wahl::show_feld(const QStringList& entry)
{
    // Rebuilds the discipline from the texts of its row, so the column order must match
    // offerDisciplines(): title, size, mark, code. A size shown as " 16" becomes 16 again.
    const exchange::DisciplineEntry discipline{
        .code = entry[3], .title = entry[0].trimmed(), .fieldSize = entry[1].trimmed().toInt()};
    using brackets::BracketFont;
    brackets::KoFeld* window = brackets::KoFeld::open(
        m_hall, discipline, m_option->isChecked() ? BracketFont::Small : BracketFont::Large);
    // Nothing is named, placed or announced without a window, yet hinzufuegen() closes the picker
    // afterwards.
    if (!window)
        return;
    window->setObjectName("FORM__KO_" + QString::number(openWindowCount()));
    window->place(window->position() + randomOffset());
    window->feld_anzeigen();
    // Sent last, so that a receiver finds the window named, placed and already told to show its
    // field.
    emit bracketAdded();
}

} // namespace start
