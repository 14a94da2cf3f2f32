#!/usr/bin/env python3
"""Writes Lacunetto's language file Italiano.lng and the file naming the current language,
LangSetting.ini, into gapfill/data/ (the program folder is the language folder): Windows-1252
text with CR LF line ends, INI format. Each value stands between double quotes, so a blank at
its end is kept. A panel text and its count read like "Esatti: 3": where the window puts a
blank of its own between them ("0010", "0011") the text has none at its end.

Italiano.lng holds the windows' own Italian texts, so that choosing Italian after another
language brings every text back. Run: python3 tools/make_lacunetto_lng.py"""
import os

from make_trivanti_lng import lines, write

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "gapfill", "data")

# Message texts by id.
STRINGS = {
    # The word typed is not in the list: three lines, and a fourth when case counts.
    "0001": ("Questa parola non è nella lista.",),
    "0002": ("Controlla di averla scritta bene",),
    "0003": ("e prova ancora.",),
    "0004": ("Attenzione alle lettere maiuscole e minuscole!",),
    # The status bar's counts; the count follows each text directly.
    "0005": ("Esatti: ",),
    "0006": ("Errati: ",),
    "0007": ("Esatti: ",),
    "0008": ("Errati: ",),
    "0009": ("Stampa verifica",),
    "0010": ("Esatti:",),
    "0011": ("Errati:",),
    "0012": ("Stampa scheda",),
    "0013": ("Leggi testo",),
    "0014": ("Esatti: ",),
    "0015": ("Errati: ",),
    "0016": ("Nome non inserito",),
    "0017": ("Esatti: ",),
    "0018": ("Errati: ",),
    "0019": ("Non è stato possibile cambiare il font dei bottoni.",),
    "0020": ("Non è stato possibile cambiare il font del testo.",),
    "0021": ("Torna all'esercizio",),
    "0022": ("Leggi testo",),
}

FORMS = [
    ("FormAvvio", [
        ("Label2(0).Caption", "Lacunetto"),
        ("Nome.Caption", "Nome"),
        ("BottoneAvvio.Caption", "Avvio"),
    ]),
    ("FormLacunetto", [
        ("Ricomincia.Caption", "Ricomincia"),
        ("mnuImpostazioni.Caption", "Impostazioni"),
        ("mnusuoni.Caption", "Suoni"),
        ("suonisi.Caption", "attivi"),
        ("suonino.Caption", "disattivi"),
        ("mnuCompito.Caption", "Modalità"),
        ("mnuNormale.Caption", "esercizio"),
        ("mnuVerifica.Caption", "verifica"),
        ("mnuBottoni.Caption", "pulsanti"),
        ("mnuModtesto.Caption", "testo con lista"),
        ("mnunolista.Caption", "testo senza lista"),
        ("mnuMaiuscole.Caption", "ignora maiuscole - minuscole"),
        ("mnufont.Caption", "Modifica font     "),
        ("mnufonttesto.Caption", "testo"),
        ("mnufontbottoni.Caption", "bottoni"),
        ("mnuLanguages.Caption", "Lingua"),
        ("MenuInformazioni.Caption", "Informazioni     "),
        ("mnuDoc.Caption", "documentazione"),
        ("mnuabout.Caption", "about"),
        ("mnuApri.Caption", "Apri"),
        ("MenuAzzera.Caption", "Azzera conteggio"),
        ("mnutesto.Caption", "Leggi testo"),
        ("mnuStampa.Caption", "Stampa scheda"),
        ("mnuEsci.Caption", "Esci"),
    ]),
]


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Italiano.lng", lines(0, FORMS, STRINGS), OUT)
    write("LangSetting.ini", ["[Language]", "CurrentLanguage=Italiano"], OUT)
