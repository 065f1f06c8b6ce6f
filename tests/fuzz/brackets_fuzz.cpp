// Any table as the draw table of every bracket in both views: the labels of the view are filled,
// and nothing is read outside the discipline's records.

#include "brackets/bracket_fill.h"
#include "dbase/format.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<dbase::Table> table = dbase::parse(bytes, "fuzz.dbf");
    if (!table || table->isEmpty())
        return 0;
    const QString code = (*table)[0].trimmed(table->column(u"Disz"));
    const Result<exchange::Draw> draw = exchange::parseDiscipline(*table, code);
    if (!draw)
        return 0;

    for (const int size : {8, 16, 32, 64}) {
        const brackets::BracketKind& kind = *brackets::bracketKind(size);
        for (const brackets::View view : {brackets::View::FirstRound, brackets::View::SecondRound}) {
            brackets::BracketFace face(kind, 9);
            std::ignore = brackets::fillBracket(kind, *draw, {.view = view}, face);
            brackets::feld_leeren(kind, face);
        }
    }
    return 0;
}
