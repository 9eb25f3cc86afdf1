// The print commands on the session's controller, with a printer that records each copy's page
// and a clipboard that counts the copies of the window.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "core/vb_error.h"
#include "printing/print_commands.h"
#include "support/controller_fixture.h"
#include "support/recording_surface.h"
#include "support/rich_scene.h"

namespace velmora::test {

// What a recording printer was given.
struct PrintLog {
    std::vector<std::unique_ptr<RecordingSurface>> pages;  // one per copy begun
    std::vector<PageOrientation> orientations;             // of each copy
    int ended = 0;                                         // copies ended
    std::vector<bool> finished;                            // each finish: completed or not
    std::vector<std::string> pdfPaths;                     // the PDF files asked for
};

class RecordingPrinter : public PrinterPort {
public:
    RecordingPrinter(PrintLog& log, PrintLog* pdfLog) : m_log(log), m_pdfLog(pdfLog) {}

    // Error numbers raised by the next copies begun, 0 for a copy that succeeds.
    std::deque<int> failures;

    PageOrientation orientation() const override { return m_orientation; }
    void setOrientation(PageOrientation orientation) override { m_orientation = orientation; }
    Surface& beginCopy() override {
        if (!failures.empty()) {
            const int number = failures.front();
            failures.pop_front();
            if (number != 0) throw VbError(number);
        }
        m_log.pages.push_back(std::make_unique<RecordingSurface>());
        m_log.orientations.push_back(m_orientation);
        return *m_log.pages.back();
    }
    void endCopy() override { ++m_log.ended; }
    void finish(bool completed) override { m_log.finished.push_back(completed); }
    bool canWritePdf() const override { return m_pdfLog != nullptr; }
    std::unique_ptr<PrinterPort> pdfFile(const std::string& path) override {
        m_pdfLog->pdfPaths.push_back(path);
        auto pdf = std::make_unique<RecordingPrinter>(*m_pdfLog, nullptr);
        pdf->setOrientation(m_orientation);
        return pdf;
    }

private:
    PrintLog& m_log;
    PrintLog* m_pdfLog;
    PageOrientation m_orientation = PageOrientation::Portrait;
};

class CountingClipboard : public ClipboardPort {
public:
    int copies = 0;
    bool works = true;
    bool copyWindowPicture() override {
        if (works) ++copies;
        return works;
    }
};

class PrintingTest : public ControllerTest {
protected:
    PrintingTest() : ControllerTest("velmora-print-") {}

    void SetUp() override {
        start();
        m_controller.attachPrinting(m_printer, m_clipboard);
    }

    PrintSettings& print() { return document().printing; }
    PrintingContext printing() { return m_controller.printingContext(); }
    const std::vector<std::unique_ptr<RecordingSurface>>& pages() const { return m_log.pages; }

    // Runs `command` (a menu key) while the user does `inWait` at the wait's first turn. A wait
    // still running long after is ended by Esc, and the test fails.
    void during(const ControlName& command, const std::function<void()>& inWait) {
        const long first = m_user.processEventsCalls + 1;
        m_user.at(first, inWait);
        m_user.at(first + 1000, [this] {
            if (interaction().printWait != 1) return;
            ADD_FAILURE() << "the wait was never answered";
            m_controller.keyDown(key::kEscape);
        });
        m_controller.command(command);
    }

    // "&Imprimer", with `inFrame` done in the options frame before "OK".
    void printWithOk(const std::function<void(PrintingContext&)>& inFrame = {}) {
        during(key::mnuimprime, [this, inFrame] {
            PrintingContext p = printing();
            if (inFrame) inFrame(p);
            printOkClick(p);
        });
    }

    // The forces and the trajectory of the support's scene, with coloured axes, a line and a
    // text, a velocity, an acceleration and an energy mark and a cross.
    void buildRichScene() {
        buildForcesAndTrajectory(state(), forces(), table());
        forces().frameRegisters.axesColour = paletteColour(2);
        Annotations& a = document().annotations;
        a.lines[0] = {1500, 1500, 3000, 2500, paletteColour(6)};
        a.lineCount = 1;
        a.texts[0].text = "Note";
        a.texts[0].x = 9000;
        a.texts[0].y = 6000;
        a.texts[0].colour = paletteColour(13);
        a.textCount = 1;
        MeasureMarks& marks = document().analysis.marks;
        marks.velocity = {10};
        marks.acceleration = {20};
        marks.energy = {30};
        marks.crosses = {CrossMark{6000, 3000}};
    }

    PrintLog m_log;
    PrintLog m_pdfLog;
    RecordingPrinter m_printer{m_log, &m_pdfLog};
    CountingClipboard m_clipboard;
};

// The texts a page holds, in the order they were printed.
inline std::vector<std::string> textsOf(const RecordingSurface& page) {
    std::vector<std::string> out;
    for (const auto& p : page.ofKind(RecordingSurface::Kind::Text)) out.push_back(p.text);
    return out;
}

}  // namespace velmora::test
