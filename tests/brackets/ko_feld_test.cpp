#include "brackets/ko_feld.h"
#include "exchange/draw_table.h"
#include "support/boards.h"
#include "support/draws.h"
#include "support/gui.h"
#include "support/sandbox.h"

using namespace brackets;
using namespace support;

namespace {

struct Fixture {
    Fixture() { hall.state.extern_path_2 = sandbox.exchangeFolder(); }

    void put(const DrawBuilder& draw) const
    {
        putTable(sandbox.exchangeFile(exchange::drawTableFile), draw.table());
    }

    KoFeld& open(int size, BracketFont font = BracketFont::Small, View view = View::FirstRound)
    {
        const exchange::DisciplineEntry discipline{"E_A", "Herren A Einzel  ", size, true};
        KoFeld* window = view == View::FirstRound ? KoFeld::open(hall, discipline, font)
                                                  : KoFeld::openSecondRound(hall, discipline, font);
        window->setObjectName("FORM__KO_1");
        window->place({0, 0});
        window->feld_anzeigen();
        return *window;
    }

    Sandbox sandbox;
    exchange::PauseOverride noSleep;
    Boxes boxes;
    display::Hall hall;
};

/// Connectors that do not reach the names that they join.
QStringList looseConnectorsOf(const display::Board& board)
{
    QStringList loose;
    const auto meets = [&](QPoint end, int label, bool fromTheRight) {
        const display::Text* name = board.find("F" + QString::number(label));
        if (!name)
            return false;
        const int edge = fromTheRight ? name->box.right() : name->box.left();
        const int distance = fromTheRight ? end.x() - edge : edge - end.x();
        return distance >= 0 && distance <= 4 && std::abs(end.y() - name->box.center().y()) <= 1;
    };
    for (const display::Line& line : board.lines) {
        if (!line.name.startsWith('V'))
            continue;
        const int k = line.name.mid(1).toInt();
        const int reach = (k & -k) / 2;
        const QPolygon& points = line.points;
        if (points.size() != 7 || !meets(points[0], k - reach, true) || !meets(points[3], k, false)
            || !meets(points[6], k + reach, true))
            loose << line.name;
    }
    return loose;
}

} // namespace

class KoFeldTest : public QObject {
    Q_OBJECT

private slots:
    void aFullDrawFitsEveryLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<BracketFont>("font");
        QTest::addColumn<View>("view");
        QTest::addColumn<QSize>("windowSize");
        for (const auto& [font, name] :
             {std::pair(BracketFont::Small, "9 pt"), {BracketFont::Large, "11 pt"}}) {
            const bool small = font == BracketFont::Small;
            QTest::addRow("8, %s", name)
                << 8 << font << View::FirstRound << (small ? QSize(514, 171) : QSize(575, 200));
            QTest::addRow("16, %s", name)
                << 16 << font << View::FirstRound << (small ? QSize(637, 280) : QSize(717, 346));
            QTest::addRow("32, %s", name)
                << 32 << font << View::FirstRound << (small ? QSize(636, 545) : QSize(719, 670));
            QTest::addRow("64 from round 2, %s", name)
                << 64 << font << View::SecondRound << (small ? QSize(636, 545) : QSize(719, 670));
            QTest::addRow("64, %s", name)
                << 64 << font << View::FirstRound << (small ? QSize(822, 545) : QSize(910, 673));
        }
    }

    void aFullDrawFitsEveryLayout()
    {
        QFETCH(int, size);
        QFETCH(BracketFont, font);
        QFETCH(View, view);
        Fixture f;
        f.put(fullDraw("E_A", size == 8 ? 16 : size));
        KoFeld& window = f.open(size, font, view);
        QTEST(window.size(), "windowSize");
        QCOMPARE(window.maximumSize(), window.size());

        const display::Board& board = window.board();
        QCOMPARE(blemishesOf(board), QStringList());
        QCOMPARE(looseConnectorsOf(board), QStringList());
        QCOMPARE(board.text("disz_txt"), "Herren A Einzel  ");
        QCOMPARE(std::ranges::count(board.panels, "Cont_Platz3", &display::Panel::name),
                 int(size != 64 || view == View::SecondRound));

        // Without the box the title takes its place.
        DrawBuilder draw = fullDraw("E_A", size == 8 ? 16 : size);
        draw[draw.size()].r1.clear();
        f.put(draw);
        window.feld_anzeigen();
        QCOMPARE(blemishesOf(window.board()), QStringList());
    }
};

GUI_TEST_MAIN(KoFeldTest)
#include "ko_feld_test.moc"
