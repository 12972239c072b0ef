#!/usr/bin/env python3
"""Packs the page's WebAssembly module, gzipped (by zopfli, the smallest), into a data block of
its own, minifies its scripts, and fills the page's Content-Security-Policy with the hashes of
its own inline scripts and styles, so that it runs them and nothing else; the copyright and the
fonts' licence go at its head, as a comment.

Usage: seal_page.py INPUT.html NOTICES OUTPUT.html
"""
import base64
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile


def hashes(page, tag):
    blocks = re.findall(r'<%s>(.*?)</%s>' % (tag, tag), page, re.S)
    if not blocks:
        sys.exit('seal_page: no <%s> in the page' % tag)
    return ' '.join("'sha256-%s'" % base64.b64encode(hashlib.sha256(b.encode()).digest()).decode()
                    for b in blocks)


def gzipped(module):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'module.wasm')
        with open(path, 'wb') as out:
            out.write(module)
        return subprocess.run(['zopfli', '--gzip', '-c', path], check=True,
                              capture_output=True).stdout


def minified(page):
    """The page with each inline script minified by terser (src/web/minify_scripts.mjs), from
    Debian's node-terser."""
    pattern = re.compile(r'<script>(.*?)</script>', re.S)
    scripts = pattern.findall(page)
    helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'minify_scripts.mjs')
    env = dict(os.environ)
    env['NODE_PATH'] = os.pathsep.join(p for p in ['/usr/share/nodejs', env.get('NODE_PATH')] if p)
    done = subprocess.run(['node', helper], input=json.dumps(scripts), capture_output=True,
                          text=True, env=env)
    if done.returncode != 0:
        sys.exit('seal_page: the scripts could not be minified (is node-terser installed?)\n' +
                 done.stderr)
    small = iter(json.loads(done.stdout))
    return pattern.sub(lambda match: '<script>' + next(small) + '</script>', page)


def pack_module(page):
    prefix = 'wasmBinaryFile="data:application/octet-stream;base64,'
    start = page.find(prefix)
    if start < 0:
        sys.exit('seal_page: no module in the page')
    start += len(prefix)
    end = page.index('"', start)
    packed = base64.b64encode(gzipped(base64.b64decode(page[start:end]))).decode()
    page = page[:start] + page[end:]
    block = '<script type="application/gzip" id="program-wasm">%s</script>\n' % packed
    # Before the page's first script in its body, so that the scripts find it.
    at = page.index('<script>', page.index('<body>'))
    return page[:at] + block + page[at:]


def with_notices(page, notices):
    text = open(notices, encoding='utf-8').read()
    if '-->' in text or '<!--' in text:
        sys.exit('seal_page: the notices cannot stand in a comment')
    at = page.index('<html')
    return page[:at] + '<!--\n' + text.rstrip() + '\n-->\n' + page[at:]


def main():
    source, notices, target = sys.argv[1:4]
    page = open(source, encoding='utf-8').read()
    if '@SCRIPT_HASHES@' not in page:
        sys.exit('seal_page: no policy to fill in ' + source)
    page = with_notices(minified(pack_module(page)), notices)
    page = page.replace('@SCRIPT_HASHES@', hashes(page, 'script'))
    page = page.replace('@STYLE_HASHES@', hashes(page, 'style'))
    with open(target, 'w', encoding='utf-8') as out:
        out.write(page)


main()
