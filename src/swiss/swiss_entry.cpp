/*
 * Converts between an entry and its fixed-width text; text() and parse() share the class width and
 * the standings word, so a change to either affects rows already stored.
 */
#include "swiss/swiss_entry.h"

namespace swiss {
namespace {

constexpr int classWidth = 9;
const QString standingsWord = "Bilanz";
const QString gamesWord = "Spiele";

} // namespace

QString SwissEntry::text() const
{
    return ageClass.leftJustified(classWidth) + ' '
           + (view == SwissView::Standings ? standingsWord : gamesWord);
}

std::optional<SwissEntry> SwissEntry::parse(const QString& text)
{
    const QString ageClass = text.left(classWidth).trimmed();
    // The separator is dashes throughout and would otherwise pass for an age class.
    if (ageClass.isEmpty() || text.trimmed() == separatorLine)
        return std::nullopt;
    const bool standings = QStringView(text).mid(classWidth + 1, standingsWord.size()) == standingsWord;
    return SwissEntry{ageClass, standings ? SwissView::Standings : SwissView::Games};
}

} // namespace swiss
