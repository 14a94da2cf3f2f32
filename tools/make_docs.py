#!/usr/bin/env python3
"""Writes the programs' documents into their data folders: Trivanti's trivanti.pdf, the guide
for the adult (opened from the level menu), and documento.pdf, the program's sheet (opened
from the about window), into maze/data/; Lacunetto's lacunetto.pdf, the teachers' guide
(opened from "documentazione"), into gapfill/data/. Their texts are in tools/docs/
(trivanti.md, documento.md, lacunetto.md), in a small part of Markdown: "# " title, "## " heading, paragraphs, "- " items, **bold**, and pictures as
![caption](file) with the file beside the text. Needs python3-reportlab (Debian)."""
import os
import re

from reportlab import rl_config
from reportlab.lib import colors
from reportlab.lib.enums import TA_CENTER
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.lib.units import cm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import (Image, KeepTogether, ListFlowable, ListItem, Paragraph,
                                SimpleDocTemplate, Spacer)

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "docs")
ROOT = os.path.join(HERE, "..")
FONTS = "/usr/share/fonts/truetype/liberation2"

# The same bytes at every run.
rl_config.invariant = 1

pdfmetrics.registerFont(TTFont("Testo", os.path.join(FONTS, "LiberationSans-Regular.ttf")))
pdfmetrics.registerFont(TTFont("Testo-Bold", os.path.join(FONTS, "LiberationSans-Bold.ttf")))
pdfmetrics.registerFontFamily("Testo", normal="Testo", bold="Testo-Bold", italic="Testo",
                              boldItalic="Testo-Bold")

BLU = colors.HexColor("#1F3F8F")
STILI = {
    "titolo": ParagraphStyle("titolo", fontName="Testo-Bold", fontSize=30, leading=36,
                             textColor=BLU, alignment=TA_CENTER, spaceAfter=4),
    "sottotitolo": ParagraphStyle("sottotitolo", fontName="Testo", fontSize=16, leading=20,
                                  textColor=BLU, alignment=TA_CENTER, spaceAfter=18),
    "capitolo": ParagraphStyle("capitolo", fontName="Testo-Bold", fontSize=15, leading=19,
                               textColor=BLU, spaceBefore=14, spaceAfter=6),
    "testo": ParagraphStyle("testo", fontName="Testo", fontSize=11, leading=15, spaceAfter=7),
    "didascalia": ParagraphStyle("didascalia", fontName="Testo", fontSize=9, leading=11,
                                 textColor=colors.grey, alignment=TA_CENTER, spaceAfter=10),
}
LARGHEZZA = A4[0] - 5 * cm


def inline(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return re.sub(r"\*\*(.+?)\*\*", r"<b>\1</b>", text)


def figura(file, didascalia):
    from PIL import Image as Pil
    with Pil.open(file) as img:
        w, h = img.size
    larghezza = min(LARGHEZZA * 0.62, w * 0.75)
    return KeepTogether([Image(file, width=larghezza, height=larghezza * h / w),
                         Paragraph(inline(didascalia), STILI["didascalia"])])


def flowables(md):
    out, voci, titolo_visto = [], [], False

    def chiudi_elenco():
        if voci:
            out.append(ListFlowable([ListItem(Paragraph(inline(v), STILI["testo"]),
                                              leftIndent=14) for v in voci],
                                    bulletType="bullet", start="•", leftIndent=14))
            voci.clear()

    for blocco in re.split(r"\n\s*\n", md.strip()):
        for riga in blocco.split("\n"):
            if riga.startswith("- "):
                voci.append(riga[2:])
                continue
            if voci and not riga.startswith(("#", "!")) and riga.strip():
                voci[-1] += " " + riga.strip()
                continue
            chiudi_elenco()
            if riga.startswith("# "):
                out.append(Paragraph(inline(riga[2:]), STILI["titolo"]))
            elif riga.startswith("## "):
                stile = "capitolo" if titolo_visto else "sottotitolo"
                titolo_visto = True
                out.append(Paragraph(inline(riga[3:]), STILI[stile]))
            elif m := re.match(r"!\[(.*)\]\((.*)\)", riga):
                out.append(figura(os.path.join(DOCS, m.group(2)), m.group(1)))
            elif riga.strip():
                out.append(Paragraph(inline(riga), STILI["testo"]))
        chiudi_elenco()
    return out


def piede(programma):
    def disegna(canvas, doc):
        canvas.saveState()
        canvas.setFont("Testo", 9)
        canvas.setFillColor(colors.grey)
        canvas.drawCentredString(A4[0] / 2, 1.2 * cm, f"{programma} - {doc.page}")
        canvas.restoreState()
    return disegna


def scrivi(programma, sorgente, cartella, nome, titolo):
    with open(os.path.join(DOCS, sorgente), encoding="utf-8") as f:
        md = f.read()
    path = os.path.join(ROOT, cartella, nome)
    doc = SimpleDocTemplate(path, pagesize=A4, title=titolo, author="Tralvi",
                            leftMargin=2.5 * cm, rightMargin=2.5 * cm, topMargin=2 * cm,
                            bottomMargin=2 * cm)
    doc.build(flowables(md) + [Spacer(1, 1)], onFirstPage=piede(programma),
              onLaterPages=piede(programma))
    print(path)


DOCUMENTI = [
    ("Trivanti", "trivanti.md", "maze/data", "trivanti.pdf", "Trivanti - Guida per l'adulto"),
    ("Trivanti", "documento.md", "maze/data", "documento.pdf", "Trivanti - Scheda del programma"),
    ("Lacunetto", "lacunetto.md", "gapfill/data", "lacunetto.pdf",
     "Lacunetto - Guida per l'insegnante"),
]

if __name__ == "__main__":
    for documento in DOCUMENTI:
        scrivi(*documento)
