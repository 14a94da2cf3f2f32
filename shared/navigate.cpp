#include "navigate.h"

#include "documentopener.h"

void Navigate(QWidget *window, QString target)
{
    Q_UNUSED(window);
    openDocument(target);
}
