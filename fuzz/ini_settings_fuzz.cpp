// Arbitrary bytes as the settings file Velmora.ini. Beyond the sanitizers, it checks that what a
// read gives (all eleven items, or those before the first that cannot be read) holds texts in
// UTF-8 only, and is written as a line that reads back whole to the same settings and writes the
// same line again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/ini_settings.h"
#include "core/vb_error.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

bool isValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        int extra = 0;
        char32_t cp = *p;
        if (*p < 0x80) {
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            extra = 1;
            cp = *p & 0x1F;
        } else if ((*p & 0xF0) == 0xE0) {
            extra = 2;
            cp = *p & 0x0F;
        } else if ((*p & 0xF8) == 0xF0) {
            extra = 3;
            cp = *p & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        p += extra + 1;
    }
    return true;
}

// Values that differ from every default and from anything a read of a written line may give, so
// that an item the second read left alone shows.
velmora::IniSettings untouched() {
    velmora::IniSettings s;
    for (std::string* text : {&s.regressiPath, &s.generisPath, &s.excelPath, &s.synchroniePath,
                              &s.browserPath, &s.documentationPath}) {
        *text = "\xFF";  // no UTF-8 text is this
    }
    s.filterIndex = -12345;
    s.trajectoryColour = s.velocityColour = s.fieldColour = s.newForceColour = -12345;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    IniSettings first;
    {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        try {
            readIniItems(in, first);
        } catch (const VbError&) {
            // The items before the bad one are assigned, the others keep their defaults: both
            // must survive a write and a read.
        }
    }
    for (const std::string* text :
         {&first.regressiPath, &first.generisPath, &first.excelPath, &first.synchroniePath,
          &first.browserPath, &first.documentationPath}) {
        require(isValidUtf8(*text));
    }

    const std::string line = formatIniLine(first);
    IniSettings second = untouched();
    std::istringstream in(line);
    try {
        readIniItems(in, second);
    } catch (const VbError&) {
        require(false);  // a line the program wrote always reads whole
    }
    require(second == first);
    require(formatIniLine(second) == line);
    return 0;
}
