#pragma once

#include "office/desk.h"
#include "office/swiss_class.h"

#include <deque>

namespace office {

/// The CH program: the age classes of the Swiss system, in a subfolder of their own.
class ChDesk : public Desk {
public:
    ChDesk(const Plan& plan, Dice dice);

    std::vector<Event*> events() override;
    Files files() const override;

private:
    std::deque<SwissClass> m_classes;
};

} // namespace office
