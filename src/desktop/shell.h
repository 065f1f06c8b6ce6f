#pragma once

#include <QString>

namespace desktop {

/// Explains how to list the computers of the network, then starts the command prompt: off Windows,
/// the desktop's terminal.
void offerCommandPrompt();

/// Opens a file in the program that the computer associates with it.
[[nodiscard]] bool openFile(const QString& path);

} // namespace desktop
