/*
 * Opens each exercise window that writes numbers on circles, full screen, and checks after every
 * move that no child's picture paints a pixel inside the box of a circle's digit. numeriCoperti
 * does that check: it paints each visible Label3 alone to find its digit's ink box in client-area
 * coordinates, then paints alone each visible ImageBox whose place meets such a box and looks for
 * a painted pixel inside it. Each test row gets a fresh environment in init, opens one window
 * through apri with a chosen random source, plays it with clic or typed keys, and cleanup destroys
 * the app before the environment.
 */
#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formsalti.h"
#include "numbers/ui/formvia.h"
#include "numbers/ui/formvicini.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace pomarelle;

namespace {

// Circles, numbers and pictures per window: the index range of Image2 and Label3, the pictures 1
// to 9, and the divisor that turns a picture into a random value in jumps.
constexpr int N = 9;

// The box of the pixels an image paints; empty when it paints none.
QRect inchiostro(const QImage &img)
{
    // Starts empty and grows by uniting each painted pixel's 1x1 rectangle, so an image with no
    // alpha above zero returns an empty QRect, which numeriCoperti reports as a digit not drawn.
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        // Rows are read as QRgb words, so img must be in a 32-bit format such as ARGB32.
        const auto *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(riga[x]) > 0)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Whether `img` paints a pixel inside `r`, both in its own coordinates.
bool dipinge(const QImage &img, const QRect &r)
{
    // Clipping first keeps the scan inside the image; a box wholly outside it leaves the loops
    // empty and returns false.
    const QRect dentro = r & img.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (qAlpha(riga[x]) > 0)
                return true;
    }
    return false;
}

// The circle numbers (Label3) whose digit's box takes in a pixel of a picture on the window,
// as "Label3(2) / Image2(2)".
QStringList numeriCoperti(FormWidget *w)
{
    // Digit boxes and picture places are both mapped into the client area so they can be compared.
    QWidget *area = w->clientArea();
    QList<std::pair<QString, QRect>> cifre;
    for (QObject *c : w->controls()) {
        auto *numero = qobject_cast<QLabel *>(c);
        // Hidden labels and labels with no text are skipped: they write no number a picture could
        // cover.
        if (numero && numero->objectName().startsWith(QLatin1String("Label3")) &&
            numero->isVisibleTo(w) && !numero->text().isEmpty())
            cifre.emplaceBack(numero->objectName(), inchiostro(windowtesting::paintedAlone(numero))
                                                        .translated(numero->mapTo(area, QPoint())));
    }
    QStringList coperti;
    for (const auto &[nome, cifra] : cifre)
        if (cifra.isEmpty())
            coperti << nome + QStringLiteral(" draws no digit");
    for (QObject *c : w->controls()) {
        auto *f = qobject_cast<ImageBox *>(c);
        // Hidden boxes and boxes with no picture can cover nothing.
        if (!f || !f->isVisibleTo(w) || f->picture().isNull())
            continue;
        const QRect posto(f->mapTo(area, QPoint()), f->size());
        QImage pixel;
        for (const auto &[nome, cifra] : cifre) {
            if (!cifra.intersects(posto))
                continue;
            // A box is painted once, and only if some digit box meets its rectangle.
            if (pixel.isNull())
                pixel = windowtesting::paintedAlone(f);
            // The digit's box is moved into the picture's own coordinates: a digit at (300, 200)
            // over a box placed at (280, 150) is looked for at (20, 50).
            if (dipinge(pixel, cifra.translated(-posto.topLeft())))
                coperti << nome + QStringLiteral(" / ") + f->objectName();
        }
    }
    return coperti;
}

} // namespace

// Every circle number reads whole wherever a child stands: no pixel of a picture falls in the
// box of its digit, in every window that writes numbers, on the screen the test runs on.
class TestNumeriCerchi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void childrenOnTheirCircles_data();
    void childrenOnTheirCircles();
    void jumps_data();
    void jumps();
    void typedWays_data();
    void typedWays();

private:
    FormWidget *apri(const QString &nome, std::unique_ptr<RandomSource> caso);
    void clic(const char *nome, int i);

    // Made fresh in each init; it must outlive m_app, which it makes.
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    // The window opened by the last apri and its widget; never deleted here.
    Form *m_form = nullptr;
    FormWidget *m_w = nullptr;
};

void TestNumeriCerchi::init()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
}

void TestNumeriCerchi::cleanup()
{
    // The app goes first and its pending events are delivered before the environment that made it
    // is destroyed.
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

FormWidget *TestNumeriCerchi::apri(const QString &nome, std::unique_ptr<RandomSource> caso)
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::move(caso));
    Main(m_app->stato, {false, &GetLangString, &CurrentLanguage});
    m_form = FormMenu::finestraEsercizio(*m_app, nome);
    m_form->show();
    m_w = m_form->widget();
    // A window not exposed in time, or not covering its whole screen, gives nullptr, which each
    // caller's QVERIFY turns into a failure.
    if (!QTest::qWaitForWindowExposed(m_w, windowtesting::kPatienceMs) ||
        m_w->geometry() != m_w->screen()->geometry())
        return nullptr;
    return m_w;
}

void TestNumeriCerchi::clic(const char *nome, int i)
{
    QTest::mouseClick(qobject_cast<QWidget *>(m_w->control(QString::fromLatin1(nome), i)),
                      Qt::LeftButton);
}

void TestNumeriCerchi::childrenOnTheirCircles_data()
{
    QTest::addColumn<QString>("nome");
    for (int n = 2; n <= 10; ++n)
        QTest::addRow("Form%d", n) << QStringLiteral("Form%1").arg(n);
}

// The windows whose children stand in the places over the circles: played to the end of a set
// or of a question, then every child's picture in every place with every number written.
void TestNumeriCerchi::childrenOnTheirCircles()
{
    QFETCH(QString, nome);
    QVERIFY(apri(nome, std::make_unique<ClockRandom>(29u)));
    if (auto *collocare = qobject_cast<FormCollocare *>(m_form)) {
        const collocare::Finestra f = collocare->serie().finestra();
        while (!collocare->serie().finita()) {
            const int c = collocare->serie().cercato();
            // Form2 windows are played by the numbers only, Form3 by the pictures only; the others
            // take a click on both at the sought place.
            if (f != collocare::Finestra::Form2)
                clic("Image1", c);
            if (f != collocare::Finestra::Form3)
                clic("Label3", c);
            QVERIFY(windowtesting::picturesRead(m_app->figure()));
            // Checked after every step, so a child standing over a number at any point of the set
            // fails the row.
            QCOMPARE(numeriCoperti(m_w).join(QStringLiteral(", ")), QString());
        }
        for (int i = 0; i < N; ++i)
            QVERIFY(!qobject_cast<ImageBox *>(m_w->control("Image2", i))->picture().isNull());
    } else {
        auto *vicini = qobject_cast<FormVicini *>(m_form);
        QVERIFY(vicini);
        const int t = vicini->esercizio().domanda().cercato;
        clic("Image1", t);
        QVERIFY(vicini->esercizio().risposto());
        // The answered place now writes its number, t + 1, so the check below covers a written
        // digit.
        QCOMPARE(vbctl::caption(m_w->control("Label3", t)), QString::number(t + 1));
        QVERIFY(windowtesting::picturesRead(m_app->figure()));
        QCOMPARE(numeriCoperti(m_w).join(QStringLiteral(", ")), QString());
    }
    QVERIFY(windowtesting::saveScreenshot(m_w, QStringLiteral("numeri-") + nome));
    // Beyond what play reached, each picture 1 to 9 is put in all nine places at once with every
    // number written, so each child's shape is tried on every circle.
    for (int p = 1; p <= N; ++p) {
        for (int i = 0; i < N; ++i) {
            auto *box = qobject_cast<ImageBox *>(m_w->control("Image2", i));
            const QImage figura =
                m_app->figura(QStringLiteral("gif/%1p.gif").arg(p), box->pictureArea().size());
            QVERIFY(!figura.isNull());
            box->setPicture(figura);
            vbctl::setCaption(m_w->control("Label3", i), QString::number(i + 1));
        }
        const QStringList coperti = numeriCoperti(m_w);
        QVERIFY2(
            coperti.isEmpty(),
            qPrintable(
                QStringLiteral("picture %1: %2").arg(p).arg(coperti.join(QStringLiteral(", ")))));
    }
}

void TestNumeriCerchi::jumps_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("figura");
    for (const char *nome : {"Form1", "Form11"})
        for (int p = 1; p <= N; ++p)
            QTest::addRow("%s picture %d", nome, p) << QString::fromLatin1(nome) << p;
}

// The jumping child, with each picture, on each circle it reaches, beside the numbers written.
void TestNumeriCerchi::jumps()
{
    QFETCH(QString, nome);
    QFETCH(int, figura);
    // (figura - 0.5) / 9 is the middle of the figura-th ninth of [0, 1): for picture 3, 2.5 / 9 ≈
    // 0.278; the QCOMPARE below confirms the picture chosen.
    QVERIFY(apri(nome, std::make_unique<ScriptedRandom>(
                           QList<float>{(static_cast<float>(figura) - 0.5f) / N})));
    auto *salti = qobject_cast<FormSalti *>(m_form);
    QCOMPARE(salti->salto().figura(), figura);
    const bool avanti = salti->salto().verso() == salti::Verso::Avanti;
    for (int k = 0; k < N; ++k) {
        // Circles are clicked in the jump's direction: 0 to 8 forward, 8 to 0 backward.
        const int cerchio = avanti ? k : N - 1 - k;
        clic("Label3", cerchio);
        QCOMPARE(salti->salto().raggiunto(), cerchio);
        QCOMPARE(vbctl::caption(m_w->control("Label3", cerchio)), QString::number(cerchio + 1));
        QVERIFY(windowtesting::picturesRead(m_app->figure()));
        QCOMPARE(numeriCoperti(m_w).join(QStringLiteral(", ")), QString());
        // With N = 9, integer division makes k == 4 the middle circle, whose screenshot is saved.
        if (k == N / 2)
            QVERIFY(windowtesting::saveScreenshot(
                m_w, QStringLiteral("numeri-%1-%2").arg(nome).arg(figura)));
    }
}

void TestNumeriCerchi::typedWays_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("figura");
    // The child never comes near the given number here: one picture a window, each in one.
    for (int n = 12; n <= 19; ++n)
        QTest::addRow("Form%d picture %d", n, n - 11) << QStringLiteral("Form%1").arg(n) << n - 11;
}

// The typing windows' given number, as the child walks the longest way box by box.
void TestNumeriCerchi::typedWays()
{
    QFETCH(QString, nome);
    QFETCH(int, figura);
    // Picture p of 8, the given number from 1, four steps.
    QVERIFY(apri(nome, std::make_unique<ScriptedRandom>(
                           QList<float>{(static_cast<float>(figura) - 0.5f) / 8, 0.5f / 8, 0.9f})));
    auto *via = qobject_cast<FormVia *>(m_form);
    QCOMPARE(via->via().figura(), figura);
    QCOMPARE(via->via().passi(), 4);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QCOMPARE(numeriCoperti(m_w).join(QStringLiteral(", ")), QString());
    // Each key is the digit expected in the active box, so the walk goes box by box until
    // complete; '0' plus the value gives the right key only for one-digit values.
    while (!via->via().completa()) {
        QTest::keyClick(QApplication::focusWidget(),
                        static_cast<char>('0' + via->via().atteso(via->via().attiva())));
        QVERIFY(windowtesting::picturesRead(m_app->figure()));
        QCOMPARE(numeriCoperti(m_w).join(QStringLiteral(", ")), QString());
    }
}

QTEST_MAIN(TestNumeriCerchi)
#include "tst_numericerchi.moc"
