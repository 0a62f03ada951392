// Where the broker's user name and password may come from.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TempFolder.h"
#include "gate/MqttCredentials.h"

namespace qx4::gate {
namespace {

// Checks CredentialSource::Load against real files in a temporary folder and an environment kept
// in a map, so the variables of the test process play no part. A test writes a file with chosen
// permission bits or fills the map, calls Load, then looks at the credentials or the error text.
// TearDown removes the folder with all that was written there.
class Credentials : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string File(const std::string& content, mode_t mode) {
    const auto path = folder / ("c" + std::to_string(files++));
    std::ofstream(path) << content;
    // Set explicitly, since the mode of a newly created file depends on the umask.
    chmod(path.c_str(), mode);
    return path.string();
  }
  CredentialSource::Environment Env() {
    return [this](const char* name) -> const char* {
      const auto it = env.find(name);
      // A null pointer stands for an unset variable, as with getenv.
      return it == env.end() ? nullptr : it->second.c_str();
    };
  }
  std::filesystem::path folder = test::MakeTempFolder("qx4gate-cred-");
  std::map<std::string, std::string> env;
  int files = 0;
};

TEST_F(Credentials, ComeFromAFileOnlyItsOwnerCanRead) {
  std::string error;
  env["QX4GATE_MQTT_USERNAME"] = "not-this-one";
  // The file wins over the variable set above. Its CR LF ending is dropped, while the colon and
  // the spaces stay in the password.
  const auto c = CredentialSource::Load(File("plant\ns3cret:with spaces\r\n", 0600), Env(), error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->user, "plant");
  EXPECT_EQ(c->password, "s3cret:with spaces");
}

TEST_F(Credentials, AFileOthersCanReadOrWithoutAUserIsRefused) {
  const struct {
    std::string content;
    mode_t mode;
    const char* reason;
  } bad[] = {
      {"plant\npw\n", 0644, "open to other users"},
      {"plant\npw\n", 0660, "open to other users"},
      {"\npw\n", 0600, "no user name"},
  };
  for (const auto& c : bad) {
    std::string error;
    EXPECT_FALSE(CredentialSource::Load(File(c.content, c.mode), Env(), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(CredentialSource::Load((folder / "none").string(), Env(), error));
  const auto link = folder / "link";
  // The target alone would be accepted, so the refusal is due to the link.
  std::filesystem::create_symlink(File("plant\npw\n", 0600), link);
  EXPECT_FALSE(CredentialSource::Load(link.string(), Env(), error));
}

TEST_F(Credentials, ComeFromTheEnvironmentWithoutAFile) {
  std::string error;
  auto c = CredentialSource::Load("", Env(), error);
  ASSERT_TRUE(c) << error;
  EXPECT_TRUE(c->user.empty());  // anonymous

  env["QX4GATE_MQTT_USERNAME"] = "plant";
  env["QX4GATE_MQTT_PASSWORD"] = "pw";
  c = CredentialSource::Load("", Env(), error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->user, "plant");
  EXPECT_EQ(c->password, "pw");

  // A password without a user name is refused, whereas neither of them means anonymous.
  env.erase("QX4GATE_MQTT_USERNAME");
  EXPECT_FALSE(CredentialSource::Load("", Env(), error));
}

}  // namespace
}  // namespace qx4::gate
