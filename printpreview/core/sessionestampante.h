#pragma once

#include "printpreview/core/stampanti.h"

// The printer the print window keeps open, also while the window is closed, and the working
// copy of its settings that travels from printer to printer, through the settings dialog and
// into the print job.
class SessioneStampante
{
public:
    enum class Apertura { Ok, NessunaPredefinita, NonApribile };

    explicit SessioneStampante(const Stampanti &stampanti) : m_stampanti(&stampanti) {}

    const Stampanti &stampanti() const { return *m_stampanti; }

    // Closes the open printer and opens `nome` (the default printer when empty, written back
    // into `nome`); the printer takes what it accepts of the working settings.
    Apertura ApriStampante(QString &nome);
    bool aperta() const { return !m_aperta.isEmpty(); }

    // Offers the working settings to the open printer again. False when none is open.
    bool ApplicaImpostazioni(const QString &nome);

    // The settings dialog was confirmed with `scelte`: the printer takes what it accepts.
    // Nothing happens while no printer is open.
    void ProprietaConfermate(const QString &nome, const ImpostazioniStampante &scelte);

    // The printer ready to print with the working settings; nullptr when it cannot be made so.
    std::unique_ptr<DispositivoStampa> ApriDCStampante(const QString &nome);

    // The printable sheet in millimetres as the printer last answered; 0 × 0 when it cannot
    // be read, -1 × -1 for no printer name. False unless the sheet was read.
    bool MisureFoglio(const QString &nome, int &width, int &height, int &orientamento) const;

    ImpostazioniStampante &impostazioni() { return m_impostazioni; }
    const ImpostazioniStampante &impostazioni() const { return m_impostazioni; }

private:
    void scambia(const QString &nome, const ImpostazioniStampante &offerte);

    const Stampanti *m_stampanti;
    QString m_aperta;
    ImpostazioniStampante m_impostazioni;
    // The settings as the printer last answered them.
    ImpostazioniStampante m_risposta;
};
