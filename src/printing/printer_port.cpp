/*
 * Makes every copy on a computer without a printer fail with the no-default-printer error.
 */
#include "printing/printer_port.h"

#include "core/vb_error.h"

namespace velmora {

Surface& NoPrinter::beginCopy() { throw VbError(err::kNoDefaultPrinter); }

}  // namespace velmora
