#pragma once

#include <QWidget>

namespace finals {

/// The picture beside a window's option buttons: a man and a woman, or a glad and a sad face for
/// the main and the consolation round. A click on either half chooses it.
class ChoicePicture : public QWidget {
    Q_OBJECT

public:
    enum class Motif { ManAndWoman, GladAndSad };

    ChoicePicture(QWidget* parent, Motif motif);

signals:
    /// 1 for the left half (men, main round), 2 for the right.
    void chosen(int value);

private:
    void paintEvent(QPaintEvent*) override;

    Motif m_motif;
};

} // namespace finals
