#include "platform/common/ExpressionParser.h"

#include <string>

namespace {

std::string NameCharacters() {
    std::string characters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // GBK lead bytes and the trail bytes above ASCII, so that Chinese names are
    // names. A trail byte in the ASCII range is taken only when it is a letter.
    for (int byte = 0x80; byte <= 0xFE; ++byte) characters += static_cast<char>(byte);
    return characters;
}

}  // namespace

void ConfigureExpressionParser(mu::Parser& parser) {
    static const std::string characters = NameCharacters();
    parser.DefineNameChars(characters.c_str());
}

mu::Parser MakeExpressionParser() {
    mu::Parser parser;
    ConfigureExpressionParser(parser);
    return parser;
}
