/*
 * Runs a save from edition 1 to edition 2 again and again, each time broken off or failed at
 * another point, and compares the working folder with both editions. Both checks first make the
 * two editions with the save itself, then put the first one back before each attempt. A
 * DiskOverride sees the steps of the save: one check only copies the folder there, the other
 * returns a failure. The program's start runs before the final comparison, as it does after a real
 * kill.
 */
#include "support/saves.h"

#include "exchange/files.h"
#include "support/faults.h"
#include "support/sandbox.h"

#include <QDir>
#include <QTest>

namespace support {
namespace {

using Contents = QMap<QString, QByteArray>;
using exchange::DiskStep;

/// Makes the working folder hold exactly these files.
void restore(const Contents& contents)
{
    // Everything in the current folder is deleted, so a test must stand in a folder of its own,
    // such as a Sandbox gives.
    const QDir folder(".");
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    for (const auto& [file, bytes] : contents.asKeyValueRange())
        putFile(file, bytes);
}

/// The files that either edition has, as the folder holds them.
Contents ofEither(const Contents& folder, const Contents& first, const Contents& second)
{
    Contents found;
    for (const Contents* edition : {&first, &second}) {
        // A file that the folder lacks is entered with empty bytes, so missing and empty count as
        // the same. Files that neither edition has are left out.
        for (const QString& file : edition->keys())
            found.insert(file, folder.value(file));
    }
    return found;
}

/// Why the folder is not wholly of the first or the second edition; empty when it is.
QString mixOf(const Contents& folder, const Contents& first, const Contents& second, bool together)
{
    const Contents found = ofEither(folder, first, second);
    if (found == ofEither(first, first, second) || found == ofEither(second, first, second))
        return {};
    QStringList mixed;
    for (const auto& [file, bytes] : found.asKeyValueRange()) {
        // Take file a of the first edition and b of the second: together they give "a old, b new",
        // but separately nothing, as each is whole. Only bytes of neither edition are reported
        // then.
        if (together || (bytes != first.value(file) && bytes != second.value(file)))
            mixed << QString("%1 %2").arg(file, bytes == first.value(file)    ? "old"
                                                : bytes == second.value(file) ? "new"
                                                                              : "neither");
    }
    return mixed.join(", ");
}

} // namespace

void killedAtEveryStep(const Save& work)
{
    work.start();
    QVERIFY(work.save(1));
    const Contents first = contentsOf(".");
    QVERIFY(work.save(2));
    const Contents second = contentsOf(".");
    // With equal editions no mix could ever be noticed.
    QVERIFY(first != second);

    restore(first);
    QList<Contents> moments;
    {
        // The watch ends with this block. Otherwise the steps of the later starts would add
        // moments to the list while it is being worked through.
        const exchange::DiskOverride watch(
            [&moments](DiskStep step, const QString&) -> std::optional<Failure> {
                if (step != DiskStep::Read)
                    moments << contentsOf(".");
                return std::nullopt;
            });
        QVERIFY(work.save(2));
    }
    QVERIFY(moments.size() >= 2);
    for (qsizetype moment = 0; moment < moments.size(); ++moment) {
        restore(moments[moment]);
        // The check comes after the start, which may finish or undo what the kill left behind.
        work.start();
        const QString mix = mixOf(contentsOf("."), first, second, work.together);
        QVERIFY2(mix.isEmpty(), qPrintable(QString("killed at step %1: %2").arg(moment + 1).arg(mix)));
    }
}

void failingAtEveryFile(const Save& work)
{
    work.start();
    QVERIFY(work.save(1));
    const Contents first = contentsOf(".");
    QVERIFY(work.save(2));
    const Contents second = contentsOf(".");

    for (const DiskStep failing : {DiskStep::Write, DiskStep::Replace}) {
        // Each round fails a later step. With three files, rounds 1 to 3 fail one each; round 4
        // counts only 3 steps and ends the loop.
        for (int failAt = 1;; ++failAt) {
            restore(first);
            int steps = 0;
            QString refused;
            Status saved = Success();
            {
                const exchange::DiskOverride disk([&](DiskStep step,
                                                      const QString& path) -> std::optional<Failure> {
                    if (step != failing || !work.reported(path))
                        return std::nullopt;
                    // A retry of the refused file is refused again without being counted, so the
                    // numbering of the files stays the same with and without retries.
                    if (!(work.retries && path == refused) && ++steps != failAt)
                        return std::nullopt;
                    refused = path;
                    return Failure{Failure::Kind::Other, path, "Auf dem Datenträger ist kein Platz mehr."};
                });
                saved = work.save(2);
            }
            if (steps < failAt)
                break; // every file has failed once
            const QString where =
                QString("%1 %2 failed").arg(failing == DiskStep::Write ? "write" : "rename").arg(failAt);
            QVERIFY2(!saved, qPrintable(where + " and the save said it succeeded"));
            // Compared before the start, which might clear up stray files. Files that belong
            // together must have the old names; separate ones must have the new names even though
            // one of them failed.
            QCOMPARE(contentsOf(".").keys(), (work.together ? first : second).keys());
            // Here the failed save itself has to leave the old edition, without help from the next
            // start.
            if (work.together)
                QVERIFY2(contentsOf(".") == first,
                         qPrintable(where + ": " + mixOf(contentsOf("."), first, first, true)));
            work.start();
            const QString mix = mixOf(contentsOf("."), first, second, work.together);
            QVERIFY2(mix.isEmpty(), qPrintable(where + ": " + mix));
        }
    }
}

} // namespace support
