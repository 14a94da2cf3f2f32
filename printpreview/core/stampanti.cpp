/*
 * Numbers each print device from 1 upward, in creation order, for messages.
 */
#include "printpreview/core/stampanti.h"

DispositivoStampa::DispositivoStampa()
{
    static long long ultimo = 0;
    m_numero = ++ultimo;
}
