#include "analysis/zoom.h"

namespace velmora {

void restoreNormalScale(Model& model, MeasuringTools& tools, Presentation& view) {
    model.frame.scaleWindow = ScaleWindow{};
    model.frame.zoomFactor = 1;
    tools.switchOffTools();
    for (const char* menu : {"mnuposi", "mnudistance", "MnuAngle", "mnuvite", "mnuaccélération"}) {
        view[menu].checked = false;
    }
    view["mnutailllenormale"].enabled = false;
}

}  // namespace velmora
