#!/usr/bin/env python3
"""Lists every text the program shows, as the translation tool sees it, and adds
the ones the French files lack to the file of their part (untranslated, to be
filled in).

The windows translate through platform::tr_text, QCoreApplication::translate,
QT_TRANSLATE_NOOP / UI_TEXT where a text is defined, and small wrappers of their
own such as `QString tr_(const char* t) { return ...translate("ctx", t); }`.
lupdate knows the first three (with aliases); for the wrappers, the sources are
copied to a scratch folder where each call `tr_("text")` is written out as
`QCoreApplication::translate("ctx", "text")` on the same line, and a context
named by a constant is written as its value. lupdate then reads the copies.

A text built by formatting (snprintf, format_c) escapes the wrappers: its format
must go through one (tr_("Line=%1/%2"), UI_TEXT, the %1 patterns of Qt), or be
listed in FORMATS_PERMIS with why it stays as written (the journal keeps English,
a file's keys, a text both programs show alike). --verifie reports the others.

    scripts/textes_a_traduire.py            adds the missing texts, prints a summary
    scripts/textes_a_traduire.py --verifie  changes nothing; exit 1 when a text lacks French
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOSSIERS = ["platform", "shell", "runtime", "editors", "synoptic", "video", "viewer3d", "boxlib"]
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
ALIAS = "translate+=tr_text,QT_TRANSLATE_NOOP+=UI_TEXT"

# The part of the program a new text belongs to: the first folder prefix that
# matches its source file names its French file.
PARTIES = [
    ("runtime/fenetres/scenario", "scenario_fr.ts"),
    ("editors/fonctions", "fonctions_fr.ts"),
    ("editors/litteral", "litteral_fr.ts"),
    ("editors/choix", "litteral_fr.ts"),
    ("shell/fenetres/col_choix", "choix_fr.ts"),
    ("shell/fenetres/style_choix", "choix_fr.ts"),
    ("shell/fenetres/police_choix", "choix_fr.ts"),
    ("shell/fenetres/grille_choix", "choix_fr.ts"),
    ("shell/fenetres/cnf_exch", "choix_fr.ts"),
    ("shell/fenetres/remplace_sym", "choix_fr.ts"),
    ("synoptic/", "synoptic_fr.ts"),
    ("runtime/", "runtime_fr.ts"),
    ("", "shell_fr.ts"),
]

CONSTANTE = re.compile(r'(?:constexpr|const)\s+(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?)?(\w+)\s*(?:\[\])?\s*=\s*"([^"]*)"')
ENVELOPPE = re.compile(
    r'QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*return\s+'
    r'(?:QCoreApplication::translate|platform::tr_text)\s*\(\s*("[^"]*"|\w+)\s*,\s*\2\s*\)\s*;\s*\}', re.S)
CONTEXTE_NOMME = re.compile(r'\b(QCoreApplication::translate|platform::tr_text|tr_text|QT_TRANSLATE_NOOP|UI_TEXT)\s*\(\s*([A-Za-z_]\w*)\s*,')


def sources():
    for d in DOSSIERS:
        for racine, _, fichiers in os.walk(os.path.join(RACINE, d)):
            for f in fichiers:
                if f.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(racine, f), RACINE)


def lit(chemin):
    with open(os.path.join(RACINE, chemin), encoding="utf-8", errors="surrogateescape") as f:
        return f.read()


LITTERAL = r'("(?:[^"\\]|\\.)*")'
INCLUSION = re.compile(r'#include\s+"([^"]+)"')
CONTEXTE_MENUS = re.compile(r'constexpr\s+const\s+char\s*\*\s*(contexte\w*)\s*=\s*"([^"]*)"')
# Menu tables: their texts are translated with the context of the menu that shows
# them, the first "contexte..." constant of the table's file or of its own headers.
ITEMS_MENU = [
    (re.compile(r'\b(menu_command|cmd)\(\s*([^,()]+),\s*' + LITTERAL + r'\s*\)'), r'\1(\2, QT_TRANSLATE_NOOP(%s, \3))'),
    (re.compile(r'\b(menu_popup|popup)\(\s*' + LITTERAL + r'\s*\)'), r'\1(QT_TRANSLATE_NOOP(%s, \2))'),
    (re.compile(r'(MenuKind::\w+\s*,\s*[^,{}]+,\s*)' + LITTERAL), r'\1QT_TRANSLATE_NOOP(%s, \2)'),
]
# The journal's title and text are shown in the status bar, translated there.
MESSAGES = re.compile(r'\b(message_journal|message_barre|erreur_type|boite_projet|sauve_avant_fin)\(\s*' + LITTERAL + r'(\s*,\s*)' + LITTERAL + r'?')


def contexte_menus(chemin, textes):
    for fichier in [chemin] + INCLUSION.findall(textes.get(chemin, "")):
        trouve = CONTEXTE_MENUS.search(textes.get(fichier, ""))
        if trouve:
            return '"%s"' % trouve.group(2)
    return None


def messages(m):
    texte = m.group(4)
    return '%s(QT_TRANSLATE_NOOP("messages", %s)%s%s' % (
        m.group(1), m.group(2), m.group(3), 'QT_TRANSLATE_NOOP("messages", %s)' % texte if texte else "")


def copies(dossier):
    textes = {s: lit(s) for s in sources()}
    constantes = {}
    for t in textes.values():
        for nom, valeur in CONSTANTE.findall(t):
            constantes.setdefault(nom, valeur)
    for chemin, t in textes.items():
        contexte = contexte_menus(chemin, textes)
        if contexte and "MenuItem" in t:
            for motif, remplacement in ITEMS_MENU:
                t = motif.sub(remplacement % contexte, t)
        t = MESSAGES.sub(messages, t)
        for nom, _, contexte in ENVELOPPE.findall(t):
            if not contexte.startswith('"'):
                if contexte not in constantes:
                    continue
                contexte = '"%s"' % constantes[contexte]
            t = re.sub(r'(?<![\w:.>])' + nom + r'\s*\(\s*"', 'QCoreApplication::translate(%s, "' % contexte, t)
        t = CONTEXTE_NOMME.sub(
            lambda m: '%s("%s",' % (m.group(1), constantes[m.group(2)]) if m.group(2) in constantes else m.group(0), t)
        cible = os.path.join(dossier, chemin)
        os.makedirs(os.path.dirname(cible), exist_ok=True)
        with open(cible, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(t)


def extrait():
    """(context, source) -> the first source file that shows it."""
    with tempfile.TemporaryDirectory() as dossier:
        copies(dossier)
        ts = os.path.join(dossier, "tout.ts")
        fichiers = [os.path.join(dossier, s) for s in sources()]
        subprocess.run([LUPDATE, "-silent", "-locations", "absolute", "-tr-function-alias", ALIAS] + fichiers +
                       ["-ts", ts], check=True, cwd=dossier, stderr=subprocess.DEVNULL)
        trouves = {}
        for contexte in ET.parse(ts).getroot().iter("context"):
            nom = contexte.findtext("name")
            for m in contexte.iter("message"):
                lieu = m.find("location")
                nom_fichier = lieu.get("filename") if lieu is not None else None
                fichier = os.path.relpath(os.path.join(dossier, nom_fichier), dossier) if nom_fichier else ""
                trouves.setdefault((nom, m.findtext("source")), fichier)
        return trouves


def traductions():
    """(context, source) -> translation, over every French file; absent or empty: none."""
    t = {}
    dossier = os.path.join(RACINE, "resources", "fr")
    for f in sorted(os.listdir(dossier)):
        if not f.endswith(".ts"):
            continue
        for contexte in ET.parse(os.path.join(dossier, f)).getroot().iter("context"):
            nom = contexte.findtext("name")
            for m in contexte.iter("message"):
                trad = m.find("translation")
                texte = trad.text if trad is not None and trad.get("type") != "unfinished" else None
                if texte or (nom, m.findtext("source")) not in t:
                    t[(nom, m.findtext("source"))] = texte
    return t


# Formats of texts that stay as written in both programs, with why.
JOURNAL = "journal line (the journal keeps English)"
FORMATS_PERMIS = {
    "Page %d": "stored default name of a page",
    "Program %s Instruction=%d JUMP#%s": JOURNAL,
    "%s %s\\nSIM %s [%s]\\n%d %s - %d %s\\n%s: %ld %s\\n%s\\nTimerRes=%dms": "About box: its words are arguments, translated",
    "Screen%d WorkSize:%dx%d Left:%d Top:%d": JOURNAL,
    ">>> DOR32 %s : Closing Project n°%d(%d)": JOURNAL,
    ">>> DOR32 %s : Opening Project n°%d(%d)": JOURNAL,
    "Too much opened projects (%d)": JOURNAL,
    "Chrono.MeanValue=%d\\n": "key of the chart's settings file",
    "Chrono.Threshold.High=%d\\n": "key of the chart's settings file",
    "Chrono.Threshold.Low=%d\\n": "key of the chart's settings file",
    "[Scale=%.3f]": "scale code of a monitored variable, alike in both programs",
    "Correctif nombre enregistrements (%d -> %lld)": "French in both programs",
    "Probl\\xE8me enregistrements (StartTime=%u -> EndTime=%u)": "French in both programs",
    "Endless loop Prog.%s Instr.%d (Cycle %u)": JOURNAL,
    "Setting Priorities: P.Class=%x  Th.Ide=%d  Th.Run=%d  Th.Com=%d  Th.Run.Slack=%ldns": JOURNAL,
    "Available memory: %ld MB": "journal line; the About box translates its words",
    "Available memory: ???": "journal line; the About box translates its words",
    "class %d index %d skipped": JOURNAL,
    "SC:ZoomIn %d(%ums)": JOURNAL,
    "SC:ZoomOut(%ums)": JOURNAL,
    "Page %d empty !": JOURNAL,
    "%s (code0=%d code1=%d)": JOURNAL,
    "Prg=%d Ins=%d": "program and instruction codes",
    "W(Rd/s)=%.5f  T(s)=%.2f  A=%.0f  G(dB)=%.2f  P(°)=%.2f(%.0f) Nb=%d NbZ=%d NbMax=%d": "measures and units",
    "W(Rd/s)=%.5f  T(s)=%.2f  A=%.0f  NbEch=%.0f NbZ=%d  Err=%.3f  Max=%.2f  Min=%.2f": "measures and units",
    "Trouvé a(%d,%d) b(%d,%d)": "French in both programs",
    "WorkSize for synoptics %dx%d": JOURNAL,
    "Draw %s selected Page=%dms Objects=%dms": JOURNAL,
    "Page=%d Object n°=%d/%d Type=%d Label=%s Variable n°=%d Mode=%d": JOURNAL,
}
APPEL_FORMAT = re.compile(r'\b(?:std::|platform::)?(?:snprintf|format_c|asprintf)\s*\(')
ENVELOPPE_FORMAT = re.compile(r'\b(?:tr_\w*|tr_text|translate|UI_TEXT|texte)\s*\($')
CONVERSION_PRINTF = re.compile(r'%[-+ #0*]*\d*(?:\.\d+)?(?:ll|l|z|h)?[a-zA-Z%]')


def formats_anglais():
    """Formats with English words that go through no wrapper and are not permitted:
    (file, line, format)."""
    trouves = []
    for chemin in sources():
        t = lit(chemin)
        for m in APPEL_FORMAT.finditer(t):
            appel = t[m.end():t.find(";", m.end())]
            l = re.search(LITTERAL, appel)
            if not l or ENVELOPPE_FORMAT.search(appel[:l.start()].strip()):
                continue
            fmt = l.group(1)[1:-1]
            mots = CONVERSION_PRINTF.sub("", fmt)
            if re.search(r"[A-Za-z]{3,}", mots) and re.search("[a-z]", mots) and fmt not in FORMATS_PERMIS:
                trouves.append((chemin, t.count("\n", 0, m.start()) + 1, fmt))
    return trouves


# The status-bar messages of every part share one file.
CONTEXTES = {"messages": "messages_fr.ts"}


def partie(contexte, fichier):
    if contexte in CONTEXTES:
        return CONTEXTES[contexte]
    for prefixe, ts in PARTIES:
        if fichier.startswith(prefixe):
            return ts
    return PARTIES[-1][1]


def echappe(texte):
    return texte.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def ajoute(ts, nouveaux):
    """Appends the new (context, source) pairs to a French file, one context block each."""
    chemin = os.path.join(RACINE, "resources", "fr", ts)
    if os.path.exists(chemin):
        with open(chemin, encoding="utf-8") as f:
            contenu = f.read()
    else:
        contenu = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                   '<TS version="2.1" language="fr_FR" sourcelanguage="en">\n</TS>\n')
    par_contexte = {}
    for contexte, source in nouveaux:
        par_contexte.setdefault(contexte, []).append(source)
    blocs = ""
    for contexte in sorted(par_contexte):
        blocs += "    <context>\n        <name>%s</name>\n" % echappe(contexte)
        for source in par_contexte[contexte]:
            blocs += ("        <message>\n            <source>%s</source>\n"
                      '            <translation type="unfinished"></translation>\n        </message>\n' % echappe(source))
        blocs += "    </context>\n"
    contenu = contenu.replace("</TS>", blocs + "</TS>", 1)
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(contenu)


def main():
    verifie = "--verifie" in sys.argv
    trouves = extrait()
    connues = traductions()
    manquants = sorted(k for k in trouves if not connues.get(k))
    absents = [k for k in manquants if k not in connues]
    formats = formats_anglais()
    for chemin, ligne, fmt in formats:
        print("%s:%d: formatted text without translation: \"%s\"" % (chemin, ligne, fmt))
    if verifie:
        for contexte, source in manquants:
            print("%s: %s [%s]" % (trouves[(contexte, source)], source, contexte))
        print("%d texts, %d without French, %d formatted texts without translation" % (
            len(trouves), len(manquants), len(formats)))
        return 1 if manquants or formats else 0
    par_fichier = {}
    for k in absents:
        par_fichier.setdefault(partie(k[0], trouves[k]), []).append(k)
    for ts, nouveaux in sorted(par_fichier.items()):
        ajoute(ts, nouveaux)
        print("%s: %d new texts" % (ts, len(nouveaux)))
    print("%d texts, %d without French" % (len(trouves), len(manquants)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
