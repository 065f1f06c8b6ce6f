#pragma once

#include "display/board.h"

#include <QElapsedTimer>
#include <QWidget>

#include <chrono>
#include <optional>

namespace display {

class BoardView;

/// A window on the hall's monitors: it shows a board, never takes the focus by itself, and deletes
/// itself when it is closed. A kind of window adds a layout function and a poll.
class DisplayWindow : public QWidget {
    Q_OBJECT

public:
    const Board& board() const;

    /// The display row that the window stands in, counted from 0; none for a window added by hand.
    std::optional<int> row() const { return m_row; }
    void setRow(std::optional<int> row) { m_row = row; }

    /// Where the frame's top left corner belongs; in the middle of the screen until it is placed.
    /// Window managers clamp a window that leaves the screen, so this is never read back from them.
    QPoint position() const;
    /// Moves the window and shows it, unless it lies wholly outside the screens.
    void place(QPoint position);

    /// The operator has chosen a new refresh period.
    virtual void setRefreshPeriod(std::chrono::seconds) {}
    /// The knockout refresh has found no draw table.
    virtual void signalMissingDrawTable() {}

signals:
    void closed();

protected:
    explicit DisplayWindow(const QString& designName);

    /// The parent of the window's lamps and buttons.
    QWidget* canvas() const;
    void showBoard(Board board);
    /// The operator can make the window smaller than this, but not bigger.
    void setFullSize(QSize size);

    void closeEvent(QCloseEvent* event) override;

private:
    void moveEvent(QMoveEvent* event) override;
    bool isBeingDragged() const;

    BoardView* m_view;
    std::optional<int> m_row;
    std::optional<QPoint> m_position;
    QElapsedTimer m_sincePlaced;
};

} // namespace display
