/*
 * Builds the four panels once, hidden, and afterwards only fills, places, shows and hides them. A
 * load's messages reach show(), which writes their lines into the labels and restarts the one
 * timer that the panels share; its tick runs hideAll(), while a mouse press comes through
 * eventFilter() and hides a single panel. The window is the Qt parent of the panels and of this
 * object, so it deletes them.
 */
#include "winners/message_panels.h"

#include "desktop/controls.h"
#include "desktop/theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace winners {
namespace {

constexpr int panelLeft = 12;
constexpr int panelLeftOverWomen = 450;

// The number of texts fixes the number of labels, so the empty ones are needed: show() fills them
// later by their index.
QStringList panelLines(PanelId panel)
{
    switch (panel) {
    case PanelId::Mdg1:
        return {
            "Eingabe Netzwerk-Pfad  zum  LAN-WLAN Laptop wo KO-Prg. läuft oder zum RLT   für Top16 /24 /48  "};
    case PanelId::Mdg4:
        return {"Netzwerk-Pfad  falsch oder LAN-WLAN Unterbruch !"};
    case PanelId::Mdg3:
        return {"Fehlende  Dateien  im Verzeichnis:", "", "' C:\\Quendrix'", ""};
    case PanelId::Mdg2:
        break;
    }
    return {"", "", ""};
}

} // namespace

MessagePanels::MessagePanels(QWidget* window)
    : QObject(window),
      m_window(window),
      m_timer(desktop::makeTimer(this, "Timer3", [this] { hideAll(); }))
{
    for (const PanelId id : {PanelId::Mdg1, PanelId::Mdg2, PanelId::Mdg3, PanelId::Mdg4}) {
        auto* panel = new QFrame(window);
        // eventFilter() knows a panel by the start of this name, and the style sheet below selects
        // the frame by it.
        panel->setObjectName(QString("Cont_Mdg%1").arg(int(id) + 1));
        // A pale yellow note with a dark red rim and text, readable under any desktop theme.
        panel->setStyleSheet(
            QString("#%1 { background: rgb(255, 250, 205); border: 2px solid rgb(150, 0, 0); "
                    "border-radius: 10px; } QLabel { color: rgb(150, 0, 0); background: none; "
                    "border: none; padding: 1px 8px; }")
                .arg(panel->objectName()));
        auto* lines = new QVBoxLayout(panel);
        const QStringList texts = panelLines(id);
        for (int line = 0; line < texts.size(); ++line) {
            QLabel* label = desktop::makeLabel(panel, {QString("Label%1").arg(line + 1), texts[line]});
            label->setFont(desktop::theme::font(11, QFont::Bold));
            label->setAlignment(Qt::AlignCenter);
            // The fourth line of the missing-files panel is only a note.
            if (!(id == PanelId::Mdg3 && line == 3))
                label->installEventFilter(this);
            lines->addWidget(label);
        }
        // Here a click beside the text counts too; the other panels react on their lines alone.
        if (id == PanelId::Mdg2)
            panel->installEventFilter(this);
        panel->hide();
        // Each id of the loop gets its entry, on which the at() calls rely; a new PanelId must
        // join the loop.
        m_panels[id] = panel;
    }
}

void MessagePanels::show(const Panels& panels)
{
    for (const PanelMessage& message : panels) {
        QWidget* panel = m_panels.at(message.panel);
        // The indices below rely on the labels coming back in the order in which the constructor
        // made them.
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        if (message.panel == PanelId::Mdg3) {
            // The load's two lines go around the fixed folder name: the first above it, the second
            // into the note below. A line that the load left out becomes empty text.
            labels[1]->setText(message.lines.value(0));
            labels[3]->setText(message.lines.value(1));
        } else if (message.panel == PanelId::Mdg2) {
            for (int line = 0; line < labels.size(); ++line)
                labels[line]->setText(message.lines.value(line));
        }
        // The new texts may need another size, and no layout of the window sets it: the panel is
        // placed by hand, a third of the way down the window's present height.
        panel->adjustSize();
        const int left = message.overWomen ? panelLeftOverWomen : panelLeft;
        panel->move(left, m_window->height() / 3);
        panel->raise();
        panel->show();
        m_timer->start(message.shownFor);
    }
}

void MessagePanels::hide(PanelId panel)
{
    // The timer runs on for the panels that are still open.
    m_panels.at(panel)->hide();
}

void MessagePanels::hideAll()
{
    m_timer->stop();
    for (const auto& [id, panel] : m_panels) {
        panel->hide();
        panel->move(panelLeft, panel->y());
    }
}

void MessagePanels::stop()
{
    m_timer->stop();
}

bool MessagePanels::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = event->type() == QEvent::MouseButtonPress ? qobject_cast<QWidget*>(watched) : nullptr;
    if (widget) {
        // A line, or the background of the panel that hides on it.
        QWidget* panel = widget->objectName().startsWith("Cont_Mdg") ? widget : widget->parentWidget();
        if (panel && panel->objectName().startsWith("Cont_Mdg"))
            panel->hide();
    }
    // The press is only watched, so it still reaches the widget.
    return QObject::eventFilter(watched, event);
}

} // namespace winners
