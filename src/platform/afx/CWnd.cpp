#include "platform/afx/CWnd.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)
