/*
 * Chooses a long-name flag by the mode; an empty mode equals neither Top 24 variant.
 */
#include "winners/export_source.h"

namespace winners {

bool ExportSource::listLongNames() const
{
    const bool top24 = mode == FinalRound::Top24A || mode == FinalRound::Top24B;
    return top24 ? top24LongNames : top48LongNames;
}

} // namespace winners
