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

// The longest item a file may hold, blanks and quotes included. No number nor text the program
// writes comes near it; a longer one is a damaged or foreign file, refused before it can fill the
// memory.
constexpr std::size_t kMaxItemLength = 64 * 1024;

// Reads the items of a comma-separated file one by one, as the file's writer expects them to be
// read back: an item ends at a comma or at the end of a line (CR LF, or a lone CR or LF); a quoted
// item may hold commas and line breaks, and a doubled quote inside it stands for one quote. An
// unquoted item loses its surrounding blanks.
// next() throws VbError 62 at the end of the file, 57 when the stream fails and 321 for an item
// longer than kMaxItemLength.
// The reader takes the characters straight from the stream's buffer (a file of a million points
// is read character by character); the stream's own state flags are left as they were.
class FileItemReader {
public:
    explicit FileItemReader(std::istream& in) : m_buffer(in.rdbuf()) {}

    FileItem next();
    // The same into `item`, whose text keeps its memory from one item to the next: a file of a
    // million points is then read without a memory allocation per number.
    void next(FileItem& item);

    // True when nothing but blanks and line ends is left.
    bool atEnd();

private:
    int peek();
    int get();
    // Moves past the current character and gives the one after it.
    int advance();
    // Counts one more character of the current item, refusing an item that grows too long.
    void count();
    void quoted(std::string& text);
    void unquoted(std::string& text);
    void consumeDelimiter();

    std::streambuf* m_buffer;
    std::size_t m_length = 0;
};

// Skips a UTF-8 byte order mark at the stream's position, which some editors put at the start of
// a text file. Anything else is left where it was (a stream that cannot go back is only peeked).
void skipUtf8Bom(std::istream& in);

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
