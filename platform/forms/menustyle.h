#pragma once

class QStyle;

// The style of the forms' drop-down menus. Qt's Fusion style widens a menu item's check
// column with the item's height but sizes the item for a column of fixed width, so a menu
// whose font the window enlarges shows its items cut ("docum…zione"). This style gives each
// item its height in extra width. One instance, owned by the application.
QStyle *menuStyle();
