// The vCards of a folder and the folders below it, as vdirsyncer, DAVx5 and khard keep an
// address book (a "vdir": one file *.vcf a contact).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "plattform/Plattform.h"
#include "rtl/Text.h"

namespace kontakte {

struct TOrdnerinhalt {
    // Every file *.vcf (in any case) below the folder, sorted by path. Entries whose name
    // begins with '.' are passed over: they are the hidden files of sync tools and version
    // control, not contacts.
    std::vector<rtl::Text> Dateien;
    // The folders that could not be read, with the system's error code (0: nested too deep),
    // sorted by path.
    std::vector<std::pair<rtl::Text, int>> Unlesbar;
};

// The vCards below the folder `pfad`, or nothing when it names no folder (a file, or nothing
// at all). Folders more than `Tiefe` levels down are not read.
std::optional<TOrdnerinhalt> OrdnerDurchgehen(const plattform::TPlattform& plattform,
                                              rtl::TextView pfad);

// How deep the walk goes at most; no address book is nested so deep.
inline constexpr int Tiefe = 32;

}  // namespace kontakte
