/*
 * Keeps the working folder's tables whole: a single table is replaced in one write, a group under
 * a journal of its former bytes. saveTogether() writes the journal, then the changed tables, then
 * deletes the journal, so a journal found on disk marks an unfinished save, and rollBack() puts
 * the former bytes back. LocalTableSetup runs that roll-back at a program's start and gathers
 * failures as notes, while the free functions return theirs to the caller. recover() has to run
 * before ensure(), which would otherwise read tables of a half-finished save.
 */
#include "exchange/local_table.h"

#include "dbase/field_lookup.h"
#include "dbase/format.h"
#include "exchange/held_listings.h"
#include "exchange/paths.h"

#include <QDataStream>
#include <QDir>
#include <QMap>
#include <QTemporaryFile>

namespace exchange {
namespace {

/// File name to bytes; no bytes stand for a file that did not exist.
using Contents = QMap<QString, QByteArray>;

// Must be flushed before the first table is touched, or a crash could leave changed tables with no
// record of their former bytes.
Status writeJournal(const QString& journal, const Contents& former)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << former;
    return replaceFile(journal, bytes, Durability::Flushed);
}

// Deleting the journal is what completes a save: while it stays, the next rollBack() would undo
// tables that were written in full. So a failed deletion counts as a failure.
Status discardJournal(const QString& journal)
{
    if (!removeFile(journal))
        return Failure{Failure::Kind::Denied, journal, "Die Datei konnte nicht gelöscht werden."};
    return Success();
}

// Can be repeated: the journal is deleted last, and files that already hold their former bytes are
// skipped, so a roll-back that was cut short is simply run again.
Status rollBack(const QString& journal)
{
    if (!fileExists(journal))
        return Success();
    const Result<QByteArray> bytes = readFile(journal);
    if (!bytes)
        return bytes.failure();

    Contents former;
    QDataStream stream(*bytes);
    stream >> former;
    for (const auto& [file, content] : former.asKeyValueRange()) {
        // Names with a separator, colon or control character are not restored, so saveTogether()
        // can undo only files that are given by a plain name.
        if (!isPlainFileName(file) || readFile(file).valueOr({}) == content)
            continue;
        if (content.isEmpty())
            removeFile(file);
        else if (Status restored = replaceFile(file, content, Durability::Flushed); !restored)
            return restored;
    }
    return discardJournal(journal);
}

// Stops at the first failure and leaves the tables written so far; saveTogether() then undoes them
// from the journal.
Status replaceAll(const Contents& contents)
{
    for (const auto& [file, content] : contents.asKeyValueRange()) {
        if (Status replaced = replaceFile(file, content, Durability::Flushed); !replaced)
            return replaced;
    }
    return Success();
}

} // namespace

void LocalTableSetup::recover(const QString& journal)
{
    succeeded(rollBack(journal));
}

std::optional<dbase::Table> LocalTableSetup::ensure(const QString& file, const dbase::Table& fresh)
{
    const Result<dbase::Table> stored = readTable(file);
    if (stored)
        return *stored;

    const Failure& failure = stored.failure();
    // Only a missing file, or a damaged one that has been moved away, makes room for `fresh`.
    // After any other failure, such as a denied access, the file may still hold good data and is
    // left alone.
    const bool placeIsFree = failure.kind == Failure::Kind::Missing
                             || (failure.kind == Failure::Kind::Damaged && setAside(failure));
    if (!placeIsFree) {
        m_notes << failure.message();
        return std::nullopt;
    }
    if (!succeeded(writeTable(file, fresh, Durability::Flushed)))
        return std::nullopt;
    return fresh;
}

void LocalTableSetup::save(const QString& file, const dbase::Table& table)
{
    succeeded(writeTable(file, table, Durability::Flushed));
}

void LocalTableSetup::ensureFolder(const QString& path)
{
    succeeded(createFolder(path));
}

bool LocalTableSetup::succeeded(const Status& status)
{
    if (!status)
        m_notes << status.failure().message();
    return bool(status);
}

bool LocalTableSetup::setAside(const Failure& damage)
{
    QString aside = damage.file + ".defekt";
    // Files set aside earlier are kept: when "x.dbf.defekt" and "x.dbf.defekt2" exist, the next is
    // "x.dbf.defekt3".
    for (int number = 2; fileExists(aside); ++number)
        aside = damage.file + ".defekt" + QString::number(number);
    const QString damaged = nativePath(damage.file);
    if (!QFile::rename(damaged, nativePath(aside)))
        return false;
    // The rename goes straight to the disk, so a held folder listing has to be told that the name
    // is gone.
    listings::removed(damaged);
    m_notes
        << QString("%1 Sie wurde als '%2' beiseite gelegt und neu angelegt.").arg(damage.message(), aside);
    return true;
}

Status checkWorkingFolder()
{
    // The temporary object deletes its trial file again as soon as the condition has been
    // evaluated.
    if (!QTemporaryFile(QDir::current().filePath("XXXXXX.tmp")).open()) {
        return Failure{Failure::Kind::Denied, QDir::toNativeSeparators(QDir::currentPath()),
                       "In diesem Ordner kann nicht geschrieben werden."};
    }
    return Success();
}

Status saveInFirstRecord(const QString& file, const dbase::Table& fresh, const NamedValues& values)
{
    // A file that exists but cannot be read is a failure, so that `fresh` never replaces settings
    // that are still there.
    Result<dbase::Table> table = fileExists(file) ? readTable(file) : fresh;
    if (!table)
        return table.failure();
    if (table->isEmpty())
        table->append();

    dbase::FieldLookup fields(*table);
    // The values go into the table in memory. A missing field or a refused text returns before
    // writeTable(), so the file gets all of the values or none.
    for (const auto& [name, value] : values) {
        const dbase::Column column = fields.required(name);
        if (fields.failure())
            return *fields.failure();
        if (const auto* text = std::get_if<QString>(&value); text && !dbase::fits(column, *text)) {
            return Failure{
                Failure::Kind::Other, file,
                QString("'%1' ist zu lang oder enthält Zeichen, die nicht gespeichert werden können.")
                    .arg(*text)};
        }
        table->set(0, column, value);
    }
    return writeTable(file, *table, Durability::Flushed);
}

Status saveTogether(const QString& journal, const std::map<QString, dbase::Table>& tables)
{
    // A journal left by an earlier save must be worked off first: writeJournal() would replace it
    // and lose the former contents that it holds.
    if (Status clean = rollBack(journal); !clean)
        return clean;

    Contents former;
    Contents changed;
    for (const auto& [file, table] : tables) {
        const Result<QByteArray> stored = fileExists(file) ? readFile(file) : QByteArray();
        if (!stored)
            return stored.failure();
        // Unchanged tables enter neither map: with three tables of which one differs, one is
        // journaled and one is written.
        if (const QByteArray bytes = dbase::serialize(table); bytes != *stored) {
            former[file] = *stored;
            changed[file] = bytes;
        }
    }

    Status saved =
        writeJournal(journal, former).then([&](Success) { return replaceAll(changed); }).then([&](Success) {
            return discardJournal(journal);
        });
    // A journal that could not be deleted leads here too, so even fully written tables are undone.
    // The caller gets the failure of the save, not that of the roll-back.
    if (!saved)
        std::ignore = rollBack(journal); // if even this fails, the journal waits for the next start
    return saved;
}

} // namespace exchange
