#!/usr/bin/env python3
"""Writes Trivanti's Italian language file and the file naming it, in
maze/data/lngtrivanti/: Windows-1252 text with CR LF line ends, INI format.
Each value stands between double quotes, so a blank at its end (a prefix followed by
a number) is kept."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "maze", "data", "lngtrivanti")

# Message texts by id.
STRINGS = {
    "0001": "Trivanti è già in esecuzione.",
    "0002": "Italiano",
    "0004": "Questa cartella contiene le impostazioni dei programmi Tralvi.",
    "0005": "Se qualche programma presenta problemi di funzionamento può essere utile "
            "cancellare le impostazioni relative al programma in questa cartella.",
    "0006": "Non cancellare questo file.",
    "0009": "Non è possibile usare la stampante scelta.",
    "0010": "L'immagine da stampare è vuota.",
    "0011": "La stampa non è riuscita.",
    "0012": "Fai clic per chiudere l'ingrandimento",
    "0013": "Fai clic fuori dal foglio per chiudere l'ingrandimento",
    "0014": "Hai completato il livello ",
    "0015": "!",
    "0016": "Ottimo lavoro!",
    # The wall-style item offers the other way of drawing: 0018 while lines are in use.
    "0017": "Usa linee",
    "0018": "Usa immagini",
    "0021": "Trivanti",
    "0022": "Livello ",
    "0023": "Passi ",
}


def write(name, lines):
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
    print(path)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("Italiano.lng", ["[Strings]"] + [f'{k}="{v}"' for k, v in STRINGS.items()])
    write("LangSetting.ini", ["[Language]", "CurrentLanguage=Italiano"])
