#include "winners/export_source.h"

#include <QCursor>
#include <QMenu>

namespace winners {

bool ExportSource::listLongNames() const
{
    const bool top24 = mode == FinalRound::Top24A || mode == FinalRound::Top24B;
    return top24 ? top24LongNames : top48LongNames;
}

std::optional<int> chooseFromMenu(const QString& title, const QStringList& entries)
{
    QMenu menu;
    menu.setObjectName("Popup_Menu");
    if (!title.isEmpty()) {
        QAction* heading = menu.addAction(title);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setEnabled(false);
        menu.addSeparator();
    }
    QList<QAction*> choices;
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            menu.addSeparator();
        else
            choices << menu.addAction(entry);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    const qsizetype index = choices.indexOf(chosen);
    return index < 0 ? std::nullopt : std::optional(int(index));
}

} // namespace winners
