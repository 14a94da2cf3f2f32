// Vascorel2 run for real: the pictures to remember stay on the screen for the whole display
// time, counted from when they are first drawn, at the first display of a game and again after
// a wrong answer, with the shipped pictures and with a teacher's photos.
//
// Each display is timed from the screen alone, as a child sees it, and only ever from below:
// from the last look that did not show the row yet to the first look that shows it emptied. A
// busy machine only makes the looks slower, and so the time measured longer, never shorter.

#include "closequestion.h"
#include "realprogram.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <functional>
#include <optional>

namespace {

using P = RealProgram;

// The games' background, "Azzurro Chiaro", where the settings leave it.
const QColor kSfondo(0xC0, 0xFF, 0xFF);

// Photo k of a teacher's, 4000 x 3000, in one colour of its own.
QByteArray photo(int k)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((k - 1) * 18, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 75);
    return bytes;
}

bool nero(QRgb c)
{
    return (c & 0xFFFFFF) == 0;
}

// The frames of the picture controls on the screen whose top lies in `righe`: rectangles of a
// thin black line, at least 60 pixels a side. Read line by line: the looks must come fast.
QList<QRect> riquadri(const QImage &schermo, std::pair<int, int> righe)
{
    constexpr int kLato = 60;
    const QImage s = schermo.convertToFormat(QImage::Format_RGB32);
    const auto px = [&](int x, int y) {
        return reinterpret_cast<const QRgb *>(s.constScanLine(y))[x];
    };
    QList<QRect> trovati;
    for (int y = std::max(1, righe.first); y < std::min(righe.second, s.height() - kLato); ++y) {
        const auto *linea = reinterpret_cast<const QRgb *>(s.constScanLine(y));
        const auto *sopra = reinterpret_cast<const QRgb *>(s.constScanLine(y - 1));
        for (int x = 1; x < s.width() - kLato; ++x) {
            // A top left corner: black, with nothing black above or to its left.
            if (!nero(linea[x]) || nero(sopra[x]) || nero(linea[x - 1]))
                continue;
            int destra = x;
            while (destra + 1 < s.width() && nero(linea[destra + 1]))
                ++destra;
            int basso = y;
            while (basso + 1 < s.height() && nero(px(x, basso + 1)))
                ++basso;
            if (destra - x < kLato || basso - y < kLato)
                continue;
            bool chiuso = true;
            for (int yy = y; yy <= basso && chiuso; ++yy)
                chiuso = nero(px(destra, yy));
            const auto *fondo = reinterpret_cast<const QRgb *>(s.constScanLine(basso));
            for (int xx = x; xx <= destra && chiuso; ++xx)
                chiuso = nero(fondo[xx]);
            if (chiuso)
                trovati.append(QRect(QPoint(x, y), QPoint(destra, basso)));
            x = destra;
        }
    }
    std::sort(trovati.begin(), trovati.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
    return trovati;
}

// The inside of `riquadro` shows a picture: less than half of it is the bare background.
bool disegnato(const QImage &schermo, const QRect &riquadro)
{
    const QImage s = schermo.convertToFormat(QImage::Format_RGB32);
    const QRect dentro = riquadro.adjusted(2, 2, -2, -2);
    const QRgb fondo = kSfondo.rgb();
    int sfondo = 0;
    int tutti = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); y += 2) {
        const auto *linea = reinterpret_cast<const QRgb *>(s.constScanLine(y));
        for (int x = dentro.left(); x <= dentro.right(); x += 2) {
            const QRgb c = linea[x];
            sfondo += std::abs(qRed(c) - qRed(fondo)) + std::abs(qGreen(c) - qGreen(fondo)) +
                          std::abs(qBlue(c) - qBlue(fondo)) <
                      12;
            ++tutti;
        }
    }
    return sfondo * 2 < tutti;
}

// The frames of the row to remember: those in the upper part of the screen (the picture to
// remember, or the sequence), left to right.
QList<QRect> riga(const QImage &schermo)
{
    return riquadri(schermo, {0, schermo.height() * 45 / 100});
}

// The frames of the choices: those below the row, left to right.
QList<QRect> scelte(const QImage &schermo)
{
    return riquadri(schermo, {schermo.height() * 45 / 100, schermo.height()});
}

// A band across the row to remember, through the middle of the frames of both games on a
// screen of 1024 x 768: read alone, it comes many times faster than the whole screen.
const QRect kBanda(0, 200, 1024, 40);

// Some picture of the row shows in `banda`: between two black lines down the whole band (the
// sides of a frame), at least 60 pixels apart, less than half is the bare background.
bool rigaMostrata(const QImage &banda)
{
    QList<int> lati;
    for (int x = 0; x < banda.width(); ++x) {
        bool linea = true;
        for (int y = 0; y < banda.height() && linea; ++y)
            linea = nero(banda.pixel(x, y));
        if (linea)
            lati.append(x);
    }
    for (int i = 1; i < lati.size(); ++i) {
        if (lati[i] - lati[i - 1] > 60 &&
            disegnato(banda, QRect(lati[i - 1], -2, lati[i] - lati[i - 1] + 1, banda.height() + 4)))
            return true;
    }
    return false;
}

// The mean colour of the middle of `riquadro`.
QColor mezzo(const QImage &schermo, const QRect &riquadro)
{
    const QImage parte = schermo.copy(QRect(riquadro.center() - QPoint(20, 20), QSize(40, 40)));
    return parte.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

int distanza(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// One display timed on the screen, from looks taken as fast as the screen gives them.
struct Visione
{
    qint64 almeno = -1; // at least this long, in ms
    QImage mostrata;    // the whole screen once the row's first picture showed
};

// Looks at the screen, does `azione` once a look shows no row, and goes on looking until the
// row has been shown and then emptied: how long it stayed, at least. Nothing when the first look
// shows a row, or when the row does not come and go within the suite's patience.
std::optional<Visione> cronometra(P &programma, const std::function<void()> &azione)
{
    QElapsedTimer orologio;
    orologio.start();
    if (rigaMostrata(programma.screenshot(kBanda)))
        return std::nullopt;
    qint64 ultimaSenza = 0; // when the last look without the row was asked for
    azione();
    std::optional<Visione> v;
    while (orologio.elapsed() < P::kPatienceMs) {
        // The band alone, but for the whole screen while the row's first picture is awaited.
        const bool intero = v && v->mostrata.isNull();
        const qint64 chiesta = orologio.elapsed();
        const QImage schermo = programma.screenshot(intero ? QRect() : kBanda);
        const qint64 avuta = orologio.elapsed();
        if (rigaMostrata(intero ? schermo.copy(kBanda) : schermo)) {
            if (!v) {
                v = Visione{};
            } else if (intero) {
                const QRect primo = riga(schermo).value(0);
                if (!primo.isEmpty() && disegnato(schermo, primo))
                    v->mostrata = schermo;
            }
        } else if (v) {
            v->almeno = avuta - ultimaSenza;
            return v;
        } else {
            ultimaSenza = chiesta;
        }
    }
    return std::nullopt;
}

} // namespace

class TestTempoVisione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rigaPerTuttoIlTempo_data();
    void rigaPerTuttoIlTempo();
};

void TestTempoVisione::rigaPerTuttoIlTempo_data()
{
    QTest::addColumn<bool>("foto");
    QTest::addColumn<int>("velocita");
    QTest::newRow("shipped pictures, speed 1") << false << 1;
    QTest::newRow("a teacher's photos, speed 3") << true << 3;
}

// "Ricordare due" and "Sequenza cinque", each at its first display and after a wrong answer.
void TestTempoVisione::rigaPerTuttoIlTempo()
{
    QFETCH(bool, foto);
    QFETCH(int, velocita);
    QHash<QString, QByteArray> file;
    for (int k = 1; foto && k <= 20; ++k)
        file.insert(QStringLiteral("archiviimmagini/2/%1.jpg").arg(k), photo(k));
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), withFiles(file));
    QVERIFY(programma.isStarted());
    auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);

    // The settings, by keys: the speed, and the photos' archive.
    programma.press({{P::kTab}, {P::kSpace}});
    const auto impostazioni = programma.waitForNextForm(menu->id);
    QVERIFY(impostazioni);
    programma.press({{0xff50}}); // Home: speed 1
    for (int v = 1; v < velocita; ++v)
        programma.press({{P::kRight}});
    if (foto)
        programma.press({{P::kTab}, {P::kRight}});
    menu = closeAndSayYes(programma, *impostazioni);
    QVERIFY(menu);
    const qint64 durata = velocita * 300;

    // From the menu's first button, "Esci": two Tabs to "Ricordare due", seven to "Sequenza
    // cinque".
    for (const int tab : {2, 7}) {
        const bool sequenza = tab == 7;
        const QString gioco =
            sequenza ? QStringLiteral("Sequenza cinque") : QStringLiteral("Ricordare due");
        QList<P::Key> tasti(tab, P::Key{P::kTab});
        tasti.append(P::Key{P::kSpace});
        const auto prima = cronometra(programma, [&] { programma.press(tasti); });
        QVERIFY2(prima, qPrintable(gioco + ": the first display never showed and ended"));
        QVERIFY2(prima->almeno >= durata,
                 qPrintable(QStringLiteral("%1: the first display stayed %2 ms, not %3")
                                .arg(gioco)
                                .arg(prima->almeno)
                                .arg(durata)));
        const auto finestra = programma.waitForNextForm(menu->id);
        QVERIFY(finestra);

        // A wrong answer: a choice that is not the row's first picture.
        QVERIFY2(!prima->mostrata.isNull(), qPrintable(gioco + ": the row's first never showed"));
        const QRect primo = riga(prima->mostrata).value(0);
        QVERIFY(!primo.isEmpty());
        const QColor atteso = mezzo(prima->mostrata, primo);
        QList<QRect> possibili;
        QVERIFY(programma.waitFor([&](const QList<P::Window> &) {
            const QImage schermo = programma.screenshot();
            possibili = scelte(schermo);
            if (possibili.size() != (sequenza ? 5 : 2))
                return false;
            for (const QRect &r : possibili) {
                if (!disegnato(schermo, r))
                    return false;
            }
            std::sort(possibili.begin(), possibili.end(), [&](QRect a, QRect b) {
                return distanza(mezzo(schermo, a), atteso) > distanza(mezzo(schermo, b), atteso);
            });
            return true;
        }));
        // The one least like the row's first.
        const auto dopo =
            cronometra(programma, [&] { programma.click(*finestra, possibili.first().center()); });
        QVERIFY2(dopo, qPrintable(gioco + ": the display after a wrong answer never came"));
        QVERIFY2(dopo->almeno >= durata,
                 qPrintable(QStringLiteral("%1: after a wrong answer the row stayed %2 ms, not %3")
                                .arg(gioco)
                                .arg(dopo->almeno)
                                .arg(durata)));
        menu = closeAndSayYes(programma, *finestra);
        QVERIFY(menu);
    }
}

QTEST_GUILESS_MAIN(TestTempoVisione)
#include "tst_tempovisione.moc"
