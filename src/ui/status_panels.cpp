#include "ui/status_panels.h"

#include <QLabel>
#include <QStatusBar>

#include "ui/widget_units.h"
#include "video/video_window_controls.h"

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
        status->addWidget(panel, static_cast<int>(1000 * kVideoPanelShares[i]));
        m_panels[i] = panel;
    }
    return status;
}

void StatusPanels::mirror(const Presentation& view) const {
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const QString text = qs(view.status[i].text);
        if (m_panels[i]->text() != text) m_panels[i]->setText(text);
    }
}

}  // namespace velmora::ui
