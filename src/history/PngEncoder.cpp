/*
 * Assembles a complete PNG file in memory: the signature, then a header, a data and an end chunk.
 * EncodePng prepares each payload and PutChunk frames it with its length and checksum, while
 * ZlibStored wraps the rows in a zlib stream without compressing them. The pixels end up under two
 * checksums, an Adler-32 inside the zlib stream and the CRC-32 of the chunk around it.
 */
#include "history/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace qx4 {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 1;
constexpr std::uint8_t kGreyscale = 0;
constexpr std::uint8_t kNoFilter = 0;
// zlib header: deflate with a 32 KiB window, no preset dictionary, and a check
// value that makes the two bytes a multiple of 31.
constexpr std::uint8_t kZlibMethod = 0x78;
constexpr std::uint8_t kZlibFlags = 0x01;
constexpr std::size_t kStoredBlockMax = 65535;
constexpr std::uint32_t kAdlerModulus = 65521;

// `crc` takes the result of an earlier call, so a buffer can be summed in pieces: the inversion on
// entry undoes the one on return. The table is built once, on the first call, for the bit-reversed
// polynomial, which is why everything shifts right.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFFU] ^ (crc >> 8);
  return ~crc;
}

// Most significant byte first, as PNG wants its integers and zlib its Adler-32.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so its start is noted only after the
  // length is written.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// The rows, each behind its filter byte, as a zlib stream of stored blocks.
std::vector<std::uint8_t> ZlibStored(const BilevelImage& image) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(image.height) *
              (static_cast<std::size_t>(image.rowBytes) + 1));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(kNoFilter);
    const auto row = image.bits.begin() + static_cast<std::ptrdiff_t>(y) * image.rowBytes;
    raw.insert(raw.end(), row, row + image.rowBytes);
  }

  std::vector<std::uint8_t> z{kZlibMethod, kZlibFlags};
  std::size_t at = 0;
  // Each block is a final-block flag, a length, its complement and the bytes. 70000 raw bytes give
  // a block of 65535 with flag 0 and one of 4465 with flag 1.
  do {
    const std::size_t n = std::min(kStoredBlockMax, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Deflate stores the length low byte first, unlike PutU32, and a decoder checks it against the
    // ones' complement that follows.
    z.push_back(static_cast<std::uint8_t>(n & 0xFFU));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n & 0xFFU));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFFU));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());

  // Adler-32 starts from 1, not 0. Reducing at every byte keeps both sums below 65521, so each
  // fits its 16 bits of the result.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  PutU32(z, (b << 16) | a);
  return z;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const BilevelImage& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  // Bit depth, colour type, deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {kBitDepth, kGreyscale, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", ZlibStored(image));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace qx4
