/*
 * Builds the help dialog on printing certificates by mail merge: one long page of fixed texts and
 * pictures inside a scroll area. The constructor does all the work, using text() and picture() for
 * the labels and VerticalLabel for the sideways heading. Afterwards the dialog merely scrolls and
 * closes; both of its buttons call accept(), and it hands no data back.
 */
#include "winners/info_urkunden_serienbrief.h"

#include "desktop/controls.h"
#include "desktop/theme.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

namespace winners {
namespace {

constexpr int windowWidth = 650;
// Pixels of the screen height that the dialog leaves free.
constexpr int heightLeft = 30;

// Wraps its caption, which the page relies on: there is no horizontal scroll bar to reach the end
// of a long line.
QLabel* text(QWidget* parent, const QString& name, const QString& caption, int points = 9, bool bold = false)
{
    QLabel* label = desktop::makeLabel(parent, {name, caption});
    label->setWordWrap(true);
    label->setFont(desktop::theme::font(points, bold ? QFont::Bold : QFont::Normal));
    return label;
}

/// A label that reads from bottom to top, beside the steps that it names.
class VerticalLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        // The base class measures the text lying flat. Swapped, a text 200 wide and 20 high asks
        // for a place 20 wide and 200 high.
        const QSize across = QLabel::sizeHint();
        return {across.height(), across.width()};
    }
    // Has to be turned as well, or the layout would keep the width of the flat text free as a
    // minimum.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    // Replaces the painting of QLabel altogether, so a pixmap, rich text or another alignment set
    // on this label would not show.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The origin moves to the lower left corner, and the turn by -90 degrees then makes x run
        // upwards and y to the right. That is why the rectangle below takes height() as its width
        // and width() as its height.
        painter.translate(0, height());
        painter.rotate(-90);
        painter.setPen(palette().color(QPalette::WindowText));
        // Inside the class, text() is the caption from QLabel, not the helper function above.
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// The file name serves as object name and as name in the resources. A picture that cannot be
// loaded gives a null pixmap, hence an empty label and no error.
QLabel* picture(QWidget* parent, const QString& file)
{
    auto* label = new QLabel(parent);
    label->setObjectName(file);
    label->setPixmap(QPixmap(":/graphics/" + file));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Info_Urkunden_Serienbrief_::Info_Urkunden_Serienbrief_(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Info_Urkunden_Serienbrief_");
    setWindowTitle("Info zum Serienbrief drucken (WORD)");
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // Created without a parent; the scroll area takes ownership in setWidget() below.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(text(page, "Label1", "Urkunden Serienbrief:", 14, true));
    column->addWidget(desktop::makeButton(page, {"Cmd_Info_Ende1", "Info Ende"}, [this] { accept(); }), 0,
                      Qt::AlignRight);

    auto* rltRow = new QHBoxLayout;
    auto* vertical = new VerticalLabel("RLT   >>>   Spezial ", page);
    vertical->setObjectName("Label2");
    // Keeps Qt from guessing the format of a caption with angle brackets, so the size is measured
    // for the same plain text that paintEvent() draws.
    vertical->setTextFormat(Qt::PlainText);
    vertical->setFont(desktop::theme::font(11, QFont::Bold));
    // Aligned to the top, the label keeps the height of its hint instead of being stretched along
    // the whole row.
    rltRow->addWidget(vertical, 0, Qt::AlignTop);
    auto* rltTexts = new QVBoxLayout;
    rltTexts->addWidget(text(
        page, "Label3",
        " --> Daten für Serienbrief übertragen. (einmal für männlich und einmal für weiblich)", 10, true));
    rltTexts->addWidget(text(
        page, "Label4",
        " Daten = Endgruppen-Bezeichnungen (z.B.:  \"J14C\"+\"J14D\") , die Spieler-Namen und  Verein "));
    rltTexts->addWidget(picture(page, "top16_01.gif"));
    rltTexts->addWidget(
        text(page, "Label5", "Nur bei den Endrunden mit  Gruppen  müssen die Daten übertragen werden."));
    rltTexts->addWidget(
        text(page, "Label6",
             "Bei allen KOs  = autom. Übertragung (normales KO, Spezial-KO Top24, Top24a oder Top48) "));
    rltRow->addLayout(rltTexts, 1);
    column->addLayout(rltRow);

    column->addWidget(text(page, "Label7", "Weiterverarbeitung mit   \"Podiva\"", 11, true));
    column->addWidget(
        text(page, "Label8", "Auswahl von Top16 , Spezial KOs (Top24a, 24, 48)  oder  normales  KO "));
    column->addWidget(picture(page, "top16_02.gif"));
    column->addWidget(text(
        page, "Label9",
        "Hier werden die schon gedruckten Urkunden abgehackt !  (Diese werden bei einer weiteren csv  Übertragung ignoriert.)"));
    column->addWidget(
        text(page, "Label10",
             "Zum übertragen der Sieger-Daten  (f. WORD) nach: C:\\Quendrix\\_Top16_Urkunden_Daten.csv"));

    column->addWidget(text(page, "Label11", "Urkundendruck mit WORD Serienbriefmodus", 14, true));
    column->addWidget(text(page, "Label12", "Neuen Serienbrief im Word erstellen:", 10, true));
    column->addWidget(
        text(page, "Label13",
             "--> \"Sendungen\" --> Seriendruck --> Empfänger auswählen --> vorhandene Liste verwenden"));
    column->addWidget(text(page, "Label14", "z.Bsp.:   für  die   \"_Top16_Urkunden_Daten.csv\""));
    column->addWidget(text(page, "Label15",
                           "--> in C:\\Quendrix --> z.B.: Datei:\"_Top16_Urkunden_Daten.csv \" auswählen"));
    column->addWidget(picture(page, "top16_03.gif"));
    column->addWidget(
        text(page, "Label16", "--> Seriendruckfelder einfügen --> Vorschau Ergebnisse --> Drucken"));
    column->addWidget(
        text(page, "Label17",
             "( wenn Formular einmal erstellt, nur noch: \"Vorschau Ergebnisse\" und Drucken benötigt. )"));
    column->addWidget(text(
        page, "Label18",
        "Beginn des Ausdrucks unter --> Seite einrichten --> Benutzerdefinierte Seitenränder --> oben  ca. 17,2cm einstellen (muß man testen )"));
    column->addWidget(text(
        page, "Label19", "( Je nach Word-Version optisch etwas anders, aber die Punkte an sich stimmen. )"));
    column->addWidget(text(
        page, "Label20",
        "(Achtung: wenn die Teilnehmer nicht aus einer Click-tt Datei kommen, müssen abgeschnittene Spielernamen u. Vereinsnamen später im Serienbrief  (Vorschau Ergebnisse) von Hand ergänzt werden.)"));
    // The same button as at the top, so that the reader need not scroll back to close the help.
    column->addWidget(desktop::makeButton(page, {"Cmd_Info_Ende2", "Info Ende"}, [this] { accept(); }), 0,
                      Qt::AlignRight);
    // On a tall screen the room left over stays below the texts, not between them.
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Bildlauf");
    scroll->setWidget(page);
    // Lets the page follow the width of the visible area, and the wrapped texts with it. Otherwise
    // the page would keep its own size, and parts beyond the edge could not be reached without a
    // horizontal bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the visible width, and with it the line breaks, from
    // changing as the dialog's height is altered.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);

    // Takes the full geometry of the primary screen, including any taskbar: a height of 1080 gives
    // a dialog 1050 high.
    const int height = QGuiApplication::primaryScreen()->geometry().height() - heightLeft;
    // An upper limit only; the dialog may be made smaller, and the page then scrolls further.
    setMaximumSize(windowWidth, height);
    resize(windowWidth, height);
}

} // namespace winners
