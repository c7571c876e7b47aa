#pragma once
// The two ends of a distributed load along one component of a stage's
// model: the component both positions name and where each of them lies.
#include "platform/afx/CString.h"

class CVND_CompNode;
class CVND_Component;
class CVND_Position;
class CVNF_Model;
class CVNM_Component;
class CVNM_ComponentTable;

struct DistributedLoadEnd {
    CVND_CompNode* node = nullptr;
    // Distance along the component and offsets from its axis.
    double distance = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct DistributedLoadEnds {
    const CVNM_ComponentTable* table = nullptr;
    CVNM_Component* entry = nullptr;
    const CVND_Component* design = nullptr;
    DistributedLoadEnd start;
    DistributedLoadEnd end;
};

// What a load reports, in its own words, when its start or its end does
// not resolve or when the two lie on different components.
struct DistributedLoadEndMessages {
    CString badStart;
    CString badEnd;
    CString apart;
};

// Finds both ends in the component table of the model's owner, the
// positions reporting under lookupPrefix. False after the matching message
// when an end does not resolve or the ends lie on different components;
// false silently without an owner or without the component's design.
bool DistributedLoadFindEnds(const CVNF_Model& model, const CVND_Position& start, const CVND_Position& end,
                             int coordType, const CString& lookupPrefix, const DistributedLoadEndMessages& messages,
                             DistributedLoadEnds& ends);
