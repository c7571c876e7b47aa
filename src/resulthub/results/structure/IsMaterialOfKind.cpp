#include "resulthub/results/structure/IsMaterialOfKind.h"

bool IsMaterialOfKind(const CString& material, int kind) {
    switch (kind) {
        case 1: return material == "混凝土";
        case 2: return material == "预应力钢筋";
        case 4: return material == "圬工";
        case 5: return material == "钢材";
        default: return false;
    }
}
