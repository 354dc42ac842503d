// WkParameter: sorts the command-line arguments into positional arguments (file names and
// values) and switches (texts that begin with a switch character).
#pragma once

#include <bitset>
#include <vector>

#include "plattform/Plattform.h"
#include "rtl/Text.h"

namespace wk {

// A set of character codes 0 to 255.
using TCharSet = std::bitset<256>;

// The words of text split at '|', none of them taken whole.
std::vector<plattform::TArgument> ParameterListe(rtl::TextView text);

// The words of the command line: each argument trimmed and split at '|', blank ones left
// out; an argument the platform marks as whole stays one word.
std::vector<plattform::TArgument> ParameterListe(const plattform::TPlattform& plattform);

class TParamClass {
  public:
    // Sorts `parameters`, or the command line's words when it is empty. With
    // `parameterInGbS` the letter after a switch character is upper-cased.
    TParamClass(const plattform::TPlattform& plattform,
                std::vector<plattform::TArgument> parameters, const TCharSet& parameterzeichen,
                bool parameterInGbS);

    // Index counts from 1; outside 1 to the count the result is an empty text.
    rtl::Text GetDateien(int index) const { return Element(FDateien, index); }
    rtl::Text GetParameter(int index) const { return Element(FParameter, index); }
    int DateienCount() const { return static_cast<int>(FDateien.size()); }
    int ParameterCount() const { return static_cast<int>(FParameter.size()); }

  private:
    static rtl::Text Element(const std::vector<rtl::Text>& liste, int index);
    void Aufteilen(const std::vector<plattform::TArgument>& woerter,
                   const TCharSet& parameterzeichen, bool parameterInGbS);

    const plattform::TPlattform& FPlattform;
    std::vector<rtl::Text> FDateien;
    std::vector<rtl::Text> FParameter;
};

}  // namespace wk
