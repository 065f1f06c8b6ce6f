/*
 * Turns the winners into tables and lays these out on pages, for the preview, the printer or just
 * a page count. printPlaces picks the list and opens the preview with a copy of it; the preview
 * then calls paintList whenever it needs the pages. tableOf reduces either sort of list to a Table
 * of blocks, and layOut breaks that into pages without knowing what it shows. Counting and
 * painting share layOut, so they agree on the page breaks.
 */
#include "winners/printed_lists.h"

#include "desktop/popup_menu.h"
#include "winners/preview_form.h"

#include <QDate>
#include <QPainter>
#include <QPrinter>

namespace winners {
namespace {

constexpr int bodyPoints = 9;
constexpr int titlePoints = 14;

/// One row of a table: its texts by column, and whether it is bold.
struct Line {
    QStringList texts;
    bool bold = false;
};

/// Lines that must stand on one page together.
using Block = std::vector<Line>;

struct Table {
    QString title;
    QStringList heads;
    // drawRow goes by this list, so it sets the number of columns; heads and texts follow the same
    // order. The shares of each table here add up to 1.
    std::vector<double> widths; ///< shares of the page width
    std::vector<Block> blocks;
};

// Trimming the joined text drops the blank that is left when one of the names is empty: "" and
// "Berg" give "Berg".
QString personName(const Person& person)
{
    return (person.firstName + ' ' + person.surname).trimmed();
}

// Each discipline becomes one block, which is what keeps its places on one page.
Table knockoutTable(const PrintedList& list)
{
    const bool longNames = list.layout == Layout::Siegerliste_Langtext;
    Table table{.title = "Turnier - Sieger", .heads = {}, .widths = {}, .blocks = {}};
    table.heads = {"Disziplin", "erl.", "Platz", "Spieler", "Verein", "Partner", "Verein"};
    table.widths = {0.15, 0.04, 0.05, 0.19, 0.19, 0.19, 0.19};
    for (const DisciplinePlaces& discipline : list.disciplines) {
        Block block;
        for (int place = 0; place < placesShown; ++place) {
            const Place& holder = discipline.places[place];
            const QString player = longNames ? personName(holder.player) : holder.player.shownName;
            const QString partner = longNames ? personName(holder.partner) : holder.partner.shownName;
            // The title stands in the first row of the block only; the rows below leave that
            // column empty.
            block.push_back({{place == 0 ? discipline.title.trimmed() : QString(), holder.done ? "x" : "",
                              placeText(place), player, holder.player.club, partner, holder.partner.club},
                             false});
        }
        table.blocks.push_back(std::move(block));
    }
    return table;
}

// Each place is a block of its own, so the list may break after any row. Ticked places and places
// without a name are printed too.
Table placeTable(const PrintedList& list)
{
    const bool longNames = list.layout == Layout::Top24_48Plaetze_Langtext;
    Table table{.title = list.heading + "  Platzierungen   " + (list.women ? "(weiblich)" : "(männlich)"),
                .heads = {},
                .widths = {},
                .blocks = {}};
    if (longNames) {
        table.heads = {"erl.", "Platz", "Vorname", "Nachname", "Verein"};
        table.widths = {0.06, 0.08, 0.26, 0.28, 0.32};
    } else {
        table.heads = {"erl.", "Platz", "Name", "Verein"};
        table.widths = {0.06, 0.08, 0.46, 0.4};
    }
    for (const PlaceRow& row : list.places.rows) {
        QStringList texts{row.done ? "x" : "", row.placeText() + '.'};
        // The texts must match the heads: five with long names, four without. A place that lacks a
        // long name leaves the first-name column empty and puts its shown name under "Nachname",
        // so the club still lands in the last column.
        if (longNames && row.hasLongName())
            texts << row.longFirstName.trimmed() << row.longSurname.trimmed();
        else if (longNames)
            texts << "" << row.name.trimmed();
        else
            texts << row.name.trimmed();
        texts << row.club.trimmed();
        table.blocks.push_back({{texts, false}});
    }
    return table;
}

Table tableOf(const PrintedList& list)
{
    const bool knockout = list.layout == Layout::Siegerliste || list.layout == Layout::Siegerliste_Langtext;
    return knockout ? knockoutTable(list) : placeTable(list);
}

/// Lays the table out page by page; paints when `painter` is given. Answers the number of pages.
int layOut(QPrinter& printer, const Table& table, QPainter* painter)
{
    // The painter's origin is the corner of the printable area, so only the size of this rectangle
    // is used. It is in the printer's own pixels, as are the font metrics below, which are
    // measured for the printer.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    QFont body("Liberation Sans", bodyPoints);
    QFont bold = body;
    bold.setBold(true);
    QFont titleFont = body;
    titleFont.setPointSize(titlePoints);
    titleFont.setBold(true);
    const double lineHeight = QFontMetricsF(body, &printer).height() * 1.35;
    const double titleHeight = QFontMetricsF(titleFont, &printer).height() * 1.6;
    const double gap = lineHeight * 0.5;
    const QString date = QDate::currentDate().toString("dd.MM.yyyy");

    int pages = 1;
    double y = 0;
    // Draws nothing while pages are only counted; moving y is left to the caller, so both runs
    // reach the same positions. Text that is too long ends in an ellipsis, and the 0.3 line
    // heights taken off the cell keep neighbouring columns apart.
    const auto drawRow = [&](const QStringList& texts, const QFont& font, double top) {
        if (!painter)
            return;
        painter->setFont(font);
        double x = 0;
        for (size_t column = 0; column < table.widths.size(); ++column) {
            const double width = table.widths[column] * area.width();
            const QRectF cell(x, top, width - lineHeight * 0.3, lineHeight);
            const QString text =
                QFontMetricsF(font, &printer)
                    .elidedText(texts.value(qsizetype(column)), Qt::ElideRight, cell.width());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
            x += width;
        }
    };
    // Title on the left, date and page number on the right share one band, with the heads and a
    // rule below. It reads pages, so the count has to be raised before the call.
    const auto startPage = [&] {
        y = 0;
        if (painter) {
            painter->setFont(titleFont);
            painter->drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              table.title);
            painter->setFont(body);
            painter->drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                              date + "   Seite " + QString::number(pages));
        }
        y += titleHeight;
        drawRow(table.heads, bold, y);
        y += lineHeight;
        if (painter)
            painter->drawLine(QPointF(0, y), QPointF(area.width(), y));
        y += gap * 0.5;
    };
    startPage();
    for (const Block& block : table.blocks) {
        // A block of four rows needs 4.5 line heights, its closing gap included; a single row
        // needs 1 and gets no gap. The check comes before the first row is drawn, since a block is
        // never divided afterwards. An empty table still gives one page with its heads.
        const double height = lineHeight * double(block.size()) + (block.size() > 1 ? gap : 0);
        if (y + height > area.height()) {
            if (painter)
                printer.newPage();
            ++pages;
            startPage();
        }
        for (const Line& line : block) {
            drawRow(line.texts, line.bold ? bold : body, y);
            y += lineHeight;
        }
        if (block.size() > 1) {
            if (painter) {
                painter->save();
                // Width 0 makes a line one pixel thin at whatever resolution. The save and restore
                // around it keep the gray from the texts that follow.
                painter->setPen(QPen(Qt::gray, 0));
                painter->drawLine(QPointF(0, y + gap / 2), QPointF(area.width(), y + gap / 2));
                painter->restore();
            }
            y += gap;
        }
    }
    return pages;
}

void showPreview(PreviewForm::Kind kind, const PrintedList& list)
{
    // The function holds its own copy of the list, because it runs again for every new preview and
    // for the printout.
    PreviewForm preview(kind, [list](QPrinter* printer) { paintList(*printer, list); });
    preview.exec();
}

} // namespace

void paintList(QPrinter& printer, const PrintedList& list)
{
    QPainter painter(&printer);
    layOut(printer, tableOf(list), &painter);
}

int pageCount(QPrinter& printer, const PrintedList& list)
{
    return layOut(printer, tableOf(list), nullptr);
}

// Without a mode the knockout list is shown; with one, a popup asks for men or women first.
// Leaving the popup or choosing an empty list opens no preview.
void printPlaces(const ExportSource& source)
{
    if (!source.mode) {
        const Layout layout = source.knockoutLongNames ? Layout::Siegerliste_Langtext : Layout::Siegerliste;
        showPreview(PreviewForm::Kind::Wide,
                    {layout, filtered(source.winners, source.knockoutFilter), {}, {}, false});
        return;
    }
    const std::optional<int> choice =
        desktop::choosePopupEntry("", {"Ausdruck männlich", "", "Ausdruck weiblich"});
    if (!choice)
        return;
    const FinalRound round = *source.mode;
    const bool longNames = round == FinalRound::Top48 ? source.top48LongNames : source.top24LongNames;
    // Only index 0 means the men; whichever index the women's entry reports, it gives their list.
    const PlaceList& places = *choice == 0 ? source.lists.men : source.lists.women;
    if (places.rows.empty())
        return;
    // Top24A borrows the name of Top24B for the heading; the rows and the long-name setting still
    // come from the round itself.
    const FinalRound named = round == FinalRound::Top24A ? FinalRound::Top24B : round;
    showPreview(PreviewForm::Kind::Narrow,
                {longNames ? Layout::Top24_48Plaetze_Langtext : Layout::Top48Plaetze,
                 {},
                 places,
                 listNameOf(named),
                 places.women});
}

} // namespace winners
