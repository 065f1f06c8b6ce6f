/*
 * Turns place lists into the bytes of a mail merge file in two steps. The functions that make rows
 * pick the open places and set out plain fields; mergeBytes() then puts the header in front,
 * quotes where needed and encodes the whole text. A doubles pair also passes through
 * doublesTitle(), pairName() and clubPair(), since each order of the pair needs its own name and
 * club text. No state is kept between calls, and no tick is changed here.
 */
#include "winners/mail_merge.h"

#include "dbase/code_page.h"

namespace winners {
namespace {

// Counted with the " / " between the clubs, so two clubs of 45 characters together still stand in
// full.
constexpr int longestClubPair = 48;
constexpr int longestShortenedPair = 45;
constexpr int shortenedClub = 42;

QString join(const QString& first, const QString& second)
{
    return first + " / " + second;
}

/// The club up to the separator at the 1-based position and one character after it, and a point.
QString cut(const QString& club, qsizetype position)
{
    return club.left(position + 1) + '.';
}

// Cuts the longer club behind its last separator and leaves the other whole; of two equally long
// ones the player's is cut. In "TTC Muster-Stadt" the hyphen is character 11, so cut() gives "TTC
// Muster-S.". The limit is compared with the whole club's length plus that position, without the "
// / ", the kept letter and the point. Nothing comes back when the longer club lacks the separator,
// even if the shorter one has it.
std::optional<ClubPair> shortenAt(const QString& s, const QString& p, QChar separator)
{
    const qsizetype hs = s.lastIndexOf(separator) + 1;
    const qsizetype hp = p.lastIndexOf(separator) + 1;
    if (p.size() > s.size()) {
        if (hp > 0 && s.size() + hp <= longestShortenedPair)
            return ClubPair{join(s, cut(p, hp)), join(cut(p, hp), s)};
    } else if (hs > 0 && p.size() + hs <= longestShortenedPair) {
        return ClubPair{join(cut(s, hs), p), join(p, cut(s, hs))};
    }
    return std::nullopt;
}

/// "M. Muster / E. Beispiel"
QString pairName(const Person& first, const Person& second)
{
    const auto initial = [](const Person& person) {
        const QString firstName = person.firstName.trimmed();
        // A missing first name leaves a blank before the point.
        return firstName.isEmpty() ? QString(' ') : firstName.left(1);
    };
    return initial(first) + ". " + first.surname.trimmed() + " / " + initial(second) + ". "
           + second.surname.trimmed();
}

/// A field that would shift the columns, or look like a quoted one, is quoted; the word processor
/// reads it back unchanged.
QString field(const QString& text)
{
    if (!text.contains(';') && !text.contains('\n') && !text.contains('\r') && !text.startsWith('"'))
        return text;
    // Quotes inside are doubled: A "B";C becomes "A ""B"";C".
    return '"' + QString(text).replace("\"", "\"\"") + '"';
}

QByteArray mergeBytes(const QString& header, const std::vector<MergeRow>& rows)
{
    QString text = header + '\r';
    for (const MergeRow& row : rows) {
        text += "\r\n";
        QStringList fields;
        for (const QString& value : row)
            fields << field(value);
        text += fields.join(';');
    }
    return dbase::encode(text);
}

} // namespace

QString placesMergeFile(const QString& listName)
{
    return "__" + listName + "_Urkunden_Daten.csv";
}

QString doublesTitle(QString title)
{
    // The order counts: a form with its space is replaced before the one without, so "Dopp.
    // Herren" gets one space and not two, while "Dopp.Herren" still gets its own.
    static const std::array<std::pair<QString, QString>, 9> words{{
        {"Dopp. ", "Doppel "},
        {"Dopp.", "Doppel "},
        {"Dop. ", "Doppel "},
        {"Dop.", "Doppel "},
        {"Mädche ", "Mädchen "},
        {"Mädch ", "Mädchen "},
        {"Mädch.", "Mädchen "},
        {"Mäd. ", "Mädchen "},
        {"Mäd.", "Mädchen "},
    }};
    for (const auto& [abbreviation, word] : words)
        title.replace(abbreviation, word);
    return title;
}

ClubPair clubPair(const QString& playerClub, const QString& partnerClub)
{
    const QString s = playerClub.trimmed();
    const QString p = partnerClub.trimmed();
    if (s == p)
        return {s, s};
    if (join(s, p).size() <= longestClubPair)
        return {join(s, p), join(p, s)};

    if (const std::optional<ClubPair> hyphens = shortenAt(s, p, '-'))
        return *hyphens;
    const qsizetype hs = s.lastIndexOf('-') + 1;
    const qsizetype hp = p.lastIndexOf('-') + 1;
    // No length is checked here: once both clubs have a hyphen both are cut, and the slash is not
    // tried.
    if (hs > 0 && hp > 0)
        return {join(cut(s, hs), cut(p, hp)), join(cut(p, hp), cut(s, hs))};
    if (const std::optional<ClubPair> slashes = shortenAt(s, p, '/'))
        return *slashes;
    // The club that leads is cut to 42 characters; the second stays whole.
    return {join(s.left(shortenedClub), p), join(p.left(shortenedClub), s)};
}

std::vector<MergeRow> knockoutMergeRows(const WinnersList& disciplines)
{
    std::vector<MergeRow> rows;
    for (const DisciplinePlaces& discipline : disciplines) {
        for (int place = 0; place < placesShown; ++place) {
            const Place& holder = discipline.places[place];
            if (holder.done)
                continue;
            const Person& player = holder.player;
            const Person& partner = holder.partner;
            if (!discipline.doubles) {
                rows.push_back({discipline.title.trimmed(), placeText(place),
                                (player.firstName.trimmed() + ' ' + player.surname.trimmed()).trimmed(),
                                player.club.trimmed()});
                continue;
            }
            if (player.surname.trimmed().isEmpty() || partner.surname.trimmed().isEmpty())
                continue;
            const QString title = doublesTitle(discipline.title).trimmed();
            const ClubPair clubs = clubPair(player.club, partner.club);
            // Names and clubs turn together, so the partner who leads the name also has the
            // leading club.
            rows.push_back({title, placeText(place), pairName(player, partner), clubs.playerFirst});
            rows.push_back({title, placeText(place), pairName(partner, player), clubs.partnerFirst});
        }
    }
    return rows;
}

std::vector<MergeRow> placesMergeRows(const PlaceList& list)
{
    std::vector<MergeRow> rows;
    for (const PlaceRow& row : list.rows) {
        if (row.hasName() && !row.done)
            rows.push_back({row.placeText() + '.', row.certificateName(), row.club.trimmed()});
    }
    return rows;
}

std::vector<MergeRow> knockoutTestRows()
{
    return {{"Herren A", "1.", "Konrad Mustermann", "TTC Musterstadt"},
            {"Doppel Herren C", "2.", "B. Beispiel / E. Exempel", "SV Beispieldorf"},
            {"Doppel Herren C", "2.", "E. Exempel / B. Beispiel", "SV Beispieldorf"}};
}

std::vector<MergeRow> placesTestRows()
{
    return {{"1.", "Konrad Mustermann", "TTC Musterstadt"}, {"2.", "Erika Beispiel", "SV Beispieldorf"}};
}

QByteArray knockoutMergeBytes(const std::vector<MergeRow>& rows)
{
    // These names stand for the four fields of knockoutMergeRows(), in the same order; change both
    // together.
    return mergeBytes("Disziplin;Platz;Name;Verein", rows);
}

QByteArray placesMergeBytes(const std::vector<MergeRow>& rows)
{
    return mergeBytes("Platz;Name;Verein", rows);
}

} // namespace winners
