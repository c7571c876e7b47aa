#pragma once
// The host's message output. Every text the libraries report to the user
// goes through vn_print_info: a message type and a printf-style format. The
// text is GBK; the host's sink decides how and where it is shown.

namespace hostlink {

// The message types the host knows.
constexpr int kMessageError = 0;
constexpr int kMessageWarning = 1;
constexpr int kMessageDataError = 2;  // formula and input-data errors
constexpr int kMessageInformation = 3;
constexpr int kMessageDetail = 4;
// A calculation's internal trace (block paths, iteration values): for the
// run's log, shown only on request.
constexpr int kMessageTrace = 5;

}  // namespace hostlink

// The format is a format, not a text: callers that pass a finished text with
// a percent sign in it double the sign first.
void vn_print_info(int message_type, const char* format, ...) __attribute__((format(printf, 2, 3)));
