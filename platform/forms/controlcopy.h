#pragma once

class QObject;

// A new member of a control array as the original makes it: a hidden copy of `source` in the
// same container (menu items: in the same menus, not yet placed), with its picture, colours,
// font, caption, tag, size and place. nullptr for kinds that cannot be copied.
QObject *copyControl(const QObject *source);
