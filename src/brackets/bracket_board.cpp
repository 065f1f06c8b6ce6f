/*
 * Joins the two halves of a bracket into one board: the geometry says where each element stands,
 * the face what it shows and in which colour. bracketBoard() starts from the panels and lines of
 * the tree, then adds headings, seed numbers, names, results and title, and the third-place box at
 * the end if there is one.
 */
#include "brackets/bracket_board.h"

namespace brackets {
namespace {

namespace theme = desktop::theme;
using display::Align;
using display::Text;

// A size set in the label itself wins over `points`: a label with 10 is drawn at 10, one with 0
// takes the caller's size. The labels of the third-place box are filled without a size and so get
// the 9 given there.
Text nameText(const QString& name, const Shown& shown, QRect box, int points)
{
    return {name, shown.text, box, {shown.points > 0 ? shown.points : points, shown.color}};
}

void addThirdPlace(display::Board& board, const ThirdPlaceGeometry& place, const BracketFace& face,
                   const Metrics& metrics)
{
    // The box keeps the design's text in both layouts.
    constexpr int points = 9;
    board.panels.push_back({"Cont_Platz3", place.box, theme::stripe, 6, theme::connector});
    board.lines.push_back({"Linie_Platz3", place.divider, theme::connector, 1});
    const ThirdPlaceFace& box = face.platz3;
    board.texts.push_back({"Lbl_Platz3",
                           "Platz 3",
                           place.caption,
                           {metrics.resultPoints, theme::heading, Align::Left, QFont::Bold}});
    board.texts.push_back(nameText("F65", box.first, place.first, points));
    board.texts.push_back(nameText("F67", box.second, place.second, points));
    board.texts.push_back(nameText("F66", box.winner, place.winner, points));
    board.texts.push_back({"E66", box.result, place.result, {metrics.resultPoints, theme::mutedText}});
}

} // namespace

display::Board bracketBoard(const BracketGeometry& geometry, const BracketFace& face)
{
    const BracketKind& kind = geometry.kind();
    const Metrics& metrics = geometry.metrics();
    // Both are needed, since fillBracket() sets `shown` from the draw without asking whether this
    // kind has a box. The result also moves the headings and the title, so all of them must use
    // the same value.
    const bool withBox = kind.thirdPlaceBox && face.platz3.shown;

    display::Board board{geometry.size(), geometry.panels(), geometry.lines(), {}};
    // Only a capacity: for 32 entries with 63 labels it makes room for 126 + 32 + 16 = 174 texts.
    board.texts.reserve(2 * kind.lastLabel() + kind.ausschn + 16);

    const std::vector<Caption>& captions =
        face.secondRoundCaptions ? kind.secondRoundCaptions : kind.captions;
    for (int i = 0; i < std::ssize(captions); ++i)
        board.texts.push_back({captions[i].name,
                               captions[i].text,
                               geometry.captionBox(i, withBox),
                               {metrics.captionPoints, theme::heading}});
    for (int j = 1; j <= kind.ausschn; ++j)
        board.texts.push_back({"SNr" + QString::number(j),
                               face.seeds[j],
                               geometry.seedBox(j),
                               {metrics.namePoints, theme::mutedText, Align::Right}});
    // Counted from 1 because the index is also the number in the label's name; element 0 of the
    // face's lists is unused.
    for (int k = 1; k <= kind.lastLabel(); ++k) {
        if (kind.hasLabel(k))
            board.texts.push_back(
                nameText("F" + QString::number(k), face.names[k], geometry.nameBox(k), metrics.namePoints));
    }
    // Results stand only under even numbers. firstRound() stores the result of record m under 2m,
    // so that of record 3 appears as E6.
    for (int k = 2; k <= kind.lastLabel(); k += 2) {
        if (kind.hasResult(k))
            board.texts.push_back({"E" + QString::number(k),
                                   face.results[k],
                                   geometry.resultBox(k),
                                   {metrics.resultPoints, theme::mutedText}});
    }
    board.texts.push_back({"disz_txt",
                           face.disz_txt,
                           geometry.titleBox(withBox),
                           {metrics.titlePoints, theme::title, Align::Left, QFont::Bold}});
    if (withBox)
        addThirdPlace(board, geometry.thirdPlace(), face, metrics);
    return board;
}

} // namespace brackets
