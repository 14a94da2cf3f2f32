#include "tasti.h"

namespace tasti {

std::optional<int> latoDelTasto(int keyCode)
{
    switch (keyCode) {
    case 38:
    case 104:
        return 0;
    case 39:
    case 102:
        return 1;
    case 40:
    case 98:
        return 2;
    case 37:
    case 100:
        return 3;
    default:
        return std::nullopt;
    }
}

} // namespace tasti
