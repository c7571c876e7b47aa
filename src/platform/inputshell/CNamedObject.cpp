#include "platform/inputshell/CNamedObject.h"

IMPLEMENT_DYNAMIC(CNamedObject, CObject)
