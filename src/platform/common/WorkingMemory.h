#pragma once
// Large working buffers (solver patterns and factors, result payloads and
// the records read from them) are freed and asked for again many times in
// one run. By default the C library hands large blocks and a large free top
// of the heap back to the kernel, so that each round pays its page faults
// again. KeepWorkingMemory makes the process keep them; it is set once, for
// the whole process, by the first caller.
namespace workingmemory {

void KeepWorkingMemory();

}  // namespace workingmemory
