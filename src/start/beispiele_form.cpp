/*
 * Builds a modal, scrolling dialog of connection examples out of one table of data. examples()
 * gives the frames, devices and lines of each drawing in pixels, and the dialog's constructor puts
 * a Drawing beside the text of each. Frames, pictures and captions are child widgets, while the
 * connecting lines are painted on the Drawing itself and so lie beneath them. Everything is laid
 * out once; later only the paint events run.
 */
#include "start/beispiele_form.h"

#include "desktop/controls.h"
#include "desktop/theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace start {
namespace {

const QString monitorTip = "Eventuell Anschluß eines 2.Monitors";
const QString wlanTip =
    "Mit einem WLAN-Scanner die belegten WLAN-Kanäle und die Signalstärke messen: das Netz der Schule in der Halle stört oft.";

/// A picture of a program or a device, with its caption below.
struct Device {
    // File name below the resource prefix :/graphics/.
    QString picture;
    QString caption;
    // Top left corner of the picture within the drawing; the caption's place is worked out from
    // it.
    QPoint at;
    QString toolTip;
};

/// A computer, drawn as a frame around the programs that run on it.
struct Computer {
    QString name;
    // Position and size within the drawing. The end points in Example::lines are written to match
    // its edges, so moving a frame means moving its lines as well.
    QRect frame;
};

struct Example {
    QString heading;
    QList<Computer> computers;
    QList<Device> devices;
    /// Between the middles of two frames or devices.
    QList<std::pair<QPoint, QPoint>> lines;
    // Tool tip of the whole drawing; empty for none. Qt passes a tool tip request up to the
    // parent, so it also appears over children that have no tip of their own.
    QString lineTip;
    // The paragraphs beside the drawing, which the dialog joins with blank lines.
    QStringList text;
};

/// A line may end before a path or after it, never at one of its backslashes.
QString withPathsWhole(QString text)
{
    constexpr QChar joiner(0x2060); // WORD JOINER: no break on either side, and nothing to see
    // Each backslash gets its own pair of joiners, so the two that begin '\\Rechner1\Quendrix'
    // cannot be parted from each other either.
    return text.replace('\\', QString(joiner) + '\\' + joiner);
}

// The area in which the coordinates of examples() count; children are clipped at its edge. The
// widest example reaches x = 155 + 160 = 315 of the 320.
constexpr QSize drawingSize(320, 200);
constexpr int pictureSize = 48;

/// A computer's frame, which a test finds by the computer's name.
class ComputerFrame : public QWidget {
public:
    ComputerFrame(QWidget* parent, const Computer& computer) : QWidget(parent)
    {
        // The object name is also the text that paintEvent() draws as the computer's label, so
        // changing it changes the picture.
        setObjectName(computer.name);
        setGeometry(computer.frame);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(70, 70, 70), 2));
        painter.setBrush(QColor(232, 238, 246));
        // A pen 2 wide reaches 1 to either side of its path; drawn one pixel further in, the whole
        // stroke stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        painter.setPen(Qt::black);
        painter.setFont(desktop::theme::font(8, QFont::Bold));
        painter.drawText(rect().adjusted(6, 3, -6, 0), Qt::AlignTop | Qt::AlignLeft, objectName());
    }
};

// The canvas of one example. Its children are made once in the constructor and belong to it
// through their Qt parent.
class Drawing : public QWidget {
public:
    Drawing(QWidget* parent, const Example& example) : QWidget(parent), m_example(example)
    {
        setFixedSize(drawingSize);
        // Frames come before devices because later siblings are stacked on top: the other way
        // round a frame would cover its programs.
        for (const Computer& computer : example.computers)
            new ComputerFrame(this, computer);
        for (const Device& device : example.devices) {
            auto* picture = new QLabel(this);
            picture->setPixmap(QPixmap(":/graphics/" + device.picture));
            picture->setGeometry(QRect(device.at, QSize(pictureSize, pictureSize)));
            picture->setScaledContents(true);
            QLabel* caption = desktop::makeLabel(this, {"", device.caption, device.toolTip});
            caption->setFont(desktop::theme::font(7));
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            caption->setWordWrap(true);
            constexpr int captionWidth = 70;
            // The caption is wider than the picture and centred below it: it starts (70 - 48) / 2
            // = 11 pixels further left, so a device at x = 22 has its caption from 11 to 81.
            caption->setGeometry(device.at.x() - (captionWidth - pictureSize) / 2,
                                 device.at.y() + pictureSize, captionWidth, 26);
            // The caption was given this tip when it was made. The picture needs it too, or the
            // drawing's own tip would show there.
            if (!device.toolTip.isEmpty())
                picture->setToolTip(device.toolTip);
        }
        if (!example.lineTip.isEmpty())
            setToolTip(desktop::plainToolTip(example.lineTip));
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(250, 250, 246));
        painter.setPen(QPen(QColor(40, 110, 200), 3, Qt::SolidLine, Qt::RoundCap));
        // The parent is painted before its children, so the round line ends disappear under the
        // frames they touch.
        for (const auto& [from, to] : m_example.lines)
            painter.drawLine(from, to);
    }

    // A copy, since painting goes on long after the list that the dialog's constructor loops over
    // is gone.
    Example m_example;
};

QList<Example> examples()
{
    // Patterns without a position, which the examples below share.
    const Device rlt{"rlt.png", "RLT-Progr.", {}, {}};
    const Device ko{"ko.png", "KO-Progr.", {}, {}};
    const Device display{"extern_prg.png", "Tavlora", {}, {}};
    const Device phone{"handy_prg.png", "fürs Handy Progr.", {}, {}};
    const Device server{"webserver.png", "MiniWebserver", {}, {}};
    const Device router{"router.png", "WLAN-Router", {}, wlanTip};
    // Takes the device by value, so that the pattern itself stays without a place and can be used
    // again.
    const auto at = [](Device device, QPoint point) {
        device.at = point;
        return device;
    };
    const auto monitor = [](QPoint point, const QString& caption, const QString& tip) {
        return Device{"monitor2.png", caption, point, tip};
    };

    // The lines follow from the other numbers. In example 1 the frame ends at x = 10 + 200 = 210
    // and the monitor begins at 230, so the line joins these at y = 60, which is 36 + 24, the
    // middle of a picture 48 high. In example 3 the last two lines form one angled connection,
    // down from Rechner 1 and across to Rechner 3.
    return {
        {"Beispiel 1:",
         {{"Rechner 1", {10, 10, 200, 110}}},
         {at(rlt, {22, 36}), at(ko, {86, 36}), at(display, {150, 36}),
          monitor({230, 36}, "ev. 2.Monitor", monitorTip)},
         {{{210, 60}, {230, 60}}},
         {},
         {"RLT-, KO-Programm und Tavlora laufen auf einem Rechner.",
          "Die Tavlora liest die Daten direkt aus 'C:\\Quendrix': als Pfad 'C:\\Quendrix' wählen.",
          "Ein 2. Monitor (oder Fernseher) zeigt weitere Reihen an."}},
        {"Beispiel 2:",
         {{"Rechner 1", {10, 10, 135, 110}}, {"Rechner 2", {155, 10, 160, 180}}},
         {at(rlt, {22, 36}), at(ko, {86, 36}), at(display, {175, 36}), at(phone, {249, 36}),
          at(server, {249, 116}),
          monitor(
              {175, 116}, "2. Monitor erforderlich",
              "Eventuell Anschluß eines 2.Monitors: die Tavlora braucht ihn hier für die Hallen-Anzeige.")},
         {{{145, 65}, {155, 65}}},
         wlanTip,
         {"Rechner 1 (RLT- und KO-Programm) gibt seinen Ordner 'C:\\Quendrix' für alle Benutzer lesend frei.",
          "Rechner 2 trägt in der Tavlora und im Handy-Programm den Netzwerkpfad '\\\\Rechner1\\Quendrix' ein.",
          "Die Rechner möglichst über LAN verbinden, sonst über WLAN."}},
        {"Beispiel 3:",
         {{"Rechner 1", {10, 10, 80, 90}},
          {"Rechner 2", {110, 10, 80, 90}},
          {"Rechner 3", {210, 10, 80, 170}}},
         {at(rlt, {26, 36}), at(ko, {126, 36}), at(display, {226, 36}),
          monitor({226, 112}, "ev. 2.Monitor", monitorTip)},
         {{{90, 55}, {110, 55}}, {{190, 55}, {210, 55}}, {{50, 100}, {50, 150}}, {{50, 150}, {210, 150}}},
         wlanTip,
         {"RLT- und KO-Programm laufen auf zwei Rechnern: jeder gibt seinen eigenen Ordner 'C:\\Quendrix' frei.",
          "Das RLT-Programm auf Rechner 1 bekommt den Pfad zum Ordner des KO-Programms: '\\\\Rechner2\\Quendrix'.",
          "Die Tavlora auf Rechner 3 trägt als RLT-Pfad '\\\\Rechner1\\Quendrix' und als KO-Pfad '\\\\Rechner2\\Quendrix' ein."}},
        {"Beispiel 4:",
         {{"Rechner 1", {10, 10, 135, 110}}, {"Rechner 2", {155, 10, 160, 110}}},
         {at(rlt, {22, 36}), at(ko, {86, 36}), at(phone, {175, 36}), at(server, {249, 36}),
          at(router, {211, 138})},
         {{{145, 65}, {155, 65}}, {{235, 120}, {235, 138}}},
         wlanTip,
         {"Die Handy-Anzeige wird nur einmal gebraucht, auf einem beliebigen Rechner.",
          "Der 'MiniWebserver' stellt den Unterordner 'TT_Handy_Ergebnisse' des Handy-Programms bereit; der Router wird hier nur für die Handys gebraucht.",
          "Den Handy-Benutzern den WLAN-Namen, das Passwort und die Adresse sagen, die der Webserver anzeigt: sie wird direkt im Browser eingegeben (ist Port 80 belegt, mit dem angezeigten Port dahinter).",
          "Die Freigabe eines Ordners und die Einstellungen des Webservers beschreiben die beiden beiliegenden Anleitungen genau."}},
    };
}

} // namespace

Beispiele_Form::Beispiele_Form(QWidget* parent)
    // Above the display, which goes on scrolling behind it: a window that comes back into view is
    // stacked on top by the window manager.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName("BEISPIELE_FORM");
    setWindowTitle("Anwendungs-Beispiele");
    setModal(true);
    setFont(desktop::theme::font(9));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    for (const Example& example : examples()) {
        QLabel* heading = desktop::makeLabel(page, {"", example.heading});
        heading->setFont(desktop::theme::font(10, QFont::Bold));
        column->addWidget(heading);
        auto* row = new QHBoxLayout;
        // The drawing keeps its fixed size with stretch 0, and the text with stretch 1 takes the
        // width that is left.
        row->addWidget(new Drawing(page, example), 0, Qt::AlignTop);
        QLabel* text = desktop::makeLabel(page, {"", withPathsWhole(example.text.join("\n\n"))});
        text->setWordWrap(true);
        row->addWidget(text, 1, Qt::AlignTop);
        column->addLayout(row);
    }
    // Takes up surplus height, so that the examples stay together at the top.
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    // The page follows the width of the view, which makes the texts wrap there; this is why the
    // horizontal bar can be switched off below. With the vertical bar permanently on, that width
    // does not jump.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The dialog can be made taller, but not wider than it opens.
    setMaximumWidth(715);
    resize(715, 620);
}

} // namespace start
