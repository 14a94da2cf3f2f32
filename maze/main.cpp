#include "avvio.h"
#include "livelli.h"
#include "mostralabirinto.h"
#include "trivantiapp.h"

#include "fonts.h"
#include "languagesupport.h"
#include "paths.h"
#include "randomsource.h"
#include "singleinstance.h"
#include "sound.h"

#include <QApplication>

#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    const QString cartella = paths::programFolder();
    setLanguageFolder(paths::resolve(cartella, QStringLiteral("lngtrivanti")));

    TrivantiApp::Servizi servizi;
    servizi.random = std::make_unique<ClockRandom>();
    servizi.suoni = makeSoundChannel();
    servizi.musica = makeMusicDevice();
    servizi.cartellaProgramma = cartella;
    TrivantiApp app(std::move(servizi));

    SingleInstance copia(QStringLiteral("trivanti"));
    AmbienteAvvio ambiente;
    ambiente.altraCopiaInEsecuzione = !copia.tryLock();
    ambiente.GetLangString = &GetLangString;
    if (!Main(app.stato, ambiente))
        return 0;

    // The level to try comes from the command line (3 when none is given).
    const QStringList argomenti = QApplication::arguments();
    bool ok = false;
    int livello = argomenti.size() > 1 ? argomenti[1].toInt(&ok) : 3;
    livello = ok || argomenti.size() <= 1 ? std::clamp(livello, 0, 15) : 3;
    app.stato.Livello = livello;
    if (const auto griglia = grigliaDelLivello(livello)) {
        app.stato.RigheGriglia = griglia->righe;
        app.stato.ColonneGriglia = griglia->colonne;
    }
    mostraLabirinto(app, livello);
    return QApplication::exec();
}
