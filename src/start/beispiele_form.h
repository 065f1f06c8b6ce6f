#pragma once

#include <QDialog>

namespace start {

/// Shows how the computers of a hall can be connected, so that the display, the phone pages and
/// the office programs all reach the exchange folder: four examples, each a drawing with its text.
class Beispiele_Form : public QDialog {
    Q_OBJECT

public:
    explicit Beispiele_Form(QWidget* parent);
};

} // namespace start
