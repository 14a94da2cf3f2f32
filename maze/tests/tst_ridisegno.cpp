#include "maze/core/disegnolabirinto.h"
#include "maze/core/percorso.h"
#include "maze/core/trivanti.h"
#include "maze/ui/superficiepicturebox.h"

#include "forms/picturebox.h"
#include "twips.h"
#include "vbcolor.h"

#include <QTest>

#include <memory>
#include <random>

using namespace trivanti;

namespace {

// The picture box with no memory of what changed: every step draws the whole path again.
struct SenzaMemoria final : Superficie
{
    explicit SenzaMemoria(PictureBox *b) : quadro(b) {}
    void setDrawWidth(int pixel) override { quadro->setDrawWidth(pixel); }
    void line(int x1, int y1, int x2, int y2, long long c) override
    {
        quadro->line(x1, y1, x2, y2, vb::toQColor(c));
    }
    void box(int x1, int y1, int x2, int y2, long long c) override
    {
        quadro->box(x1, y1, x2, y2, vb::toQColor(c));
    }
    PictureBox *quadro;
};

// The path on a picture of 5 x 6 cells; `parti`: through the window's own surface, which
// tells what changed.
struct Disegno
{
    Disegno(const Trivanti &stato, bool parti) : percorso(stato)
    {
        box.resize(420, 330);
        if (parti)
            superficie = std::make_unique<SuperficiePictureBox>(&box);
        else
            superficie = std::make_unique<SenzaMemoria>(&box);
        const Geometria g =
            calcolaGeometria(twips::fromPixels(box.width()), twips::fromPixels(box.height()), 5, 6);
        percorso.geometria = g;
        ImpostaSpessori(percorso.spessori, g.LatoCasella, stato.Spessore, twips::perPixel());
        percorso.geometria.SpessoreMuri = percorso.spessori.SpessoreMuri;
        percorso.twipsPerPixel = twips::perPixel();
        percorso.superficie = superficie.get();
        percorso.PuntoAttualeX = g.OrigineX + g.LatoCasella / 2;
        percorso.PuntoAttualeY = g.OrigineY + g.LatoCasella / 2;
        percorso.InserisciPartenza();
    }

    PictureBox box;
    std::unique_ptr<Superficie> superficie;
    Percorso percorso;
};

} // namespace

// The path drawn again after each step only where the picture changed gives, pixel for pixel,
// the picture of the whole path drawn again, whatever else was drawn between the steps.
class TestRidisegno : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comeIlDisegnoCompleto_data()
    {
        QTest::addColumn<bool>("casella");
        QTest::addColumn<int>("spessore");
        QTest::newRow("lines") << false << 3;
        QTest::newRow("thick lines") << false << 6;
        QTest::newRow("whole cells") << true << 3;
    }

    void comeIlDisegnoCompleto()
    {
        QFETCH(bool, casella);
        QFETCH(int, spessore);
        Trivanti stato;
        stato.ColoraCasella = casella;
        stato.Spessore = spessore;
        Disegno parti(stato, true);
        Disegno tutto(stato, false);
        QCOMPARE(parti.box.image(), tutto.box.image());

        std::mt19937 caso(17);
        int riga = 1, colonna = 1;
        const int L = parti.percorso.geometria.LatoCasella;
        for (int i = 0; i < 400; ++i) {
            static constexpr int dr[4] = {-1, 0, 1, 0};
            static constexpr int dc[4] = {0, 1, 0, -1};
            int k = 0;
            do {
                k = static_cast<int>(caso() % 4);
            } while (riga + dr[k] < 1 || riga + dr[k] > 5 || colonna + dc[k] < 1 ||
                     colonna + dc[k] > 6);
            riga += dr[k];
            colonna += dc[k];
            const int altro = static_cast<int>(caso() % 8);
            for (Disegno *d : {&parti, &tutto}) {
                Percorso &p = d->percorso;
                // What the windows draw between steps: the scanning pointer drawn and rubbed
                // out over the path, and now and then the whole picture cleared.
                if (altro < 4) {
                    d->box.setDrawWidth(1 + altro);
                    d->box.line(p.PuntoAttualeX, p.PuntoAttualeY, p.PuntoAttualeX + dc[altro] * L,
                                p.PuntoAttualeY + dr[altro] * L,
                                vb::toQColor(altro % 2 ? stato.ColoreSfondo : 0xFF00FF));
                } else if (altro == 4 && i % 50 == 0) {
                    d->box.cls();
                }
                p.PuntoSuccessivoX = p.PuntoAttualeX + dc[k] * L;
                p.PuntoSuccessivoY = p.PuntoAttualeY + dr[k] * L;
                p.ColoreTratto = k % 2 ? stato.ColorePercorso : stato.ColoreRitorno;
                p.aggiungiTratto();
            }
            QVERIFY2(parti.box.image() == tutto.box.image(), qPrintable(QString::number(i)));
        }
    }
};

QTEST_MAIN(TestRidisegno)
#include "tst_ridisegno.moc"
