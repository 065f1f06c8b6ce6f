#pragma once

#include "display/hall.h"
#include "exchange/awaited.h"
#include "start/office_program.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QComboBox;

namespace desktop {
class ColumnList;
}

namespace start {

/// The picker: adds one display window outside the display rows. The operator places it by hand,
/// and it never scrolls.
class Einzel_Wahl : public QDialog {
    Q_OBJECT

public:
    Einzel_Wahl(QWidget* parent, display::Hall& hall, OfficeProgram rlt_ko_ch);

    /// Notes what the picker of that program reads from the share when it opens and has not yet.
    static void awaitSources(const display::Hall& hall, OfficeProgram rlt_ko_ch, exchange::Awaited& waits);

signals:
    /// A bracket has been opened, which the knockout refresh must now follow.
    void bracketAdded();

private:
    desktop::ColumnList* addList(QBoxLayout* layout, const QString& name, int sizeDigits);
    void hinzufuegen();
    /// What the window of the entry reads when it opens.
    void awaitWindow(const QStringList& entry, exchange::Awaited& waits) const;
    /// The number in the name of the window just opened.
    int openWindowCount() const;

    void offerGroups(QBoxLayout* lists, QBoxLayout* options);
    void show_tabelle(const QString& group);
    void offerDisciplines(QBoxLayout* lists, QBoxLayout* options);
    void show_feld(const QStringList& entry);

    void offerSwissViews(QBoxLayout* lists, QBoxLayout* options);
    void ch_hinzufuegen(const QString& entry);

    display::Hall& m_hall;
    const OfficeProgram m_rlt_ko_ch;
    desktop::ColumnList* m_clickedList = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QCheckBox* m_option = nullptr;
};

} // namespace start
