#pragma once
// The query functions that the host and the query dictionary call: number
// lists and stage names, the model object look-ups, the sub-section,
// stress-point and plate lists, the tendon, push-over and hinge queries,
// the object selection lists and the check types.
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/query/lookups/QueryCheckTypes.h"
#include "modelkeeper/query/lookups/QueryLoadCases.h"
#include "modelkeeper/query/lookups/QueryModelLookups.h"
#include "modelkeeper/query/lookups/QueryObjectLists.h"
#include "modelkeeper/query/lookups/QueryPushover.h"
#include "modelkeeper/query/lookups/QueryStageFunctions.h"
#include "modelkeeper/query/lookups/QuerySubsectionLists.h"
#include "modelkeeper/query/lookups/QueryTendons.h"
#include "modelkeeper/query/lookups/QueryTextLists.h"
