/*
 * Builds a menu for one use, runs it at the pointer and translates the chosen action back into an
 * index that skips separators and heading.
 */
#include "desktop/popup_menu.h"

#include <QCursor>
#include <QMenu>

namespace desktop {

std::optional<int> choosePopupEntry(const QString& heading, const QStringList& entries)
{
    QMenu menu;
    menu.setObjectName("Popup_Menu");
    // Two separators in a row are meant as two lines.
    menu.setSeparatorsCollapsible(false);
    if (!heading.isEmpty()) {
        QAction* title = menu.addAction(heading);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setEnabled(false);
        menu.addSeparator();
    }
    QList<QAction*> choices;
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            menu.addSeparator();
        else
            choices << menu.addAction(entry);
    }
    // `exec` returns null when the menu is dismissed, which `indexOf` turns into -1 because
    // `choices` holds no null. With the entries "A", "" and "B", choosing "B" answers 1.
    const qsizetype index = choices.indexOf(menu.exec(QCursor::pos()));
    return index < 0 ? std::nullopt : std::optional(int(index));
}

} // namespace desktop
