// The texts of the TEACH-IN page that the record exchange touches. The page
// itself edits the device's TEACH-IN mask in place.
#pragma once

#include <string>

namespace qx4 {

struct TeachInPageFields {
  std::string fromBeam;  // "From Beam :"
  std::string toBeam;    // "To Beam :"
};

}  // namespace qx4
