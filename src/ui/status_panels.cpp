#include "ui/status_panels.h"

#include <QLabel>
#include <QStatusBar>

#include "pointing/video_window_controls.h"
#include "ui/widget_units.h"

namespace velmora::ui {

QStatusBar* StatusPanels::build(QWidget* parent) {
    auto* status = new QStatusBar(parent);
    status->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* panel = new QLabel(status);
        panel->setObjectName(QString("panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Each panel takes its share of the window's width, as the model's widths say.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        status->addWidget(panel, static_cast<int>(1000 * kPanelShares[i]));
        m_panels[i] = panel;
    }
    return status;
}

void StatusPanels::mirror(const Presentation& view) const {
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        QLabel* panel = m_panels[i];
        const QString text = qs(view.status[i].text);
        if (panel->text() == text) continue;
        panel->setText(text);
        // A panel never shows less than its text ("dt = 33.33 ms", "y vers le bas"): its share
        // of the window's width grows to it. The long prompt of panel 1 keeps its share only,
        // or it would widen the window past the screen.
        if (i == 0) continue;
        const int margins = 2 * panel->frameWidth() + panel->contentsMargins().left() +
                            panel->contentsMargins().right() + 2 * panel->margin() + 4;
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(text) + margins);
    }
}

}  // namespace velmora::ui
