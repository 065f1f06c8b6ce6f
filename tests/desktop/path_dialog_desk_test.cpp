#include "desktop/path_dialog.h"
#include "exchange/share_reading.h"
#include "support/desk.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

using namespace desktop;
using namespace support;
using namespace std::chrono_literals;

namespace {

/// Counts how long the one thread went without answering its timers, as a display window would
/// feel it: the longest gap between two ticks of a fast timer.
class Hold : public QObject {
public:
    Hold()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start(10);
    }
    /// In milliseconds, up to now.
    qint64 longest() const { return std::max(m_longest, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace

/// The operator looks for the office's folder over the hall's WLAN and types where it is.
class PathDialogDeskTest : public QObject {
    Q_OBJECT

private slots:
    void typingAPathHoldsNothing_data()
    {
        QTest::addColumn<int>("wait"); // in milliseconds, for each access to the share
        QTest::newRow("a local folder") << 0;
        QTest::newRow("a share at 250 ms an access") << 250;
    }

    void typingAPathHoldsNothing()
    {
        QFETCH(int, wait);
        const Sandbox sandbox;
        const QString exchange = sandbox.exchangeFolder();
        QDir().mkpath(exchange + "/CH-TURNIER");
        for (const QString name : {"ext_tt_Ausw.dbf", "Ext_05.dbf", "Ext_06.dbf", "_Ext_ko_Disz.dbf"})
            putFile(exchange + '/' + name, "x");
        SlowFolder slow(sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        slow.answerAfter(std::chrono::milliseconds(wait));
        const exchange::ShareReading reading({.lookPeriod = 100ms});
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Typed as the operator does, key by key, with the display's timers running behind it.
        const QString typed = exchange + "/Ext_05.dbf";
        std::optional<Hold> hold;
        whenDialogOpens("Pfadsuche", [&](QDialog& dialog) {
            hold.emplace();
            auto& name = child<QLineEdit>(dialog, "fileNameEdit");
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == &name, 20'000);
            xdotool({"type", "--delay", "40", typed});
            QTRY_COMPARE_WITH_TIMEOUT(name.text(), typed, 20'000);
            xdotool({"key", "Return"});
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20'000);
        });
        std::optional<std::optional<QString>> chosen;
        askForTableFolderOnceKnown(&window, exchange,
                                   [&chosen](const std::optional<QString>& folder) { chosen = folder; });
        QTRY_VERIFY_WITH_TIMEOUT(chosen.has_value(), 60'000);
        QCOMPARE(*chosen, QDir::toNativeSeparators(exchange));
        QVERIFY2(hold->longest() < 100, qPrintable(QString("held for %1 ms").arg(hold->longest())));
    }
};

DESK_TEST_MAIN(PathDialogDeskTest)
#include "path_dialog_desk_test.moc"
