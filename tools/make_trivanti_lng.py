#!/usr/bin/env python3
"""Writes Trivanti's language files and the file naming the current one, in
maze/data/lngtrivanti/: Windows-1252 text with CR LF line ends, INI format. Each value
stands between double quotes, so a blank at its end (a prefix followed by a number) is kept.

Italiano.lng holds the windows' own Italian texts, so that choosing Italian after another
language brings every text back; English.lng holds the same keys."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "maze", "data", "lngtrivanti")

# Message texts by id: (Italian, English).
STRINGS = {
    "0001": ("Trivanti è già in esecuzione.", "Trivanti is already running."),
    "0002": ("Italiano", "English"),
    "0004": ("Questa cartella contiene le impostazioni dei programmi Tralvi.",
             "This folder holds the settings of the Tralvi programs."),
    "0005": ("Se qualche programma presenta problemi di funzionamento può essere utile "
             "cancellare le impostazioni relative al programma in questa cartella.",
             "If a program does not work as it should, deleting its settings in this folder "
             "may help."),
    "0006": ("Non cancellare questo file.", "Do not delete this file."),
    "0009": ("Non è possibile usare la stampante scelta.", "The chosen printer cannot be used."),
    "0010": ("L'immagine da stampare è vuota.", "The picture to print is empty."),
    "0011": ("La stampa non è riuscita.", "Printing did not succeed."),
    "0012": ("Fai clic per chiudere l'ingrandimento", "Click to close the enlarged view"),
    "0013": ("Fai clic fuori dal foglio per chiudere l'ingrandimento",
             "Click outside the sheet to close the enlarged view"),
    "0014": ("Hai completato il livello ", "You have completed level "),
    "0015": ("!", "!"),
    "0016": ("Ottimo lavoro!", "Well done!"),
    # The wall-style item offers the other way of drawing: 0018 while lines are in use.
    "0017": ("Usa linee", "Use lines"),
    "0018": ("Usa immagini", "Use pictures"),
    "0021": ("Trivanti", "Trivanti"),
    "0022": ("Livello ", "Level "),
    "0023": ("Passi ", "Steps "),
    # A settings folder that cannot be made or a profile that cannot be saved; the folder's
    # path stands between the two lines.
    "0030": ("Non è possibile salvare le impostazioni in questa cartella:",
             "The settings cannot be saved in this folder:"),
    "0031": ("Trivanti continua, ma le impostazioni non verranno ricordate.",
             "Trivanti goes on, but the settings will not be remembered."),
    # The translator's lines of the about window; the Italian texts are the program's own.
    "9996": (None, "English translation:"),
    "9997": (None, "the Tralvi team"),
}

# The windows' texts: (section, key, Italian, English). Captions that are numbers, and texts
# the windows write themselves (names, counts, the level-completed message), have none.
MAZE_MENU = [
    ("mnuTrivanti.Caption", "Trivanti", "Trivanti"),
    ("mnuNuovo.Caption", "Nuovo", "New"),
    ("mnuRicomincia.Caption", "Ricomincia", "Start again"),
    ("mnuColora.Caption", "Colora l'intera casella", "Colour the whole cell"),
    ("mnuLinee.Caption", "Modifica spessore linee", "Change line thickness"),
    ("mnuStampa.Caption", "Stampa", "Print"),
    ("mnuEsci.Caption", "Torna al menù", "Back to the menu"),
]

FORMS = [
    ("FormAvvio", [
        ("Command1.Caption", "&Avvio", "&Start"),
        ("Label2(0).Caption", "Trivanti", "Trivanti"),
        ("Label2(1).Caption", "24/02/2008", "24/02/2008"),
    ]),
    ("FormMenu", [
        ("Frame1.Caption", "Imposta il livello", "Choose the level"),
        ("mnuConfigura.Caption", "&Configurazioni", "&Settings"),
        ("mnuInformazioni.Caption", "&Informazioni", "&Information"),
        ("mnuDocumentazione.Caption", "documentazione", "guide"),
        ("mnuAbout.Caption", "about", "about"),
        ("mnuLanguages.Caption", "Lingua", "Language"),
    ]),
    ("FormConfigura", [
        ("TabStrip1.TabCaption(0)", "Utente", "User"),
        ("TabStrip1.TabCaption(1)", "Trivanti", "Trivanti"),
        ("TabStrip1.TabCaption(2)", "Caratteri", "Letters"),
        ("TabStrip1.TabCaption(3)", "Modalità di input", "Input mode"),
        ("LabelDimensionaFont.Caption", "dimensiona font ", "font size "),
        ("OptionUtente(0).Caption", "Utente predefinito", "Default user"),
        ("OptionUtente(1).Caption", "Modifica utente", "Change user"),
        ("OptionUtente(2).Caption", "Nuovo utente", "New user"),
        ("LabelNomeNonValido.Caption",
         "Questo nome non si può usare: non deve contenere / o \\ o caratteri invisibili, né "
         "cominciare con un punto.",
         "This name cannot be used: it must not hold / or \\ or invisible characters, nor begin "
         "with a dot."),
        ("LabelUtenteEsistente.Caption",
         "Questo utente esiste già: ora sono in uso le sue impostazioni.",
         "This user already exists: their settings are now in use."),
        ("Label2.Caption", "Spessore di pareti e traccia movimento uguali",
         "Walls and path equally thick"),
        ("Label5.Caption", "Spessore delle pareti inferiore a quello della traccia",
         "Walls thinner than the path"),
        ("Label3.Caption", "Spessore delle pareti superiore a quello della traccia",
         "Walls thicker than the path"),
        ("Label1.Caption",
         "attenzione, la combinazione di spessori che è stata scelta (pareti labirinto e "
         "tracciato percorso) verrà modificata automaticamente nel passaggio tra i vari livelli, "
         "per adattarsi alla modificazione di dimensione dei trivanti, mantenendo però la "
         "proporzione degli spessori delle linee",
         "please note: the chosen combination of thicknesses (maze walls and path) will change "
         "by itself from one level to the next, to suit the size of the mazes, but the "
         "proportion between the two lines will stay the same"),
        ("CheckMuri.Caption", "Utilizza linee anche nei primi livelli dei trivanti",
         "Draw the walls as lines in the first levels too"),
        ("Command1.Caption", "Colore sfondo", "Background colour"),
        ("CommandSceltaColoreLinea.Caption", "Colore pareti del labirinto", "Colour of the walls"),
        ("Command3.Caption", "Colore simbolo movimento", "Colour of the moving symbol"),
        ("CommandSceltaColoreLineaSelezione.Caption", "Colore linea del percorso in avanti",
         "Colour of the path going forward"),
        ("Command2.Caption", "Colore linea del percorso di ritorno",
         "Colour of the path going back"),
        ("CheckRetrocedi.Caption", "Modifica il colore del percorso quando retrocedi",
         "Change the path's colour when going back"),
        ("CheckSuoni.Caption", "Attiva suoni", "Sounds on"),
        ("CheckSuoni2.Caption", "Suono ad ogni movimento", "A sound at every step"),
        ("CheckMaiuscolo.Caption", "Usa stampato maiuscolo", "Use capital letters"),
        ("Option4(0).Caption", "Tastiera  - frecce", "Keyboard  - arrows"),
        ("Option4(1).Caption", "Scansione manuale - spazio e invio ",
         "Manual scanning - space and enter "),
        ("Option4(2).Caption", "Scansione automatica - spazio", "Automatic scanning - space"),
        ("Check1.Caption", "Usa punt di sistema", "Use system pointer"),
        ("CommandScansione.Caption", "Colore scansione", "Scanning colour"),
        ("mnuEsci.Caption", "&Esci", "&Exit"),
    ]),
    ("FormInfo", [
        ("FormInfo.Caption", "Informazioni su Trivanti", "About Trivanti"),
        ("Command1.Caption", "Chiudi", "Close"),
    ]),
    ("frmLab0", MAZE_MENU),
    ("frmLab1", MAZE_MENU + [
        ("mnuPausa.Caption", "&Pausa", "&Pause"),
        ("Label1.Caption", "lento", "slow"),
        ("Label2.Caption", "veloce", "fast"),
    ]),
    ("frmLab3", MAZE_MENU),
    ("FormFinale", [
        ("Label1.Caption", "Complimenti!", "Congratulations!"),
        ("Command1.Caption", "Resta a questo livello", "Stay at this level"),
        ("Command2.Caption", "Vai al prossimo livello", "Go to the next level"),
    ]),
    ("frmStampa", [
        ("zFrame1.Caption", "Stampante", "Printer"),
        ("zLabel1.Caption", "Nome:", "Name:"),
        ("cmdProprieta.Caption", "Proprietà", "Properties"),
        ("fraFoglio.Caption", "Foglio", "Sheet"),
        ("lblStampaInCorso.Caption", "Stampa in corso...", "Printing..."),
        ("Label1.Caption", "Clicca sul foglio per l'anteprima di stampa",
         "Click on the sheet to see the print preview"),
        ("lblLblNCopie.Caption", "N. di copie:", "Copies:"),
        ("zFrame2.Caption", "Margini Stampa", "Print margins"),
        ("zLabel7.Caption", "S&inistro:", "&Left:"),
        ("zLabel9.Caption", "S&uperiore:", "&Top:"),
        ("cmdOrigine.Caption", "Alto sinistra", "Top left"),
        ("cmdOrigine.ToolTipText", "Imposta i margini a 0", "Set the margins to 0"),
        ("chkCentro.Caption", "Stampa &al centro", "Print ce&ntred"),
        ("zFrame3.Caption", "Dimensioni Stampa", "Print size"),
        ("zLabel8.Caption", "Largh&ezza:", "&Width:"),
        ("zLabel2.Caption", "Alte&zza:", "&Height:"),
        ("cmdMax.Caption", "Massima", "Largest"),
        ("cmdMax.ToolTipText", "Usa tutto il foglio", "Use the whole sheet"),
        ("chkProporzioni.Caption", "&Mantieni proporzioni", "&Keep proportions"),
        ("cmdStampa.Caption", "Stampa", "Print"),
        ("cmdChiudi.Caption", "&Chiudi", "&Close"),
        ("picZoom.ToolTipText", "Chiudi", "Close"),
        ("picPreviewZoom.ToolTipText", "Chiudi", "Close"),
    ]),
]


def lines(lang, forms=FORMS, strings=STRINGS):
    out = []
    for section, keys in forms:
        out.append(f"[{section}]")
        out += [f'{key}="{texts[lang]}"' for key, *texts in keys]
        out.append("")
    out.append("[Strings]")
    out += [f'{k}="{v[lang]}"' for k, v in strings.items() if v[lang] is not None]
    return out


def write(name, lines, folder=OUT):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
    print(path)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Italiano.lng", lines(0))
    write("English.lng", lines(1))
    write("LangSetting.ini", ["[Language]", "CurrentLanguage=Italiano"])
