#pragma once
// The host's stop request: set when the user asks to stop (Ctrl-C), polled
// by long calculations, which then end early.

namespace vn_global_parameters {

bool need_stop_calculate();

// Safe to call from a signal handler.
void request_stop_calculate();
void clear_stop_calculate();

}  // namespace vn_global_parameters
