/*
 * Shows a modal help window that paints a picture of the arranger with framed captions around it,
 * each joined by a line to the spot it explains. Three sets of coordinates meet here: targets in
 * the arranger's pixels, which onPicture converts, frames in the unscaled space of HelpPicture,
 * and the screen, which the painter's scale serves. The constructor lays everything out at full
 * size first, measures what surrounds the picture, and then shrinks the picture if the screen is
 * too small.
 */
#include "arranger/info_rlt_ko_wahl.h"

#include "desktop/controls.h"
#include "desktop/placement.h"
#include "desktop/theme.h"

#include <QBoxLayout>
#include <QPainter>

namespace arranger {
namespace {

/// A framed caption beside the picture, joined by a line to the place of the arranger it explains.
struct Caption {
    QString text;
    // Printed on a new line below the text; when empty, no line break is added.
    QString note;
    // In the unscaled pixels of HelpPicture, unlike the target.
    QRect frame;
    QPoint target; ///< in the arranger's own pixels
    bool upright = false;
};

// Caption targets are measured on an arranger of this size. Together with pictureFrame it sets the
// reduction, about 0.6 in both directions, so the two belong together when the picture is
// replaced.
constexpr QSize arrangerSize(890, 717);
constexpr QRect pictureFrame(250, 96, 534, 430);

const QList<Caption>& captions()
{
    static const QList<Caption> all{
        {"Auswahl der RLT-Gruppen", {}, {12, 96, 40, 230}, {55, 200}, true},
        {"Auswahl der KO-Felder vom KO-Progr.  oder Auswahl für CH-Turnier (Schweizer- System)",
         {},
         {60, 20, 300, 46},
         {220, 120}},
        {"Auswahl der Spezial-KOs im RLT-Progr. (Menü: Spezial)  oder beim CH-Turnier.",
         "(Nur sichtbar wenn ein Spezial-KO oder ein CH-Turnier aktiviert wurde.)",
         {60, 340, 180, 110},
         {220, 400}},
        {"Rechte-Maus Click auf \"R1\" bis \"R8\", Menü für Abschaltung autom. Scrollen.",
         {},
         {60, 470, 180, 64},
         {22, 520}},
        {"Auswahl, ab welcher Reihe Umschaltung auf Monitor 2 ", {}, {270, 548, 170, 48}, {295, 568}},
        {"Gelbe Felder   = Monitor 1  Violette Felder = Monitor 2",
         "Auswahl bei: Anzeige Monitor 2 ab Reihe xy",
         {800, 150, 200, 96},
         {760, 240}},
        {"Ausw. Monitor 2 Auflösung",
         " (für hor. / vert. Berechnung u. autom. scrollen)",
         {456, 548, 170, 64},
         {295, 593}},
        {"Anzeige Monitor 2 um x-Pixel verschieben.",
         "(Event. benötigt wenn Monitor 2 ein TV-Gerät )",
         {640, 548, 170, 64},
         {195, 630}},
        {"Auswahl Schriftgrösse (klein = Platz für mehr Tabellen)", {}, {420, 20, 250, 46}, {565, 71}},
        {"Tischbelegung 1,2 oder 3-Reihig (nur für normales KO) Übertrag. DblClick",
         {},
         {800, 430, 200, 80},
         {432, 506}},
    };
    return all;
}

// Multiplies before dividing, because 534 / 890 alone would be 0 in integers. The target (220,
// 120) becomes (132, 71) inside the picture and, with its corner at (250, 96) added, the point
// (382, 167).
QPoint onPicture(QPoint target)
{
    return pictureFrame.topLeft()
           + QPoint(target.x() * pictureFrame.width() / arrangerSize.width(),
                    target.y() * pictureFrame.height() / arrangerSize.height());
}

/// The nearest point of the frame's edge, where the line leaves the caption.
QPoint edgeToward(QRect frame, QPoint target)
{
    // Each axis is limited by itself. For the frame that covers x 60 to 359 and y 20 to 65, the
    // target (382, 167) gives the corner (359, 65). A target inside the frame would come back
    // unchanged.
    return {std::clamp(target.x(), frame.left(), frame.right()),
            std::clamp(target.y(), frame.top(), frame.bottom())};
}

class HelpPicture : public QWidget {
public:
    // The space in which captions and picture are placed. Every caption frame has to fit in it; at
    // present they reach to about x 1000 and y 612.
    static constexpr QSize fullSize{1012, 620};

    explicit HelpPicture(QWidget* parent) : QWidget(parent), m_picture(":/graphics/info_auswahl.png")
    {
        setScale(1);
    }

    /// A screen narrower than the help gets the picture smaller, captions and all.
    void setScale(qreal scale)
    {
        m_scale = scale;
        setFixedSize((QSizeF(fullSize) * scale).toSize());
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(m_scale, m_scale);
        painter.fillRect(QRect(QPoint(), fullSize), QColor(250, 250, 244));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(pictureFrame, m_picture);
        painter.setPen(QPen(QColor(120, 120, 120), 1));
        // No brush is set yet, so this draws just an outline. With a brush it would fill the
        // rectangle and cover the picture.
        painter.drawRect(pictureFrame);

        const QColor ink(170, 0, 0);
        for (const Caption& caption : captions()) {
            const QPoint target = onPicture(caption.target);
            painter.setPen(QPen(ink, 2));
            // Line and dot come before the caption's box, so the filled box lies over the start of
            // the line.
            painter.drawLine(edgeToward(caption.frame, target), target);
            painter.setBrush(ink);
            painter.drawEllipse(target, 4, 4);
            painter.setBrush(QColor(255, 255, 225));
            painter.setPen(QPen(ink, 1));
            painter.drawRect(caption.frame);
            painter.setPen(Qt::black);
            const QString text = caption.note.isEmpty() ? caption.text : caption.text + '\n' + caption.note;
            if (caption.upright) {
                painter.save();
                // Moves the origin to the lower left corner and turns it, so that x runs up the
                // frame and y to the right. Width and height therefore change places: a frame of
                // 40 by 230 gives a text area of 222 by 32. The restore afterwards keeps the turn
                // from the captions that follow.
                painter.translate(caption.frame.bottomLeft());
                painter.rotate(-90);
                painter.setFont(desktop::theme::font(9, QFont::Bold));
                painter.drawText(QRect(4, 4, caption.frame.height() - 8, caption.frame.width() - 8),
                                 Qt::AlignCenter, text);
                painter.restore();
                continue;
            }
            painter.setFont(desktop::theme::font(8));
            painter.drawText(caption.frame.adjusted(5, 3, -5, -3), Qt::TextWordWrap | Qt::AlignVCenter, text);
        }
    }

    QPixmap m_picture;
    qreal m_scale = 1;
};

} // namespace

Info_RLT_KO_Wahl::Info_RLT_KO_Wahl(QWidget* parent)
    // Above the scrolling display, as the arranger is.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName("INFO_RLT_KO_WAHL");
    setWindowTitle("Form1");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new HelpPicture(this);
    layout->addWidget(picture);
    QPushButton* back = desktop::makeButton(this, {"Command1", "ZURÜCK"}, [this] { accept(); });
    back->setDefault(true);
    layout->addWidget(back, 0, Qt::AlignCenter);

    // The help is framed as the arranger is. On a laptop's screen it would reach past the right edge
    // and take its close button with it: it becomes as small as the screen needs, and stands over
    // the middle of the arranger as far as the screen allows.
    const QSize frame = parent ? parent->frameGeometry().size() - parent->size() : QSize();
    const QSize full = HelpPicture::fullSize;
    // What remains for the picture after the window frame, the margins and the button. sizeHint
    // has to be read while the picture is still at full size, or the difference would be wrong.
    // With 1000 by 510 left, the factors are 0.99 and 0.82; the smaller one wins, and 1.0 prevents
    // enlarging.
    const QSize room = desktop::usableScreen().size() - frame - (sizeHint() - full);
    picture->setScale(
        std::min({1.0, qreal(room.width()) / full.width(), qreal(room.height()) / full.height()}));
    // The window has to take on the new picture size before width and height are used for
    // centring.
    adjustSize();
    if (parent) {
        const QPoint centred = parent->frameGeometry().center()
                               - QPoint((width() + frame.width()) / 2, (height() + frame.height()) / 2);
        move(desktop::ontoScreen(centred, size() + frame));
    }
}

} // namespace arranger
