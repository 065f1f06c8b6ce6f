/*
 * Keeps one final-round window up to date from its table on the share. A timer tick enters
 * top_refresh(), which lets m_ftime decide whether to call draw(); the switch setters and
 * feld_anzeigen() call draw() directly. A successful draw() reads the table, cuts out the section
 * for the current view and discipline, stores the result in m_picture and ends in showPicture(),
 * which builds the whole board anew from the stored state. Side, half, colours and picture are
 * therefore members that must be set before drawing. The controls must exist before the first
 * board is built, because the header is measured from them.
 */
#include "finals/ko_feld_spez.h"

#include "desktop/lamp.h"
#include "display/board_controls.h"
#include "exchange/paths.h"
#include "exchange/share_reading.h"
#include "finals/bracket_geometry.h"
#include "finals/choice_picture.h"
#include "finals/option_group.h"

namespace finals {
namespace {

using namespace std::chrono_literals;
namespace theme = desktop::theme;
using display::Align;

constexpr int controlsTop = 8;
constexpr int controlsHeight = 26;
// The lamp, and a long heading in a window without switches, are placed by this width too, so a
// wider button moves them left.
constexpr int closeWidth = 92;
constexpr QColor dark{0, 0, 0};
/// The name of the side shown, left of its switch (Top 24 B and the round of 16).
constexpr int sideNameWidth = 100;

// The colours of the side switch, men or main round first.
constexpr std::array<QColor, 2> optionGround = {QColor(255, 255, 0), QColor(255, 128, 64)};
// Ground of the side boxes, whose text stays dark; the stronger tones of the next pair colour text
// that stands without such a box.
constexpr std::array<QColor, 2> sideLabelGround = {QColor(255, 255, 128), QColor(255, 185, 185)};
constexpr std::array<QColor, 2> sideLabelText = {QColor(255, 255, 0), QColor(255, 149, 43)};
constexpr std::array<QColor, 2> placeHeadingsGround = {QColor(255, 255, 128), QColor(255, 204, 204)};

} // namespace

// The frame supplies the starting values, so m_round has to be declared before the members that
// read it. The lamp timer's callback uses m_lamp only when it fires, by which time addControls()
// has created it.
Form_KO_Feld_Spez::Form_KO_Feld_Spez(display::Hall& hall, FinalKind kind)
    : DisplayWindow("FORM_KO_FELD_SPEZ"),
      m_round(finalRound(kind)),
      m_extern_path(hall.state.extern_path),
      m_aktiv_d_0(m_round.frame.firstDiscipline),
      m_headingColour(theme::title),
      m_sideLabelColour(sideLabelText[0]),
      m_sideLabelGround(sideLabelGround[0]),
      m_placeHeadingsGround(placeHeadingsGround[0]),
      m_sideText(m_round.frame.sideNames[0]),
      m_timer(desktop::makeTimer(this, "Timer1", [this] { top_refresh(); })),
      m_lampTimer(desktop::makeTimer(this, "Timer_Led", [this] { m_lamp->hide(); }))
{
    setWindowTitle(m_round.caption);
    setFullSize(m_round.size);
    if (m_round.frame.widest)
        setMaximumWidth(*m_round.frame.widest);
    // Filled in before the first draw(), so that a table that is pending or unreadable leaves
    // these texts standing.
    if (!m_round.frame.resultsBeforeDrawing.isEmpty()) {
        for (const QString& label : labelsOf(kind).results)
            m_picture.results[label] = m_round.frame.resultsBeforeDrawing;
    }
    // One timeout ends one flash; a repeating timer would go on firing after the lamp is out.
    m_lampTimer->setSingleShot(true);
    addControls();
    draw();
    // draw() shows nothing when the table is pending or its read fails. This call still brings up
    // the empty bracket with its captions and header.
    showPicture();
}

void Form_KO_Feld_Spez::addControls()
{
    const Frame& frame = m_round.frame;
    const int width = m_round.size.width();
    auto* closeArea = new QWidget(canvas());
    closeArea->setObjectName(frame.closeGroup);
    // Positions count from the right edge of the kind's nominal size. At a width of 1000 the close
    // area spans 900 to 992 and the lamp 874 to 892, which leaves 8 pixels between them.
    closeArea->setGeometry(width - closeWidth - 8, controlsTop, closeWidth, controlsHeight);
    auto* close = new display::BoardButton(closeArea, {frame.closeButton, "BEENDEN"});
    close->resize(closeArea->size());
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_lamp = new desktop::Lamp(canvas(), frame.lamp, theme::lampGreen);
    m_lamp->setGeometry(width - closeWidth - 34, controlsTop + 4, 18, 18);
    m_lamp->hide();
    if (!frame.unusedLamp.isEmpty()) {
        auto* unused = new desktop::Lamp(canvas(), frame.unusedLamp, theme::lampGreen);
        unused->hide();
    }

    // Without switches m_sides and m_halves stay null. The option setters then return at once and
    // the view stays on its first side.
    if (frame.switchesLeft)
        addSwitches(*frame.switchesLeft);
}

void Form_KO_Feld_Spez::addSwitches(int left)
{
    m_sides = new OptionGroup(canvas(), "Option_M_W");
    m_sides->setGeometry(left, controlsTop, 46, controlsHeight);
    connect(m_sides, &OptionGroup::chosen, this, &Form_KO_Feld_Spez::setOption_M_W);
    auto* picture = new ChoicePicture(canvas(), m_round.frame.picture);
    picture->move(left + 50, 2);
    // The picture is a second way to choose the side. Both routes end in setOption_M_W(), which
    // also moves the option button, so the two cannot disagree.
    connect(picture, &ChoicePicture::chosen, this, &Form_KO_Feld_Spez::setOption_M_W);

    if (m_round.frame.halves != Halves::None) {
        m_halves = new OptionGroup(canvas(), "Option_ob_un", {" 1 -24", "25-48"});
        m_halves->setGeometry(left + 118, controlsTop - 1, 136, controlsHeight + 2);
        // A hidden group still exists and is recoloured with the side, but setOption_ob_un()
        // refuses to act on it.
        m_halves->setVisible(m_round.frame.halves == Halves::Shown);
        connect(m_halves, &OptionGroup::chosen, this, &Form_KO_Feld_Spez::setOption_ob_un);
    }
    // Comes last because it dereferences m_sides and colours m_halves if there is one. It draws
    // nothing itself; the constructor does that next.
    applySide(1);
}

QString Form_KO_Feld_Spez::tablePath() const
{
    return exchange::inFolder(m_extern_path, m_round.table);
}

// Goes round m_ftime and drops the outcome, so a call from an opener flashes no lamp.
void Form_KO_Feld_Spez::feld_anzeigen()
{
    draw();
}

int Form_KO_Feld_Spez::option_M_W() const
{
    return m_sides ? m_sides->value() : 1;
}

void Form_KO_Feld_Spez::setOption_M_W(int value)
{
    if (!m_sides || (value != 1 && value != 2))
        return;
    // Checking a button from code raises no click, so this does not come back here through the
    // chosen signal.
    m_sides->setValue(value);
    applySide(value);
    // Must precede draw(), which selects both the records and the captions by m_view.
    m_view.secondSide = value == 2;
    draw();
}

// Needs m_sides and a value of 1 or 2, which becomes index 0 or 1 into the colour pairs. The
// option groups change colour at once; the header and caption colours are only stored and appear
// with the next showPicture().
void Form_KO_Feld_Spez::applySide(int value)
{
    const int i = value - 1;
    m_sides->setGround(optionGround[i]);
    if (m_halves)
        m_halves->setGround(optionGround[i]);
    m_sideText = m_round.frame.sideNames[i];
    m_sideLabelGround = sideLabelGround[i];
    m_placeHeadingsGround = placeHeadingsGround[i];
    // Otherwise the heading keeps the theme's title colour and the side label the first side's
    // colour from the constructor.
    if (m_round.frame.headingFollowsSide) {
        m_headingColour = optionGround[i];
        m_sideLabelColour = sideLabelText[i];
    }
}

void Form_KO_Feld_Spez::setOption_ob_un(int value)
{
    if (!m_halves || m_round.frame.halves != Halves::Shown || (value != 1 && value != 2))
        return;
    m_halves->setValue(value);
    m_view.lowerHalf = value == 2;
    draw();
}

void Form_KO_Feld_Spez::setRefreshPeriod(std::chrono::seconds period)
{
    // std::exchange returns the old flag: false on the first call, which goes on to set the
    // window's own period, and true on later ones, which just restart the timer.
    if (std::exchange(m_refreshIntervalSet, true)) {
        m_timer->start(period);
        return;
    }
    // Multiplies without a further conversion to milliseconds, so the factor carries it: 5 seconds
    // with a factor of 900 give 4500 ms.
    m_refresh_interval = std::chrono::milliseconds(period.count() * m_round.pollFactor);
    m_timer->start(m_refresh_interval);
}

void Form_KO_Feld_Spez::signalMissingDrawTable()
{
    // Seen only while the lamp is lit.
    m_lamp->setColor(theme::lampRed);
    // Restarts the countdown, so a lamp that is already lit goes out one second from now, whatever
    // was left of its flash.
    m_lampTimer->start(1000ms);
}

void Form_KO_Feld_Spez::top_refresh()
{
    // A long wait on the network must not stack ticks.
    m_timer->stop();
    // Only a finished drawing reports true to the watch; missing, pending and failed ones all
    // report false.
    const exchange::Poll outcome = m_ftime.poll(tablePath(), [this] { return draw() == Drawing::Drawn; });
    if (outcome == exchange::Poll::Missing)
        flash(theme::lampRed, 2000ms);
    else if (outcome == exchange::Poll::Updated)
        flash(theme::lampGreen, 1500ms);
    // Not yet known is no loss: no lamp, the picture stays, and the poll runs again as soon as the
    // share has answered.
    const auto pollWhenKnown = [this](const QString& path) {
        exchange::whenKnown(this, {path}, [this] { top_refresh(); });
    };
    if (outcome == exchange::Poll::Pending)
        pollWhenKnown(tablePath());

    // The places name the players from the copy of their table, which follows its own changes.
    if (m_round.frame.placeList && outcome != exchange::Poll::Missing) {
        // Checked after the main poll, so a table drawn a moment ago may have used the older
        // names. An updated copy therefore draws once more within the same tick.
        const QString players = exchange::inFolder(m_extern_path, exchange::top24aPlayersFile);
        const exchange::Poll copied = m_players.update(players);
        if (copied == exchange::Poll::Updated)
            draw();
        else if (copied == exchange::Poll::Pending)
            pollWhenKnown(players);
    }
    // Runs on every outcome, since the timer was stopped on entry; without it polling would end.
    // The period counts from the end of the poll, not from its start.
    m_timer->start(m_refresh_interval);
}

Form_KO_Feld_Spez::Drawing Form_KO_Feld_Spez::draw()
{
    switch (exchange::lookAt(tablePath())) {
    case exchange::Known::Missing:
        // Only the results go; the rest of m_picture, such as the heading and the names, stays on
        // the board. Windows without this setting keep their whole last picture.
        if (m_round.frame.blanksResultsFirst) {
            m_picture.results.clear();
            showPicture();
        }
        return Drawing::Missing;
    case exchange::Known::Pending:
        return waitToDraw();
    case exchange::Known::Present:
        break;
    }
    // A failed read changes nothing: the next poll tries again.
    const auto records = exchange::readTableWithRetry(tablePath()).then(exchange::parseSlotTable);
    // Has to come before the general failure test: a pending read also has no records, and would
    // otherwise return Failed without arranging the wait. It can occur even though lookAt() has
    // just found the table.
    if (!records && records.failure().kind == Failure::Kind::Pending)
        return waitToDraw();
    if (!records)
        return Drawing::Failed;

    const std::vector<exchange::SlotRecord> section = sectionOf(m_round.kind, *records, m_view, m_aktiv_d_0);
    drawSection(m_round.kind, section, m_picture);
    if (m_round.frame.placeList) {
        // If the copy of the players cannot be read, an empty list stands in for it and the
        // bracket is drawn all the same.
        const auto players = exchange::readTable(top24aPlayersCopy).then(exchange::parseFinalPlayers);
        m_places = top24aPlaces(section, players.valueOr({}).list);
        // The list on the screen does not depend on it; the next drawing writes it again.
        (void)exchange::writeTable(top24aPlacesFile, placeTable(m_places), exchange::Durability::Scratch);
    }
    showPicture();
    return Drawing::Drawn;
}

/// A draw that the share has not yet answered keeps the picture and comes as soon as it has. A poll
/// that waits replaces this wait by its own.
Form_KO_Feld_Spez::Drawing Form_KO_Feld_Spez::waitToDraw()
{
    exchange::whenKnown(this, {tablePath()}, [this] { draw(); });
    return Drawing::Pending;
}

void Form_KO_Feld_Spez::showPicture()
{
    // Reads no table, so it can also serve before the first successful drawing and after the
    // results are blanked.
    showBoard(finalBoard(m_round.kind, captionsOf(m_round.kind, m_view), m_picture, extras()));
}

BoardExtras Form_KO_Feld_Spez::extras() const
{
    BoardExtras extras;
    addHeader(extras);
    for (const QString& caption : m_round.frame.sideCaptions)
        extras.captionGrounds[caption] = m_placeHeadingsGround;
    if (m_round.frame.placeList)
        addPlaceList(extras);
    return extras;
}

void Form_KO_Feld_Spez::addHeader(BoardExtras& extras) const
{
    const Frame& frame = m_round.frame;
    // The width is chosen so that the heading, which starts at 8, stops short of its neighbour.
    // With the switch at 600 the side name starts at 496 and the heading is 480 wide, ending at
    // 488. With no switch in a window 1000 wide it is 852 wide and ends at 860, before the lamp at
    // 874.
    if (!frame.headingName.isEmpty()) {
        // A long heading ends before the name of the round shown, or before the lamp.
        const int headingWidth =
            frame.longHeading ? (m_sides ? sideNameLeft() : m_round.size.width() - closeWidth - 40) - 16
                              : 130;
        extras.texts.push_back({frame.headingName,
                                m_picture.heading.value_or(frame.heading),
                                QRect(8, 4, headingWidth, 36),
                                {frame.longHeading ? 15 : 19, m_headingColour, Align::Left, QFont::Bold}});
    }
    if (frame.halves == Halves::Shown) {
        extras.texts.push_back({"Lbl_Plaetze",
                                m_view.lowerHalf ? "Plätze  25 - 48" : "Plätze  1 - 24",
                                QRect(146, 8, 140, 26),
                                {13, theme::heading, Align::Left, QFont::Bold}});
    }
    for (const SideBox& side : frame.sideBoxes) {
        extras.panels.push_back({side.name, side.box, m_sideLabelGround, 4});
        extras.texts.push_back({side.name, m_sideText, side.box, {11, dark, Align::Centre, QFont::Bold}});
    }
    if (!frame.sideLabel.isEmpty()) {
        extras.texts.push_back({frame.sideLabel,
                                m_sideText,
                                QRect(sideNameLeft(), controlsTop, sideNameWidth, controlsHeight),
                                {12, m_sideLabelColour, Align::Right, QFont::Bold}});
    }
}

// Dereferences m_sides unchecked, so a frame with a sideLabel must also set switchesLeft. A switch
// at 600 gives 496: the name takes 100 pixels and a gap of 4 remains.
int Form_KO_Feld_Spez::sideNameLeft() const
{
    return m_sides->x() - sideNameWidth - 4;
}

// Sets the list under the placement blocks, from their leftmost edge to 8 pixels before the
// window's right edge. Blocks with left edges 300 and 400 and bottoms 350 and 420 put it at left
// 300, top 438. The round needs at least one such block, because left otherwise keeps its starting
// value.
void Form_KO_Feld_Spez::addPlaceList(BoardExtras& extras) const
{
    constexpr int pitch = 18;
    int left = size().width();
    int top = 0;
    for (const Block& block : m_round.blocks) {
        if (block.part != Part::Places)
            continue;
        const QRect area = shapeOf(block, m_round.geometry).area;
        left = std::min(left, area.left());
        top = std::max(top, area.bottom());
    }
    top += 18;
    const int width = m_round.size.width() - 8 - left;
    extras.panels.push_back({"Cont_List", QRect(left - 4, top - 4, width + 8, 26 + pitch * top24aPlaceCount),
                             theme::stripe, 6, theme::grid});
    extras.texts.push_back({"Lbl_Plaetze",
                            "Platz  1 - 24",
                            QRect(left, top, 160, 20),
                            {11, theme::heading, Align::Left, QFont::Bold}});
    const QRect sideBox(left + width - 96, top, 92, 20);
    extras.panels.push_back({"Lbl_m_w2", sideBox, m_sideLabelGround, 4});
    extras.texts.push_back({"Lbl_m_w2", m_sideText, sideBox, {10, dark, Align::Centre, QFont::Bold}});

    // Names get eleven twentieths of what the place column leaves, clubs the rest. A width of 434
    // leaves 400, so the club column starts 252 from the left edge and is 180 wide.
    const int nameWidth = (width - 34) * 11 / 20;
    for (int i = 0; i < top24aPlaceCount; ++i) {
        const int y = top + 24 + i * pitch;
        const QString row = QString::number(i + 1);
        // The index starts at 0, so the shaded rows are places 2, 4, 6 and so on.
        if (i % 2 == 1)
            extras.panels.push_back({"List1_" + row, QRect(left, y, width, pitch), theme::band});
        const PlaceRow& place = m_places[i];
        const QFont::Weight weight = i < 3 ? QFont::Bold : QFont::Normal;
        extras.texts.push_back({"List1_" + row + "_1",
                                place.place,
                                QRect(left, y, 26, pitch),
                                {9, theme::title, Align::Right, QFont::Bold}});
        extras.texts.push_back({"List1_" + row + "_2",
                                place.name,
                                QRect(left + 32, y, nameWidth - 4, pitch),
                                {9, theme::text, Align::Left, weight}});
        extras.texts.push_back({"List1_" + row + "_3",
                                place.club,
                                QRect(left + 32 + nameWidth, y, width - 34 - nameWidth, pitch),
                                {9, theme::mutedText}});
    }
}

// Starting the timer again replaces any time still running, so the latest flash sets when the lamp
// goes out.
void Form_KO_Feld_Spez::flash(QColor colour, std::chrono::milliseconds duration)
{
    m_lamp->setColor(colour);
    m_lamp->show();
    m_lampTimer->start(duration);
}

} // namespace finals
