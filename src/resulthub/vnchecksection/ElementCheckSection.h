#pragma once
// The check sections of both ends of one element: the left end first.
#include "resulthub/vnchecksection/CVnCheckSection.h"

namespace VnData {

struct ElementCheckSection {
    // The left one when both ends share a section.
    const CVnCheckSection& Get(bool left) const { return left || m_bSameSection ? m_Left : m_Right; }

    CVnCheckSection m_Left;
    CVnCheckSection m_Right;
    // Both ends have one section: the left one serves for both.
    bool m_bSameSection = false;
};

}  // namespace VnData
