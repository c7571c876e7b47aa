#pragma once
// The check sections of both ends of one element: the left end first.
#include "resulthub/vnchecksection/CVnCheckSection.h"

namespace VnData {

struct ElementCheckSection {
    CVnCheckSection m_Left;
    CVnCheckSection m_Right;
};

}  // namespace VnData
