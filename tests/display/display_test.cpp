/*
 * Checks what a display's viewers depend on: text colours with enough contrast on their
 * backgrounds, long names fitted into their box, and windows that stay where they were placed. The
 * window test also follows a display from opening to its deletion by closeAll().
 */
#include "display/open_displays.h"
#include "display/text_fit.h"
#include "support/boards.h"
#include "support/gui.h"

#include <QWindow>

using namespace display;
using namespace support;
namespace theme = desktop::theme;

namespace {

class PlainWindow : public DisplayWindow {
public:
    PlainWindow() : DisplayWindow("Plain") { setFullSize({300, 400}); }
};

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextColourStandsOut()
    {
        for (const QColor color :
             {theme::mutedText, theme::won, theme::greenName, theme::redName, theme::blueName})
            QVERIFY2(contrast(color, theme::stripe) >= 7, qPrintable(color.name()));
        for (const QColor color : {theme::text, theme::heading, theme::title})
            QVERIFY2(contrast(color, theme::control) >= 7, qPrintable(color.name()));
        for (const QColor color : {theme::text, theme::mutedText, theme::heading, theme::title})
            QVERIFY2(contrast(color, theme::band) >= 7, qPrintable(color.name()));
    }

    void aLongNameIsNarrowedThenShortened()
    {
        const QString name = "Müller-Lüdenscheidt";
        const auto inBox = [&](qreal width) {
            // The trailing blanks must not count: the fitted text is compared with the bare name
            // below.
            return fit({.text = name + "   ", .box = {10, 0, int(width), 20}});
        };
        const qreal natural = inBox(1000).place.width();

        // At nine tenths of its natural width the name is kept whole and only narrowed; at six
        // tenths it also loses letters.
        QCOMPARE(inBox(natural * 0.9).glyphs.text(), name);
        QVERIFY(inBox(natural * 0.9).place.width() <= natural * 0.9);
        QVERIFY(inBox(natural * 0.6).glyphs.text().endsWith("…"));
        QVERIFY(inBox(natural * 0.6).place.width() <= natural * 0.6);
    }

    void aWindowKeepsItsPositionAndHidesOutsideTheScreens()
    {
        OpenDisplays displays;
        auto* window = displays.open<PlainWindow>();
        // The window is 400 high, so from -478 it ends at -78, above the screen; from -380 its
        // last 20 pixels show.
        window->place({-3, -478});
        QVERIFY(!window->isVisible());
        window->place({-3, -380});
        QVERIFY(window->isVisible());

        window->windowHandle()->setPosition(0, 0); // as a window manager might
        settle();
        QCOMPARE(window->position(), QPoint(-3, -380));

        // Placed far below, so that closeAll() is tried on a window out of sight too; the guard
        // turns null once it is deleted.
        window->place({-3, 2000});
        const QPointer guard(window);
        displays.closeAll();
        settle();
        QCOMPARE(displays.count(), 0);
        QVERIFY(!guard);
    }
};

GUI_TEST_MAIN(DisplayTest)
#include "display_test.moc"
