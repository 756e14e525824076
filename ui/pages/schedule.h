#pragma once

#include "page.h"

#include <array>

class QLabel;

namespace ui {

// "Schedule": the next round's five pairings and the favourite of each.
class SchedulePage : public Page {
    Q_OBJECT
public:
    explicit SchedulePage(TForm1& window);
    void paint() override {}
    void refreshed() override;

private:
    std::array<QLabel*, 2 * game::pairings + 1> rteam{};
    std::array<QLabel*, game::pairings + 1> win{};
    std::array<QWidget*, game::pairings + 1> band{};
};

} // namespace ui
