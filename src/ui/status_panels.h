#pragma once

#include <array>
#include <cstddef>

#include "core/presentation.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace velmora::ui {

// The five status panels of a pointing window, each taking its share of the window's width,
// mirrored from the module's presentation model.
class StatusPanels {
public:
    // Builds the bar; the caller puts it in its layout.
    QStatusBar* build(QWidget* parent);
    QLabel* panel(int number) const { return m_panels.at(static_cast<std::size_t>(number - 1)); }
    void mirror(const Presentation& view) const;

private:
    std::array<QLabel*, 5> m_panels{};
};

}  // namespace velmora::ui
