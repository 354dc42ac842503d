# The fuzz targets and the longest input each is given (-max_len), sourced by fuzz/lauf.sh
# and skripte/test-fuzz.sh. Without -max_len libFuzzer stops at 4096 bytes, or at the longest
# input of the corpus, which is too short for the inputs that reach the edges that matter:
#
#   indatei, kalender  40000: a list with a line longer than the 32 KiB that one write to the
#                      Windows console takes, and lines around it
#   argumente          32768: a whole Windows command line (at most 32767 units)
#   kommandozeile      65536: the same line as UTF-16 units, two bytes each
#   kodierung          65536: text as large as one piece a file is read in (64 KiB)
#   vcard              65536: cards with a photo embedded in base64, as Apple and Google
#                      export it, which alone runs to tens of kilobytes
#   csv                16384: Outlook's header of some 90 columns and rows with long notes
#   ordner             16384: a folder tree of some hundreds of entries, deep enough to reach
#                      the walk's limit of 32 levels
#   erinnern           40000: a list, as for indatei
#
# The seed corpus holds such a list and such a card (fuzz/korpus/indatei/lange-zeile.txt,
# fuzz/korpus/vcard/foto.vcf), so that even the short runs of the tests start from one.
fuzz_ziele=(indatei argumente kommandozeile kodierung vcard csv ordner kalender erinnern)
declare -A fuzz_laenge=(
    [indatei]=40000 [kalender]=40000 [argumente]=32768 [kommandozeile]=65536
    [kodierung]=65536 [vcard]=65536 [csv]=16384 [ordner]=16384 [erinnern]=40000
)
