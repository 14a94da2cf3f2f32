/*
 * Runs a gap-fill exercise (Esercizio) over one text file under actions drawn from a Scelte, and
 * after opening and after every step compares what the exercise shows and reports with a model
 * kept here. The constructor reads the file a second time, by rules of its own, into lines of
 * pieces, hole words and the first separator. apri picks an input mode and prepares the exercise.
 * Each passo then performs one action on both the exercise and the model, and controlla rebuilds
 * the expected text, positions, counts, list and live input and returns a message for the first
 * mismatch. The exercise's shuffles are predicted by a second generator seeded like the one handed
 * to the exercise, so the two must draw in the same order.
 */
#include "gapfill/tests/simulazione.h"

#include "textcodec.h"

#include <QRegularExpression>

#include <algorithm>

using namespace lacunetto;

namespace {

// Line end the model puts after every body line; its two characters count in every length and
// position.
const QString kCrLf = QStringLiteral("\r\n");
// Joins list entries: three blanks, a dash and three blanks, seven characters that togli steps
// over when it locates an entry.
const QString kGiunto = QStringLiteral("   -   ");
// An unfilled hole is shown as twelve underscores.
const QString kBuco = QString(12, u'_');
// The current hole's look is also twelve characters, so moving the marker never shifts a position,
// and the selection stays 12 long.
const QString kMarcatore = u'>' + QString(10, u'_') + u'<';
// Highest hole index: a mark pair makes a hole only while at most 120 words are stored, so a file
// has up to 121 holes.
constexpr int kUltimoBuco = 120;

// Uppercases each character on its own, so the result has exactly the input's length; cerca's
// positions in the uppercased list rely on this.
QString capitali(QString s)
{
    for (QChar &c : s)
        c = c.toUpper();
    return s;
}

// The word as a button or list entry shows it: an "@" word loses its mark and is capitalised, so
// "@roma" gives "ROMA"; other words stay as written.
QString offerta(const QString &parola)
{
    return parola.startsWith(u'@') ? capitali(parola.mid(1)) : parola;
}

// Sorted copy, so two sets of captions can be compared regardless of order, duplicates included.
QStringList ordinate(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

// Both generators get the same seed: m_random serves the exercise and m_gemello replays the same
// draws in mescola, so the model knows each shuffle. The file service returns the held bytes
// whatever the path, and each not-in-list message only bumps a counter that controlla compares
// with the expected one. The model reads the file only after the exercise exists.
Simulazione::Simulazione(const QByteArray &file, Scelte &scelte, unsigned semeCasuale)
    : m_file(file), m_scelte(scelte), m_random(semeCasuale), m_gemello(semeCasuale)
{
    ServiziEsercizio servizi;
    servizi.random = &m_random;
    servizi.leggiFile = [this](const QString &) { return std::optional<QByteArray>(m_file); };
    servizi.messaggioNonInLista = [this](const QString &) { ++m_messaggiVisti; };
    m_esercizio = std::make_unique<Esercizio>(m_impostazioni, servizi);
    leggiFile();
}

Simulazione::~Simulazione() = default;

// A reading of its own: a body line split at its marks gives plain text at even places and
// words at odd places, a word counting as a hole when a mark closes it and fewer than 121
// holes came before.
void Simulazione::leggiFile()
{
    // A separator is six marks alone on a line, with blanks allowed around them.
    static const QRegularExpression separatore(QStringLiteral("^ *###### *$"));
    // CR LF is tried before CR and LF, so it counts as one line end.
    static const QRegularExpression fineRiga(QStringLiteral("\r\n|\r|\n"));
    QStringList righe = textcodec::fromWindows1252(m_file).split(fineRiga);
    // A final line end starts no further line.
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    // An optional first line starting "#PAR=", in any case, is skipped; a file with nothing after
    // it has no title and stays unreadable.
    qsizetype r = 0;
    if (r < righe.size() && righe.at(r).startsWith(QStringLiteral("#PAR="), Qt::CaseInsensitive))
        ++r;
    if (r >= righe.size())
        return;
    // The next line is the title; every later line is body or separator.
    m_titolo = righe.at(r++);
    qsizetype lunghezza = 0;
    for (; r < righe.size(); ++r) {
        if (separatore.match(righe.at(r)).hasMatch()) {
            // Only the first separator sets the break: the count of body lines and holes before
            // it. Every separator line is left out of the body.
            if (m_rigaInterruzione < 0) {
                m_rigaInterruzione = static_cast<int>(m_righe.size());
                m_buchiPrima = static_cast<int>(m_parole.size());
            }
            continue;
        }
        // Example: "Il #gatto# dorme #x" splits into "Il ", "gatto", " dorme ", "x". "gatto"
        // becomes hole 0, while "x", at an odd place but last, has no closing mark and stays plain
        // text. An empty part between two marks is a hole with an empty word.
        const QStringList parti = righe.at(r).split(u'#');
        Riga riga;
        QString mostrata;
        for (qsizetype i = 0; i < parti.size(); ++i) {
            // Once the hole limit is passed, odd parts fall back to plain text and their marks are
            // lost.
            if (i % 2 == 1 && i < parti.size() - 1 && m_parole.size() <= kUltimoBuco) {
                riga.pezzi.append({parti.at(i), static_cast<int>(m_parole.size())});
                m_parole.append(parti.at(i));
                mostrata += kBuco;
            } else if (!parti.at(i).isEmpty()) {
                riga.pezzi.append({parti.at(i), -1});
                mostrata += parti.at(i);
            }
        }
        // Each line counts its shown length plus CR LF. A line that would pass
        // Esercizio::kMaxPosizione stops the reading, clears the words and leaves the file
        // unreadable, with m_resto holding the lines kept before it.
        if (lunghezza + mostrata.size() + 2 > Esercizio::kMaxPosizione) {
            m_parole.clear();
            return;
        }
        m_resto += mostrata + kCrLf;
        lunghezza += mostrata.size() + 2;
        m_righe.append(riga);
    }
    // Reached only when every body line fitted.
    m_leggibile = true;
}

QByteArray Simulazione::testoCasuale(Scelte &scelte)
{
    // The word pool holds empty, two-word, accented and curly-quoted entries. The text pool holds
    // a bare "@" and double blanks, so plain text can look like a mark.
    static const QStringList parole{"cane",  "gatto",  "topo",    "casa",       "Roma",
                                    "città", "perché", "l’acqua", "gatto nero", "New York",
                                    "York",  "il",     "è",       "",           "ÀÉ ùò"};
    static const QStringList testi{" ",       "Il ", " e ", ", ", ". ",      "àèìòù ",
                                   "‘ciao’ ", "@",   "  ",  "x",  "Perché? "};
    auto parola = [&] { return parole.at(scelte.fino(static_cast<int>(parole.size()))); };
    QStringList righe;
    // One file in four starts with the "#PAR=" line, in either case spelling, which the reading
    // must skip alike.
    if (scelte.fino(4) == 0)
        righe.append((scelte.fino(2) ? QStringLiteral("#PAR=") : QStringLiteral("#pAr=")) +
                     parola());
    righe.append(QStringLiteral("Titolo ") + parola());
    // Up to eleven body lines; one in ten is a separator with zero to two blanks on each side.
    const int quante = scelte.fino(12);
    for (int n = 0; n < quante; ++n) {
        const int forma = scelte.fino(10);
        if (forma == 0) {
            righe.append(QString(scelte.fino(3), u' ') + QStringLiteral("######") +
                         QString(scelte.fino(3), u' '));
            continue;
        }
        // Now and then a line with many marks, to pass the 121 holes.
        const int pezzi = forma == 1 ? 40 + scelte.fino(91) : scelte.fino(6);
        QString riga;
        for (int p = 0; p < pezzi; ++p) {
            switch (scelte.fino(3)) {
            case 0:
                riga += testi.at(scelte.fino(static_cast<int>(testi.size())));
                break;
            case 1:
                riga += u'#' + parola() + u'#';
                break;
            default:
                riga += QStringLiteral("#@") + parola() + u'#';
            }
        }
        // One line in six ends with an unclosed mark, which the reading keeps as plain text.
        if (scelte.fino(6) == 0)
            riga += u'#' + parola();
        // Three empty holes in a row write "######", which would read as a separator; the added x
        // keeps the line a body line.
        if (riga.trimmed() == QStringLiteral("######"))
            riga += u'x';
        righe.append(riga);
    }
    // One line end, CR LF or LF, serves the whole file, and two files in three also end with a
    // final line end.
    const QString fine = scelte.fino(2) ? kCrLf : QStringLiteral("\n");
    QString testo = righe.join(fine);
    if (scelte.fino(3) != 0)
        testo += fine;
    // Encoded as Windows-1252, the encoding leggiFile decodes.
    return textcodec::toWindows1252(testo);
}

// --- The model of the exercise --------------------------------------------------------------

bool Simulazione::uguali(const QString &a, const QString &b) const
{
    // Follows the current ignore-case setting, which passo can toggle.
    return m_ignora ? capitali(a) == capitali(b) : a == b;
}

bool Simulazione::giusta(const QString &risposta, const QString &parola) const
{
    // An "@" word ignores case whatever the setting: "roma" and "ROMA" both answer "@roma".
    if (parola.startsWith(u'@'))
        return capitali(risposta) == capitali(parola.mid(1));
    return uguali(risposta, parola);
}

bool Simulazione::tuttiRiempiti() const
{
    // True on an empty list as well, so a text without holes counts as all filled and skips the
    // current-hole checks.
    return std::all_of(m_riempiti.cbegin(), m_riempiti.cend(),
                       [](const std::optional<QString> &r) { return r.has_value(); });
}

bool Simulazione::bottoniVivi() const
{
    // Buttons answer only in buttons mode. With a separator read in buttons mode, they answer only
    // holes before it: 3 holes before the separator make them live for holes 0 to 2, and never
    // when no hole precedes it.
    if (!m_pulsanti)
        return false;
    const int limite = m_rigaInterruzione >= 0 && m_pulsantiLettura ? m_buchiPrima : -1;
    return limite < 0 || (limite > 0 && m_corrente < limite);
}

bool Simulazione::primaDellaLista(int buco) const
{
    // The list covers every hole unless the text was read outside buttons mode with a separator;
    // then only holes before the separator are checked against it.
    return m_rigaInterruzione < 0 || m_pulsantiLettura || buco < m_buchiPrima;
}

void Simulazione::avanti(int verso)
{
    // Steps cyclically in direction verso to the next unfilled hole, with + n keeping the sum
    // non-negative going back. With 4 holes and current 3, going forward reaches 0 if it is open.
    // When none is open, n steps bring it back where it was; with no holes the loop never runs.
    const int n = static_cast<int>(m_riempiti.size());
    for (int passo = 0; passo < n; ++passo) {
        m_corrente = (m_corrente + verso + n) % n;
        if (!m_riempiti.at(m_corrente))
            return;
    }
}

void Simulazione::primoAperto()
{
    if (tuttiRiempiti())
        return;
    // Starting before hole 0 lets avanti test hole 0 first.
    m_corrente = -1;
    avanti(1);
}

std::optional<QString> Simulazione::preparato(bool Azzera)
{
    // Mirrors the exercise being prepared again: answers, wrong marks and the current hole reset,
    // and ignore case returns to the default. With Azzera the model redraws the shuffle through
    // m_gemello and compares the exercise's button captions; without it the earlier captions and
    // list return whole.
    m_fuori = false;
    // Recorded before the switch below, so a text read in buttons mode keeps its button break even
    // after falling back to typing.
    m_pulsantiLettura = m_pulsanti;
    m_ignora = m_impostazioni.DefaultIgnoreCase;
    m_corrente = 0;
    const int n = m_leggibile ? static_cast<int>(m_parole.size()) : 0;
    m_riempiti = QList<std::optional<QString>>(n);
    m_errati = QList<bool>(n, false);
    // An unreadable file leaves no holes, buttons or list.
    if (!m_leggibile) {
        m_captions.clear();
        m_bottoniLiberi.clear();
        m_voci.clear();
        m_vociComplete.clear();
        return std::nullopt;
    }
    // More holes than buttons: the model moves to typing.
    if (n > kBottoniParola)
        m_pulsanti = false;
    if (m_verifica)
        m_giuste = m_sbagliate = 0;
    // Only holes before the separator are offered when the text was read in buttons mode with one;
    // otherwise all holes are.
    const int offerti = m_rigaInterruzione >= 0 && m_pulsantiLettura ? m_buchiPrima : n;
    if (Azzera && (m_pulsanti || m_lista)) {
        m_captions.clear();
        m_vociComplete.clear();
        // Each drawn hole's word goes to a button in buttons mode, or otherwise to the list; empty
        // words never become list entries.
        for (const int buco : mescola(offerti)) {
            const QString parola = offerta(m_parole.at(buco));
            if (m_pulsanti)
                m_captions.append(parola);
            else if (!parola.isEmpty())
                m_vociComplete.append(parola);
        }
        const VistaEsercizio &v = m_esercizio->vista();
        // Button i must show the i-th drawn word.
        for (qsizetype i = 0; m_pulsanti && i < m_captions.size(); ++i) {
            if (v.bottoni.at(i).caption != m_captions.at(i))
                return QStringLiteral("button %1 does not carry its drawn word").arg(i);
        }
    }
    // All offered buttons and list entries come back unused.
    m_bottoniLiberi = m_captions;
    m_voci = m_vociComplete;
    return std::nullopt;
}

// Hole indices in the order the shuffle takes them: each draw picks one of those left.
QList<int> Simulazione::mescola(int offerti)
{
    QList<int> restanti, presi;
    for (int i = 0; i < offerti; ++i)
        restanti.append(i);
    while (!restanti.isEmpty()) {
        // Each draw is scaled by the count left and truncated to an index: a draw of 0.5 with 3
        // left takes index 1.
        const auto r = static_cast<qsizetype>(double(m_gemello.next()) * double(restanti.size()));
        presi.append(restanti.takeAt(r));
    }
    return presi;
}

// The first place of the answer in the joined list with a blank or an end on either side.
int Simulazione::cerca(const QString &risposta) const
{
    // Both sides are uppercased together when case is ignored, and capitali keeps lengths, so
    // positions match the plain list.
    const QString lista = m_ignora ? capitali(m_voci.join(kGiunto)) : m_voci.join(kGiunto);
    const QString cercata = m_ignora ? capitali(risposta) : risposta;
    // Example: list "cane   -   gatto nero" and answer "gatto" give index 11 with a blank after
    // it, so the result is 12. "ca" inside "cane" is refused because "n" follows it. The result is
    // 0 when nothing fits.
    for (qsizetype p = lista.indexOf(cercata); p >= 0; p = lista.indexOf(cercata, p + 1)) {
        const qsizetype dopo = p + cercata.size();
        if ((p == 0 || lista.at(p - 1) == u' ') && (dopo >= lista.size() || lista.at(dopo) == u' '))
            return static_cast<int>(p) + 1;
    }
    return 0;
}

void Simulazione::togli(const QString &risposta, int posizione)
{
    // An entry equal to the answer under the current case rule is removed first.
    for (qsizetype i = 0; i < m_voci.size(); ++i) {
        if (uguali(m_voci.at(i), risposta)) {
            m_voci.removeAt(i);
            return;
        }
    }
    // Otherwise the entry whose span holds cerca's 1-based match is removed. In the example above,
    // "gatto" at 12 lies within "gatto nero" (12 to 22), so that entry goes.
    qsizetype inizio = 1;
    for (qsizetype i = 0; i < m_voci.size(); ++i) {
        const qsizetype fine = inizio + m_voci.at(i).size();
        if (posizione >= inizio && posizione + risposta.size() <= fine) {
            m_voci.removeAt(i);
            return;
        }
        inizio = fine + kGiunto.size();
    }
}

bool Simulazione::giudica(const QString &risposta)
{
    // A right answer fills the hole. A wrong one is counted: outside test mode it leaves the hole
    // open and returns false, while in test mode it fills the hole and marks it wrong. Either
    // filled case moves on to the next open hole.
    if (giusta(risposta, m_parole.at(m_corrente))) {
        ++m_giuste;
    } else {
        ++m_sbagliate;
        if (!m_verifica)
            return false;
        m_errati[m_corrente] = true;
    }
    m_riempiti[m_corrente] = risposta;
    avanti(1);
    return true;
}

void Simulazione::scrivi(const QString &risposta)
{
    // The exercise gets the answer and key 13 in its answer box before the model decides.
    m_esercizio->setTestoInserisci(risposta);
    m_esercizio->InserisciKeyPress(13);
    // Typing changes nothing in the model when there are no holes, all are filled, or buttons are
    // live.
    if (m_riempiti.isEmpty() || tuttiRiempiti() || bottoniVivi())
        return;
    const QString &parola = m_parole.at(m_corrente);
    qsizetype n = parola.size();
    QString a = risposta;
    // An "@" word is compared in capitals, and its length is counted without the mark.
    if (parola.startsWith(u'@')) {
        a = capitali(a);
        --n;
    }
    // An empty answer to a non-empty word only moves on.
    if (a.isEmpty() && n > 0) {
        avanti(1);
    } else if (m_lista && primaDellaLista(m_corrente)) {
        const int posizione = n > 0 ? cerca(a) : 0;
        if (n > 0 && posizione == 0) {
            ++m_messaggi;
            return;
        }
        if (giudica(a) && n > 0)
            togli(a, posizione);
    } else {
        giudica(a);
    }
}

void Simulazione::premi(int bottone)
{
    // Read before the click. The caption is judged only when the button was clickable and buttons
    // answer; an accepted caption frees one copy, so duplicates remain.
    const BottoneParola &b = m_esercizio->vista().bottoni.at(bottone);
    const bool vivo = b.visible && b.enabled && !tuttiRiempiti() && bottoniVivi();
    const QString caption = b.caption;
    m_esercizio->Command1_Click(bottone);
    if (vivo && giudica(caption))
        m_bottoniLiberi.removeOne(caption);
}

QString Simulazione::rispostaScelta(int buco)
{
    // Out of range, for example with no holes, the word is empty.
    const QString parola = buco >= 0 && buco < m_parole.size() ? m_parole.at(buco) : QString();
    // Six kinds: the word without its mark, the word in capitals, any hole's word as offered, a
    // made-up qz word, an empty answer, or 100 to 5099 x's.
    switch (m_scelte.fino(6)) {
    case 0:
        return parola.startsWith(u'@') ? parola.mid(1) : parola;
    case 1:
        return capitali(parola);
    case 2:
        return m_parole.isEmpty()
                   ? QString()
                   : offerta(m_parole.at(m_scelte.fino(static_cast<int>(m_parole.size()))));
    case 3:
        return QStringLiteral("qz%1").arg(m_scelte.fino(100));
    case 4:
        return QString();
    default:
        return QString(100 + m_scelte.fino(5000), u'x');
    }
}

// --- Steps ----------------------------------------------------------------------------------

std::optional<QString> Simulazione::apri()
{
    // Mode 0 to 2 is cast to ModoInput, and the model's buttons and list flags follow from the
    // same number.
    const int modo = m_scelte.fino(3);
    m_esercizio->setModoInput(ModoInput(modo));
    m_pulsanti = modo == int(ModoInput::Pulsanti);
    m_lista = modo == int(ModoInput::ConLista);
    m_esercizio->setCurrentFile(QStringLiteral("testo.txt"));
    // Prepared with a fresh shuffle, which preparato(true) replays.
    m_esercizio->PreparaLacunetto(true);
    if (auto errore = preparato(true))
        return errore;
    if (auto errore = controlla(QStringLiteral("open")))
        return errore;
    // One run in four goes to test mode: the exercise is prepared again without a new shuffle and
    // with both counts at zero.
    if (m_scelte.fino(4) == 0) {
        m_verifica = true;
        m_esercizio->impostaVerifica(true);
        m_giuste = m_sbagliate = 0;
        if (auto errore = preparato(false))
            return errore;
        return controlla(QStringLiteral("test mode"));
    }
    return std::nullopt;
}

std::optional<QString> Simulazione::passo()
{
    ++m_passi;
    Esercizio &e = *m_esercizio;
    QString azione;
    // Thirteen outcomes: typing 4 in 13, a button 2 in 13, and each other action 1 in 13.
    switch (m_scelte.fino(13)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const QString risposta = rispostaScelta(m_corrente);
        azione = QStringLiteral("type \"%1\"").arg(risposta.left(20));
        scrivi(risposta);
        break;
    }
    case 4:
    case 5: {
        const int bottone = m_scelte.fino(kBottoniParola);
        azione = QStringLiteral("button %1").arg(bottone);
        premi(bottone);
        break;
    }
    case 6: {
        const int modo = m_scelte.fino(3);
        azione = QStringLiteral("next %1").arg(modo);
        if (modo == 0)
            e.NextHole();
        else
            e.InserisciKeyPress(modo == 1 ? 4 : 6);
        // The model follows the exercise to the next open hole, but only while some hole is open.
        if (!tuttiRiempiti())
            avanti(1);
        break;
    }
    case 7: {
        const int modo = m_scelte.fino(3);
        azione = QStringLiteral("previous %1").arg(modo);
        if (modo == 0)
            e.PreviousHole();
        else
            e.NavigaConTasto(modo == 1 ? 1 : 19);
        if (!tuttiRiempiti())
            avanti(-1);
        break;
    }
    case 8:
        azione = QStringLiteral("first");
        e.FirstHole();
        primoAperto();
        break;
    case 9:
        azione = QStringLiteral("restart");
        // A restart keeps the shuffle: the model refills buttons and list from the old order.
        e.PreparaLacunetto(false);
        if (auto errore = preparato(false))
            return errore;
        break;
    case 10: {
        const int modo = m_scelte.fino(4);
        // Mode 3 toggles test mode, and turning it on zeroes the counts; modes 0 to 2 switch the
        // input and reshuffle.
        if (modo == 3) {
            azione = QStringLiteral("test mode %1").arg(!m_verifica);
            m_verifica = !m_verifica;
            if (m_verifica)
                m_giuste = m_sbagliate = 0;
            e.impostaVerifica(m_verifica);
            if (auto errore = preparato(false))
                return errore;
        } else {
            azione = QStringLiteral("mode %1").arg(modo);
            m_pulsanti = modo == int(ModoInput::Pulsanti);
            m_lista = modo == int(ModoInput::ConLista);
            if (m_verifica)
                m_giuste = m_sbagliate = 0;
            e.scegliModalita(ModoInput(modo));
            if (auto errore = preparato(true))
                return errore;
        }
        break;
    }
    case 11: {
        azione = QStringLiteral("worksheet");
        // During the worksheet the list and marker are taken out, so the check runs with m_fuori
        // set. Both come back before the final check.
        e.CleanCurrent();
        e.FirstHole();
        e.CleanCurrent();
        e.StaccaListaLacunetto();
        primoAperto();
        m_fuori = true;
        if (auto errore = controlla(azione + QStringLiteral(" open")))
            return errore;
        e.AttaccaListaLacunetto();
        e.ShowCurrent();
        m_fuori = false;
        break;
    }
    default:
        // Ignore case is toggled in both the exercise and the model.
        azione = QStringLiteral("ignore case");
        e.setIgnoreCase(!e.IgnoreCase());
        m_ignora = !m_ignora;
    }
    return controlla(azione);
}

// --- Checks ---------------------------------------------------------------------------------

QString Simulazione::testoBaseAtteso(QList<int> *posizioni, int *interruzione) const
{
    // The marker shows only with the list in and some hole open.
    const bool marcato = !m_fuori && !tuttiRiempiti();
    QString testo;
    // posizioni gets each hole's 1-based start in hole order; interruzione gets the 1-based start
    // of the line where the first separator stood.
    for (qsizetype r = 0; r < m_righe.size(); ++r) {
        if (r == m_rigaInterruzione)
            *interruzione = static_cast<int>(testo.size()) + 1;
        for (const Pezzo &pezzo : m_righe.at(r).pezzi) {
            if (pezzo.buco < 0) {
                testo += pezzo.testo;
                continue;
            }
            posizioni->append(static_cast<int>(testo.size()) + 1);
            if (const auto &riempito = m_riempiti.at(pezzo.buco))
                testo += *riempito;
            else
                testo += marcato && pezzo.buco == m_corrente ? kMarcatore : kBuco;
        }
        testo += kCrLf;
    }
    // A separator after the last body line breaks at the very end.
    if (m_rigaInterruzione == m_righe.size())
        *interruzione = static_cast<int>(testo.size()) + 1;
    return testo;
}

std::optional<QString> Simulazione::controlla(const QString &azione)
{
    const Esercizio &e = *m_esercizio;
    const VistaEsercizio &v = e.vista();
    auto errore = [&](const QString &cosa) {
        return QStringLiteral("step %1 (%2): %3").arg(m_passi).arg(azione, cosa);
    };
    const int n = static_cast<int>(m_riempiti.size());
    // Filled holes report position 0, and open ones must rise strictly: 5, 0, 20 passes, but 5, 3
    // fails.
    if (e.HoleCount() != n)
        return errore(QStringLiteral("HoleCount %1, expected %2").arg(e.HoleCount()).arg(n));
    int zeri = 0, ultima = 0;
    for (int i = 0; i < n; ++i) {
        if (e.HolePos(i) == 0) {
            ++zeri;
        } else if (e.HolePos(i) <= ultima) {
            return errore(QStringLiteral("unfilled holes out of order at %1").arg(i));
        } else {
            ultima = e.HolePos(i);
        }
    }
    if (zeri != e.FilledCount())
        return errore(QStringLiteral("FilledCount does not count the filled holes"));
    if (m_messaggiVisti != m_messaggi)
        return errore(QStringLiteral("not-in-list messages %1, expected %2")
                          .arg(m_messaggiVisti)
                          .arg(m_messaggi));
    // A refused file shows the text read up to the limit, no title and no live input.
    if (!m_leggibile) {
        if (v.testo != m_resto || !v.titolo.isEmpty() || v.inserisci.visible ||
            std::any_of(v.bottoni.cbegin(), v.bottoni.cend(),
                        [](const BottoneParola &b) { return b.visible; }))
            return errore(QStringLiteral("a refused text leaves input live"));
        return std::nullopt;
    }
    if (v.titolo != m_titolo)
        return errore(QStringLiteral("title"));
    if (!tuttiRiempiti() && e.CurrentHole() != m_corrente)
        return errore(
            QStringLiteral("current hole %1, expected %2").arg(e.CurrentHole()).arg(m_corrente));

    QList<int> posizioni;
    int interruzione = -1;
    const QString base = testoBaseAtteso(&posizioni, &interruzione);
    for (int i = 0; i < n; ++i) {
        // A filled hole must report 0, while a wrong mark keeps the hole's start even though the
        // hole is filled.
        const int attesa = m_riempiti.at(i) ? 0 : posizioni.at(i);
        if (e.HolePos(i) != attesa)
            return errore(
                QStringLiteral("HolePos(%1) %2, expected %3").arg(i).arg(e.HolePos(i)).arg(attesa));
        const int errata = m_errati.at(i) ? posizioni.at(i) : 0;
        if (e.WrongPosition(i) != errata)
            return errore(QStringLiteral("WrongPositions(%1) %2, expected %3")
                              .arg(i)
                              .arg(e.WrongPosition(i))
                              .arg(errata));
    }
    if (e.BaseTextLength() != base.size())
        return errore(QStringLiteral("BaseTextLength"));
    // Read in buttons mode, the separator sets the button limit and break; read otherwise, it sets
    // the list break. Without a separator all three are -1.
    const bool pulsanti = m_pulsantiLettura && interruzione > 0;
    const bool lista = !m_pulsantiLettura && interruzione > 0;
    if (e.ButtonHoleLimit() != (pulsanti ? m_buchiPrima : -1) ||
        e.ButtonBreakPosition() != (pulsanti ? interruzione : -1) ||
        e.ListBreakPosition() != (lista ? interruzione : -1))
        return errore(QStringLiteral("break positions %1 %2 %3, expected break at %4")
                          .arg(e.ButtonHoleLimit())
                          .arg(e.ButtonBreakPosition())
                          .arg(e.ListBreakPosition())
                          .arg(interruzione));

    QString mostrato = base;
    const bool dentro = m_lista && !m_fuori;
    if (dentro) {
        const QString elenco = m_voci.join(kGiunto);
        if (e.WordList() != elenco)
            return errore(
                QStringLiteral("WordList \"%1\", expected \"%2\"").arg(e.WordList(), elenco));
        // The 8 counts the four CR LF pairs placed with the list.
        if (e.ListLength() != 8 + elenco.size())
            return errore(QStringLiteral("ListLength"));
        // With a list break, the list sits at the break between two pairs of line ends; otherwise
        // it follows the text after four line ends.
        mostrato = lista ? base.left(interruzione - 1) + kCrLf + kCrLf + elenco + kCrLf + kCrLf +
                               base.mid(interruzione - 1)
                         : base + kCrLf + kCrLf + kCrLf + kCrLf + elenco;
    } else if (e.ListLength() != 0) {
        return errore(QStringLiteral("ListLength while the list is out"));
    }
    if (v.testo != mostrato) {
        qsizetype i = 0;
        // Reports the first differing place and up to 30 characters from it on each side.
        while (i < v.testo.size() && i < mostrato.size() && v.testo.at(i) == mostrato.at(i))
            ++i;
        return errore(QStringLiteral("text differs at %1: \"%2\", expected \"%3\"")
                          .arg(i)
                          .arg(v.testo.mid(i, 30), mostrato.mid(i, 30)));
    }
    if (e.RightCount() != m_giuste || e.WrongCount() != m_sbagliate)
        return errore(QStringLiteral("counts %1/%2, expected %3/%4")
                          .arg(e.RightCount())
                          .arg(e.WrongCount())
                          .arg(m_giuste)
                          .arg(m_sbagliate));
    // The selection and input checks need an open hole and the marker in.
    if (m_fuori || n == 0 || tuttiRiempiti())
        return std::nullopt;

    // Holes after an inserted list move by its length: a hole at 30 with the break at 10 and a
    // list 25 long gives 55, so the selection starts at 54, 0-based, and is 12 long, the marker's
    // width.
    int posizione = posizioni.at(m_corrente);
    if (dentro && lista && posizione >= interruzione)
        posizione += e.ListLength();
    if (v.selezioneInizio != posizione - 1 || v.selezioneLunghezza != 12)
        return errore(QStringLiteral("selection"));
    // With buttons live, the visible enabled captions must equal the unused offered ones and the
    // answer box must be hidden; otherwise the answer box must be the only input.
    if (bottoniVivi()) {
        QStringList liberi;
        for (const BottoneParola &b : v.bottoni)
            if (b.visible && b.enabled)
                liberi.append(b.caption);
        if (v.inserisci.visible || ordinate(liberi) != ordinate(m_bottoniLiberi))
            return errore(QStringLiteral("buttons live: the free buttons are not the unused ones"));
    } else if (!v.inserisci.visible || !v.inserisci.enabled ||
               std::any_of(v.bottoni.cbegin(), v.bottoni.cend(),
                           [](const BottoneParola &b) { return b.visible; })) {
        return errore(QStringLiteral("typing: the answer box is not the only input"));
    }
    return std::nullopt;
}
