#include "gapfill/core/scheda.h"
#include "gapfill/tests/ambientelacunetto.h"
#include "gapfill/ui/formstampa.h"

#include "cupsprova.h"
#include "fonts.h"
#include "realprogram.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace lacunetto;

// The worksheet printed for real: through CUPS and its PDF printer, or with no printer at all.
class TestStampaCupsLacunetto : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteLacunetto> a;

    QPushButton *stampa()
    {
        return qobject_cast<QPushButton *>(
            a->app->window<FormStampa>().widget()->control(QStringLiteral("btnCD")));
    }
    MultiLineTextBox *foglio()
    {
        return qobject_cast<MultiLineTextBox *>(
            a->app->window<FormStampa>().widget()->control(QStringLiteral("txtCD")));
    }
    // The text of the PDF the job left, laid out as printed; "" when none comes.
    static QString testoDelLavoro(int id)
    {
        QString pdf;
        const QDeadlineTimer scadenza(RealProgram::kPatienceMs);
        while ((pdf = cupsprova::pdfDelLavoro(cupsprova::cartellaCupsPdf(), id)).isEmpty() &&
               !scadenza.hasExpired())
            QTest::qWait(100);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The PDF holds `atteso` line by line. CUPS's PDF printer re-encodes the fonts, so its
    // text comes back in glyph codes of its own: the check is that one code stands for each
    // character throughout, blanks left out (the layout guesses them from the gaps). The
    // glyph it meets first gets no code at all, so that character is left out too. "" when it
    // holds; what differs otherwise.
    static QString stessoTesto(QString atteso, const QString &pdf)
    {
        const qsizetype primo = atteso.indexOf(QRegularExpression(QStringLiteral("\\S")));
        if (primo >= 0)
            atteso.remove(atteso.at(primo));
        const auto righe = [](const QString &t) {
            QStringList out;
            for (QString r : t.split(QRegularExpression(QStringLiteral("[\r\n\f]+")))) {
                r.remove(u' ');
                if (!r.isEmpty())
                    out.append(r);
            }
            return out;
        };
        const QStringList a = righe(atteso), p = righe(pdf);
        if (a.size() != p.size())
            return QStringLiteral("%1 lines printed, %2 expected").arg(p.size()).arg(a.size());
        QHash<QChar, QChar> avanti, indietro;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i).size() != p.at(i).size())
                return QStringLiteral("line %1: %2").arg(i).arg(a.at(i));
            for (qsizetype j = 0; j < a.at(i).size(); ++j) {
                const QChar x = a.at(i).at(j), y = p.at(i).at(j);
                if (avanti.value(x, y) != y || indietro.value(y, x) != x)
                    return QStringLiteral("line %1, character %2: %3").arg(i).arg(j).arg(a.at(i));
                avanti.insert(x, y);
                indietro.insert(y, x);
            }
        }
        return {};
    }
    static int pagine(int id)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"),
                {cupsprova::pdfDelLavoro(cupsprova::cartellaCupsPdf(), id)});
        p.waitForFinished();
        for (const QString &r : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
            if (r.startsWith(QStringLiteral("Pages:")))
                return r.mid(6).trimmed().toInt();
        return 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutions();
#ifndef LACUNETTO_SENZA_STAMPANTE
        if (qEnvironmentVariableIsSet("TRALVI_NO_PRINTING"))
            QSKIP("printing is switched off by TRALVI_NO_PRINTING");
        if (QPrinterInfo::defaultPrinterName().isEmpty())
            QFAIL("CUPS has no default printer: run tools/start-cups.sh first");
#endif
    }
    void init()
    {
        a = std::make_unique<AmbienteLacunetto>();
        QVERIFY(a->avvia());
        a->entra();
    }
    void cleanup()
    {
        a.reset();
    }

#ifdef LACUNETTO_SENZA_STAMPANTE
    // No printer: nothing printed, nothing said, the sheet stays.
    void senzaStampante()
    {
        a->apri(QStringLiteral("Il gatto Micio"));
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        const QString testo = foglio()->text();
        QTest::mouseClick(stampa(), Qt::LeftButton);
        QVERIFY(a->env.messages.isEmpty());
        QCOMPARE(foglio()->text(), testo);
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }
#else
    // A test's sheet: the name, the score and the marks, lines wrapped at 78.
    void verifica()
    {
        a->apri(QStringLiteral("Il gatto Micio"));
        a->verificaConDueErrori();
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        const int prima = cupsprova::ultimoLavoro();
        QTest::mouseClick(stampa(), Qt::LeftButton);
        const QList<int> lavori = cupsprova::attendiLavori(prima, QStringLiteral("Lacunetto"), 1);
        QCOMPARE(lavori.size(), 1);
        // The final sheet, with the name, the score and the marks, wrapped at 78.
        const QString finale = foglio()->text();
        QVERIFY(finale.contains(QStringLiteral("Anna\r\n")));
        QVERIFY(finale.contains(QStringLiteral("Risposte esatte: 7 su 9")));
        QVERIFY(finale.contains(QStringLiteral("****cane")));
        QCOMPARE(stessoTesto(WrapText(finale, 78), testoDelLavoro(lavori.at(0))), QString());
        QCOMPARE(pagine(lavori.at(0)), 1);
        QVERIFY(a->env.messages.isEmpty());
    }

    // A long practice sheet, edited by the teacher: wrapped at 78 and printed on two pages.
    void foglioLungo()
    {
        a->apri(QStringLiteral("Le stagioni"));
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        QString lungo;
        for (int i = 0; i < 90; ++i)
            lungo += QStringLiteral("riga%1 ").arg(i, 3, 10, QLatin1Char('0')).repeated(12) +
                     QStringLiteral("\r\n");
        foglio()->setText(lungo);
        const int prima = cupsprova::ultimoLavoro();
        QTest::mouseClick(stampa(), Qt::LeftButton);
        const QList<int> lavori = cupsprova::attendiLavori(prima, QStringLiteral("Lacunetto"), 1);
        QCOMPARE(lavori.size(), 1);
        QVERIFY(pagine(lavori.at(0)) >= 2);
        // Twelve words of eight characters do not fit 78: each line breaks after nine.
        const QString avvolto = WrapText(lungo, 78);
        QVERIFY(
            avvolto.startsWith(QStringLiteral("riga000 ").repeated(9) + QStringLiteral("\r\n")));
        QCOMPARE(stessoTesto(avvolto, testoDelLavoro(lavori.at(0))), QString());
    }

    // The whole program in one go: the name, a sample solved with the buttons, a test with two
    // wrong answers printed, English chosen, and "Esci" answered Yes.
    void daCapoAFondo()
    {
        a->apri(QStringLiteral("Il gatto Micio"));
        while (QPushButton *b = a->bottoneGiusto())
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(a->esercizio().FilledCount(), a->esercizio().HoleCount());
        QCOMPARE(a->pannello(1), QStringLiteral("Esatti: 9"));

        a->voce(QStringLiteral("mnuVerifica"))->trigger();
        QTest::mouseClick(a->bottoneGiusto(), Qt::LeftButton);
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);
        QTest::mouseClick(a->bottoneSbagliato(), Qt::LeftButton);
        a->voce(QStringLiteral("mnuStampa"))->trigger();
        const int prima = cupsprova::ultimoLavoro();
        QTest::keyClick(stampa(), Qt::Key_Space);
        const QList<int> lavori = cupsprova::attendiLavori(prima, QStringLiteral("Lacunetto"), 1);
        QCOMPARE(lavori.size(), 1);
        const QString finale = foglio()->text();
        QVERIFY(finale.contains(QStringLiteral("Anna\r\n")));
        QVERIFY(finale.contains(QStringLiteral("Risposte esatte: 1 su 9")));
        QCOMPARE(finale.count(QStringLiteral("****")), 2);
        QCOMPARE(stessoTesto(WrapText(finale, 78), testoDelLavoro(lavori.at(0))), QString());
        QTest::mouseClick(
            qobject_cast<QPushButton *>(
                a->app->window<FormStampa>().widget()->control(QStringLiteral("BottoneEsci"))),
            Qt::LeftButton);

        qobject_cast<QAction *>(a->ctl(QStringLiteral("mnuLanguage"), 0))->trigger();
        QCOMPARE(a->voce(QStringLiteral("mnuEsci"))->text(), QStringLiteral("Exit"));
        a->env.msgBoxAnswer = vb::vbYes;
        a->voce(QStringLiteral("mnuEsci"))->trigger();
        QCOMPARE(a->env.quitRequests, 1);
        QVERIFY(
            QFile::exists(paths::join(a->env.settingsRoot(), QStringLiteral("lacunetto2.ini"))));
    }
#endif
};

QTEST_MAIN(TestStampaCupsLacunetto)
#include "tst_stampacups.moc"
