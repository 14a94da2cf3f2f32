// Start-up and idle cost of the six programs, each started as a real process on the X display
// this runs on, against a bare full-screen Qt window started the same way just before each run:
//   tools/misura-avvio.sh                    (a virtual 1920x1080 display of its own)
//   bench_avvio [programs folder] [runs] [program...]
//                               (on $DISPLAY; by default this build's programs, 5 runs, all)
// For each program: the first window mapped, and drawn (the screen quiet for 300 ms), after the
// process start (the median of the runs), against the bare window's runs each just before one
// of the program's (the median of those); the libraries mapped and the resident memory 3 s after
// the first window; the wake-ups of all its threads (and child processes) in 10 s idle on its
// menu. Prints the machine's load with every figure set; exits non-zero when a target is missed.
#include "misure.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Orologio = std::chrono::steady_clock;
using namespace std::chrono_literals;

double millisecondi(Orologio::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The X display: windows mapped, damage anywhere on the screen, and keys pressed as a user would.
class Schermo
{
public:
    ~Schermo()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    bool apri()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        m_radice = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *danno = xcb_get_extension_data(m_c, &xcb_damage_id);
        const xcb_query_extension_reply_t *prova = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!danno || !danno->present || !prova || !prova->present)
            return false;
        m_primoEventoDanno = danno->first_event;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_danno = xcb_generate_id(m_c);
        xcb_damage_create(m_c, m_danno, m_radice, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_radice, XCB_CW_EVENT_MASK, &maschera);
        leggiTastiera();
        xcb_flush(m_c);
        return true;
    }

    // Forgets what was seen so far.
    void azzera()
    {
        primaMappa.reset();
        ultimoDanno.reset();
    }

    // Handles the display's events until `fino`.
    void attendi(Orologio::time_point fino)
    {
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                nota(e);
                free(e);
            }
            const auto resta = fino - Orologio::now();
            if (resta <= 0s)
                return;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1,
                 static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(resta).count()));
        }
    }

    // Waits for the first window mapped after azzera() and then for the screen to stay
    // unchanged for `quiete`; false when nothing is mapped within `limite`.
    bool attendiDisegno(Orologio::time_point limite, Orologio::duration quiete)
    {
        while (!primaMappa && Orologio::now() < limite)
            attendi(std::min(limite, Orologio::now() + 10ms));
        if (!primaMappa)
            return false;
        for (;;) {
            const auto base = std::max(*primaMappa, ultimoDanno.value_or(*primaMappa));
            if (Orologio::now() >= base + quiete || Orologio::now() >= limite)
                return true;
            attendi(std::min(limite, base + quiete));
        }
    }

    // Presses and releases the key of `simbolo` (an X keysym), as a switch does.
    void tasto(xcb_keysym_t simbolo)
    {
        const auto codice = m_codici.find(simbolo);
        if (codice == m_codici.end())
            return;
        for (uint8_t tipo : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_test_fake_input(m_c, tipo, codice->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(m_c);
            std::this_thread::sleep_for(30ms);
        }
    }

    std::optional<Orologio::time_point> primaMappa;
    std::optional<Orologio::time_point> ultimoDanno;

private:
    void nota(xcb_generic_event_t *e)
    {
        const uint8_t tipo = e->response_type & 0x7f;
        if (tipo == XCB_MAP_NOTIFY) {
            if (!primaMappa)
                primaMappa = Orologio::now();
        } else if (tipo == m_primoEventoDanno + XCB_DAMAGE_NOTIFY) {
            ultimoDanno = Orologio::now();
            // The next change is reported again.
            xcb_damage_subtract(m_c, m_danno, XCB_NONE, XCB_NONE);
            xcb_flush(m_c);
        }
    }

    void leggiTastiera()
    {
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        const int quanti = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(quanti)), nullptr);
        if (!r)
            return;
        const xcb_keysym_t *simboli = xcb_get_keyboard_mapping_keysyms(r);
        for (int i = 0; i < quanti; ++i)
            m_codici.emplace(simboli[i * r->keysyms_per_keycode], uint8_t(setup->min_keycode + i));
        free(r);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_radice = 0;
    xcb_damage_damage_t m_danno = 0;
    uint8_t m_primoEventoDanno = 0;
    std::map<xcb_keysym_t, uint8_t> m_codici;
};

constexpr xcb_keysym_t kSpazio = 0x20;
constexpr xcb_keysym_t kInvio = 0xff0d;

// A program's targets; a negative one is not checked.
struct Limiti
{
    double disegnoSuNuda = -1; // drawn time over the bare window's
    double librerie = -1;      // shared libraries 3 s after the first window
    double memoriaMB = -1;     // resident memory then
    double risvegli = -1;      // wake-ups of all threads in 10 s idle on its menu
};

struct Programma
{
    const char *nome;
    std::string eseguibile;
    // The keys that take it from its first window to its menu (Lacunetto's name window and
    // Cercavox9x's list are both).
    std::vector<xcb_keysym_t> versoIlMenu;
    Limiti limiti;
};

// Drawn within 1.1 times a bare window's time; no more libraries on the first window than Qt's
// widgets and printing need (the sound stack comes with the first sound); nothing awake when idle
// but what its window shows (Lacunetto's name box has its blinking cursor: some five wake-ups a
// blink, two blinks a second). Cercavox9x hosts a web engine: only its idling is held, to what the
// engine's own threads need with no movie playing.
constexpr Limiti kProgramma{1.1, 80, 60, 5};
constexpr Limiti kConCursore{1.1, 80, 60, 150};
constexpr Limiti kMotoreWeb{-1, -1, -1, 600};

std::string leggi(const fs::path &file)
{
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `pid` and every process below it.
std::vector<pid_t> albero(pid_t pid)
{
    std::vector<pid_t> tutti{pid};
    std::map<pid_t, pid_t> genitori;
    std::error_code errore;
    for (const auto &voce : fs::directory_iterator("/proc", errore)) {
        const std::string nome = voce.path().filename();
        if (nome.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = leggi(voce.path() / "stat");
        const auto chiusa = stat.rfind(')');
        if (chiusa == std::string::npos)
            continue;
        std::istringstream resto(stat.substr(chiusa + 2));
        std::string stato;
        pid_t genitore = 0;
        resto >> stato >> genitore;
        genitori[std::stoi(nome)] = genitore;
    }
    for (std::size_t i = 0; i < tutti.size(); ++i)
        for (const auto &[figlio, genitore] : genitori)
            if (genitore == tutti[i])
                tutti.push_back(figlio);
    return tutti;
}

long campoStatus(const std::string &status, const char *campo)
{
    const auto dove = status.find(campo);
    return dove == std::string::npos ? 0 : std::atol(status.c_str() + dove + std::strlen(campo));
}

// Context switches of every thread of the processes, by thread.
std::map<std::string, long> cambiDiContesto(const std::vector<pid_t> &processi)
{
    std::map<std::string, long> conti;
    for (pid_t pid : processi) {
        std::error_code errore;
        for (const auto &task :
             fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", errore)) {
            const std::string status = leggi(task.path() / "status");
            conti[std::to_string(pid) + "/" + task.path().filename().string()] =
                campoStatus(status, "voluntary_ctxt_switches:") +
                campoStatus(status, "nonvoluntary_ctxt_switches:");
        }
    }
    return conti;
}

// The shared libraries mapped into `pid`.
int librerie(pid_t pid)
{
    std::set<std::string> nomi;
    std::istringstream righe(leggi(fs::path("/proc") / std::to_string(pid) / "maps"));
    for (std::string riga; std::getline(righe, riga);) {
        const auto barra = riga.find('/');
        if (barra == std::string::npos)
            continue;
        const std::string percorso = riga.substr(barra);
        if (fs::path(percorso).filename().string().find(".so") != std::string::npos)
            nomi.insert(percorso);
    }
    return static_cast<int>(nomi.size());
}

// Milliseconds of processor time used by all the threads of `pid`.
double processore(pid_t pid)
{
    double ns = 0;
    std::error_code errore;
    for (const auto &task :
         fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", errore))
        ns += std::atof(leggi(task.path() / "schedstat").c_str());
    return ns / 1e6;
}

double residenteMB(pid_t pid)
{
    return static_cast<double>(
               campoStatus(leggi(fs::path("/proc") / std::to_string(pid) / "status"), "VmRSS:")) /
           1024.0;
}

// One run of a program: started on a clean screen, timed until drawn, then ended.
class Corsa
{
public:
    Corsa(Schermo &schermo, const Programma &programma, const fs::path &radice) : m_schermo(schermo)
    {
        const fs::path impostazioni = radice / programma.nome;
        fs::create_directories(impostazioni);
        m_ambiente = {"TRALVI_SETTINGS_ROOT=" + impostazioni.string(),
                      "XDG_RUNTIME_DIR=" + (radice / "run").string(), "QT_QPA_PLATFORM=xcb"};
        for (char **v = environ; *v; ++v) {
            const std::string voce = *v;
            const std::string nome = voce.substr(0, voce.find('='));
            if (nome != "TRALVI_SETTINGS_ROOT" && nome != "XDG_RUNTIME_DIR" &&
                nome != "QT_QPA_PLATFORM")
                m_ambiente.push_back(voce);
        }
        std::vector<char *> env;
        for (std::string &voce : m_ambiente)
            env.push_back(voce.data());
        env.push_back(nullptr);
        std::string eseguibile = programma.eseguibile;
        char *argv[] = {eseguibile.data(), nullptr};

        m_schermo.attendi(Orologio::now() + 200ms);
        m_schermo.azzera();
        m_partenza = Orologio::now();
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        // Their messages would mix with the figures.
        posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, eseguibile.c_str(), &azioni, nullptr, argv, env.data()) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&azioni);
        m_disegnata = m_pid && m_schermo.attendiDisegno(m_partenza + 30s, 300ms);
        m_calcolo = m_pid ? processore(m_pid) : 0;
    }

    ~Corsa()
    {
        if (!m_pid)
            return;
        for (pid_t p : albero(m_pid))
            kill(p, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_schermo.attendi(Orologio::now() + 300ms);
    }

    bool disegnata() const { return m_disegnata; }
    // Processor time the process used until drawn: what a busy machine does not inflate.
    double calcolo() const { return m_calcolo; }
    pid_t pid() const { return m_pid; }
    double mappata() const { return millisecondi(*m_schermo.primaMappa - m_partenza); }
    double disegno() const
    {
        return millisecondi(m_schermo.ultimoDanno.value_or(*m_schermo.primaMappa) - m_partenza);
    }
    Orologio::time_point primaFinestra() const { return *m_schermo.primaMappa; }

private:
    Schermo &m_schermo;
    std::vector<std::string> m_ambiente;
    Orologio::time_point m_partenza;
    pid_t m_pid = 0;
    bool m_disegnata = false;
    double m_calcolo = 0;
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const fs::path cartella = argc > 1 ? fs::path(argv[1]) : fs::path(TRALVI_PROGRAMS);
    const int corse = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const char *const nuda = "bare full-screen Qt window";
    std::vector<Programma> programmi = {
        {nuda, fs::path(TRALVI_BARE_WINDOW).string(), {}, {}},
        {"Trivanti", (cartella / "trivanti/Trivanti").string(), {kSpazio}, kProgramma},
        {"Pomarelle", (cartella / "pomarelle/Pomarelle").string(), {kSpazio}, kProgramma},
        {"Vascorel2", (cartella / "vascorel2/Vascorel2").string(), {kSpazio}, kProgramma},
        {"Lacunetto", (cartella / "lacunetto/Lacunetto").string(), {}, kConCursore},
        {"Battolo", (cartella / "battolo/Battolo").string(), {kSpazio}, kProgramma},
        {"Cercavox9x", (cartella / "cercavox9x/Cercavox9x").string(), {}, kMotoreWeb},
    };
    // Only the programs named after the runs, when some are (the bare window always).
    const std::set<std::string> scelti(argv + std::min(argc, 3), argv + argc);
    std::erase_if(programmi, [&](const Programma &p) {
        return !scelti.empty() && p.nome != std::string(nuda) && !scelti.count(p.nome);
    });
    Schermo schermo;
    if (!schermo.apri()) {
        std::fprintf(stderr, "no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    char modello[] = "/tmp/bench_avvio.XXXXXX";
    if (!mkdtemp(modello))
        return 2;
    const fs::path radice = modello;
    fs::create_directories(radice / "run");
    fs::permissions(radice / "run", fs::perms::owner_all);

    std::printf("%s; %d runs of each, each right after a run of the bare window, after one to "
                "warm the caches\n",
                misure::carico().constData(), corse);
    std::map<std::string, std::vector<double>> mappate, disegnate, calcoli, nudaPrima;
    const auto corri = [&](const Programma &p, bool conta) -> std::optional<double> {
        Corsa c(schermo, p, radice);
        if (!c.disegnata()) {
            std::printf("%s: no window\n", p.nome);
            return std::nullopt;
        }
        if (conta) {
            mappate[p.nome].push_back(c.mappata());
            calcoli[p.nome].push_back(c.calcolo());
            disegnate[p.nome].push_back(c.disegno());
        }
        return c.disegno();
    };
    for (int corsa = 0; corsa <= corse; ++corsa) {
        for (const Programma &p : programmi) {
            if (p.nome == std::string(nuda))
                continue;
            // The bare window just before, so that both meet the machine's load of the moment.
            const auto base = corri(programmi.front(), corsa > 0);
            const auto disegno = base ? corri(p, corsa > 0) : std::nullopt;
            if (!disegno)
                return 1;
            if (corsa > 0)
                nudaPrima[p.nome].push_back(*base);
        }
    }

    misure::Obiettivi obiettivi;
    const auto verifica = [&](const char *cosa, double valore, double limite, const char *unita) {
        if (limite < 0)
            std::printf("%s: %s\n", cosa, misure::cifra(valore, unita).constData());
        else
            obiettivi.massimo(cosa, valore, limite, unita);
    };
    for (const Programma &p : programmi) {
        std::printf("\n%s (%s)\n", p.nome, misure::carico().constData());
        const double disegno = mediana(disegnate[p.nome]);
        std::printf("  window mapped %.0f ms, drawn %.0f ms after the start; %.0f ms of processor "
                    "time\n",
                    mediana(mappate[p.nome]), disegno, mediana(calcoli[p.nome]));
        if (p.nome != std::string(nuda))
            verifica("  drawn, against the bare window's runs just before",
                     disegno / mediana(nudaPrima[p.nome]), p.limiti.disegnoSuNuda, "times");
        Corsa c(schermo, p, radice);
        schermo.attendi(c.primaFinestra() + 3s);
        const int quante = librerie(c.pid());
        const double memoria = residenteMB(c.pid());
        for (xcb_keysym_t t : p.versoIlMenu) {
            schermo.tasto(t);
            schermo.attendi(Orologio::now() + 1500ms);
        }
        schermo.attendi(Orologio::now() + 1s);
        const std::vector<pid_t> processi = albero(c.pid());
        const auto prima = cambiDiContesto(processi);
        schermo.attendi(Orologio::now() + 10s);
        const auto dopo = cambiDiContesto(processi);
        long risvegli = 0;
        for (const auto &[thread, conto] : dopo) {
            const auto p0 = prima.find(thread);
            risvegli += conto - (p0 == prima.end() ? 0 : p0->second);
        }
        verifica("  shared libraries 3 s after the first window", quante, p.limiti.librerie, "");
        verifica("  resident memory then", memoria, p.limiti.memoriaMB, "MB");
        verifica("  wake-ups in 10 s idle on its menu", static_cast<double>(risvegli),
                 p.limiti.risvegli, "");
        std::printf("  %zu threads in %zu processes\n", dopo.size(), processi.size());
    }
    std::error_code errore;
    fs::remove_all(radice, errore);
    return obiettivi.esito();
}
