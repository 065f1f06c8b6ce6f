#pragma once

#include <QButtonGroup>
#include <QWidget>

namespace finals {

/// Two option buttons on a coloured ground, worth 1 and 2, as the operator switches a final-round
/// window between men and women, main and consolation round, or the halves of the Top 48.
class OptionGroup : public QWidget {
    Q_OBJECT

public:
    /// Without captions the buttons stand side by side in a small box.
    OptionGroup(QWidget* parent, const QString& name, const QStringList& captions = {});

    int value() const { return m_buttons->checkedId(); }
    /// Changes the value without telling anyone.
    void setValue(int value);
    void setGround(QColor colour);

signals:
    /// The operator has chosen a button.
    void chosen(int value);

private:
    QButtonGroup* m_buttons;
};

} // namespace finals
