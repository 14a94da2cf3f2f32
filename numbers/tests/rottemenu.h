#pragma once

namespace pomarelle {

// The exercise menu's buttons, their captions and the windows they open, written out here
// rather than taken from the program, so that a route crossed in the program fails a test.
// Two pairs are crossed on purpose: Command8 opens Form10 and Command9 Form9; Command15 opens
// Form15 and Command16 Form14.
struct RottaMenu
{
    const char *pulsante;
    const char *didascalia; // UTF-8
    const char *finestra;
};

inline constexpr RottaMenu kRotteMenu[] = {
    {"Command14", "salta avanti", "Form1"},
    {"Command10", "salta indietro", "Form11"},
    {"Command2", "sistema i cartellini", "Form2"},
    {"Command3", "numeri indicati", "Form3"},
    {"Command11", "numeri chiamati", "Form4"},
    {"Command4", "chi c'è in mezzo? (1)", "Form5"},
    {"Command5", "chi c'è in mezzo? (2)", "Form6"},
    {"Command6", "chi c'è davanti a me? (1)", "Form7"},
    {"Command7", "chi c'è davanti a me? (2)", "Form8"},
    {"Command9", "chi c'è dietro a me? (1)", "Form9"},
    {"Command8", "chi c'è dietro a me? (2)", "Form10"},
    {"Command12", "avanti dal.... (1)", "Form12"},
    {"Command13", "avanti dal.... (2)", "Form13"},
    {"Command15", "avanti con le frecce (1)", "Form15"},
    {"Command16", "avanti con le frecce (2)", "Form14"},
    {"Command17", "indietro dal.... (1)", "Form16"},
    {"Command18", "indietro dal.... (2)", "Form17"},
    {"Command19", "indietro con le frecce (1)", "Form18"},
    {"Command20", "indietro con le frecce (2)", "Form19"},
};

} // namespace pomarelle
