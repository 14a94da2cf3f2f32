#include "printpreview/tests/fakestampanti.h"
#include "printpreview/tests/finestraprova.h"
#include "printpreview/ui/stampafinestra.h"

#include <QTest>

// A window printed whole on the default printer, landscape, as the fixed-grid maze does.
class TstStampaFinestra : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void allaSuaGrandezza();
    void ridottaAlFoglio();
    void senzaStampante();

private:
    StampantiFinte m_stampanti;
};

void TstStampaFinestra::init()
{
    FormManager::setQuitWhenLastUnloaded(false);
    m_stampanti = StampantiFinte();
    m_stampanti.aggiungi("Ufficio");
    m_stampanti.nomePredefinita = "Ufficio";
}

void TstStampaFinestra::allaSuaGrandezza()
{
    FinestraProva prova;
    prova.show();
    QVERIFY(StampaFinestra(prova.widget(), "Trivanti", m_stampanti));
    QCOMPARE(m_stampanti.documenti.size(), 1);
    const DocumentoFinto &doc = m_stampanti.documenti[0];
    QCOMPARE(doc.titolo, QString("Trivanti"));
    QCOMPARE(doc.impostazioni.orientamento, 2);
    // 440 pixels at 96 per inch are 116.4 mm: 1164 pixels of this printer.
    const QSize client = prova.widget()->clientArea()->size();
    const QSize atteso(qRound(client.width() * 254.0 / 96), qRound(client.height() * 254.0 / 96));
    QCOMPARE(doc.disegni, QList<QRect>{QRect(QPoint(0, 0), atteso)});
    QVERIFY(doc.completato);
}

void TstStampaFinestra::ridottaAlFoglio()
{
    QWidget grande;
    grande.resize(2000, 500);
    QVERIFY(StampaFinestra(&grande, "Trivanti", m_stampanti));
    QCOMPARE(m_stampanti.documenti.size(), 1);
    // The width fills the 287 mm of the landscape sheet, the height follows.
    QCOMPARE(m_stampanti.documenti[0].disegni, QList<QRect>{QRect(0, 0, 2870, 718)});
}

void TstStampaFinestra::senzaStampante()
{
    m_stampanti.nomePredefinita.clear();
    FinestraProva prova;
    prova.show();
    QVERIFY(!StampaFinestra(prova.widget(), "Trivanti", m_stampanti));
    QVERIFY(m_stampanti.documenti.isEmpty());
}

QTEST_MAIN(TstStampaFinestra)
#include "tst_stampafinestra.moc"
