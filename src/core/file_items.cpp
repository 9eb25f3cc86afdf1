/*
 * Splits a comma-separated stream into items by reading its stream buffer directly, turning any
 * exception from the buffer into a device input/output error, and checks the shape of number items
 * before they are converted. next() skips blanks, then hands off to quoted() or unquoted(), each
 * of which ends by consuming the delimiter. count() runs once for every character of the item,
 * blanks and quotes included, so a runaway item stops at kMaxItemLength.
 */
#include "core/file_items.h"

#include <algorithm>
#include <exception>

namespace velmora {

namespace {

using Traits = std::char_traits<char>;

bool isBlank(int c) { return c == ' ' || c == '\t'; }

bool endsItem(int c) { return c == Traits::eof() || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

FileItem FileItemReader::next() {
    FileItem item;
    next(item);
    return item;
}

void FileItemReader::next(FileItem& item) {
    item.text.clear();
    m_length = 0;
    // Leading blanks count toward the item's length, so a run of blanks longer than kMaxItemLength
    // is refused as well.
    while (isBlank(peek())) {
        count();
        get();
    }
    const int c = peek();
    // End of file is an error only here, after the blanks; an empty item just before a comma still
    // comes back as empty text.
    if (c == Traits::eof()) throw VbError(err::kInputPastEnd);
    item.quoted = c == '"';
    if (item.quoted) {
        count();
        get();
        quoted(item.text);
    } else {
        unquoted(item.text);
    }
}

// The blanks and line ends are consumed, so the next item starts at real content; a comma stops
// the skip, so ",\n" still holds an item.
bool FileItemReader::atEnd() {
    for (;;) {
        const int c = peek();
        if (c == Traits::eof()) return true;
        if (!isBlank(c) && c != '\r' && c != '\n') return false;
        get();
    }
}

// A stream buffer reports a failed read by throwing (a file's buffer does so when the system
// call fails): that is the device's input/output error.
int FileItemReader::peek() {
    try {
        return m_buffer != nullptr ? m_buffer->sgetc() : Traits::eof();
    } catch (const std::exception&) {
        throw VbError(err::kDeviceIo);
    }
}

int FileItemReader::get() {
    try {
        return m_buffer != nullptr ? m_buffer->sbumpc() : Traits::eof();
    } catch (const std::exception&) {
        throw VbError(err::kDeviceIo);
    }
}

int FileItemReader::advance() {
    try {
        return m_buffer != nullptr ? m_buffer->snextc() : Traits::eof();
    } catch (const std::exception&) {
        throw VbError(err::kDeviceIo);
    }
}

void FileItemReader::count() {
    if (++m_length > kMaxItemLength) throw VbError(err::kBadFileFormat);
}

void FileItemReader::quoted(std::string& text) {
    // A quoted item with no closing quote ends at the end of the file with the text read so far.
    for (int c = get(); c != Traits::eof(); c = get()) {
        count();
        if (c == '"') {
            // Example: after the opening quote, a""b", gives a"b: the first quote of the pair is
            // kept, the second is skipped, and the lone quote before the comma closes the item.
            if (peek() != '"') break;
            count();
            get();  // a doubled quote stands for one quote
        }
        text += static_cast<char>(c);
    }
    // Anything between the closing quote and the delimiter is not part of the item.
    while (!endsItem(peek())) {
        count();
        get();
    }
    consumeDelimiter();
}

void FileItemReader::unquoted(std::string& text) {
    // next() has already skipped the leading blanks.
    for (int c = peek(); !endsItem(c); c = advance()) {
        count();
        text += static_cast<char>(c);
    }
    consumeDelimiter();
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.pop_back();
}

void FileItemReader::consumeDelimiter() {
    // Takes the comma or line end; CR followed by LF is taken as one line end, and at the end of
    // the file get only returns eof.
    const int c = get();
    if (c == '\r' && peek() == '\n') get();
}

void skipUtf8Bom(std::istream& in) {
    constexpr char kBom[] = "\xEF\xBB\xBF";
    if (in.peek() != static_cast<unsigned char>(kBom[0])) return;
    const std::istream::pos_type start = in.tellg();
    // A stream that cannot tell its position cannot go back, so its first byte is only peeked.
    if (start == std::istream::pos_type(-1)) return;
    char bytes[3] = {};
    in.read(bytes, 3);
    if (in.gcount() == 3 && std::equal(bytes, bytes + 3, kBom)) return;
    // Not a mark: the read's failure flags are cleared and the stream goes back to where it was.
    in.clear();
    in.seekg(start);
}

std::size_t checkNumberShape(const std::string& text) {
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::size_t start = i;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    // Example: "-.5" skips the sign (start 1), finds no digits before the point and one after, so
    // count is 1 and it passes; "." alone gives 0 and throws 13.
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) throw VbError(err::kTypeMismatch);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // "1e" and "1e+" throw 13, since an exponent needs at least one digit.
        if (digits() == 0) throw VbError(err::kTypeMismatch);
    }
    if (i != text.size()) throw VbError(err::kTypeMismatch);
    return start;
}

}  // namespace velmora
