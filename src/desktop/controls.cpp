/*
 * Builds labels, check boxes, buttons and timers that belong to the given parent. The widgets
 * share makeControl() for name, caption and tooltip, and callbacks are connected with the parent
 * as context, so they are no longer called once it is gone.
 */
#include "desktop/controls.h"

#include <QTextDocument>

namespace desktop {
namespace {

template <typename Widget>
Widget* makeControl(QWidget* parent, const Control& control)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(control.name);
    widget->setText(control.caption);
    widget->setToolTip(plainToolTip(control.toolTip));
    return widget;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const Control& control)
{
    auto* label = makeControl<QLabel>(parent, control);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const Control& control)
{
    return makeControl<QCheckBox>(parent, control);
}

QPushButton* makeButton(QWidget* parent, const Control& control, std::function<void()> onClick)
{
    auto* button = makeControl<QPushButton>(parent, control);
    // In a dialog, buttons are auto-default, and Enter could otherwise press one that the operator
    // did not mean.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, std::move(onClick));
    return button;
}

QTimer* makeTimer(QObject* parent, const QString& name, std::function<void()> onTick)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, parent, std::move(onTick));
    return timer;
}

QString plainToolTip(const QString& text)
{
    // Text that looks like markup is escaped and wrapped, so its tags show literally; the pre
    // style keeps its line breaks. Other text passes unchanged.
    return Qt::mightBeRichText(text) ? "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>" : text;
}

} // namespace desktop
