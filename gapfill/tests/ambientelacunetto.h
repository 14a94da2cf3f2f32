#pragma once

#include "gapfill/ui/formavvio.h"
#include "gapfill/ui/formlacunetto.h"
#include "gapfill/ui/lacunettoapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/multilinetextbox.h"
#include "forms/statusbar.h"
#include "gapfill/ui/commdlgs.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "randomsource.h"
#include "realprogram.h"
#include "singleinstance.h"
#include "windowtesting.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace lacunetto {

// The real program in a test's world: started through its own start-up with a temporary
// settings root, a copy of its folder, a lock of its own, a clock the test moves and the
// message boxes, sounds and documents recorded.
class AmbienteLacunetto
{
public:
    explicit AmbienteLacunetto(QList<float> estrazioni = {0.1f})
        : env(QStringLiteral(TRALVI_PROGRAM_FOLDER), QStringLiteral("lacunetto"))
    {
        setLanguageFolder(env.programFolder());
        setCurrentLanguage(QString());
        app = env.makeApp<LacunettoApp>(std::make_unique<ScriptedRandom>(std::move(estrazioni)));
        app->orologio = Orologio([this] { return millisecondi; });
    }
    ~AmbienteLacunetto()
    {
        setFileDialogResponder(nullptr);
        setFontDialogResponder(nullptr);
        app.reset();
        windowtesting::flushEvents();
    }

    bool avvia(const QStringList &argomenti = {})
    {
        copia.emplace(QStringLiteral("lacunetto"), blocco.path());
        if (!app->avvia(argomenti, !copia->tryLock()))
            return false;
        avvio().show();
        return QTest::qWaitForWindowExposed(avvio().widget(), RealProgram::kPatienceMs);
    }
    // The name typed and Enter pressed: the exercise window is up.
    void entra(const QString &nome = QStringLiteral("Anna"))
    {
        auto *casella =
            qobject_cast<QLineEdit *>(avvio().widget()->control(QStringLiteral("Text1")));
        QTest::keyClicks(casella, nome);
        QTest::keyClick(casella, Qt::Key_Return);
        windowtesting::flushEvents();
        QVERIFY(QTest::qWaitForWindowExposed(finestra().widget(), RealProgram::kPatienceMs));
    }
    // A sample text chosen through "Apri".
    void apri(const QString &nome)
    {
        const QString percorso = testo(nome);
        setFileDialogResponder([this, percorso](const FileDialogRequest &r) {
            cartelleDialogo.append(r.folder);
            return percorso;
        });
        voce(QStringLiteral("mnuApri"))->trigger();
    }
    QString testo(const QString &nome) const
    {
        return paths::join(paths::join(env.programFolder(), QStringLiteral("testilacunetto")),
                           nome + QStringLiteral(".txt"));
    }

    FormAvvio &avvio() { return app->window<FormAvvio>(); }
    FormLacunetto &finestra() { return app->window<FormLacunetto>(); }
    Esercizio &esercizio() { return finestra().esercizio(); }
    QObject *ctl(const QString &nome, int indice = -1) { return finestra().ctl(nome, indice); }
    QAction *voce(const QString &nome) { return qobject_cast<QAction *>(ctl(nome)); }
    QPushButton *bottone(int k)
    {
        return qobject_cast<QPushButton *>(ctl(QStringLiteral("Command1"), k));
    }
    QPushButton *pulsante(const QString &nome) { return qobject_cast<QPushButton *>(ctl(nome)); }
    QLineEdit *inserisci() { return qobject_cast<QLineEdit *>(ctl(QStringLiteral("Inserisci"))); }
    MultiLineTextBox *testo1()
    {
        return qobject_cast<MultiLineTextBox *>(ctl(QStringLiteral("Text1")));
    }
    StatusBar *barra() { return qobject_cast<StatusBar *>(ctl(QStringLiteral("StatusBar1"))); }
    QString pannello(int p)
    {
        return barra()->panelVisible(p) ? barra()->panelText(p) : QStringLiteral("<nascosto>");
    }
    // The button that offers the current hole's word; nullptr when none does.
    QPushButton *bottoneGiusto()
    {
        const QString parola = esercizio().HoleWord(esercizio().CurrentHole());
        for (int k = 0; k < kBottoniParola; ++k)
            if (bottone(k)->isVisible() && bottone(k)->isEnabled() && bottone(k)->text() == parola)
                return bottone(k);
        return nullptr;
    }
    // A wrong button still free, for the current hole.
    QPushButton *bottoneSbagliato()
    {
        const QString parola = esercizio().HoleWord(esercizio().CurrentHole());
        for (int k = 0; k < kBottoniParola; ++k)
            if (bottone(k)->isVisible() && bottone(k)->isEnabled() && bottone(k)->text() != parola)
                return bottone(k);
        return nullptr;
    }
    QString parolaCorrente() { return esercizio().HoleWord(esercizio().CurrentHole()); }
    // Types a word into the answer box, over what it held, and presses Enter.
    void scrivi(const QString &parola)
    {
        inserisci()->selectAll();
        QTest::keyClicks(inserisci(), parola);
        QTest::keyClick(inserisci(), Qt::Key_Return);
    }
    // Answers the open text in test mode, typing: two wrong answers, then the right ones.
    void verificaConDueErrori()
    {
        voce(QStringLiteral("mnunolista"))->trigger();
        voce(QStringLiteral("mnuVerifica"))->trigger();
        scrivi(QStringLiteral("cane"));
        scrivi(QStringLiteral("blu"));
        while (esercizio().FilledCount() < esercizio().HoleCount())
            scrivi(parolaCorrente());
    }

    ProgramEnvironment env;
    std::unique_ptr<LacunettoApp> app;
    QTemporaryDir blocco;
    std::optional<SingleInstance> copia;
    qint64 millisecondi = 1'000'000;
    QStringList cartelleDialogo;
};

} // namespace lacunetto
