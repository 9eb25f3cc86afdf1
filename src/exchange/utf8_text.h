#pragma once

#include <cstddef>
#include <string>

namespace velmora::utf8 {

// Names are UTF-8; the rules that count characters in a name ("its last four characters", "a
// folder longer than 8 characters") count characters, not bytes.
inline bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

inline std::size_t length(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += startsCharacter(c) ? 1 : 0;
    return n;
}

// The first `count` characters of `text` (all of it when it is shorter).
inline std::string left(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i]) && seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace velmora::utf8
