# The warning flags of the project, on one interface target that every target links.
add_library(geburtstag_warnungen INTERFACE)
if(MSVC)
  target_compile_options(geburtstag_warnungen INTERFACE /W4 $<$<BOOL:${GEBURTSTAG_WERROR}>:/WX>)
else()
  target_compile_options(geburtstag_warnungen INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    $<$<BOOL:${GEBURTSTAG_WERROR}>:-Werror>)
endif()
