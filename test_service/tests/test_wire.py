import unittest

from test_service import wire
from test_service.chat import mask_login


class UnitTextTest(unittest.TestCase):
    def test_unit_texts_and_checksums(self):
        cases = [
            # (name, built text, expected decoded text)
            ("confirmation of 7", wire.confirmation_text(7), "7 OK 1671781"),
            ("presence frame", wire.frame_text(1700000000001, "PRESENCE 1 3"), "1700000000001 PRESENCE 1 3 1089100052"),
            (
                "message frame",
                wire.frame_text(1700000000002, "MESSAGE 5 42 1700000000000 .8.Hi there"),
                "1700000000002 MESSAGE 5 42 1700000000000 .8.Hi there -1553449463",
            ),
        ]
        for name, built, expected in cases:
            with self.subTest(name):
                self.assertEqual(built, expected)
                self.assertTrue(wire.is_checksum_ok(built))

    def test_encoded_units(self):
        cases = [
            ("7 OK 1671781", "7-OK-1671781"),
            (
                "1700000000002 MESSAGE 5 42 1700000000000 .8.Hi there -1553449463",
                "1700000000002-MESSAGE-5-42-1700000000000-.8.Hi-there-_2D1553449463",
            ),
            ("-_*", "_2D_5F_2A"),
            ("a\nb", "a_0Ab"),
            ("\u00e9\u0416", "_E9*0416"),
            ("\U0001F600", "*D83D*DE00"),
        ]
        for text, encoded in cases:
            with self.subTest(text=text):
                self.assertEqual(wire.encode_unit_string(text), encoded)
                self.assertEqual(wire.decode_unit_string(encoded), text)

    def test_decode_failures_and_short_groups(self):
        for bad in ("ab_zz", "x*g000", "abc_", "x*"):
            with self.subTest(bad=bad), self.assertRaises(wire.WireError):
                wire.decode_unit_string(bad)
        self.assertEqual(wire.decode_unit_string("ab_4"), "ab\x04")

    def test_parse_units(self):
        cases = [
            ("7 OK 1671781", wire.Confirmation(7)),
            ("7 !OK 1", wire.Confirmation(7)),
            ("7  OK  5", wire.Confirmation(7)),
            ("1700000000001 PRESENCE 1 3 1089100052", wire.DataFrame(1700000000001, "PRESENCE 1 3", False)),
            ("12 !SyncEvent 3 1,2 99", wire.DataFrame(12, "SyncEvent 3 1,2", True)),
            ("\t 7 OK 1", wire.Confirmation(7)),
            ("7 OK\t 1", wire.Confirmation(7)),
            ("7\r OK 1", wire.Confirmation(7)),
            # The payload runs to the blank before the checksum.
            ("12 MESSAGE 5 42 .6.hello  1", wire.DataFrame(12, "MESSAGE 5 42 .6.hello ")),
            ("12 MESSAGE 5 .5.line\n 1", wire.DataFrame(12, "MESSAGE 5 .5.line\n")),
            ("12 Ev 5 a \u3000 1", wire.DataFrame(12, "Ev 5 a \u3000")),
            ("12 \u00a0\t!Ev 5 a 1", wire.DataFrame(12, "Ev 5 a", True)),
        ]
        for text, unit in cases:
            with self.subTest(text=text):
                self.assertEqual(wire.parse_unit(text), unit)
        for bad in ("7 ! 1", "x OK 1", "OK", "7 1", "7 \t 1", "7 ! \t 1", "7 \u3000 1"):
            with self.subTest(bad=bad), self.assertRaises(wire.WireError):
                wire.parse_unit(bad)

    def test_numbers_read_as_the_console_converts_them(self):
        cases = [("7", 7), (" 7 ", 7), ("\t7\r", 7), ("\x0b-7\x0c", -7), ("+7", 7), ("07", 7),
                 ("9223372036854775807", 2**63 - 1), ("-9223372036854775808", -(2**63))]
        for text, value in cases:
            with self.subTest(text=text):
                self.assertEqual(wire.parse_int(text), value)
        for bad in ("", " ", "7 7", "- 7", "+-7", "0x10", "1e3", "\u00857", "\u30007", "\uff17", "9223372036854775808"):
            with self.subTest(bad=bad), self.assertRaises(wire.WireError):
                wire.parse_int(bad)
        self.assertEqual(wire.parse_int("2147483648"), 2147483648)
        with self.assertRaises(wire.WireError):
            wire.parse_int("2147483648", bits=32)
        # A checksum followed by a carriage return is still a good checksum.
        self.assertTrue(wire.is_checksum_ok("7 OK 1671781\r"))
        self.assertEqual(wire.parse_unit(" 7 OK 1671781\r"), wire.Confirmation(7))

    def test_white_space_is_the_consoles(self):
        spaces = "\t\n\x0b\x0c\r \x85\xa0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"
        for c in spaces:
            with self.subTest(c=hex(ord(c))):
                self.assertTrue(wire.is_space(c))
        for c in "\x1c\x1f\u200b\ufeffa.":
            with self.subTest(c=hex(ord(c))):
                self.assertFalse(wire.is_space(c))
        self.assertEqual(wire.strip(spaces + "a b" + spaces), "a b")

    def test_checksum_checks(self):
        good = wire.frame_text(5, "PRESENCE 2 1")
        self.assertTrue(wire.is_checksum_ok(good))
        self.assertFalse(wire.is_checksum_ok(wire.frame_text(5, "PRESENCE 2 1", checksum_delta=1)))
        self.assertFalse(wire.is_checksum_ok("5 PRESENCE 2 1 x"))
        self.assertFalse(wire.is_checksum_ok("nospace"))
        with self.assertRaises(wire.ChecksumError):
            wire.decode_checked_unit(wire.encode_unit_string(good[:-1] + "0"))
        unit, text = wire.decode_checked_unit('"%s"' % wire.encode_unit_string(good))
        self.assertEqual((unit, text), (wire.DataFrame(5, "PRESENCE 2 1"), good))

    def test_hash_of_a_repeat(self):
        for head, count in (("", 0), ("", 1), ("7 X 1 ", 0), ("7 X 1 ", 1), ("7 X 1 ", 2), ("7 X 1 ", 1000), ("", 4097)):
            with self.subTest(head=head, count=count):
                self.assertEqual(wire.hash_code_of_repeat(head, "x", count), wire.hash_code(head + "x" * count))

    def test_hash_wraps_and_counts_utf16_units(self):
        self.assertEqual(wire.hash_code(""), 0)
        self.assertEqual(wire.hash_code("a" * 20), wire.hash_code("a" * 20))
        self.assertLess(wire.hash_code("polygenelubricants"), 0)  # the classic wrap to -2^31
        self.assertEqual(wire.hash_code("polygenelubricants"), -(2**31))
        self.assertEqual(wire.hash_code("\U0001F600"), 31 * 0xD83D + 0xDE00)


class ArgsTest(unittest.TestCase):
    def test_round_trips(self):
        cases = [
            (["42", "hello"], "42 hello"),
            (["42", "hello world"], "42 .11.hello world"),
            (["", "x"], ".0. x"),
            (["3.5"], ".3.3.5"),
            (["7", "1", "a b"], "7 1 .3.a b"),
            (["9", "7 1 .3.a b"], "9 .10.7 1 .3.a b"),
            ([], ""),
            (["\t"], ".1.\t"),
            (["a\x0bb", "a\u00a0b"], "a\x0bb a\u00a0b"),
            (["\u0416\u0416"], "\u0416\u0416"),
            (["\U0001F600 x"], ".4.\U0001F600 x"),
        ]
        for items, text in cases:
            with self.subTest(items=items):
                self.assertEqual(wire.args_to_string(items), text)
                self.assertEqual(wire.args_from_string(text), items)

    def test_reading(self):
        cases = [
            ("a  b ", ["a", "b"]),
            (".5.ab", ["ab"]),
            (".3.abcdef", ["abc", "def"]),
            ("ab.2.cd", ["ab", "cd"]),
            (".0.", [""]),
        ]
        for text, items in cases:
            with self.subTest(text=text):
                self.assertEqual(wire.args_from_string(text), items)
        for bad in (".3abc", ".x.abc", ".-2.ab"):
            with self.subTest(bad=bad), self.assertRaises(wire.WireError):
                wire.args_from_string(bad)

    def test_network_strings(self):
        cases = [
            ("ControllerError 12", ("ControllerError", 12, "")),
            ("OperatorLoginError 3  x", ("OperatorLoginError", 3, "x")),
            # White space at the ends of the argument string may be an item's own.
            ("  MESSAGE 5 42 .2.Hi  ", ("MESSAGE", 5, "42 .2.Hi  ")),
            ("MESSAGE 5 42 .6.hello ", ("MESSAGE", 5, "42 .6.hello ")),
            ("EDIT_MESSAGE 5 1 2 \x0b", ("EDIT_MESSAGE", 5, "1 2 \x0b")),
            ("Ev 5 \u00a0 b c", ("Ev", 5, "\u00a0 b c")),
            ("Ev 5 a \u3000", ("Ev", 5, "a \u3000")),
            ("Ev \t5\r \x0ba", ("Ev", 5, "\x0ba")),
        ]
        for text, (name, tid, args) in cases:
            with self.subTest(text=text):
                self.assertEqual(wire.parse_network_string(text), wire.NetworkString(name, tid, args))
        for bad in ("", "X", "X y"):
            with self.subTest(bad=bad), self.assertRaises(wire.WireError):
                wire.parse_network_string(bad)
        self.assertEqual(wire.network_string("OPLOGOUT", 7), "OPLOGOUT 7")
        self.assertEqual(wire.network_string("MESSAGE", 5, ["42", "1700000000000", "Hi there"]),
                         "MESSAGE 5 42 1700000000000 .8.Hi there")


class BlocksAndRepliesTest(unittest.TestCase):
    def test_script_blocks(self):
        body = "<html><script>top.ping(1);</script><scr<br>ipt>top.frame(\"x\")</script><script>top.co"
        commands, rest = wire.extract_script_commands(body)
        self.assertEqual(commands, ["top.ping(1)", 'top.frame("x")'])
        self.assertEqual(rest, "<script>top.co")

    def test_gif_sizes(self):
        self.assertEqual(wire.gif_size(wire.gif(1, 1)), (1, 1))
        self.assertEqual(wire.gif_size(wire.gif(2, 1)), (2, 1))
        self.assertIsNone(wire.gif_size(wire.gif(1, 1, b"GIF87a")))
        self.assertIsNone(wire.gif_size(b"OK"))

    def test_login_password_is_masked(self):
        cases = [
            ("17 OPLOGIN 3 acme alice secret 1 123", "17 OPLOGIN 3 acme alice ******"),
            ("OPLOGIN 3 acme .6.a lice .6.my pwd 1", "OPLOGIN 3 acme .6.a lice ******"),
            ("bad '1-OPLOGIN-3-acme-alice-secret'", "bad '1-OPLOGIN ******"),
            ("PRESENCE 1 3", "PRESENCE 1 3"),
        ]
        for text, masked in cases:
            with self.subTest(text=text):
                self.assertEqual(mask_login(text), masked)
                self.assertNotIn("secret", mask_login(text))


if __name__ == "__main__":
    unittest.main()
