"""A tournament day, end to end: the office's stand-in writes its tables into the RLT laptop's
exchange folder, and the programs run side by side on one screen, each started for the first time
in an empty folder and worked only with the mouse and the keyboard. The office enters the last result
of a Top 16 group and then the final of "Jungen U13 Einzel"; both must reach what the hall and the
players see, and the certificates. At the end every program is ended by its button.

Usage: tournament_day.py BIN_FOLDER"""

import hashlib
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from dbfread import DBF

import desk

STAGE = "75"
# By the stage the office has played "Jungen U13 Einzel" up to its final, and group D_13 up to its last
# match. D_13 is a group of the women's Top 16 final round, which decides places 13 to 16.
PLAYED_ON = ["--next", "E_H"] * 4
GROUP = "D_13"
DISCIPLINE = "E_H"
DISCIPLINE_TITLE = "Jungen U13 Einzel"

# Group D_13 has played five of its six matches (Ext_D_13.dbf):
#   Ludwig 1:3 Meyer, Lehmann 3:1 Möller, Ludwig 3:2 Möller, Lehmann 3:1 Meyer, Ludwig 1:3 Lehmann.
# Lehmann has won 3; Meyer and Ludwig 1 each, but Meyer has lost one match less; Möller none.
GROUP_BEFORE = ["Lehmann Miriam", "Meyer Zoé", "Ludwig Charlotte", "Möller Elif"]
# The last match, Möller 3:0 Meyer, leaves Möller, Meyer and Ludwig at 1 won and 2 lost. Their set
# differences put Möller (6:6) before Meyer (4:7) and Ludwig (5:8); between these two, level on all,
# the direct comparison decides: Meyer beat Ludwig.
GROUP_AFTER = ["Lehmann Miriam", "Möller Elif", "Meyer Zoé", "Ludwig Charlotte"]
# Podiva's certificate lines of places 13 to 16: first name, surname and club are the long names of
# Ext_Spi_Langtext_RLT.dbf, by the players' internal numbers.
LONG_NAMES = {"Lehmann Miriam": "Miriam Lehmann;SC Tannrode", "Meyer Zoé": "Zoé Meyer;TV Bärental",
              "Ludwig Charlotte": "Charlotte Ludwig;ASV Käfertal", "Möller Elif": "Elif Möller;TTG Rübenach"}


def certificate_lines(order):
    return {f"{place}.;{LONG_NAMES[name]}" for place, name in enumerate(order, 13)}


# In the draw table (_Ext_Zeit.dbf) the final of E_H stands on table 9 between the winners of the two
# halves, Werner Emre and Braun Dominik; Braun wins it 3:1. The semi-finals' losers, Koch Benedikt and
# Günther Philipp, share third place. First names, surnames and clubs are the long names of
# _Ext_KO_Spi_Langtext.dbf, by the players' internal numbers.
WINNER = f"{DISCIPLINE_TITLE};1.;Dominik Braun;TTG Rübenach"
RUNNER_UP = f"{DISCIPLINE_TITLE};2.;Emre Werner;SV Mühlfeld"
THIRDS = {f"{DISCIPLINE_TITLE};3.;Benedikt Koch;SV Mühlfeld",
          f"{DISCIPLINE_TITLE};3.;Philipp Günther;Eintracht Süderbrück"}
FINAL_RESULT = "3:1 (9,-10,7,5)"

PATH_DIALOG = "Pfadsuche: Ext_..."
# Timers of the programs: a group table polls every 8 s, the brackets follow the control window's
# refresh of 8 s, Podiva looks every 10 s, Webrana writes its pages every minute. Each wait allows
# for more than one period.
PERIODS = 45
PAGE_PERIODS = 100
# In seconds; CTest's timeout for the test is a minute longer.
LONGEST_DAY = 420


class Day:
    def __init__(self, bin_folder, root):
        self.bin = bin_folder
        self.root = root
        # The RLT and KO programs run on one laptop, whose exchange folder the hall reaches by the LAN.
        self.exchange = os.path.join(root, "rlt-laptop", "Quendrix")
        self.home = os.path.join(root, "home")
        self.desk = None

    def office(self, *arguments):
        subprocess.run([os.path.join(self.bin, "office"), self.exchange, "--stage", STAGE, *arguments],
                       check=True, timeout=60)

    def exchange_bytes(self):
        return {path: hashlib.sha256(path.read_bytes()).hexdigest()
                for path in pathlib.Path(self.exchange).rglob("*") if path.is_file()}

    def choose_folder(self, app, button, table):
        """The operator finds the exchange folder in the file dialog by one of its tables."""
        self.desk.click(desk.find(app, button, "push button"))
        desk.window(app, PATH_DIALOG)
        self.desk.type(os.path.join(self.exchange, table))
        self.desk.key("Return")
        desk.wait_for("the path dialog to close", lambda: PATH_DIALOG not in desk.window_titles(app))

    def run(self):
        self.office()
        self.office(*PLAYED_ON)
        self.desk = desk.Desk(self.home)
        try:
            tavlora = Tavlora(self)
            podiva = Podiva(self)
            webrana = Webrana(self)
            self.check_before(tavlora, podiva, webrana)

            self.office(*PLAYED_ON, "--next", GROUP)
            self.check_group_result(tavlora, podiva, webrana)

            self.office(*PLAYED_ON, "--next", GROUP, "--next", DISCIPLINE)
            written = self.exchange_bytes()
            self.check_final(tavlora, podiva, webrana)

            # Webrana's and Tavlora's control windows both stand at the screen's lower right.
            for program in (webrana, podiva, tavlora):
                program.quit()
            assert self.exchange_bytes() == written, "a program wrote into the exchange folder"
        finally:
            self.desk.close()

    def check_before(self, tavlora, podiva, webrana):
        assert tavlora.group_order() == GROUP_BEFORE, tavlora.group_order()
        assert "Tisch 9" in tavlora.bracket_winner_text(), tavlora.bracket_winner_text()
        lines = podiva.mail_merge(Podiva.KNOCKOUT)
        assert THIRDS <= lines and WINNER not in lines and RUNNER_UP not in lines, lines
        podiva.switch_top16()
        lines = podiva.mail_merge(Podiva.TOP16_WOMEN)
        assert certificate_lines(GROUP_BEFORE) <= lines, lines
        desk.wait_for("the first pages", lambda: webrana.group_order() == GROUP_BEFORE, PAGE_PERIODS)
        assert FINAL_RESULT not in webrana.page(7), webrana.page(7)

    def check_group_result(self, tavlora, podiva, webrana):
        picture = tavlora.picture("group")
        desk.wait_for("the group's new order in xcSort_LT.dbf",
                      lambda: tavlora.group_order() == GROUP_AFTER, PERIODS)
        desk.wait_for("the group table to be redrawn", lambda: tavlora.picture("group") != picture, PERIODS)
        desk.wait_for("the new order on the screen",
                      lambda: tavlora.names_on_screen("group", GROUP_AFTER), PERIODS)
        desk.wait_for("the new order in Podiva's place list",
                      lambda: podiva.holds("14", GROUP_AFTER[1]), PERIODS)
        lines = podiva.mail_merge(Podiva.TOP16_WOMEN)
        assert certificate_lines(GROUP_AFTER) <= lines, lines
        podiva.switch_top16()
        desk.wait_for("the new order on the group's page",
                      lambda: webrana.group_order() == GROUP_AFTER, PAGE_PERIODS)

    def check_final(self, tavlora, podiva, webrana):
        desk.wait_for("the winner in the bracket",
                      lambda: "Braun" in tavlora.bracket_winner_text(), PERIODS)
        desk.wait_for("the winner in Podiva's list", lambda: podiva.shows("1.  Braun Dominik"), PERIODS)
        lines = podiva.mail_merge(Podiva.KNOCKOUT)
        assert {WINNER, RUNNER_UP} | THIRDS <= lines, lines
        desk.wait_for("the final on the bracket's page", lambda: FINAL_RESULT in webrana.page(7), PAGE_PERIODS)


class Tavlora:
    """The display: a group table and a bracket in the first row, as the arranger builds it."""

    ARRANGER = "Auswahl für externe Bildschirm-Darstellung."

    def __init__(self, day):
        self.day = day
        self.desk = day.desk
        self.folder = os.path.join(day.root, "tavlora")
        self.program = self.desk.start(os.path.join(day.bin, "tavlora"), self.folder)
        self.app = desk.application("Tavlora")
        day.choose_folder(self.app, "Netzwerk  RLT-Laptop", "ext_tt_Ausw.dbf")
        day.choose_folder(self.app, "Netzwerk  KO-Laptop", "_Ext_Zeit.dbf")

        self.desk.click(desk.find(self.app, "RLT- , KO- und CH Turniere", "push button"))
        arranger = desk.window(self.app, self.ARRANGER)
        # A double click moves an entry into the marked row, which is the first one.
        self.desk.click(desk.find(arranger, GROUP, "table cell"), double=True)
        self.desk.click(desk.find(arranger, DISCIPLINE_TITLE, "table cell"), double=True)
        self.desk.click(desk.find(arranger, "Gruppen und KO-Felder Anzeige starten", "push button"))
        desk.wait_for("the arranger to close", lambda: self.ARRANGER not in desk.window_titles(self.app))
        self.windows = {"group": desk.window(self.app, "RLT Gruppe: " + GROUP),
                        "bracket": desk.window(self.app, DISCIPLINE_TITLE)}

    def group_order(self):
        """The names in xcSort_LT.dbf, which every evaluation of a group table writes."""
        path = os.path.join(self.folder, "xcSort_LT.dbf")
        try:
            records = list(DBF(path, encoding="cp1252"))
        except Exception:  # missing, or met while it is being replaced
            return None
        return [record["NAME0"].strip() for record in sorted(records, key=lambda r: int(r["PLATZ"]))]

    def picture(self, key):
        path = os.path.join(self.day.root, key + ".png")
        self.desk.screenshot(path, desk.extents(self.windows[key]))
        with open(path, "rb") as file:
            return hashlib.sha256(file.read()).hexdigest()

    def read(self, key, box=None):
        """The text of a window, or of a box within it given in shares of its size, as OCR reads it."""
        x, y, width, height = desk.extents(self.windows[key])
        if box:
            x, y = x + round(width * box[0]), y + round(height * box[1])
            width, height = round(width * box[2]), round(height * box[3])
        path = os.path.join(self.day.root, key + "-read.png")
        self.desk.screenshot(path, (x, y, width, height))
        # Light text on a dark ground, enlarged: what tesseract reads best.
        subprocess.run(["convert", path, "-colorspace", "Gray", "-negate", "-resize", "300%", path],
                       check=True, timeout=30)
        return subprocess.run(["tesseract", path, "-", "--psm", "6"], capture_output=True, text=True,
                              timeout=60).stdout

    def names_on_screen(self, key, names):
        """Whether the surnames stand on the screen one below the other in this order."""
        lines = self.read(key).splitlines()
        rows = []
        for name in names:
            # OCR may misread umlauts and accents; a word without them identifies the player.
            word = next(word for word in name.split() if word.isascii())
            found = [number for number, line in enumerate(lines) if word in line]
            if len(found) != 1:
                return False
            rows += found
        return rows == sorted(rows)

    def bracket_winner_text(self):
        # The winner's column is the right quarter of the bracket.
        return self.read("bracket", (0.75, 0.1, 0.25, 0.8))

    def quit(self):
        self.desk.click(desk.find(self.app, "Alles Beenden", "push button"))
        check_ended(self.program)


class Webrana:
    """The phone pages: the group in block 1, the bracket in block 7, rewritten every minute."""

    DIALOG = "Auswahl für externe Bildschirm-Darstellung."

    def __init__(self, day):
        self.desk = day.desk
        folder = os.path.join(day.root, "webrana")
        self.pages = os.path.join(folder, "TT_HANDY_ERGEBNISSE")
        self.program = self.desk.start(os.path.join(day.bin, "webrana"), folder)
        self.app = desk.application("Webrana")
        day.choose_folder(self.app, "Netzwerk  RLT-Laptop", "ext_tt_Ausw.dbf")
        day.choose_folder(self.app, "Netzwerk  KO-Laptop", "_Ext_Zeit.dbf")

        self.desk.click(desk.find(self.app, "Gruppen u. KO-Felder", "push button"))
        dialog = desk.window(self.app, self.DIALOG)
        # The first block is the active one on both pages.
        self.desk.click(desk.find(dialog, GROUP, "table cell"))
        self.desk.click(desk.find(dialog, ">", "push button"))
        self.desk.click(desk.find(dialog, "KO - Diszipline", "page tab"))
        self.desk.click(desk.find(dialog, DISCIPLINE_TITLE, "table cell"))
        self.desk.click(desk.find(dialog, ">", "push button"))
        # The shortest period, one minute.
        period = desk.find(dialog, "", "spin button")
        self.desk.click(period)
        self.desk.key("ctrl+a")
        self.desk.type("1")
        desk.wait_for("a period of one minute", lambda: period.queryValue().currentValue == 1)
        self.desk.click(desk.find(dialog, "HTML für Gruppen und KO-Felder erzeugen", "push button"))
        desk.wait_for("the dialog to close", lambda: self.DIALOG not in desk.window_titles(self.app))

    def page(self, block):
        name = f"_TT-ERGEBNISSE_BLOCK_{block}.html" if block <= 6 else f"_TT-KO-ERGEBNISSE_BLOCK_{block}.html"
        try:
            with open(os.path.join(self.pages, name), "rb") as file:
                return file.read().decode("cp1252")
        except OSError:
            return ""

    def group_order(self):
        """The players of the standings, which come before the list of matches, in their order."""
        standings = re.sub("<[^>]*>", " ", self.page(1)).split("Spiel", 1)[0]
        found = sorted((standings.find(name), name) for name in GROUP_BEFORE if name in standings)
        return [name for _, name in found]

    def quit(self):
        self.desk.click(desk.find(self.app, "Beenden", "push button"))
        check_ended(self.program)


class Podiva:
    """The winners list, and its mail-merge files: of the knockout places, and of the Top 16 places."""

    # The file, and the entry of the button's menu that writes it; the menu's heading cannot be chosen.
    KNOCKOUT = ("__KO-Plätze_1_3_Urkunden_Daten.csv", 1)
    TOP16_WOMEN = ("__Top16_Urkunden_Daten.csv", 2)

    def __init__(self, day):
        self.day = day
        self.desk = day.desk
        self.program = self.desk.start(os.path.join(day.bin, "podiva"), os.path.join(day.root, "podiva"))
        self.app = desk.application("Podiva")
        day.choose_folder(self.app, 'Eingabe Netzwerk-Pfad zu "Quendrix"', "_Ext_Zeit.dbf")
        desk.wait_for("the knockout places", lambda: self.shows("3.  Koch Benedikt"))

    def cells(self):
        # The rows of the lists, also those scrolled out of sight.
        return [cell.name for cell in desk.descendants(self.app) if cell.getRoleName() == "table cell"]

    def shows(self, text):
        return any(cell.startswith(text) for cell in self.cells())

    def holds(self, place, name):
        """Whether a place list gives the place to the player; the columns are tick, place, name, club."""
        cells = self.cells()
        return any(cells[i:i + 2] == [place, name] for i in range(len(cells) - 1))

    def switch_top16(self):
        """Into Top 16 mode, which evaluates the final round's groups, or back to the knockout places."""
        box = desk.find(self.app, "Top16", "check box")
        # The box is offered once a refresh has found the final round's group lists.
        desk.wait_for("Top 16 to be offered", lambda: desk.enabled(box), PERIODS)
        was = desk.checked(box)
        self.desk.click(box)
        desk.wait_for("the switch", lambda: desk.checked(box) != was)

    def mail_merge(self, which):
        """Writes a mail-merge file by the button and its menu, and gives its lines."""
        name, entry = which
        # C:\Quendrix of the computer that Podiva runs on.
        path = os.path.join(self.day.home, "Quendrix", name)
        former = os.stat(path).st_mtime_ns if os.path.exists(path) else None
        shown = self.program.visible_windows()
        self.desk.click(desk.find(self.app, "csv-Datei", "push button"))
        desk.wait_for("the menu", lambda: self.program.visible_windows() > shown)
        self.desk.key(*["Down"] * entry, "Return")
        desk.wait_for("the mail-merge file", lambda: os.path.exists(path) and os.stat(path).st_mtime_ns != former)
        # The note that says it is done closes itself after 5 s.
        desk.wait_for("the note", lambda: len(desk.window_titles(self.app)) == 2)
        desk.wait_for("the note to close", lambda: len(desk.window_titles(self.app)) == 1)
        with open(path, "rb") as file:
            return set(file.read().decode("cp1252").splitlines())

    def quit(self):
        self.desk.click(desk.find(self.app, "Beenden", "push button"))
        check_ended(self.program)


def check_ended(program):
    code = program.wait_for_end()
    output = program.output()
    assert code == 0, f"{program.name} ended with {code}:\n{output}"
    for sign in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
        assert sign not in output, f"{program.name}:\n{output}"


def give_up(number, _):
    raise TimeoutError(f"the day took longer than {LONGEST_DAY} s" if number == signal.SIGALRM else "ended")


def main():
    bin_folder = os.path.abspath(sys.argv[1])
    # Ends before CTest's timeout would, so that everything started is ended and the cause is told.
    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.alarm(LONGEST_DAY)
    root = tempfile.mkdtemp(prefix="tournament-day-")
    try:
        Day(bin_folder, root).run()
    except BaseException:
        print(f"The folders are kept for a look: {root}", file=sys.stderr)
        raise
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
