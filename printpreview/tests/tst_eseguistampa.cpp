/*
 * Drives EseguiStampa against StampantiFinte. It checks that each copy becomes its own completed
 * one-page document, and that each failure gives the expected message and leaves the recorded
 * documents as expected. init runs before every test: it resets the fake printers, adds the
 * printer Ufficio and captures a 4 × 3 red picture into m_immagine.
 */
#include "printpreview/core/eseguistampa.h"
#include "printpreview/tests/fakestampanti.h"

#include <QTest>

// The print job over a recording printer: one document of one page a copy, and its failures.
class TstEseguiStampa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void treCopieTreDocumenti();
    void nessunaCopiaNonEUnSuccesso_data();
    void nessunaCopiaNonEUnSuccesso();
    void startDocFallito();
    void paginaFallitaChiudeIlLavoro();
    void senzaDispositivo();
    void messaggioFinale();

private:
    StampantiFinte m_stampanti;
    ImmagineCatturata m_immagine;
    // Target rectangle in device pixels; each document's single drawing must land exactly on it.
    const RettangoloStampa m_px{10, 20, 300, 200};
};

void TstEseguiStampa::init()
{
    // Replaced wholesale so that documents and result fields from an earlier test never leak in.
    m_stampanti = StampantiFinte();
    m_stampanti.aggiungi("Ufficio");
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QCOMPARE(m_immagine.cattura(img), ImmagineCatturata::Esito::Ok);
}

void TstEseguiStampa::treCopieTreDocumenti()
{
    // Empty settings have orientation 0, so the fake device keeps its portrait area.
    auto dc = m_stampanti.dispositivo("Ufficio", {});
    const EsitoStampa esito = EseguiStampa(dc.get(), m_immagine, m_px, 3, "Trivanti");
    QVERIFY(esito.ok);
    QCOMPARE(m_stampanti.documenti.size(), 3);
    for (const DocumentoFinto &d : std::as_const(m_stampanti.documenti)) {
        QCOMPARE(d.titolo, QString("Trivanti"));
        QCOMPARE(d.disegni, QList<QRect>{QRect(10, 20, 300, 200)});
        QVERIFY(d.completato);
    }
    // The picture stays for a further print.
    QVERIFY(m_immagine.haMemoria());
}

void TstEseguiStampa::nessunaCopiaNonEUnSuccesso_data()
{
    QTest::addColumn<long long>("copie");
    QTest::newRow("zero") << 0LL;
    QTest::newRow("negative") << -2LL;
}

void TstEseguiStampa::nessunaCopiaNonEUnSuccesso()
{
    QFETCH(long long, copie);
    auto dc = m_stampanti.dispositivo("Ufficio", {});
    const EsitoStampa esito = EseguiStampa(dc.get(), m_immagine, m_px, copie, "Trivanti");
    QVERIFY(!esito.ok);
    // The message echoes the count as given, for example -2, and ends in CR LF.
    QCOMPARE(esito.messaggio, QString("Numero di copie non valido: %1\r\n").arg(copie));
    QVERIFY(m_stampanti.documenti.isEmpty());
}

void TstEseguiStampa::startDocFallito()
{
    // Makes iniziaDocumento return -1 before recording anything, so the job fails at its first
    // copy.
    m_stampanti.risultatoInizio = -1;
    auto dc = m_stampanti.dispositivo("Ufficio", {});
    const EsitoStampa esito = EseguiStampa(dc.get(), m_immagine, m_px, 2, "Trivanti");
    QVERIFY(!esito.ok);
    QCOMPARE(esito.messaggio, QString("Errore di StartDoc.\r\n"));
}

void TstEseguiStampa::paginaFallitaChiudeIlLavoro()
{
    m_stampanti.risultatoFinePagina = 0;
    auto dc = m_stampanti.dispositivo("Ufficio", {});
    const EsitoStampa esito = EseguiStampa(dc.get(), m_immagine, m_px, 3, "Trivanti");
    QVERIFY(!esito.ok);
    // In the expected message, R2 = 3 equals the rows the fake's disegna reports for the 3-row
    // picture, and R3 = 0 is the page-end result set above.
    QCOMPARE(esito.messaggio,
             QString("Stampa interrotta.\r\nR1 = 1\r\nR2 = 3\r\nR3 = 0\r\nR4 = 0\r\n"));
    // The first copy's document is ended as a failure, and no other copy starts.
    QCOMPARE(m_stampanti.documenti.size(), 1);
    QVERIFY(m_stampanti.documenti[0].annullato);
    QVERIFY(!m_stampanti.documenti[0].completato);
}

void TstEseguiStampa::senzaDispositivo()
{
    EsitoStampa esito = EseguiStampa(nullptr, m_immagine, m_px, 1, "Trivanti");
    QVERIFY(!esito.ok);
    QCOMPARE(esito.messaggio, QString("prhDC = 0\r\n"));

    auto dc = m_stampanti.dispositivo("Ufficio", {});
    // With a device present but the picture released, the message names the device by its number
    // instead of 0.
    m_immagine.rilascia();
    esito = EseguiStampa(dc.get(), m_immagine, m_px, 1, "Trivanti");
    QCOMPARE(esito.messaggio, QString("prhDC = %1\r\n").arg(dc->numero()));
    QVERIFY(dc->numero() > 0);
    QVERIFY(m_stampanti.documenti.isEmpty());
}

void TstEseguiStampa::messaggioFinale()
{
    // The final message puts the second text on its own line, then a fixed error-code line, and
    // ends with a last line that has no CR LF.
    QCOMPARE(messaggioErroreStampa("Errore di StartDoc.\r\n", "Stampa non riuscita."),
             QString("Errore di StartDoc.\r\nStampa non riuscita.\r\nCodice di errore = 482\r\n"
                     "Errore della stampante"));
}

QTEST_GUILESS_MAIN(TstEseguiStampa)
#include "tst_eseguistampa.moc"
