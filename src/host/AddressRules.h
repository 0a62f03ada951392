// How the main window treats the text of its address box.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/AddressListPort.h"

namespace qx4 {

// An item equal to `text`, the whole item, letter case ignored.
bool ListHolds(const std::vector<std::string>& items, const std::string& text);
// The box lists at most this many addresses, so that a flood of senders cannot
// grow it without end; a new one then replaces the oldest.
inline constexpr std::size_t kListedAddressesMax = 32;

// Appends `text` to the box's list unless it is empty or already listed.
void AddToList(AddressListPort& box, const std::string& text);

}  // namespace qx4
