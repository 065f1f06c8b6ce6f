/*
 * Lays typed values out as fixed-width records in one byte array and reads them back. Fields get
 * their offsets as they are added, starting after the one-byte deleted mark, and a record is found
 * by multiplying its index by the record length. Writing goes through set(), where the type held
 * in the value picks the storedForm() overload; reading goes through Record, which points into the
 * same array.
 */
#include "dbase/table.h"

#include "dbase/code_page.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace dbase {
namespace {

// The width is checked too, because the binary form is read and written as exactly four bytes; an
// Integer field of another width is handled as digits.
bool isBinaryInteger(Column column)
{
    return column.type == FieldType::Integer && column.width == sizeof(qint32);
}

// Four spaces in a binary integer would read as 538976288, so its blank is zero bytes, which read
// as 0.
char blankOf(Column column)
{
    return isBinaryInteger(column) ? '\0' : ' ';
}

QByteArray storedForm(Column, const QString& text)
{
    return encode(text);
}

QByteArray storedForm(Column column, int number)
{
    if (isBinaryInteger(column)) {
        QByteArray bytes(column.width, Qt::Uninitialized);
        qToLittleEndian<qint32>(number, bytes.data());
        return bytes;
    }
    // With width 8 and 2 decimals, 12 becomes three spaces and 12.00; with width 3 and no
    // decimals, 1234 becomes three asterisks.
    QByteArray digits = QByteArray::number(number);
    if (column.decimals > 0)
        digits += '.' + QByteArray(column.decimals, '0');
    return digits.size() > column.width ? QByteArray(column.width, '*') : digits.rightJustified(column.width);
}

QByteArray storedForm(Column, bool flag)
{
    return flag ? "T" : "F";
}

QByteArray storedForm(Column, QDate date)
{
    return date.toString(u"yyyyMMdd").toLatin1();
}

} // namespace

int leadingNumber(QByteArrayView text)
{
    auto next = std::ranges::find_if(text, [](char c) { return c != ' ' && c != '\0'; });
    const bool negative = next != text.end() && *next == '-';
    if (next != text.end() && (negative || *next == '+'))
        ++next;

    qint64 value = 0;
    // Capping after each digit keeps the product within 64 bits: 99999999999 gives 2147483647, and
    // with a minus sign -2147483647.
    for (; next != text.end() && *next >= '0' && *next <= '9'; ++next)
        value = std::min<qint64>(value * 10 + (*next - '0'), std::numeric_limits<int>::max());
    return int(negative ? -value : value);
}

bool fits(Column column, QStringView text)
{
    // A trailing space could not be told from padding when read back.
    return text.size() <= column.width && canEncode(text) && !text.endsWith(QChar::Space);
}

QString Record::text(Column column) const
{
    if (isBinaryInteger(column))
        return QString::number(number(column));
    return decode(bytes(column)).replace(QChar::Null, QChar::Space);
}

int Record::number(Column column) const
{
    if (isBinaryInteger(column))
        return qFromLittleEndian<qint32>(m_bytes + column.offset);
    return leadingNumber(bytes(column));
}

bool Record::flag(Column column) const
{
    // An absent column has offset 0, where the deleted mark lies, so the width is tested first.
    return column.width > 0 && QByteArrayView("TtYy").contains(m_bytes[column.offset]);
}

QString withoutPadding(QString text)
{
    while (text.endsWith(QChar::Space))
        text.chop(1);
    return text;
}

Table::Table(const std::vector<Field>& fields)
{
    for (const Field& field : fields)
        addField(field);
}

Column Table::column(QStringView name) const
{
    const auto field = std::ranges::find_if(m_fields, [name](const Field& candidate) {
        return candidate.name.size() == name.size() && name.compare(candidate.name, Qt::CaseInsensitive) == 0;
    });
    return field == m_fields.end() ? Column() : m_columns[field - m_fields.begin()];
}

void Table::addField(const Field& field)
{
    const Column added{m_recordLength, field.width, field.type, field.decimals};
    QByteArray widened;
    // The copy relies on the old record length, through size() and recordAt() as well, so
    // m_recordLength may grow only after this loop.
    for (int index = 0; index < size(); ++index)
        widened.append(recordAt(index), m_recordLength).append(added.width, blankOf(added));

    m_fields.push_back(field);
    m_columns.push_back(added);
    m_recordLength += added.width;
    m_records = widened;
}

Record Table::operator[](int index) const
{
    Q_ASSERT(index >= 0 && index < size());
    return Record(m_records.constData() + qsizetype(index) * m_recordLength);
}

int Table::append(std::initializer_list<Value> values)
{
    Q_ASSERT(values.size() <= m_columns.size());
    const int index = size();
    m_records.append(' ');
    // The blank record must be complete before set() is called, since recordAt() accepts only
    // indexes below size().
    for (const Column& each : m_columns)
        m_records.append(each.width, blankOf(each));

    auto target = m_columns.begin();
    for (const Value& value : values)
        set(index, *target++, value);
    return index;
}

void Table::set(int index, Column column, const Value& value)
{
    const QByteArray bytes = std::visit([column](const auto& v) { return storedForm(column, v); }, value);
    char* const target = recordAt(index) + column.offset;
    // Blanking the whole field first leaves no old bytes behind a shorter value. An absent column
    // has width 0, so nothing is written.
    std::fill_n(target, column.width, blankOf(column));
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), column.width), target);
}

void Table::markDeleted(int index)
{
    *recordAt(index) = '*';
}

void Table::appendStored(QByteArrayView records)
{
    Q_ASSERT(records.size() % m_recordLength == 0);
    m_records.append(records);
}

char* Table::recordAt(int index)
{
    Q_ASSERT(index >= 0 && index < size());
    return m_records.data() + qsizetype(index) * m_recordLength;
}

} // namespace dbase
