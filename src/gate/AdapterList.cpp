/*
 * Turns adapter texts into addresses in three layers: the list parser cuts the content into lines,
 * the adapter parser splits name from endpoint, and the endpoint parser splits host from port. The
 * two outer parsers return an error message, so an empty optional means success, whereas
 * ParseEndpoint returns the value itself and an empty optional means failure.
 */
#include "gate/AdapterList.h"

#include <algorithm>
#include <charconv>

#include "gate/TopicLevel.h"
#include "link/LinkProtocol.h"

namespace qx4::gate {

namespace {

constexpr std::size_t kMaxHostLength = 253;  // the longest DNS name

bool IsHostName(std::string_view host) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
  };
  return !host.empty() && host.size() <= kMaxHostLength && host.front() != '-' &&
         host.front() != '.' && std::all_of(host.begin(), host.end(), allowed);
}

std::string_view Trimmed(std::string_view text) {
  // The carriage return is included so that files with CRLF line ends parse alike.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<Endpoint> ParseEndpoint(std::string_view text, int defaultPort) {
  Endpoint e;
  e.port = defaultPort;
  std::string_view host = text;
  // Splits at the last colon. In a:b:1 the host becomes a:b, which IsHostName then refuses for its
  // colon.
  if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
    host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first character that is no digit, so 80x yields 80 and only the end
    // comparison refuses it. 70000 fits an int and fails the range test.
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 ||
        value > 65535) {
      return std::nullopt;
    }
    e.port = value;
  }
  if (!IsHostName(host)) return std::nullopt;
  e.host = std::string(host);
  return e;
}

// Writes `out` only on success. Blanks around the host are not trimmed here and make it invalid.
std::optional<std::string> ParseAdapter(std::string_view text, AdapterAddress& out) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos)
    return "expected NAME=HOST[:PORT], not '" + std::string(text) + "'";
  const std::string_view name = text.substr(0, equals);
  if (!IsTopicLevel(name)) {
    return "adapter name '" + std::string(name) + "': 1 to " + std::to_string(kMaxNameLength) +
           " letters, digits, '-' or '_'";
  }
  if (name == "gate") return "adapter name 'gate' is the gate's own topic";
  const auto endpoint = ParseEndpoint(text.substr(equals + 1), link::kDefaultAdapterPort);
  if (!endpoint) {
    return "adapter " + std::string(name) + ": expected HOST[:PORT] with a port 1 to 65535, not '" +
           std::string(text.substr(equals + 1)) + "'";
  }
  out = {std::string(name), endpoint->host, endpoint->port};
  return std::nullopt;
}

std::optional<std::string> ParseAdapterList(std::string_view content, const std::string& fileName,
                                            std::vector<AdapterAddress>& out) {
  int lineNumber = 0;
  while (!content.empty()) {
    ++lineNumber;
    // Without a final newline find returns npos, and min turns that into the rest of the content.
    const auto end = std::min(content.find('\n'), content.size());
    std::string_view line = content.substr(0, end);
    // For a last line of 3 characters, end + 1 is 4 and is clamped to 3, since removing more than
    // the view holds is undefined.
    content.remove_prefix(std::min(end + 1, content.size()));
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = Trimmed(line);
    if (line.empty()) continue;
    AdapterAddress a;
    if (const auto error = ParseAdapter(line, a)) {
      // The number counts blank and comment lines too, so it matches the file. Adapters from
      // earlier lines stay in `out`.
      return fileName + ":" + std::to_string(lineNumber) + ": " + *error;
    }
    out.push_back(a);
  }
  return std::nullopt;
}

}  // namespace qx4::gate
