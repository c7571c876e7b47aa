#pragma once
// The query functions that the host and the query dictionary call: number
// lists and stage names, the model object look-ups, the sub-section,
// stress-point and plate lists, the tendon, push-over and hinge queries,
// the object selection lists and the check types.
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/query/QueryCheckTypes.h"
#include "modelkeeper/query/QueryLoadCases.h"
#include "modelkeeper/query/QueryModelLookups.h"
#include "modelkeeper/query/QueryObjectLists.h"
#include "modelkeeper/query/QueryPushover.h"
#include "modelkeeper/query/QueryStageFunctions.h"
#include "modelkeeper/query/QuerySubsectionLists.h"
#include "modelkeeper/query/QueryTendons.h"
#include "modelkeeper/query/QueryTextLists.h"
