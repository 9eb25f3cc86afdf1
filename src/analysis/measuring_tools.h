#pragma once

namespace velmora {

// Which measuring tools and time-graph windows are on.
struct MeasuringTools {
    bool position = false, distance = false, angle = false, velocity = false, acceleration = false,
         energy = false, zoom = false;
    bool graphX = false, graphY = false, graphVx = false, graphVy = false, graphTheta = false;

    bool anyGraph() const { return graphX || graphY || graphVx || graphVy || graphTheta; }
    // A run rewrites the table the tools read: they go off, the graph windows stay.
    void switchOffTools() {
        position = distance = angle = false;
        velocity = acceleration = energy = zoom = false;
    }
    // The graph windows close; the θ(t) window only when `includeTheta`.
    void closeGraphs(bool includeTheta) {
        graphX = graphY = graphVx = graphVy = false;
        if (includeTheta) graphTheta = false;
    }
};

}  // namespace velmora
