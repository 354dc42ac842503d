# The command line geburtstag-ics shares with the other companions: /? and /H on Windows, /x as
# a wrong command line, and lines that fit an 80-column console.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../begleiter_lib.sh"

begleiter_aufruf geburtstag-ics
ende
