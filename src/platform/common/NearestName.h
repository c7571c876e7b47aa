#pragma once
// The known name nearest in spelling to one that is not known, for the
// messages that refuse an unknown key or name and suggest what was meant.
#include <string>
#include <vector>

namespace string_tools {

// Of the candidates, the one the fewest single-byte insertions, deletions
// and substitutions away from name (the first of equals); empty without
// candidates.
std::string nearest_name(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace string_tools
