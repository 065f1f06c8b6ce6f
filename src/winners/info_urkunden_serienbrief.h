#pragma once

#include <QDialog>

namespace winners {

/// How the certificates are printed with the word processor's mail merge from the files that
/// Podiva writes, and what the RLT program must do before. Fixed texts and pictures only.
class Info_Urkunden_Serienbrief_ : public QDialog {
    Q_OBJECT

public:
    explicit Info_Urkunden_Serienbrief_(QWidget* parent);
};

} // namespace winners
