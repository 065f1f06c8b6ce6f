#pragma once

#include "exchange/group_table.h"

#include <QWidget>

class QLineEdit;

namespace brackets {

/// The matches of one round-robin group, one line each, without those of a locked player. It reads
/// "01.dbf" in the working folder once, when it opens.
class Form_Spiele : public QWidget {
    Q_OBJECT

public:
    explicit Form_Spiele(QWidget* parent = nullptr);

private:
    QLineEdit* m_group;
};

/// "3:1" for a result stored as 31; empty while the match is not played.
QString setScore(int result);

} // namespace brackets
