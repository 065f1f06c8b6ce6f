#pragma once

#include <QDialog>

namespace arranger {

/// Explains the arranger by a picture of it, with captions that point at its parts.
class Info_RLT_KO_Wahl : public QDialog {
    Q_OBJECT

public:
    explicit Info_RLT_KO_Wahl(QWidget* parent);
};

} // namespace arranger
