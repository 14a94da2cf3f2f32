#include "maze/tests/trivantireale.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace trivantireale;

// Trivanti run for real with a user whose name holds an emoji, as a teacher saved it: the menu
// lists the user beside the default one, choosing the user brings that user's level, and play
// saves the profile back into the user's own file.
class TestUtentiEmoji : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userWithEmojiIsListedAndPlays_data();
    void userWithEmojiIsListedAndPlays();
};

namespace {

// What the lower left part of the menu shows over its background: the list of users, when
// there is one.
QRect elencoUtenti(const QImage &schermo, const QRect &menu)
{
    const QRgb sfondo = qRgb(255, 255, 192);
    QRect r;
    for (int y = menu.top() + menu.height() * 3 / 4; y <= menu.bottom(); ++y) {
        for (int x = menu.left(); x < menu.left() + menu.width() / 2; ++x) {
            if ((schermo.pixel(x, y) & 0xFFFFFF) != (sfondo & 0xFFFFFF))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// How far down `menu` the red of the current level's option lies, as a share of its height:
// about 0.15 in the first row of options, 0.5 in the third.
double altezzaDelRosso(const QImage &schermo, const QRect &menu)
{
    qint64 somma = 0;
    int n = 0;
    for (int y = menu.top(); y <= menu.bottom(); ++y) {
        for (int x = menu.left(); x <= menu.right(); ++x) {
            if ((schermo.pixel(x, y) & 0xFFFFFF) == (qRgb(255, 0, 0) & 0xFFFFFF)) {
                somma += y - menu.top();
                ++n;
            }
        }
    }
    return n < 2000 ? 0 : double(somma) / n / menu.height();
}

} // namespace

void TestUtentiEmoji::userWithEmojiIsListedAndPlays_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("teacher: woman, joiner, school")
        << QString::fromUtf16(u"Anna\U0001F469\u200D\U0001F3EB");
    QTest::newRow("flag of Italy") << QString::fromUtf16(u"Gio\U0001F1EE\U0001F1F9");
    QTest::newRow("heart with its selector") << QString::fromUtf16(u"\u2764\uFE0F");
}

void TestUtentiEmoji::userWithEmojiIsListedAndPlays()
{
    QFETCH(QString, nome);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(programma.isStarted());
    QVERIFY(primoAvvio(programma));
    // The default user at level 4; the other at level 13, the growing grid of 8 x 10, in a
    // file edited by hand, without the blanks the program writes around numbers.
    QVERIFY(salvaProfilo(programma, QStringLiteral("_predefinito.INI"), profiloDiProva(3)));
    const QString percorso =
        programma.settingsRoot() + QStringLiteral("/trivanti/") + nome + QStringLiteral(".ini");
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12\r\nFalse\r\nTrue\r\nTrue\r\n8767761\r\n49152\r\n12648447\r\n255\r\n"
               "8438015\r\n255\r\n1\r\nTrue\r\nFalse\r\nFalse\r\n0\r\n4\r\n");
    file.close();
    QVERIFY(programma.restart());
    const auto menu = finoAlMenu(programma);
    QVERIFY(menu);
    salvaSchermata(programma, QStringLiteral("menu-utenti"));

    // Two users: the list shows. Its second entry chosen by the keyboard, then Tab to play.
    const QRect elenco = elencoUtenti(programma.screenshot(), programma.geometry(*menu));
    QVERIFY2(!elenco.isEmpty(), "the list of users is hidden");
    programma.click(*menu, elenco.center() - programma.geometry(*menu).topLeft());
    // The list drops down: a window of its own beside the menu.
    QVERIFY(
        programma.waitFor([](const QList<Finestra> &finestre) { return finestre.size() == 2; }));
    programma.press({{kGiu}, {RealProgram::kReturn}});
    // The list closed on the user, whose level 13 (the third row of options) shows in red.
    const QRect dove = programma.geometry(*menu);
    QVERIFY(
        programma.waitFor([](const QList<Finestra> &finestre) { return finestre.size() == 1; }));
    QVERIFY(aspettaLoSchermo(
        programma, [&](const QImage &schermo) { return altezzaDelRosso(schermo, dove) > 0.35; }));
    programma.press({{RealProgram::kTab}, {RealProgram::kSpace}});
    const auto labirinto = programma.waitForNextForm(menu->id);
    QVERIFY(labirinto);

    // The user's level: a maze of 8 rows by 10 columns.
    QVERIFY(aspettaLoSchermo(programma, [](const QImage &schermo) {
        return leggiLabirinto(schermo, kMuri, 8, 10, kSimbolo).has_value();
    }));
    salvaSchermata(programma, QStringLiteral("labirinto-utente"));
    // Play saved the profile, as the program writes it, into the user's own file and no other.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(), QByteArray(" 12 \r\n"));
    QStringList files =
        QDir(programma.settingsRoot() + QStringLiteral("/trivanti")).entryList(QDir::Files);
    files.sort();
    QStringList attesi{QStringLiteral("_predefinito.INI"), nome + QStringLiteral(".ini")};
    attesi.sort();
    QCOMPARE(files, attesi);
}

QTEST_GUILESS_MAIN(TestUtentiEmoji)
#include "tst_utentiemoji.moc"
