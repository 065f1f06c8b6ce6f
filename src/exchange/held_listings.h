#pragma once

// Off Windows, a name that does not exist as written is looked for in a listing of its folder
// (paths.h). The office writes "Ext_05.dbf" where the backup asks for "Ext_05.DBF", and on a share a
// listing costs an access for every few names: listed anew at every look and read, a folder of forty
// tables took minutes to back up. Our own working folder pays the same at each first write of a table.

#include <QString>
#include <QStringList>

namespace exchange {

/// While one lives, the searches of this thread list each folder once and take every later name from
/// that listing: for one piece of work that reaches many files, such as a backup or the preparation of
/// the local tables at the start. The listing follows what the work itself writes and removes through
/// files.h. What others change meanwhile shows when a name that a listing gives is then missing: the
/// folders are listed anew and the name is searched for again, so that a table that the office has
/// removed counts as removed, as it would without the listing. A second one on the same thread shares
/// the first one's listings.
class HeldListings {
public:
    HeldListings();
    ~HeldListings();
    Q_DISABLE_COPY_MOVE(HeldListings)

private:
    bool m_outermost;
};

namespace listings {

/// The names in a folder, as this machine reaches the folder: a prefix that is empty for the working
/// folder and ends in "/" otherwise.
struct Listing {
    QString folder;
    QStringList names;
};

/// The listing held for the folder as written (a prefix as above); nothing when none is held.
const Listing* heldFor(const QString& writtenFolder);
/// Held for the rest of the work, when listings are held on this thread.
void keep(const QString& writtenFolder, Listing listing);

/// Whether listings are held on this thread.
bool areHeld();
/// Whether a listing held on this thread names the file, by the name by which this machine reaches it.
bool names(const QString& native);
/// The work has written a file, or removed one, under the name by which this machine reaches it.
void written(const QString& native);
void removed(const QString& native);
/// Folders were made, moved or removed, or a listing named a file that is not there: every folder is
/// listed anew at its next search.
void forgetAll();

} // namespace listings
} // namespace exchange
