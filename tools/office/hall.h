#pragma once

#include "dbase/table.h"

#include <QStringList>

#include <optional>

namespace office {

/// The playing tables of one office program, and who stands at each.
class Hall {
public:
    /// `umpires` has a name for each table, which may be empty.
    Hall(int firstTable, const QStringList& umpires);

    /// Calls a match to the lowest free table and answers its number.
    std::optional<int> occupy(const QString& first, const QString& second);
    void release(int table);

    /// A record for each table, free ones included.
    dbase::Table occupation() const;

private:
    struct Place {
        QString umpire;
        QString first;
        QString second;

        bool isFree() const { return first.isEmpty(); }
    };

    int m_firstTable;
    std::vector<Place> m_places;
};

} // namespace office
