@echo off
rem Zeigt die Geburtstage von heute und den nächsten 13 Tagen an und wartet dann auf eine
rem Taste, damit das Fenster nach einem Doppelklick im Explorer offen bleibt. Auf diese Datei
rem gezogene Listen werden nacheinander angezeigt, sonst geburtstage.txt aus ihrem Ordner.
rem Exit-Status ist der höchste, den geburtstag.exe dabei meldete.
rem Was der Starter selbst ausgibt, ist reines ASCII: cmd liest diese Datei in der Codepage
rem der Konsole.
setlocal DisableDelayedExpansion
title geburtstag @PROJECT_VERSION@
set "programm=%~dp0geburtstag.exe"
if not exist "%programm%" goto entpacken
set status=0
set "fehlte="
set "gezogen="
set "liste=%~dp0geburtstage.txt"
if "%~1"=="" goto zuletzt
set gezogen=1
call :pruefen %*
if errorlevel 1 goto ganz

:naechste
set "liste=%~1"
shift
if "%~1"=="" goto zuletzt
call :zeigen
goto naechste

:zuletzt
call :zeigen
if not defined fehlte exit /b %status%
goto ende

rem Explorer setzt einen gezogenen Pfad nur dann in Anführungszeichen, wenn er ein Leerzeichen
rem enthält; an einem "&" darin teilt cmd die Zeile in zwei Befehle, und der Starter bekommt
rem nur den Teil davor. Fehlt eine der Listen, liest er sie deshalb neu aus der Zeile, wie
rem Explorer sie schrieb: cmd.exe /c ""...\Geburtstage anzeigen.cmd" LISTE..." in CMDCMDLINE.
rem Ohne diese Zeile (in einer Eingabeaufforderung, unter Wine) bleibt es bei den Listen, die
rem cmd übergab.
:ganz
setlocal EnableDelayedExpansion
set "zeile=!cmdcmdline!"
if not defined zeile endlocal & goto naechste
set "rest=!zeile:*%~nx0=!"
if "!rest!"=="!zeile!" endlocal & goto naechste
set "rest=!rest:~1,-1!"
set ganz=1
set n=0
for %%a in (!rest!) do (
    set /a n+=1
    set "liste_!n!=%%~a"
)
for /l %%i in (1,1,!n!) do (
    set "liste=!liste_%%i!"
    call :zeigen
)
exit !status!

:ende
rem Fehlte eine Liste, weil cmd ihren Namen am "&" teilte, so endet der Starter mit exit, damit
rem cmd den Rest nicht als Befehl ausführt; außer in einer Eingabeaufforderung, die er sonst
rem schlösse: dort steht sein Name nicht in CMDCMDLINE. (Ohne CMDCMDLINE, wie unter Wine, gilt
rem der Aufruf aus Explorer.)
setlocal EnableDelayedExpansion
set "zeile=!cmdcmdline!"
set explorer=1
if defined zeile if "!zeile:%~nx0=!"=="!zeile!" set "explorer="
endlocal & set "explorer=%explorer%"
if defined explorer exit %status%
exit /b %status%

rem Zeigt die Liste, die in der Variablen liste steht, und wartet auf eine Taste.
:zeigen
"%programm%" "%liste%" 14
if %errorlevel% gtr %status% set status=%errorlevel%
if exist "%liste%" goto gezeigt
if not defined gezogen goto gezeigt
if defined ganz goto gezeigt
set fehlte=1
echo Stand im Namen der Liste ein "&", hat Windows ihn dort abgeschnitten:
echo bitte die Datei ohne "&" benennen.
:gezeigt
pause
exit /b

rem Exit-Status 1, wenn eines der Argumente keine Datei nennt.
:pruefen
if "%~1"=="" exit /b 0
if not exist "%~1" exit /b 1
shift
goto pruefen

:entpacken
echo geburtstag.exe fehlt im Ordner dieses Starters:
echo   "%~dp0"
echo Bitte das ZIP-Archiv zuerst entpacken (im Explorer: rechte Maustaste auf das
echo Archiv, "Alle extrahieren...") und den Starter dann im entpackten Ordner
echo aufrufen. Direkt im Archiv findet er das Programm nicht.
pause
exit /b 1
