#pragma once

#include "display/local_tables.h"
#include "start/create_tables.h"
#include "start/haupt_form.h"
#include "support/gui.h"
#include "support/sandbox.h"

namespace support {

/// Tavlora after its start in an empty folder, with all three paths at the sandbox's exchange folder.
struct Tavlora {
    Tavlora()
    {
        start::prepareLocalFiles();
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
