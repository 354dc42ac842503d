@echo off
rem Nimmt die Verknüpfung, die "Erinnerung einrichten.cmd" im Autostart-Ordner angelegt hat,
rem wieder weg; die Liste und das Programm bleiben, wie sie sind.
setlocal
set "verknuepfung=%APPDATA%\Microsoft\Windows\Start Menu\Programs\Startup\Geburtstagserinnerung.lnk"
if exist "%verknuepfung%" del "%verknuepfung%"
if exist "%verknuepfung%" (
    echo Die Verknuepfung im Autostart-Ordner liess sich nicht entfernen.
    pause
    exit /b 1
)
echo Die Erinnerung bei der Anmeldung ist abgeschaltet.
pause
exit /b 0
