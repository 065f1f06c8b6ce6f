/*
 * Deals made-up players from fixed pools of surnames, first names and clubs. The constructor
 * shuffles the surnames once; after that, the number of players drawn so far decides which surname
 * and first name come next, and the dice add a club and a rating. Everyone drawn is kept in one
 * list, which serves as that counter and as the source of the table of full names. Both sexes draw
 * from the same pack and the same run of internal numbers.
 */
#include "office/roster.h"

#include <array>

namespace office {
namespace {

constexpr int lowestRating = 1250;
constexpr int highestRating = 1850;
constexpr int firstInternalNumber = 1040001;

// The text is split at single spaces, so each line but the last needs its trailing space: without
// it two names would fuse into one, and a doubled space would give an empty name.
constexpr QStringView surnames =
    u"Müller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Schäfer Koch Bauer "
    u"Richter Klein Wolf Schröder Neumann Schwarz Zimmermann Braun Krüger Hartmann Lange Werner Krause "
    u"Lehmann Köhler Herrmann König Walter Huber Kaiser Fuchs Peters Scholz Möller Weiß Jung Hahn Schubert "
    u"Vogel Friedrich Keller Günther Berger Winkler Roth Lorenz Baumann Albrecht Schuster Ludwig Böhm "
    u"Winter Schumacher Krämer Vogt Stein Jäger Sommer Groß Seidel Brandt Haas Schreiber Graf Dietrich "
    u"Ziegler Kühn Pohl Engel Horn Busch Bergmann Voigt Sauer Pfeiffer Öztürk Yilmaz Nowak Kowalski Nguyen "
    u"Ott Eisenhauer Rößler Häberle Bäuerle Oberländer Würthner Hirschberger Mühlenkamp Großkopf Übelacker "
    u"Schmidt-Rüdenauer Müller-Weißenborn Hohenleitner-Böck";

constexpr QStringView maleNames =
    u"Lukas Jonas Leon Finn Paul Felix Maximilian Tim Jan Niklas Tobias Florian Sebastian Jörg Jürgen "
    u"Björn Sören Uwe Matthias Andreas Stefan Michael Kai Moritz Benedikt Emre René Hans-Günther Dominik "
    u"Philipp Ralf";

constexpr QStringView femaleNames =
    u"Anna Lena Lea Marie Sophie Laura Julia Hannah Emma Mia Katharina Sabine Petra Ute Bärbel Jördis "
    u"Dörte Franziska Nina Sarah Johanna Charlotte Miriam Elif Zoé Ann-Kathrin Theresa Svenja Ida Carolin "
    u"Heike";

struct Club {
    QStringView name;
    QStringView district;
};

constexpr auto clubs = std::to_array<Club>({
    {u"TTC Grünbach", u"Nord"},
    {u"SV Mühlfeld", u"Nord"},
    {u"TSV Lößnau", u"Nord"},
    {u"TTF Blau-Weiß Oberschönach", u"Nord"},
    {u"VfL Eichenau", u"Nord"},
    {u"DJK Sankt Märgen", u"Süd"},
    {u"TV Bärental", u"Süd"},
    {u"SG Höhenried", u"Süd"},
    {u"TTV Rot-Gold Überach", u"Süd"},
    {u"FC Aue", u"Süd"},
    {u"TuS Weißenfeld", u"Ost"},
    {u"SC Tannrode", u"Ost"},
    {u"Post SV Lindau", u"Ost"},
    {u"ESV Königsau", u"Ost"},
    {u"TTG Rübenach", u"West"},
    {u"MTV Jahn 1860", u"West"},
    {u"SpVgg Dürrwangen-Großaltdorf 09", u"West"},
    {u"1. TTC Forst", u"West"},
    {u"TSG Ölbronn", u"Mitte"},
    {u"ASV Käfertal", u"Mitte"},
    {u"TB Neuhausen", u"Mitte"},
    {u"Eintracht Süderbrück", u"Mitte"},
});

} // namespace

Roster::Roster(Dice dice) : m_dice(dice), m_surnames(surnames.toString().split(' '))
{
    m_dice.shuffle(m_surnames);
}

Players Roster::draw(int count, Sex sex)
{
    // next() takes its position from the size of m_drawn, so each player must be stored before the
    // following one is made.
    for (int index = 0; index < count; ++index)
        m_drawn.push_back(next(sex));
    // The iterators are taken after the loop because push_back may move the storage. The caller
    // gets copies and may sort them without disturbing m_drawn.
    return {m_drawn.end() - count, m_drawn.end()};
}

Player Roster::next(Sex sex)
{
    const QList<QStringView> firstNames = (sex == Sex::Male ? maleNames : femaleNames).split(' ');
    const auto serial = qsizetype(m_drawn.size());
    // With 97 surnames, player 100 (counted from 0) gets card 3 on pass 1 and so first name 3 + 1
    // = 4, while player 3 had the same surname with first name 3. A surname returns only after 97
    // draws, so a longer field does repeat some.
    const qsizetype card = serial % m_surnames.size();
    // Each time through the pack, a surname meets the next first name.
    const qsizetype pass = serial / m_surnames.size();
    // The club is rolled before the rating below. Swapping the two rolls would change the players
    // that a given seed yields.
    const Club& club = clubs[m_dice.below(std::ssize(clubs))];
    return {.surname = m_surnames[card],
            .firstName = firstNames[(card + pass) % firstNames.size()].toString(),
            .club = club.name.toString(),
            .district = club.district.toString(),
            .internalNumber = "NU" + QString::number(firstInternalNumber + serial),
            .rating = m_dice.between(lowestRating, highestRating)};
}

dbase::Table Roster::longNames() const
{
    using dbase::Field;
    dbase::Table table({Field::text("InternalNr", Player::internalNumberWidth),
                        Field::text("Nachname", Player::longNameWidth),
                        Field::text("Vorname", Player::longNameWidth),
                        Field::text("Verein", Player::longNameWidth)});
    // Rows follow the order of drawing, and values must keep the order of the fields above.
    // Players drawn later are not in a table made earlier.
    for (const Player& player : m_drawn)
        table.append({player.internalNumber, player.surname, player.firstName, player.club});
    return table;
}

} // namespace office
