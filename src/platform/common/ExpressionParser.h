#pragma once
// The formula parser as every formula of the system configures it: variable
// and constant names may hold double-byte (GBK) characters besides letters,
// digits and "_". Include only where a parser is used: the header is heavy.
#include <muParser.h>

mu::Parser MakeExpressionParser();
void ConfigureExpressionParser(mu::Parser& parser);
