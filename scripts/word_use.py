#!/usr/bin/env python3
"""Text and word counts from what Debian packages ship.

  word_use.py text FOLDER[:FILTER[:!EXCLUDE]]... [--lang fa|ar]
      Prints the prose in the folders: translations of gettext catalogues
      (.mo), Qt catalogues (.qm), Firefox language packs (.xpi) and TeX
      documentation (.tex, .tex.gz), one string or line a line. FILTER keeps
      paths containing it, EXCLUDE drops those containing it. --lang keeps
      only TeX files written in that language.
  word_use.py table COUNTED OCR_LIST SOURCES
      Counts the words of the text COUNTED and prints the table the program
      reads: word, count, 1 if the word is in OCR_LIST else 0.
"""
import collections, gzip, os, re, struct, sys, zipfile

MARKS = re.compile('[\u064B-\u065F\u0670\u0640\u06D6-\u06ED]')
WORD = re.compile('[\u0621-\u063A\u0641-\u064A\u0671-\u06D3\u06D5\u200C]+')
PERSIAN_ONLY = re.compile('[\u067E\u0686\u0698\u06AF\u06A9\u06CC]')


def mo_strings(data):
    e = '<' if struct.unpack('<I', data[:4])[0] == 0x950412de else '>'
    n, _, table = struct.unpack(e + 'III', data[8:20])
    for i in range(n):
        length, offset = struct.unpack(e + 'II', data[table + 8 * i:table + 8 * i + 8])
        yield from data[offset:offset + length].decode('utf-8', 'replace').split('\0')


def qm_strings(data):
    # Translations are UTF-16BE; take the Arabic-script runs at either alignment.
    for start in (0, 1):
        text = data[start:len(data) - (len(data) - start) % 2].decode('utf-16-be', 'replace')
        yield from re.findall('[\u0600-\u06FF\u200C ]{2,}', text)


def tex_lines(text):
    for line in text.split('\n'):
        line = re.sub(r'(?<!\\)%.*', '', line)
        line = re.sub(r'\$[^$]*\$', ' ', line)
        line = re.sub(r'\\[A-Za-z@]+\*?(\[[^\]]*\])?', ' ', line)
        line = re.sub(r'[{}\\~]', ' ', line)
        if WORD.search(line):
            yield ' '.join(line.split())


def strings(path, lang):
    if path.endswith('.mo'):
        yield from mo_strings(open(path, 'rb').read())
    elif path.endswith('.qm'):
        yield from qm_strings(open(path, 'rb').read())
    elif path.endswith('.xpi'):
        with zipfile.ZipFile(path) as z:
            for name in z.namelist():
                if name.endswith(('.ftl', '.properties', '.dtd')):
                    yield from z.read(name).decode('utf-8', 'replace').split('\n')
    elif path.endswith(('.tex', '.tex.gz')):
        raw = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
        text = raw.decode('utf-8', 'replace')
        persian = bool(PERSIAN_ONLY.search(text))
        if lang is None or persian == (lang == 'fa'):
            yield from tex_lines(text)


def text(sources):
    lang = None
    if '--lang' in sources:
        i = sources.index('--lang')
        lang = sources[i + 1]
        sources = sources[:i] + sources[i + 2:]
    for source in sources:
        folder, *rest = source.split(':')
        keep = [r for r in rest if not r.startswith('!')]
        drop = [r[1:] for r in rest if r.startswith('!')]
        for base, _, files in sorted(os.walk(folder)):
            for name in sorted(files):
                path = os.path.join(base, name)
                if all(k in path for k in keep) and not any(d in path for d in drop):
                    for s in strings(path, lang):
                        if WORD.search(s):
                            print(' '.join(s.split()))


def table(counted, ocr, sources):
    counts = collections.Counter()
    for w in WORD.findall(MARKS.sub('', open(counted, encoding='utf-8').read())):
        w = w.strip('\u200C')
        if w:
            counts[w] += 1
    listed = set()
    for line in open(ocr, encoding='utf-8'):
        w = MARKS.sub('', line.strip()).strip('\u200C')
        if w and WORD.fullmatch(w):
            listed.add(w)
    print('# Word use: word, times counted, 1 if in the OCR word list. Made by scripts/make-word-use from')
    print('# ' + sources)
    for w in sorted(set(counts) | listed, key=lambda w: (-counts[w], w)):
        print(f'{w}\t{counts[w]}\t{int(w in listed)}')


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == 'text':
        text(sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == 'table':
        table(*sys.argv[2:])
    else:
        sys.exit(__doc__)
