#pragma once
// The formula parser as every formula of the system configures it: variable
// and constant names may hold double-byte (GBK) characters besides letters,
// digits and "_". Besides the parser's own operators and functions it takes
// "%" (remainder) and "fabs", so that every operator of the operator table
// (OperatorPriority.h) evaluates. Include only where a parser is used: the
// header is heavy.
#include <muParser.h>

mu::Parser MakeExpressionParser();
void ConfigureExpressionParser(mu::Parser& parser);
