#pragma once

#include "finals/final_rounds.h"

#include <QWidget>

namespace finals {

/// The picture beside a window's option buttons: a man and a woman, or a glad and a sad face for
/// the main and the consolation round. A click on either half chooses it.
class ChoicePicture : public QWidget {
    Q_OBJECT

public:
    ChoicePicture(QWidget* parent, SidePicture motif);

signals:
    /// 1 for the left half (men, main round), 2 for the right.
    void chosen(int value);

private:
    void paintEvent(QPaintEvent*) override;

    SidePicture m_motif;
};

} // namespace finals
