#pragma once
// The JSON form of a model script's reinforcement and tendon records: an
// object with the arrays "steelBars", "stiffeningRibs" and "tendons"; every
// record an object whose keys are its field names. Texts are GBK (the tree
// is converted when the file is read). A missing key keeps the field's
// default; a value of the wrong type is an error naming the key.
#include <set>
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/macro/ModelScript.h"

namespace Json {
class Value;
}  // namespace Json

namespace ModelScript {

struct ScriptRecords {
    std::vector<SteelBar> steelBars;
    std::vector<StiffeningRib> stiffeningRibs;
    std::vector<Tendon> tendons;
};

// False with the reason when the tree is not of this form; a key that no
// record's reading asks for is refused with its record's place.
bool ReadScriptRecords(const Json::Value& root, ScriptRecords& out, CString& reason);

// Every key path the reading asks for ("tendons[].verticalBends[].name"),
// each record list taken with one record: the form's table of keys.
std::set<std::string> ScriptKeyPaths();

}  // namespace ModelScript
