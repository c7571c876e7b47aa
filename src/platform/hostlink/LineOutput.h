#pragma once
// The one way the host's text reaches stdout and stderr: whole lines, each
// call's bytes in one write under one process-wide lock, so that a job's
// output and the messages of the threads working for it never split one
// another's lines, also when both streams go to one file.
#include <cstdio>
#include <string>
#include <string_view>

namespace hostlink {

// Writes the bytes (UTF-8, whole lines) to the stream's file: the stream's
// own buffered text first, then the bytes with one write, repeated only for
// what a short write left. False when the file refuses them.
bool WriteLines(std::FILE* stream, std::string_view bytes);

// The text with its control characters shown as escapes ("\\x1B"), line
// feeds and tabs kept: a name typed or read from a file reaches the terminal
// as text and never as a command to it (colours, cursor moves, a title).
std::string ShownControls(std::string_view text);

}  // namespace hostlink
