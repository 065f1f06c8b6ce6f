#pragma once

// A one-sheet spreadsheet in the .xls format of version 3 (BIFF3): text cells only, one optional
// header font, widths per column. Small enough to be our own, and read by every spreadsheet program.

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace winners {

struct CellFont {
    QString name;
    int points = 10;
    bool bold = false;
};

class BiffWriter {
public:
    void setAuthor(const QString& author) { m_author = author; }
    void setDefaultRowHeight(int points) { m_rowHeightPoints = points; }
    void setDefaultColumnWidth(int characters) { m_columnWidthCharacters = characters; }
    /// Columns and rows count from 1, as the operator sees them.
    void setColumnWidth(int column, int pixels) { m_columnPixels[column] = pixels; }
    /// A text longer than 255 characters is cut.
    void addText(int row, int column, const QString& text, const std::optional<CellFont>& font = {});

    QByteArray bytes() const;

private:
    struct Cell {
        QString text;
        int font = -1; ///< index into m_fonts; -1 = the default
    };

    QString m_author;
    int m_rowHeightPoints = 12;
    int m_columnWidthCharacters = 8;
    std::map<int, int> m_columnPixels;
    std::vector<CellFont> m_fonts;
    std::map<std::pair<int, int>, Cell> m_cells;
};

} // namespace winners
