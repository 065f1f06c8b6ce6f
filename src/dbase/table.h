#pragma once

// A whole dBASE table in memory. Records keep their stored bytes, so that fields of a type we do
// not read pass through a copy untouched.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <initializer_list>
#include <variant>
#include <vector>

namespace dbase {

/// The type letter of a field. Tables may hold other letters as well.
enum class FieldType : char {
    Text = 'C',
    Number = 'N',
    Float = 'F',
    Integer = 'I',
    Logical = 'L',
    Date = 'D'
};

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0;
    int decimals = 0;
    quint8 flags = 0; ///< system field, may be null, binary: carried along, never looked at

    static Field text(const QString& name, int width) { return {name, FieldType::Text, width}; }
    static Field number(const QString& name, int width) { return {name, FieldType::Number, width}; }
    static Field logical(const QString& name) { return {name, FieldType::Logical, 1}; }
    static Field date(const QString& name) { return {name, FieldType::Date, 8}; }
};

/// Where a field lies within a record. The column of an absent field reads as blank, 0 and false,
/// and ignores what is written to it.
struct Column {
    int offset = 0;
    int width = 0;
    FieldType type = FieldType::Text;
    int decimals = 0;

    explicit operator bool() const { return offset > 0; }
};

using Value = std::variant<QString, int, bool, QDate>;

/// A view of one record, valid until its table changes.
class Record {
public:
    explicit Record(const char* bytes) : m_bytes(bytes) {}

    bool isDeleted() const { return *m_bytes == '*'; }

    QByteArrayView bytes(Column column) const { return {m_bytes + column.offset, column.width}; }
    /// The text as stored, with the blanks that pad it.
    QString text(Column column) const;
    QString trimmed(Column column) const { return text(column).trimmed(); }
    /// The whole part of the number that the field begins with; 0 when there is none.
    int number(Column column) const;
    bool flag(Column column) const;

private:
    const char* m_bytes;
};

/// A text without the blanks that pad it in its field; leading blanks stay.
QString withoutPadding(QString text);

class Table {
public:
    Table() = default;
    explicit Table(const std::vector<Field>& fields);

    /// The file that the table was read from, for the failures of typed readers.
    const QString& source() const { return m_source; }
    void setSource(const QString& file) { m_source = file; }

    const std::vector<Field>& fields() const { return m_fields; }
    /// Field names are matched without regard to case.
    Column column(QStringView name) const;
    /// Adds a field at the end; it is blank in the existing records.
    void addField(const Field& field);

    int size() const { return int(m_records.size() / m_recordLength); }
    bool isEmpty() const { return m_records.isEmpty(); }
    Record operator[](int index) const;

    /// Appends a record and returns its index. The values fill the fields in order; the rest stay blank.
    int append(std::initializer_list<Value> values = {});
    /// A text is cut to its field; a number that is too wide becomes asterisks.
    void set(int index, Column column, const Value& value);
    void set(int index, QStringView field, const Value& value) { set(index, column(field), value); }
    void markDeleted(int index);
    /// Removes all records.
    void clear() { m_records.clear(); }

    /// The deleted mark and all fields, in bytes.
    int recordLength() const { return m_recordLength; }
    QByteArrayView storedRecords() const { return m_records; }
    /// Takes over whole records of this table's layout as they stand in a file.
    void appendStored(QByteArrayView records);

    /// Visits every record, also those marked as deleted.
    class Iterator {
    public:
        Iterator(const Table& table, int index) : m_table(&table), m_index(index) {}
        Record operator*() const { return (*m_table)[m_index]; }
        void operator++() { ++m_index; }
        bool operator==(const Iterator&) const = default;

    private:
        const Table* m_table;
        int m_index;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    char* recordAt(int index);

    QString m_source;
    std::vector<Field> m_fields;
    std::vector<Column> m_columns;
    int m_recordLength = 1;
    QByteArray m_records;
};

/// The whole part of the number that a text begins with, after blanks; 0 when there is none.
int leadingNumber(QByteArrayView text);

/// Whether a text, once stored in the column, reads back unchanged.
bool fits(Column column, QStringView text);

} // namespace dbase
