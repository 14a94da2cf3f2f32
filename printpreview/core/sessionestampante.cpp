/*
 * Keeps one open printer name and a working copy of its settings. Every change goes through
 * scambia, which offers settings to the printer and stores its answer both as the working copy and
 * as the last answer. A printer must be opened with ApriStampante before ApplicaImpostazioni or
 * ProprietaConfermate have any effect.
 */
#include "printpreview/core/sessionestampante.h"

SessioneStampante::Apertura SessioneStampante::ApriStampante(QString &nome)
{
    // Cleared first so that a failed opening leaves no printer open.
    m_aperta.clear();
    if (nome.isEmpty())
        nome = m_stampanti->predefinita();
    if (nome.isEmpty())
        return Apertura::NessunaPredefinita;
    if (!m_stampanti->esiste(nome))
        return Apertura::NonApribile;
    m_aperta = nome;
    // The new printer takes what it accepts of the settings carried over from the previous one.
    scambia(nome, m_impostazioni);
    return Apertura::Ok;
}

bool SessioneStampante::ApplicaImpostazioni(const QString &nome)
{
    if (!aperta())
        return false;
    scambia(nome, m_impostazioni);
    return true;
}

void SessioneStampante::ProprietaConfermate(const QString &nome,
                                            const ImpostazioniStampante &scelte)
{
    if (aperta())
        scambia(nome, scelte);
}

void SessioneStampante::scambia(const QString &nome, const ImpostazioniStampante &offerte)
{
    m_risposta = m_stampanti->accetta(nome, offerte);
    m_impostazioni = m_risposta;
}

std::unique_ptr<DispositivoStampa> SessioneStampante::ApriDCStampante(const QString &nome)
{
    m_risposta = m_impostazioni;
    return m_stampanti->dispositivo(nome, m_risposta);
}

bool SessioneStampante::MisureFoglio(const QString &nome, int &width, int &height,
                                     int &orientamento) const
{
    if (nome.isEmpty()) {
        width = height = orientamento = -1;
        return false;
    }
    // Builds a throwaway device with the last answered settings just to read its area.
    const std::unique_ptr<DispositivoStampa> dc = m_stampanti->dispositivo(nome, m_risposta);
    const QSize area = dc ? dc->areaMm() : QSize(0, 0);
    width = area.width();
    height = area.height();
    orientamento = m_impostazioni.orientamento;
    return dc != nullptr;
}
