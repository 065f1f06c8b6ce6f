/*
 * Translates between the bytes of a dBASE file and a Table. parse() checks the header first, then
 * reads the field descriptors and copies the records one by one, turning DOS texts into code page
 * 1252 on the way. serialize() writes header, descriptors and records in a single dialect, which
 * parse() accepts again. Both directions share the byte positions below, and headerLength() must
 * agree with what serialize() appends.
 */
#include "dbase/format.h"

#include "dbase/code_page.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace dbase {
namespace {

// The file header and each field descriptor are one block long.
constexpr int blockLength = 32;

namespace header {
// Byte positions within the first block; numbers of more than one byte are little-endian.
constexpr int version = 0;
constexpr int lastChange = 1;
constexpr int recordCount = 4;
constexpr int dataOffset = 8;
constexpr int recordLength = 10;
constexpr int codePage = 29;
} // namespace header

namespace descriptor {
constexpr int nameLength = 11;
constexpr int type = 11;
constexpr int offset = 12;
constexpr int width = 16;
constexpr int decimals = 17;
constexpr int flags = 18;
} // namespace descriptor

// The version we write has to be in this list, or parse() would refuse our own files.
constexpr std::array<uchar, 7> knownVersions = {0x03, 0x30, 0x31, 0x32, 0x83, 0x8B, 0xF5};
constexpr char writtenVersion = 0x30;
constexpr char writtenCodePage = 0x03;
constexpr char endOfDescriptors = 0x0D;
constexpr int reservedAfterDescriptors = 263;
constexpr char endOfFile = 0x1A;

// No value means that the bytes are taken as code page 1252 and stay as they are. That covers the
// code page byte we write, and every other unlisted one.
std::optional<DosPage> dosPageOf(char codePageByte)
{
    switch (codePageByte) {
    case 0x01:
        return DosPage::Cp437;
    case 0x02:
        return DosPage::Cp850;
    default:
        return std::nullopt;
    }
}

Field parseDescriptor(QByteArrayView block, std::optional<DosPage> dosPage)
{
    // What stands behind the name's NUL is garbage.
    QByteArray name(block.data(), qstrnlen(block.data(), descriptor::nameLength));
    // Has to happen before decode(), which expects code page 1252.
    if (dosPage)
        convertFromDos({name.data(), size_t(name.size())}, *dosPage);
    // The casts to uchar keep large values positive: a width of 200 would turn into -56 where char
    // is signed.
    return {.name = decode(name).trimmed(),
            .type = FieldType(block[descriptor::type]),
            .width = uchar(block[descriptor::width]),
            .decimals = uchar(block[descriptor::decimals]),
            .flags = uchar(block[descriptor::flags])};
}

/// No fields at all when the descriptors are not what they should be.
std::vector<Field> parseDescriptors(QByteArrayView rest, std::optional<DosPage> dosPage)
{
    std::vector<Field> fields;
    // Only the end mark finishes the list. If the bytes run out before it, the remainder is
    // shorter than a block and the whole list is rejected.
    for (; !rest.startsWith(endOfDescriptors); rest = rest.sliced(blockLength)) {
        if (rest.size() < blockLength)
            return {};
        fields.push_back(parseDescriptor(rest, dosPage));
        if (fields.back().name.isEmpty() || fields.back().width == 0)
            return {};
    }
    return fields;
}

QByteArray withTextsConverted(QByteArrayView record, const std::vector<Field>& fields, DosPage page)
{
    QByteArray converted = record.toByteArray();
    // The first byte of a record is its deletion mark and belongs to no field.
    char* next = converted.data() + 1;
    for (const Field& field : fields) {
        if (field.type == FieldType::Text)
            convertFromDos({next, size_t(field.width)}, page);
        // Moves on for fields of every type, since the next text's position depends on all widths
        // before it. The conversion works in place and so keeps these positions.
        next += field.width;
    }
    return converted;
}

QByteArray fileHeader(const Table& table)
{
    QByteArray block(blockLength, '\0');
    const QDate today = QDate::currentDate();
    block[header::version] = writtenVersion;
    // The year is stored as a distance from 1900 in one byte, so 2000 becomes 100.
    block[header::lastChange] = char(today.year() - 1900);
    block[header::lastChange + 1] = char(today.month());
    block[header::lastChange + 2] = char(today.day());
    qToLittleEndian<quint32>(table.size(), block.data() + header::recordCount);
    qToLittleEndian<quint16>(headerLength(table), block.data() + header::dataOffset);
    qToLittleEndian<quint16>(table.recordLength(), block.data() + header::recordLength);
    block[header::codePage] = writtenCodePage;
    return block;
}

QByteArray fieldDescriptor(const Field& field, int offset)
{
    // Letter by letter, because QString::toUpper() would turn "ß" into "SS".
    QString name = field.name.left(descriptor::nameLength - 1);
    for (QChar& letter : name)
        letter = letter.toUpper();

    // The padding gives the block its full length and zeroes every byte that is not set below.
    QByteArray block = encode(name).leftJustified(blockLength, '\0');
    block[descriptor::type] = char(field.type);
    qToLittleEndian<quint32>(offset, block.data() + descriptor::offset);
    block[descriptor::width] = char(field.width);
    block[descriptor::decimals] = char(field.decimals);
    block[descriptor::flags] = char(field.flags);
    return block;
}

} // namespace

Result<Table> parse(QByteArrayView bytes, const QString& file)
{
    const auto damaged = [&file](const QString& reason) {
        return Failure{Failure::Kind::Damaged, file, reason};
    };
    const QString cutShort = "Die Tabelle ist unvollständig.";
    const QString badHeader = "Der Tabellenkopf ist beschädigt.";

    if (bytes.isEmpty())
        return damaged("Die Datei ist leer.");
    // Tested before the length, so that a short file of another kind is reported as no table
    // rather than as an incomplete one. The test for an empty file has to come earlier still, as
    // this reads the first byte.
    if (std::ranges::count(knownVersions, uchar(bytes[header::version])) == 0)
        return damaged("Die Datei ist keine dBASE-Tabelle.");
    if (bytes.size() < blockLength)
        return damaged(cutShort);

    // Held in 64 bits because the product with the record length below can exceed 32.
    const qint64 count = qFromLittleEndian<quint32>(bytes.data() + header::recordCount);
    const int dataOffset = qFromLittleEndian<quint16>(bytes.data() + header::dataOffset);
    const int storedLength = qFromLittleEndian<quint16>(bytes.data() + header::recordLength);
    // Ensures that the first block can be cut off when the descriptors are read.
    if (dataOffset < blockLength)
        return damaged(badHeader);
    // A data offset of 328 and 10 records of 50 bytes need at least 828 bytes. Bytes after the
    // last record, such as the end mark, are allowed.
    if (bytes.size() < dataOffset + count * storedLength)
        return damaged(cutShort);

    // The offsets in the descriptors are often wrong, so the table computes its own.
    const std::optional<DosPage> dosPage = dosPageOf(bytes[header::codePage]);
    Table table(parseDescriptors(bytes.first(dataOffset).sliced(blockLength), dosPage));
    // Rejected descriptors arrive here as an empty list. Fields longer than the stored record
    // would make the loop below read into the next record or past the end.
    if (table.fields().empty() || table.recordLength() > storedLength)
        return damaged(badHeader);
    table.setSource(file);

    // A stored record may be longer than its fields.
    for (qint64 index = 0; index < count; ++index) {
        // Steps by the stored length but takes only the part that the fields cover.
        const QByteArrayView record = bytes.sliced(dataOffset + index * storedLength, table.recordLength());
        if (dosPage)
            table.appendStored(withTextsConverted(record, table.fields(), *dosPage));
        else
            table.appendStored(record);
    }
    return table;
}

QByteArray serialize(const Table& table)
{
    QByteArray bytes = fileHeader(table);
    bytes.reserve(headerLength(table) + table.storedRecords().size() + 1);
    // Starts behind the deletion mark: fields of width 20 and 5 get the offsets 1 and 21.
    int offset = 1;
    for (const Field& field : table.fields()) {
        bytes += fieldDescriptor(field, offset);
        offset += field.width;
    }
    bytes.append(endOfDescriptors).append(reservedAfterDescriptors, '\0');
    bytes.append(table.storedRecords()).append(endOfFile);
    return bytes;
}

int headerLength(const Table& table)
{
    // One block for the header and one for each field, then the end mark and the reserved bytes: a
    // single field gives 64 + 1 + 263 = 328. The header stores this as the start of the data, so a
    // change to what serialize() writes before the records must be made here too.
    return blockLength * (1 + int(table.fields().size())) + 1 + reservedAfterDescriptors;
}

} // namespace dbase
