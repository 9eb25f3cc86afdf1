#pragma once

#include <QByteArray>
#include <memory>
#include <string>

#include "printing/printer_port.h"

class QBuffer;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace velmora::ui {

class QtSurface;

// The printed page in a PDF file: every copy a page of A4 paper, the file written whole once the
// last copy is drawn, in the place of any file of that name (which stays as it was if the
// writing fails).
class PdfFilePrinter : public PrinterPort {
public:
    explicit PdfFilePrinter(std::string path,
                            PageOrientation orientation = PageOrientation::Landscape);
    ~PdfFilePrinter() override;

    PageOrientation orientation() const override { return m_orientation; }
    void setOrientation(PageOrientation orientation) override { m_orientation = orientation; }
    Surface& beginCopy() override;
    void endCopy() override {}
    void finish(bool completed) override;
    bool canWritePdf() const override { return true; }
    std::unique_ptr<PrinterPort> pdfFile(const std::string& path) override;

private:
    std::string m_path;
    PageOrientation m_orientation;
    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QtSurface> m_surface;
};

// The system's default printer: each copy is its own print job. Without a default printer every
// copy fails with error 28663; a job the printer refuses or loses fails with error 482. The page
// can then go to a PDF file instead.
class SystemPrinter : public PrinterPort {
public:
    SystemPrinter();
    ~SystemPrinter() override;

    PageOrientation orientation() const override { return m_orientation; }
    void setOrientation(PageOrientation orientation) override { m_orientation = orientation; }
    Surface& beginCopy() override;
    void endCopy() override;
    void finish(bool completed) override;
    bool canWritePdf() const override { return true; }
    std::unique_ptr<PrinterPort> pdfFile(const std::string& path) override;

private:
    PageOrientation m_orientation = PageOrientation::Portrait;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QtSurface> m_surface;
};

// The screen copy's clipboard: the picture of the window as it shows on the screen.
class WindowClipboard : public ClipboardPort {
public:
    explicit WindowClipboard(QWidget& window) : m_window(window) {}
    bool copyWindowPicture() override;

private:
    QWidget& m_window;
};

}  // namespace velmora::ui
