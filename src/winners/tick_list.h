#pragma once

class QAbstractItemModel;
class QString;
class QTableView;
class QWidget;

namespace winners {

/// A list of the winners window: whole rows, nothing to edit but the ticks, and a click anywhere in
/// a tick's cell changes it.
QTableView* makeTickList(QWidget* parent, const QString& name, QAbstractItemModel* model);

} // namespace winners
