/*
 * Shows pages in a frameless preview window and prints them from there. The caller's paint
 * function fills both the preview and the printout: the preview widget asks for it through
 * paintRequested, on the one printer that the form owns. The constructor sets up page, tool bar,
 * size and place, so that the form only needs exec().
 */
#include "winners/preview_form.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace winners {
namespace {

constexpr int narrowWidth = 850;
constexpr int wideWidth = 1160;
constexpr int heightLeft = 85;

} // namespace

// The printer is declared before the preview widget in the class, so it exists when the widget
// takes its pointer. paint can run many times, so each call must give the same pages.
PreviewForm::PreviewForm(Kind kind, std::function<void(QPrinter*)> paint)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_paint(std::move(paint)),
      m_preview(new QPrintPreviewWidget(m_printer.get(), this))
{
    setObjectName(kind == Kind::Narrow ? "PreviewForm" : "Preview2_Form");
    setWindowTitle("Vorschau Fenster");
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    // The knockout list has six columns of names and clubs.
    m_printer->setPageOrientation(kind == Kind::Wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer->setDocName("Podiva");
    m_preview->setObjectName("Vorschau");
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { m_paint(printer); });

    auto* tools = new QToolBar(this);
    tools->setObjectName("Werkzeuge");
    tools->installEventFilter(this);
    const auto add = [&](const QString& name, const QString& text, std::function<void()> action) {
        QAction* added = tools->addAction(text, this, std::move(action));
        added->setObjectName(name);
    };
    add("Erste_Seite", "|<", [this] { m_preview->setCurrentPage(1); });
    // On page 1 this asks for page 0. QPrintPreviewWidget ignores numbers outside its pages, so
    // neither this button nor the next one checks the range.
    add("Seite_zurueck", "<", [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
    add("Seite_vor", ">", [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
    add("Letzte_Seite", ">|", [this] { m_preview->setCurrentPage(m_preview->pageCount()); });
    auto* pageNumber = new QLabel(tools);
    pageNumber->setObjectName("Lbl_Seite");
    pageNumber->setContentsMargins(8, 0, 8, 0);
    tools->addWidget(pageNumber);
    const auto showPage = [this, pageNumber] {
        pageNumber->setText(
            QString("Seite %1 von %2").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
    };
    connect(m_preview, &QPrintPreviewWidget::previewChanged, pageNumber, showPage);
    tools->addSeparator();
    add("Verkleinern", "Verkleinern", [this] { m_preview->zoomOut(); });
    add("Vergroessern", "Vergrößern", [this] { m_preview->zoomIn(); });
    add("Seitenbreite", "Seitenbreite", [this] { m_preview->fitToWidth(); });
    tools->addSeparator();
    add("Drucken", "Drucken ...", [this] { choosePrinter(); });
    add("Schliessen", "Schließen", [this] { accept(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(tools);
    column->addWidget(m_preview, 1);

    // Sized by the whole screen: the 85 pixels left over are the room for the task bar.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setFixedSize(widthFor(kind, screen.width()), screen.height() - heightLeft);
    move(screen.topLeft());
    m_preview->fitToWidth();
}

// Defined here because the unique_ptr needs the complete QPrinter, which the header only declares.
PreviewForm::~PreviewForm() = default;

// Below 850 pixels both kinds take the screen less 10: 800 gives 790. On a screen 1024 wide the
// narrow form gets 850 and the wide one 1022; at 1920 the wide one stops at 1160.
int PreviewForm::widthFor(Kind kind, int screenWidth)
{
    if (screenWidth < narrowWidth)
        return screenWidth - 10;
    if (kind == Kind::Narrow)
        return narrowWidth;
    return screenWidth < wideWidth ? screenWidth - 2 : wideWidth;
}

// The dialog changes the form's own printer, and print() then requests the pages for it anew. The
// form stays open whether or not the operator cancels.
void PreviewForm::choosePrinter()
{
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_preview->print();
}

bool PreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // Without a title bar the window is moved by its tool bar.
    if (event->type() == QEvent::MouseButtonPress) {
        // Keeps the distance from the window's corner to the pointer. With the window at (100, 50)
        // and a press at (130, 60) it is (30, 10), so a drag to (200, 100) moves the window to
        // (170, 90).
        m_grab = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - frameGeometry().topLeft();
    } else if (event->type() == QEvent::MouseMove) {
        if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grab);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace winners
