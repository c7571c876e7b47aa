#pragma once
// The load-combination engine: it combines the loads appended to it by the
// rules of a design code and answers queries about the result.
//
// Only the queries that the combination factors read are here so far. Until
// the combination itself is built, an engine has no loads: it knows no load
// ids and answers no query. Its queries are virtual so that an engine can be
// given the answers of a combination run elsewhere.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The kinds of query the engine answers.
enum User_qury : int {
    // The factors with which one load entered the governing combinations.
    QURY_LOAD_FACTORS = 2,
};

class CCombination_export {
public:
    CCombination_export() = default;
    virtual ~CCombination_export() = default;
    CCombination_export(const CCombination_export&) = delete;
    CCombination_export& operator=(const CCombination_export&) = delete;

    // The answer to a query about one load (or one result) by its index;
    // false, with values empty, when the engine has none.
    virtual bool inquiry(User_qury kind, std::uint64_t index, std::vector<double>& values);
    // The engine's id of every load it holds, by load name.
    virtual void getLoadIDs(std::map<std::string, std::uint64_t>& ids) const;
};
