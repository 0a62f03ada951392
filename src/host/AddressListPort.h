// The main window's address box: an edit part over a drop-down list of texts.
#pragma once

#include <string>
#include <vector>

namespace qx4 {

class AddressListPort {
 public:
  virtual ~AddressListPort() = default;
  // The text of the edit part.
  virtual std::string EditText() const = 0;
  // Replaces the text of the edit part.
  virtual void SetEditText(const std::string& text) = 0;
  // The items of the list, first to last.
  virtual std::vector<std::string> Items() const = 0;
  // Appends `text` as the new last item.
  virtual void AppendItem(const std::string& text) = 0;
  // Removes the first item; the edit part keeps its text.
  virtual void RemoveFirstItem() = 0;
};

}  // namespace qx4
