#include "annotations/annotation_state.h"

namespace velmora {

void resetAnnotations(Annotations& a) {
    a.lines[0].colour = a.rectangles[0].colour = kBlack;
    a.circles[0].colour = a.texts[0].colour = kBlack;
    a.circles[0].kind = 0;
    a.circles[0].startAngle = 0;
    a.circles[0].endAngle = 0;
    a.curveColour = kBlack;
    a.lineCount = a.rectangleCount = a.circleCount = a.textCount = 0;
}

}  // namespace velmora
