#include "platform/mixer/CCombination_export.h"

bool CCombination_export::inquiry(User_qury, std::uint64_t, std::vector<double>& values) {
    values.clear();
    return false;
}

void CCombination_export::getLoadIDs(std::map<std::string, std::uint64_t>& ids) const { ids.clear(); }
