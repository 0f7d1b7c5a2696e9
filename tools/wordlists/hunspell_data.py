"""Reading of a Hunspell dictionary: the affix file (.aff) and the word file (.dic).

Only the parts that word generation needs are read: the flag type, the AF aliases, the
special flags and the PFX/SFX rules. Directives that would change which forms exist but are
not handled here (compounding, complex prefixes, circumfixes in use) stop the reading with
an error rather than give a wrong expansion.
"""

import re
from dataclasses import dataclass, field

# AM would replace the morphological fields that the entries are filtered on by numbers.
UNSUPPORTED = ("COMPLEXPREFIXES", "COMPOUNDRULE", "COMPOUNDFLAG", "COMPOUNDBEGIN",
               "COMPOUNDMIDDLE", "COMPOUNDEND", "COMPOUNDPERMITFLAG", "PSEUDOROOT", "AM")


@dataclass(frozen=True)
class Affix:
    """One PFX or SFX line: remove `strip`, add `add`, when `condition` holds."""

    is_prefix: bool
    flag: str
    cross: bool
    strip: str
    add: str
    condition: re.Pattern
    cont: frozenset
    morph: tuple = ()  # the rule's morphological fields ("po:ppas", "is:fem" ...)

    def applies(self, word, fullstrip):
        if self.is_prefix:
            ok = word.startswith(self.strip) and self.condition.match(word) is not None
        else:
            ok = word.endswith(self.strip) and self.condition.search(word) is not None
        return ok and (fullstrip or len(word) > len(self.strip))

    def apply(self, word):
        if self.is_prefix:
            return self.add + word[len(self.strip):]
        return word[:len(word) - len(self.strip)] + self.add


@dataclass
class AffixFile:
    flag_type: str = "short"
    fullstrip: bool = False
    needaffix: str = None
    forbidden: str = None
    onlyincompound: str = None
    keepcase: str = None
    nosuggest: str = None
    circumfix: str = None
    aliases: list = field(default_factory=list)
    alias_count: int = None
    prefixes: dict = field(default_factory=dict)
    suffixes: dict = field(default_factory=dict)

    def split_flags(self, text):
        """The flags of a flag field, as a frozenset of flag strings.

        With an AF table every flag field is the number of one of its lines."""
        if self.aliases:
            return self.aliases[int(text) - 1]
        return frozenset(split_flag_text(text, self.flag_type))


def split_flag_text(text, flag_type):
    if flag_type == "long":
        if len(text) % 2:
            raise ValueError(f"odd-length long flag field: {text!r}")
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    if flag_type == "num":
        return [f for f in text.split(",") if f]
    return list(text)


def condition_regex(condition, is_prefix):
    """A compiled regex for a Hunspell condition, anchored at the word's start or end."""
    if condition == ".":
        body = ""
    else:
        parts = re.findall(r"\[\^?[^\]]*\]|.", condition)
        body = "".join(p if p.startswith("[") else ("." if p == "." else re.escape(p))
                       for p in parts)
    return re.compile("^" + body if is_prefix else body + "$")


SPECIAL_FLAGS = {"NEEDAFFIX": "needaffix", "FORBIDDENWORD": "forbidden",
                 "ONLYINCOMPOUND": "onlyincompound", "KEEPCASE": "keepcase",
                 "NOSUGGEST": "nosuggest", "CIRCUMFIX": "circumfix"}


def read_aff(path):
    aff = AffixFile()
    with open(path, encoding="utf-8") as f:
        lines = [line.split() for line in f if line.strip() and not line.startswith("#")]
    for fields in lines:
        read_aff_line(aff, fields)
    check_supported(aff)
    return aff


def read_aff_line(aff, fields):
    key = fields[0]
    if key in UNSUPPORTED:
        raise ValueError(f"affix directive not handled: {key}")
    if key == "FLAG":
        aff.flag_type = fields[1]
    elif key == "FULLSTRIP":
        aff.fullstrip = True
    elif key in SPECIAL_FLAGS:
        setattr(aff, SPECIAL_FLAGS[key], fields[1])
    elif key == "AF" and aff.alias_count is None:
        aff.alias_count = int(fields[1])  # the first AF line gives the size of the table
    elif key == "AF":
        aff.aliases.append(frozenset(split_flag_text(fields[1], aff.flag_type)))
    elif key in ("PFX", "SFX"):
        read_affix_line(aff, key == "PFX", fields)


def read_affix_line(aff, is_prefix, fields):
    table = aff.prefixes if is_prefix else aff.suffixes
    flag = fields[1]
    if flag not in table:  # header: PFX flag cross count
        table[flag] = {"cross": fields[2] == "Y", "rules": []}
        return
    strip = "" if fields[2] == "0" else fields[2]
    add, _, cont_text = fields[3].partition("/")
    add = "" if add == "0" else add
    cont = aff.split_flags(cont_text) if cont_text else frozenset()
    condition = fields[4] if len(fields) > 4 else "."
    table[flag]["rules"].append(Affix(is_prefix, flag, table[flag]["cross"], strip, add,
                                      condition_regex(condition, is_prefix), cont,
                                      tuple(fields[5:])))


def check_supported(aff):
    for table in (aff.prefixes, aff.suffixes):
        for flag, group in table.items():
            table[flag] = group["rules"]
            if aff.circumfix and any(aff.circumfix in r.cont for r in group["rules"]):
                raise ValueError(f"circumfix affixes are not handled (flag {flag})")


@dataclass(frozen=True)
class Entry:
    """One line of the word file: the stem, its flags and its morphological fields."""

    word: str
    flags: frozenset
    tags: tuple


def read_dic(path, aff):
    entries = []
    with open(path, encoding="utf-8") as f:
        next(f)  # the approximate count of entries
        for line in f:
            fields = line.split()
            if fields:
                entries.append(parse_entry(fields, aff))
    return entries


def parse_entry(fields, aff):
    word, _, flag_text = fields[0].replace("\\/", "\x00").partition("/")
    flags = aff.split_flags(flag_text) if flag_text else frozenset()
    return Entry(word.replace("\x00", "/"), flags, tuple(fields[1:]))
