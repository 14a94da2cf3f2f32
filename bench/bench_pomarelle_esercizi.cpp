// Pomarelle's exercise windows, timed: from a menu button to the exercise window painted, from
// "avanti" to the new question painted, and from a right answer to its feedback painted. A
// timed run that prints the median and the slowest of each, the slowest against its target,
// e.g.
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_pomarelle_esercizi
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_pomarelle_esercizi
#include "misure.h"
#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formsalti.h"
#include "numbers/ui/formvicini.h"
#include "numbers/ui/pomarelleapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "languagesupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace pomarelle;

constexpr int kVolte = 30;

// Notes when a window has been painted: its first expose, or a later repaint of its widgets.
class Pittore final : public QObject
{
public:
    Pittore() { qApp->installEventFilter(this); }

    void parti() { m_orologio.start(); }
    // Milliseconds from parti() to the end of the next paint of the window `nome`.
    double attendi(const QString &nome)
    {
        m_nome = nome;
        m_fine = -1;
        while (m_fine < 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            5);
        return m_fine;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_fine >= 0 || m_nome.isEmpty())
            return false;
        const bool primo = e->type() == QEvent::Expose && finestraDi(o) == m_nome;
        const bool ridisegno = e->type() == QEvent::UpdateRequest &&
                               (o->isWidgetType() ? o->objectName() : finestraDi(o)) == m_nome;
        if (!primo && !ridisegno)
            return false;
        // The paint happens while the event is handled: time it to its end.
        o->event(e);
        m_fine = static_cast<double>(m_orologio.nsecsElapsed()) / 1e6;
        m_nome.clear();
        return true;
    }

private:
    // A widget's window is named after it: "Form5Window".
    static QString finestraDi(QObject *o)
    {
        auto *w = qobject_cast<QWindow *>(o);
        if (!w || !w->isExposed() || !w->objectName().endsWith(QLatin1String("Window")))
            return {};
        return w->objectName().chopped(6);
    }

    QString m_nome;
    QElapsedTimer m_orologio;
    double m_fine = -1;
};

misure::Obiettivi obiettivi;

struct Cifre
{
    QList<double> ms;
    void stampa(const char *cosa, double obiettivo)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("%-52s median %6.1f ms\n", cosa, ms.at(ms.size() / 2));
        obiettivi.massimo(qPrintable(QStringLiteral("%1 slowest").arg(QLatin1String(cosa))),
                          ms.last(), obiettivo);
    }
};

QWidget *controllo(Form &form, const char *nome, int i = -1)
{
    return qobject_cast<QWidget *>(form.widget()->control(QString::fromLatin1(nome), i));
}

} // namespace

int main(int argc, char *argv[])
{
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    const QString cartella = QStringLiteral(POMARELLE_FOLDER);
    setLanguageFolder(cartella);
    PomarelleApp app(ProgramApp::Services::running(cartella));
    Main(app.stato, {false, &GetLangString, &CurrentLanguage});
    Pittore pittore;
    std::printf("platform %s, %s\n", qPrintable(QGuiApplication::platformName()),
                misure::carico().constData());

    // A menu button to its window painted, for a window of each family.
    for (const char *nome : {"Form5", "Form1", "Form2", "Form3", "Form4"}) {
        const FormMenu::Rotta &rotta = *std::find_if(
            FormMenu::Rotte.begin(), FormMenu::Rotte.end(),
            [nome](const FormMenu::Rotta &r) { return qstrcmp(r.finestra, nome) == 0; });
        Cifre cifre;
        for (int k = 0; k < kVolte; ++k) {
            auto &menu = app.window<FormMenu>();
            menu.show();
            if (!QTest::qWaitForWindowExposed(menu.widget()))
                return 1;
            auto *pulsante = qobject_cast<QPushButton *>(controllo(menu, rotta.pulsante));
            pittore.parti();
            pulsante->click();
            cifre.ms << pittore.attendi(QString::fromLatin1(nome));
            Form *esercizio = FormMenu::finestraEsercizio(app, QString::fromLatin1(nome));
            app.window<FormMenu>().show();
            esercizio->unload();
        }
        cifre.stampa(qPrintable(QStringLiteral("menu button to %1 painted:").arg(nome)), 150);
    }

    // "avanti" to the new question painted, in a neighbour window.
    {
        auto &form = app.window<Form5>();
        form.show();
        if (!QTest::qWaitForWindowExposed(form.widget()))
            return 1;
        Cifre cifre;
        for (int k = 0; k < kVolte; ++k) {
            QTest::mouseClick(controllo(form, "Image1", form.esercizio().domanda().cercato),
                              Qt::LeftButton);
            pittore.attendi(QStringLiteral("Form5"));
            auto *avanti = qobject_cast<QPushButton *>(controllo(form, "BottoneAvanti"));
            pittore.parti();
            avanti->click();
            cifre.ms << pittore.attendi(QStringLiteral("Form5"));
        }
        cifre.stampa("avanti to the new question painted (Form5):", 20);
        app.window<FormMenu>().show();
        form.unload();
    }

    // A right answer to its face, count, child, number and voice painted. In the windows of
    // two clicks the child is chosen first, untimed.
    using Clic = std::function<void()>;
    const auto risposte = [&](Form &form, const char *cosa, const Clic &prima, const Clic &giusta) {
        form.show();
        if (!QTest::qWaitForWindowExposed(form.widget()))
            return false;
        Cifre cifre;
        for (int k = 0; k < kVolte; ++k) {
            if (prima) {
                prima();
                pittore.attendi(form.name());
            }
            pittore.parti();
            giusta();
            cifre.ms << pittore.attendi(form.name());
            auto *avanti = qobject_cast<QPushButton *>(controllo(form, "BottoneAvanti"));
            if (avanti->isEnabled()) {
                avanti->click();
                pittore.attendi(form.name());
            }
        }
        cifre.stampa(cosa, 16);
        app.window<FormMenu>().show();
        form.unload();
        return true;
    };
    const auto clic = [](Form &form, const char *nome, int i) {
        QTest::mouseClick(controllo(form, nome, i), Qt::LeftButton);
    };
    auto &form1 = app.window<Form1>();
    if (!risposte(form1, "right jump painted (Form1):", {},
                  [&] { clic(form1, "Label3", form1.salto().raggiunto() + 1); }))
        return 1;
    auto &form2 = app.window<Form2>();
    auto &form3 = app.window<Form3>();
    auto &form4 = app.window<Form4>();
    if (!risposte(form2, "right answer painted (Form2):", {},
                  [&] { clic(form2, "Label3", form2.serie().cercato()); }) ||
        !risposte(form3, "right answer painted (Form3):", {},
                  [&] { clic(form3, "Image1", form3.serie().cercato()); }) ||
        !risposte(
            form4, "right circle painted (Form4):",
            [&] { clic(form4, "Image1", form4.serie().cercato()); },
            [&] { clic(form4, "Label3", form4.serie().cercato()); }))
        return 1;
    return obiettivi.esito();
}
