/*
 * Offers a choice between two values, 1 and 2, as a pair of hand-painted radio buttons on a
 * coloured ground. The values double as the ids in the button group, so a click passes straight
 * through as the chosen signal, while setValue() moves the mark silently.
 */
#include "finals/option_group.h"

#include "desktop/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>

namespace finals {
namespace {

// Painted directly, so the buttons do not depend on the palette that setGround() changes.
constexpr QColor ink{0, 0, 0};
constexpr int indicatorSize = 14;
constexpr int captionGap = 5;
constexpr int captionPoints = 9;

/// An option button drawn in the hall's font and in dark ink on the group's ground, in place of the
/// desktop's own style.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    QSize sizeHint() const override
    {
        // Must agree with the offsets in paintEvent(). A caption 40 pixels wide gives 14 + 2 + 5 +
        // 40 = 61; without a caption the button is 16 wide.
        const int caption =
            text().isEmpty() ? 0 : captionGap + QFontMetrics(captionFont()).horizontalAdvance(text());
        return {indicatorSize + 2 + caption, indicatorSize + 6};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Takes clicks on the whole rectangle, because the base class tests the areas of the desktop
    // style, which this painting does not follow.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centred in the height: a button 26 high puts the ring at y = 6. The 1 pixel on the left
        // leaves room for the pen.
        const QRectF ring(1, (height() - indicatorSize) / 2.0, indicatorSize, indicatorSize);
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(ring);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(ring.adjusted(4, 4, -4, -4));
        }
        if (!text().isEmpty()) {
            painter.setPen(ink);
            painter.setFont(captionFont());
            const qreal left = ring.right() + captionGap;
            // Trimming makes a padded caption such as " 1 -24" start at the same distance from its
            // ring as others; sizeHint() still measures the padding.
            painter.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                             text().trimmed());
        }
    }

private:
    static QFont captionFont() { return desktop::theme::font(captionPoints, QFont::Bold); }
};

} // namespace

OptionGroup::OptionGroup(QWidget* parent, const QString& name, const QStringList& captions)
    : QWidget(parent),
      m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    // A child widget does not fill its background by default, and the colour from setGround()
    // would not show.
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    for (int value = 1; value <= 2; ++value) {
        // value() yields an empty string past the end of the list, so a group without captions
        // gets bare rings.
        auto* button = new OptionButton(captions.value(value - 1), this);
        button->setObjectName("Option" + QString::number(value));
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons->addButton(button, value);
        layout->addWidget(button);
    }
    m_buttons->button(1)->setChecked(true);
    // idClicked follows clicks, including one on the button already checked, but not setChecked().
    connect(m_buttons, &QButtonGroup::idClicked, this, &OptionGroup::chosen);
}

void OptionGroup::setValue(int value)
{
    // An id that the group does not hold gives null and leaves the choice as it was.
    if (QAbstractButton* button = m_buttons->button(value))
        button->setChecked(true);
}

void OptionGroup::setGround(QColor colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
}

} // namespace finals
