#include "display/open_displays.h"
#include "display/text_fit.h"
#include "support/gui.h"

#include <QWindow>

#include <cmath>

using namespace display;
using namespace support;
namespace theme = desktop::theme;

namespace {

class PlainWindow : public DisplayWindow {
public:
    PlainWindow() : DisplayWindow("Plain") { setFullSize({300, 400}); }
};

double luminance(QColor color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(QColor text, QColor ground)
{
    return (luminance(text) + 0.05) / (luminance(ground) + 0.05);
}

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
    }

    void aLongNameIsNarrowedThenShortened()
    {
        const QString name = "Müller-Lüdenscheidt";
        const auto inBox = [&](qreal width) {
            return fit({.text = name + "   ", .box = {10, 0, int(width), 20}});
        };
        const qreal natural = inBox(1000).place.width();

        QCOMPARE(inBox(natural * 0.9).glyphs.text(), name);
        QVERIFY(inBox(natural * 0.9).place.width() <= natural * 0.9);
        QVERIFY(inBox(natural * 0.6).glyphs.text().endsWith("…"));
        QVERIFY(inBox(natural * 0.6).place.width() <= natural * 0.6);
    }

    void aWindowKeepsItsPositionAndHidesOutsideTheScreens()
    {
        OpenDisplays displays;
        auto* window = displays.open<PlainWindow>();
        window->place({-3, -478});
        QVERIFY(!window->isVisible());
        window->place({-3, -380});
        QVERIFY(window->isVisible());

        window->windowHandle()->setPosition(0, 0); // as a window manager might
        settle();
        QCOMPARE(window->position(), QPoint(-3, -380));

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
