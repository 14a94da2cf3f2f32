#pragma once

#include "forms/form.h"
#include "forms/formwidget.h"
#include "randomsource.h"
#include "sound.h"
#include "suonitrivanti.h"
#include "trivanti.h"

#include <QString>

#include <map>
#include <memory>
#include <typeindex>

class frmStampa;

// The running program: its program-wide state, its services and one instance of each window
// kind, created on first use and kept until the program ends. Windows reach each other
// through it: app.window<FormMenu>().show().
class TrivantiApp
{
public:
    struct Servizi
    {
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<SoundSink> suoni;
        std::unique_ptr<MusicDevice> musica;
        QString cartellaProgramma; // where "suoni", "lngtrivanti" and the pictures lie
    };

    explicit TrivantiApp(Servizi servizi);
    ~TrivantiApp();
    Q_DISABLE_COPY_MOVE(TrivantiApp)

    Trivanti stato;

    RandomSource &random() { return *m_servizi.random; }
    SoundSink &sink() { return *m_servizi.suoni; }
    MusicDevice &musica() { return *m_servizi.musica; }
    SuoniTrivanti &suoni() { return m_suoni; }
    QString cartellaProgramma() const { return m_servizi.cartellaProgramma; }
    // A file beside the program ("suoni/si.wav", "trivanti.pdf"), found without regard to case.
    QString fileProgramma(const QString &relativo) const;

    // The print window, kept for the whole run so it remembers the printer and the copies.
    frmStampa &stampa();

    // The one instance of window kind F (constructible from TrivantiApp&).
    template <class F> F &window()
    {
        auto &slot = m_windows[std::type_index(typeid(F))];
        if (!slot)
            slot = std::make_unique<F>(*this);
        return static_cast<F &>(*slot);
    }

private:
    Servizi m_servizi;
    SuoniTrivanti m_suoni;
    std::map<std::type_index, std::unique_ptr<Form>> m_windows;
    std::unique_ptr<frmStampa> m_stampa;
};
