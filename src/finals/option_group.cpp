#include "finals/option_group.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace finals {

OptionGroup::OptionGroup(QWidget* parent, const QString& name, const QStringList& captions)
    : QWidget(parent),
      m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    for (int value = 1; value <= 2; ++value) {
        auto* button = new QRadioButton(captions.value(value - 1), this);
        button->setObjectName("Option" + QString::number(value));
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons->addButton(button, value);
        layout->addWidget(button);
    }
    m_buttons->button(1)->setChecked(true);
    connect(m_buttons, &QButtonGroup::idClicked, this, &OptionGroup::chosen);
}

void OptionGroup::setValue(int value)
{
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
