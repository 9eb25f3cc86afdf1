/*
 * Builds the table of pointed marks that sits beside a pointing window, turns it into
 * tab-separated text, and carries out the table's two row actions. markTableRows reads the marks,
 * the point mode and the orientation from the context, and its result is what markTableText writes
 * out. repointImage and deleteImageMarks hand the real work to the window through the context's
 * virtual steps.
 */
#include "pointing/mark_table.h"

namespace velmora {

MarkTableRows markTableRows(PointingContext& ctx) {
    MarkTableRows table;
    const bool two = ctx.pointing.twoPoints;
    table.headings = {"Image", "t (s)", "x (m)", "y (m)"};
    if (two) table.headings.insert(table.headings.end(), {"x2 (m)", "y2 (m)"});
    const MeasureTable& m = ctx.marks;
    const std::string& pattern = ctx.state.formats.formatValue;
    // Marks are stored with y downward, so the upward orientation negates the offset from image
    // 0's first mark, as showMarkValues does.
    const double sign = ctx.pointing.yDownward ? 1 : -1;
    for (long i = 0; i < MeasureTable::kRows; ++i) {
        const bool first = hasMark(m, i, false);
        const bool second = two && hasMark(m, i, true);
        // An image gets a row only when it has a mark; in 1-point mode only the first mark counts.
        if (!first && !second) continue;
        const auto k = static_cast<std::size_t>(i);
        MarkRow row{i, {ctx.format(ctx.facts.images.imageTime(i), pattern)}};
        const auto add = [&](bool marked, double x, double y) {
            // Both marks are measured from image 0's first mark, so that mark reads 0, 0. For
            // example, x1[0] = 0.10 and x2[3] = 0.35 give 0.25. A missing mark gives two empty
            // cells, which keeps the columns under their headings.
            row.cells.push_back(marked ? ctx.format(x - m.x1[0], pattern) : "");
            row.cells.push_back(marked ? ctx.format(sign * (y - m.y1[0]), pattern) : "");
        };
        add(first, m.x1[k], m.y1[k]);
        // The second pair is added only in 2-point mode, matching the two extra headings.
        if (two) add(second, m.x2[k], m.y2[k]);
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string markTableText(const MarkTableRows& table) {
    std::string text;
    const auto line = [&text](const std::string& first, const std::vector<std::string>& rest) {
        text += first;
        for (const std::string& cell : rest) text += '\t' + cell;
        text += '\n';
    };
    if (!table.headings.empty()) {
        // The first heading starts the line and the rest follow tab-separated; empty headings give
        // no heading line.
        line(table.headings.front(), {table.headings.begin() + 1, table.headings.end()});
    }
    // The first column is the plain image number, not run through the value format.
    for (const MarkRow& row : table.rows) line(std::to_string(row.image), row.cells);
    return text;
}

void repointImage(PointingContext& ctx, long image) {
    // While a following is on, the row choice does nothing.
    if (ctx.pointing.following.phase != FollowPhase::Off) return;
    ctx.showImageToRepoint(image);
    ctx.view.panel(1).text = "Cliquer sur la nouvelle position du repère de l'image " +
                             std::to_string(image) +
                             (ctx.pointing.twoPoints ? " (les 2 repères l'un après l'autre)" : "");
}

void deleteImageMarks(PointingContext& ctx, long image) {
    // An image number outside the table is ignored.
    if (!MeasureTable::holds(image)) return;
    if (image == 0) {
        ctx.user.message(
            "L'image 0 porte l'origine de toutes les mesures : la pointer de nouveau plutôt que "
            "supprimer ses repères.",
            "Table des repères", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // Both marks are forgotten, even in 1-point mode.
    ctx.marks.forget(image, false);
    ctx.marks.forget(image, true);
    ctx.marksRedrawn();
}

}  // namespace velmora
