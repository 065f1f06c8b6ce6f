/*
 * Turns short lines of text into dbase tables and tables back into such text, so that a test can
 * write fixture and expectation in one notation.
 */
#include "support/tables.h"

namespace support {

using dbase::FieldType;

dbase::Table makeTable(const QString& layout, const QStringList& records)
{
    dbase::Table table;
    // "Gr_Sys N2" splits at its first blank into the name and the shape N2: type N, width 2.
    // Fields must be parted by a comma and one blank.
    for (const QString& field : layout.split(", ")) {
        const QString shape = field.section(' ', 1);
        table.addField({field.section(' ', 0, 0), FieldType(shape[0].toLatin1()), shape.mid(1).toInt()});
    }
    for (const QString& record : records) {
        const int index = table.append();
        const QStringList values = record.split('|');
        // A record may stop early, and its other fields stay as append() left them; it must not
        // have more values than the layout has fields. An empty text in a numeric field becomes 0.
        for (qsizetype i = 0; i < values.size(); ++i) {
            const dbase::Field& field = table.fields().at(i);
            const bool numeric = field.type == FieldType::Number || field.type == FieldType::Integer;
            table.set(index, field.name, numeric ? dbase::Value(values[i].toInt()) : values[i]);
        }
    }
    return table;
}

QString layoutOf(const dbase::Table& table)
{
    QStringList fields;
    for (const dbase::Field& field : table.fields())
        fields << QString("%1 %2%3").arg(field.name).arg(char(field.type)).arg(field.width);
    return fields.join(", ");
}

QStringList recordsOf(const dbase::Table& table, const QStringList& fields)
{
    QStringList names = fields;
    if (names.isEmpty()) {
        for (const dbase::Field& field : table.fields())
            names << field.name;
    }
    QStringList records;
    for (const dbase::Record record : table) {
        QStringList values;
        for (const QString& name : names)
            values << record.trimmed(table.column(name));
        records << values.join('|');
    }
    return records;
}

} // namespace support
