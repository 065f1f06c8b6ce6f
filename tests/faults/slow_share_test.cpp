#include "exchange/share_reading.h"
#include "faults/subjects.h"
#include "support/slow_folder.h"

using namespace faults;

class SlowShareTest : public QObject {
    Q_OBJECT

private slots:
    void keepsAnsweringOnAShareThatIsSlowOrHangs_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("wait"); // in milliseconds, for each access
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("sign"); // what the lamp or a panel says when the folder is gone
        for (const Row& row : rows) {
            for (const auto wait : {40ms, 250ms})
                QTest::addRow("%s, %d ms", row.name, int(wait.count()))
                    << row.kind << int(wait.count()) << row.first << row.second << row.folderGone;
        }
    }

    /// The hall's WLAN: every access to the office's laptop takes its while, and now and then the
    /// laptop is gone. The programs read it as in the hall, with their pollers.
    void keepsAnsweringOnAShareThatIsSlowOrHangs()
    {
        QFETCH(Kind, kind);
        QFETCH(int, wait);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, sign);
        const std::unique_ptr<Subject> subject = subjectOf(kind);
        const QString share = subject->sandbox.path("laptop");
        subject->put(1);
        SlowFolder slow(share);
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(std::chrono::milliseconds(wait));
        // Silent once nothing has come back for longer than the slowest read takes, some eight accesses.
        const exchange::ShareReading reading(
            {.lookPeriod = 100ms,
             .silence = std::max<std::chrono::milliseconds>(3s, 40 * std::chrono::milliseconds(wait))});
        const bool webrana = kind == Kind::GroupPage || kind == Kind::KnockoutPage;

        // A slow answer is no missing table: the tables come, and nothing says that they are gone.
        // Webrana's lamp blinks at every run, so its pages speak for it.
        QStringList said;
        QStringList pictures;
        const auto shows = [&](const QString& name) {
            said << subject->tick();
            pictures << subject->picture();
            return pictures.last() == name;
        };
        const auto nothingMissing = [&] {
            return webrana || sign.isEmpty()
                   || std::ranges::none_of(said, [&](const QString& each) { return each.contains(sign); });
        };
        subject->open();
        QTRY_VERIFY_WITH_TIMEOUT(shows(first), 60'000);
        subject->put(2);
        pictures.clear();
        QTRY_VERIFY_WITH_TIMEOUT(shows(second), 60'000);
        QVERIFY2(nothingMissing(), qPrintable(said.join(',')));
        // Never a placeholder, nor half a page, over a good picture.
        const QSet<QString> good = {first, second};
        QCOMPARE(QSet(pictures.begin(), pictures.end()) - good, QSet<QString>());
        QCOMPARE(subject->boxes.takeTexts(), QStringList());

        // The laptop goes: each tick comes back although nothing that it asked has been answered,
        // and the last picture stays. Once the folder has been silent for a while it is gone.
        slow.hang();
        for (int tick = 1; tick <= 2; ++tick) {
            said = {subject->tick()};
            QCOMPARE(subject->picture(), second);
            QVERIFY2(nothingMissing(), qPrintable(said.join(',')));
        }
        QTRY_COMPARE_WITH_TIMEOUT(subject->tick() + " / " + subject->picture(), sign + " / " + second,
                                  30'000);

        // It comes back with a new result, and the windows catch up.
        slow.answerAfter(std::chrono::milliseconds(wait));
        subject->put(1);
        const auto exchangeTables = contentsOf(share);
        QTRY_VERIFY_WITH_TIMEOUT(shows(first), 60'000);
        QCOMPARE(contentsOf(share), exchangeTables);
        QCOMPARE(subject->boxes.takeTexts(), QStringList());
    }
};

GUI_TEST_MAIN(SlowShareTest)
#include "slow_share_test.moc"
