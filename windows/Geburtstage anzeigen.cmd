@echo off
rem Zeigt die Geburtstage der nächsten 14 Tage an und wartet dann auf eine Taste, damit das
rem Fenster nach einem Doppelklick im Explorer offen bleibt. Eine auf diese Datei gezogene
rem Liste wird angezeigt, sonst geburtstage.txt aus dem Ordner dieser Datei.
rem Exit-Status ist der von geburtstag.exe.
setlocal
title geburtstag @PROJECT_VERSION@
set "liste=%~1"
if not defined liste set "liste=%~dp0geburtstage.txt"
"%~dp0geburtstag.exe" "%liste%" 14
set status=%ERRORLEVEL%
pause
exit /b %status%
