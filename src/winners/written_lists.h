#pragma once

// The spreadsheet lists wait among the temporary files, where the spreadsheet program opened them.
// One that the operator changed and saved in place (Ctrl+S saves there) is the operator's own work;
// only the lists that are still as Podiva wrote them may be cleared away. What was written is noted
// beside the lists, by size and content, so that a later start knows it.

#include <QString>

namespace winners {

/// The note of the folder's lists as Podiva wrote them.
inline const QString writtenListsNote = "Podiva_Listen_geschrieben.txt";

/// Notes the list as it stands on the disk now as one that Podiva wrote.
void noteWrittenList(const QString& path);

/// Removes the noted lists of the folder that are unchanged since they were written, and forgets
/// the ones the operator changed, which stay. A list that cannot be removed yet, because a program
/// holds it open, stays noted for a later start.
void removeUnchangedLists(const QString& folder);

} // namespace winners
