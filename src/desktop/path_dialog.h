#pragma once

// How the operator chooses and looks up an exchange folder.

#include "desktop/message_box.h"

#include <functional>
#include <optional>

namespace desktop {

/// Lets the operator pick any table and answers its folder; nothing when the dialog is cancelled.
std::optional<QString> askForTableFolder(QWidget* parent, const QString& currentFolder);

/// The same, once the share has said whether the current folder is there, so that the dialog starts
/// in it; calls `then` with the answer. Nothing is called once `parent` is gone, and a second request
/// meanwhile takes the place of the first.
void askForTableFolderOnceKnown(QWidget* parent, const QString& currentFolder,
                                std::function<void(const std::optional<QString>&)> then);

/// Says that the chosen folder is no exchange folder; `program` is the one expected to run there.
Message wrongFolderMessage(const QString& program);

/// Shows the path to the "RLT", "KO" or "CH" results, or the note when it is not set.
Message pathMessage(const QString& kind, const QString& path, const QString& note);

/// Says that a path is not set or, in the words of `unreachable`, leads nowhere.
Message badPathMessage(const QString& path, const QString& unreachable, const QString& note);

/// The note on who creates an exchange folder and how it is shared.
QString sharingNote(const QString& folder, const QString& creator);

} // namespace desktop
