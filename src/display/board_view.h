#pragma once

#include "display/board.h"

#include <QWidget>

namespace display {

/// Paints a board, and is as big as the board.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent = nullptr);

    const Board& board() const { return m_board; }
    /// Swaps the finished board in; only what differs is repainted.
    void setBoard(Board board);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Board m_board;
};

} // namespace display
