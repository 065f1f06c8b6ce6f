#pragma once

// The arranger's look: the colours that carry meaning for the operator, and the few palette helpers
// that its layout and its refresh share.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QWidget>

namespace arranger::look {

// Colours that carry meaning, as the operator knows them.
constexpr QColor activeGroupLamp(0, 255, 255);
constexpr QColor activeEntryLamp(0, 255, 64);
constexpr QColor inactiveLamp(64, 128, 128);
constexpr QColor markedByEntries(0, 255, 64);
constexpr QColor markedByGroups(0, 255, 255);
constexpr QColor unmarked(255, 255, 255);
constexpr QColor activePreview(0, 210, 27);
constexpr QColor tooTall(255, 40, 40);
constexpr QColor monitor1Ground(0, 0, 0);
constexpr QColor monitor2Ground(0, 0, 215);
constexpr QColor monitor1Items(255, 255, 187);
constexpr QColor monitor2Items(210, 210, 255);
/// The row headers carry white and coloured texts.
constexpr QColor headerGround(44, 58, 66);
constexpr QColor panelGround(236, 236, 236);

/// The preview's rows, in pixels from the top of its panel.
constexpr int previewPitch = 17;
constexpr int previewTop = 18;

inline void setTextColor(QWidget* widget, QColor color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}

inline void setGround(QWidget* widget, QColor ground, QPalette::ColorRole role = QPalette::Window)
{
    QPalette colors = widget->palette();
    colors.setColor(role, ground);
    widget->setPalette(colors);
    widget->setAutoFillBackground(true);
}

/// A control of the dialog, which exists by construction.
template <typename T = QWidget>
T* named(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    Q_ASSERT(found);
    return found;
}

} // namespace arranger::look
