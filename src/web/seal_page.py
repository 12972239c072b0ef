#!/usr/bin/env python3
"""Fills the page's Content-Security-Policy with the hashes of its own inline scripts and styles,
so that it runs them and nothing else.

Usage: seal_page.py INPUT.html OUTPUT.html
"""
import base64
import hashlib
import re
import sys


def hashes(page, tag):
    blocks = re.findall(r'<%s>(.*?)</%s>' % (tag, tag), page, re.S)
    if not blocks:
        sys.exit('seal_page: no <%s> in the page' % tag)
    return ' '.join("'sha256-%s'" % base64.b64encode(hashlib.sha256(b.encode()).digest()).decode()
                    for b in blocks)


def main():
    source, target = sys.argv[1:3]
    page = open(source, encoding='utf-8').read()
    if '@SCRIPT_HASHES@' not in page:
        sys.exit('seal_page: no policy to fill in ' + source)
    page = page.replace('@SCRIPT_HASHES@', hashes(page, 'script'))
    page = page.replace('@STYLE_HASHES@', hashes(page, 'style'))
    with open(target, 'w', encoding='utf-8') as out:
        out.write(page)


main()
