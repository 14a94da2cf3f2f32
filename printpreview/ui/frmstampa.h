#pragma once

#include "forms/form.h"
#include "forms/formwidget.h"
#include "printpreview/core/immaginecatturata.h"
#include "printpreview/core/impaginazione.h"
#include "printpreview/core/misurestampa.h"
#include "printpreview/core/sessionestampante.h"
#include "printpreview/ui/linguastampa.h"

#include <QPointer>

#include <memory>
#include <optional>

class AnteprimaStampa;
class CampiStampaUi;

// The print window: prints a picture box or a whole window on a printer of the user's
// choosing, with margins, size, copies and a preview. One object for the whole run keeps
// the printer, its settings and the copies from one opening to the next.
class frmStampa : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStampa)

public:
    // `stampanti` are the system's printers unless given; they must outlive this object.
    explicit frmStampa(const Stampanti *stampanti = nullptr, QObject *parent = nullptr);
    ~frmStampa() override;

    void setLingua(LinguaStampa lingua) { m_lingua = std::move(lingua); }

    // Shows the window modally for `VSrc` (a picture box or a window) with the picture
    // `DocW_mm` × `DocH_mm` at `DocX_mm`, `DocY_mm` from the corner of the printable area;
    // `VOrien` 1 portrait, 2 landscape, other values the printer's own; `VTitolo` names the
    // print job (the source's name when empty). `VScala` is not used. Returns when the window
    // closes; failures are reported in a message box and show no window.
    void StampaFPB(QObject *VSrc, int DocX_mm, int DocY_mm, int DocW_mm, int DocH_mm, int VOrien,
                   const QString &VTitolo, float VScala);

    // The printable sheet of the printer in use, in millimetres, in orientation `VOrien`
    // (1 or 2) when given; -1 × -1 when it cannot be had.
    void FoglioStampa(int &PrW_mm, int &PrH_mm, std::optional<int> VOrien = std::nullopt);

    QString nomeStampante() const { return m_nomeStampante; }
    long long numeroCopie() const { return m_imp.numeroCopie(); }
    const ImpostazioniStampante &impostazioni() const { return m_sessione.impostazioni(); }

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // Drops this opening's choices, as "Chiudi" does.
    void closeRequest() override { chiudi(); }
    void onActivate() override;
    void onUnload() override;

private:
    bool apriStampanteOAvvisa(QString &nome);
    bool cattura(QObject *sorgente);
    void stampanteScelta();
    void proprieta();
    void stampa();
    bool StampaImmagine(const RettangoloStampa &mm, const QString &titolo);
    void chiudi();
    void disponiFoglio();
    void aggiornaAnteprima();
    QString testo(const QString &id) const { return testoStampa(m_lingua, id); }

    std::unique_ptr<Stampanti> m_stampantiProprie;
    SessioneStampante m_sessione;
    LinguaStampa m_lingua;

    QString m_nomeStampante;
    QString m_stampanteScelta;
    long long m_copieSalvate = 0;
    int m_orientamentoRichiesto = 0;
    ImpostazioniStampante m_impostazioniSalvate;
    int m_modoColore = 0;
    ImmagineCatturata m_immagine;
    QPointer<QObject> m_sorgente;
    bool m_sorgenteValida = false;
    Impaginazione m_imp;
    QString m_titoloDocumento;

    CampiStampaUi *m_campi = nullptr;
    AnteprimaStampa *m_anteprima = nullptr;
    bool m_attivato = false;
    bool m_stampaInCorso = false;
};
