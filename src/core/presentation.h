#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/control_keys.h"

namespace velmora {

// Position and size in the window's drawing units.
struct Geometry {
    double left = 0, top = 0, width = 0, height = 0;
};

// What the window shows of one control: label and frame captions, text box texts, menu items.
struct ControlState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool border = false;  // tool icons show a border while their tool is active
    int value = 0;        // scroll bars: position; tab controls: current tab
    int backColour = -1;  // -1: the window's own background
    // The frame, tab or window that holds the control; empty: the main window's drawing area.
    // The geometry is relative to that container's top-left corner.
    ControlName parent;
    bool hasGeometry = false;
    Geometry geometry;

    void place(double left, double top, double width, double height) {
        geometry = {left, top, width, height};
        hasGeometry = true;
    }
};

struct StatusPanel {
    std::string text;
    double width = 0;  // drawing units
};

// The contents of the grid `MSFlexGrid`: the force table and the table of values.
struct GridModel {
    // Makes the text of one cell below the first row when it is read. A table of values can hold
    // a million rows of which a dozen show: their texts are made for the rows the view asks for
    // (or that are copied), never all ahead.
    using RowTexts = std::function<std::string(int row, int column)>;

    int rows = 0;
    int cols = 0;
    // [row][column]: every row, or only the first (the headings) when `onDemand` makes the others.
    std::vector<std::vector<std::string>> cells;
    RowTexts onDemand;
    std::vector<double> rowHeights;    // twips
    std::vector<double> columnWidths;  // twips; empty: equal widths
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
    // Counts the fillings, so that a view shows new contents without comparing every cell.
    unsigned revision = 0;

    void resize(int rowCount, int columnCount) {
        rows = rowCount;
        cols = columnCount;
        cells.assign(static_cast<std::size_t>(rowCount),
                     std::vector<std::string>(static_cast<std::size_t>(columnCount)));
        onDemand = nullptr;
        rowHeights.assign(static_cast<std::size_t>(rowCount), 0);
        columnWidths.clear();
        ++revision;
    }
    // `rowCount` rows whose first row is stored (cell(0, c)) and whose others `texts` makes.
    void resizeOnDemand(int rowCount, int columnCount, RowTexts texts) {
        resize(rowCount > 0 ? 1 : 0, columnCount);
        rows = rowCount;
        onDemand = std::move(texts);
        rowHeights.assign(static_cast<std::size_t>(rowCount), 0);
    }
    std::string& cell(int row, int column) {
        return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    // The text of any cell, stored or made on demand; "" outside the grid.
    std::string text(int row, int column) const {
        if (row < 0 || column < 0 || row >= rows || column >= cols) return {};
        if (static_cast<std::size_t>(row) < cells.size()) {
            return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
        return onDemand ? onDemand(row, column) : std::string();
    }
};

// The presentation model of a window: plain data keyed by the control names used
// everywhere (`lblvalv`, `mnutracé`, `icone(18)`, …). Commands write it; the widget layer mirrors
// it after every event. Names are typed keys (core/control_keys.h), so a misspelt name does not
// compile; asking for a control the window never defined still throws, so that a key of another
// window cannot silently write into nowhere.
class Presentation {
public:
    ControlState& operator[](const ControlName& name);
    const ControlState& operator[](const ControlName& name) const;
    bool has(const ControlName& name) const { return m_controls.count(name.text()) != 0; }
    void define(const ControlName& name, ControlState initial = {});
    std::vector<ControlName> names() const;

    // Status-bar panels 1 to 5 (index 0 is panel 1).
    std::array<StatusPanel, 5> status;
    bool statusBarVisible = false;
    StatusPanel& panel(int number) { return status.at(static_cast<std::size_t>(number - 1)); }
    const StatusPanel& panel(int number) const {
        return status.at(static_cast<std::size_t>(number - 1));
    }

    GridModel grid;

    // Parameter dialog tab strip.
    int parameterTabsPerRow = 5;

    // Set when the program asked to end (Quit); the window closes itself.
    bool quitRequested = false;
    // Set when the context help must open (F1).
    bool helpRequested = false;
    // A pop-up menu the window must open at the pointer (its menu key), then clear.
    ControlName popupMenu;
    // Text a command puts on the clipboard: the window copies it there, then clears it.
    std::string textToCopy;

private:
    std::map<std::string, ControlState> m_controls;
};

// The names of the tool icons' controls: "icone(0)" … "icone(21)".
inline ControlName iconControlName(int index) { return key::icone(index); }

}  // namespace velmora
