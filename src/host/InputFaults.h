#pragma once
// The mistakes found in one input file before anything of it is saved,
// told when the check is done: each fault names its key, the item as given
// and what is wrong; a fault repeated for many items of one key is told
// once with its count and its first items, as the gathered warnings are.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

namespace host {

class InputFaults {
public:
    // place: the key with the indexes of its item, counted from 0
    // ("m_vecCompNodeDataDefine[3].m_strPos"); item: its value as given;
    // what: what is wrong with it.
    void Add(const CString& place, const CString& item, const CString& what);
    bool Empty() const { return m_faults.empty(); }

    // Each fault as an error, '构件文件"F": m_vecCompNodeDataDefine[3].m_strPos
    // "abc" 不是数字'; several of one key and wording as one,
    // '构件文件"F": m_vecCompNodeDataDefine[].m_strPos 不是数字 ×5: [3] "abc",
    // [4] "x", [7] "" …'. True when there are none.
    bool Tell(const char* fileKind, const CString& file) const;

    // The items of a fault told by name before "…".
    static constexpr std::size_t kToldItems = 3;

private:
    struct Item {
        std::string place;
        std::string value;
    };
    // By the key without its indexes, then the wording, in the order found.
    std::vector<std::pair<std::pair<std::string, std::string>, std::vector<Item>>> m_faults;
};

}  // namespace host
