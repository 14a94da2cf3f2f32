#pragma once

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// The public settings a printer is asked for and answers with. 0 (or an invalid paper) means
// "not given": the printer then uses its own.
struct ImpostazioniStampante
{
    int orientamento = 0; // 1 portrait, 2 landscape
    QPageSize carta;
    int copie = 0;
    int colore = 0; // 1 monochrome, 2 colour

    friend bool operator==(const ImpostazioniStampante &, const ImpostazioniStampante &) = default;
};

// What a printer can do, for the settings dialog.
struct CapacitaStampante
{
    QList<QPageSize> carte;
    bool colore = true;
    bool grigio = true;
};

// A printer made ready to print with given settings: its printable area, and one document of
// one page after another. Results follow the spooler's: iniziaDocumento gives a positive job
// number or -1; the page steps give a positive value, disegna the rows drawn; 0 means failure.
class DispositivoStampa
{
public:
    DispositivoStampa();
    virtual ~DispositivoStampa() = default;
    Q_DISABLE_COPY_MOVE(DispositivoStampa)

    // A number that tells this device apart in messages.
    long long numero() const { return m_numero; }

    // Printable area in whole millimetres and in device pixels; its corner is the origin of
    // every rectangle drawn.
    virtual QSize areaMm() const = 0;
    virtual QSize areaPixel() const = 0;

    virtual int iniziaDocumento(const QString &titolo) = 0;
    virtual int iniziaPagina() = 0;
    // Stretches the whole picture onto `dest` (device pixels).
    virtual int disegna(const QRect &dest, const QImage &immagine) = 0;
    virtual int chiudiPagina() = 0;
    virtual int chiudiDocumento() = 0;
    // Ends a document that failed, so nothing is left open.
    virtual void annullaDocumento() = 0;

private:
    long long m_numero;
};

// The printers of the system.
class Stampanti
{
public:
    virtual ~Stampanti() = default;

    // Installed printers, in the order the system lists them.
    virtual QStringList elenco() const = 0;
    // "" when there is no default printer.
    virtual QString predefinita() const = 0;
    virtual bool esiste(const QString &nome) const = 0;
    // The settings the printer takes from `offerte`: those it supports, its own for the rest.
    virtual ImpostazioniStampante accetta(const QString &nome,
                                          const ImpostazioniStampante &offerte) const = 0;
    virtual CapacitaStampante capacita(const QString &nome) const = 0;
    // The printer ready to print with `impostazioni`; nullptr when it cannot be made ready.
    virtual std::unique_ptr<DispositivoStampa>
    dispositivo(const QString &nome, const ImpostazioniStampante &impostazioni) const = 0;
};
