/*
 * Provides recording test printers. StampantiFinte holds named printers and a list of every
 * document started; its devices append to that list and mark entries in it as a print job runs.
 * accetta mimics the reconciling of settings from each printer's papers and colour flag.
 * dispositivo builds a DispositivoFinto whose area is the portrait sheet, turned for landscape.
 * The results of starting a document and ending a page come from fields the test sets beforehand.
 */
#pragma once

#include "printpreview/core/stampanti.h"

#include <QMap>

#include <functional>

// Printers for tests: named printers with a sheet size each, recording every document.
struct DocumentoFinto
{
    QString titolo;
    QString stampante;
    ImpostazioniStampante impostazioni;
    QList<QRect> disegni;
    // Set only by chiudiDocumento, and annullato only by annullaDocumento, so a failed job shows
    // annullato without completato.
    bool completato = false;
    bool annullato = false;
};

struct StampanteFinta
{
    // Printable area in millimetres for portrait; it becomes 287 × 203 when the orientation is 2.
    QSize foglioVerticale{203, 287};
    bool colore = true;
    QList<QPageSize> carte{QPageSize(QPageSize::A4), QPageSize(QPageSize::A5)};
    // When false the printer exists but cannot be made ready (sheet 0 × 0).
    bool dispositivo = true;
};

class StampantiFinte : public Stampanti
{
public:
    QStringList nomi;
    QMap<QString, StampanteFinta> stampanti;
    QString nomePredefinita;
    // Mutable because devices hold a const pointer to their owner yet append documents to it.
    mutable QList<DocumentoFinto> documenti;
    // Results the next documents give: StartDoc, then the page end.
    int risultatoInizio = 1;
    int risultatoFinePagina = 1;
    // Called when a document starts, before it prints.
    std::function<void()> allInizio;

    // Keeps insertion order in nomi for elenco; a repeated name is listed twice, but its printer
    // is replaced in the map.
    void aggiungi(const QString &nome, StampanteFinta s = {})
    {
        nomi.append(nome);
        stampanti.insert(nome, s);
    }

    QStringList elenco() const override { return nomi; }
    QString predefinita() const override { return nomePredefinita; }
    bool esiste(const QString &nome) const override { return stampanti.contains(nome); }

    ImpostazioniStampante accetta(const QString &nome,
                                  const ImpostazioniStampante &offerte) const override
    {
        // An unknown name reads as a default StampanteFinta, so it still answers with A4 and
        // colour.
        const StampanteFinta s = stampanti.value(nome);
        ImpostazioniStampante out = offerte;
        if (out.orientamento != 1 && out.orientamento != 2)
            out.orientamento = 1;
        // Paper is kept only if it is equivalent to one the printer lists; otherwise it becomes
        // the first listed, or an invalid size if the list is empty.
        bool cartaNota = false;
        for (const QPageSize &c : s.carte)
            cartaNota = cartaNota || c.isEquivalentTo(offerte.carta);
        if (!cartaNota)
            out.carta = s.carte.value(0);
        if (out.copie < 1)
            out.copie = 1;
        if (out.colore != 1 && out.colore != 2)
            out.colore = s.colore ? 2 : 1;
        // A printer without colour forces grey, even when colour was asked for.
        if (!s.colore)
            out.colore = 1;
        return out;
    }

    CapacitaStampante capacita(const QString &nome) const override
    {
        const StampanteFinta s = stampanti.value(nome);
        return {s.carte, s.colore, true};
    }

    std::unique_ptr<DispositivoStampa> dispositivo(const QString &nome,
                                                   const ImpostazioniStampante &imp) const override;
};

class DispositivoFinto : public DispositivoStampa
{
public:
    DispositivoFinto(const StampantiFinte *owner, const QString &nome,
                     const ImpostazioniStampante &imp, QSize area)
        : m_owner(owner), m_nome(nome), m_imp(imp), m_area(area)
    {
    }

    QSize areaMm() const override { return m_area; }
    // 10 pixels a millimetre.
    QSize areaPixel() const override { return m_area * 10; }

    int iniziaDocumento(const QString &titolo) override
    {
        if (m_owner->allInizio)
            m_owner->allInizio();
        // -1 returns before anything is recorded, so a failed start leaves documenti unchanged.
        if (m_owner->risultatoInizio == -1)
            return -1;
        m_owner->documenti.append({titolo, m_nome, m_imp, {}, false, false});
        return m_owner->risultatoInizio;
    }
    int iniziaPagina() override { return 1; }
    int disegna(const QRect &dest, const QImage &immagine) override
    {
        m_owner->documenti.last().disegni.append(dest);
        return immagine.height();
    }
    int chiudiPagina() override { return m_owner->risultatoFinePagina; }
    int chiudiDocumento() override
    {
        m_owner->documenti.last().completato = true;
        return 1;
    }
    void annullaDocumento() override { m_owner->documenti.last().annullato = true; }

private:
    const StampantiFinte *m_owner;
    QString m_nome;
    ImpostazioniStampante m_imp;
    QSize m_area;
};

inline std::unique_ptr<DispositivoStampa>
StampantiFinte::dispositivo(const QString &nome, const ImpostazioniStampante &imp) const
{
    // Printers marked dispositivo = false still answer esiste and accetta but never yield a
    // device.
    if (!stampanti.contains(nome) || !stampanti.value(nome).dispositivo)
        return nullptr;
    QSize area = stampanti.value(nome).foglioVerticale;
    if (imp.orientamento == 2)
        area.transpose();
    return std::make_unique<DispositivoFinto>(this, nome, imp, area);
}
