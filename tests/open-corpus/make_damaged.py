#!/usr/bin/env python3
"""Writes the damaged signal files of this folder from valido-modulato.sig,
each NAME.sig with NAME.message, the reason Apri must give for it (the text
after "Impossibile aprire il file ...:"). The reasons are written here by
hand; run again after the valid files are written anew:

    build/ci/tests/test_open --write-valid tests/open-corpus
    python3 tests/open-corpus/make_damaged.py
"""
import json
import pathlib
import re

here = pathlib.Path(__file__).resolve().parent
valid = (here / "valido-modulato.sig").read_text(encoding="utf-8")
signal = json.loads(valid)
record_line = next(line for line in valid.splitlines() if '"parametri"' in line)


def shortest(value):
    """A number as the program names it in a message: its shortest form."""
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def replace_once(text, old, new):
    assert text.count(old) == 1, old
    return text.replace(old, new)


def in_record(old, new):
    return replace_once(valid, record_line, replace_once(record_line, old, new))


def top_line(key, new_value):
    """The line of top-level `key` with another value."""
    pattern = re.compile(r'^  "%s": .*?(,?)$' % re.escape(key), re.M)
    assert len(pattern.findall(valid)) == 1, key
    return pattern.sub(lambda m: '  "%s": %s%s' % (key, new_value, m.group(1)), valid)


def element(key, index, new_text):
    """Array `key` with its element `index` written as `new_text`."""
    values = signal[key]
    line = next(l for l in valid.splitlines() if l.startswith('  "%s": [' % key))
    items = line[line.index("[") + 1:line.rindex("]")].split(", ")
    assert len(items) == len(values)
    items[index] = new_text
    new_line = line[:line.index("[") + 1] + ", ".join(items) + line[line.rindex("]"):]
    return replace_once(valid, line, new_line)


ITALIAN_REFUSAL = "i parametri non sarebbero accettati dalla finestra dei parametri: "
y10 = signal["y"][10]

cases = {
    "non-json": ("questo non è un file di segnale\n",
                 "non è un file di segnale: il testo non è JSON valido (errore al carattere 1)"),
    "vuoto": ("", "non è un file di segnale: il testo non è JSON valido (errore al carattere 0)"),
    "troncato": (valid[:1000], "non è un file di segnale: il testo non è JSON valido (errore al carattere 1000)"),
    "elenco": ("[1, 2, 3]\n", "non è un file di segnale: il testo JSON non è un oggetto"),
    "altro-formato": (replace_once(valid, '"brevant-signal"', '"altro-formato"'),
                      'non è un file di segnale: la chiave "format" non vale "brevant-signal"'),
    "senza-formato": (replace_once(valid, '  "format": "brevant-signal",\n', ""),
                      'non è un file di segnale: la chiave "format" non vale "brevant-signal"'),
    "versione-2": (replace_once(valid, '"version": 1', '"version": 2'),
                   'il file è di una versione del formato che il programma non conosce '
                   '("version" vale 2, il programma legge la versione 1)'),
    "versione-testo": (replace_once(valid, '"version": 1', '"version": "1"'),
                       'il file è di una versione del formato che il programma non conosce '
                       '("version" vale "1", il programma legge la versione 1)'),
    "senza-parametri": (replace_once(valid, record_line + "\n", ""),
                        'il file non contiene i parametri della simulazione che lo ha prodotto (la chiave '
                        '"parametri"): è stato scritto da una versione precedente di Quendra o da un altro programma'),
    "parametri-elenco": (replace_once(valid, record_line, '  "parametri": [],'),
                         'la chiave "parametri" non è un oggetto'),
    "parametri-senza-tempo": (in_record('"tempo": 0.002, ', ""), 'manca la chiave "parametri.tempo"'),
    "schema-sbagliato": (in_record('"schema": "FSK"', '"schema": "PSK"'),
                         'lo schema "PSK" non corrisponde al codice 18'),
    "codice-ignoto": (in_record('"codice": 18', '"codice": 19'), 'lo schema "FSK" non corrisponde al codice 19'),
    "codice-decimale": (in_record('"codice": 18', '"codice": 18.5'),
                        'la chiave "parametri.codice" non è un numero intero'),
    "frequenza-testo": (in_record('"frequenza": 1500', '"frequenza": "1500"'),
                        'la chiave "parametri.frequenza" non è un numero'),
    "ampiezza-zero": (in_record('"ampiezza": 2.5', '"ampiezza": 0'),
                      ITALIAN_REFUSAL + "Ampiezza del segnale portante non valida!"),
    "sequenza-non-binaria": (in_record('"sequenza": "10"', '"sequenza": "1x"'),
                             ITALIAN_REFUSAL + "Sequenza di impulsi non valida!"),
    "deviazione-enorme": (in_record('"deviazione": 300', '"deviazione": 1e300'),
                          ITALIAN_REFUSAL + "Deviazione di frequenza troppo grande! Sono accettati valori "
                          "da -1000000 a 1000000 volte la frequenza portante."),
    "tempo-troppo-breve": (in_record('"tempo": 0.002', '"tempo": 1e-6'),
                           ITALIAN_REFUSAL + "Tempo di simulazione troppo basso"),
    "tipo-1": (top_line("tipo", "1"),
               'la chiave "tipo" vale 1: sono ammessi 2 (segnale modulante) e 0 (segnale modulato)'),
    "tipo-testo": (top_line("tipo", '"0"'), 'la chiave "tipo" non è un numero intero'),
    "passo-null": (top_line("passo", "null"), 'la chiave "passo" non è un numero'),
    # JSON has no infinity: a number beyond the doubles is bad JSON, named
    # at the end of the number.
    "picco-infinito": (top_line("picco", "1e999"),
                       "non è un file di segnale: il testo non è JSON valido (errore al carattere %d)"
                       % (top_line("picco", "1e999").index("1e999") + len("1e999"))),
    "punti-troppi": (top_line("punti", "3001"), 'la chiave "punti" vale 3001, fuori dai limiti (da 0 a 3000)'),
    "punti-negativi": (top_line("punti", "-1"), 'la chiave "punti" vale -1, fuori dai limiti (da 0 a 3000)'),
    "x-corto": (top_line("punti", "77"), 'la chiave "x" contiene 76 numeri invece di 77'),
    "y-null": (element("y", 0, "null"), 'l\'elemento 0 della chiave "y" non è un numero finito'),
    "y-testo": (element("y", 5, '"0"'), 'l\'elemento 5 della chiave "y" non è un numero finito'),
    "armoniche-mancanti": (top_line("armoniche", "2"), 'la chiave "armAmpiezze" contiene 0 numeri invece di 2'),
    "campione-modificato": (element("y", 10, "0.5"),
                            'i campioni non sono quelli che i parametri producono ("y", elemento 10: 0.5 nel file, '
                            + shortest(y10) + ' ricalcolato); il file è stato modificato, o scritto da una '
                            'versione del programma che calcola diversamente'),
    "asse-modificato": (element("x", 3, "0.75"),
                        'i campioni non sono quelli che i parametri producono ("x", elemento 3: 0.75 nel file, '
                        + shortest(signal["x"][3]) + ' ricalcolato); il file è stato modificato, o scritto da una '
                        'versione del programma che calcola diversamente'),
    "durata-diversa": (top_line("durata", "0.003"), 'la chiave "durata" vale 0.003, ma i parametri danno 0.002'),
    "modulato-come-modulante": (top_line("tipo", "2"),
                                'la chiave "ampiezza" vale 2.5, ma i parametri danno 1'),
}

for old in here.glob("*.message"):
    old.unlink()
for old in here.glob("*.sig"):
    if not old.name.startswith("valido-"):
        old.unlink()
for name, (text, reason) in cases.items():
    (here / (name + ".sig")).write_bytes(text.encode("utf-8"))
    (here / (name + ".message")).write_text(reason + "\n", encoding="utf-8")
print(len(cases), "damaged files")
