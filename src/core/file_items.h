#pragma once

#include <charconv>
#include <cstddef>
#include <istream>
#include <string>
#include <system_error>

#include "core/vb_error.h"

namespace velmora {

// One item of a comma-separated file, and whether it stood between quotes.
struct FileItem {
    std::string text;
    bool quoted = false;
};

// Reads the items of a comma-separated file one by one, as the file's writer expects them to be
// read back: an item ends at a comma or at the end of a line (CR LF, or a lone CR or LF); a quoted
// item may hold commas and line breaks, and a doubled quote inside it stands for one quote. An
// unquoted item loses its surrounding blanks.
// next() throws VbError 62 at the end of the file and 57 when the stream fails.
class FileItemReader {
public:
    explicit FileItemReader(std::istream& in) : m_in(in) {}

    FileItem next();

private:
    std::string quoted();
    std::string unquoted();
    void consumeDelimiter();

    std::istream& m_in;
};

// Checks the shape of a non-empty number item, [+-]digits[.digits][E[+-]digits], and returns
// where its unsigned part starts (from_chars takes no sign). Throws VbError 13 when it is no
// number.
std::size_t checkNumberShape(const std::string& text);

// A number item read with a point whatever the locale, straight into T so that a single is not
// rounded twice. An empty item is a value never given: 0. Throws VbError 13 for a text that is
// no number and 6 for a number T cannot hold.
template <typename T>
T readNumberItem(const std::string& text) {
    if (text.empty()) return T{0};
    const std::size_t start = checkNumberShape(text);
    T value{};
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec != std::errc()) throw VbError(err::kOverflow);
    return text[0] == '-' ? -value : value;
}

}  // namespace velmora
