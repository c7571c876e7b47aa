#pragma once
// A message to the host at a given level (hostlink::kMessageError ...
// kMessageDetail), for the database's reports whose level the message
// functions do not choose: information, detail and the level that depends
// on whether the user asked to see it.
void VnHostMessage(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
