/*
 * Tests the eight typing windows, where the player types a way's numbers one digit per box,
 * forward or back from a given number. apri opens a window on scripted draws and waits until it is
 * active, because every digit goes to whatever has the keyboard focus. Tests check which boxes
 * take a key, where the focus and the child go, the counts, and the sounds that suoni reduces to
 * short names. Others cover pasted or held keys, resizing, and how figura keeps pictures: per
 * size, with colours unchanged.
 */
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formvia.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace pomarelle;

namespace {

// The draws that give picture p, number n and the drawn k (before the cut to 4).
QList<float> estrazioni(int p, int n, int k)
{
    // Midpoints of equal slices of [0, 1), counting p and n from 1 over 8 slices and k over 9 - n:
    // estrazioni(2, 3, 3) gives 1.5/8, 2.5/8 and 2.5/6. k may exceed 4, as in estrazioni(5, 1, 8),
    // whose way is then cut to four boxes.
    return {(p - 0.5f) / 8, (n - 0.5f) / 8, (k - 0.5f) / static_cast<float>(9 - n)};
}

// Pixels of the given colour, give or take the edge blending, in a part of a picture.
int pixel(const QImage &img, const QRect &r, QRgb colore)
{
    int quanti = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            // A pixel counts once when each of its channels is within 40 of colore. The edges of r
            // are included, and r must lie inside img.
            quanti += qAbs(qRed(p) - qRed(colore)) < 40 && qAbs(qGreen(p) - qGreen(colore)) < 40 &&
                      qAbs(qBlue(p) - qBlue(colore)) < 40;
        }
    return quanti;
}

// The border colour drawn circles are looked for by, and black, the colour the typed digits are
// checked for.
constexpr QRgb kBordoCerchio = qRgb(0x80, 0x40, 0x40);
constexpr QRgb kNero = qRgb(0, 0, 0);

} // namespace

// The eight typing windows, driven by keys sent where the keyboard focus is.
class TestFormVia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ways_data();
    void ways();
    void keysThatChangeNothing_data();
    void keysThatChangeNothing();
    void wrongDigits_data();
    void wrongDigits();
    void heldKeys_data();
    void heldKeys();
    void twoKeysAtOnce();
    void onlyTypedKeysGetIn();
    void avantiBeforeTheEnd();
    void switchesPressAvanti_data();
    void switchesPressAvanti();
    void resizeKeepsThePlaces();
    void focusOnEveryWayIn();
    void picturesKeepTheirColours();
    void picturesKeptAtTheirSize();
    void paletteUpTo256Colours_data();
    void paletteUpTo256Colours();

private:
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    FormWidget *m_w = nullptr;
    FormVia *apri(const QString &nome, QList<float> estrazioni);
    QWidget *wc(const char *nome, int i = -1)
    {
        return qobject_cast<QWidget *>(m_w->control(QString::fromLatin1(nome), i));
    }
    QLineEdit *casella(int i) { return qobject_cast<QLineEdit *>(wc("Text1", i)); }
    // The focused widget, where the key events in these tests are sent.
    static QWidget *fuoco() { return QApplication::focusWidget(); }
    QStringList suoni() const;
};

void TestFormVia::init()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
}

void TestFormVia::cleanup()
{
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

// Returns null when the window does not become active in time, so QVERIFY(apri(...)) stops the
// test before any key is sent elsewhere.
FormVia *TestFormVia::apri(const QString &nome, QList<float> estrazioni)
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(estrazioni));
    auto *form = qobject_cast<FormVia *>(FormMenu::finestraEsercizio(*m_app, nome));
    form->show();
    m_w = form->widget();
    if (!QTest::qWaitForWindowActive(m_w, windowtesting::kPatienceMs))
        return nullptr;
    return form;
}

// The sounds played, by file name: "si" for praise, "no" for the error sound.
QStringList TestFormVia::suoni() const
{
    QStringList s;
    // For a voice such as voci/5.wav the short name is "5".
    for (const QString &f : recordedSounds(*m_app).played)
        s << QFileInfo(f).completeBaseName().left(2);
    return s;
}

void TestFormVia::ways_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<float>>("estrazioni");
    QTest::addColumn<QString>("dato");
    QTest::addColumn<QList<int>>("cerchi");
    QTest::addColumn<QList<int>>("frecce");
    QTest::addColumn<QList<int>>("caselle"); // in the order they are typed
    QTest::addColumn<QString>("cifre");      // the right digits, in that order
    // Circle indices 0 to 4, for windows that draw five circles.
    const QList<int> cinque{0, 1, 2, 3, 4};
    const QList<int> nessuno;
    // Form12 from 3 with k = 3: circles 0 to 3, and three boxes for 4, 5 and 6.
    QTest::newRow("Form12 3, three steps")
        << "Form12" << estrazioni(2, 3, 3) << "3" << QList<int>{0, 1, 2, 3} << nessuno
        << QList<int>{0, 1, 2} << "456";
    // k = 8 is cut to four steps: five circles, and boxes 0 to 3 for 2 to 5.
    QTest::newRow("Form12 1, cut to four steps") << "Form12" << estrazioni(5, 1, 8) << "1" << cinque
                                                 << nessuno << QList<int>{0, 1, 2, 3} << "2345";
    // Only box 3 is asked for, though five circles are drawn.
    QTest::newRow("Form13 1, only 5 in box 3")
        << "Form13" << estrazioni(1, 1, 7) << "1" << cinque << nessuno << QList<int>{3} << "5";
    QTest::newRow("Form13 8 gives one step") << "Form13" << estrazioni(8, 8, 1) << "8"
                                             << QList<int>{0, 1} << nessuno << QList<int>{0} << "9";
    QTest::newRow("Form15 6, two steps") << "Form15" << estrazioni(3, 6, 2) << "6" << nessuno
                                         << QList<int>{0, 1} << QList<int>{0, 1} << "78";
    QTest::newRow("Form14 2, four steps") << "Form14" << estrazioni(4, 2, 4) << "2" << nessuno
                                          << QList<int>{0, 1, 2, 3} << QList<int>{3} << "6";
    // A backward way: boxes typed from 3 down to 0, digits 6 down to 3.
    QTest::newRow("Form16 7 down to 3") << "Form16" << estrazioni(6, 3, 4) << "7" << cinque
                                        << nessuno << QList<int>{3, 2, 1, 0} << "6543";
    QTest::newRow("Form16 9 gives one step") << "Form16" << estrazioni(7, 8, 1) << "9"
                                             << QList<int>{0, 1} << nessuno << QList<int>{0} << "8";
    QTest::newRow("Form17 5, only 2") << "Form17" << estrazioni(2, 2, 3) << "5"
                                      << QList<int>{0, 1, 2, 3} << nessuno << QList<int>{0} << "2";
    QTest::newRow("Form18 6 down to 4") << "Form18" << estrazioni(3, 4, 2) << "6" << nessuno
                                        << QList<int>{0, 1} << QList<int>{1, 0} << "54";
    QTest::newRow("Form19 5, only 1") << "Form19" << estrazioni(8, 1, 6) << "5" << nessuno
                                      << QList<int>{0, 1, 2, 3} << QList<int>{0} << "1";
}

void TestFormVia::ways()
{
    QFETCH(QString, finestra);
    QFETCH(QList<float>, estrazioni);
    QFETCH(QString, dato);
    QFETCH(QList<int>, cerchi);
    QFETCH(QList<int>, frecce);
    QFETCH(QList<int>, caselle);
    QFETCH(QString, cifre);
    // The extra 0.3 is for the draw the praise takes at the way's end.
    FormVia *form = apri(finestra, estrazioni + QList<float>{0.3f});
    QVERIFY(form);
    QCOMPARE(m_w->objectName(), finestra);
    // Whether the way goes forward decides where the boxes, arrows and given number stand.
    const bool avanti = form->via().regola().avanti;

    // What the window shows before the first key.
    const QImage schermo = m_w->clientArea()->grab().toImage();
    // Loops stop at the first index with no control, since windows have up to five circles and
    // four arrows.
    for (int j = 0; j < 5 && wc("Shape1", j); ++j) {
        QCOMPARE(wc("Shape1", j)->isVisible(), cerchi.contains(j));
        QCOMPARE(pixel(schermo, wc("Shape1", j)->geometry(), kBordoCerchio) > 100,
                 cerchi.contains(j));
    }
    for (int i = 0; i < 4 && wc("Image2", i); ++i) {
        QCOMPARE(wc("Image2", i)->isVisible(), frecce.contains(i));
        QCOMPARE(pixel(schermo, wc("Image2", i)->geometry(), qRgb(0xE5, 0x39, 0x35)) > 100,
                 frecce.contains(i));
    }
    // A window without circles has no Shape1 at all, and one without arrows has no Image2.
    QCOMPARE(wc("Shape1", 0) != nullptr, cerchi.size() > 0);
    QCOMPARE(wc("Image2", 0) != nullptr, frecce.size() > 0);
    // Every box starts empty, and only those in caselle are shown.
    for (QObject *c : m_w->members("Text1")) {
        auto *t = qobject_cast<QLineEdit *>(c);
        QCOMPARE(t->isVisible(), caselle.contains(vbctl::index(c)));
        QCOMPARE(t->text(), QString());
    }
    // Each box under its own circle, or at the head of its arrow.
    for (int i : caselle) {
        // Going forward, circle 0 holds the given number, so box i sits under circle i + 1; going
        // back, box i sits under circle i.
        const int posto = avanti ? i + 1 : i;
        const int centro = casella(i)->geometry().center().x();
        if (QWidget *cerchio = wc("Shape1", posto))
            QVERIFY(qAbs(centro - cerchio->geometry().center().x()) <= 1);
        // An arrow points at its box: the box is right of the arrow's centre going forward and
        // left of it going back.
        if (QWidget *arco = wc("Image2", i))
            QVERIFY(avanti ? centro > arco->geometry().center().x()
                           : centro < arco->geometry().center().x());
    }
    QCOMPARE(vbctl::caption(wc("Label3")), dato);
    QWidget *numeroDato = wc("Label3");
    // passi() is the number of steps. Going back, the given number takes the place of box k, which
    // stays hidden: from 7 with four steps, boxes 0 to 3 are typed and box 4 is covered.
    const int k = form->via().passi();
    if (avanti) {
        // The given number stands first in the row; under circle 0 in the circle windows.
        QVERIFY(numeroDato->x() < casella(0)->x());
        if (auto *cerchio = wc("Shape1", 0))
            QVERIFY(qAbs(numeroDato->geometry().center().x() - cerchio->geometry().center().x()) <=
                    1);
    } else {
        QCOMPARE(numeroDato->x(), casella(k)->x());
        QVERIFY(!casella(k)->isVisible());
    }
    // The child starts over the first circle in "avanti dal....", at 120 twips from the edge
    // (8 pixels, however large the window) in "avanti con le frecce (2)", and over the given
    // number in the others.
    QWidget *bambino = wc("Image1");
    if (finestra == "Form12" || finestra == "Form13")
        QCOMPARE(bambino->x(), wc("Shape1", 0)->x());
    else if (finestra == "Form14")
        QCOMPARE(bambino->x(), 8);
    else
        QCOMPARE(bambino->x(), numeroDato->x());
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(!qobject_cast<ImageBox *>(bambino)->picture().isNull());
    QVERIFY(!wc("BottoneAvanti")->isEnabled());

    // One right digit per box, in typing order. The box is disabled, the child moves onto it, the
    // right count rises and avanti enables. Focus goes to the next box or, after the last, to
    // avanti.
    for (int s = 0; s < caselle.size(); ++s) {
        QLineEdit *c = casella(caselle.at(s));
        QCOMPARE(fuoco(), c);
        QTest::keyClick(fuoco(), cifre.at(s).toLatin1());
        QCOMPARE(c->text(), QString(cifre.at(s)));
        QVERIFY(!c->isEnabled());
        QCOMPARE(bambino->x(), c->x());
        QCOMPARE(m_app->stato.NumeroEsatti, s + 1);
        QCOMPARE(vbctl::caption(wc("EtichettaEsatti")), QString::number(s + 1));
        QVERIFY(wc("BottoneAvanti")->isEnabled());
        QVERIFY(wc("ComandoIconaSi")->isVisible());
        const bool ultima = s == caselle.size() - 1;
        QCOMPARE(fuoco(), ultima ? wc("BottoneAvanti") : casella(caselle.at(s + 1)));
        // The praise comes only with the way's last number.
        QCOMPARE(suoni(), ultima ? QStringList{"si"} : QStringList());
    }
    // Every digit stays readable in its box.
    const QImage dopo = m_w->clientArea()->grab().toImage();
    // Each box, shrunk 6 pixels on every side to skip its frame, still holds over 20 black pixels.
    for (int i : caselle)
        QVERIFY(pixel(dopo, casella(i)->geometry().adjusted(6, 6, -6, -6), kNero) > 20);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    // The child ends inside the client area.
    QVERIFY(m_w->clientArea()->rect().contains(bambino->geometry()));
}

void TestFormVia::keysThatChangeNothing_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("blank") << int(Qt::Key_Space) << " ";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Backspace in an empty box") << int(Qt::Key_Backspace) << "\b";
    // The text, not the key code, makes a digit: these key codes carry digits from other scripts
    // and are ignored.
    QTest::newRow("Arabic-Indic three") << int(Qt::Key_3) << QString(QChar(0x0663));
    QTest::newRow("full-width four") << int(Qt::Key_4) << QString(QChar(0xFF14));
    QTest::newRow("superscript two") << int(Qt::Key_2) << QString(QChar(0x00B2));
}

void TestFormVia::keysThatChangeNothing()
{
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    QVERIFY(apri("Form12", estrazioni(1, 2, 3)));
    QLineEdit *c = casella(0);
    // sendKeyEvent gives each key its own text, so letters, control characters and non-ASCII
    // digits reach the box as typed.
    QTest::sendKeyEvent(QTest::Click, c, Qt::Key(tasto), testo, Qt::NoModifier);
    QCOMPARE(c->text(), QString());
    QCOMPARE(fuoco(), c);
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    // No error either: the green icon stays and nothing sounds.
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QCOMPARE(suoni(), QStringList());
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
}

void TestFormVia::wrongDigits_data()
{
    QTest::addColumn<char>("cifra");
    QTest::addColumn<bool>("suoniAttivi");
    // With given number 2 the first box wants 3, so 5 (too far), 2 (the given number), the comma
    // and zero all count as errors, unlike the keys ignored above.
    QTest::newRow("too far") << '5' << true;
    QTest::newRow("the given number") << '2' << true;
    QTest::newRow("a comma") << ',' << true;
    QTest::newRow("a zero") << '0' << true;
    // A keypad 9 is taken as a typed digit and so is an error too; with sounds off no error sound
    // is recorded.
    QTest::newRow("keypad digit, sounds off") << '9' << false;
}

void TestFormVia::wrongDigits()
{
    QFETCH(char, cifra);
    QFETCH(bool, suoniAttivi);
    QVERIFY(apri("Form15", estrazioni(1, 2, 3)));
    m_app->stato.SuoniAttivi = suoniAttivi;
    // The keypad modifier goes with 9 only.
    QTest::keyClick(fuoco(), cifra, cifra == '9' ? Qt::KeypadModifier : Qt::NoModifier);
    QLineEdit *c = casella(0);
    QCOMPARE(c->text(), QString());
    QVERIFY(c->isEnabled());
    QCOMPARE(fuoco(), c);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QCOMPARE(vbctl::caption(wc("EtichettaErrati")), "1");
    QVERIFY(wc("ComandoIconaNo")->isVisible());
    QVERIFY(!wc("ComandoIconaSi")->isVisible());
    QCOMPARE(suoni(), suoniAttivi ? QStringList{"no"} : QStringList());
    // After an error the child stays on the given number.
    QCOMPARE(wc("Image1")->x(), wc("Label3")->x());
    // The same box takes the right number next.
    QTest::keyClick(fuoco(), '3');
    QCOMPARE(c->text(), "3");
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QCOMPARE(fuoco(), casella(1));
}

void TestFormVia::heldKeys_data()
{
    QTest::addColumn<bool>("segnati");
    QTest::newRow("repeats marked by Qt") << true;
    QTest::newRow("repeats unmarked, each press at its release's time") << false;
}

void TestFormVia::heldKeys()
{
    QFETCH(bool, segnati);
    QVERIFY(apri("Form12", estrazioni(1, 2, 3)));
    // How X11 sends a held key: after the first press, pairs of release and press.
    quint64 t = 1000;
    // Sends one key event straight to the focused widget with timestamp quando and the auto-repeat
    // flag ripetuto. t, shared with tieni, starts at 1000 and moves on 500 before each hold.
    const auto invia = [](QEvent::Type tipo, Qt::Key tasto, bool ripetuto, quint64 quando) {
        QKeyEvent e(tipo, tasto, Qt::NoModifier, QString(QChar(tasto)), ripetuto);
        e.setTimestamp(quando);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    };
    // One hold: a press, then five release-and-press pairs 40 apart, each pair sharing a timestamp
    // and marked as auto-repeat only when segnati, then a last release 30 later. Both forms must
    // count as a single key.
    const auto tieni = [&](Qt::Key tasto) {
        invia(QEvent::KeyPress, tasto, false, t += 500);
        for (int r = 0; r < 5; ++r) {
            t += 40;
            invia(QEvent::KeyRelease, tasto, segnati, t);
            invia(QEvent::KeyPress, tasto, segnati, t);
        }
        invia(QEvent::KeyRelease, tasto, false, t += 30);
    };
    QLineEdit *c = casella(0);
    // A held 7 in a box that wants 3 gives one error, not six.
    tieni(Qt::Key_7);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QCOMPARE(c->text(), QString());
    QCOMPARE(fuoco(), c);
    QCOMPARE(suoni(), QStringList{"no"});
    // A held right digit: one right box, nothing carried into the next one.
    tieni(Qt::Key_3);
    QCOMPARE(c->text(), "3");
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QCOMPARE(fuoco(), casella(1));
    QCOMPARE(casella(1)->text(), QString());
    // The same key pressed again is typed.
    QTest::keyClick(fuoco(), '3');
    // A fresh press does count: box 1 wants 4, so this 3 is the second error.
    QCOMPARE(m_app->stato.NumeroErrati, 2);
}

void TestFormVia::twoKeysAtOnce()
{
    QVERIFY(apri("Form12", estrazioni(1, 2, 3)));
    // The second key's release reaches the next, empty box.
    QLineEdit *c = casella(0);
    // 3 is pressed, then 8 before 3 is released. 3 fills box 0 and 8 adds nothing.
    QTest::keyPress(fuoco(), '3');
    QTest::keyPress(fuoco(), '8');
    QCOMPARE(c->text(), "3");
    QTest::keyRelease(fuoco(), '3');
    QCOMPARE(fuoco(), casella(1));
    QTest::keyRelease(fuoco(), '8');
    QCOMPARE(casella(1)->text(), QString());
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 0);

    // A right box is done: a key sent to it changes nothing.
    QTest::keyClick(c, '3');
    // Neither a digit nor Backspace changes a finished box, and focus stays on box 1.
    QTest::keyClick(c, Qt::Key_Backspace);
    QCOMPARE(c->text(), "3");
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(fuoco(), casella(1));
}

void TestFormVia::onlyTypedKeysGetIn()
{
    // Form16 goes back from 7 (n 3, k 4), so focus starts on box 3, and 6 is its right digit.
    QVERIFY(apri("Form16", estrazioni(1, 3, 4)));
    QLineEdit *c = casella(3);
    QCOMPARE(fuoco(), c);
    // With 6 on the clipboard, neither the paste shortcuts nor a middle click puts it in the box.
    QApplication::clipboard()->setText("6");
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(c, Qt::MiddleButton);
    QCOMPARE(c->text(), QString());
    // No menu to paste from.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, c->rect().center(),
                           c->mapToGlobal(c->rect().center()));
    QApplication::sendEvent(c, &menu);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Nothing dropped in.
    QMimeData dati;
    dati.setText("6");
    // The drop is refused because the box does not accept drops.
    QDropEvent lascia(c->rect().center(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &lascia);
    QVERIFY(!c->acceptDrops());
    // Nor from an input method.
    QInputMethodEvent metodo;
    metodo.setCommitString("6");
    QApplication::sendEvent(c, &metodo);
    // Nothing entered any of these ways counted as right or wrong.
    QCOMPARE(c->text(), QString());
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    // Typed, it goes in.
    QTest::keyClick(fuoco(), '6');
    QCOMPARE(c->text(), "6");
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
}

void TestFormVia::avantiBeforeTheEnd()
{
    // Two ways' draws, six in all: the given numbers are 2, then 6.
    QVERIFY(apri("Form12", estrazioni(1, 2, 3) + estrazioni(4, 6, 2)));
    QTest::keyClick(fuoco(), '3');
    QCOMPARE(suoni(), QStringList());
    // Avanti is pressed after one right digit, before the way's last box. No praise is played and
    // no praise draw is taken, so drawsTaken stays at the six scripted.
    QTest::mouseClick(wc("BottoneAvanti"), Qt::LeftButton);
    // A new way: the right box counted, the rest dropped.
    QCOMPARE(vbctl::caption(wc("Label3")), "6");
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QCOMPARE(casella(0)->text(), QString());
    QVERIFY(casella(0)->isEnabled());
    // From 6 the new way has two boxes: box 1 is shown and box 2 hidden.
    QVERIFY(casella(1)->isVisible());
    QVERIFY(!casella(2)->isVisible());
    QCOMPARE(fuoco(), casella(0));
    QCOMPARE(wc("Image1")->x(), wc("Shape1", 0)->x());
    QCOMPARE(dynamic_cast<ScriptedRandom &>(m_app->random()).drawsTaken(), 6);
}

void TestFormVia::switchesPressAvanti_data()
{
    QTest::addColumn<int>("tasto");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestFormVia::switchesPressAvanti()
{
    QFETCH(int, tasto);
    // The praise takes one draw between the two ways.
    QVERIFY(apri("Form19", estrazioni(1, 4, 2) + QList<float>{0.1f} + estrazioni(2, 8, 1)));
    // 4 fills this way's only box, so one digit finishes it and focus goes to avanti.
    QTest::keyClick(fuoco(), '4');
    QCOMPARE(fuoco(), wc("BottoneAvanti"));
    // Space or Return on the focused avanti starts the next way, whose given number is 9.
    QTest::keyClick(fuoco(), Qt::Key(tasto));
    QCOMPARE(vbctl::caption(wc("Label3")), "9");
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QCOMPARE(fuoco(), casella(0));
}

void TestFormVia::resizeKeepsThePlaces()
{
    // A backward way of four steps: the given number stands at box 4, and 5 is the right digit for
    // box 3.
    QVERIFY(apri("Form18", estrazioni(1, 2, 4)));
    QTest::keyClick(fuoco(), '5');
    m_w->resize(m_w->width() * 2 / 3, m_w->height() * 2 / 3);
    // Events are flushed so the window has laid out at its new size before positions are read.
    windowtesting::flushEvents();
    QCOMPARE(wc("Label3")->x(), casella(4)->x());
    QCOMPARE(wc("Image1")->x(), casella(3)->x());
    QVERIFY(m_w->clientArea()->rect().contains(casella(4)->geometry()));
    // Focus stays on box 2, the next box to type.
    QCOMPARE(fuoco(), casella(2));
}

void TestFormVia::focusOnEveryWayIn()
{
    QVERIFY(apri("Form17", estrazioni(1, 2, 3)));
    QTest::keyClick(fuoco(), '1');
    // Back to the menu and in again: a new way, the box ready for the first key.
    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(m_w->control("mnuEsci"))->trigger();
    // Leaving resets the error count to 0, whatever the typed 1 counted as.
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    FormMenu &menu = m_app->window<FormMenu>();
    QVERIFY(menu.isLoaded());
    // Command18 opens Form17 again with a new way. The scripted draws are spent, so the right
    // digit is read from the way itself.
    QTest::mouseClick(qobject_cast<QWidget *>(menu.widget()->control("Command18")), Qt::LeftButton);
    m_w = m_app->window<Form17>().widget();
    QVERIFY(QTest::qWaitForWindowActive(m_w, windowtesting::kPatienceMs));
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QCOMPARE(fuoco(), casella(0));
    QCOMPARE(casella(0)->text(), QString());
    const via::Via &via = m_app->window<Form17>().via();
    // The expected number of the active box, as a digit character.
    const char giusta = static_cast<char>('0' + via.atteso(via.attiva()));
    QTest::keyClick(fuoco(), giusta);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    // The about box leaves the way and the focus as they were.
    qobject_cast<QAction *>(m_w->control("MenuInformazioni"))->trigger();
    // Focus moved to avanti after the right digit and is still there after the about box.
    QCOMPARE(fuoco(), wc("BottoneAvanti"));
    QCOMPARE(casella(0)->text(), QString(giusta));
    // Two messages are recorded: the one answered on leaving, and the about box.
    QCOMPARE(m_ambiente->messages.size(), 2);
}

void TestFormVia::picturesKeepTheirColours()
{
    // An app with an empty script; nothing here draws.
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(QList<float>{}));
    for (const char *nome : {"gif/3p.gif", "gif/8.gif", "immagini/freccia.png"}) {
        // Each file, read directly and through figura at its own size, must match pixel for pixel.
        const QImage file(m_app->programFile(QString::fromLatin1(nome)));
        const QImage kept = m_app->figura(QString::fromLatin1(nome), file.size());
        QCOMPARE(kept.size(), file.size());
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                if (kept.pixel(x, y) != file.pixel(x, y))
                    QFAIL(
                        qPrintable(QStringLiteral("%1 differs at %2,%3").arg(nome).arg(x).arg(y)));
    }
    // The children's pictures, with few colours, are kept with a palette.
    QCOMPARE(m_app->figura("gif/3p.gif", QSize(480, 640)).format(), QImage::Format_Indexed8);
}

// A picture is kept at each size it is drawn at, read at that size once.
void TestFormVia::picturesKeptAtTheirSize()
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(QList<float>{}));
    const QString nome = QStringLiteral("gif/3p.gif");
    // A second size is kept beside the first: asking for 60 x 80 again after 90 x 120 still
    // returns the first image's cache key.
    const QImage piccola = m_app->figura(nome, QSize(60, 80));
    QCOMPARE(piccola.size(), QSize(60, 80));
    QCOMPARE(m_app->figura(nome, QSize(60, 80)).cacheKey(), piccola.cacheKey());
    QCOMPARE(m_app->figura(nome, QSize(90, 120)).size(), QSize(90, 120));
    QCOMPARE(m_app->figura(nome, QSize(60, 80)).cacheKey(), piccola.cacheKey());
}

void TestFormVia::paletteUpTo256Colours_data()
{
    QTest::addColumn<int>("colori");
    QTest::addColumn<QImage::Format>("formato");
    QTest::newRow("one colour") << 1 << QImage::Format_Indexed8;
    QTest::newRow("256 colours") << 256 << QImage::Format_Indexed8;
    QTest::newRow("257 colours") << 257 << QImage::Format_RGB32;
}

// A picture of 20 x 16 pixels whose first `colori` pixels, row by row, each have a colour of
// their own and the rest repeat the last one: kept with a palette up to 256 colours, the
// pixels unchanged either way.
void TestFormVia::paletteUpTo256Colours()
{
    QFETCH(int, colori);
    QFETCH(QImage::Format, formato);
    // 20 x 16 = 320 pixels, enough for 257 colours. Colour c is (c mod 256, c / 256 * 100, 50), so
    // c = 256 gives (0, 100, 50), unlike (0, 0, 50) for c = 0, and the last case has 257 distinct
    // colours.
    QImage disegno(20, 16, QImage::Format_RGB32);
    for (int i = 0; i < 20 * 16; ++i) {
        const int c = qMin(i, colori - 1);
        disegno.setPixel(i % 20, i / 20, qRgb(c % 256, c / 256 * 100, 50));
    }
    // Made without a random source argument, since nothing here draws.
    m_app = m_ambiente->makeApp<PomarelleApp>();
    // Saved into the program folder, where figura then finds it by the same relative name.
    QVERIFY(disegno.save(m_app->programFile(QStringLiteral("gif/prova.png"))));
    const QImage kept = m_app->figura(QStringLiteral("gif/prova.png"), disegno.size());
    QCOMPARE(kept.format(), formato);
    // Whatever the format, the pixels convert back to the drawing exactly.
    QCOMPARE(kept.convertToFormat(QImage::Format_RGB32), disegno);
}

QTEST_MAIN(TestFormVia)
#include "tst_formvia.moc"
