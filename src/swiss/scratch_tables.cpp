/*
 * Builds the standings and the round's games as dBase tables and names the files that take them.
 * Rows are assembled as raw record bytes, a blank deleted mark followed by the fields in order, so
 * values copied from a source table keep their exact encoding and padding. The name functions
 * return an empty string for an unusable class, which writeScratchTable then treats as nothing to
 * do.
 */
#include "swiss/scratch_tables.h"

#include "exchange/files.h"
#include "exchange/paths.h"

namespace swiss {
namespace {

using dbase::Field;

QString plainOrEmpty(const QString& name)
{
    return exchange::isPlainFileName(name) ? name : QString();
}

/// The bytes of a record's fields, without its deleted mark.
QByteArrayView fieldBytes(const dbase::Table& table, int index)
{
    // The record length counts the one-byte deleted mark, hence the + 1 and - 1: with 50-byte
    // records, index 2 starts at byte 101 and yields 49 bytes.
    const qsizetype length = table.recordLength();
    return table.storedRecords().sliced(index * length + 1, length - 1);
}

} // namespace

QString standingsScratchFile(int window, const QString& ageClass)
{
    return plainOrEmpty(QString("__x%1_%2.dbf").arg(window).arg(exchange::swissFileForm(ageClass)));
}

QString gamesScratchFile(GamesGrid grid, int window, const QString& ageClass)
{
    const char kind = grid == GamesGrid::Current ? 'y' : 'z';
    QString name = QString("__%1%2_%3").arg(kind).arg(window).arg(exchange::swissFileForm(ageClass));
    // Runs before the extension is added, so the point in ".dbf" stays.
    for (const QChar replaced : {QChar('.'), QChar(' ')}) {
        if (const qsizetype at = name.indexOf(replaced); at >= 0)
            name[at] = '_';
    }
    return plainOrEmpty(name + ".dbf");
}

dbase::Table standingsScratchTable(const dbase::Table& participants, const Standings& standings)
{
    constexpr int placeWidth = 3;
    std::vector<Field> fields{Field::number("Platz", placeWidth)};
    fields.insert(fields.end(), participants.fields().begin(), participants.fields().end());
    dbase::Table table(fields);

    QByteArray record;
    for (const Standing& standing : standings) {
        // Three characters whatever the place, 7 as "  7", so that the copied fields behind it
        // keep their offsets.
        record = ' ' + QByteArray::number(standing.place).rightJustified(placeWidth, ' ', true);
        record.append(fieldBytes(participants, standing.participant.record));
        table.appendStored(record);

        const int index = table.size() - 1;
        const exchange::SwissTotals& totals = standing.totals;
        // These overwrite the figures copied from the participant table; set() can address them by
        // name because the new table has the same fields.
        table.set(index, u"P_plus", totals.wins);
        table.set(index, u"P_minus", totals.losses);
        table.set(index, u"S_dif", totals.sets);
        table.set(index, u"B_Dif", totals.balls);
        table.set(index, u"Bilanz", totals.balance);
        table.set(index, u"BHZ", totals.buchholz);
        table.set(index, u"fBHZ", totals.fineBuchholz);
    }
    return table;
}

dbase::Table gamesScratchTable(const dbase::Table& round, const std::vector<exchange::SwissGame>& games,
                               GameNumbers numbers)
{
    const QString arrow = "->";
    const QByteArray arrowBytes = "->";
    QStringList names = {"Runde", "Nr_a", "Name_a", arrow, "Nr_b", "Name_b", "Sätze"};
    if (numbers == GameNumbers::Kept)
        names << "Spiel";

    std::vector<Field> fields;
    std::vector<dbase::Column> columns;
    for (const QString& name : names) {
        if (name == arrow) {
            fields.push_back(Field::text("Pfeil", int(arrow.size())));
            // An empty column marks the arrow for the record loop below and keeps fields and
            // columns in step.
            columns.push_back({});
            continue;
        }
        const auto field = std::ranges::find_if(round.fields(), [&name](const Field& each) {
            return each.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (field == round.fields().end())
            continue; // the reader has found them all
        fields.push_back(*field);
        columns.push_back(round.column(name));
    }

    dbase::Table table(fields);
    QByteArray record;
    // Each game carries the index of its record in the round table, so the rows follow the order
    // of `games`, not that of the table.
    for (const exchange::SwissGame& game : games) {
        record = " ";
        for (const dbase::Column& column : columns)
            record.append(column ? round[game.record].bytes(column) : QByteArrayView(arrowBytes));
        table.appendStored(record);
    }
    return table;
}

Status writeScratchTable(const QString& file, const dbase::Table& table)
{
    if (file.isEmpty())
        return Success{};
    return exchange::writeTable(file, table, exchange::Durability::Scratch);
}

} // namespace swiss
