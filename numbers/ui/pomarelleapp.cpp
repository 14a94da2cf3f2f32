#include "pomarelleapp.h"

#include "forms/form.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "windowhelpers.h"

#include <QPoint>

namespace pomarelle {

PomarelleApp::PomarelleApp(Services services)
    : ProgramAppOf(std::move(services)),
      m_coloriSuoni(stato.SuoniAttivi, random(), soundSink(), programFolder())
{
}

PomarelleApp::~PomarelleApp()
{
    closeWindows();
}

void PomarelleApp::impostaPuntatore(QWidget *w) const
{
    // The arrow's tip.
    windowhelpers::setPointer(w, programFile(QStringLiteral("immagini/puntatore.png")), false,
                              QPoint(2, 2));
}

QImage PomarelleApp::figura(const QString &relativo)
{
    auto it = m_figure.find(relativo);
    if (it == m_figure.end())
        it = m_figure.insert(relativo, QImage(programFile(relativo)));
    return *it;
}

void PomarelleApp::parla(int n)
{
    soundSink().play(programFile(QStringLiteral("voci/%1.wav").arg(n)));
}

void PomarelleApp::MostraInformazioni()
{
    ::MostraInformazioni(&GetLangString, &vb::MsgBox);
}

void PomarelleApp::ChiediUscita()
{
    ::ChiediUscita(&GetLangString, &vb::MsgBox, &FormManager::quit);
}

} // namespace pomarelle
