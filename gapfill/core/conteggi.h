#pragma once

#include "vbnumbers.h"

namespace lacunetto {

// The right and wrong answers counted, each stopping where the program's counts stop.
class Conteggi
{
public:
    int RightCount() const { return m_rightCount; }
    int WrongCount() const { return m_wrongCount; }
    void giusta() { m_rightCount = vb::nextCount(m_rightCount); }
    void sbagliata() { m_wrongCount = vb::nextCount(m_wrongCount); }
    void azzera() { m_rightCount = m_wrongCount = 0; }

private:
    int m_rightCount = 0;
    int m_wrongCount = 0;
};

} // namespace lacunetto
