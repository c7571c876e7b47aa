#pragma once
// Small lookups that bar items, tendon items and the reinforcement checks
// share: the inclination kept with a plan reference line and the start of
// an applied component along the joined components.
#include "platform/afx/CString.h"

class CVnSteel;
class RefComList;
class CVND_CompElement;
class CVNM_SynModel;
class NameIDStruc;

// The angle kept with the plan line of that name when it is an inclined
// line (kind 12); 0 otherwise, for a null object or an unknown name.
double GetSteelRefValue(const CVnSteel* steel, const CString& name);
// The summed lengths of the applied components before the named one; 0
// for a list of one component or a name that is not in it.
double GetRefComponentStartDist(const RefComList& list, const CString& componentName);
// The same for the element's component; 0 for fewer than two components or
// an element without component.
double GetRefComponentStartDist(const RefComList& list, const CVND_CompElement* element);

// Brings a material reference into line with the model's tables: by name
// first (the id refreshed), else by id (the name refreshed); tendon
// materials (isTendon set) from the tendon-material table, bar steels from
// the material table. False, the reference unchanged, when neither is found
// or there is no model.
bool SyncMaterialNameID(NameIDStruc& material, int isTendon, CVNM_SynModel* model);
