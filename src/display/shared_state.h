#pragma once

// What Tavlora's control window, its arranger, its picker and its display windows all need to know.

#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace display {

inline constexpr int displayRowCount = 8;

/// What is shown beside the RLT program's groups. The values are stored.
enum class TournamentMode { Knockout = 0, Swiss = 1 };

/// The five sizes of a group table, from the smallest to the largest. The values are stored.
enum class GroupSize { S = 1, Size0, Size1, Size2, Size3 };

/// Anything but 1 to 5 is the largest size.
GroupSize groupSizeFromIndex(int index);
/// "S", "0", "1", "2", "3"
QStringList groupSizeNames();

/// Whether brackets show on which table a match is running. A hall switches this off when the KO
/// program names more tables than there are.
enum class TableHints { Shown, Hidden };

/// Reads "1920x1080"; nothing for any other text.
std::optional<QSize> parseResolution(const QString& text);

struct SharedState {
    // The exchange folders of the RLT, the KO and the CH program; empty when not set.
    QString extern_path;
    QString extern_path_2;
    QString extern_path_ch;
    TournamentMode ch_turnier_aktiv = TournamentMode::Knockout;

    /// The refresh period.
    std::chrono::seconds spin_value{8};
    TableHints ko_tisch_aus = TableHints::Shown;
    /// The size last chosen in the picker.
    GroupSize big_einzel = GroupSize::S;
    /// The arranger is open, and no display window may push itself in front of it.
    bool ext_wahl_akt = false;

    // The room on the first and on the second monitor.
    int mBS_Breite = 0;
    int mBS_Hoehe = 0;
    int mBS_Breite2 = 0;
    int mBS_Hoehe2 = 0;
    /// The second monitor's resolution and its first display row, as they are stored.
    QString monitor2_hv;
    QString monitor2_reihe;
};

} // namespace display
