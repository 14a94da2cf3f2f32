#pragma once

#include "numbers/ui/pomarelleapp.h"
#include "windowtesting.h"

#include <QTest>

namespace pomarelle {

// The children's pictures are read away from the windows: true once every box that asked for
// one holds it (or found none to show), false when one still waits after the test's patience.
[[nodiscard]] inline bool figurePronte(PomarelleApp &app)
{
    return QTest::qWaitFor([&app] { return app.figure().idle(); }, windowtesting::kPatienceMs);
}

} // namespace pomarelle
