#pragma once

#include "printpreview/core/stampanti.h"

// The system's printers through Qt's print support (CUPS on Linux). Each copy is its own job.
class StampantiQt : public Stampanti
{
public:
    QStringList elenco() const override;
    QString predefinita() const override;
    bool esiste(const QString &nome) const override;
    ImpostazioniStampante accetta(const QString &nome,
                                  const ImpostazioniStampante &offerte) const override;
    CapacitaStampante capacita(const QString &nome) const override;
    std::unique_ptr<DispositivoStampa>
    dispositivo(const QString &nome, const ImpostazioniStampante &impostazioni) const override;
};
