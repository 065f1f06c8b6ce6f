#pragma once

// The tables in the working folder that hold the operator's work: settings, rows, blocks and ticks.

#include "exchange/files.h"

#include <map>

namespace exchange {

/// Prepares a program's tables at its start and collects what the operator must be told.
class LocalTableSetup {
public:
    /// Undoes a saveTogether() that a crash has interrupted.
    void recover(const QString& journal);
    /// The table in the file. A missing one is created from `fresh`; a damaged one is first set
    /// aside under another name. Nothing when the file can be neither read nor created.
    std::optional<dbase::Table> ensure(const QString& file, const dbase::Table& fresh);
    void save(const QString& file, const dbase::Table& table);
    void ensureFolder(const QString& path);

    const QStringList& notes() const { return m_notes; }

private:
    bool succeeded(const Status& status);
    bool setAside(const Failure& damage);

    QStringList m_notes;
};

/// Fails when no file can be created in the working folder; no program can run there.
Status checkWorkingFolder();

using NamedValues = std::vector<std::pair<QString, dbase::Value>>;

/// Changes fields of a settings table's first record, which is appended when there is none. A text
/// that its field cannot hold unchanged is refused. `fresh` stands in for a file that has vanished.
Status saveInFirstRecord(const QString& file, const dbase::Table& fresh, const NamedValues& values);

/// Saves tables that only make sense together, by file name: all of them or, after a failure or a
/// crash, none. Until the last is written, the file `journal` holds their former contents.
Status saveTogether(const QString& journal, const std::map<QString, dbase::Table>& tables);

} // namespace exchange
