#pragma once

#include "display/local_tables.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"
#include "support/groups.h"
#include "support/gui.h"
#include "support/sandbox.h"
#include "support/tables.h"

namespace support {

/// Tavlora after its start in an empty folder, once its exchange folders are made, with all three paths at
/// the sandbox's exchange folder.
struct Tavlora {
    Tavlora()
    {
        start::prepareLocalFiles();
        start::createExchangeFolders();
        const QString folder = sandbox.exchangeFolder();
        std::ignore = display::saveSettings(
            {{"ext_pfad", folder}, {"ext_pfad_2", folder}, {"ext_pfad_3", folder + "\\CH-TURNIER"}});
        restart();
    }

    void restart()
    {
        window = std::make_unique<start::Haupt_Form>();
        window->show();
    }

    /// The names of the open display windows.
    QStringList displays() const
    {
        QStringList names;
        for (const auto& each : window->hall().displays.all())
            names << each->objectName();
        return names;
    }

    /// Groups of 16 in the RLT folder, named "01" on; each table is taller than a sixth of the laptop's
    /// screen.
    void putGroups(int count) const
    {
        QStringList groups;
        for (int i = 1; i <= count; ++i) {
            const QString name = QString::number(i).rightJustified(2, '0');
            groups << name + "|16";
            putTable(sandbox.exchangeFile("Ext_" + name + ".dbf"), groupTable(roundRobin(16)));
        }
        putTable(sandbox.exchangeFile("ext_tt_Ausw.dbf"), makeTable("Gruppe C4, Gr_Sys N2", groups));
    }

    /// Puts every group into row 1 and starts the display.
    void buildOneRow() const
    {
        whenDialogOpens("Form__Anzeiger", [](QDialog& arranger) {
            click(arranger, "cmdAddall");
            click(arranger, "Cmd_Anzeigen");
        });
        click(*window, "Cmd_Tab_Wahl");
    }

    /// Presses one of the three picker buttons and works the picker.
    void pick(const QString& button, std::function<void(QDialog&)> work) const
    {
        whenDialogOpens("EINZEL_WAHL", std::move(work));
        click(*window, button);
    }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    std::unique_ptr<start::Haupt_Form> window;
};

} // namespace support
