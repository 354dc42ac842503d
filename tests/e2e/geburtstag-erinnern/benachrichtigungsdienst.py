#!/usr/bin/python3
"""A notification service for the tests of geburtstag-erinnern, on the session bus.

It takes the name org.freedesktop.Notifications and answers the calls a desktop's
notification server answers (Notify, GetCapabilities, GetServerInformation,
CloseNotification), shows nothing and writes every call as one JSON line into the file
PROTOKOLL. Once it owns the name it creates the file BEREIT. With --markup it announces the
capability "body-markup", as GNOME Shell and KDE Plasma do.

Usage: benachrichtigungsdienst.py PROTOKOLL BEREIT [--markup]
"""
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PFAD = "/org/freedesktop/Notifications"


class Dienst(dbus.service.Object):
    def __init__(self, bus, protokoll, markup):
        self.protokoll = protokoll
        self.markup = markup
        self.nummer = 0
        super().__init__(bus, PFAD)

    def aufschreiben(self, eintrag):
        with open(self.protokoll, "a", encoding="utf-8") as datei:
            datei.write(json.dumps(eintrag, ensure_ascii=False) + "\n")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, ersetzt, symbol, titel, text, aktionen, hinweise, dauer):
        self.nummer += 1
        self.aufschreiben({"methode": "Notify", "app": str(app), "ersetzt": int(ersetzt),
                           "symbol": str(symbol), "titel": str(titel), "text": str(text),
                           "aktionen": [str(a) for a in aktionen],
                           "hinweise": sorted(str(h) for h in hinweise), "dauer": int(dauer)})
        return self.nummer

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        self.aufschreiben({"methode": "GetCapabilities"})
        return ["body"] + (["body-markup"] if self.markup else [])

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        self.aufschreiben({"methode": "GetServerInformation"})
        return ["Testdienst", "geburtstag", "1.0", "1.2"]

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nummer):
        self.aufschreiben({"methode": "CloseNotification", "nummer": int(nummer)})


def main():
    protokoll, bereit = sys.argv[1], sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    # Keeps the name for as long as the object lives.
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    dienst = Dienst(bus, protokoll, "--markup" in sys.argv[3:])
    open(bereit, "w").close()
    GLib.MainLoop().run()
    del name, dienst


if __name__ == "__main__":
    main()
