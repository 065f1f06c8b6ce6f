#pragma once

// The four message panels of the winners window: rounded notes over the lists that tell what is
// missing or not from today. One panel timer hides all of them together, and a click on a panel's
// text hides that panel at once.

#include "winners/loads.h"

#include <QObject>

class QTimer;
class QWidget;

namespace winners {

class MessagePanels : public QObject {
public:
    /// The panels stand on `window`, hidden.
    explicit MessagePanels(QWidget* window);

    /// Shows each panel with the lines that its load set; the time of the last one counts for all.
    void show(const Panels& panels);
    void hide(PanelId panel);
    /// What the panel timer does when it ticks.
    void hideAll();
    /// The window closes: the timer must not tick into it.
    void stop();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_window;
    std::map<PanelId, QWidget*> m_panels;
    QTimer* m_timer;
};

} // namespace winners
