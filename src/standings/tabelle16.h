#pragma once

#include "desktop/message_box.h"
#include "display/hall.h"
#include "standings/group_layouts.h"

namespace desktop {
class Lamp;
}
namespace display {
class BoardComboBox;
}

namespace standings {

/// The short version ends after the places, without the cross table.
enum class GroupVersion { Full, Short };

/// The live table of one round-robin group. It polls the group's file and flashes a lamp: green
/// after a redraw, yellow after a failed read, red while the file is missing. While the share has
/// not yet answered, it keeps its picture, lights no lamp and polls again as soon as the answer is
/// there.
class Form_Tabelle : public display::DisplayWindow {
    Q_OBJECT

public:
    Form_Tabelle(display::Hall& hall, display::GroupSize big);

    /// Shows a group, which gives the window its size, and starts to poll it in any case. Answers
    /// false when the group's file is known to be missing. While it is missing, or not yet known,
    /// the window only bears its name, and it fills at the first poll that finds the file.
    [[nodiscard]] bool openGroup(const QString& group, GroupVersion version);
    const QString& group() const { return m_group; }

    /// For whoever finds the group's file missing; each caller has an icon and a time of its own.
    desktop::Message missingFileMessage(QMessageBox::Icon icon, std::chrono::milliseconds timeout) const;

    void setRefreshPeriod(std::chrono::seconds period) override;

private:
    void addLamps();
    void addControls();

    void setGroup(const QString& group);
    void switchGroup(const QString& group);
    QString groupFile() const;

    void gruppe_refresh();
    /// A poll whose file has not come yet has the window poll again when it has.
    exchange::Poll poll();
    bool auswertung();
    void felder_leeren();
    void flash(desktop::Lamp* lamp, std::chrono::milliseconds duration);

    void showMenu();
    void fillGroupList();
    int widthShown() const;

    display::Hall& m_hall;
    const GroupLayout& m_layout;
    const QString m_extern_path;
    std::chrono::seconds m_spin_value;
    QString m_group;
    GroupVersion m_kurz_version = GroupVersion::Full;
    int m_platz_1_16_endrunde = 0;
    int m_rows;
    exchange::ChangeWatch m_ftime_gruppe;

    QTimer* m_timer;
    QTimer* m_lampTimer;
    desktop::Lamp* m_greenLamp = nullptr;
    desktop::Lamp* m_yellowLamp = nullptr;
    desktop::Lamp* m_redLamp = nullptr;
    QWidget* m_menuButton = nullptr;
    display::BoardComboBox* m_groupBox = nullptr;
};

} // namespace standings
