"""The entries and forms of fr.dic that are not words a player may lay, told apart by their tags.

- Entries that the dictionary gives only inside set phrases (every part of speech a "loc."
  tag): mostly Latin and foreign fragments (ipso facto, in vitro, a fortiori); the French
  words among them are named in locutions.txt and kept.
- Unit names built with a metric prefix (kilo-, milli-, yocto- ...): only those named in
  units.txt, the ones that ordinary dictionaries list, are kept.
- The feminine and plural past participles of verbs that take no direct object, are not
  pronominal and are conjugated with avoir (hâblées, buguée, résultée): their participle
  never agrees.
"""

import re

METRIC_PREFIXES = {"yotta", "zetta", "exa", "peta", "péta", "téra", "giga", "méga", "kilo",
                   "hecto", "déca", "déci", "centi", "milli", "micro", "nano", "pico", "femto",
                   "atto", "zepto", "yocto"}
VERB_TAG = re.compile(r"po:v(\d.{8,})")


def parts_of_speech(entry):
    return [t for t in entry.tags if t.startswith("po:")]


def is_set_phrase_only(entry):
    """True when every part of speech of the entry is a locution's ("po:loc.adv" ...).

    "po:mg" (a word-class marker that several locution entries carry) does not count."""
    parts = [t for t in parts_of_speech(entry) if t != "po:mg"]
    return bool(parts) and all(t.startswith("po:loc") for t in parts)


def is_metric_prefix(rule):
    return rule.is_prefix and rule.add in METRIC_PREFIXES


def has_metric_prefixes(entry, aff):
    return any(is_metric_prefix(r) for f in entry.flags for r in aff.prefixes.get(f, ()))


def participle_never_agrees(entry):
    """True for a verb entry without a direct object, pronominal use or the auxiliary être.

    The verb tag reads, after "po:v" and the group: [1] "e" for a verb of state, [3] "t" for
    a direct object, [5] "p", "q", "r" or "x" for pronominal uses, [7] "e" for être."""
    for tag in entry.tags:
        match = VERB_TAG.fullmatch(tag)
        if match:
            t = match.group(1)
            return not (t[1] == "e" or t[3] == "t" or t[5] != "_" or t[7] == "e")
    return False


def is_agreed_participle(rule):
    return "po:ppas" in rule.morph and ("is:fem" in rule.morph or "is:pl" in rule.morph)


def agreed_participles(entry, aff):
    """Forms of the entry that are only a feminine or plural past participle that cannot be.

    A form that another rule of the entry also gives (the second group's "aboutis", also a
    present tense) stays."""
    if not participle_never_agrees(entry):
        return set()
    agreed, other = set(), {entry.word}
    for flag in entry.flags:
        for rule in aff.suffixes.get(flag, ()):
            if rule.applies(entry.word, aff.fullstrip):
                (agreed if is_agreed_participle(rule) else other).add(rule.apply(entry.word))
    return agreed - other
