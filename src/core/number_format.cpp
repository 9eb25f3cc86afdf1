#include "core/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "core/user_port.h"
#include "core/vb_error.h"

namespace velmora {
namespace {

// A non-negative decimal d1.d2d3... × 10^exponent with no trailing zero digit; no digit is zero.
// Working on decimal digits rather than on the double is what makes 2.675 round up to 2.68: the
// double just below 2.675 is first taken to 15 significant digits, as the user sees it.
struct Decimal {
    std::string digits;
    long exponent = 0;

    bool isZero() const { return digits.empty(); }

    // The digit that stands for 10^power.
    char digitAt(long power) const {
        const long index = exponent - power;
        if (index < 0 || index >= static_cast<long>(digits.size())) return '0';
        return digits[static_cast<std::size_t>(index)];
    }

    void dropTrailingZeros() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
};

Decimal toDecimal15(double magnitude) {
    Decimal result;
    if (magnitude == 0) return result;
    // to_chars ignores the C locale, which Qt sets from the environment.
    char buffer[48];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t mark = text.find('e');
    for (std::size_t i = 0; i < mark; ++i) {
        if (text[i] != '.') result.digits += text[i];
    }
    std::size_t exponentStart = mark + 1;
    if (text[exponentStart] == '+') ++exponentStart;
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    result.exponent = exponent;
    result.dropTrailingZeros();
    return result;
}

// Keeps `keep` significant digits, rounding half away from zero (the value is a magnitude).
void roundToDigits(Decimal& value, long keep) {
    if (value.isZero() || keep >= static_cast<long>(value.digits.size())) return;
    if (keep < 0) {
        value = Decimal{};
        return;
    }
    const bool up = value.digits[static_cast<std::size_t>(keep)] >= '5';
    value.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && value.digits[static_cast<std::size_t>(i)] == '9') {
            value.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++value.digits[static_cast<std::size_t>(i)];
        } else {
            value.digits.insert(value.digits.begin(), '1');
            ++value.exponent;
        }
    }
    value.dropTrailingZeros();
}

std::string notFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// ---- Patterns ----

enum class Place { Integer, Fraction, Exponent };
enum class Kind { Literal, Digit, Point, ExponentMark, Silent };

struct Token {
    Kind kind = Kind::Literal;
    Place place = Place::Integer;
    char symbol = 0;  // '0' or '#' for a digit, the letter for the exponent mark
    char sign = 0;    // '+' or '-' after the exponent letter
    std::string text;
};

struct Pattern {
    std::vector<Token> tokens;
    long integerPlaces = 0;  // written placeholders only, not the implied one
    long fractionPlaces = 0;
    bool scientific = false;
    bool grouping = false;
    long scale = 0;  // power of ten the value is multiplied by ('%' and scaling commas)
    bool hasDigits = false;
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

Pattern parsePattern(std::string_view source) {
    Pattern pattern;
    Place place = Place::Integer;
    bool mantissaSeen = false;
    auto literal = [&](std::string_view text) {
        Token token;
        token.text = std::string(text);
        pattern.tokens.push_back(std::move(token));
    };
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\\') {
            if (i + 1 < source.size()) literal(source.substr(i + 1, 1));
            i += 2;
        } else if (c == '"') {
            std::size_t close = source.find('"', i + 1);
            if (close == std::string_view::npos) close = source.size();
            literal(source.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (isPlaceholder(c)) {
            Token token;
            token.kind = Kind::Digit;
            token.place = place;
            token.symbol = c;
            pattern.tokens.push_back(token);
            if (place == Place::Integer) ++pattern.integerPlaces;
            if (place == Place::Fraction) ++pattern.fractionPlaces;
            if (place != Place::Exponent) mantissaSeen = true;
            ++i;
        } else if (c == '.' && place == Place::Integer) {
            Token token;
            token.kind = Kind::Point;
            pattern.tokens.push_back(token);
            place = Place::Fraction;
            ++i;
        } else if ((c == 'E' || c == 'e') && place != Place::Exponent && mantissaSeen &&
                   i + 2 < source.size() && (source[i + 1] == '+' || source[i + 1] == '-') &&
                   isPlaceholder(source[i + 2])) {
            // Without a placeholder after it, "E-" is plain text.
            Token token;
            token.kind = Kind::ExponentMark;
            token.symbol = c;
            token.sign = source[i + 1];
            pattern.tokens.push_back(token);
            pattern.scientific = true;
            place = Place::Exponent;
            i += 2;
        } else if (c == ',' && place == Place::Integer) {
            Token token;
            token.kind = Kind::Silent;
            token.text = ",";
            pattern.tokens.push_back(token);
            ++i;
        } else {
            if (c == '%') pattern.scale += 2;
            literal(source.substr(i, 1));
            ++i;
        }
    }

    // A comma between integer placeholders asks for grouping; after the last one it divides by
    // 1000; before any placeholder it is plain text.
    for (std::size_t t = 0; t < pattern.tokens.size(); ++t) {
        Token& token = pattern.tokens[t];
        if (token.kind != Kind::Silent) continue;
        bool before = false;
        bool after = false;
        for (std::size_t u = 0; u < pattern.tokens.size(); ++u) {
            const Token& other = pattern.tokens[u];
            if (other.kind != Kind::Digit || other.place != Place::Integer) continue;
            (u < t ? before : after) = true;
        }
        if (before && after) {
            pattern.grouping = true;
        } else if (before) {
            pattern.scale -= 3;
        } else {
            token.kind = Kind::Literal;
        }
    }

    pattern.hasDigits = mantissaSeen;
    // ".00" still shows the integer digits of 12.5: they go where the point is.
    if (pattern.integerPlaces == 0 && mantissaSeen) {
        for (std::size_t t = 0; t < pattern.tokens.size(); ++t) {
            if (pattern.tokens[t].kind != Kind::Point) continue;
            Token implied;
            implied.kind = Kind::Digit;
            implied.symbol = '#';
            pattern.tokens.insert(pattern.tokens.begin() + static_cast<std::ptrdiff_t>(t), implied);
            break;
        }
    }
    return pattern;
}

// The digits a pattern shows, before they are spread over its placeholders.
struct Figures {
    std::string integer;   // without leading zeros, "" when the integer part is 0
    std::string fraction;  // exactly one digit per fraction placeholder
    long exponent = 0;
    bool zero = true;  // the shown value is 0, so it takes no minus sign
};

Figures figuresOf(double magnitude, const Pattern& pattern) {
    Figures figures;
    Decimal value = toDecimal15(magnitude);
    value.exponent += pattern.scale;
    const long places = pattern.fractionPlaces;
    if (pattern.scientific) {
        long integerDigits = pattern.integerPlaces;
        if (integerDigits == 0 && places == 0) integerDigits = 1;
        if (value.isZero()) {
            figures.fraction.assign(static_cast<std::size_t>(places), '0');
            return figures;
        }
        roundToDigits(value, integerDigits + places);
        const long top = value.exponent;
        for (long i = 0; i < integerDigits; ++i) figures.integer += value.digitAt(top - i);
        for (long i = 0; i < places; ++i) {
            figures.fraction += value.digitAt(top - integerDigits - i);
        }
        figures.exponent = top + 1 - integerDigits;
        figures.zero = false;
        return figures;
    }
    roundToDigits(value, value.exponent + 1 + places);
    for (long power = value.exponent; power >= 0 && !value.isZero(); --power) {
        figures.integer += value.digitAt(power);
    }
    for (long power = -1; power >= -places; --power) figures.fraction += value.digitAt(power);
    figures.zero = value.isZero();
    return figures;
}

// Spreads `digits` over the placeholders of one place, right-aligned: the leftmost placeholder
// takes any surplus, and every placeholder right of the first '0' shows a digit.
class Spreader {
public:
    Spreader(const std::vector<Token>& tokens, Place place, std::string digits)
        : m_digits(std::move(digits)) {
        long firstZero = -1;
        for (const Token& token : tokens) {
            if (token.kind != Kind::Digit || token.place != place) continue;
            if (token.symbol == '0' && firstZero < 0) firstZero = m_count;
            ++m_count;
        }
        const long required = firstZero < 0 ? 0 : m_count - firstZero;
        if (static_cast<long>(m_digits.size()) < required) {
            m_digits.insert(0, static_cast<std::size_t>(required) - m_digits.size(), '0');
        }
    }

    // The digits for the next placeholder, with group separators when asked.
    std::string next(char groupSeparator) {
        const long length = static_cast<long>(m_digits.size());
        const long last = length - (m_count - m_index);  // index of this placeholder's digit
        const long first = m_index == 0 ? 0 : last;
        ++m_index;
        std::string out;
        for (long i = std::max(first, 0L); i <= last; ++i) {
            out += m_digits[static_cast<std::size_t>(i)];
            const long fromRight = length - i;
            if (groupSeparator != 0 && fromRight > 1 && (fromRight - 1) % 3 == 0) {
                out += groupSeparator;
            }
        }
        return out;
    }

private:
    std::string m_digits;
    long m_count = 0;
    long m_index = 0;
};

std::string formatSection(double magnitude, bool negative, const Pattern& pattern,
                          char decimalSeparator) {
    std::string out;
    if (!pattern.hasDigits) {
        for (const Token& token : pattern.tokens) out += token.text;
        return out;
    }
    const Figures figures = figuresOf(magnitude, pattern);
    if (negative && !figures.zero) out += '-';

    // The grouping character is the one that goes with the decimal separator in the regions
    // the program knows: a space with the comma, a comma with the point.
    const char groupSeparator = pattern.grouping ? (decimalSeparator == ',' ? ' ' : ',') : 0;
    Spreader integer(pattern.tokens, Place::Integer, figures.integer);
    const std::string exponentDigits =
        figures.exponent == 0 ? std::string() : std::to_string(std::labs(figures.exponent));
    Spreader exponent(pattern.tokens, Place::Exponent, exponentDigits);

    // Trailing '#' decimals are dropped when they are zeros; '0' decimals always stay.
    std::size_t fractionShown = figures.fraction.find_last_not_of('0') + 1;
    std::size_t fractionIndex = 0;
    for (const Token& token : pattern.tokens) {
        if (token.kind == Kind::Digit && token.place == Place::Fraction) {
            if (token.symbol == '0') fractionShown = std::max(fractionShown, fractionIndex + 1);
            ++fractionIndex;
        }
    }

    fractionIndex = 0;
    for (const Token& token : pattern.tokens) {
        switch (token.kind) {
            case Kind::Literal:
                out += token.text;
                break;
            case Kind::Silent:
                break;
            case Kind::Point:
                out += decimalSeparator;
                break;
            case Kind::ExponentMark:
                out += token.symbol;
                if (figures.exponent < 0) {
                    out += '-';
                } else if (token.sign == '+') {
                    out += '+';
                }
                break;
            case Kind::Digit:
                if (token.place == Place::Integer) {
                    out += integer.next(groupSeparator);
                } else if (token.place == Place::Exponent) {
                    out += exponent.next(0);
                } else {
                    if (fractionIndex < fractionShown) out += figures.fraction[fractionIndex];
                    ++fractionIndex;
                }
                break;
        }
    }
    return out;
}

// Splits at the ';' that are not quoted or escaped.
std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && !quoted) {
            ++i;
        } else if (c == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(std::min(start, pattern.size())));
    return sections;
}

// ---- Reading ----

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are capped while they are read: past this size the result is 0 or out of range
// whatever the mantissa, and the cap keeps the sums below from overflowing.
constexpr long long kExponentCap = 1'000'000'000;

void addExponentDigit(long long& exponent, char digit) {
    if (exponent < kExponentCap) exponent = exponent * 10 + (digit - '0');
}

// The double nearest to ±integer.fraction × 10^exponent; nullopt when it is too large.
std::optional<double> toDouble(bool negative, std::string_view integer, std::string_view fraction,
                               long long exponent) {
    const std::size_t integerStart = integer.find_first_not_of('0');
    integer =
        integerStart == std::string_view::npos ? std::string_view() : integer.substr(integerStart);
    const std::size_t fractionEnd = fraction.find_last_not_of('0');
    fraction = fractionEnd == std::string_view::npos ? std::string_view()
                                                     : fraction.substr(0, fractionEnd + 1);
    if (integer.empty() && fraction.empty()) return 0.0;

    std::string text(integer.empty() ? "0" : integer);
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    text += 'e';
    text += std::to_string(exponent);
    double value = 0;
    const auto parsed =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading significant digit tells overflow from underflow.
        const long long leading =
            integer.empty() ? exponent - static_cast<long long>(fraction.find_first_not_of('0')) - 1
                            : exponent + static_cast<long long>(integer.size()) - 1;
        if (leading > 0) return std::nullopt;
        return 0.0;
    }
    return negative ? -value : value;
}

// A pattern split into its sections, each parsed once.
struct CompiledPattern {
    std::string source;
    std::vector<bool> empty;  // per section
    std::vector<Pattern> sections;
};

// The program formats with a handful of patterns, thousands of times in a redraw or a table:
// each is parsed the first time it is used and kept. The cache is per thread, and bounded in
// case a caller builds patterns on the fly.
const CompiledPattern& compiled(std::string_view pattern) {
    constexpr std::size_t kKept = 32;
    thread_local std::vector<std::unique_ptr<CompiledPattern>> cache;
    for (const auto& entry : cache) {
        if (entry->source == pattern) return *entry;
    }
    if (cache.size() >= kKept) cache.erase(cache.begin());
    auto entry = std::make_unique<CompiledPattern>();
    entry->source = std::string(pattern);
    for (const std::string_view section : splitSections(pattern)) {
        entry->empty.push_back(section.empty());
        entry->sections.push_back(parsePattern(section));
    }
    cache.push_back(std::move(entry));
    return *cache.back();
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern, char decimalSeparator) {
    if (!std::isfinite(value)) return notFinite(value);
    if (pattern.empty()) return formatGeneral(value, decimalSeparator);
    const CompiledPattern& sections = compiled(pattern);
    std::size_t chosen = 0;
    bool signShown = value < 0;
    if (value < 0 && sections.sections.size() >= 2 && !sections.empty[1]) {
        // The negative section writes its own sign, if any.
        chosen = 1;
        signShown = false;
    } else if (value == 0 && sections.sections.size() >= 3 && !sections.empty[2]) {
        chosen = 2;
    }
    if (sections.empty[chosen]) return formatGeneral(value, decimalSeparator);
    return formatSection(std::fabs(value), signShown, sections.sections[chosen], decimalSeparator);
}

std::string formatGeneral(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return notFinite(value);
    if (value == 0) return "0";
    const Decimal decimal = toDecimal15(std::fabs(value));
    const std::string& digits = decimal.digits;
    const long size = static_cast<long>(digits.size());
    std::string out = value < 0 ? "-" : "";
    if (decimal.exponent < -4 || decimal.exponent >= 15) {
        out += digits[0];
        if (size > 1) {
            out += decimalSeparator;
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += decimal.exponent < 0 ? '-' : '+';
        const std::string exponent = std::to_string(std::labs(decimal.exponent));
        if (exponent.size() < 2) out += '0';
        out += exponent;
    } else if (decimal.exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        out += digits;
    } else {
        for (long power = decimal.exponent; power >= 0; --power) out += decimal.digitAt(power);
        if (size > decimal.exponent + 1) {
            out += decimalSeparator;
            out.append(digits, static_cast<std::size_t>(decimal.exponent + 1), std::string::npos);
        }
    }
    return out;
}

std::optional<double> readRegional(std::string_view text, char decimalSeparator) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;

    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t integerStart = i;
    while (i < end && isDigit(text[i])) ++i;
    const std::string_view integer = text.substr(integerStart, i - integerStart);
    std::string_view fraction;
    if (i < end && text[i] == decimalSeparator) {
        const std::size_t fractionStart = ++i;
        while (i < end && isDigit(text[i])) ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (integer.empty() && fraction.empty()) return std::nullopt;

    long long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        if (i == end || !isDigit(text[i])) return std::nullopt;
        while (i < end && isDigit(text[i])) addExponentDigit(exponent, text[i++]);
        if (exponentNegative) exponent = -exponent;
    }
    if (i != end) return std::nullopt;
    return toDouble(negative, integer, fraction, exponent);
}

double readTypedRegional(std::string_view text, char decimalSeparator) {
    if (const auto value = readRegional(text, decimalSeparator)) return *value;
    // With every digit made 0 the value fits whatever its size, so a text that then reads was a
    // number too large, not a wrong text.
    std::string zeroed(text);
    for (char& c : zeroed) {
        if (std::isdigit(static_cast<unsigned char>(c))) c = '0';
    }
    if (readRegional(zeroed, decimalSeparator)) throw VbError(err::kOverflow);
    throw VbError(err::kTypeMismatch);
}

double readPointNumber(std::string_view text) {
    std::size_t i = 0;
    // The next character that counts, blanks being invisible; 0 at the end.
    const auto peek = [&]() -> char {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    bool negative = false;
    if (peek() == '+' || peek() == '-') negative = text[i++] == '-';
    std::string integer;
    while (isDigit(peek())) integer += text[i++];
    std::string fraction;
    if (peek() == '.') {
        ++i;
        while (isDigit(peek())) fraction += text[i++];
    }
    if (integer.empty() && fraction.empty()) return 0.0;

    long long exponent = 0;
    const char mark = peek();
    if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') {
        ++i;
        bool exponentNegative = false;
        if (peek() == '+' || peek() == '-') exponentNegative = text[i++] == '-';
        while (isDigit(peek())) addExponentDigit(exponent, text[i++]);
        if (exponentNegative) exponent = -exponent;
    }
    const std::optional<double> value = toDouble(negative, integer, fraction, exponent);
    if (!value) {
        const double infinity = std::numeric_limits<double>::infinity();
        return negative ? -infinity : infinity;
    }
    return *value;
}

std::string wrongSeparatorMessage(std::string_view text, bool commaDecimal) {
    if (commaDecimal && text.find('.') != std::string_view::npos) {
        return "Utiliser la virgule au lieu du point";
    }
    if (!commaDecimal && text.find(',') != std::string_view::npos) {
        return "Utiliser le point au lieu de la virgule";
    }
    return {};
}

bool refuseWrongSeparator(UserPort& user, std::string_view text, bool commaDecimal) {
    const std::string message = wrongSeparatorMessage(text, commaDecimal);
    if (message.empty()) return false;
    user.message(message, kRegionalSettingsTitle, MessageIcon::Warning, MessageButtons::Ok);
    return true;
}

bool commaDecimalFromSample(std::string_view regionalTextOf981) {
    return regionalTextOf981.find('.') == std::string_view::npos;
}

}  // namespace velmora
