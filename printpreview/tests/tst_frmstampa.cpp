/*
 * Drives the print window frmStampa the way a user would, over fake printers that record each
 * printed document and a message-box responder that records each prompt and returns a chosen
 * answer. init builds a fresh window, printer list and test window for every test, and cleanup
 * destroys them again. Most tests hand their checks to AllApertura as a callback and then open the
 * window through the test window's mnuStampa. After that call they check eseguite(), so a callback
 * that never ran fails the test instead of passing silently. Other tests call StampaFPB,
 * FoglioStampa or the properties dialog directly.
 */
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "inifile.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "printpreview/tests/fakestampanti.h"
#include "printpreview/tests/finestraprova.h"
#include "printpreview/ui/dialogoproprieta.h"
#include "printpreview/ui/frmstampa.h"
#include "printpreview/ui/linguastampa.h"
#include "printpreview/ui/updown.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// The print window driven as a user would, over printers that record what they print.
class TstFrmStampa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void apreConIValoriDelChiamante();
    void stampaEChiude();
    void riaperturaRicordaStampanteECopie_data();
    void riaperturaRicordaStampanteECopie();
    void errori_data();
    void errori();
    void tastiNelleCaselle();
    void pulsantiDelleDimensioni();
    void frecce();
    void domandaDiScala_data();
    void domandaDiScala();
    void copieZeroNonStampanoNulla();
    void stampaFallitaSiPuoRiprovare();
    void secondoClicDuranteLaStampa();
    void anteprimaInGrigio();
    void zoom();
    void proprieta_data();
    void proprieta();
    void proprietaIntatte_data();
    void proprietaIntatte();
    void foglioIlleggibile();
    void etichetteStaccateDaiCampi_data();
    void etichetteStaccateDaiCampi();
    void foglioDellaStampante_data();
    void foglioDellaStampante();
    void stampaDiUnaFinestra();
    void nomiETestiComeScritti();

private:
    // Each helper looks a control up by name on the open form and casts it. A wrong name or a
    // control of another type gives null, and the test fails at its first use.
    QWidget *controllo(const char *name) const;
    QLineEdit *casella(const char *name) const;
    QPushButton *pulsante(const char *name) const;

    // Rebuilt in init. documenti collects one entry for each document the window sends, so tests
    // count prints and read back title, printer, settings and drawn rectangles.
    StampantiFinte m_stampanti;
    std::unique_ptr<frmStampa> m_stampa;
    std::unique_ptr<FinestraProva> m_prova;
    // Every message box the code under test shows, in order, filled by the responder set in init.
    QList<vb::MsgBoxCall> m_messaggi;
    // The answer each message box returns. domandaDiScala changes it to pick Yes, No or Cancel.
    int m_risposta = vb::vbOK;
};

QWidget *TstFrmStampa::controllo(const char *name) const
{
    return qobject_cast<QWidget *>(m_stampa->widget()->control(QLatin1String(name)));
}

QLineEdit *TstFrmStampa::casella(const char *name) const
{
    return qobject_cast<QLineEdit *>(m_stampa->widget()->control(QLatin1String(name)));
}

QPushButton *TstFrmStampa::pulsante(const char *name) const
{
    return qobject_cast<QPushButton *>(m_stampa->widget()->control(QLatin1String(name)));
}

void TstFrmStampa::initTestCase()
{
    // Set once for the whole run, since each test unloads the print window and the run has to go
    // on afterwards.
    FormManager::setQuitWhenLastUnloaded(false);
}

void TstFrmStampa::init()
{
    // Starts from an empty printer set so no test sees a printer, default or flag left by another.
    // Only "Ufficio" and "Aula" exist, with "Ufficio" as the default.
    m_stampanti = StampantiFinte();
    m_stampanti.aggiungi("Ufficio");
    m_stampanti.aggiungi("Aula", {{190, 277}, true, {QPageSize(QPageSize::A4)}, true});
    m_stampanti.nomePredefinita = "Ufficio";
    m_messaggi.clear();
    m_risposta = vb::vbOK;
    // The responder captures this, so cleanup removes it before the fixture's members can be
    // reused or destroyed.
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_messaggi.append(call);
        return m_risposta;
    });
    m_stampa = std::make_unique<frmStampa>(&m_stampanti);
    // An empty language leaves the built-in Italian texts, which the expected prompts below
    // compare against.
    m_stampa->setLingua({});
    m_prova = std::make_unique<FinestraProva>();
    m_prova->show();
}

void TstFrmStampa::cleanup()
{
    // The print window is released before the test window, then the responder is cleared, so no
    // later message box calls back into this fixture.
    m_stampa.reset();
    m_prova.reset();
    vb::setMsgBoxResponder(nullptr);
}

void TstFrmStampa::apreConIValoriDelChiamante()
{
    QString tradotta;
    // The hook receives the form once it is built. The caption it sets on cmdChiudi, checked as
    // "&Esci" below, shows the hook ran on the live form and not on a copy.
    m_stampa->setLingua({{}, [&tradotta](FormWidget *w) {
                             tradotta = w->formName();
                             vbctl::setCaption(w->control("cmdChiudi"), "&Esci");
                         }});
    AllApertura apertura(*m_stampa, [this] {
        FormWidget *w = m_stampa->widget();
        QCOMPARE(casella("txtPrX")->text(), QString("10"));
        QCOMPARE(casella("txtPrY")->text(), QString("10"));
        QCOMPARE(casella("txtPrW")->text(), QString("100"));
        QCOMPARE(casella("txtPrH")->text(), QString("100"));
        QCOMPARE(casella("txtNCopies")->text(), QString("1"));
        auto *lista = qobject_cast<QComboBox *>(w->control("cboPrinterNames"));
        // Both fake printers are listed, and the default one is preselected.
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->currentText(), QString("Ufficio"));
        QCOMPARE(m_stampa->impostazioni().orientamento, 2);
        // The printer picture stays hidden at opening, and the keyboard focus starts on the print
        // button.
        QVERIFY(!qobject_cast<QWidget *>(w->control("imgPrinter"))->isVisible());
        QCOMPARE(w->focusWidget(), pulsante("cmdStampa"));
        QCOMPARE(pulsante("cmdChiudi")->text(), QString("&Esci"));
        QVERIFY(windowtesting::saveScreenshot(w, "frmStampa"));
        QTest::mouseClick(pulsante("cmdChiudi"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    // Closing with cmdChiudi unloads the window without printing and without any message.
    QVERIFY(apertura.eseguite());
    QVERIFY(!m_stampa->isLoaded());
    QVERIFY(m_messaggi.isEmpty());
    QCOMPARE(tradotta, QString("frmStampa"));
}

namespace {

// Builds the tail that follows the specific reason in a printing error prompt. The first line is
// the general failure text, which a language can replace (see stampaFallitaSiPuoRiprovare),
// followed by the fixed error code and printer line.
QString fineErrore(const QString &testo0011 = QStringLiteral("La stampa non è riuscita."))
{
    return testo0011 + "\r\nCodice di errore = 482\r\nErrore della stampante";
}

void scriviIn(QLineEdit *box, const QString &text)
{
    // Focus and select-all first, so the typed text replaces the box's whole content and goes
    // through the same key filtering a user's typing would.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

void TstFrmStampa::stampaEChiude()
{
    AllApertura apertura(*m_stampa,
                         [this] { QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton); });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QVERIFY(!m_stampa->isLoaded());
    // A single copy gives exactly one document, titled as the caller asked and sent to the default
    // printer in landscape.
    QCOMPARE(m_stampanti.documenti.size(), 1);
    const DocumentoFinto &doc = m_stampanti.documenti[0];
    QCOMPARE(doc.titolo, QString("Trivanti"));
    QCOMPARE(doc.stampante, QString("Ufficio"));
    QCOMPARE(doc.impostazioni.orientamento, 2);
    // 10 pixels a millimetre on this printer: 10 mm in, 100 mm wide.
    QCOMPARE(doc.disegni, QList<QRect>{QRect(100, 100, 1000, 1000)});
    QVERIFY(doc.completato);
    QVERIFY(m_messaggi.isEmpty());
}

void TstFrmStampa::riaperturaRicordaStampanteECopie_data()
{
    QTest::addColumn<bool>("gestore");
    // The same scenario closes either with the Chiudi button or through the window's close(), and
    // both must restore the same state.
    QTest::newRow("Chiudi") << false;
    QTest::newRow("the window manager's close") << true;
}

void TstFrmStampa::riaperturaRicordaStampanteECopie()
{
    QFETCH(bool, gestore);
    AllApertura prima(*m_stampa, [this] {
        auto *lista = qobject_cast<QComboBox *>(controllo("cboPrinterNames"));
        lista->setFocus();
        // Down from "Ufficio" selects "Aula", the second printer added in init.
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(lista->currentText(), QString("Aula"));
        scriviIn(casella("txtNCopies"), "2");
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(prima.eseguite());
    // Two copies arrive as two separate documents, both on "Aula".
    QCOMPARE(m_stampanti.documenti.size(), 2);
    QCOMPARE(m_stampanti.documenti[1].stampante, QString("Aula"));
    QCOMPARE(m_stampa->nomeStampante(), QString("Aula"));
    // Kept so the second opening can be checked to leave the settings exactly as this print left
    // them.
    const ImpostazioniStampante stampate = m_stampa->impostazioni();

    AllApertura seconda(*m_stampa, [this, gestore] {
        QCOMPARE(qobject_cast<QComboBox *>(controllo("cboPrinterNames"))->currentText(),
                 QString("Aula"));
        // The second opening shows the printer and copy count of the last print.
        QCOMPARE(casella("txtNCopies")->text(), QString("2"));
        scriviIn(casella("txtNCopies"), "5");
        auto *lista = qobject_cast<QComboBox *>(controllo("cboPrinterNames"));
        lista->setFocus();
        // Up moves back to "Ufficio". The copy count of 5 and this printer change are then
        // discarded by closing without printing.
        QTest::keyClick(lista, Qt::Key_Up);
        if (gestore)
            m_stampa->widget()->close();
        else
            QTest::mouseClick(pulsante("cmdChiudi"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(seconda.eseguite());
    QVERIFY(!m_stampa->isLoaded());
    // Closing puts back the copies and settings of before; the printer in use stays.
    QCOMPARE(m_stampa->numeroCopie(), 2LL);
    QCOMPARE(m_stampa->impostazioni(), stampate);
    QCOMPARE(m_stampa->nomeStampante(), QString("Aula"));
    QCOMPARE(m_stampanti.documenti.size(), 2);
}

void TstFrmStampa::errori_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("messaggi");

    // Each row names one faulty call and the prompts it must produce, in order. All the prompts
    // carry style 16 and the document title "Trivanti".
    QTest::newRow("width 0") << "larghezza0" << QStringList{"Errore di stampa"};
    QTest::newRow("negative height") << "altezzaNegativa" << QStringList{"Errore di stampa"};
    QTest::newRow("a label as source")
        << "etichetta" << QStringList{"Stampa di Label3\r\n\r\nErrore di stampa"};
    // A null source gives the same generic prompt as bad sizes. A label as source adds its own
    // name in front of the prompt.
    QTest::newRow("no source") << "nessuna" << QStringList{"Errore di stampa"};
    QTest::newRow("no default printer")
        << "senzaPredefinita" << QStringList{"Stampante di default non specificata."};
    // A picture box with no width reaches printing and fails there, so it gives two prompts, not
    // one.
    QTest::newRow("an empty picture box")
        << "vuota" << QStringList{"Stampa interrotta.", "Si è verificato un errore"};
}

void TstFrmStampa::errori()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, messaggi);
    bool mostrata = false;
    // Set from the form's activated signal. It must stay false, so the window is never shown for
    // any of these inputs.
    connect(m_stampa.get(), &Form::activated, this, [&mostrata] { mostrata = true; });

    QObject *sorgente = m_prova->pictureStampa();
    int w = 100, h = 100;
    if (caso == "larghezza0")
        w = 0;
    else if (caso == "altezzaNegativa")
        h = -5;
    else if (caso == "etichetta")
        sorgente = m_prova->etichetta();
    else if (caso == "nessuna")
        sorgente = nullptr;
    else if (caso == "senzaPredefinita")
        m_stampanti.nomePredefinita.clear();
    else if (caso == "vuota")
        vbctl::setMeasure(m_prova->pictureStampa(), vbctl::Measure::Width, 0);
    // The same arguments as a normal call: position 10,10, size 100×100, landscape, the title and
    // a scale of 10. Only the one field a row changes differs.
    m_stampa->StampaFPB(sorgente, 10, 10, w, h, 2, "Trivanti", 10.0f);

    QVERIFY(!mostrata);
    QVERIFY(!m_stampa->isLoaded());
    QStringList visti;
    for (const vb::MsgBoxCall &m : std::as_const(m_messaggi)) {
        visti << m.prompt;
        QCOMPARE(m.style, 16);
        QCOMPARE(m.title, QString("Trivanti"));
    }
    QCOMPARE(visti, messaggi);
}

void TstFrmStampa::tastiNelleCaselle()
{
    AllApertura apertura(*m_stampa, [this] {
        QLineEdit *w = casella("txtPrW");
        w->setFocus();
        w->end(false);
        // The letters and the dot are rejected, so the text stays "100"; Backspace then leaves
        // "10".
        QTest::keyClicks(w, "a.x");
        QCOMPARE(w->text(), QString("100"));
        QTest::keyClick(w, Qt::Key_Backspace);
        QCOMPARE(w->text(), QString("10"));
        // A minus typed after digits is refused in the width box.
        QTest::keyClicks(w, "-");
        QCOMPARE(w->text(), QString("10"));
        // Keeping the proportions, the height follows once the key is released.
        QTest::keyClicks(w, "5");
        QCOMPARE(casella("txtPrH")->text(), QString("105"));
        // Typing "0" is raised to the minimum 1, and "2500" is cut to the maximum 2000.
        scriviIn(w, "0");
        QCOMPARE(w->text(), QString("1"));
        scriviIn(w, "2500");
        QCOMPARE(w->text(), QString("2000"));

        QLineEdit *x = casella("txtPrX");
        // The position box accepts negatives, clamped to -2000. A second minus is refused both at
        // the start and in the middle of the number.
        scriviIn(x, "-2500");
        QCOMPARE(x->text(), QString("-2000"));
        x->setCursorPosition(0);
        QTest::keyClicks(x, "-");
        QCOMPARE(x->text(), QString("-2000"));
        x->setCursorPosition(3);
        QTest::keyClicks(x, "-");
        QCOMPARE(x->text(), QString("-2000"));

        // Clicked inside the box's corner so the click lands on the check mark. With proportions
        // off, a new height leaves the width at 2000.
        QTest::mouseClick(controllo("chkProporzioni"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!qobject_cast<QCheckBox *>(controllo("chkProporzioni"))->isChecked());
        scriviIn(casella("txtPrH"), "150");
        QCOMPARE(w->text(), QString("2000"));
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
}

void TstFrmStampa::pulsantiDelleDimensioni()
{
    AllApertura apertura(*m_stampa, [this] {
        // Landscape sheet of 287 × 203 mm, square picture.
        QTest::mouseClick(pulsante("cmdMax"), Qt::LeftButton);
        // On the 287 × 203 sheet the square picture is limited by the height: 203 × 203 at the
        // top. X keeps its 10 until cmdOrigine sets it to 0.
        QCOMPARE(casella("txtPrW")->text(), QString("203"));
        QCOMPARE(casella("txtPrH")->text(), QString("203"));
        QCOMPARE(casella("txtPrY")->text(), QString("0"));
        QCOMPARE(casella("txtPrX")->text(), QString("10"));

        QTest::mouseClick(pulsante("cmdOrigine"), Qt::LeftButton);
        QCOMPARE(casella("txtPrX")->text(), QString("0"));

        QTest::mouseClick(controllo("chkCentro"), Qt::LeftButton, {}, QPoint(5, 5));
        // Centring gives X = (287 − 203) / 2 = 42 and Y = (203 − 203) / 2 = 0, and it locks the X
        // box and the origin button.
        QCOMPARE(casella("txtPrX")->text(), QString("42"));
        QCOMPARE(casella("txtPrY")->text(), QString("0"));
        QVERIFY(!casella("txtPrX")->isEnabled());
        QVERIFY(!pulsante("cmdOrigine")->isEnabled());
        // Every refresh centres again.
        scriviIn(casella("txtPrW"), "100");
        // With the width at 100 the height follows to 100 and the picture is centred again: X =
        // (287 − 100) / 2 = 93.5 shows as 94, and Y = (203 − 100) / 2 = 51.5 shows as 52.
        QCOMPARE(casella("txtPrX")->text(), QString("94"));
        QCOMPARE(casella("txtPrY")->text(), QString("52"));
        QTest::mouseClick(controllo("chkCentro"), Qt::LeftButton, {}, QPoint(5, 5));
        // Unticking the centre box gives the X box back to the user.
        QVERIFY(casella("txtPrX")->isEnabled());
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
}

void TstFrmStampa::frecce()
{
    AllApertura apertura(*m_stampa, [this] {
        auto *larghezza = qobject_cast<UpDown *>(controllo("updPrW"));
        // One step on the width arrow gives 101, and the kept proportions carry the height to 101
        // too.
        larghezza->stepUp();
        QCOMPARE(casella("txtPrW")->text(), QString("101"));
        QCOMPARE(casella("txtPrH")->text(), QString("101"));

        auto *copie = qobject_cast<UpDown *>(controllo("updNCopies"));
        // The copy count does not go under 1. After 150 is typed, a step up leaves 100, not 151.
        copie->stepDown();
        QCOMPARE(casella("txtNCopies")->text(), QString("1"));
        scriviIn(casella("txtNCopies"), "150");
        copie->stepUp();
        QCOMPARE(casella("txtNCopies")->text(), QString("100"));

        // The Up key in a box steps it too.
        QLineEdit *y = casella("txtPrY");
        y->setFocus();
        QTest::keyClick(y, Qt::Key_Up);
        QCOMPARE(y->text(), QString("11"));
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
}

void TstFrmStampa::domandaDiScala_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("stampata");
    QTest::addColumn<QRect>("disegno");

    // 400 mm wide from 10 on 287 × 203: scaled to the width, then to the height.
    QTest::newRow("yes") << int(vb::vbYes) << true << QRect(50, 50, 1980, 1980);
    QTest::newRow("no") << int(vb::vbNo) << true << QRect(100, 100, 4000, 4000);
    // Cancel prints nothing and leaves the window open, with the printing notice hidden again.
    QTest::newRow("cancel") << int(vb::vbCancel) << false << QRect();
}

void TstFrmStampa::domandaDiScala()
{
    QFETCH(int, risposta);
    QFETCH(bool, stampata);
    QFETCH(QRect, disegno);
    m_risposta = risposta;
    AllApertura apertura(*m_stampa, [this, stampata] {
        scriviIn(casella("txtPrW"), "400");
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
        QCOMPARE(m_stampa->isLoaded(), !stampata);
        if (!stampata)
            QVERIFY(!controllo("lblStampaInCorso")->isVisible());
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    // Exactly one question, whatever the answer. Style 35 is the question icon with Yes, No and
    // Cancel buttons.
    QCOMPARE(m_messaggi.size(), 1);
    QCOMPARE(m_messaggi[0].prompt,
             QString("Dimensioni stampa eccedenti i limiti del foglio\r\n\r\nPosso cambiare la "
                     "scala?"));
    // Asked in Italian, answered in Italian whatever the program's language.
    QCOMPARE(m_messaggi[0].style, 35 | vb::kItalianButtons);
    QCOMPARE(m_messaggi[0].title, QString(" Errore di Scala"));
    QCOMPARE(m_stampanti.documenti.size(), stampata ? 1 : 0);
    if (stampata)
        QCOMPARE(m_stampanti.documenti[0].disegni, QList<QRect>{disegno});
}

void TstFrmStampa::copieZeroNonStampanoNulla()
{
    AllApertura apertura(*m_stampa, [this] {
        // Zero copies is refused with a prompt while the window stays open and nothing reaches the
        // printer. Typing 1 then prints and closes as usual.
        scriviIn(casella("txtNCopies"), "0");
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
        QVERIFY(m_stampa->isLoaded());
        QVERIFY(m_stampanti.documenti.isEmpty());
        QCOMPARE(m_messaggi.size(), 1);
        QCOMPARE(m_messaggi[0].prompt, "Numero di copie non valido: 0\r\n" + fineErrore());
        scriviIn(casella("txtNCopies"), "1");
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QVERIFY(!m_stampa->isLoaded());
    QCOMPARE(m_stampanti.documenti.size(), 1);
}

void TstFrmStampa::stampaFallitaSiPuoRiprovare()
{
    // A negative start result makes starting the document fail. It is reset to 1 inside the
    // callback, so the retry succeeds.
    m_stampanti.risultatoInizio = -1;
    m_stampa->setLingua(
        {[](const QString &id) { return id == "0011" ? "Stampa fallita." : ""; }, {}});
    AllApertura apertura(*m_stampa, [this] {
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
        // After the failure the window stays open, the printing notice is hidden, and printing can
        // be tried again.
        QVERIFY(m_stampa->isLoaded());
        QVERIFY(!controllo("lblStampaInCorso")->isVisible());
        QCOMPARE(m_messaggi.size(), 1);
        QCOMPARE(m_messaggi[0].prompt, "Errore di StartDoc.\r\n" + fineErrore("Stampa fallita."));
        QCOMPARE(m_messaggi[0].style, 16);
        m_stampanti.risultatoInizio = 1;
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QVERIFY(!m_stampa->isLoaded());
    QCOMPARE(m_stampanti.documenti.size(), 1);
    // The retry prints one document with one drawing; the failed attempt leaves no partial
    // document behind.
    QCOMPARE(m_stampanti.documenti[0].disegni.size(), 1);
}

void TstFrmStampa::secondoClicDuranteLaStampa()
{
    bool cliccato = false;
    // Runs when a document is started. The flag and the isLoaded check make the clicks happen
    // once, only while the window is open and printing.
    m_stampanti.allInizio = [&] {
        if (cliccato || !m_stampa->isLoaded())
            return;
        cliccato = true;
        QVERIFY(controllo("lblStampaInCorso")->isVisible());
        QVERIFY(windowtesting::saveScreenshot(m_stampa->widget(), "frmStampa-stampa"));
        // A second print and a close during printing must not start another document or cut short
        // the one being printed.
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
        QTest::mouseClick(pulsante("cmdChiudi"), Qt::LeftButton);
    };
    AllApertura apertura(*m_stampa,
                         [this] { QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton); });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QVERIFY(cliccato);
    QCOMPARE(m_stampanti.documenti.size(), 1);
    QVERIFY(m_stampanti.documenti[0].completato);
}

void TstFrmStampa::anteprimaInGrigio()
{
    // Turning colour off for the default printer must turn the preview grey as well as the printed
    // settings.
    m_stampanti.stampanti["Ufficio"].colore = false;
    AllApertura apertura(*m_stampa, [this] {
        auto *pagina = qobject_cast<PictureBox *>(controllo("picPreview"));
        // The red block sits near the picture's top-left corner, 10 mm in.
        const QImage img = pagina->image();
        // 15 mm into a 287 × 203 mm page lands inside the red block that starts 10 mm in. The
        // block reads as a grey darker than 200, with equal red, green and blue.
        const QRgb rosso = img.pixel(img.width() * 15 / 287, img.height() * 15 / 203);
        QCOMPARE(qRed(rosso), qGreen(rosso));
        QCOMPARE(qGreen(rosso), qBlue(rosso));
        QVERIFY(qRed(rosso) < 200);
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QCOMPARE(m_stampanti.documenti.size(), 1);
    // Colour value 1 is the grey setting, the same value proprietaIntatte pairs with "In scala di
    // grigi".
    QCOMPARE(m_stampanti.documenti[0].impostazioni.colore, 1);
}

void TstFrmStampa::zoom()
{
    m_stampa->setLingua(
        {[](const QString &id) { return id == "0012" ? "Chiudi lo zoom" : ""; }, {}});
    AllApertura apertura(*m_stampa, [this] {
        FormWidget *w = m_stampa->widget();
        const QRect normale = w->geometry();
        auto *pagina = qobject_cast<PictureBox *>(controllo("picPreview"));
        // A click on the preview opens the zoom panel, and the window grows to the screen's whole
        // available area.
        QTest::mouseClick(pagina->clientArea(), Qt::LeftButton);
        auto *zoom = qobject_cast<PictureBox *>(controllo("picZoom"));
        QVERIFY(zoom->isVisible());
        QCOMPARE(w->geometry(), w->screen()->availableGeometry());
        QVERIFY(windowtesting::saveScreenshot(w, "frmStampa-zoom"));

        auto *paginaZoom = qobject_cast<PictureBox *>(controllo("picPreviewZoom"));
        // Before the pointer moves over the enlarged page, its tooltip is still the default
        // "Chiudi". The language's text 0012 shows only once the mouse is over it.
        QCOMPARE(paginaZoom->toolTip(), QString("Chiudi"));
        // Moves go through the window, as the window system delivers them.
        QTest::mouseMove(w->windowHandle(), paginaZoom->clientArea()->mapTo(w, QPoint(5, 5)));
        QCOMPARE(paginaZoom->toolTip(), QString("Chiudi lo zoom"));
        QTest::mouseMove(w->windowHandle(), zoom->clientArea()->mapTo(w, QPoint(2, 2)));
        QCOMPARE(zoom->toolTip(), QString("Clicca per chiudere l'anteprima"));

        // The red block is drawn in the enlarged page too.
        const QImage grande = paginaZoom->image();
        // Compared as QColor so a mismatch prints readable colours; the same 15 mm point as in
        // anteprimaInGrigio.
        QCOMPARE(QColor(grande.pixel(grande.width() * 15 / 287, grande.height() * 15 / 203)),
                 QColor(Qt::red));

        // Clicking the enlarged page closes the zoom and puts the window back to its earlier
        // geometry.
        QTest::mouseClick(paginaZoom->clientArea(), Qt::LeftButton);
        QVERIFY(!zoom->isVisible());
        QCOMPARE(w->geometry(), normale);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
}

void TstFrmStampa::proprieta_data()
{
    QTest::addColumn<bool>("conferma");
    QTest::addColumn<bool>("verticaleScelto");
    QTest::addColumn<int>("orientamento");
    // Each row gives whether the dialog is confirmed, whether Portrait is ticked, and the
    // orientation expected afterwards: 1 portrait, 2 landscape.
    QTest::newRow("portrait chosen, confirmed") << true << true << 1;
    QTest::newRow("portrait chosen, cancelled") << false << true << 2;
    QTest::newRow("orientation untouched, confirmed") << true << false << 2;
}

void TstFrmStampa::proprieta()
{
    QFETCH(bool, conferma);
    QFETCH(bool, verticaleScelto);
    QFETCH(int, orientamento);
    AllApertura apertura(*m_stampa, [this, conferma, verticaleScelto, orientamento] {
        bool dialogoVisto = false;
        // A zero timer fires once the modal dialog's own event loop runs, so it can find the
        // dialog as the active modal widget while the click below has not returned yet.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<DialogoProprieta *>(QApplication::activeModalWidget());
            QVERIFY(d);
            dialogoVisto = true;
            // Three copies are asked for in every row. Only a confirmed dialog carries them into
            // the copy box and the print.
            d->findChild<QSpinBox *>()->setValue(3);
            QRadioButton *verticale = nullptr;
            for (QRadioButton *b : d->findChildren<QRadioButton *>())
                verticale = b->text() == "&Verticale" ? b : verticale;
            if (verticaleScelto)
                verticale->setChecked(true);
            conferma ? d->accept() : d->reject();
        });
        QTest::mouseClick(pulsante("cmdProprieta"), Qt::LeftButton);
        QVERIFY(dialogoVisto);
        // Cancelling leaves the copy count at 1 and the landscape orientation, even though
        // Portrait was ticked.
        QCOMPARE(casella("txtNCopies")->text(), QString(conferma ? "3" : "1"));
        QCOMPARE(m_stampa->impostazioni().orientamento, orientamento);
        // Copies go as documents of their own: the printer is asked for one.
        QCOMPARE(m_stampa->impostazioni().copie, 1);
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    // A confirmed run prints 3 separate documents; a cancelled one prints 1. Each carries the
    // orientation checked above.
    QCOMPARE(m_stampanti.documenti.size(), conferma ? 3 : 1);
    QCOMPARE(m_stampanti.documenti[0].impostazioni.orientamento, orientamento);
}

void TstFrmStampa::proprietaIntatte_data()
{
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<int>("colore");
    QTest::newRow("portrait, colour") << 1 << 2;
    QTest::newRow("portrait, grey") << 1 << 1;
    QTest::newRow("landscape, colour") << 2 << 2;
    QTest::newRow("landscape, grey") << 2 << 1;
}

void TstFrmStampa::proprietaIntatte()
{
    QFETCH(int, orientamento);
    QFETCH(int, colore);
    // The dialog is built directly from these settings, without the print window. Accepting it
    // untouched must give back exactly the same settings.
    ImpostazioniStampante imp;
    imp.orientamento = orientamento;
    imp.colore = colore;
    imp.carta = QPageSize(QPageSize::A4);
    imp.copie = 1;
    DialogoProprieta dialogo("Aula", imp, {{QPageSize(QPageSize::A4)}, true, true});
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo, windowtesting::kPatienceMs));
    // What the user sees: one ticked button in each pair, the current one.
    QStringList spuntati;
    for (const QRadioButton *b : dialogo.findChildren<QRadioButton *>()) {
        if (b->isChecked())
            spuntati.append(b->text());
    }
    spuntati.sort();
    // Orientation 2 must tick "Orizzontale" and 1 "Verticale". Colour 1 must tick the grey button
    // and 2 the colour one. Both lists are sorted so their order does not matter.
    QStringList attesi{orientamento == 2 ? "&Orizzontale" : "&Verticale",
                       colore == 1 ? "In scala di &grigi" : "A &colori"};
    attesi.sort();
    QCOMPARE(spuntati, attesi);
    QTest::mouseClick(dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(dialogo.impostazioni(), imp);
}

void TstFrmStampa::etichetteStaccateDaiCampi_data()
{
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<QString>("campo");
    // Each row pairs a caption label with the field it names, on the same parent widget.
    QTest::newRow("printer name") << "zLabel1"
                                  << "cboPrinterNames";
    QTest::newRow("left margin") << "zLabel7"
                                 << "txtPrX";
    QTest::newRow("top margin") << "zLabel9"
                                << "txtPrY";
    QTest::newRow("width") << "zLabel8"
                           << "txtPrW";
    QTest::newRow("height") << "zLabel2"
                            << "txtPrH";
}

void TstFrmStampa::etichetteStaccateDaiCampi()
{
    QFETCH(QString, etichetta);
    QFETCH(QString, campo);
    AllApertura apertura(*m_stampa, [&] {
        FormWidget *w = m_stampa->widget();
        auto *label = qobject_cast<Label *>(w->control(etichetta));
        auto *field = qobject_cast<QWidget *>(w->control(campo));
        QVERIFY(label && field);
        QCOMPARE(label->parentWidget(), field->parentWidget());
        // The whole caption fits its label.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        // The last inked column of the caption, in the label's rows left of the field.
        const QImage shown = label->parentWidget()->grab().toImage();
        int lastInk = -1;
        for (int x = label->geometry().left(); x < field->geometry().left(); ++x) {
            for (int y = label->geometry().top(); y <= label->geometry().bottom(); ++y) {
                // A pixel with grey value under 100 counts as ink. The scan covers the label's
                // rows up to the field's left edge and keeps the rightmost inked column.
                if (qGray(shown.pixel(x, y)) < 100)
                    lastInk = x;
            }
        }
        QVERIFY(lastInk >= 0);
        // Clearly apart: a blank wider than the inner margin of the field's own text.
        const int gap = field->geometry().left() - 1 - lastInk;
        // The blank columns between the last ink and the field must be at least 6 pixels. The
        // actual gap is shown when the check fails.
        QVERIFY2(gap >= 6, qPrintable(QString::number(gap)));
        QTest::mouseClick(pulsante("cmdChiudi"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
}

void TstFrmStampa::foglioIlleggibile()
{
    // A printer whose device cannot be read still shows the preview and lets cmdMax and centring
    // run. Only the print is refused with the "prhDC = 0" reason, and the window stays open.
    m_stampanti.stampanti["Ufficio"].dispositivo = false;
    AllApertura apertura(*m_stampa, [this] {
        QVERIFY(qobject_cast<PictureBox *>(controllo("picPreview"))->isVisible());
        QTest::mouseClick(pulsante("cmdMax"), Qt::LeftButton);
        QTest::mouseClick(controllo("chkCentro"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton);
        QVERIFY(m_stampa->isLoaded());
        QCOMPARE(m_messaggi.size(), 1);
        QCOMPARE(m_messaggi[0].prompt, "prhDC = 0\r\n" + fineErrore());
    });
    m_prova->mnuStampa(*m_stampa);
    QVERIFY(apertura.eseguite());
    QVERIFY(m_stampanti.documenti.isEmpty());
}

void TstFrmStampa::foglioDellaStampante_data()
{
    QTest::addColumn<bool>("predefinita");
    QTest::addColumn<int>("orientamento");
    QTest::addColumn<QSize>("foglio");
    QTest::addColumn<QString>("messaggio");

    // Rows with orientation 0 call FoglioStampa without an orientation and get the printer's own
    // portrait sheet, 203 × 287. Landscape swaps it to 287 × 203.
    QTest::newRow("the printer's own orientation") << true << 0 << QSize(203, 287) << "";
    QTest::newRow("landscape") << true << 2 << QSize(287, 203) << "";
    // A wrong orientation or a missing default printer writes −1 into both sizes and shows one
    // prompt. A successful call shows none, hence the empty string.
    QTest::newRow("a wrong orientation") << true << 5 << QSize(-1, -1) << "Orientamento errato";
    QTest::newRow("no printer") << false << 1 << QSize(-1, -1)
                                << "Stampante di default non specificata.";
}

void TstFrmStampa::foglioDellaStampante()
{
    QFETCH(bool, predefinita);
    QFETCH(int, orientamento);
    QFETCH(QSize, foglio);
    QFETCH(QString, messaggio);
    if (!predefinita)
        m_stampanti.nomePredefinita.clear();
    // Both start at 0, so the −1 results show that FoglioStampa writes them itself.
    int w = 0, h = 0;
    if (orientamento == 0)
        m_stampa->FoglioStampa(w, h);
    else
        m_stampa->FoglioStampa(w, h, orientamento);
    QCOMPARE(QSize(w, h), foglio);
    QCOMPARE(m_messaggi.isEmpty() ? QString() : m_messaggi[0].prompt, messaggio);
}

void TstFrmStampa::stampaDiUnaFinestra()
{
    AllApertura apertura(*m_stampa,
                         [this] { QTest::mouseClick(pulsante("cmdStampa"), Qt::LeftButton); });
    // The whole test window is passed as source, with no title and portrait. The document then
    // takes the window's form name as its title.
    m_stampa->StampaFPB(m_prova.get(), 0, 0, 100, 100, 1, {}, 1.0f);
    QVERIFY(apertura.eseguite());
    QCOMPARE(m_stampanti.documenti.size(), 1);
    QCOMPARE(m_stampanti.documenti[0].titolo, QString("frmProva"));
    QCOMPARE(m_stampanti.documenti[0].impostazioni.orientamento, 1);
}

// A printer name and language texts that look like markup show as they are written.
void TstFrmStampa::nomiETestiComeScritti()
{
    // The markup name is used for a new default printer and, through a language file written in a
    // temporary folder, for a label caption, a tooltip and text 0012.
    const QString markup = windowtesting::markupName();
    m_stampanti.aggiungi(markup);
    m_stampanti.nomePredefinita = markup;
    QTemporaryDir cartella;
    const QString file = cartella.filePath("Markup.lng");
    for (const char *chiave : {"zLabel1.Caption", "cmdOrigine.ToolTipText"})
        QVERIFY(WriteIni(file, "frmStampa", chiave, markup));
    QVERIFY(WriteIni(file, "Strings", "0012", markup));
    // The program-wide language folder and language are saved here and put back after mnuStampa,
    // before any QVERIFY outside the callback can end the test.
    const QString primaCartella = languageFolder();
    const QString primaLingua = CurrentLanguage();
    setLanguageFolder(cartella.path());
    setCurrentLanguage("Markup");
    m_stampa->setLingua(linguaDelProgramma());

    AllApertura apertura(*m_stampa, [&] {
        FormWidget *w = m_stampa->widget();
        auto *stampanti = qobject_cast<QComboBox *>(controllo("cboPrinterNames"));
        QCOMPARE(stampanti->currentText(), markup);
        // No red pixels in the list means the name was drawn as plain text and not as markup.
        QCOMPARE(windowtesting::redPixels(stampanti), 0);
        auto *etichetta = qobject_cast<QLabel *>(controllo("zLabel1"));
        QCOMPARE(windowtesting::plainText(etichetta), markup);
        QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("frmStampa-markup")));
        // The tooltip is read from the label actually shown, so a text interpreted as markup would
        // differ from the name.
        QLabel *suggerimento = windowtesting::showToolTip(controllo("cmdOrigine"));
        QVERIFY(suggerimento);
        QCOMPARE(windowtesting::shownText(suggerimento), markup);
        QToolTip::hideText();

        // The enlarged page's tooltip, a text of the language's own.
        QTest::mouseClick(qobject_cast<PictureBox *>(controllo("picPreview"))->clientArea(),
                          Qt::LeftButton);
        auto *paginaZoom = qobject_cast<PictureBox *>(controllo("picPreviewZoom"));
        // The pointer is moved over the enlarged page first, since its language tooltip appears
        // only after a move (see zoom).
        QTest::mouseMove(w->windowHandle(), paginaZoom->clientArea()->mapTo(w, QPoint(5, 5)));
        suggerimento = windowtesting::showToolTip(paginaZoom);
        QVERIFY(suggerimento);
        QCOMPARE(windowtesting::shownText(suggerimento), markup);
        QCOMPARE(windowtesting::redPixels(suggerimento), 0);
        QToolTip::hideText();
        QTest::mouseClick(paginaZoom->clientArea(), Qt::LeftButton);

        QString titolo;
        // Reads the properties dialog's title while it is modal, then cancels so nothing changes.
        // The title joins "Proprietà - " and the printer name.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<DialogoProprieta *>(QApplication::activeModalWidget());
            QVERIFY(d);
            titolo = d->windowTitle();
            d->reject();
        });
        QTest::mouseClick(pulsante("cmdProprieta"), Qt::LeftButton);
        QCOMPARE(titolo, QString::fromUtf8("Proprietà - ") + markup);
        QTest::mouseClick(pulsante("cmdChiudi"), Qt::LeftButton);
    });
    m_prova->mnuStampa(*m_stampa);
    // Restored before checking eseguite(), so a failed run does not leave the language of later
    // tests changed.
    setLanguageFolder(primaCartella);
    setCurrentLanguage(primaLingua);
    QVERIFY(apertura.eseguite());
}

QTEST_MAIN(TstFrmStampa)
#include "tst_frmstampa.moc"
