#include "desktop/path_dialog.h"
#include "exchange/files.h"
#include "exchange/share_reading.h"
#include "support/desk.h"
#include "support/sandbox.h"
#include "support/slow_folder.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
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

/// The operator looks for the office's folder over the hall's WLAN: clicks the path button, finds
/// the dialog in the folder chosen before, and types where the table is.
class PathDialogDeskTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAFolderHoldsNothing_data()
    {
        QTest::addColumn<int>("wait");       // in milliseconds, for each access to the share
        QTest::addColumn<QString>("stored"); // the folder chosen before, beside the laptop's folder
        QTest::newRow("a local folder") << 0 << "laptop/Quendrix";
        QTest::newRow("a share at 250 ms an access") << 250 << "laptop/Quendrix";
        QTest::newRow("stored in other letters, on a share") << 250 << "Laptop/QUENDRIX";
    }

    void choosingAFolderHoldsNothing()
    {
        QFETCH(int, wait);
        QFETCH(QString, stored);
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
        QPushButton button("Netzwerk  RLT-Laptop", &window);
        window.resize(300, 200);
        button.setGeometry(20, 20, 200, 40);
        std::optional<std::optional<QString>> chosen;
        connect(&button, &QPushButton::clicked, &window, [&] {
            askForTableFolderOnceKnown(&window, QDir::toNativeSeparators(sandbox.path(stored)),
                                       [&chosen](const std::optional<QString>& folder) { chosen = folder; });
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Typed as the operator does, key by key, with the display's timers running behind it from
        // the click on.
        QString startedIn;
        bool listed = false;
        whenDialogOpens("Pfadsuche", [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            // It goes to the stored folder, as the share spells it, as soon as the share has answered.
            QTRY_COMPARE_WITH_TIMEOUT(files.directory().path(), exchange, 60'000);
            startedIn = files.directory().path();
            auto& name = child<QLineEdit>(dialog, "fileNameEdit");
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == &name, 20'000);
            // The folder's tables come into the list as the share answers.
            const QAbstractItemModel* model = child<QAbstractItemView>(dialog, "listView").model();
            const QModelIndex shown = child<QAbstractItemView>(dialog, "listView").rootIndex();
            QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(shown) == 5, 60'000);
            listed = true;
            xdotool({"type", "--delay", "40", "Ext_05.dbf"});
            QTRY_COMPARE_WITH_TIMEOUT(name.text(), "Ext_05.dbf", 20'000);
            xdotool({"key", "Return"});
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20'000);
        });
        const QPoint middle = button.mapToGlobal(button.rect().center());
        Hold hold;
        xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y()), "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(chosen.has_value(), 120'000);
        // Shorter than one access to the share: the one thread waited for none, from the click on.
        QVERIFY2(hold.longest() < 200, qPrintable(QString("held for %1 ms").arg(hold.longest())));
        QCOMPARE(startedIn, exchange);
        QVERIFY(listed);
        QCOMPARE(*chosen, QDir::toNativeSeparators(exchange));
    }

    void aShareThatStopsAnsweringHoldsNothing()
    {
        const Sandbox sandbox;
        const QString exchange = sandbox.exchangeFolder();
        putFile(exchange + "/Ext_05.dbf", "x");
        SlowFolder slow(sandbox.path("laptop"));
        VERIFY_SLOW_FOLDER(slow);
        const exchange::ShareReading reading({.lookPeriod = 100ms});
        QTRY_COMPARE(exchange::lookAtFolder(exchange), exchange::Known::Present);
        // The laptop leaves the WLAN after the share said that the folder is there.
        slow.hang();
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        whenDialogOpens("Pfadsuche", [&](QDialog& dialog) {
            auto& name = child<QLineEdit>(dialog, "fileNameEdit");
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == &name, 20'000);
            QVERIFY(static_cast<QFileDialog&>(dialog).directory().path() != exchange);
            // A table typed and opened waits for the share under the busy pointer; leaving the
            // dialog meanwhile leaves that wait too.
            xdotool({"type", "--delay", "20", QDir::toNativeSeparators(exchange + "/Ext_05.dbf")});
            xdotool({"key", "Return"});
            QTRY_COMPARE_WITH_TIMEOUT(pointer(), QString("busy"), 20'000);
            xdotool({"key", "Escape"});
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20'000);
            QCOMPARE(pointer(), QString("arrow"));
        });
        std::optional<std::optional<QString>> chosen;
        Hold hold;
        askForTableFolderOnceKnown(&window, exchange,
                                   [&chosen](const std::optional<QString>& folder) { chosen = folder; });
        QTRY_VERIFY_WITH_TIMEOUT(chosen.has_value(), 20'000);
        QVERIFY2(hold.longest() < 200, qPrintable(QString("held for %1 ms").arg(hold.longest())));
        QCOMPARE(*chosen, std::nullopt);
        // The model's thread, still waiting for the share, lets the dialog go once it answers.
        slow.answerAtOnce();
    }
};

DESK_TEST_MAIN(PathDialogDeskTest)
#include "path_dialog_desk_test.moc"
