#include "platform/spanshaper/CSV2CmdHandler.h"

namespace SV2 {

IMPLEMENT_DYNAMIC(CSV2CmdHandler, CObject)

}  // namespace SV2
