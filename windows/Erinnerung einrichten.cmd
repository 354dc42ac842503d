@echo off
rem Legt im Autostart-Ordner eine Verknüpfung an: bei jeder Anmeldung zeigt dann
rem geburtstag-erinnern.exe die Geburtstage der nächsten Tage als Sprechblase, auch die der
rem Tage, an denen der Rechner aus war. Eine auf diese Datei gezogene Liste wird genommen,
rem sonst geburtstage.txt aus dem Ordner dieser Datei. "Erinnerung entfernen.cmd" nimmt die
rem Verknüpfung wieder weg.
setlocal
set "liste=%~1"
if not defined liste set "liste=%~dp0geburtstage.txt"
set "programm=%~dp0geburtstag-erinnern.exe"
set "ordner=%~dp0"
set "autostart=%APPDATA%\Microsoft\Windows\Start Menu\Programs\Startup"
set "verknuepfung=%autostart%\Geburtstagserinnerung.lnk"
if not exist "%liste%" (
    echo Die Liste "%liste%" gibt es nicht.
    pause
    exit /b 1
)
if not exist "%autostart%" mkdir "%autostart%"
rem Die Pfade gehen über die Umgebung an das Skript, nie in seinen Text: so kann kein Zeichen
rem eines Ordnernamens zu einem Befehl werden. PowerShell hat jedes Windows 10 und 11; wo es
rem fehlt, legt der Windows Script Host die Verknüpfung an.
powershell -NoProfile -NonInteractive -ExecutionPolicy Bypass -Command ^
  "$v = (New-Object -ComObject WScript.Shell).CreateShortcut($env:verknuepfung);" ^
  "$v.TargetPath = $env:programm; $v.Arguments = '--nachholen \"' + $env:liste + '\"';" ^
  "$v.WorkingDirectory = $env:ordner; $v.Description = 'Geburtstagserinnerung'; $v.Save()" ^
  2>nul
if not exist "%verknuepfung%" call :wsh
if not exist "%verknuepfung%" (
    echo Die Verknuepfung im Autostart-Ordner liess sich nicht anlegen.
    pause
    exit /b 1
)
echo Bei jeder Anmeldung erinnert jetzt geburtstag-erinnern an die Geburtstage aus
echo "%liste%".
pause
exit /b 0

:wsh
set "skript=%TEMP%\geburtstag-verknuepfung-%RANDOM%.vbs"
> "%skript%" echo Set u = CreateObject("WScript.Shell").Environment("PROCESS")
>>"%skript%" echo Set v = CreateObject("WScript.Shell").CreateShortcut(u("verknuepfung"))
>>"%skript%" echo v.TargetPath = u("programm")
>>"%skript%" echo v.Arguments = "--nachholen " ^& Chr(34) ^& u("liste") ^& Chr(34)
>>"%skript%" echo v.WorkingDirectory = u("ordner")
>>"%skript%" echo v.Description = "Geburtstagserinnerung"
>>"%skript%" echo v.Save
cscript //nologo //b "%skript%"
del "%skript%"
exit /b
