"""Tests of the readers of the other word lists on small files in their formats.

Run with: python3 -m unittest discover tools/wordlists
"""

import os
import shutil
import struct
import tempfile
import unittest

import sources


class ReadersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
        return path

    def test_lefff_gives_the_forms_of_its_verbs_by_infinitive(self):
        path = self.write("lefff.mlex", "aimons\tv\taimer\tP1p\n"
                                        "réapprovisionne\tv\tréapprovisionner\tP3s\n"
                                        "aimé\tv\taimer\tKms\n"
                                        "rva\tv\traller\tP3s\n"
                                        "chat\tnc\tchat\tms\n"
                                        "Paris\tnp\tParis\t\n"
                                        "et\tcoo\tet\t\n"
                                        "d'\tprep\tde\t\n")
        self.assertEqual(sources.read_lefff(path),
                         {"AIMER": {"AIMONS", "AIME"}, "RALLER": {"RVA"},
                          "REAPPROVISIONNER": {"REAPPROVISIONNE"}})

    def test_verbiste_gives_each_infinitive_with_its_template(self):
        path = self.write("verbs-fr.xml", "<verbs-fr>\n"
                                          "<v><i>abaisser</i>\t\t<t>aim:er</t></v>\n"
                                          "<v><i>abcéder</i>\t\t<t>c:éder</t></v>\n"
                                          "<v><i>haïr</i>\t\t<t>ha:ïr</t><aspirate-h/></v>\n"
                                          "</verbs-fr>\n")
        self.assertEqual(sources.read_verbiste(path),
                         {"abaisser": "aim:er", "abcéder": "c:éder", "haïr": "ha:ïr"})

    def test_the_littre_index_gives_its_headwords_of_one_word(self):
        index = b"".join(word.encode("utf-8") + b"\0" + struct.pack(">II", 0, 10)
                         for word in ("abaisse", "à bas", "bengale", "épée"))
        path = self.write("XMLittre.idx", index)
        self.assertEqual(sources.read_littre(path), {"ABAISSE", "BENGALE", "EPEE"})

    def test_game_words_of_any_length_from_two_letters(self):
        self.assertEqual(sources.game_words(["réapprovisionner", "Œuvre", "a", "l'an", "k2"]),
                         {"REAPPROVISIONNER", "OEUVRE"})

    def test_the_stems_of_a_dictionary_in_lower_case_only(self):
        path = self.write("fr.dic", "4\nabaisser/A\nParis\nchat/S\né\n".encode("iso-8859-15"))
        self.assertEqual(sources.read_dic_stems(path, "iso-8859-15"), {"ABAISSER", "CHAT"})


if __name__ == "__main__":
    unittest.main()
