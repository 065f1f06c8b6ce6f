/*
 * Collects cells, fonts and column widths in memory and turns them into a BIFF3 byte stream only
 * in bytes(). A small byte builder makes the body of a record, and record() puts its number and
 * length in front. A cell refers to its font by the index in m_fonts, and bytes() turns that index
 * into a format number by position alone, so fonts and formats must be written in the same order.
 */
#include "winners/biff_writer.h"

#include "dbase/code_page.h"

namespace winners {
namespace {

// Record numbers of BIFF3.
enum : quint16 {
    BOF = 0x0209,
    EOF_ = 0x000A,
    CODEPAGE = 0x0042,
    WRITEACCESS = 0x005C,
    FONT = 0x0231,
    FORMAT = 0x001E,
    XF = 0x0243,
    DEFCOLWIDTH = 0x0055,
    DEFAULTROWHEIGHT = 0x0225,
    COLINFO = 0x007D,
    DIMENSIONS = 0x0200,
    LABEL = 0x0204,
};

constexpr quint16 worksheet = 0x0010;
constexpr quint16 windowsLatin1 = 1252;
constexpr int twipsPerPoint = 20;
constexpr int pixelsPerCharacter = 7;
constexpr int longestText = 255;
/// The XFs that every file has: 15 styles and the default cell format.
constexpr int styleFormats = 15;
constexpr int defaultCellFormat = 15;
/// The format has four fonts of its own; the number 4 is never used.
constexpr int builtInFonts = 4;

class Bytes {
public:
    Bytes& u8(int value)
    {
        m_data.append(char(value));
        return *this;
    }
    Bytes& u16(int value)
    {
        // The low byte goes first: 0x0209 becomes 09 02. Bits above the sixteenth are dropped.
        m_data.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
        return *this;
    }
    Bytes& u32(quint32 value) { return u16(int(value & 0xFFFF)).u16(int(value >> 16)); }
    /// A text with a length of one byte.
    Bytes& shortText(const QString& text)
    {
        // The cut comes after the encoding, because the length byte counts encoded bytes and holds
        // at most 255.
        const QByteArray encoded = dbase::encode(text).left(longestText);
        u8(int(encoded.size()));
        m_data.append(encoded);
        return *this;
    }
    /// A text with a length of two bytes.
    Bytes& longText(const QString& text)
    {
        const QByteArray encoded = dbase::encode(text).left(longestText);
        u16(int(encoded.size()));
        m_data.append(encoded);
        return *this;
    }
    Bytes& pad(int size)
    {
        // Only fills up: a body that is already longer than size keeps its length.
        while (m_data.size() < size)
            m_data.append('\0');
        return *this;
    }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

void record(QByteArray& out, quint16 number, const Bytes& body)
{
    Bytes header;
    // The length counts the body alone, not the four bytes of this header.
    header.u16(number).u16(int(body.data().size()));
    out.append(header.data()).append(body.data());
}

Bytes fontRecord(const CellFont& font)
{
    Bytes body;
    // The height is stored in twentieths of a point, so 10 points become 200.
    body.u16(font.points * twipsPerPoint).u16(font.bold ? 1 : 0).u16(0x7FFF).shortText(font.name);
    return body;
}

/// A cell format that takes its font from `font` and everything else from the default style.
Bytes formatRecord(int font, bool isStyle)
{
    constexpr int usesOwnFont = 0x02 << 2;
    constexpr int noParent = 0xFFF;
    Bytes body;
    body.u8(font).u8(0);
    body.u8(isStyle ? 0x05 : 0x01);
    body.u8(isStyle ? 0 : usesOwnFont);
    // The parent sits in the upper twelve bits: a style writes 0xFFF0 for none, a cell format
    // writes 0 and so refers to the first style.
    body.u16(isStyle ? noParent << 4 : 0);
    body.u16(0).u32(0);
    return body;
}

} // namespace

void BiffWriter::addText(int row, int column, const QString& text, const std::optional<CellFont>& font)
{
    int fontIndex = -1;
    if (font) {
        const auto same = std::ranges::find_if(m_fonts, [&font](const CellFont& known) {
            return known.name == font->name && known.points == font->points && known.bold == font->bold;
        });
        // Taken before push_back, which may invalidate the iterator. For a new font it equals the
        // old size, which is the index that the font is about to get: after two known fonts, a
        // third gets 2.
        fontIndex = int(same - m_fonts.begin());
        if (same == m_fonts.end())
            m_fonts.push_back(*font);
    }
    // A second text for the same cell replaces the first one together with its font.
    m_cells[{row, column}] = {text.left(longestText), fontIndex};
}

QByteArray BiffWriter::bytes() const
{
    QByteArray out;
    record(out, BOF, Bytes().u16(0).u16(worksheet).u16(0));
    record(out, CODEPAGE, Bytes().u16(windowsLatin1));
    record(out, WRITEACCESS, Bytes().shortText(m_author).pad(32));

    const CellFont standard{"Arial", 10, false};
    for (int font = 0; font < builtInFonts; ++font)
        record(out, FONT, fontRecord(standard));
    for (const CellFont& font : m_fonts)
        record(out, FONT, fontRecord(font));
    record(out, FORMAT, Bytes().shortText("General"));
    for (int style = 0; style < styleFormats; ++style)
        record(out, XF, formatRecord(0, true));
    record(out, XF, formatRecord(0, false));
    // Because font number 4 is skipped, m_fonts[0] is font 5; its format follows the 15 styles and
    // the default format and so has the number 16.
    for (int font = 0; font < int(m_fonts.size()); ++font)
        record(out, XF, formatRecord(builtInFonts + 1 + font, false));

    record(out, DEFCOLWIDTH, Bytes().u16(m_columnWidthCharacters));
    record(out, DEFAULTROWHEIGHT, Bytes().u16(0).u16(m_rowHeightPoints * twipsPerPoint));
    for (const auto& [column, pixels] : m_columnPixels) {
        // COLINFO counts in 1/256 of a character: 70 pixels give 70 * 256 / 7 = 2560, which is ten
        // characters.
        const int width = pixels * 256 / pixelsPerCharacter;
        record(out, COLINFO,
               Bytes().u16(column - 1).u16(column - 1).u16(width).u16(defaultCellFormat).u16(0).u8(0));
    }

    int rows = 0;
    int columns = 0;
    for (const auto& [place, cell] : m_cells) {
        rows = std::max(rows, place.first);
        columns = std::max(columns, place.second);
    }
    // The record wants the end as one past the last index from 0, which is the highest number
    // counted from 1. Without cells both ends are 0.
    record(out, DIMENSIONS, Bytes().u16(0).u16(rows).u16(0).u16(columns).u16(0));
    // The map is sorted by row and then by column, so the cells come out in sheet order.
    for (const auto& [place, cell] : m_cells) {
        // A cell without a font (-1) gets format 15, one with m_fonts[0] gets 16, matching the
        // order in which the formats were written above.
        const int format = cell.font < 0 ? defaultCellFormat : defaultCellFormat + 1 + cell.font;
        record(out, LABEL,
               Bytes().u16(place.first - 1).u16(place.second - 1).u16(format).longText(cell.text));
    }
    record(out, EOF_, Bytes());
    return out;
}

} // namespace winners
