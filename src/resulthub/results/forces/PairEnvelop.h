#pragma once
// The envelope pick of a pair of records: the pairs are split into their
// first and their second members and each member of the result picks from
// its own list with the same envelope index.
#include <vector>

namespace VnData {

// Both or neither: the pair changes only when both members succeed.
template <class Pair>
inline bool PairFromEnvelop(Pair& pair, const std::vector<Pair>& list, int index) {
    using Member = decltype(pair.first);
    std::vector<Member> firsts;
    std::vector<Member> seconds;
    firsts.reserve(list.size());
    seconds.reserve(list.size());
    for (const Pair& entry : list) {
        firsts.push_back(entry.first);
        seconds.push_back(entry.second);
    }
    Member first = pair.first;
    Member second = pair.second;
    if (!first.FromEnvelop(firsts, index) || !second.FromEnvelop(seconds, index)) {
        return false;
    }
    pair.first = first;
    pair.second = second;
    return true;
}

}  // namespace VnData
