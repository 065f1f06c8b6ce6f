#pragma once

#include <QDialog>

#include <functional>

class QPrinter;
class QPrintPreviewWidget;

namespace winners {

/// A print preview in a window of its own at the top left of the screen, without a title bar but
/// movable by its tool bar, with page turning, zoom, the choice of a printer and close.
class PreviewForm : public QDialog {
    Q_OBJECT

public:
    /// The narrow form for the place lists, the wide one for the knockout list.
    enum class Kind { Narrow, Wide };

    PreviewForm(Kind kind, std::function<void(QPrinter*)> paint);
    ~PreviewForm() override;

    static int widthFor(Kind kind, int screenWidth);

    QPrintPreviewWidget* preview() const { return m_preview; }

private:
    void choosePrinter();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<QPrinter> m_printer;
    std::function<void(QPrinter*)> m_paint;
    QPrintPreviewWidget* m_preview;
    QPoint m_grab;
};

} // namespace winners
