#pragma once

#include "webpages/block_choice.h"

#include <QDialog>

class QSpinBox;
class QTabWidget;

namespace desktop {
class ListMover;
}

namespace webpages {

class Haupt_Form;

/// Where the operator decides what each of the twelve pages shows: groups of the RLT program in
/// blocks 1 to 6, knockout disciplines in blocks 7 to 12, each in page order. Saving stores all
/// twelve blocks and runs the cycle at once.
class Gruppe_Ko_Html : public QDialog {
    Q_OBJECT

public:
    explicit Gruppe_Ko_Html(Haupt_Form& oHaupt);
    ~Gruppe_Ko_Html() override;

private:
    struct Page;

    QWidget* makePage(Page& page, BlockKind kind);
    QLayout* makeBottomRow();
    void onPageShown(int index);
    void showActiveMark(const Page& page, int block);
    void save();

    Haupt_Form& m_oHaupt;
    std::unique_ptr<Page> m_groups;
    std::unique_ptr<Page> m_knockouts;
    QTabWidget* m_pages = nullptr;
    QSpinBox* m_spinner = nullptr;
    QWidget* m_blueLamp = nullptr;
};

} // namespace webpages
