#pragma once
// The host's stop request: set when the user asks to stop (Ctrl-C), polled
// by long calculations, which then end early.

namespace vn_global_parameters {

bool need_stop_calculate();

// Safe to call from a signal handler.
void request_stop_calculate();
void clear_stop_calculate();

// Whether a post-processing calculation is running; the host asks it to
// tell a stop request that ends a calculation from one that ends a job.
bool is_calculating();
void set_calculating(bool calculating);

}  // namespace vn_global_parameters
