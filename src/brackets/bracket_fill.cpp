#include "brackets/bracket_fill.h"

namespace brackets {
namespace {

namespace theme = desktop::theme;
using exchange::Draw;
using exchange::DrawEntry;
using exchange::DrawRecord;
using exchange::recordLevel;

/// The colour of an entry: blue for a seed that the office marks, green, light red while it plays,
/// and else `plain`.
QColor colourOf(const DrawEntry& entry, QColor plain)
{
    if (entry.blue)
        return theme::blueName;
    if (entry.green)
        return theme::greenName;
    if (entry.playing)
        return theme::redName;
    return plain;
}

/// The label of the node that the winner of a running match will take names the match's table
/// instead. Walking the records in order, the first player of a match at level L comes before the
/// match's own record, and that before the second player; the marker is the level that the match
/// of the first player found will fill.
class TableCall {
public:
    TableCall(const FillOptions& options, bool firstRound)
        : m_shown(options.hints == display::TableHints::Shown),
          m_points(options.namePoints == 9 ? 9 : 10),
          m_firstRound(firstRound)
    {
    }

    /// After the label of the record's winner is written.
    void apply(const DrawRecord& record, int level, Shown& label)
    {
        if (record.winner.playing)
            m_marker = m_marker != 0 ? 0 : level + 1;
        const bool runningFirstRound = m_firstRound && record.drawn.playing && level == 1;
        if (m_shown && (m_marker == level || runningFirstRound)) {
            label = {"< Tisch " + record.table, theme::tableCall, m_points};
            // The second player of the match must place no second call; no level reaches 10.
            m_marker = level == 1 ? 0 : 10;
        }
    }

private:
    bool m_shown;
    int m_points;
    bool m_firstRound; ///< a running first-round match calls its table into its pair's winner
    int m_marker = 0;
};

class Filler {
public:
    Filler(const BracketKind& kind, const Draw& draw, const FillOptions& options, BracketFace& face)
        : m_kind(kind),
          m_draw(draw),
          m_options(options),
          m_face(face)
    {
    }

    /// Entries of the draw, winners and results in the labels of their own records.
    void firstRound(int records)
    {
        TableCall call(m_options, true);
        const int final = records / 2;
        for (int m = 1; m <= std::min(records, m_draw.size()); ++m) {
            const DrawRecord& record = m_draw.record(m);
            entry(2 * m - 1, record.drawn);
            if (m == records)
                break; // the match for third place has a box of its own
            Shown& label = winner(2 * m, record);
            m_face.results[2 * m] = record.result.trimmed();
            const bool decided = m == final && record.winner.hasText();
            if (decided && m_kind.winnerBeforeCall)
                label.color = theme::winner;
            call.apply(record, recordLevel(m), label);
            if (decided && !m_kind.winnerBeforeCall)
                label.color = theme::winner;
        }
    }

    /// One round later than the draw: label F`m` shows the winner of record m.
    void secondRound(int labels, QColor winnerColour, bool firstRoundCalls, bool winnerBeforeCall)
    {
        TableCall call(m_options, firstRoundCalls);
        const int final = (labels + 1) / 2;
        for (int m = 1; m <= std::min(labels, m_draw.size()); ++m) {
            const DrawRecord& record = m_draw.record(m);
            Shown& label = winner(m, record);
            const bool decided = m == final && record.winner.hasText();
            if (decided && winnerBeforeCall)
                label.color = winnerColour;
            call.apply(record, recordLevel(m), label);
            if (decided && !winnerBeforeCall)
                label.color = winnerColour;
            if (m % 2 == 0)
                m_face.results[m] = record.result.trimmed();
            else if (m_kind.showsSeeds)
                m_face.seeds[(m + 1) / 2] =
                    record.seed == 0 ? " " : QString::number(record.seed).rightJustified(10);
        }
    }

    /// Until the KO program enters the byes, each pair of the field of 8 shows its one entry.
    void entriesOfAFieldOf8()
    {
        for (int m = 1; m <= std::min(2 * m_kind.ausschn, m_draw.size()); ++m) {
            if (m_draw.record(m).drawn.hasText())
                entry(m % 2 == 1 ? m : m - 1, m_draw.record(m).drawn);
        }
    }

    /// Up to the round of 16; the fourth column only names the tables of its running matches.
    bool halves()
    {
        constexpr int quarterFinal = 8;
        TableCall call(m_options, true);
        bool quarterFinalReached = false;
        for (int m = 1; m <= std::min(m_kind.ausschn, m_draw.size()); ++m) {
            const DrawRecord& record = m_draw.record(m);
            entry(2 * m - 1, record.drawn);
            const int k = 2 * m;
            if (m == m_kind.ausschn)
                break;
            if (k % quarterFinal != 0) {
                Shown& label = winner(k, record);
                m_face.results[k] = record.result.trimmed();
                call.apply(record, recordLevel(m), label);
                continue;
            }
            quarterFinalReached = quarterFinalReached || record.winner.hasText();
            if (k % (2 * quarterFinal) == quarterFinal) {
                Shown& label = m_face.names[k];
                label = {QString(), label.color, m_options.namePoints};
                call.apply(record, recordLevel(m), label);
            }
        }
        return quarterFinalReached;
    }

    /// The two losers of the semi-finals of a discipline of `records`, and their match.
    void thirdPlace(int records)
    {
        ThirdPlaceFace& box = m_face.platz3;
        box.shown = m_draw.record(m_draw.size()).marksThirdPlace;
        if (!box.shown)
            return;
        const DrawRecord& match = m_draw.record(records);
        const QColor colour = colourOf(match.winner, theme::softText);
        const auto loserOf = [&](int final) {
            const QString name = m_draw.record(final).winner.hasText()
                                     ? m_draw.loserOf(final).winner.text.trimmed()
                                     : QString();
            return Shown{name, colour};
        };
        box.first = loserOf(records / 4);
        box.second = loserOf(3 * records / 4);
        if (match.winner.playing) {
            // Shown whatever the switch of the table calls says.
            box.winner = {"< Tisch " + match.table, theme::tableCall};
            box.result.clear();
        } else {
            box.winner = {match.winner.text.trimmed(), theme::softText};
            box.result = match.result.trimmed();
        }
    }

private:
    void entry(int k, const DrawEntry& entry)
    {
        Shown& label = m_face.names[k];
        label.text = entry.text.trimmed();
        label.color = colourOf(entry, theme::text);
    }

    Shown& winner(int k, const DrawRecord& record)
    {
        Shown& label = m_face.names[k];
        label = {record.winner.text.trimmed(), colourOf(record.winner, theme::text), m_options.namePoints};
        return label;
    }

    const BracketKind& m_kind;
    const Draw& m_draw;
    const FillOptions& m_options;
    BracketFace& m_face;
};

} // namespace

BracketFace::BracketFace(const BracketKind& kind, int namePoints)
    : names(kind.lastLabel() + 1, Shown{.points = namePoints}),
      results(kind.lastLabel() + 1),
      seeds(kind.ausschn + 1)
{
    for (int j = 1; j <= kind.ausschn; ++j)
        seeds[j] = QString::number(j);
}

void feld_leeren(const BracketKind& kind, BracketFace& face)
{
    face.disz_txt.clear();
    for (int k = 1; k <= kind.lastLabel(); ++k) {
        if (k % 2 == 1 || kind.hasResult(k)) {
            face.names[k].text.clear();
            face.results[k].clear();
        }
    }
}

bool fillBracket(const BracketKind& kind, const Draw& draw, const FillOptions& options, BracketFace& face)
{
    Filler filler(kind, draw, options, face);
    switch (kind.ausschn) {
    case 8: {
        const int records = 2 * kind.ausschn;
        filler.thirdPlace(records);
        bool byesEntered = false;
        for (int m = 1; m < records; m += 2)
            byesEntered = byesEntered || draw.record(m).winner.hasText();
        if (byesEntered)
            filler.secondRound(kind.lastLabel(), theme::winner, true, kind.winnerBeforeCall);
        else
            filler.entriesOfAFieldOf8();
        return false;
    }
    case 64:
        return filler.halves();
    default: {
        const bool secondRound = options.view == View::SecondRound;
        const int records = secondRound ? 2 * kind.ausschn : kind.ausschn;
        filler.thirdPlace(records);
        face.secondRoundCaptions = secondRound;
        if (secondRound)
            filler.secondRound(kind.lastLabel(), theme::tableCall, false, false);
        else
            filler.firstRound(records);
        return false;
    }
    }
}

} // namespace brackets
