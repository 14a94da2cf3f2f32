#!/usr/bin/env python3
"""Writes Lacunetto's language files Italiano.lng and English.lng and the file naming the
current language, LangSetting.ini, into gapfill/data/ (the program folder is the language
folder): Windows-1252 text with CR LF line ends, INI format. Each value stands between double
quotes, so a blank at its end is kept. A panel text and its count read like "Esatti: 3": where
the window puts a blank of its own between them ("0010", "0011") the text has none at its end.
The score line of the worksheet reads "Tempo: 00:03:12   Risposte esatte: 5 su 10": the sheet
puts one blank before each number.

Italiano.lng holds the windows' own Italian texts, so that choosing Italian after another
language brings every text back; English.lng holds the same keys.
Run: python3 tools/make_lacunetto_lng.py"""
import os

from make_trivanti_lng import lines, write

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "gapfill", "data")

# Message texts by id: (Italian, English).
STRINGS = {
    # The word typed is not in the list: three lines, and a fourth when case counts.
    "0001": ("Questa parola non è nella lista.", "This word is not in the list."),
    "0002": ("Controlla di averla scritta bene", "Check that you wrote it correctly"),
    "0003": ("e prova ancora.", "and try again."),
    "0004": ("Attenzione alle lettere maiuscole e minuscole!",
             "Watch out for capital and small letters!"),
    # The status bar's counts; the count follows each text directly.
    "0005": ("Esatti: ", "Right: "),
    "0006": ("Errati: ", "Wrong: "),
    "0007": ("Esatti: ", "Right: "),
    "0008": ("Errati: ", "Wrong: "),
    "0009": ("Stampa verifica", "Print test"),
    "0010": ("Esatti:", "Right:"),
    "0011": ("Errati:", "Wrong:"),
    "0012": ("Stampa scheda", "Print worksheet"),
    "0013": ("Leggi testo", "Read text"),
    "0014": ("Esatti: ", "Right: "),
    "0015": ("Errati: ", "Wrong: "),
    "0016": ("Nome non inserito", "No name given"),
    "0017": ("Esatti: ", "Right: "),
    "0018": ("Errati: ", "Wrong: "),
    "0019": ("Non è stato possibile cambiare il font dei bottoni.",
             "The font of the buttons could not be changed."),
    "0020": ("Non è stato possibile cambiare il font del testo.",
             "The font of the text could not be changed."),
    "0021": ("Torna all'esercizio", "Back to the exercise"),
    "0022": ("Leggi testo", "Read text"),
    # The worksheet's time and score line.
    "0023": ("Tempo: ", "Time: "),
    "0024": ("   Risposte esatte:", "   Right answers:"),
    "0025": (" su", " of"),
    # A settings file that cannot be saved; the folder's path stands between the two lines.
    "0030": ("Non è possibile salvare le impostazioni in questa cartella:",
             "The settings cannot be saved in this folder:"),
    "0031": ("Lacunetto continua, ma le impostazioni non verranno ricordate.",
             "Lacunetto goes on, but the settings will not be remembered."),
    # The translator's credits in the about window.
    "9996": (None, "English translation:"),
    "9997": (None, "the Tralvi team"),
}

# The windows' texts: (section, [(key, Italian, English)]).
FORMS = [
    ("FormAvvio", [
        ("Label2(0).Caption", "Lacunetto", "Lacunetto"),
        ("Nome.Caption", "Nome", "Name"),
        ("BottoneAvvio.Caption", "Avvio", "Start"),
    ]),
    ("FormLacunetto", [
        ("Ricomincia.Caption", "Ricomincia", "Start again"),
        ("mnuImpostazioni.Caption", "Impostazioni", "Settings"),
        ("mnusuoni.Caption", "Suoni", "Sounds"),
        ("suonisi.Caption", "attivi", "on"),
        ("suonino.Caption", "disattivi", "off"),
        ("mnuCompito.Caption", "Modalità", "Mode"),
        ("mnuNormale.Caption", "esercizio", "practice"),
        ("mnuVerifica.Caption", "verifica", "test"),
        ("mnuBottoni.Caption", "pulsanti", "buttons"),
        ("mnuModtesto.Caption", "testo con lista", "text with list"),
        ("mnunolista.Caption", "testo senza lista", "text without list"),
        ("mnuMaiuscole.Caption", "ignora maiuscole - minuscole", "ignore capital - small letters"),
        ("mnufont.Caption", "Modifica font     ", "Change font     "),
        ("mnufonttesto.Caption", "testo", "text"),
        ("mnufontbottoni.Caption", "bottoni", "buttons"),
        ("mnuLanguages.Caption", "Lingua", "Language"),
        ("MenuInformazioni.Caption", "Informazioni     ", "Information     "),
        ("mnuDoc.Caption", "documentazione", "guide"),
        ("mnuabout.Caption", "about", "about"),
        ("mnuApri.Caption", "Apri", "Open"),
        ("MenuAzzera.Caption", "Azzera conteggio", "Reset count"),
        ("mnutesto.Caption", "Leggi testo", "Read text"),
        ("mnuStampa.Caption", "Stampa scheda", "Print worksheet"),
        ("mnuEsci.Caption", "Esci", "Exit"),
    ]),
    ("formStampa", [
        ("btnCD.Caption", "Stampa", "Print"),
        ("BottoneEsci.Caption", "Esci", "Exit"),
    ]),
    ("FormInfo", [
        ("Command1.Caption", "Chiudi", "Close"),
    ]),
]


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Italiano.lng", lines(0, FORMS, STRINGS), OUT)
    write("English.lng", lines(1, FORMS, STRINGS), OUT)
    write("LangSetting.ini", ["[Language]", "CurrentLanguage=Italiano"], OUT)
