#pragma once
// The switches of the post-processing settings file as one run sees them:
// the keys of the loaded-switch table, reloaded at every reload and run and
// read from memory in between. Every value stays text until its reader
// converts it; a key not in the table reads 0.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/afx/CString.h"

class CVnTestConfigure {
public:
    // The loaded switches, in the order Initialize reads them.
    static std::span<const char* const> LoadedKeys();

    // Reloads every switch from the file (empty: the default file); an
    // absent key is kept as "".
    void Initialize(const CString& fileName);
    // The switch as a whole number. With direct set, read from the default
    // file at once instead (absent: 0).
    int IsEnabled(const CString& key, int direct) const;
    // The switch as a list of whole numbers: space-separated tokens, each a
    // number or a range "a-b". 1 when the list is not empty.
    int GetIntList(const CString& key, std::vector<int>& out, int direct) const;
    // The group count of the parallel loops: "并行数量", the processor
    // count (the cores the process may use) when that is not a positive
    // number.
    int GetParallelNum() const;

    static int GetCpuCoreCount();
    // The id of the process's main thread.
    static std::uint32_t GetMainThreadID();

private:
    std::map<CString, CString> m_mapValues;
};
