#!/usr/bin/env python3
"""Writes Pomarelle's language files and the file naming the current one into the program
folder's sources, numbers/data/: Windows-1252 text with CR LF line ends, INI format, every
value between double quotes so that trailing blanks survive. Pure Python, sharing the
writer of make_trivanti_lng.py.

Italiano.lng holds the windows' own Italian texts, so that choosing Italian after another
language brings every text back; English.lng holds the same keys. There is no translator to
credit, so neither file has the texts 9996 to 9999."""
import os

from make_trivanti_lng import HERE, lines, write

OUT = os.path.join(HERE, "..", "numbers", "data")

# Message texts by id: (Italian, English).
STRINGS = {
    "0001": ("Vuoi uscire dal programma?", "Do you want to quit the program?"),
    "0002": ("Vuoi tornare al menu?", "Do you want to go back to the menu?"),
    "0003": ("Esatti", "Right"),
    "0004": ("Errati", "Wrong"),
}

# The exercise buttons of the menu: (button, Italian, English).
EXERCISES = [
    ("Command14", "salta avanti", "jump forward"),
    ("Command10", "salta indietro", "jump back"),
    ("Command2", "sistema i cartellini", "place the cards"),
    ("Command3", "numeri indicati", "numbers shown"),
    ("Command11", "numeri chiamati", "numbers called"),
    ("Command4", "chi c'è in mezzo? (1)", "who is in the middle? (1)"),
    ("Command5", "chi c'è in mezzo? (2)", "who is in the middle? (2)"),
    ("Command6", "chi c'è davanti a me? (1)", "who is in front of me? (1)"),
    ("Command7", "chi c'è davanti a me? (2)", "who is in front of me? (2)"),
    ("Command9", "chi c'è dietro a me? (1)", "who is behind me? (1)"),
    ("Command8", "chi c'è dietro a me? (2)", "who is behind me? (2)"),
    ("Command12", "avanti dal.... (1)", "forward from.... (1)"),
    ("Command13", "avanti dal.... (2)", "forward from.... (2)"),
    ("Command15", "avanti con le frecce (1)", "forward with arrows (1)"),
    ("Command16", "avanti con le frecce (2)", "forward with arrows (2)"),
    ("Command17", "indietro dal.... (1)", "back from.... (1)"),
    ("Command18", "indietro dal.... (2)", "back from.... (2)"),
    ("Command19", "indietro con le frecce (1)", "back with arrows (1)"),
    ("Command20", "indietro con le frecce (2)", "back with arrows (2)"),
]

# What every exercise window shares: the menu (its blanks kept), the counts' captions, "avanti".
FRAME = [
    ("MenuAzzera.Caption", "Azzera conteggio       ", "Reset the count       "),
    ("MenuInformazioni.Caption", "Informazioni          ", "Information          "),
    ("mnuEsci.Caption", "Esci", "Back to the menu"),
    ("LabelEst.Caption", "Esatti", "Right"),
    ("LabelErt.Caption", "Errati", "Wrong"),
    ("BottoneAvanti.Caption", "avanti", "next"),
]

# The neighbour windows and their instructions.
NEIGHBOURS = [
    ("Form5", "Chi c'è tra di noi?", "Who is between us?"),
    ("Form6", "Chi c'è tra di noi?", "Who is between us?"),
    ("Form7", "Chi c'è davanti a me?", "Who is in front of me?"),
    ("Form8", "Chi c'è davanti a me?", "Who is in front of me?"),
    ("Form9", "Chi c'è dietro a me?", "Who is behind me?"),
    ("Form10", "Chi c'è dietro a me?", "Who is behind me?"),
]

FORMS = [
    ("FormAvvio", [
        ("Label2(0).Caption", "Pomarelle", "Pomarelle"),
        ("Label2(1).Caption", "Esercitazioni matematiche", "Maths exercises"),
        ("Label2(2).Caption", "31 agosto 2003", "31 August 2003"),
        ("BottoneAvvio.Caption", "Avvio", "Start"),
    ]),
    ("FormMenu", [(f"{name}.Caption", it, en) for name, it, en in EXERCISES] + [
        ("Check1.Caption", "Suoni attivati", "Sounds on"),
        ("Command1.Caption", "Esci", "Exit"),
        ("mnuLanguages.Caption", "Lingua", "Language"),
    ]),
] + [(form, FRAME + [("Label5.Caption", it, en)]) for form, it, en in NEIGHBOURS] + [
    # The jump windows have no count panel.
    (form, [row for row in FRAME if not row[0].startswith("LabelE")]) for form in ("Form1", "Form11")
] + [(form, FRAME) for form in ("Form2", "Form3")] + [
    ("Form4", FRAME + [
        ("Label5.Caption",
         "Clicca prima sul bambino che deve muoversi e poi sul cerchio dove deve andare",
         "First click the child who has to move, then the circle where it has to go"),
    ]),
] + [(f"Form{n}", FRAME) for n in range(12, 20)]


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Italiano.lng", lines(0, FORMS, STRINGS), OUT)
    write("English.lng", lines(1, FORMS, STRINGS), OUT)
    write("LangSetting.ini", ["[Language]", "CurrentLanguage=Italiano"], OUT)
