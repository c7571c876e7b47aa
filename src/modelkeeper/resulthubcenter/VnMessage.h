#pragma once
// The system's message functions: every warning and error that ModelKeeper
// reports to the user goes through them. Texts are GBK.

void VnWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void VnError(const char* format, ...) __attribute__((format(printf, 1, 2)));
