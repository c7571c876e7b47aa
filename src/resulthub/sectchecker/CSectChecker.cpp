#include "resulthub/sectchecker/CSectChecker.h"

CSectChecker::~CSectChecker() = default;

bool CSectChecker::GetMomPhaiParams(int, const CString&, const CVnCheckSection*, VnData::MomentPhaiParams&) const {
    return false;
}
