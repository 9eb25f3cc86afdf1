#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class UserPort;

// Format(value, pattern) as the readouts and input-box defaults use it. The pattern language:
// '0' a digit always shown, '#' a digit shown only when significant, '.' the decimal point (shown
// as `decimalSeparator`), ',' thousands grouping between integer placeholders or a division by
// 1000 right of them, '%' a percentage, "E-"/"E+"/"e-"/"e+" followed by placeholders a scientific
// form, '\x' and "text" literals, any other character itself, and up to three sections split by
// ';' (positive; negative; zero). Values are taken to 15 significant digits and then rounded half
// away from zero. An empty pattern gives formatGeneral().
std::string formatNumber(double value, std::string_view pattern, char decimalSeparator);

// The general form a number takes when it is glued into a text ("dt = " + 1000 * dt + " ms"):
// up to 15 significant digits without trailing zeros, scientific ("1E-11", "1,6E-19", "1E+15")
// below 1E-04 and from 1E+15 on.
std::string formatGeneral(double value, char decimalSeparator);

// Reads a typed number in the regional form: optional blanks around, a sign, digits with
// `decimalSeparator`, an optional exponent E/e with a sign. nullopt when the text is not such a
// number (including an empty text) or does not fit in a double.
std::optional<double> readRegional(std::string_view text, char decimalSeparator);

// readRegional for a number the user typed into a box, raising the error a failed conversion
// raises: VbError 6 for a text of the right form whose value no double holds ("1E400"), 13 for
// anything else that is not a number, the empty text included.
double readTypedRegional(std::string_view text, char decimalSeparator);

// Reads the number at the start of a text with '.' as decimal point, the way Val does: spaces,
// tabs and line feeds are ignored anywhere, the exponent may be written E or D, and reading stops
// at the first character that cannot continue the number. A text without a number gives 0; a
// number too large for a double gives an infinity of its sign.
double readPointNumber(std::string_view text);

// "" when `text` holds no wrong decimal separator for the regional setting, else the refusal.
std::string wrongSeparatorMessage(std::string_view text, bool commaDecimal);

inline constexpr const char* kRegionalSettingsTitle = "Paramètres régionaux";

// Shows the wrong-separator refusal as a warning and tells whether the text was refused.
bool refuseWrongSeparator(UserPort& user, std::string_view text, bool commaDecimal);

// The regional setting as decided at start: the regional text of 9.81 holds no '.'.
bool commaDecimalFromSample(std::string_view regionalTextOf981);

}  // namespace velmora
