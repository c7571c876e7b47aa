#pragma once
// Text tools: number texts, splitting, conversion of UTF-8 input, GUIDs.
#include <vector>

#include "platform/afx/CString.h"

namespace string_tools {

// x with decimals digits after the point in fixed notation, then trailing
// zeros and a trailing point dropped: (12.5, 8) gives "12.5", (2.0, 3) "2".
// A value that rounds to zero gives "0", never "-0".
CString num_to_string(double x, int decimals);
// The decimal text of a whole number: -7 gives "-7", 4294967295u gives
// "4294967295".
CString num_to_string(int x);
CString num_to_string(unsigned x);

// The pieces of text between separators, in order; every character of
// separators (a double-byte character counts as one) is a separator. Empty
// pieces between two separators are kept unless skip_empty is set, so
// columns keep their places; an empty text gives no piece.
std::vector<CString> split_string(const CString& text, const CString& separators, bool skip_empty = false);

// The pieces joined with the separator between each two: the inverse of
// split_string for one separator.
CString merge_string(const std::vector<CString>& pieces, const CString& separator);

// The numbers a list token stands for, as decimal texts: a whole number
// ("7", "-1") gives itself, a range "a-b" of two unsigned numbers gives a,
// a + 1, ..., b. Anything else gives nothing: an empty token, a reversed
// range, other characters, a number beyond int, or a range of more than
// max_range_count numbers.
constexpr int max_range_count = 1000000;
std::vector<CString> parser_qv_string(const CString& token);

// The numbers of a list as users type it, "1,3,5-8,10-20/5", in text order.
// Pieces are separated by "," or blanks; a piece is an unsigned number of at
// most nine digits, a range "a-b" of two such numbers (upwards or downwards)
// or a range with a step "a-b/s" ("1-10/2" gives 1, 3, 5, 7, 9). A piece of
// any other form and a step of 0 are skipped. A list standing for more than
// max_range_count numbers in all gives no number at all.
std::vector<int> CalQVNumber(const CString& text);

// A line of a UTF-8 text file as GBK. A line that is not valid UTF-8 is
// taken to be GBK already and kept as it is.
CString utf8_to_string(const CString& utf8);

// A new random GUID text, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with
// upper-case hexadecimal digits.
CString generate_guid();

}  // namespace string_tools
