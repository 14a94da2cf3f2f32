/*
 * Tests SessioneStampante against a fake set of printers. init rebuilds the set before every test:
 * Ufficio, a colour printer with an A4 sheet that is the default, and Bianconero, a monochrome
 * printer with a smaller sheet. Each session opens a printer with ApriStampante, and its
 * impostazioni are then what that printer accepted. misureDelFoglio changes m_stampanti after
 * opening, and MisureFoglio still sees the change.
 */
#include "printpreview/core/sessionestampante.h"
#include "printpreview/tests/fakestampanti.h"

#include <QTest>

// The open printer and the settings that travel with it.
class TstSessioneStampante : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void apreLaPredefinita();
    void nessunaPredefinita();
    void stampanteSconosciuta();
    void orientamentoSegueLaStampante();
    void misureDelFoglio();
    void proprietaScelteApplicate();

private:
    StampantiFinte m_stampanti;
};

void TstSessioneStampante::init()
{
    m_stampanti = StampantiFinte();
    // Ufficio's upright sheet is 203 × 287; in landscape MisureFoglio reports it as 287 × 203. A4
    // is the paper it keeps when asked for one it lacks.
    m_stampanti.aggiungi("Ufficio", {{203, 287}, true, {QPageSize(QPageSize::A4)}, true});
    // Bianconero starts from StampanteFinta's defaults, with colour off and a smaller upright
    // sheet.
    StampanteFinta bn;
    bn.colore = false;
    bn.foglioVerticale = {190, 277};
    m_stampanti.aggiungi("Bianconero", bn);
    // Without this name, ApriStampante with an empty name has nothing to open, as
    // nessunaPredefinita checks.
    m_stampanti.nomePredefinita = "Ufficio";
}

void TstSessioneStampante::apreLaPredefinita()
{
    SessioneStampante s(m_stampanti);
    QString nome;
    // An empty name asks for the default printer, and ApriStampante writes back the name it
    // opened.
    QCOMPARE(s.ApriStampante(nome), SessioneStampante::Apertura::Ok);
    QCOMPARE(nome, QString("Ufficio"));
    QVERIFY(s.aperta());
    // The printer answered with its own values for what was not given.
    QCOMPARE(s.impostazioni().orientamento, 1);
    QCOMPARE(s.impostazioni().colore, 2);
}

void TstSessioneStampante::nessunaPredefinita()
{
    m_stampanti.nomePredefinita.clear();
    SessioneStampante s(m_stampanti);
    QString nome;
    QCOMPARE(s.ApriStampante(nome), SessioneStampante::Apertura::NessunaPredefinita);
    QVERIFY(!s.aperta());
    // With nothing open, settings cannot be applied to any printer, not even one that exists.
    QVERIFY(!s.ApplicaImpostazioni("Ufficio"));
}

void TstSessioneStampante::stampanteSconosciuta()
{
    SessioneStampante s(m_stampanti);
    QString nome = "Ufficio";
    s.ApriStampante(nome);
    nome = "Sparita";
    // A name not in the set fails and closes the session, even though Ufficio was open before.
    QCOMPARE(s.ApriStampante(nome), SessioneStampante::Apertura::NonApribile);
    QVERIFY(!s.aperta());
}

void TstSessioneStampante::orientamentoSegueLaStampante()
{
    SessioneStampante s(m_stampanti);
    QString nome = "Ufficio";
    s.ApriStampante(nome);
    // The choice goes into the session's own settings and is pushed to Ufficio before switching
    // printers.
    s.impostazioni().orientamento = 2;
    QVERIFY(s.ApplicaImpostazioni(nome));
    nome = "Bianconero";
    // Opening another printer carries the orientation over.
    QCOMPARE(s.ApriStampante(nome), SessioneStampante::Apertura::Ok);
    QCOMPARE(s.impostazioni().orientamento, 2);
    // Colour is what this printer does not do: it answers monochrome.
    QCOMPARE(s.impostazioni().colore, 1);
}

void TstSessioneStampante::misureDelFoglio()
{
    SessioneStampante s(m_stampanti);
    int w = 0, h = 0, o = 0;
    // An empty name with nothing open fails and sets all three outputs to -1.
    QVERIFY(!s.MisureFoglio("", w, h, o));
    QCOMPARE((QList<int>{w, h, o}), (QList<int>{-1, -1, -1}));

    QString nome = "Ufficio";
    // Orientation set before opening survives the open. With 2, the upright 203 × 287 sheet is
    // reported as 287 wide and 203 high.
    s.impostazioni().orientamento = 2;
    s.ApriStampante(nome);
    QVERIFY(s.MisureFoglio(nome, w, h, o));
    QCOMPARE((QList<int>{w, h, o}), (QList<int>{287, 203, 2}));

    // The printer loses its device after opening. The measures then fail with 0 × 0, unlike the -1
    // given for no printer, and no device context opens.
    m_stampanti.stampanti["Ufficio"].dispositivo = false;
    QVERIFY(!s.MisureFoglio(nome, w, h, o));
    QCOMPARE((QList<int>{w, h}), (QList<int>{0, 0}));
    QVERIFY(!s.ApriDCStampante(nome));
}

void TstSessioneStampante::proprietaScelteApplicate()
{
    SessioneStampante s(m_stampanti);
    QString nome = "Ufficio";
    s.ApriStampante(nome);
    // Starting from a copy of the current settings keeps every field not changed here.
    ImpostazioniStampante scelte = s.impostazioni();
    scelte.orientamento = 2;
    scelte.copie = 3;
    scelte.carta = QPageSize(QPageSize::A3); // not this printer's: it keeps its own
    // Orientation and copies are taken as given; a paper this printer lacks is replaced by its own
    // A4.
    s.ProprietaConfermate(nome, scelte);
    QCOMPARE(s.impostazioni().orientamento, 2);
    QCOMPARE(s.impostazioni().copie, 3);
    QCOMPARE(s.impostazioni().carta, QPageSize(QPageSize::A4));
}

QTEST_GUILESS_MAIN(TstSessioneStampante)
#include "tst_sessionestampante.moc"
