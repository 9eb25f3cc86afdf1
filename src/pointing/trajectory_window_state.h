#pragma once

namespace velmora {

// The trajectory window's own state. It keeps no copy of the marks: everything it draws comes
// from the marks table and the video window's state.
struct TrajectoryWindowState {
    // Loaded (shown or hidden); closing the window unloads it, and showing it again loads it.
    bool loaded = false;
    bool gridOn = false;
    int zoom = 1;  // k of the relative display: 1, 2, 4 or 8
    // Where the next waiting colour goes: the trajectory colour (false) or the velocity colour.
    bool colourToggle = false;
    // The relative display's reference: the middle of the first mark's x range, and y1[0] (metres).
    double centre = 0;
    double referenceY = 0;
    double rulerLength = 0;  // metres, the last distance measured with the ruler
    // The window's width and height (twips) when it was loaded, after its load-time sizing.
    double loadWidth = 3885;
    double loadHeight = 4800;
    // How much larger than (W0, H0 - 615) the coordinate system is made so that the whole video
    // fits in it: 1 for a video that fits (any video of the window's design size), more for the
    // larger pictures of today's cameras.
    double magnification = 1;

    // The ruler's drag: the press point P0 and the end of the dotted line drawn last.
    bool rulerHeld = false;
    double pressX = 0, pressY = 0;
    bool rubberDrawn = false;
    double rubberX = 0, rubberY = 0;

    // A screen-copy wait of this window is running: the Print key copies the window.
    bool copyWaiting = false;
};

}  // namespace velmora
