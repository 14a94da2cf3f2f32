// Pomarelle's "chi c'è in mezzo? (1)" opened from the menu with children of 3000 x 3000 and
// 4000 x 4000 pixels in gif/ (GIF files this run writes, from the shipped drawings): from the
// click to every child drawn on the screen, with the pictures read side by side on as many
// threads as the machine has cores and, in the same run, one at a time, each with the most
// memory the process held meanwhile. A timed run with a target, e.g.
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_pomarelle_figure
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_pomarelle_figure
#include "misure.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace pomarelle;

namespace {

constexpr int kVolte = 8; // openings in each way

// The LZW codes of a GIF picture, packed in the file's blocks of at most 255 bytes.
class CodiciGif
{
public:
    explicit CodiciGif(QByteArray &file) : m_file(file) {}

    void scrivi(int codice, int bit)
    {
        m_accumulo |= quint32(codice) << m_bit;
        for (m_bit += bit; m_bit >= 8; m_bit -= 8) {
            byte(char(m_accumulo & 0xff));
            m_accumulo >>= 8;
        }
    }

    void chiudi()
    {
        if (m_bit > 0)
            byte(char(m_accumulo & 0xff));
        svuota();
        m_file.append('\0');
    }

private:
    void byte(char b)
    {
        m_blocco.append(b);
        if (m_blocco.size() == 255)
            svuota();
    }

    void svuota()
    {
        if (m_blocco.isEmpty())
            return;
        m_file.append(char(m_blocco.size()));
        m_file.append(m_blocco);
        m_blocco.clear();
    }

    QByteArray &m_file;
    QByteArray m_blocco;
    quint32 m_accumulo = 0;
    int m_bit = 0;
};

void aggiungi16(QByteArray &file, int valore)
{
    file.append(char(valore & 0xff));
    file.append(char(valore >> 8));
}

// `disegno` (Format_Indexed8) as a GIF file, compressed as a drawing program saves it (Qt
// writes no GIF).
QByteArray gif(const QImage &disegno)
{
    QByteArray file("GIF89a");
    aggiungi16(file, disegno.width());
    aggiungi16(file, disegno.height());
    file.append(char(0xf7)); // a table of 256 colours follows
    file.append(2, '\0');
    const QList<QRgb> colori = disegno.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = colori.value(i);
        file.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    file.append(',');
    aggiungi16(file, 0);
    aggiungi16(file, 0);
    aggiungi16(file, disegno.width());
    aggiungi16(file, disegno.height());
    file.append('\0');
    file.append(char(8));

    constexpr int kAzzera = 256, kFine = 257, kPrimo = 258, kCodici = 4096;
    CodiciGif codici(file);
    // The code of each string followed by each colour, 0 while there is none.
    std::vector<quint16> seguito(kCodici * 256);
    int bit = 9;
    int prossimo = kPrimo;
    // After a code the reader adds a string to its table, and takes a bit more once the codes
    // it may meet next need it.
    const auto emesso = [&] {
        if (prossimo < kCodici && ++prossimo > (1 << bit) && bit < 12)
            ++bit;
    };
    codici.scrivi(kAzzera, bit);
    int stringa = -1;
    for (int y = 0; y < disegno.height(); ++y) {
        const uchar *riga = disegno.constScanLine(y);
        for (int x = 0; x < disegno.width(); ++x) {
            const int colore = riga[x];
            if (stringa < 0) {
                stringa = colore;
                continue;
            }
            quint16 &codice = seguito[std::size_t(stringa) * 256 + std::size_t(colore)];
            if (codice != 0) {
                stringa = codice;
                continue;
            }
            codici.scrivi(stringa, bit);
            if (prossimo < kCodici) {
                codice = quint16(prossimo);
                emesso();
            } else {
                codici.scrivi(kAzzera, bit);
                std::fill(seguito.begin(), seguito.end(), 0);
                bit = 9;
                prossimo = kPrimo;
            }
            stringa = colore;
        }
    }
    codici.scrivi(stringa, bit);
    emesso();
    codici.scrivi(kFine, bit);
    codici.chiudi();
    file.append(';');
    return file;
}

// Pomarelle's folder in `cartella`, linked, but for gif/: each child of the shipped drawings
// enlarged to 3000 x 3000 (odd numbers) or 4000 x 4000 (even ones). False when it cannot be made.
bool cartellaConBambiniGrandi(const QString &cartella)
{
    const QDir programma(QStringLiteral(POMARELLE_FOLDER));
    const QDir qui(cartella);
    for (const QString &nome : programma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (nome != QLatin1String("gif") &&
            !QFile::link(programma.filePath(nome), qui.filePath(nome)))
            return false;
    }
    const QDir figure(programma.filePath(QStringLiteral("gif")));
    const QStringList nomi = figure.entryList(QDir::Files);
    if (nomi.size() != 18 || !qui.mkdir(QStringLiteral("gif")))
        return false;
    for (const QString &nome : nomi) {
        const int numero = QFileInfo(nome).baseName().remove(QLatin1Char('p')).toInt();
        const int lato = numero % 2 ? 3000 : 4000;
        // Enlarged pixel by pixel, so that it keeps its few colours.
        const QImage disegno = QImage(figure.filePath(nome))
                                   .convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither)
                                   .scaled(lato, lato);
        QFile file(qui.filePath(QStringLiteral("gif/") + nome));
        if (disegno.format() != QImage::Format_Indexed8 || !file.open(QIODevice::WriteOnly) ||
            file.write(gif(disegno)) < 0)
            return false;
    }
    return true;
}

struct Modo
{
    const char *nome;
    int fili;
    QList<double> ms;
    double picco = 0; // MB, the most the process held
    double oltre = 0; // MB, the most it held above what it held before the click
};

} // namespace

int main(int argc, char *argv[])
{
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    QTemporaryDir cartella;
    if (!cartellaConBambiniGrandi(cartella.path())) {
        std::printf("the large children could not be written in %s\n", qPrintable(cartella.path()));
        return 1;
    }
    setLanguageFolder(cartella.path());
    PomarelleApp app(ProgramApp::Services::running(cartella.path()));
    Main(app.stato, {false, &GetLangString, &CurrentLanguage});

    const int nuclei = QThread::idealThreadCount();
    Modo modi[] = {{"side by side", nuclei, {}}, {"one at a time", 1, {}}};
    // The two ways take turns, so that a change in the machine's load falls on both.
    for (int k = 0; k < 2 * kVolte; ++k) {
        Modo &modo = modi[k % 2];
        QThreadPool::globalInstance()->setMaxThreadCount(modo.fili);
        // Each opening reads the children anew.
        app.figure().forget();
        auto &menu = app.window<FormMenu>();
        menu.show();
        if (!QTest::qWaitForWindowExposed(menu.widget()))
            return 1;
        auto *pulsante = qobject_cast<QPushButton *>(menu.widget()->control("Command4"));
        const double prima = misure::residenteMB();
        misure::azzeraPicco();
        QElapsedTimer orologio;
        orologio.start();
        pulsante->click();
        Form *esercizio = FormMenu::finestraEsercizio(app, QStringLiteral("Form5"));
        QList<ImageBox *> bambini;
        for (const char *nome : {"Image1", "Image2"})
            for (QObject *c : esercizio->widget()->members(QString::fromLatin1(nome)))
                if (auto *posto = qobject_cast<ImageBox *>(c); posto->isVisible())
                    bambini << posto;
        double ms = -1;
        app.figure().whenDrawn(bambini,
                               [&] { ms = static_cast<double>(orologio.nsecsElapsed()) / 1e6; });
        while (ms < 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            5);
        modo.ms << ms;
        const double picco = misure::piccoMB();
        modo.picco = std::max(modo.picco, picco);
        modo.oltre = std::max(modo.oltre, picco - prima);
        app.window<FormMenu>().show();
        esercizio->unload();
    }

    std::printf("platform %s, %d cores, %s\n", qPrintable(QGuiApplication::platformName()), nuclei,
                misure::carico().constData());
    double mediane[2];
    for (int m = 0; m < 2; ++m) {
        Modo &modo = modi[m];
        std::sort(modo.ms.begin(), modo.ms.end());
        mediane[m] = modo.ms.at(modo.ms.size() / 2);
        std::printf("click to every child drawn, %s (%d thread(s)): median %.0f ms, slowest %.0f "
                    "ms; most memory held %.0f MB, %.0f MB above what was held before the "
                    "click\n",
                    modo.nome, modo.fili, mediane[m], modo.ms.last(), modo.picco, modo.oltre);
    }
    misure::Obiettivi obiettivi;
    obiettivi.massimo("click to every child drawn side by side, median", mediane[0],
                      std::round(mediane[1] / 3));
    // At most one whole decode of the largest child (GIF pictures are decoded whole, then
    // scaled to their boxes) for each thread.
    obiettivi.massimo("memory held above what was held before the click, side by side",
                      modi[0].oltre, std::round(nuclei * 4000.0 * 4000 * 4 / (1024 * 1024)), "MB");
    return obiettivi.esito();
}
