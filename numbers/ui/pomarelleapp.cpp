#include "numbers/ui/pomarelleapp.h"

#include "forms/form.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "windowhelpers.h"

#include <QPoint>

#include <algorithm>
#include <vector>

namespace pomarelle {

namespace {

// A picture of at most 256 colours kept with its own palette: a quarter of the memory. Safe to
// run on several threads at once.
QImage conTavolozza(const QImage &figura)
{
    if (figura.depth() != 32)
        return figura;
    // Drawings come in runs of one colour: the sorted palette is searched only where the
    // colour changes.
    std::vector<QRgb> colori;
    colori.reserve(256);
    for (int y = 0; y < figura.height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(figura.constScanLine(y));
        for (int x = 0; x < figura.width(); ++x) {
            if (x > 0 && riga[x] == riga[x - 1])
                continue;
            const auto posto = std::lower_bound(colori.begin(), colori.end(), riga[x]);
            if (posto != colori.end() && *posto == riga[x])
                continue;
            if (colori.size() == 256)
                return figura;
            colori.insert(posto, riga[x]);
        }
    }
    return figura.convertToFormat(QImage::Format_Indexed8,
                                  QList<QRgb>(colori.begin(), colori.end()), Qt::AvoidDither);
}

} // namespace

PomarelleApp::PomarelleApp(Services services)
    : ProgramAppOf(std::move(services)),
      m_coloriSuoni(stato.SuoniAttivi, random(), soundSink(), programFolder())
{
    m_figure.setFinish(conTavolozza);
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

QImage PomarelleApp::figura(const QString &relativo, QSize dimensione)
{
    return m_figure.picture(programFile(relativo), dimensione);
}

void PomarelleApp::parla(int n)
{
    soundSink().play(programFile(QStringLiteral("voci/%1.wav").arg(n)));
}

void PomarelleApp::MostraInformazioni()
{
    pomarelle::MostraInformazioni(&GetLangString, &vb::MsgBox);
}

void PomarelleApp::ChiediUscita()
{
    pomarelle::ChiediUscita(&GetLangString, &vb::MsgBox, &FormManager::quit);
}

} // namespace pomarelle
