// The physical kind of a queried value, by which the output-unit settings
// choose its unit, number format and precision.
#include "modelkeeper/query/dictionary/CQueryInnerDic.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"

namespace {

bool PhysicalIn(int b, int first, int last) { return b >= first && b <= last; }

const char* PhysicalSectionProperty(int b) {
    if (b == 0 || b == 4 || b == 5) return "面积";
    if (b == 1 || b == 2) return "惯性矩";
    if (b == 3) return "扭转惯量";
    if (b == 6) return "理论厚度";
    if (PhysicalIn(b, 7, 10)) return "形心";
    if (b == 11) return "翘曲惯矩";
    return nullptr;
}

const char* PhysicalForce(int b) {
    if (PhysicalIn(b, 0, 2)) return "力";
    if (PhysicalIn(b, 3, 6)) return "力矩";
    if (b == 7) return "角位移";
    return nullptr;
}

// Displacements; with the rate of twist where the type has one.
const char* PhysicalDisplacement(int b, bool twist) {
    if (PhysicalIn(b, 0, 2)) return "线位移";
    if (PhysicalIn(b, 3, 5)) return "角位移";
    if (twist && b == 6) return "单位距离角位移";
    return nullptr;
}

// The tests run in the order written; the first that matches decides.
const char* PhysicalNormalStrength(int b) {
    for (const int each : {0, 6, 16, 17, 19, 20, 22, 23})
        if (b == each) return "力";
    if (b == 12 || b == 13) return "长度";
    if (b == 5 || b == 11) return "角位移";
    for (const int each : {1, 2, 3, 4, 7, 8, 9, 10, 24, 25})
        if (b == each) return "力矩";
    if (b == 21 || b == 26) return "系数";
    return nullptr;
}

const char* PhysicalCrack(int b) {
    for (const int each : {0, 3, 6, 9})
        if (b == each) return "裂缝宽度";
    for (const int each : {1, 4, 7, 10})
        if (b == each) return "应力";
    for (const int each : {2, 5, 8, 11})
        if (b == each) return "换算直径";
    return "角度";
}

const char* PhysicalCableStage(int b) {
    if (b == 0 || b == 1 || PhysicalIn(b, 5, 8) || b == 11) return "长度";
    if (PhysicalIn(b, 2, 4)) return "力";
    if (b == 9 || b == 10) return "角度";
    return nullptr;
}

const char* PhysicalKindOf(int type, int b) {
    switch (type) {
        case 1: case 2: case 3: case 4:
            return PhysicalSectionProperty(b);
        case 100: case 106: case 107: case 110: case 124: case 702: case 704: case 708: case 709:
            return PhysicalForce(b);
        case 101: case 104:
            return PhysicalDisplacement(b, true);
        case 102: case 111: case 119: case 120: case 121: case 122: case 123: case 701: case 703: case 705:
        case 707: case 710:
            return PhysicalDisplacement(b, false);
        case 105:
            return b == 0 || b == 1 ? "角位移" : nullptr;
        case 108: case 109:
            return b == 0 ? "双力矩" : b == 1 ? "单位距离角位移" : nullptr;
        case 112: case 114: case 115:
            return b == 0 ? "单位距离力" : nullptr;
        case 113:
            return PhysicalIn(b, 0, 4) ? "单位距离力" : nullptr;
        case 116:
            return PhysicalIn(b, 0, 2) ? "单位距离力" : nullptr;
        case 117: case 118:
            return b == 0 || b == 2 ? "力" : b == 1 ? "单位距离力" : nullptr;
        case 126: case 127: case 301: case 303: case 309: case 310: case 311: case 313: case 314: case 601:
        case 603: case 604: case 605: case 606: case 607: case 608: case 609: case 610: case 611: case 1010:
        case 1011:
            return "应力";
        case 300: case 302:
            return b == 7 ? "系数" : "应力";
        case 304: case 305: case 306: case 307:
            return b == 0 ? "应力" : "长度";
        case 308:
            return b == 0 ? "应力" : nullptr;
        case 312: case 416: case 800: case 802:
            return b == 0 ? "系数" : nullptr;
        case 315:
            return "力矩";
        case 316:
            return b == 0 || b == 1 ? "百分率" : b == 2 || b == 3 ? "应力" : nullptr;
        case 400: case 406:
            return PhysicalNormalStrength(b);
        case 401: case 402: case 407:
            if (PhysicalIn(b, 0, 4)) return "力";
            if (b == 5 || b == 6) return "应力";
            if (PhysicalIn(b, 7, 9)) return "力矩";
            return b == 10 ? "系数" : nullptr;
        case 404:
            return PhysicalIn(b, 0, 5) ? "百分率" : nullptr;
        case 405:
            return PhysicalCrack(b);
        case 408:
            if (b == 0) return "力矩";
            if (b == 1) return "力";
            if (PhysicalIn(b, 2, 4)) return "应力";
            return b == 5 ? "系数" : nullptr;
        case 409:
            if (b == 0 || b == 2) return "力";
            if (b == 1 || b == 3) return "应力";
            return b == 4 ? "系数" : nullptr;
        case 410:
            if (b == 0) return "系数";
            if (b == 1) return "长度";
            return b == 2 || b == 3 ? "应力" : nullptr;
        case 411: case 412: case 1009:
            return b == 0 ? "长度" : nullptr;
        case 413:
            if (b == 0 || b == 3) return "单位距离力";
            if (b == 1) return "单位距离数";
            return b == 2 ? "力" : nullptr;
        case 414:
            return b == 0 ? "线位移" : nullptr;
        case 415:
            return PhysicalIn(b, 0, 3) ? "力" : nullptr;
        case 500:
            return PhysicalIn(b, 0, 2) ? "影响面(线位移)" : PhysicalIn(b, 3, 5) ? "影响面(角位移)" : nullptr;
        case 501: case 502: case 503:
            return PhysicalIn(b, 0, 2) ? "影响面(力)" : PhysicalIn(b, 3, 5) ? "影响面(力矩)" : nullptr;
        case 600:
            // The elongations share the unit of the converted bar diameters.
            if (b == 2) return "应力";
            if (PhysicalIn(b, 3, 5)) return "换算直径";
            return b == 10 ? "长度" : nullptr;
        case 602:
            return "线位移";
        case 700:
            return b == 1 ? "频率" : b == 2 ? "周期" : nullptr;
        case 706:
            return "角位移";
        case 711:
            return b == 1 ? "系数" : nullptr;
        case 719:
            return b == 0 ? "曲率" : b == 1 ? "系数" : nullptr;
        case 801:
            return b == 0 ? "系数" : PhysicalIn(b, 1, 3) ? "力" : nullptr;
        case 803:
            return b == 2 ? "线位移" : nullptr;
        case 804: case 805:
            return PhysicalCableStage(b);
        case 806:
            if (b == 0) return "面积";
            if (b == 1 || b == 2) return "惯性矩";
            return PhysicalIn(b, 3, 5) ? "系数" : nullptr;
        case Vn::EFFECT_UNKNOWN:
            // The code a name that is no effect type looks up to.
            if (b == 1) return "长度";
            if (b == 2) return "重量";
            if (b == 3) return "体积";
            return b == 4 ? "系数" : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

CString CQueryInnerDic::GetEffectIndexPhysicalTypeName(Vn::EFFECT_TYPE type, int effectIndex) {
    if (CQueryInnerDicTranslator::GetEffectIndexType(type, effectIndex) == Vn::EFFECT_INDEX_SCALE) return "系数";
    const char* kind = PhysicalKindOf(type, CQueryInnerDicTranslator::GetEffectBaseIndex(type, effectIndex));
    return kind ? CString(kind) : CString();
}
