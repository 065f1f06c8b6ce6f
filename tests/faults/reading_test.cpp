/*
 * Takes each row of the subjects' table through six faults on its exchange file. A subject first
 * shows edition 1, then the fault is laid on its file and one tick runs, and what that tick says,
 * joined to the name in front, must equal the row's expected text. Edition 2 then arrives whole
 * and a single tick must bring it up. With the fault in place and after it, a tick may change
 * nothing in the share, and no message box may have opened by the end.
 */
#include "faults/subjects.h"

#include <numeric>

using namespace faults;

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheLastGoodPictureAndCatchesUp_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("first");  // the name in front of edition 1
        QTest::addColumn<QString>("second"); // and of edition 2
        QTest::addColumn<QString>("during"); // what the lamp or a panel says, and the name in front

        for (const Row& row : rows) {
            // Both expectations become one string: a group table whose file is missing gives "red
            // / Name A".
            const auto add = [&](const char* fault, Fault value, const QString& said, const QString& shown) {
                QTest::addRow("%s, %s", row.name, fault)
                    << row.kind << value << row.first << row.second << said + " / " + shown;
            };
            add("missing", Fault::Missing, row.missing, row.shownMissing);
            add("refused", Fault::Refused, row.failed, row.first);
            add("empty", Fault::Empty, row.failed, row.first);
            add("cut short", Fault::CutShort, row.failed, row.first);
            add("scrambled", Fault::Scrambled, row.failed, row.first);
            add("folder gone", Fault::FolderGone, row.folderGone, row.first);
        }
    }

    void keepsTheLastGoodPictureAndCatchesUp()
    {
        QFETCH(Kind, kind);
        QFETCH(Fault, fault);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, during);
        const std::unique_ptr<Subject> subject = subjectOf(kind);
        subject->put(1);
        subject->open();
        subject->tick();
        QCOMPARE(subject->picture(), first);
        const QString share = subject->sandbox.path("laptop");

        // A cut at every length but the last: a good table may lack its end mark.
        const qsizetype size = fileBytes(subject->path(subject->file())).size();
        // Faults other than a cut run once, with length 0. For a file of 100 bytes the cuts are
        // the 98 lengths from 1 to 98.
        QList<qsizetype> cuts = {0};
        if (fault == Fault::CutShort) {
            cuts.resize(size - 2);
            std::iota(cuts.begin(), cuts.end(), 1);
        }
        for (const qsizetype length : cuts) {
            const FaultOn faultOn(subject->folder(), subject->file(), fault, length);
            // Listed with the fault already in place, so a difference after the tick is the tick's
            // doing and not the fault's.
            const auto exchangeTables = contentsOf(share);
            const QString said = subject->tick();
            const QString seen = said + " / " + subject->picture();
            QVERIFY2(seen == during,
                     qPrintable(QString("%1 after a cut at %2 of %3 bytes").arg(seen).arg(length).arg(size)));
            QCOMPARE(contentsOf(share), exchangeTables);
        }

        subject->put(2);
        const auto exchangeTables = contentsOf(share);
        subject->tick();
        QCOMPARE(subject->picture(), second);
        QCOMPARE(contentsOf(share), exchangeTables);
        QCOMPARE(subject->boxes.takeTexts(), QStringList());
    }
};

GUI_TEST_MAIN(ReadingTest)
#include "reading_test.moc"
