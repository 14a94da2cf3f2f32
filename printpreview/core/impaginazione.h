#pragma once

#include "printpreview/core/campistampa.h"

#include <QList>

#include <array>

// Where the picture goes on the sheet, in millimetres from the corner of the printable area:
// margins PrX, PrY, size PrW × PrH, and the number of copies. Each value is what its box
// holds after the box's change rule; the operations below write values the way the window's
// buttons write its boxes and return the boxes they wrote, in order, so the window can show
// them.
class Impaginazione
{
public:
    using Scritture = QList<Campo>;

    long long valore(Campo campo) const { return m_valori[static_cast<size_t>(campo)]; }
    int prX() const { return static_cast<int>(valore(Campo::X)); }
    int prY() const { return static_cast<int>(valore(Campo::Y)); }
    int prW() const { return static_cast<int>(valore(Campo::W)); }
    int prH() const { return static_cast<int>(valore(Campo::H)); }
    long long numeroCopie() const { return valore(Campo::Copie); }

    // The change rule of a box showing `text`: stores its number within the field's limits and
    // returns the text the box must show instead when the number was outside them.
    std::optional<QString> cambia(Campo campo, const QString &text);
    // Writes a number into a box by program (its change rule runs).
    void scrivi(Campo campo, long long numero);

    // Printable sheet in millimetres; 0 × 0 when the printer's sheet cannot be read.
    void setFoglio(int w, int h);
    int foglioW() const { return m_foglioW; }
    int foglioH() const { return m_foglioH; }
    bool foglioValido() const { return m_foglioW > 0 && m_foglioH > 0; }

    // Width ÷ height of the rectangle the caller asked for. 0 < proporzione
    void setProporzione(float proporzione) { m_proporzione = proporzione; }
    float proporzione() const { return m_proporzione; }

    void setMantieniProporzioni(bool on) { m_mantieni = on; }
    void setAlCentro(bool on) { m_alCentro = on; }

    // A preview is drawn after a size edit only while both sides exceed 1 mm.
    bool anteprimaPossibile() const { return prW() > 1 && prH() > 1; }

    // The width was edited: with proportions kept, the height follows.
    Scritture larghezzaModificata();
    // The height was edited: with proportions kept, the width follows.
    Scritture altezzaModificata();
    // "Mantieni proporzioni" was ticked: the height follows the width.
    Scritture proporzioniAttivate();
    // With "Stampa al centro" ticked: the margins that centre the picture on the sheet.
    Scritture centra();
    // "Alto sinistra": both margins 0.
    Scritture origine();
    // "Massima": the largest size the sheet holds, keeping the proportions when asked.
    Scritture massima();

private:
    void scriviIn(Scritture &scritture, Campo campo, long long numero);
    void memorizza(Campo campo, long long numero) { m_valori[static_cast<size_t>(campo)] = numero; }

    std::array<long long, 5> m_valori{};
    int m_foglioW = 0;
    int m_foglioH = 0;
    float m_proporzione = 1.0f;
    bool m_mantieni = true;
    bool m_alCentro = false;
};
