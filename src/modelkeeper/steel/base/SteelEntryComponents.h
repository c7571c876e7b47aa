#pragma once
// What the steel and tendon entries share about the components their bar or
// tendon object runs through: whether it holds one, a component's share of
// the joined components, following renamed components, and the answer to a
// changed model object.
#include <functional>
#include <initializer_list>

#include "platform/afx/CString.h"

class CVNMObject;
class CVnSteel;
class RefComponentManager;

namespace steel_entry_components {

// 1 when the object's components include the name (the path), else 0; 0
// without an object.
int HoldsComponent(const CVnSteel* object, const CString& name);
int HoldsComponentPath(const CVnSteel* object, const CString& path);

// The component's share [start, end] of the joined components, in the
// object's component lengths; false when the object does not hold it.
bool SliceOfComponent(const CVnSteel& object, const CString& component, double& start, double& end);

// The object follows its components' new names and paths and the entry
// takes the current component's name; each manager follows the components
// too, its first text taking the entry's new name where it named the old
// one. The object's answer: 0 when its components are lost, 1 without an
// object.
int FollowComponents(CVNMObject& entry, CVnSteel* object, std::initializer_list<RefComponentManager*> managers);

// The entry's answer to a changed model object, for an entry on the object
// in a working project. A component added that the entry holds makes it
// valid again and one deleted invalid, a deleted one without a relation;
// an added or changed component that it holds, or another object that one
// of its components relates to, makes the entry follow (follow) and marks
// the object's reference data dirty: 1. Else 0.
int RelationToEntry(CVnSteel* object, const CVNMObject* other, int& invalid, const std::function<void()>& follow);

}  // namespace steel_entry_components
