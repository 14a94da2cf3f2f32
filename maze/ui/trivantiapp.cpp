#include "trivantiapp.h"

#include "frmstampa.h"
#include "paths.h"

TrivantiApp::TrivantiApp(Servizi servizi)
    : m_servizi(std::move(servizi)),
      m_suoni(stato, *m_servizi.suoni, *m_servizi.musica, m_servizi.cartellaProgramma)
{
}

TrivantiApp::~TrivantiApp()
{
    // Windows go first: their handlers may still reach the services while unloading.
    m_windows.clear();
    m_stampa.reset();
}

frmStampa &TrivantiApp::stampa()
{
    if (!m_stampa)
        m_stampa = std::make_unique<frmStampa>();
    return *m_stampa;
}

QString TrivantiApp::fileProgramma(const QString &relativo) const
{
    QString cartella = m_servizi.cartellaProgramma;
    const QStringList parti = relativo.split(u'/', Qt::SkipEmptyParts);
    for (const QString &parte : parti)
        cartella = paths::resolve(cartella, parte);
    return cartella;
}
