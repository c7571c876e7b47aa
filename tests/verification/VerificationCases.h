#pragma once
// The verification suite's case files and their table. A family's file
// (cases/NAME.json) holds its cases, each one row: the inputs, the
// reference value, the tolerance and where the reference comes from. A
// path runs a case the way a user's input would reach the check and
// answers the computed value in the unit of the reference.
#include <json/value.h>

#include <functional>
#include <string>

namespace verification {

struct Computed {
    bool done = false;
    double value = 0.0;
    std::string failure;  // why nothing was computed, when not done
};

// A case's inputs: the family's file (its shared bases) and the case's row.
using CasePath = std::function<Computed(const Json::Value& family, const Json::Value& row)>;

// The whole-model path: a prestressed girder built and solved by the
// host's jobs, the row's value read from its result file.
Computed PrestressedGirder(const Json::Value& family, const Json::Value& row);

// The staged creep and shrinkage path: the stage solver's creep through the
// stages of a girder whose system changes, the row's value read from the
// time cases' sum.
Computed StagedCreep(const Json::Value& family, const Json::Value& row);
// The staged path: girders built and solved in stages by the host's jobs,
// each losing a bearing, a strut or a restraint, the row's value read from
// the result file.
Computed StagedGirder(const Json::Value& family, const Json::Value& row);

// The path that a family's "path" names, or null.
const CasePath* FindCasePath(const std::string& name);

// Runs every case of cases/FILE: a case outside its tolerance fails the
// test unless it is marked expected to fail; each case's line of the table
// is appended to the file $VARNEL_VERIFY_TABLE when set.
void RunFamily(const std::string& file);

}  // namespace verification
