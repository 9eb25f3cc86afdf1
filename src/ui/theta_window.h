#pragma once

#include "ui/graph_windows.h"

namespace velmora::ui {

// The pendulum's θ(t) window, form `téta` "téta = f(t)": a time-graph window whose plot also
// passes the pointer's press, moves and release on to the controller, in graph units.
class ThetaWindow : public GraphWindow {
    Q_OBJECT
public:
    // The index its callbacks receive, after those of fenetre1 and fenetre2.
    static constexpr int kIndex = 2;

    explicit ThetaWindow(MainWindow& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_owner;
};

// Creates the θ(t) window as a tool window of the main window (object name "téta"), registers
// its labels as controls of the main window, gives its surface to the controller and keeps it
// mirrored; its close box, its resizes and the pointer on its plot go to the controller.
ThetaWindow* installThetaWindow(MainWindow& main);

}  // namespace velmora::ui
