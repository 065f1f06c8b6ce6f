#pragma once

#include "display/hall.h"
#include "exchange/local_copy.h"
#include "exchange/table_occupation.h"

namespace brackets {

/// The rows in each column of a table occupation, which is as high as these rows; the arranger
/// reserves that height in its row.
int occupationRows(int tables, int columns);
int occupationRowHeight(bool umpires);

/// Which match is played on which table of the hall, one row per table, in one, two or three
/// columns. It shows its copy of the KO program's list, polls both of the program's tables every
/// 4 s and comes to the front at every poll, except while the arranger is open. It keeps its name
/// `tischbelegung` for its whole life.
///
///     auto* window = hall.displays.open<TischBelegung>(hall, columns);
///     window->setRow(row);
///     window->place(position); // then its height and width place the next windows of the row
class TischBelegung : public display::DisplayWindow {
    Q_OBJECT

public:
    /// Reads the tables of the hall's KO folder and starts to poll.
    TischBelegung(display::Hall& hall, int columns);

    int rowHeight() const;
    /// The arranger's cancel pins the window on top until the next poll.
    void setAlwaysOnTop(bool on);

    void config_grid();

private:
    /// Answers whether the configuration has been read.
    bool readConfiguration();
    /// The rows to show from now on; the first ones, at the opening or at a later poll, may set the
    /// rows in each column.
    void take(const std::vector<exchange::TableOccupation>& rows);
    void showRows(const std::vector<exchange::TableOccupation>& rows);
    void fitHeight();
    QString configurationPath() const;
    QString listPath() const;
    /// Polls again as soon as the share has answered what it has not yet.
    void waitForTheShare();

    display::Hall& m_hall;
    const int m_columns;
    const QString m_ext_path;
    exchange::TableConfig m_config;
    /// Rows in each column; the window is that many rows high.
    int m_rows = 0;
    /// Whether a list has been shown yet.
    bool m_filled = false;
    exchange::ChangeWatch m_time_cfg;
    /// The configuration's last poll found it not yet come from its share.
    bool m_configPending = false;
    exchange::LocalCopy m_copy;
    std::vector<exchange::TableOccupation> m_shown;
    QTimer* m_timer;
};

} // namespace brackets
