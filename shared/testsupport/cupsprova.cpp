/*
 * Asks the local CUPS server about print jobs and turns the PDF a cups-pdf job leaves into an
 * image. A test records ultimoLavoro() before printing and hands it to attendiLavori(), which
 * collects the new completed job ids. paginaOrizzontale() then waits for each job's PDF in
 * cartellaCupsPdf() and renders it, and riquadro() locates matching pixels. The waits poll every
 * 100 ms, up to RealProgram::kPatienceMs.
 */
#include "cupsprova.h"

#include "realprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace cupsprova {

QList<Lavoro> lavori()
{
    cups_job_t *jobs = nullptr;
    // A null destination with 1 asks for this user's jobs on every printer, finished ones
    // included; a negative n adds nothing.
    const int n = cupsGetJobs(&jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    QList<Lavoro> out;
    for (int i = 0; i < n; ++i)
        out.append(
            {jobs[i].id, QString::fromUtf8(jobs[i].title), jobs[i].state == IPP_JSTATE_COMPLETED});
    cupsFreeJobs(n, jobs);
    return out;
}

int ultimoLavoro()
{
    int massimo = 0;
    for (const Lavoro &l : lavori())
        massimo = std::max(massimo, l.id);
    return massimo;
}

QString cartellaCupsPdf()
{
    // ${HOME}/PDF stays when the config is unreadable or has no Out line; the last Out line wins.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray &riga : conf.readAll().split('\n')) {
            const QString r = QString::fromUtf8(riga).trimmed();
            if (r.startsWith(QLatin1String("Out ")))
                out = r.mid(4).trimmed();
        }
    }
    const passwd *pw = getpwuid(getuid());
    // Placeholders take the values of the user running the tests.
    out.replace(QLatin1String("${HOME}"), QString::fromLocal8Bit(pw ? pw->pw_dir : ""));
    out.replace(QLatin1String("${USER}"), QString::fromLocal8Bit(pw ? pw->pw_name : ""));
    return out;
}

QList<int> attendiLavori(int prima, const QString &titolo, int copie)
{
    QList<int> nuovi;
    const auto completati = [&] {
        nuovi.clear();
        bool tutti = true;
        for (const Lavoro &l : lavori()) {
            if (l.id > prima && l.titolo == titolo) {
                nuovi.append(l.id);
                tutti = tutti && l.completato;
            }
        }
        // Done only when at least `copie` matching jobs exist and each of them is completed.
        return tutti && nuovi.size() >= copie;
    };
    const QDeadlineTimer scadenza(RealProgram::kPatienceMs);
    while (!completati() && !scadenza.hasExpired())
        QTest::qWait(100);
    // Checked once more, so a completion right at the deadline still counts.
    if (!completati())
        return {};
    std::sort(nuovi.begin(), nuovi.end());
    return nuovi;
}

QString pdfDelLavoro(const QString &cartella, int id)
{
    const QStringList pdf = QDir(cartella).entryList({QStringLiteral("*job_%1.pdf").arg(id)});
    return pdf.isEmpty() ? QString() : QDir(cartella).filePath(pdf.first());
}

QImage paginaOrizzontale(const QString &cartella, int id)
{
    QString pdf;
    const QDeadlineTimer scadenza(RealProgram::kPatienceMs);
    while ((pdf = pdfDelLavoro(cartella, id)).isEmpty() && !scadenza.hasExpired())
        QTest::qWait(100);
    if (pdf.isEmpty())
        return {};
    QTemporaryDir tmp;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {"-r", QString::number(dpi), "-png", "-singlefile", pdf, tmp.filePath("pagina")});
    p.waitForFinished(RealProgram::kPatienceMs);
    QImage pagina = QImage(tmp.filePath("pagina.png")).convertToFormat(QImage::Format_RGB32);
    // Landscape: a page wider than tall, or a portrait sheet carrying the page turned a
    // quarter to the left, as a printer feeds paper; read it turned back.
    if (pagina.height() > pagina.width())
        pagina = pagina.transformed(QTransform().rotate(90));
    return pagina;
}

QRect riquadro(const QImage &img, const std::function<bool(QRgb)> &test)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (test(row[x])) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 stays -1 when no pixel passes, which gives an empty rectangle. Otherwise the corners are
    // inclusive: a single pixel at (3,5) gives a 1x1 box.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace cupsprova
