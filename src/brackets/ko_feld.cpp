/*
 * Shows one knockout discipline as a bracket window and redraws it on request. Opening picks the
 * kind and computes the geometry; feld_anzeigen then reads the draw table, fills m_face and hands
 * a board built from face and geometry to showBoard. The outcome stays behind in flags that the
 * opener or the refresh can query afterwards. A redraw that cannot read the table leaves the
 * picture as it was.
 */
#include "brackets/ko_feld.h"

#include "brackets/bracket_board.h"
#include "desktop/lamp.h"
#include "desktop/message_box.h"
#include "display/board_controls.h"
#include "exchange/paths.h"
#include "exchange/retry.h"
#include "exchange/share_reading.h"

#include <QContextMenuEvent>
#include <QToolTip>

namespace brackets {
namespace {

using namespace std::chrono_literals;
namespace theme = desktop::theme;

/// The message is shown on the first of every six redraws in a row that find no draw table.
constexpr int redrawsPerMessage = 6;

desktop::Message missingDrawTable(std::chrono::milliseconds timeout)
{
    return {QMessageBox::NoIcon, "in Quendrix",
            "     KO-Daten fehlen !\n\nVermutlich KO-Programm noch nicht gestartet", timeout};
}

} // namespace

KoFeld* KoFeld::open(display::Hall& hall, const exchange::DisciplineEntry& discipline, BracketFont font)
{
    // A discipline of another size, such as 12, yields null, so the caller has to check the
    // answer.
    const BracketKind* kind = bracketKind(discipline.fieldSize);
    return kind ? hall.displays.open<KoFeld>(hall, *kind, discipline, font, View::FirstRound) : nullptr;
}

KoFeld* KoFeld::openSecondRound(display::Hall& hall, const exchange::DisciplineEntry& discipline,
                                BracketFont font)
{
    // Dereferenced unchecked, which holds as long as the table has its row for 32. The discipline
    // keeps its own field size, while ausschn() answers 32.
    return hall.displays.open<KoFeld>(hall, *bracketKind(32), discipline, font, View::SecondRound);
}

// m_geometry must stay declared before m_options and m_face, which read its metrics while being
// initialised. The folder and the table-call switch are taken over here, so a later change in the
// hall's state does not reach an open window. The timer's lambda uses m_lamp only when it fires;
// addControls has set it by then.
KoFeld::KoFeld(display::Hall& hall, const BracketKind& kind, const exchange::DisciplineEntry& discipline,
               BracketFont font, View view)
    : DisplayWindow("Form_KO_Feld"),
      m_kind(kind),
      m_geometry(kind, font),
      m_font(font),
      m_discipline(discipline),
      m_extern_path(hall.state.extern_path_2.trimmed()),
      m_options{hall.state.ko_tisch_aus, m_geometry.metrics().namePoints, view},
      m_face(kind, m_geometry.metrics().namePoints),
      m_lampTimer(desktop::makeTimer(this, "Timer_LED", [this] { m_lamp->setColor(theme::lampOff); }))
{
    setWindowTitle(discipline.title);
    setFullSize(m_geometry.size());
    m_lampTimer->setSingleShot(true);
    addControls();
    canvas()->installEventFilter(this);
    m_face.disz_txt = discipline.title.trimmed();
    showBoard(bracketBoard(m_geometry, m_face));
}

void KoFeld::addControls()
{
    m_lamp = new desktop::Lamp(canvas(), "Shape_LED", theme::lampOff);
    m_lamp->setGeometry(m_geometry.lamp());
    if (m_kind.ausschn != 64)
        return;
    auto* button = new display::BoardButton(
        canvas(), {"Cmd_32er_Um", " 32er ",
                   "Handumschaltung auf 32er Feld. ( ACHTUNG Umschaltung verzögert: Aktualisierung beim "
                   "nächsten Refresh.)"});
    button->setGeometry(m_geometry.button());
    // Only leaves a request for whoever polls umsch_32er(); this class never takes it back.
    connect(button, &QPushButton::clicked, this, [this] { m_umsch_32er = true; });
}

void KoFeld::feld_anzeigen()
{
    // Cleared first, so that each early return below reports no quarter-final.
    m_quarterFinalReached = false;
    const QString path = exchange::inFolder(m_extern_path, exchange::drawTableFile);
    // Captures path by reference and so may only be called within this redraw. The callback given
    // to whenKnown captures just the window and starts the redraw over from the top.
    const auto waitForTheShare = [this, &path] {
        // Not yet known is no loss: the picture stays, without message or lamp, until the table
        // has come; the knockout refresh meanwhile counts this redraw as failed.
        m_redrawFailed = true;
        exchange::whenKnown(this, {path}, [this] { feld_anzeigen(); });
    };
    const exchange::Known known = exchange::lookAt(path);
    if (known == exchange::Known::Pending)
        return waitForTheShare();
    if (known == exchange::Known::Missing) {
        m_redrawFailed = true;
        const bool tell = m_zeit_fehlt == 0;
        // Advanced before the message, because no member may be touched after it. The count runs 0
        // to 5 and wraps, so redraws 1, 7 and 13 of an unbroken row tell the user.
        m_zeit_fehlt = (m_zeit_fehlt + 1) % redrawsPerMessage;
        if (tell) // the last thing: this window may be gone when the box is
            desktop::showMessage(missingDrawTable(m_kind.missingMessageTime));
        return;
    }
    // One table found ends the row, and the next time it is missing the message comes at once.
    m_zeit_fehlt = 0;

    const Result<exchange::Draw> draw = exchange::readTableWithRetry(path).then(
        [this](const dbase::Table& table) { return exchange::parseDiscipline(table, m_discipline.code); });
    // The path may be known while the read is still pending; that counts as waiting, not as a
    // failure to read.
    if (!draw && draw.failure().kind == Failure::Kind::Pending)
        return waitForTheShare();
    m_redrawFailed = !draw;
    if (!draw)
        return; // the window keeps its last good picture until the next tick
    // The table was read but holds no records of this discipline. That is a successful redraw,
    // with an emptied bracket and a lamp flash.
    if (draw->size() == 0) {
        brackets::feld_leeren(m_kind, m_face);
        // Set after the emptying, which clears the title too.
        m_face.disz_txt = m_discipline.code + m_kind.missingSuffix;
    } else {
        // Written on every redraw, since an earlier one may have left the code and suffix in its
        // place.
        m_face.disz_txt = m_discipline.title;
        m_quarterFinalReached = fillBracket(m_kind, *draw, m_options, m_face);
    }
    showBoard(bracketBoard(m_geometry, m_face));
    flash(theme::lampRedrawn, 600ms);
}

void KoFeld::feld_leeren()
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments. The title stays empty until the next feld_anzeigen.
    brackets::feld_leeren(m_kind, m_face);
    showBoard(bracketBoard(m_geometry, m_face));
}

void KoFeld::signalMissingDrawTable()
{
    flash(theme::lampRed, 1000ms);
}

void KoFeld::flash(QColor colour, std::chrono::milliseconds duration)
{
    m_lamp->setColor(colour);
    // Starting a running timer restarts it, so a second flash replaces the first and lasts its
    // full time.
    m_lampTimer->start(duration);
}

bool KoFeld::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas() || event->type() != QEvent::ContextMenu || !m_kind.notesOnRightClick)
        return DisplayWindow::eventFilter(watched, event);
    const auto* click = static_cast<QContextMenuEvent*>(event);
    for (const int half : {0, 1}) {
        // The count of halves has to be tested first: a tree window stores one area, and
        // resultArea(1) would throw from at().
        if (half < (m_kind.halves ? 2 : 1) && m_geometry.resultArea(half).contains(click->pos())) {
            constexpr int noteTime = 1500;
            QToolTip::showText(click->globalPos(), " Menü: --> auf Spieler klicken !", canvas(), {},
                               noteTime);
            // Swallows the click; one outside the results goes on to the canvas.
            return true;
        }
    }
    return false;
}

} // namespace brackets
