// The adapter's web page.
#include <gtest/gtest.h>

#include "sim/StatusPage.h"

namespace qx4sim {
namespace {

TEST(StatusPage, EscapesWhatItPrints) {
  // The control character at the end comes out as a blank.
  EXPECT_EQ(HtmlEscape("a<b>&\"c'\x01"), "a&lt;b&gt;&amp;&quot;c&#39; ");
  Curtain curtain('c', 11, 1);
  const std::string page = RenderStatusPage(curtain, "<script>", Beams(231, false), false);
  // This searches the whole page, so the page may not hold a bare script tag of its own either.
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
}

TEST(StatusPage, ShowsModelRecordMaskAndLiveState) {
  Curtain curtain('q', 2, 1);
  curtain.SetRecord({0x01, 0x03, 0x02, 0x08, 0x00, 0x00, 0x64});
  TeachInBytes mask{};
  mask[1] = 0x3F;
  curtain.SetTeachIn(mask);
  Beams beams(12, false);
  // Index 10 is beam 11 on the page. The row of marks starts with the highest beam, so among 12
  // beams it is the second mark. The mask prints 11 bytes although the curtain has only two
  // segments.
  beams[10] = true;
  const std::string page = RenderStatusPage(curtain, "T", beams, true);
  for (const char* part : {"QX4-q, 2 segments, 12 beams", "01 03 02 08 00 00 64", "Top Beam Dark",
                           "Total Beams Dark", "00 3F 00 00 00 00 00 00 00 00 00", "connected",
                           ".#..........", "<td>11</td>", "<td>1</td>"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace qx4sim
