/*
 * Polls two tables in the KO folder and draws them as a board of table rows. The configuration
 * gives the number of tables and whether umpires are shown; the list of occupations is first
 * copied to a local file and parsed from there. The constructor makes the first pass, and
 * config_grid() makes the later ones, called by the timer or once the share has answered. Both
 * leave their findings in m_config, m_rows and m_shown, from which showRows() builds the whole
 * board anew.
 */
#include "brackets/tisch_belegung.h"

#include "desktop/controls.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "exchange/share_reading.h"

namespace brackets {
namespace {

using namespace std::chrono_literals;
namespace theme = desktop::theme;
using display::Align;

inline const QString localCopyFile = "_ko_Spiele.dbf";

constexpr std::chrono::milliseconds pollPeriod = 4000ms;
constexpr int heightBeforeTheData = 365;
// With an umpire three lines of 15 start 2 below the frame's top and use 47 of its 50 pixels;
// without one, two lines of 14 start 1 below it and use 29 of 32. The frame is 2 lower than the
// row, so row heights and line pitches must change together.
constexpr int rowWithUmpire = 52;
constexpr int rowWithoutUmpire = 34;
constexpr int numberWidth = 40;
// A row without umpire has just the room for two names between the strokes of its frame.
constexpr int linePitch = 15;
constexpr int narrowLinePitch = 14;

// Window width by number of columns, 200 for each. The length of this array is also the upper
// limit for the number of columns.
constexpr std::array widths = {200, 400, 600};

/// The copy is retried as soon as the read: the window polls again in 4 s anyway.
Status writeWithRetry(const QString& path, const dbase::Table& table)
{
    return exchange::withRetry(exchange::pauseBeforeReread, [&] {
        return exchange::writeTable(path, table, exchange::Durability::Scratch);
    });
}

Result<std::vector<exchange::TableOccupation>> readLocalCopy()
{
    return exchange::readTable(localCopyFile).then(exchange::parseTableOccupation);
}

} // namespace

int occupationRows(int tables, int columns)
{
    // Rounds up, so that a started row counts: 7 tables in 2 columns give (7 + 1) / 2 = 4 rows. A
    // negative number of tables counts as none; columns must be at least 1.
    return (std::max(tables, 0) + columns - 1) / columns;
}

int occupationRowHeight(bool umpires)
{
    return umpires ? rowWithUmpire : rowWithoutUmpire;
}

// The folder is taken once, so a later change of the hall's path does not reach an open window.
// The column count is clamped before it serves as an index into the widths.
TischBelegung::TischBelegung(display::Hall& hall, int columns)
    : DisplayWindow("tischbelegung"),
      m_hall(hall),
      m_columns(std::clamp(columns, 1, int(widths.size()))),
      m_ext_path(hall.state.extern_path_2.trimmed()),
      m_copy(localCopyFile, {exchange::readTableWithRetry, writeWithRetry}),
      m_timer(desktop::makeTimer(this, "Timer1", [this] { config_grid(); }))
{
    setWindowTitle("Tischbelegung KO-System");
    setWindowFlag(Qt::WindowMinimizeButtonHint, m_columns == 1);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFullSize({widths[m_columns - 1], heightBeforeTheData});

    // Without its tables the window stays empty and polls on: the KO program is often started
    // after the display, and the window fills itself at the first poll that finds them. A share
    // that has not yet answered has the window poll as soon as it has.
    m_timer->start(pollPeriod);
    const QString list = listPath();
    if (exchange::lookAt(list) == exchange::Known::Pending) {
        waitForTheShare();
        return;
    }
    // A single column waits for its list before it reads anything; wider windows go on, to take
    // their height from the configuration.
    if (m_columns == 1 && !exchange::fileExists(list))
        return;
    // The read stands first in the condition because it has to run for a single column too. That
    // one gets its height only when rows are drawn.
    if (readConfiguration() && m_columns > 1)
        fitHeight();
    if (!exchange::fileExists(list))
        return;
    const exchange::Poll copied = m_copy.update(list, exchange::readableBy(exchange::parseTableOccupation));
    m_copy.forget(); // the first poll copies again
    // Either table can make the window wait, but only a pending list holds back the rows.
    if (copied == exchange::Poll::Pending || m_configPending)
        waitForTheShare();
    if (copied == exchange::Poll::Pending)
        return;
    // Any outcome but a pending one leads here, so a local copy that is already there is shown
    // even if the list was not copied now. config_grid() reads the copy only after an update.
    if (const auto rows = readLocalCopy()) {
        take(*rows);
        showRows(m_shown);
    }
}

QString TischBelegung::configurationPath() const
{
    return exchange::inFolder(m_ext_path, exchange::tableConfigFile);
}

QString TischBelegung::listPath() const
{
    return exchange::inFolder(m_ext_path, exchange::tableOccupationFile);
}

void TischBelegung::waitForTheShare()
{
    // This can start a poll outside the timer's beat, which is why config_grid() stops the timer
    // first and restarts it last.
    exchange::whenKnown(this, {configurationPath(), listPath()}, [this] { config_grid(); });
}

void TischBelegung::take(const std::vector<exchange::TableOccupation>& rows)
{
    // Until a configuration names the tables, the first list gives a row for each of its records.
    if (!m_filled && m_rows == 0)
        m_rows = occupationRows(int(rows.size()), m_columns);
    m_filled = true;
    m_shown = rows;
}

int TischBelegung::rowHeight() const
{
    return occupationRowHeight(m_config.umpires);
}

bool TischBelegung::readConfiguration()
{
    const QString file = configurationPath();
    const exchange::Poll outcome = m_time_cfg.poll(file, [&] {
        // A failed read leaves the last configuration and row count in force, and the answer tells
        // the watch that it failed.
        const Result<exchange::TableConfig> config =
            exchange::readTableWithRetry(file).then(exchange::parseTableConfig);
        if (config) {
            m_config = *config;
            m_rows = occupationRows(m_config.tables, m_columns);
        }
        return bool(config);
    });
    // Kept in a member because the return value only tells whether there is something new to draw.
    m_configPending = outcome == exchange::Poll::Pending;
    return outcome == exchange::Poll::Updated;
}

void TischBelegung::fitHeight()
{
    // Four rows with umpires in two columns make a window 400 wide and 4 × 52 = 208 high.
    setFullSize({widths[m_columns - 1], m_rows * rowHeight()});
}

void TischBelegung::config_grid()
{
    m_timer->stop();
    bool changed = readConfiguration();
    const exchange::Poll copied =
        m_copy.update(listPath(), exchange::readableBy(exchange::parseTableOccupation));
    if (copied == exchange::Poll::Pending || m_configPending)
        waitForTheShare();
    if (copied == exchange::Poll::Updated) {
        if (const auto rows = readLocalCopy()) {
            take(*rows);
            changed = true;
        }
    }
    // A new configuration alone also redraws the last rows, since it can change their height and
    // their split into columns.
    if (changed)
        showRows(m_shown);

    // Raised above all windows once per poll, and then left unpinned.
    if (!m_hall.state.ext_wahl_akt)
        raise();
    setAlwaysOnTop(false);
    m_timer->start(pollPeriod);
}

void TischBelegung::setAlwaysOnTop(bool on)
{
    // Every poll calls this, and changing the flag hides the window, so nothing is done when the
    // flag already stands right.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    // Has to be asked before the flag is changed, or a visible window would stay hidden.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window
    if (shown)
        place(position());
}

/// Grid g shows the records from g × rows on; the last grid all that are left.
void TischBelegung::showRows(const std::vector<exchange::TableOccupation>& rows)
{
    // The callers here pass m_shown itself; assigning a vector to itself leaves it as it was.
    m_shown = rows;
    // Comes before the board takes over the window's size.
    fitHeight();
    const int width = widths[m_columns - 1] / m_columns;
    const int height = rowHeight();
    display::Board board;
    board.size = size();
    for (int grid = 0; grid < m_columns; ++grid) {
        const int first = grid * m_rows;
        // With 4 rows and 3 columns, 10 records split into 0 to 3, 4 to 7 and 8 to 9. With only 3
        // records the second grid gets first = 4 and last = 3, so its loop does not run.
        const int last =
            grid == m_columns - 1 ? int(rows.size()) : std::min(first + m_rows, int(rows.size()));
        for (int index = first; index < last; ++index) {
            const QRect cell(grid * width, (index - first) * height, width, height);
            const QString name = QString("Grid%1_%2_").arg(grid + 1).arg(index - first + 1);
            const QRect frame = cell.adjusted(2, 1, -2, -1);
            board.panels.push_back({name + "Container1", frame, theme::stripe});
            board.lines.push_back({name + "Rahmen",
                                   QPolygon({frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                             frame.bottomLeft(), frame.topLeft()}),
                                   theme::connector, 2});
            const exchange::TableOccupation& row = rows[index];
            const int left = frame.left() + numberWidth;
            // In the first of the 200 wide columns the frame runs from 2 to 197, so the names
            // start at 42 and have 197 - 4 - 42 = 151 pixels.
            const int textWidth = frame.right() - 4 - left;
            const int pitch = m_config.umpires ? linePitch : narrowLinePitch;
            const int top = frame.top() + (m_config.umpires ? 2 : 1);
            board.texts.push_back({name + "Text0",
                                   row.table.trimmed(),
                                   QRect(frame.left() + 2, frame.top(), numberWidth - 6, frame.height()),
                                   {15, theme::title, Align::Centre, QFont::Bold}});
            board.texts.push_back(
                {name + "Text1", row.first.trimmed(), QRect(left, top, textWidth, pitch), {10}});
            board.texts.push_back(
                {name + "Text2", row.second.trimmed(), QRect(left, top + pitch, textWidth, pitch), {10}});
            if (m_config.umpires)
                board.texts.push_back({name + "Text3",
                                       row.umpire.trimmed(),
                                       QRect(left, top + 2 * pitch, textWidth, pitch),
                                       {10, theme::mutedText}});
        }
    }
    showBoard(std::move(board));
}

} // namespace brackets
