#!/usr/bin/env python3
"""Writes the engine, task and control texts into the dictionary's "Engine" context.

Run after lupdate (which sees only the ui/ and app/ sources):
  lupdate -no-obsolete -locations none ui app -ts resources/translations/truvex_ru.ts
  python3 scripts/dictionary/add_engine_texts.py resources/translations/truvex_ru.ts
Every UTF-8 Ukrainian literal of engine/, tasks/ and control/ is a text handed to the
translation hook (formula texts there are code-page-1251 byte escapes, never Cyrillic).
"""
import glob, html, os, re, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ru_engine import RU

ROOT = os.environ.get("TRUVEX_ROOT", os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
LIT = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESC = {'"': '"', "\\": "\\", "r": "\r", "n": "\n", "t": "\t", "'": "'"}

def code_only(s):
    """The source with comments blanked, literals kept."""
    out, i, n = [], 0, len(s)
    while i < n:
        if s.startswith("//", i):
            j = s.find("\n", i); i = n if j < 0 else j
        elif s.startswith("/*", i):
            j = s.find("*/", i); i = n if j < 0 else j + 2
        elif s[i] == '"':
            m = LIT.match(s, i); out.append(m.group(0)); i = m.end()
        elif s[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(s, i)
            out.append(m.group(0) if m else s[i]); i = m.end() if m else i + 1
        else:
            out.append(s[i]); i += 1
    return "".join(out)

def decode(body):
    return re.sub(r"\\(x[0-9A-Fa-f]{2}|.)",
                  lambda m: ESC.get(m.group(1), chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" else m.group(1)), body)

def layer_texts(layer):
    texts = []
    for f in sorted(glob.glob(f"{ROOT}/{layer}/*.cpp") + glob.glob(f"{ROOT}/{layer}/*.h")):
        code = code_only(open(f, encoding="utf-8").read())
        for m in re.finditer(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+', code):
            text = "".join(decode(b) for b in LIT.findall(m.group(0)))
            if re.search("[\u0400-\u04ff]", text) and text not in texts:
                texts.append(text)
    return texts

def escape(text):
    t = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    t = t.replace('"', "&quot;").replace("'", "&apos;")
    return t.replace("\r", '<byte value="xd"/>')

def unescape(text):
    return html.unescape(text.replace('<byte value="xd"/>', "\r"))

def context_span(ts, name):
    m = re.search(r"<context>\s*<name>" + re.escape(name) + r"</name>.*?</context>", ts, re.S)
    return m

def messages(block):
    return {unescape(s): unescape(t) for s, t in re.findall(
        r"<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>", block, re.S)}

def add(ts, context, texts, known):
    m = context_span(ts, context)
    have = messages(m.group(0))
    added = []
    for text in texts:
        if text in have: continue
        ru = RU.get(text, known.get(text))
        if ru is None: sys.exit(f"no Russian for {text!r}")
        added.append(f"    <message>\n        <source>{escape(text)}</source>\n"
                     f"        <translation>{escape(ru)}</translation>\n    </message>\n")
    end = m.end() - len("</context>")
    return ts[:end] + "".join(added) + ts[end:], len(added)

path = sys.argv[1]
ts = open(path, encoding="utf-8").read()
known = {}
for ctx in ("Engine", "Tasks"):
    known.update(messages(context_span(ts, ctx).group(0)))
engine = [t for layer in ("engine", "tasks", "control") for t in layer_texts(layer)]
ts, n_engine = add(ts, "Engine", engine, known)
ts, n_tasks = add(ts, "Tasks", layer_texts("tasks"), known)
open(path, "w", encoding="utf-8").write(ts)
print(f"added {n_engine} to Engine, {n_tasks} to Tasks")
