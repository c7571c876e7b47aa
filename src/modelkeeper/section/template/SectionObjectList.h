#pragma once
// Lists of owned, class-tagged objects inside section archives: their home
// is the core's, shared with the field tables.
#include "modelkeeper/core/OwnedObjectList.h"
