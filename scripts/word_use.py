#!/usr/bin/env python3
"""Text and word counts from what Debian packages ship.

  word_use.py text FOLDER[:FILTER[:!EXCLUDE]]... [--lang fa|ar]
      Prints the prose in the folders, one string or line a line:
      translations of gettext catalogues (.mo, also inside .zip), Qt
      catalogues (.qm), Firefox language packs (.xpi), Chromium's (.pak),
      help pages (.html, .page), manual pages and TeX documentation (.tex,
      .tex.gz). FILTER keeps paths containing it, EXCLUDE drops those
      containing it. --lang keeps only the files of that language: TeX
      files by what they are written in, the others by a language code
      in their path (fa/, _fa.qm, fa.pak, langpack-fa@...).
  word_use.py table COUNTED OCR_LIST SOURCES
      Counts the words of the text COUNTED and prints the table the program
      reads: word, count, 1 if the word is in OCR_LIST else 0.
  word_use.py next COUNTED SOURCES [--pairs N] [--triples N] [--keep N]
      Counts which word follows one or two words in the text COUNTED and
      prints the table NextWordsBuilder reads, a line a context: its words,
      the times it was counted, and the words after it with their counts
      (word, space, count, space ...), tab-separated; each pair counted at
      least --pairs times (2) and each triple at least --triples times (2),
      the --keep (40) most counted after each context. "^" stands for the
      start of a line or sentence.
"""
import collections, gzip, html, io, os, re, struct, sys, zipfile


def script_class(*kinds):
    """A regex class of the kinds of src/unicode/script-chars.txt, which the program's own tables print."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'unicode', 'script-chars.txt')
    ranges = []
    for line in open(path, encoding='ascii'):
        kind, *points = line.split() or ['']
        if kind in kinds:
            first, last = (chr(int(p, 16)) for p in points)
            ranges.append(re.escape(first) + '-' + re.escape(last))
    return '[' + ''.join(ranges) + ']'


# Marks and tatweel, left out of every word as the program leaves them out.
MARKS = re.compile(script_class('mark', 'tatweel'))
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


def lang_in_path(path, lang):
    # A language code as its own path part or a file name's part, with a
    # region at most (fa_IR), but not Chromium's gendered copies (fa_FEMININE).
    return re.search(r'(?:^|[/_@-])' + lang + r'(?:_[A-Z]{2})?(?=[/.@]|$)', path) is not None


def pak_strings(data):
    # Chromium's resource pack, version 4 or 5: a table of offsets, then the
    # resources one after another; the strings are UTF-8.
    version = struct.unpack('<I', data[:4])[0]
    if version == 5:
        count = struct.unpack('<H', data[8:10])[0]
        table = 12
    elif version == 4:
        count = struct.unpack('<I', data[4:8])[0]
        table = 9
    else:
        return
    offsets = [struct.unpack('<I', data[table + 6 * i + 2:table + 6 * i + 6])[0] for i in range(count + 1)]
    for a, b in zip(offsets, offsets[1:]):
        yield from data[a:b].decode('utf-8', 'replace').split('\n')


def markup_lines(text):
    text = re.sub(r'(?s)<(script|style)\b.*?</\1>', ' ', text)
    text = re.sub(r'(?s)<!--.*?-->', ' ', text)
    # Block ends part the text; inline tags are dropped.
    text = re.sub(r'(?i)</?(p|div|br|li|td|th|tr|h[1-6]|title|section|page|item|note|code|screen)\b[^>]*>', '\n', text)
    text = html.unescape(re.sub(r'<[^>]*>', '', text))
    return text.split('\n')


def roff_lines(text):
    for line in text.split('\n'):
        if line.startswith(('.\\"', "'\\\"")):
            continue
        if line.startswith(('.', "'")):
            line = line[1:].split(None, 1)[1] if len(line[1:].split(None, 1)) > 1 else ''
        line = re.sub(r'\\f(\[[^\]]*\]|\(..|.)|\\\(..|\\\[[^\]]*\]|\\[^a-zA-Z]', ' ', line)
        yield line.replace('"', ' ')


def tex_lines(text):
    for line in text.split('\n'):
        line = re.sub(r'(?<!\\)%.*', '', line)
        line = re.sub(r'\$[^$]*\$', ' ', line)
        line = re.sub(r'\\[A-Za-z@]+\*?(\[[^\]]*\])?', ' ', line)
        line = re.sub(r'[{}\\~]', ' ', line)
        if WORD.search(line):
            yield ' '.join(line.split())


def strings(path, lang, data=None):
    def read():
        return data if data is not None else open(path, 'rb').read()
    if path.endswith(('.tex', '.tex.gz')):
        raw = gzip.decompress(read()) if path.endswith('.gz') else read()
        text = raw.decode('utf-8', 'replace')
        persian = bool(PERSIAN_ONLY.search(text))
        if lang is None or persian == (lang == 'fa'):
            yield from tex_lines(text)
        return
    if path.endswith('.zip'):
        with zipfile.ZipFile(io.BytesIO(read())) as z:
            for name in sorted(z.namelist()):
                if name.endswith('.mo'):
                    yield from strings(path + '/' + name, lang, z.read(name))
        return
    if lang is not None and not lang_in_path(path, lang):
        return
    if path.endswith('.mo'):
        yield from mo_strings(read())
    elif path.endswith('.qm'):
        yield from qm_strings(read())
    elif path.endswith('.pak'):
        yield from pak_strings(read())
    elif path.endswith(('.html', '.htm', '.page')):
        yield from markup_lines(read().decode('utf-8', 'replace'))
    elif re.search(r'/man/[^/]+/man\d/[^/]+\.\d\w*\.gz$', path):
        yield from roff_lines(gzip.decompress(read()).decode('utf-8', 'replace'))
    elif path.endswith('.xpi'):
        with zipfile.ZipFile(io.BytesIO(read())) as z:
            for name in z.namelist():
                if name.endswith(('.ftl', '.properties', '.dtd')):
                    yield from z.read(name).decode('utf-8', 'replace').split('\n')


def usable(path):
    # TeX files count only as documentation: the packages' macros hold no prose.
    if path.endswith(('.tex', '.tex.gz')):
        return '/doc/' in path
    return path.endswith(('.mo', '.qm', '.pak', '.xpi', '.zip', '.html', '.htm', '.page')) or re.search(r'/man/[^/]+/man\d/', path)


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
                    for s in strings(os.path.relpath(path, folder), lang, open(path, 'rb').read()) if usable(path) else ():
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


SENTENCE_START = '^'


def line_words(line):
    """The words of a line, with None where a sign or a foreign token breaks
    the sentence, as the completion strip reads the text before the caret."""
    for token in line.split():
        m = WORD.match(MARKS.sub('', token))
        word = m.group(0).strip('\u200C') if m else ''
        if not word:
            yield None
            continue
        yield word
        if len(m.group(0)) != len(MARKS.sub('', token)):
            yield None


def next_table(counted, sources, pairs=2, triples=2, keep=40):
    grams = [collections.Counter(), collections.Counter(), collections.Counter()]
    for line in open(counted, encoding='utf-8'):
        before = [SENTENCE_START]
        for word in line_words(line):
            if word is None:
                before = [SENTENCE_START]
                continue
            grams[0][(word,)] += 1
            grams[1][(before[-1], word)] += 1
            if len(before) >= 2:
                grams[2][(before[-2], before[-1], word)] += 1
            before = before[-1:] + [word]
    print('# Next words: context, times counted, the words after it with their counts. Made by scripts/make-word-use from')
    print('# ' + sources)
    floors = {1: 1, 2: pairs, 3: triples}
    for n in (1, 2, 3):
        after, totals = collections.defaultdict(list), collections.Counter()
        for gram, count in grams[n - 1].items():
            totals[gram[:-1]] += count
            if count >= floors[n]:
                after[gram[:-1]].append((count, gram[-1]))
        for context in sorted(after):
            kept = sorted(after[context], key=lambda e: (-e[0], e[1]))[:keep * (4 if n == 1 else 1)]
            print(' '.join(context) + '\t' + str(totals[context]) + '\t' + ' '.join(f'{w} {c}' for c, w in kept))


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == 'text':
        text(sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == 'table':
        table(*sys.argv[2:])
    elif len(sys.argv) >= 4 and sys.argv[1] == 'next':
        options = dict(zip(sys.argv[4::2], map(int, sys.argv[5::2])))
        next_table(sys.argv[2], sys.argv[3], options.get('--pairs', 2), options.get('--triples', 2), options.get('--keep', 40))
    else:
        sys.exit(__doc__)
