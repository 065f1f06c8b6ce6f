#pragma once

// Controls that carry their name as objectName and show their texts as they are.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace desktop {

struct Control {
    QString name;
    QString caption;
    QString toolTip;
};

QLabel* makeLabel(QWidget* parent, const Control& control);
QCheckBox* makeCheckBox(QWidget* parent, const Control& control);
QPushButton* makeButton(QWidget* parent, const Control& control, std::function<void()> onClick);

/// A stopped, repeating timer. It is precise, because periods that differ by a few percent keep the
/// windows from reading the network all at once.
QTimer* makeTimer(QObject* parent, const QString& name, std::function<void()> onTick);

/// A tooltip that Qt cannot mistake for markup.
QString plainToolTip(const QString& text);

} // namespace desktop
