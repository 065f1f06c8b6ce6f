/*
 * Lets the operator sort groups and knockout disciplines into numbered blocks and starts the
 * writing of the HTML pages. Two tab pages of the same build, each described by a Page, hold a
 * source list, its blocks and a ListMover that carries rows between them. The constructor fills
 * them from the list copies and the saved blocks; save() collects the rows of both pages, stores
 * them and asks the main form for a run. The lists themselves hold the unsaved state, so no block
 * is stored before save().
 */
#include "webpages/gruppe_ko_html.h"

#include "desktop/controls.h"
#include "desktop/lamp.h"
#include "desktop/list_mover.h"
#include "desktop/message_box.h"
#include "desktop/theme.h"
#include "exchange/draw_table.h"
#include "exchange/paths.h"
#include "webpages/main_html.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace webpages {
namespace {

using desktop::makeButton;
using desktop::makeLabel;

constexpr QColor activeMark(0, 255, 64);
constexpr QColor otherMark(64, 128, 128);
constexpr std::chrono::milliseconds noDrawNoteTime{3000};

/// Makes a click on a label or a mark do something.
class ClickFilter : public QObject {
public:
    // The filter is a child of the widget it watches, so it lives as long as the widget and nobody
    // has to delete it.
    ClickFilter(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_action();
        // Not consumed: the widget still handles the click itself.
        return false;
    }

    std::function<void()> m_action;
};

desktop::Message noDrawTableNote(const QString& koPath)
{
    return {
        .text =
            "Keine KO-Daten in: \n" + koPath
            + "   Verzeichnis.\n\nVermutlich wurde das KO-Programm noch nicht gestartet ! (Daten ab Version "
              "3.5)",
        .timeout = noDrawNoteTime};
}

} // namespace

// The widgets of one tab page. The pointers own nothing: the lists and lamps belong to the page's
// widget as their Qt parent. Signal handlers hold references to a Page, so it must stay at its
// address, which the unique_ptr in the dialog provides.
struct Gruppe_Ko_Html::Page {
    desktop::ColumnList* source = nullptr;
    QList<desktop::ColumnList*> blocks;
    QList<desktop::Lamp*> marks;
    desktop::ListMover* mover = nullptr;

    BlockRows rows() const
    {
        BlockRows all;
        for (int i = 0; i < blocksOfAKind; ++i)
            all[i] = blocks[i]->rows();
        return all;
    }
};

Gruppe_Ko_Html::Gruppe_Ko_Html(Haupt_Form& oHaupt)
    : QDialog(&oHaupt),
      m_oHaupt(oHaupt),
      m_groups(std::make_unique<Page>()),
      m_knockouts(std::make_unique<Page>())
{
    setObjectName("Form__Anzeiger");
    setWindowTitle("Auswahl für externe Bildschirm-Darstellung.");
    setFont(desktop::theme::font(8));

    const Paths& paths = oHaupt.paths();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageFrame1");
    m_pages->addTab(makePage(*m_groups, BlockKind::Groups), "RLT - Gruppen");
    m_pages->addTab(makePage(*m_knockouts, BlockKind::Knockout), "KO - Diszipline");

    // The offer needs both a path and a copied list, while the blocks are restored regardless, so
    // saved entries stay visible without a source.
    if (!paths.extern_path.isEmpty() && exchange::fileExists(groupListCopy))
        m_groups->source->setRows(offeredGroups());
    const BlockRows groupBlocks = reloadGroupBlocks(paths);
    const QString drawTable = exchange::inFolder(paths.extern_path_2, exchange::drawTableFile);
    if (exchange::fileExists(drawTable) && exchange::fileExists(disciplineListCopy))
        m_knockouts->source->setRows(offeredDisciplines(paths.extern_path_2));
    const BlockRows knockoutBlocks = reloadKnockoutBlocks();
    for (int i = 0; i < blocksOfAKind; ++i) {
        m_groups->blocks[i]->setRows(groupBlocks[i]);
        m_knockouts->blocks[i]->setRows(knockoutBlocks[i]);
    }
    // These labels were made, named and hidden in makePage(); findChild() goes by the name, so a
    // label renamed there must be renamed here too.
    m_pages->widget(0)->findChild<QWidget*>("Cont_Info_RLT")->setVisible(paths.extern_path.isEmpty());
    m_pages->widget(1)->findChild<QWidget*>("Cont_Info_KO")->setVisible(paths.extern_path_2.isEmpty());

    auto* column = new QVBoxLayout(this);
    QLabel* heading =
        makeLabel(this, {"Label1", "Auswahl der Gruppen o. KO-Diszipline für die HTML-Anzeige"});
    heading->setFont(desktop::theme::font(11, QFont::Bold));
    column->addWidget(heading);
    column->addWidget(makeLabel(
        this, {"Label2", "RLT = Block 1-6 ,    KO = Block 7-12      ( Getrennte Block-Anzeige !! )"}));
    column->addWidget(m_pages, 1);
    // Creates m_spinner and m_blueLamp, which the lines below and onPageShown() use.
    column->addLayout(makeBottomRow());

    // Set before the connection, so opening the dialog sends no value back to the main form. Later
    // changes reach it at once, without waiting for save().
    m_spinner->setValue(oHaupt.spin_value());
    connect(m_spinner, &QSpinBox::valueChanged, this,
            [this](int minutes) { m_oHaupt.setSpinValue(minutes); });
    connect(m_pages, &QTabWidget::currentChanged, this, &Gruppe_Ko_Html::onPageShown);
    // The tabs were added before the connection, so the first page's handling has to be called by
    // hand. It must follow the filling of the blocks, whose rows decide about the blue lamp.
    onPageShown(0);
    m_groups->source->setFocus();
    resize(sizeHint().expandedTo({720, 560}));
}

// Runs before the members and then the child widgets are destroyed. A mover still connected could
// call showActiveMark() with a Page that is gone.
Gruppe_Ko_Html::~Gruppe_Ko_Html()
{
    // The lists outlive the pages by a moment, and may still take the focus.
    m_groups->mover->disconnect(this);
    m_knockouts->mover->disconnect(this);
}

// Builds one tab page and enters its widgets into `page`; the rows come later from the
// constructor. Both kinds share the structure and differ in texts, block numbers and the selection
// in the blocks, where knockout allows one row at a time.
QWidget* Gruppe_Ko_Html::makePage(Page& page, BlockKind kind)
{
    const bool groups = kind == BlockKind::Groups;
    const QString things = groups ? "Gruppen" : "Diszipline";
    const QList<int> narrow = groups ? QList{2} : QList{3, 5};
    auto* widget = new QWidget(this);
    widget->setObjectName(groups ? "Page_RLT" : "Page_KO");

    page.source = new desktop::ColumnList(widget, "List1", narrow);
    page.source->setSelectionMode(QAbstractItemView::ExtendedSelection);
    page.source->setToolTip("DblClick zum übertragen.");
    for (int i = 0; i < blocksOfAKind; ++i) {
        auto* list = new desktop::ColumnList(widget, QString("List%1").arg(i + 2), narrow);
        list->setSelectionMode(groups ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::SingleSelection);
        list->setToolTip("DblClick zum entfernen.");
        page.blocks << list;
    }
    page.mover = new desktop::ListMover(page.source, page.blocks);
    connect(page.mover, &desktop::ListMover::activated, this,
            [this, &page](int block) { showActiveMark(page, block); });

    auto* sourceColumn = new QVBoxLayout;
    sourceColumn->addWidget(groups ? makeLabel(widget, {"Label4", "Auswahl:", "Gruppe , 2-16er System"})
                                   : makeLabel(widget, {"Label4", "Auswahl:  KO-Diszipline"}));
    sourceColumn->addWidget(page.source, 1);
    QLabel* info = makeLabel(
        widget, {groups ? "Cont_Info_RLT" : "Cont_Info_KO",
                 QString("Keine Daten, da Pfad zum %1-Programm fehlt.").arg(groups ? "RLT" : "KO")});
    info->setWordWrap(true);
    info->setStyleSheet(
        "QLabel { background: #ffffc0; color: black; border: 1px solid #a0a000; padding: 4px; }");
    info->hide();
    sourceColumn->addWidget(info);

    auto* movers = new QVBoxLayout;
    movers->addStretch(1);
    for (const auto& [control, action] :
         std::initializer_list<std::pair<desktop::Control, void (desktop::ListMover::*)()>>{
             {{"cmdAdd", ">", "Markierte Auswahl in grün gekennzeichneten Block übertragen."},
              &desktop::ListMover::add},
             {{"cmdAddall", ">>", "Gesamte Auswahl in grün gekennzeichneten Block übertragen."},
              &desktop::ListMover::addAll},
             {{"cmdRemove", "<",
               groups ? "Markierte Gruppe aus grün gekennzeichnetern Block entfernen."
                      : "Markierte Disziplin aus grün gekennzeichneten Block entfernen."},
              &desktop::ListMover::remove},
             {{"cmdRemoveall", "<<",
               QString("Alle %1 aus grün gekennzeichneten Block entfernen.").arg(things)},
              &desktop::ListMover::removeAll}}) {
        QPushButton* button =
            makeButton(widget, control, [mover = page.mover, move = action] { (mover->*move)(); });
        button->setFixedWidth(36);
        movers->addWidget(button);
    }
    movers->addStretch(1);

    auto* blockGrid = new QGridLayout;
    blockGrid->setHorizontalSpacing(10);
    for (int i = 0; i < blocksOfAKind; ++i) {
        // Groups count from 1 to 6 and disciplines on from 7 to 12: with i = 2 the knockout page
        // shows 6 + 2 + 1 = 9.
        const int number = groups ? i + 1 : blocksOfAKind + i + 1;
        QLabel* label =
            makeLabel(widget, {QString("Lbl_Block%1").arg(number),
                               number == blockCount ? "Block12" : QString("Block %1").arg(number)});
        auto* mark =
            new desktop::Lamp(widget, QString("Shape%1").arg(i + 1), i == 0 ? activeMark : otherMark);
        mark->setToolTip("Anzeige welcher Block für die Auswahl aktiv ist.");
        // A click on either goes to the mover, whose activated signal then sets the lamps, so the
        // colours follow the mover's own state.
        for (QWidget* clickable : std::initializer_list<QWidget*>{label, mark})
            new ClickFilter(clickable, [&page, i] { page.mover->activate(i); });
        page.marks << mark;

        auto* heading = new QHBoxLayout;
        heading->addWidget(mark);
        heading->addWidget(label, 1);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(1);
        cell->addLayout(heading);
        cell->addWidget(page.blocks[i], 1);
        // Two rows of three: i = 4 goes to row 1, column 1.
        blockGrid->addLayout(cell, i / 3, i % 3);
    }

    auto* row = new QHBoxLayout(widget);
    row->addLayout(sourceColumn, 4);
    row->addLayout(movers);
    row->addLayout(blockGrid, 9);
    return widget;
}

QLayout* Gruppe_Ko_Html::makeBottomRow()
{
    m_spinner = new QSpinBox(this);
    m_spinner->setObjectName("Spinner1");
    m_spinner->setRange(1, 15);

    auto* blueLamp = makeLabel(this, {"Image_Blue_blinken", "", " Achtung:  Auch mit KO-Feldern belegt !"});
    blueLamp->setPixmap(QPixmap(":/graphics/blue_led.gif"));
    blueLamp->hide();
    m_blueLamp = blueLamp;

    // The method needs this-> because the button's own variable `save` hides it.
    QPushButton* save = makeButton(this, {"Cmd_Anzeigen", "HTML für Gruppen und KO-Felder erzeugen"},
                                   [this] { this->save(); });
    save->setFont(desktop::theme::font(9, QFont::Bold));
    save->setDefault(true);

    auto* row = new QHBoxLayout;
    // Picks the page at the time of the click, so the other page's blocks stay untouched.
    row->addWidget(makeButton(
        this, {"Command1", "Clear Reihen", "Einträge von Reihe 1--Reihe 6 dieser Anzeige löschen."},
        [this] { (m_pages->currentIndex() == 0 ? *m_groups : *m_knockouts).mover->clearAll(); }));
    row->addSpacing(12);
    row->addWidget(makeLabel(this, {"Label3", "Dateien aktualisieren"}));
    row->addWidget(m_spinner);
    row->addWidget(makeLabel(this, {"Label5", "Minuten"}));
    row->addWidget(blueLamp);
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(
        makeButton(this, {"Cmd_Abbruch", "Abbruch", "Alle Änderungen verwerfen."}, [this] { reject(); }));
    return row;
}

// Runs at each change of tab and once from the constructor. The group page looks through the
// knockout blocks anew each time, so the lamp follows entries added or removed in between.
void Gruppe_Ko_Html::onPageShown(int index)
{
    if (index == 0) {
        const BlockRows knockouts = m_knockouts->rows();
        m_blueLamp->setVisible(
            std::ranges::any_of(knockouts, [](const Rows& rows) { return !rows.isEmpty(); }));
        m_groups->source->setFocus();
        return;
    }
    m_blueLamp->hide();
    m_knockouts->source->setFocus();
    const QString& koPath = m_oHaupt.paths().extern_path_2;
    // Just a table known to be missing brings the note; any other answer from lookAt() passes
    // silently, and with no path set the label on the page already says so.
    if (!koPath.isEmpty()
        && exchange::lookAt(exchange::inFolder(koPath, exchange::drawTableFile)) == exchange::Known::Missing)
        desktop::showMessage(noDrawTableNote(koPath));
}

void Gruppe_Ko_Html::showActiveMark(const Page& page, int block)
{
    for (int i = 0; i < blocksOfAKind; ++i)
        page.marks[i]->setColor(i == block ? activeMark : otherMark);
}

// Stores the blocks of both tabs, whichever is shown. The timer stops first, and the run is
// requested once the blocks are stored, so that it works with the new choice. On a failure the
// dialog stays open with its lists as they were.
void Gruppe_Ko_Html::save()
{
    m_oHaupt.stopTimer();
    if (const Status saved =
            saveBlocks(groupBlocksOf(m_groups->rows()), knockoutBlocksOf(m_knockouts->rows()));
        !saved) {
        desktop::showFailure(saved.failure());
        return;
    }
    m_oHaupt.runOnRequest();
    accept();
}

} // namespace webpages
