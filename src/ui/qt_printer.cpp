/*
 * Implements the printer and clipboard ports. PdfFilePrinter draws every copy as a page of one PDF
 * held in memory and writes the file only when finish(true) is called. SystemPrinter opens the
 * default printer once and sends each copy, framed by beginCopy and endCopy, as a separate job.
 * WindowClipboard puts a grab of the window on the clipboard. At each copy, both printers hand
 * back a QtSurface reset to black text and the default font. finish(false), which the destructors
 * also run, throws away or aborts any work still in progress.
 */
#include "ui/qt_printer.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "qtgui/qt_surface.h"

namespace velmora::ui {

namespace {

QPageLayout::Orientation qtOrientation(PageOrientation orientation) {
    // Any value other than Portrait gives Landscape.
    return orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape;
}

// The PDF's paper: A4 with margins of 10 mm all round.
constexpr double kPdfMarginMillimetres = 10;

}  // namespace

PdfFilePrinter::PdfFilePrinter(std::string path, PageOrientation orientation)
    : m_path(std::move(path)), m_orientation(orientation) {}

PdfFilePrinter::~PdfFilePrinter() { finish(false); }

Surface& PdfFilePrinter::beginCopy() {
    // The first copy builds the buffer, writer and surface; each later copy only adds a new page
    // to the same document.
    if (!m_writer) {
        m_bytes.clear();
        m_buffer = std::make_unique<QBuffer>(&m_bytes);
        m_buffer->open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(m_buffer.get());
        m_writer->setCreator("Velmora");
        const QMarginsF margins(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres,
                                kPdfMarginMillimetres);
        m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), qtOrientation(m_orientation),
                                            margins, QPageLayout::Millimeter));
        m_surface = std::make_unique<QtSurface>(*m_writer);
        if (!m_surface->beginPainting()) throw VbError(err::kPrinterFailure);
    } else if (!m_writer->newPage()) {
        throw VbError(err::kPrinterFailure);
    }
    m_surface->setForeColour(kBlack);
    m_surface->setFont(FontSpec{});
    return *m_surface;
}

void PdfFilePrinter::finish(bool completed) {
    // Nothing was begun, so there is nothing to end or write.
    if (!m_writer) return;
    const bool ended = m_surface->endPainting();
    m_surface.reset();
    m_writer.reset();
    m_buffer.reset();
    // The bytes are taken out and the writer and buffer are released before the checks, so an
    // abandoned document leaves no state behind.
    const QByteArray bytes = std::move(m_bytes);
    m_bytes.clear();
    if (!completed) return;
    if (!ended) throw VbError(err::kPrinterFailure);
    // A nonzero result from writeFileReplacing is thrown as the error number.
    if (const int number = writeFileReplacing(m_path, bytes.toStdString())) throw VbError(number);
}

std::unique_ptr<PrinterPort> PdfFilePrinter::pdfFile(const std::string& path) {
    // The PDF copy keeps this printer's current orientation.
    return std::make_unique<PdfFilePrinter>(path, m_orientation);
}

SystemPrinter::SystemPrinter() = default;

SystemPrinter::~SystemPrinter() { finish(false); }

Surface& SystemPrinter::beginCopy() {
    if (!m_printer) {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        // With no default printer, every copy fails here, before any QPrinter exists.
        if (printer.isNull()) throw VbError(err::kNoDefaultPrinter);
        m_printer = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
        m_printer->setDocName("Velmora");
    }
    // The orientation is the printer's own, set before each job starts.
    m_printer->setPageOrientation(qtOrientation(m_orientation));
    // A fresh surface for each copy makes each beginPainting start a separate job on the same
    // QPrinter.
    m_surface = std::make_unique<QtSurface>(*m_printer);
    if (!m_surface->beginPainting()) {
        m_surface.reset();
        throw VbError(err::kPrinterFailure);
    }
    m_surface->setForeColour(kBlack);
    m_surface->setFont(FontSpec{});
    return *m_surface;
}

void SystemPrinter::endCopy() {
    const bool sent = m_surface->endPainting();
    m_surface.reset();
    // The copy fails if painting did not end cleanly or if the printer reports its error state.
    if (!sent || m_printer->printerState() == QPrinter::Error) {
        throw VbError(err::kPrinterFailure);
    }
}

void SystemPrinter::finish(bool) {
    // A copy broken off half-drawn is not sent.
    if (m_surface && m_printer) m_printer->abort();
    m_surface.reset();
    m_printer.reset();
}

std::unique_ptr<PrinterPort> SystemPrinter::pdfFile(const std::string& path) {
    return std::make_unique<PdfFilePrinter>(path, m_orientation);
}

bool WindowClipboard::copyWindowPicture() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QPixmap picture = m_window.grab();
    if (clipboard == nullptr || picture.isNull()) return false;
    clipboard->setImage(picture.toImage());
    return true;
}

}  // namespace velmora::ui
