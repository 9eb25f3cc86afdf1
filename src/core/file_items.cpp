#include "core/file_items.h"

namespace velmora {

namespace {

using Traits = std::char_traits<char>;

bool isBlank(int c) { return c == ' ' || c == '\t'; }

bool endsItem(int c) { return c == Traits::eof() || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

FileItem FileItemReader::next() {
    while (isBlank(m_in.peek())) m_in.get();
    const int c = m_in.peek();
    if (c == Traits::eof()) throw VbError(m_in.bad() ? err::kDeviceIo : err::kInputPastEnd);
    if (c == '"') {
        m_in.get();
        return {quoted(), true};
    }
    return {unquoted(), false};
}

std::string FileItemReader::quoted() {
    std::string text;
    for (int c = m_in.get(); c != Traits::eof(); c = m_in.get()) {
        if (c == '"') {
            if (m_in.peek() != '"') break;
            m_in.get();  // a doubled quote stands for one quote
        }
        text += static_cast<char>(c);
    }
    // Anything between the closing quote and the delimiter is not part of the item.
    while (!endsItem(m_in.peek())) m_in.get();
    consumeDelimiter();
    return text;
}

std::string FileItemReader::unquoted() {
    // next() has already skipped the leading blanks.
    std::string text;
    while (!endsItem(m_in.peek())) text += static_cast<char>(m_in.get());
    consumeDelimiter();
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

void FileItemReader::consumeDelimiter() {
    const int c = m_in.get();
    if (c == '\r' && m_in.peek() == '\n') m_in.get();
    if (c == Traits::eof() && m_in.bad()) throw VbError(err::kDeviceIo);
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
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) throw VbError(err::kTypeMismatch);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) throw VbError(err::kTypeMismatch);
    }
    if (i != text.size()) throw VbError(err::kTypeMismatch);
    return start;
}

}  // namespace velmora
