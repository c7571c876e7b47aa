// Reads arbitrary bytes as a DXF drawing for its bar shapes, as the bar
// import reads a drawing. Whatever the bytes, reading ends with shapes or
// false, never with a crash, a hang or a leak; every shape has a point and
// every point is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/intake/QVSteelFromDWG.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<CQVTendonShape> shapes;
    if (!intake::ReadSteelShapes(stream, shapes)) return 0;
    for (const CQVTendonShape& shape : shapes) {
        if (shape.m_vecPoint.empty()) std::abort();
        for (const CDblPoint3& point : shape.m_vecPoint) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) std::abort();
        }
    }
    return 0;
}
