#include "platform/rules/CZuHeCalNew.h"

double CZuHeCalNew::GetResFactor(const CString&, int, bool) const { return 0.0; }

double CZuHeCalNew::GetHeZaiResFactor(const CString&, int, bool) const { return 0.0; }
