#include "gapfill/tests/ambientelacunetto.h"

#include "gapfill/ui/commdlgs.h"
#include "realprogram.h"
#include "textcodec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

using namespace lacunetto;

// What comes from outside the program (the child's name, a text file's name, title and words)
// shows as it is written, even when it looks like markup.
class TestTestoEsterno : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { a = std::make_unique<AmbienteLacunetto>(); }
    void cleanup() { a.reset(); }
    void namesTitlesAndWordsShowAsWritten();
    void fileNamesInTheOpenDialog();

private:
    // A text named and titled `markup`, with one hole whose word looks like markup too.
    QString scriviTesto();
    std::unique_ptr<AmbienteLacunetto> a;
};

namespace {

const QString kParola = QStringLiteral("<b>ROSSO</b>");

} // namespace

QString TestTestoEsterno::scriviTesto()
{
    const QString markup = windowtesting::markupName();
    const QString percorso = a->testo(markup);
    const bool scritto = textcodec::writeLines(
        percorso, {markup, QStringLiteral("Il gatto #") + kParola + QStringLiteral("# dorme.")});
    return scritto ? percorso : QString();
}

void TestTestoEsterno::namesTitlesAndWordsShowAsWritten()
{
    const QString markup = windowtesting::markupName();
    QVERIFY(!scriviTesto().isEmpty());
    QVERIFY(a->avvia());
    a->entra(markup);
    a->apri(markup);
    QCOMPARE(a->esercizio().HoleCount(), 1);

    // The child's name in the status bar.
    QCOMPARE(a->pannello(3), markup);
    const QList<QLabel *> pannelli = a->barra()->findChildren<QLabel *>();
    QCOMPARE(pannelli.size(), 3);
    QCOMPARE(windowtesting::plainText(pannelli.at(2)), markup);
    // The text's title over the text, as the child sees it.
    QObject *titolo = a->ctl(QStringLiteral("Label1"));
    QCOMPARE(windowtesting::plainText(qobject_cast<QLabel *>(titolo)), markup);
    QCOMPARE(windowtesting::redPixels(qobject_cast<QWidget *>(titolo)), 0);
    // The hole's word on its button.
    QCOMPARE(a->bottone(0)->text(), kParola);
    QVERIFY(a->bottone(0)->isVisible());
    QCOMPARE(windowtesting::redPixels(a->bottone(0)), 0);
    QVERIFY(windowtesting::saveScreenshot(a->finestra().widget(),
                                          QStringLiteral("FormLacunetto-markup")));
}

void TestTestoEsterno::fileNamesInTheOpenDialog()
{
    const QString percorso = scriviTesto();
    QVERIFY(!percorso.isEmpty());
    QVERIFY(a->avvia());
    QString mostrato;
    int rossi = -1;
    QTimer::singleShot(0, this, [&] {
        auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialogo);
        auto *elenco = dialogo->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QVERIFY(elenco);
        // The folder is read in the background.
        QTRY_VERIFY_WITH_TIMEOUT(elenco->model()->rowCount(elenco->rootIndex()) > 0,
                                 RealProgram::kPatienceMs);
        for (int r = 0; r < elenco->model()->rowCount(elenco->rootIndex()); ++r) {
            const QString voce =
                elenco->model()->index(r, 0, elenco->rootIndex()).data().toString();
            if (voce.startsWith(u'<'))
                mostrato = voce;
        }
        rossi = windowtesting::redPixels(elenco);
        dialogo->reject();
    });
    ShowFileDialog(a->avvio().widget(), QStringLiteral("Open"), QFileInfo(percorso).path());
    QCOMPARE(mostrato, windowtesting::markupName() + QStringLiteral(".txt"));
    QCOMPARE(rossi, 0);
}

QTEST_MAIN(TestTestoEsterno)
#include "tst_testoesterno.moc"
