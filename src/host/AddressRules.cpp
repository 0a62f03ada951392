/*
 * Keeps the address list free of duplicates and bounded in length.
 */
#include "host/AddressRules.h"

#include <algorithm>
#include <cctype>

#include "link/SocketAddress.h"

namespace qx4 {

namespace {

// The cast matters because tolower is undefined for negative char values. Texts of different
// length compare unequal.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

bool ListHolds(const std::vector<std::string>& items, const std::string& text) {
  return std::any_of(items.begin(), items.end(),
                     [&](const std::string& item) { return EqualIgnoringCase(item, text); });
}

void AddToList(AddressListPort& box, const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string> items = box.Items();
  if (ListHolds(items, text)) return;
  // Done after the duplicate check, so that a text already listed pushes nothing out.
  if (items.size() >= kListedAddressesMax) box.RemoveFirstItem();
  box.AppendItem(text);
}

}  // namespace qx4
