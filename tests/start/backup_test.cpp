#include "exchange/paths.h"
#include "exchange/retry.h"
#include "exchange/share_reading.h"
#include "start/backup.h"
#include "support/faults.h"
#include "support/groups.h"
#include "support/slow_folder.h"
#include "support/tables.h"
#include "tavlora.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTimer>

#include <semaphore>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using namespace support;
using namespace std::chrono_literals;

namespace {

/// A group of five in which E sits out round 1 and plays in round 2; round 3 is not read.
dbase::Table groupOfFive()
{
    dbase::Table table = makeTable(
        "Runde N2, Gruppe C4, Nr_a N2, Nr_b N2, Name_a C20, Name_b C20, Verein_a C14, Verein_b C14, "
        "InterNr_a C13, InterNr_b C13, Ak_Group_a C20, Ak_Group_b C20, Sperr L1, Sätze N2, Satz_a N1, Satz_b N1, "
        "Punkt_a N1, Punkt_b N1, Satz_Diff N2",
        {"1|07|1|2|Anna|Berta|TTC A|TTC B|N1|N2|Mädchen U15|Mädchen U15",
         "1|07|3|4|Cora|Dora|TTC C|TTC D|N3|N4|Mädchen U15|Jugend ohne Klasse",
         "2|07|5|1|Emma|Anna|TTC E|TTC A|N5|N1|Mädchen U15|Mädchen U15",
         "2|07|2|3|Berta|Cora|TTC B|TTC C|N2|N3|Mädchen U15|Mädchen U15", "3|07|9|8|Xena|Yvi|||N9|N8||"});
    return table;
}

/// The same group as another, with one result changed from the first edition on.
dbase::Table groupOfFive(const QString& group, int edition)
{
    dbase::Table table = groupOfFive();
    for (int i = 0; i < table.size(); ++i)
        table.set(i, u"Gruppe", group);
    if (edition > 1)
        table.set(0, u"Name_a", QString("Anna %1").arg(edition));
    return table;
}

struct Backup : Tavlora {
    Backup()
    {
        putTable(display::groupListCopy, makeTable("Gruppe C4, Gr_Sys N2", {"07|5", "08|4"}));
        putTable(sandbox.exchangeFile("Ext_07.dbf"), groupOfFive());
        for (const char* file :
             {"Ext_Top48_KO.dbf", "_Ext_Zeit.dbf", "_Ext_ko_Disz.dbf", "_Ext_KO_Spi_Langtext.dbf"})
            putFile(sandbox.exchangeFile(file), file);
    }

    /// The office's tables as they stand in one edition of the day; group 08 only when asked for.
    void officeAt(int edition, bool withGroup08 = true)
    {
        putTable(sandbox.exchangeFile("Ext_07.dbf"), groupOfFive("07", edition));
        if (withGroup08)
            putTable(sandbox.exchangeFile("Ext_08.dbf"), groupOfFive("08", edition));
        for (const char* file : {"Ext_Top48_KO.dbf", "_Ext_Zeit.dbf", "_Ext_ko_Disz.dbf"})
            putFile(sandbox.exchangeFile(file), QString("%1 %2").arg(file).arg(edition).toUtf8());
    }

    start::Sicherung& sicherung() const { return child<start::Sicherung>(*window, "Sicherung"); }

    /// Until the backup has ended.
    void run(QList<QMessageBox::StandardButton> answers)
    {
        boxes.answers = std::move(answers);
        QSignalSpy finished(&sicherung(), &start::Sicherung::finished);
        hiddenGesture(*window, "Cmd_Beispiele");
        if (sicherung().isRunning())
            QVERIFY(finished.wait(60000));
    }
};

#ifdef Q_OS_LINUX
/// Counts, while it lives, how often a folder or one of its subfolders is opened to be listed.
class Listings {
public:
    explicit Listings(const QStringList& folders) : m_watch(inotify_init1(IN_NONBLOCK))
    {
        for (const QString& folder : folders)
            m_folders[inotify_add_watch(m_watch, qPrintable(folder), IN_OPEN | IN_ONLYDIR)] = folder;
    }
    ~Listings() { close(m_watch); }
    Q_DISABLE_COPY_MOVE(Listings)

    /// By folder, as given or with the subfolder's name after it.
    QMap<QString, int> take()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t size; (size = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_ISDIR) {
                    const QString name = event->len > 0 ? "/" + QString::fromUtf8(event->name) : QString();
                    ++m_counts[m_folders.value(event->wd) + name];
                }
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return std::exchange(m_counts, {});
    }

private:
    int m_watch;
    QMap<int, QString> m_folders;
    QMap<QString, int> m_counts;
};
#endif

const QString notDone =
    "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  NICHT erledigt !\n\nDie frühere Kopie bleibt dort erhalten.|5000|none";

/// The line that a paragraph, wrapped at the width, ends at a backslash or begins with one.
QString brokenAtABackslash(const QString& paragraph, const QFont& font, int width)
{
    constexpr QChar joiner(0x2060);
    QTextLayout layout(paragraph, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).remove(joiner).trimmed();
    }
    layout.endLayout();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].endsWith('\\') || lines[i + 1].startsWith('\\'))
            return lines[i] + " | " + lines[i + 1];
    }
    return {};
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private slots:
    void copiesBothProgramsAndListsThePlayers()
    {
        Backup backup;
        // An earlier backup's tables go, whatever the case of their ending; other files stay.
        for (const char* file :
             {"COPY_RLT/Alt.DBF", "COPY_RLT/07.dbf", "COPY_KO/Notiz.txt", "COPY_KO/alt/x.dbf"})
            putFile(file, "von früher");
        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        QCOMPARE(
            backup.boxes.takeTexts(),
            QStringList(
                {"|COPY  vom RLT, vom KO + Spezial-KO erstellem ?|0|question",
                 "|Kopie von RLT nach 'COPY_RLT\\*.DBF'\nKopie von KO  nach 'COPY_KO\\*.DBF'\nohne Aktualisierungs-Timer !|4000|none",
                 "TT_ALLE.DBF  erstellen ?|Aus den Gruppen, die  'tt_Alle.dbf'  erstellen ?|0|question",
                 "ERLEDIGT !|'tt_Alle.dbf'  aus den kopierten Gruppen erstellt !!|0|question",
                 "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt|5000|none",
                 "INFO:|KO-BACKUP im  ..\\COPY_KO\\*.dbf  erledigt|5000|none"}));
        QCOMPARE(filesIn("COPY_RLT"), QStringList({"07.DBF", "ak_xCode.dbf", "Such_Grup_LfdNr.dbf",
                                                   "Top48.DBF", "tt_alle.dbf", "tt_Ausw.dbf"}));
        QCOMPARE(fileBytes("COPY_RLT/07.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_07.dbf")));
        QCOMPARE(filesIn("COPY_KO"),
                 QStringList({"_Ext_KO_Spi_Langtext.dbf", "ko_Disz.dbf", "Notiz.txt", "zeit.dbf"}));
        QCOMPARE(fileBytes("COPY_KO/zeit.dbf"), "_Ext_Zeit.dbf");
        QCOMPARE(fileBytes("COPY_KO/Notiz.txt"), "von früher");
        QCOMPARE(fileBytes("COPY_KO/alt/x.dbf"), "von früher");

        // Emma, who sat out the first round, is taken from the second, and nobody twice.
        QCOMPARE(recordsOf(tableAt("COPY_RLT/tt_alle.dbf"),
                           {"gruppe", "name", "verein", "lfdnr", "ak", "Internalnr"}),
                 QStringList({"07|Anna|TTC A|1|Mäd. U15|N1", "07|Berta|TTC B|2|Mäd. U15|N2",
                              "07|Cora|TTC C|3|Mäd. U15|N3", "07|Dora|TTC D|4||N4",
                              "07|Emma|TTC E|5|Mäd. U15|N5"}));
        QCOMPARE(recordsOf(tableAt("COPY_RLT/Such_Grup_LfdNr.dbf")).value(4), "07   5|N5");
        const dbase::Table ageClasses = tableAt("COPY_RLT/ak_xCode.dbf");
        QCOMPARE(layoutOf(ageClasses), "AGE_GROUP C20, AK C9, VORSCHLAG C4, AK_FILTER C2, GEB_FILTER C4");
        QCOMPARE(ageClasses.size(), 56);
        QCOMPARE(recordsOf(ageClasses).value(27), "Seniorinnen/Senioren|Se'in/Sen|SSn1||");
    }

    void anEarlierBackupStaysUntilANewOneIsComplete()
    {
        Backup backup;
        backup.run({QMessageBox::Yes, QMessageBox::No});
        QVERIFY(backup.boxes.takeTexts().contains(
            "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt|5000|none"));
        QCOMPARE(tableAt("COPY_RLT/ak_xCode.dbf").size(), 56);
        QVERIFY(!QFile::exists("COPY_RLT/tt_alle.dbf"));
        const QStringList earlier = filesIn("COPY_RLT");

        // The new backup cannot be put together: nothing is said to be done, and the old one stays.
        putFile("COPY_RLT_neu", "");
        std::ignore = display::saveSettings({{"ext_pfad_2", backup.sandbox.path("weg/Quendrix")}});
        backup.restart();
        backup.run({QMessageBox::Yes});
        const QStringList shown = backup.boxes.takeTexts();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.last(), notDone);
        QCOMPARE(filesIn("COPY_RLT"), earlier);
        QCOMPARE(filesIn("COPY_KO"), QStringList({"_Ext_KO_Spi_Langtext.dbf", "ko_Disz.dbf", "zeit.dbf"}));
    }

    /// A program holds a file of the earlier backup, so that the file cannot be removed. The new
    /// backup takes the earlier one's place all the same, whole, and the earlier one waits aside,
    /// as the box says, until it can go: the next backup first tries again to remove it, and while
    /// it still cannot, leaves the one in place whole and names what holds it.
    void aFileOfTheEarlierBackupThatCannotBeRemoved()
    {
        Backup backup;
        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        backup.boxes.take();
        const QStringList files = filesIn("COPY_RLT");
        const auto hold = [](const QString& how, const QString& file) {
            return QFile::exists(file) && QProcess::execute("chattr", {how, file}) == 0;
        };
        if (!hold("+i", "COPY_RLT/tt_alle.dbf"))
            QSKIP("needs chattr, as root, on a file system that has it");
        const auto release = [&hold] {
            for (const char* file : {"COPY_RLT/tt_alle.dbf", "COPY_RLT_alt/tt_alle.dbf"})
                hold("-i", file);
        };
        const auto releaseInAnyCase = qScopeGuard(release);

        const auto backUpAnotherResult = [&backup](const QString& result) {
            dbase::Table group = groupOfFive();
            group.set(0, u"Name_a", "Anna " + result);
            putTable(backup.sandbox.exchangeFile("Ext_07.dbf"), group);
            backup.run({QMessageBox::Yes, QMessageBox::Yes});
            return backup.boxes.takeTexts();
        };
        const QString done = "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt";
        const QString waitsAside = done
                                   + "\n\nDie frühere Kopie 'COPY_RLT_alt' ließ sich noch nicht entfernen: "
                                     "'COPY_RLT_alt\\tt_alle.dbf' ist noch geöffnet.|5000|none";
        QStringList shown = backUpAnotherResult("30");
        QVERIFY2(shown.contains(waitsAside), qPrintable(shown.join("\n---\n")));
        QCOMPARE(filesIn("COPY_RLT"), files);
        QCOMPARE(fileBytes("COPY_RLT/07.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_07.dbf")));
        QCOMPARE(recordsOf(tableAt("COPY_RLT/tt_alle.dbf")).size(), 5);
        const QByteArray second = fileBytes("COPY_RLT/07.DBF");

        shown = backUpAnotherResult("31");
        QVERIFY2(shown.contains(
                     "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  NICHT erledigt !\n\nDie vorletzte Kopie "
                     "'COPY_RLT_alt' lässt sich noch nicht entfernen: 'COPY_RLT_alt\\tt_alle.dbf' ist noch "
                     "geöffnet.\n\nDie frühere Kopie bleibt dort erhalten.|5000|none"),
                 qPrintable(shown.join("\n---\n")));
        QVERIFY(
            !shown.contains("ERLEDIGT !|'tt_Alle.dbf'  aus den kopierten Gruppen erstellt !!|0|question"));
        QCOMPARE(filesIn("COPY_RLT"), files);
        QCOMPARE(fileBytes("COPY_RLT/07.DBF"), second);
        QVERIFY(!QFileInfo::exists("COPY_RLT_neu"));

        // Once the file is free, the next backup removes what waited aside first.
        release();
        QVERIFY(backUpAnotherResult("32").contains(done + "|5000|none"));
        QCOMPARE(QDir(".").entryList({"COPY_*"}, QDir::Dirs), QStringList({"COPY_KO", "COPY_RLT"}));

        // And so does the next start.
        QVERIFY(hold("+i", "COPY_RLT/tt_alle.dbf"));
        QVERIFY(backUpAnotherResult("33").contains(waitsAside));
        release();
        start::prepareLocalFiles();
        QCOMPARE(QDir(".").entryList({"COPY_*"}, QDir::Dirs), QStringList({"COPY_KO", "COPY_RLT"}));
        QCOMPARE(filesIn("COPY_RLT"), files);
    }

    /// A table that the office holds while the backup copies it: tried twice, then the earlier
    /// backup's copy stays in the new one, and the rest is copied anew.
    void aHeldTableKeepsItsEarlierCopy_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("copiedBefore");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("copyHolds");

        const QString rltDone = "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt";
        QTest::newRow("refused once")
            << "Ext_08.dbf" << 1 << true << "COPY_RLT/08.DBF" << rltDone + "|5000|none"
            << "new";
        QTest::newRow("a held group")
            << "Ext_08.dbf" << 99 << true << "COPY_RLT/08.DBF"
            << rltDone + "\n\nNicht kopiert, aus der früheren Kopie übernommen:\nCOPY_RLT\\08.DBF|5000|none"
            << "earlier";
        QTest::newRow("a held group new since the earlier backup")
            << "Ext_08.dbf" << 99 << false << "COPY_RLT/08.DBF"
            << rltDone
                   + "\n\nNicht kopiert, und in der früheren Kopie nicht vorhanden:\nCOPY_RLT\\08.DBF|5000|none"
            << "none";
        QTest::newRow("a held knockout table")
            << "_Ext_Zeit.dbf" << 99 << true << "COPY_KO/zeit.dbf"
            << "INFO:|KO-BACKUP im  ..\\COPY_KO\\*.dbf  erledigt\n\nNicht kopiert, aus der früheren Kopie "
               "übernommen:\nCOPY_KO\\zeit.dbf|5000|none"
            << "earlier";
    }

    void aHeldTableKeepsItsEarlierCopy()
    {
        QFETCH(QString, held);
        QFETCH(int, refusals);
        QFETCH(bool, copiedBefore);
        QFETCH(QString, copy);
        QFETCH(QString, told);
        QFETCH(QString, copyHolds);

        Backup backup;
        backup.officeAt(1, copiedBefore);
        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        backup.boxes.take();
        const QMap<QString, QByteArray> earlier = contentsOf(".");
        backup.officeAt(2);

        const QString heldFile = backup.sandbox.exchangeFile(held);
        int tries = 0;
        QList<std::chrono::milliseconds> pauses;
        {
            const exchange::DiskOverride holding(
                [&](exchange::DiskStep step, const QString& path) -> std::optional<Failure> {
                    if (step != exchange::DiskStep::Read
                        || QFileInfo(exchange::nativePath(path)) != QFileInfo(heldFile) || ++tries > refusals)
                        return std::nullopt;
                    return Failure{Failure::Kind::Denied, heldFile, "Die Datei ist gesperrt."};
                });
            const exchange::PauseOverride waiting(
                [&pauses](std::chrono::milliseconds pause) { pauses << pause; });
            backup.run({QMessageBox::Yes, QMessageBox::Yes});
        }
        QCOMPARE(tries, 2);
        QCOMPARE(pauses, QList<std::chrono::milliseconds>{300ms});

        const QStringList shown = backup.boxes.takeTexts();
        QVERIFY2(shown.contains(told), qPrintable(shown.join("\n---\n")));
        const QString refusal = "INFO:|" + heldFile + ": Die Datei ist gesperrt.|5000|none";
        QCOMPARE(shown.contains(refusal), refusals > 1);
        QCOMPARE(shown.contains("ERLEDIGT !|'tt_Alle.dbf'  aus den kopierten Gruppen erstellt !!|0|question"),
                 true);

        // Everything else is of the new edition.
        const QMap<QString, QByteArray> now = contentsOf(".");
        QCOMPARE(now.value("COPY_RLT/07.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_07.dbf")));
        QCOMPARE(now.value("COPY_KO/ko_Disz.dbf"), "_Ext_ko_Disz.dbf 2");
        if (copyHolds == "new")
            QCOMPARE(now.value(copy), fileBytes(heldFile));
        else if (copyHolds == "earlier")
            QCOMPARE(now.value(copy), earlier.value(copy));
        else
            QVERIFY(!now.contains(copy));
        QVERIFY(!QFileInfo::exists("COPY_RLT_neu") && !QFileInfo::exists("COPY_KO_neu"));

        // The players of a group kept from the earlier backup are in the list as that copy has them.
        const QStringList players = recordsOf(tableAt("COPY_RLT/tt_alle.dbf"), {"gruppe", "name"});
        QCOMPARE(players.contains("07|Anna 2"), true);
        QCOMPARE(players.contains("08|Anna 2"), copyHolds == "new" || held != "Ext_08.dbf");
        QCOMPARE(players.contains("08|Anna"), copyHolds == "earlier" && held == "Ext_08.dbf");
    }

    /// The office writes "Ext_05.dbf" where the backup asks for "Ext_05.DBF": a share that takes its
    /// while for every access is listed once for each part of the backup, not at every file, and so is
    /// the folder where the backup is put together. The copies are those of the files as found.
    void eachFolderIsListedOncePerPart()
    {
#ifndef Q_OS_LINUX
        QSKIP("counts listings through inotify");
#else
        Backup backup;
        QStringList groups;
        for (int group = 1; group <= 24; ++group) {
            const QString name = QString::number(group).rightJustified(2, '0');
            groups << name + "|5";
            putTable(backup.sandbox.exchangeFile("Ext_" + name + ".dbf"), groupOfFive(name, group));
        }
        putTable(display::groupListCopy, makeTable("Gruppe C4, Gr_Sys N2", groups));
        Listings listings({backup.sandbox.exchangeFolder(), "."});
        backup.run({QMessageBox::Yes, QMessageBox::Yes});

        const QMap<QString, int> listed = listings.take();
        QCOMPARE(listed.value(backup.sandbox.exchangeFolder()), 2);
        QVERIFY2(listed.value("./COPY_RLT_neu") <= 2,
                 qPrintable(QString::number(listed.value("./COPY_RLT_neu"))));
        QVERIFY(backup.boxes.takeTexts().contains(
            "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt|5000|none"));
        QCOMPARE(fileBytes("COPY_RLT/24.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_24.dbf")));
        QCOMPARE(recordsOf(tableAt("COPY_RLT/tt_alle.dbf")).size(), 24 * 5);
#endif
    }

    /// The same through a share that answers each access after 40 ms and refuses to open a table
    /// that the office holds, as the hall's WLAN and the RLT program do, read as the program reads
    /// it: a folder that has not answered yet is waited for, not taken as missing.
    void aSlowShareThatHoldsAGroup()
    {
        Backup backup;
        backup.officeAt(1);
        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        backup.boxes.take();
        const QByteArray earlierCopy = fileBytes("COPY_RLT/08.DBF");
        SlowFolder share(backup.sandbox.exchangeFolder());
        VERIFY_SLOW_FOLDER(share);
        const exchange::ShareReading reading;
        backup.officeAt(2);
        share.refuseToOpen("Ext_08.DBF");
        share.answerAfter(40ms);

        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        share.answerAtOnce();
        const QStringList shown = backup.boxes.takeTexts();
        QCOMPARE(shown.value(2), "INFO:|" + backup.sandbox.exchangeFolder() + "\\Ext_08.DBF"
                                     + ": Der Zugriff auf die Datei wurde verweigert.|5000|none");
        QCOMPARE(shown.value(5),
                 "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  erledigt\n\nNicht kopiert, aus der "
                 "früheren Kopie übernommen:\nCOPY_RLT\\08.DBF|5000|none");
        QCOMPARE(fileBytes("COPY_RLT/07.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_07.dbf")));
        QCOMPARE(fileBytes("COPY_RLT/08.DBF"), earlierCopy);
        QCOMPARE(fileBytes("COPY_KO/zeit.dbf"), "_Ext_Zeit.dbf 2");
    }

    /// A full disk, or a folder that cannot take the new backup, ends that part with one box and
    /// leaves the earlier backup whole; the player list is only said to be made once it stands.
    void aPartThatCannotBeDoneSaysSoOnce_data()
    {
        QTest::addColumn<exchange::DiskStep>("failing");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("told");

        const QString full = "Auf dem Datenträger ist kein Platz mehr.";
        const QString earlierStays = "\n\nDie frühere Kopie bleibt dort erhalten.|5000|none";
        QTest::newRow("a full disk")
            << exchange::DiskStep::Write << "_neu/"
            << QStringList{
                   "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  NICHT erledigt !\n\nCOPY_RLT\\07.DBF: " + full
                       + earlierStays,
                   "INFO:|KO-BACKUP im  ..\\COPY_KO\\*.dbf  NICHT erledigt !\n\nCOPY_KO\\_Ext_KO_Spi_Langtext.dbf: "
                       + full + earlierStays};
        QTest::newRow("a folder that cannot be replaced")
            << exchange::DiskStep::Replace << "COPY_RLT"
            << QStringList{
                   "TT_ALLE.DBF  erstellen ?|Aus den Gruppen, die  'tt_Alle.dbf'  erstellen ?|0|question",
                   "INFO:|RLT-BACKUP im  ..\\COPY_RLT\\*.dbf  NICHT erledigt !\n\nCOPY_RLT: " + full
                       + earlierStays,
                   "INFO:|KO-BACKUP im  ..\\COPY_KO\\*.dbf  erledigt|5000|none"};
    }

    void aPartThatCannotBeDoneSaysSoOnce()
    {
        QFETCH(exchange::DiskStep, failing);
        QFETCH(QString, where);
        QFETCH(QStringList, told);

        Backup backup;
        backup.officeAt(1);
        backup.run({QMessageBox::Yes, QMessageBox::Yes});
        backup.boxes.take();
        const QMap<QString, QByteArray> earlier = contentsOf(".");
        backup.officeAt(2);
        {
            const exchange::DiskOverride disk(
                [&](exchange::DiskStep step, const QString& path) -> std::optional<Failure> {
                    if (step != failing || !(where.endsWith('/') ? path.contains(where) : path == where))
                        return std::nullopt;
                    return Failure{Failure::Kind::Other, path, "Auf dem Datenträger ist kein Platz mehr."};
                });
            const exchange::PauseOverride noWait;
            backup.run({QMessageBox::Yes, QMessageBox::Yes});
        }
        QCOMPARE(backup.boxes.takeTexts().mid(2), told);
        const auto rltBackup = [](QMap<QString, QByteArray> files) {
            files.removeIf([](const auto& file) { return !file.key().startsWith("COPY_RLT/"); });
            return files;
        };
        QCOMPARE(rltBackup(contentsOf(".")), rltBackup(earlier));
        if (failing == exchange::DiskStep::Write)
            QCOMPARE(contentsOf("."), earlier);
    }

    /// The copying waits for the share on a thread of its own: the control window answers meanwhile,
    /// under the busy pointer, and a second gesture starts no second backup. Its boxes have the arrow.
    void theControlWindowAnswersWhileTheShareIsSlow()
    {
        Backup backup;
        std::binary_semaphore answered(0);
        const exchange::DiskOverride slowShare(
            [&answered](exchange::DiskStep step, const QString& path) -> std::optional<Failure> {
                // Long enough for the test to look; a backup on the one thread goes on after it.
                if (step == exchange::DiskStep::Read && path.endsWith("Ext_07.DBF", Qt::CaseInsensitive))
                    std::ignore = answered.try_acquire_for(10s);
                return std::nullopt;
            });
        backup.boxes.answers = {QMessageBox::Yes};
        QStringList underTheBoxes;
        backup.boxes.meanwhile = [&underTheBoxes] { underTheBoxes << pointer(); };
        hiddenGesture(*backup.window, "Cmd_Beispiele");
        const QStringList beforeTheShareAnswered = backup.boxes.takeTexts();
        const bool running = backup.sicherung().isRunning();
        hiddenGesture(*backup.window, "Cmd_Beispiele");
        const QStringList secondGesture = backup.boxes.takeTexts();
        const QString whileCopying = pointer();
        answered.release();

        QCOMPARE(beforeTheShareAnswered.size(), 2);
        QVERIFY(running);
        QCOMPARE(secondGesture, QStringList());
        QSignalSpy finished(&backup.sicherung(), &start::Sicherung::finished);
        QVERIFY(finished.wait());
        QVERIFY(
            backup.boxes.takeTexts().contains("INFO:|KO-BACKUP im  ..\\COPY_KO\\*.dbf  erledigt|5000|none"));
        QCOMPARE(fileBytes("COPY_RLT/07.DBF"), fileBytes(backup.sandbox.exchangeFile("Ext_07.dbf")));
        QCOMPARE(whileCopying, "busy");
        QVERIFY(underTheBoxes.size() >= 4);
        QCOMPARE(underTheBoxes, QStringList(underTheBoxes.size(), "arrow"));
        QCOMPARE(pointer(), "arrow");
    }

    void theKnockoutRefreshPausesOnlyWhileItRan()
    {
        Backup backup;
        QTimer& refresh = child<QTimer>(*backup.window, "Timer_Refresh");
        backup.run({QMessageBox::Yes, QMessageBox::No});
        QVERIFY(!refresh.isActive());

        refresh.start(3000);
        bool pausedMeanwhile = false;
        backup.boxes.meanwhile = [&] {
            if (!refresh.isActive())
                pausedMeanwhile = true;
        };
        backup.run({QMessageBox::Yes, QMessageBox::No});
        QVERIFY(pausedMeanwhile);
        QCOMPARE(period(*backup.window, "Timer_Refresh"), 8000);
    }

    void theHelpButtonShowsTheFourExamples()
    {
        Tavlora tavlora;
        QStringList headings;
        whenDialogOpens("BEISPIELE_FORM", [&headings](QDialog& examples) {
            for (const QLabel* label : examples.findChildren<QLabel*>()) {
                if (label->text().startsWith("Beispiel"))
                    headings << label->text();
            }
            QCOMPARE(examples.windowTitle(), "Anwendungs-Beispiele");
            QVERIFY(examples.width() <= 715);
        });
        click(*tavlora.window, "Cmd_Beispiele");
        QCOMPARE(headings, QStringList({"Beispiel 1:", "Beispiel 2:", "Beispiel 3:", "Beispiel 4:"}));
    }

    /// A caption stands clear of the frame of its computer, and a network path is never broken at
    /// one of its backslashes, however narrow its column.
    void theExamplesKeepCaptionsInTheirFramesAndPathsWhole()
    {
        Tavlora tavlora;
        int captions = 0;
        int paths = 0;
        whenDialogOpens("BEISPIELE_FORM", [&](QDialog& examples) {
            for (const QLabel* label : examples.findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                const QRect text =
                    label->fontMetrics()
                        .boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                                      label->text())
                        .translated(label->pos());
                for (const QWidget* frame : label->parentWidget()->findChildren<QWidget*>(
                         QRegularExpression("^Rechner \\d$"), Qt::FindDirectChildrenOnly)) {
                    if (!frame->geometry().intersects(label->geometry()))
                        continue;
                    ++captions;
                    QVERIFY2(frame->geometry().adjusted(4, 4, -4, -4).contains(text),
                             qPrintable(label->text() + " touches the frame of " + frame->objectName()));
                }
                if (label->text().contains('\\'))
                    ++paths;
                for (const QString& paragraph : label->text().split('\n')) {
                    for (int width = 120; width <= 420; width += 10) {
                        const QString broken = brokenAtABackslash(paragraph, label->font(), width);
                        QVERIFY2(broken.isEmpty(), qPrintable(QString("%1 at %2").arg(broken).arg(width)));
                    }
                }
            }
        });
        click(*tavlora.window, "Cmd_Beispiele");
        QCOMPARE(captions, 17);
        QCOMPARE(paths, 3);
    }
};

GUI_TEST_MAIN(BackupTest)
#include "backup_test.moc"
