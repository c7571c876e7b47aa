#pragma once
// The query functions that the host and the query dictionary call: number
// lists and stage names, the model object look-ups and the sub-section,
// stress-point and plate lists.
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/query/QueryModelLookups.h"
#include "modelkeeper/query/QueryStageFunctions.h"
#include "modelkeeper/query/QuerySubsectionLists.h"
#include "modelkeeper/query/QueryTextLists.h"
