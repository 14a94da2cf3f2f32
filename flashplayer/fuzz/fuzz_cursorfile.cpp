// Feeds arbitrary bytes to the cursor file reader: a cursor it gives is within a pointer's size,
// its hot spot on the picture.

#include "flashplayer/core/cursorfile.h"

#include <cstdint>
#include <cstdlib>

using namespace cercavox9x;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<PointerPicture> cursor = readCursorFile(bytes);
    if (!cursor)
        return 0;
    if (!cursorHotSpot(bytes) || cursor->picture.isNull() ||
        cursor->picture.width() > kPointerSide || cursor->picture.height() > kPointerSide ||
        !cursor->picture.rect().contains(cursor->hotSpot))
        std::abort();
    return 0;
}
