#include "platform/common/ExpressionParser.h"

#include <cmath>
#include <string>

namespace {

std::string NameCharacters() {
    std::string characters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // GBK lead bytes and the trail bytes above ASCII, so that Chinese names are
    // names. A trail byte in the ASCII range is taken only when it is a letter.
    for (int byte = 0x80; byte <= 0xFE; ++byte) characters += static_cast<char>(byte);
    return characters;
}

double Remainder(double dividend, double divisor) { return std::fmod(dividend, divisor); }

double Absolute(double value) { return std::fabs(value); }

}  // namespace

void ConfigureExpressionParser(mu::Parser& parser) {
    static const std::string characters = NameCharacters();
    parser.DefineNameChars(characters.c_str());
    // The operators and functions of the formula texts that the parser does
    // not have by itself: "%" the remainder (as fmod, with the
    // multiplicative operators) and "fabs". "log" is the natural logarithm,
    // as the parser already has it.
    parser.DefineFun("fabs", Absolute);
    parser.DefineOprt("%", Remainder, mu::prMUL_DIV);
}

mu::Parser MakeExpressionParser() {
    mu::Parser parser;
    ConfigureExpressionParser(parser);
    return parser;
}
