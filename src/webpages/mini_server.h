#pragma once

class QWidget;

namespace webpages {

/// Opens the window that shows how the web server beside Webrana must be set up. Webrana itself
/// never starts, stops or tests that server.
void showMiniServerInfo(QWidget* mainWindow);

} // namespace webpages
