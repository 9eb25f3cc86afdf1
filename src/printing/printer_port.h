#pragma once

#include <memory>
#include <string>

#include "core/surface.h"

namespace velmora {

// The page's orientation as the printer holds it.
enum class PageOrientation { Portrait = 1, Landscape = 2 };

// Where the printed page goes: the system printer, or a PDF file. Each copy is one page; the
// printer sends each as its own document, a PDF file holds them one after the other.
// Failures raise VbError with the error table's numbers: 28663 when no default printer is
// defined, 482 for a printer that fails, the file errors for a PDF file that cannot be written.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;

    virtual PageOrientation orientation() const = 0;
    virtual void setOrientation(PageOrientation orientation) = 0;

    // Starts a copy and gives the surface to draw its page on, valid until endCopy.
    virtual Surface& beginCopy() = 0;
    // Ends the copy's page.
    virtual void endCopy() = 0;
    // After the last copy: a PDF file is written. Also called after a failure, to let go of
    // whatever was started; it raises nothing then.
    virtual void finish(bool completed) = 0;

    // Whether the page can be written to a PDF file instead, and a destination writing it to the
    // PDF file `path` with this printer's orientation (null where none can be written).
    virtual bool canWritePdf() const = 0;
    virtual std::unique_ptr<PrinterPort> pdfFile(const std::string& path) = 0;
};

// A computer without any printer: every copy fails with error 28663, and no PDF can be written.
class NoPrinter : public PrinterPort {
public:
    PageOrientation orientation() const override { return m_orientation; }
    void setOrientation(PageOrientation orientation) override { m_orientation = orientation; }
    Surface& beginCopy() override;
    void endCopy() override {}
    void finish(bool) override {}
    bool canWritePdf() const override { return false; }
    std::unique_ptr<PrinterPort> pdfFile(const std::string&) override { return nullptr; }

private:
    PageOrientation m_orientation = PageOrientation::Portrait;
};

// The picture of the window, put on the clipboard by the screen copy.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // Copies the window's picture to the clipboard; false when it could not.
    virtual bool copyWindowPicture() = 0;
};

}  // namespace velmora
